/*
 * Runs a battle location picker from a known state and gathers what it leaves in the globals.
 * RunPick sets the scenario header, resets the outputs, seeds the generator, calls the picker and
 * copies the globals into a PickOutcome. RunPicks repeats this with a new seed per run, and
 * RegionsOf and NamesOf reduce the list to sets without duplicates.
 */
#include "campaign/tests/picktestsupport.h"

#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

PickOutcome RunPick(PickFunction pick, int month, int year, int nationA, int nationB,
                    unsigned seed) {
    gScenario.month = uint8_t(month);
    gScenario.year = uint8_t(year);
    gScenario.nation[0] = uint8_t(nationA);
    gScenario.nation[1] = uint8_t(nationB);
    ResetBattleLocation();
    // Seeding comes last before the pick, so nothing in the set-up can shift its draws.
    SetRandomSeed(seed);
    PickOutcome o;
    o.region = pick(year, month, nationA, nationB);
    o.name = gPickedLocationName;
    o.urbanisation = gUrbanisation;
    o.railway = gRailwayChance;
    o.climate = gClimateCode;
    o.arid = gArid;
    o.savannah = gSavannah;
    o.deepWinter = gDeepWinter;
    o.settlement = gSettlementOption;
    o.beach = gBeachRequest;
    // Taken from the header, not the parameters, since a pick may move the battle date.
    o.month = gScenario.month;
    o.year = gScenario.year;
    return o;
}

std::vector<PickOutcome> RunPicks(PickFunction pick, int month, int year, int nationA, int nationB,
                                  int runs) {
    // The seed product below wraps in unsigned arithmetic: with 32 bits the second seed is
    // 1013904226.
    std::vector<PickOutcome> all;
    all.reserve(size_t(runs));
    // The game's generator gives nearly equal first draws for nearby seeds,
    // so the seeds are spread over the whole range.
    for (int i = 1; i <= runs; ++i)
        all.push_back(RunPick(pick, month, year, nationA, nationB, unsigned(i) * 2654435761u));
    return all;
}

std::set<int> RegionsOf(const std::vector<PickOutcome>& outcomes) {
    std::set<int> regions;
    for (const PickOutcome& o : outcomes)
        regions.insert(o.region);
    return regions;
}

std::set<std::string> NamesOf(const std::vector<PickOutcome>& outcomes) {
    std::set<std::string> names;
    for (const PickOutcome& o : outcomes)
        names.insert(o.name);
    return names;
}
