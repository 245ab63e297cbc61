// A console reporter that keeps each benchmark's median time for a summary, and the default of interleaved repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_summary {

// Keeps each benchmark's time per iteration in seconds (real and CPU), the median of the
// repetitions when there are several, so that a summary can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || single) {
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / unit;
        cpuSeconds[run.run_name.function_name] = run.GetAdjustedCPUTime() / unit;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
  std::map<std::string, double> cpuSeconds;
};

// Unless the command line says otherwise, every benchmark runs in several repetitions that
// are interleaved with the others', so that a change of the machine's load falls on both
// sides of a ratio; the summary takes the medians.
inline std::vector<char*> withDefaultRepetitions(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=5";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args{argv[0], repetitions, interleaving, aggregatesOnly};
  args.insert(args.end(), argv + 1, argv + argc);
  args.push_back(nullptr);
  return args;
}

// Runs the benchmarks the command line names, with the default repetitions, through the
// reporter; false when the command line holds an argument Google Benchmark does not know.
inline bool runWithMedians(int argc, char** argv, MedianReporter& reporter) {
  std::vector<char*> args = withDefaultRepetitions(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace bench_summary
