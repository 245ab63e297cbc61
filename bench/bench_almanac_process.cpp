// A one-day fishin-almanac run as a whole process (loading, start-up, the day, exit), beside the smallest C++ program that links libpng, in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessRun {
  double seconds = 0;
  bool ok = false;
};

// Starts the program with its output on /dev/null, waits for it; its time.
ProcessRun runProcess(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) {
      run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// The program's peak memory, read from the system at the moment it exits (traced to stop
// there). The system's count for a finished child is no use here: it includes the memory
// of the process the child was started from, until it replaced itself with the program.
long peakKb(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    execv(argv[0], argv.data());
    _exit(127);
  }
  long peak = 0;
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return 0;
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  while (waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
      char line[256];
      while (file != nullptr && std::fgets(line, sizeof line, file))
        if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
      if (file != nullptr) std::fclose(file);
    }
    // The stop at the program's start (SIGTRAP) and at its exit are let go; any other
    // signal is passed on.
    const int pass = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
  }
  return peak;
}

// Each iteration runs the almanac for one day (Murray, 15 May) and then the floor program;
// the time is the almanac's. The counters give both means, their ratio (the almanac aims
// at no more than 2) and both peaks (the almanac aims at no more than 5 MB).
void BM_AlmanacOneDayBesideTheMinimalPngProgram(benchmark::State& state) {
  const std::vector<std::string> almanac = {FISHIN_BINARY_DIR "/fishin-almanac", "3637", "8819",
                                            "6", "5", "15"};
  const std::vector<std::string> floor = {FISHIN_BINARY_DIR "/bench/minimal_png"};
  double almanacSeconds = 0, floorSeconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    const ProcessRun a = runProcess(almanac);
    const ProcessRun f = runProcess(floor);
    if (!a.ok || !f.ok) {
      state.SkipWithError("a program did not run");
      return;
    }
    state.SetIterationTime(a.seconds);
    almanacSeconds += a.seconds;
    floorSeconds += f.seconds;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["almanac_ms"] = 1000 * almanacSeconds / runs;
  state.counters["minimal_png_ms"] = 1000 * floorSeconds / runs;
  state.counters["time_ratio"] = almanacSeconds / floorSeconds;
  state.counters["almanac_peak_kb"] = static_cast<double>(peakKb(almanac));
  state.counters["minimal_png_peak_kb"] = static_cast<double>(peakKb(floor));
}
BENCHMARK(BM_AlmanacOneDayBesideTheMinimalPngProgram)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
