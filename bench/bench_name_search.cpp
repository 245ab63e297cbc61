// Time of one sound-alike search over the gazetteer's own towns: matched, narrowed and cut.
#include <benchmark/benchmark.h>

#include <vector>

#include "places/name_search.h"

namespace {

void searchOnce(benchmark::State& state, const char* typed) {
  places::SearchResult result;
  places::findSoundAlikes(typed, result);  // the codes are made on the first search
  for (auto _ : state) {
    places::findSoundAlikes(typed, result);
    benchmark::DoNotOptimize(result.candidates.data());
  }
  state.counters["towns"] = static_cast<double>(places::codedTowns().size());
  state.counters["results"] = static_cast<double>(result.candidates.size());
}

// A full name with a long code (five matches), a short code narrowed by the typed letters
// (79 matches down to 23), and codes that match many towns and are cut (415 and 441).
void BM_SearchLexington(benchmark::State& state) { searchOnce(state, "Lexington"); }
void BM_SearchNarrowed(benchmark::State& state) { searchOnce(state, "Lex"); }
void BM_SearchCut(benchmark::State& state) { searchOnce(state, "S"); }
void BM_SearchCutAfterNarrowing(benchmark::State& state) { searchOnce(state, "Be"); }

BENCHMARK(BM_SearchLexington)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchNarrowed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchCut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchCutAfterNarrowing)->Unit(benchmark::kMicrosecond);

}  // namespace
