// Runs a battle location pick over many seeds and gathers what it gave, so
// that the tests check the outcome set of a date and a pair (never one seed's
// exact pick).
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

// What one pick left: the region, the outputs and the battle date after it.
struct PickOutcome {
    int region = 0;
    std::string name;
    int urbanisation = -1;
    int railway = 0;
    int climate = 0;
    int arid = 0, savannah = 0, deepWinter = 0, settlement = -1, beach = 0;
    int month = 0, year = 0;
    auto Key() const {
        return std::tie(region, name, urbanisation, railway, climate, arid, savannah, deepWinter,
                        settlement, beach, month, year);
    }
    bool operator<(const PickOutcome& o) const { return Key() < o.Key(); }
};

using PickFunction = int (*)(int year, int month, int nationA, int nationB);

// Sets the battle date and nations (player 1 nationA, player 2 nationB),
// resets the pick's outputs as the battle set-up does, seeds the random
// source with `seed` and runs `pick` once.
PickOutcome RunPick(PickFunction pick, int month, int year, int nationA, int nationB,
                    unsigned seed);
// The same for `runs` seeds spread over the seed range: every outcome in the
// order met.
std::vector<PickOutcome> RunPicks(PickFunction pick, int month, int year, int nationA, int nationB,
                                  int runs = 400);
// The regions among the outcomes.
std::set<int> RegionsOf(const std::vector<PickOutcome>& outcomes);
// The names among the outcomes ("" for none).
std::set<std::string> NamesOf(const std::vector<PickOutcome>& outcomes);
