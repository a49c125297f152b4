// Runs a long campaign's battle pick over many seeds and gathers what it
// gave, so that the tests check the outcome set of a nation, a front and
// zone, a date and the battles fought (never one seed's exact pick).
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

// What the campaign holds when the pick is asked for.
struct LongPickSetup {
    int nation = 7;
    int front = 1, zone = 1;
    int month = 9, year = 39;
    int battlesFought = 0;
    int sinceLanding = -1; // battles since the last landing; -1: all of them
};

// The bias a pick leaves when it sets none (the previous battle's).
constexpr int kBiasNotSet = -999;

// What one pick left.
struct LongPickOutcome {
    int opponent = 0, region = 0, bias = 0;
    std::string name;
    int urbanisation = -1;
    int air0 = -1, air1 = -1;
    int river = 0, beach = 0, climate = 0, arid = 0, savannah = 0;
    int month = 0, year = 0;
    int regionChoice = 0;
    auto Key() const {
        return std::tie(opponent, region, bias, name, urbanisation, air0, air1, river, beach,
                        climate, arid, savannah, month, year, regionChoice);
    }
    bool operator<(const LongPickOutcome& o) const { return Key() < o.Key(); }
};

// Sets the campaign up as `s` says (the bias at kBiasNotSet, no overrides,
// no requests), seeds the random source with `seed` and makes the pick that
// follows CHOOSE FRONT (the dispatcher, then the nation's picker).
LongPickOutcome RunLongPick(const LongPickSetup& s, unsigned seed);
// The same for `runs` seeds spread over the seed range.
std::vector<LongPickOutcome> RunLongPicks(const LongPickSetup& s, int runs = 400);

std::set<int> OpponentsOf(const std::vector<LongPickOutcome>& outcomes);
std::set<int> RegionsOf(const std::vector<LongPickOutcome>& outcomes);
std::set<int> BiasesOf(const std::vector<LongPickOutcome>& outcomes);
std::set<std::string> NamesOf(const std::vector<LongPickOutcome>& outcomes);
