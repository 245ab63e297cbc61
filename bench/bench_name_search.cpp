// Time of one sound-alike search: matched, narrowed and cut, over the gazetteer's towns and over a list of the full 4389.
#include <benchmark/benchmark.h>

#include <vector>

#include "places/name_search.h"

namespace {

constexpr size_t FULL_TOWN_COUNT = 4389;  // the towns of the whole state

// The gazetteer's coded towns repeated until the list holds count of them.
const std::vector<places::SearchCandidate>& repeatedTowns(size_t count) {
  static std::vector<places::SearchCandidate> towns;
  const std::vector<places::SearchCandidate>& table = places::codedTowns();
  towns.clear();
  while (towns.size() < count)
    for (size_t i = 0; i < table.size() && towns.size() < count; ++i) towns.push_back(table[i]);
  return towns;
}

// The search over a list of count towns (0: the gazetteer itself).
void searchOnce(benchmark::State& state, const char* typed) {
  size_t count = static_cast<size_t>(state.range(0));
  const std::vector<places::SearchCandidate>& towns =
      count == 0 ? places::codedTowns() : repeatedTowns(count);
  places::SearchResult result;
  for (auto _ : state) {
    places::findSoundAlikesIn(towns, typed, result);
    benchmark::DoNotOptimize(result.candidates.data());
  }
  state.counters["towns"] = static_cast<double>(towns.size());
  state.counters["results"] = static_cast<double>(result.candidates.size());
}

// A full name with a long code (one match), a short code with narrowing, and a single
// letter that matches many towns and is cut.
void BM_SearchLexington(benchmark::State& state) { searchOnce(state, "Lexington"); }
void BM_SearchNarrowed(benchmark::State& state) { searchOnce(state, "Be"); }
void BM_SearchCut(benchmark::State& state) { searchOnce(state, "S"); }

BENCHMARK(BM_SearchLexington)->Arg(0)->Arg(FULL_TOWN_COUNT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchNarrowed)->Arg(0)->Arg(FULL_TOWN_COUNT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchCut)->Arg(0)->Arg(FULL_TOWN_COUNT)->Unit(benchmark::kMicrosecond);

}  // namespace
