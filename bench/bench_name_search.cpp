// Time of one sound-alike search over the whole gazetteer: every town coded, matched, narrowed and cut.
#include <benchmark/benchmark.h>

#include "places/name_search.h"

namespace {

// A full name with a long code (one match), a short code with narrowing, and a single
// letter that matches many towns and is cut.
void searchOnce(benchmark::State& state, const char* typed) {
  places::SearchResult result;
  for (auto _ : state) {
    places::findSoundAlikes(typed, result);
    benchmark::DoNotOptimize(result.candidates.data());
  }
  state.counters["results"] = static_cast<double>(result.candidates.size());
}

void BM_SearchLexington(benchmark::State& state) { searchOnce(state, "Lexington"); }
void BM_SearchNarrowed(benchmark::State& state) { searchOnce(state, "Be"); }
void BM_SearchCut(benchmark::State& state) { searchOnce(state, "S"); }

BENCHMARK(BM_SearchLexington)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchNarrowed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchCut)->Unit(benchmark::kMicrosecond);

}  // namespace
