/*
 * Turns one campaign set-up into a set of possible battle picks. Each run writes the set-up into
 * the game's global state, seeds the random source, makes the pick and copies the resulting
 * globals into an outcome. A batch repeats this over many seeds, and the gatherers at the end
 * reduce the batch to the distinct values of one field. Runs share those globals, so they must
 * follow one another, never overlap.
 */
#include "campaign/tests/longpicktestsupport.h"

#include "campaign/rules/longpickers.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

LongPickOutcome RunLongPick(const LongPickSetup& s, unsigned seed) {
    // The casts drop high bits silently: nation, month and year must fit 0 to 255.
    gScenario.nation[0] = uint8_t(s.nation);
    gScenario.nation[1] = 0;
    gScenario.month = uint8_t(s.month);
    gScenario.year = uint8_t(s.year);
    gScenario.battlesFought = int16_t(s.battlesFought);
    const int since = s.sinceLanding < 0 ? s.battlesFought : s.sinceLanding;
    // With 10 battles fought and 3 since the landing this stores 7; with sinceLanding at -1 it
    // stores 0.
    gScenario.mapBattlesFought = int16_t(s.battlesFought - since);
    gScenario.location = 0;
    ResetBattleLocation();
    gDesertBuildings = 0;
    // Still in the outcome if the pick sets no bias.
    gMissionBias = kBiasNotSet;
    gAirControlOverride[0] = gAirControlOverride[1] = -1;
    gWideRiverRequest = 0;
    gWideRiver = 0;
    gBeach = 0;
    SetRandomSeed(seed);
    PickBattleForFront(s.front, s.zone);
    LongPickOutcome o;
    o.opponent = gScenario.nation[1];
    o.region = gScenario.location;
    o.regionChoice = gScenario.fixedLocationChoice;
    o.bias = gMissionBias;
    o.name = gPickedLocationName;
    o.urbanisation = gUrbanisation;
    o.air0 = gAirControlOverride[0];
    o.air1 = gAirControlOverride[1];
    o.river = gWideRiverRequest;
    o.beach = gBeachRequest;
    o.climate = gClimateCode;
    o.arid = gArid;
    o.savannah = gSavannah;
    o.month = gScenario.month;
    o.year = gScenario.year;
    return o;
}

std::vector<LongPickOutcome> RunLongPicks(const LongPickSetup& s, int runs) {
    std::vector<LongPickOutcome> all;
    // A negative count would become a huge size here and make reserve throw.
    all.reserve(size_t(runs));
    // Nearby seeds give nearly equal first draws: spread them.
    for (int i = 1; i <= runs; ++i)
        all.push_back(RunLongPick(s, unsigned(i) * 2654435761u));
    return all;
}

namespace {

// Duplicates merge, so how often a value came up is lost; no outcomes give an empty set.
template <class T, class F> std::set<T> Gather(const std::vector<LongPickOutcome>& all, F field) {
    std::set<T> values;
    for (const LongPickOutcome& o : all)
        values.insert(field(o));
    return values;
}

} // namespace

std::set<int> OpponentsOf(const std::vector<LongPickOutcome>& all) {
    return Gather<int>(all, [](const LongPickOutcome& o) { return o.opponent; });
}

std::set<int> RegionsOf(const std::vector<LongPickOutcome>& all) {
    return Gather<int>(all, [](const LongPickOutcome& o) { return o.region; });
}

std::set<int> BiasesOf(const std::vector<LongPickOutcome>& all) {
    return Gather<int>(all, [](const LongPickOutcome& o) { return o.bias; });
}

std::set<std::string> NamesOf(const std::vector<LongPickOutcome>& all) {
    return Gather<std::string>(all, [](const LongPickOutcome& o) { return o.name; });
}
