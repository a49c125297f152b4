/*
 * Adds up a battle's extra turns from its length, map size, missions, terrain, season and region.
 * The steps draw from the game's generator, so their order matters for a repeated seed. The last
 * step holds length plus bonus to 85.
 */
#include "mapgen/rules/battlelength.h"

#include <algorithm>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "platform/random.h"

namespace {
constexpr int kLongestBattle = 85;
constexpr int kDelay = 2;
constexpr int kDefend = 3;

bool EitherSide(int mission) {
    return gScenario.mission[0] == mission || gScenario.mission[1] == mission;
}
} // namespace

int BattleLengthBonus(int region) {
    const int length = gScenario.gameLength;
    int bonus = length < 21 ? 21 - length : 0;
    int size = 0;
    // A width of 160 gives 2 * 8 + 1 = 17; 70 to 80 gives nothing.
    if (gMaxX > 80)
        size += 2 * ((gMaxX - 80) / 10) + 1;
    else if (gMaxX < 70)
        size -= Random(2) + 2;
    if (gMaxY > 80) {
        const int q = (gMaxY - 80) / 10;
        size += q + q / 2 + 1;
    } else if (gMaxY < 70) {
        size -= Random(2) + 2;
    }
    if (EitherSide(kDefend))
        bonus += size + RollDie(8) + 8;
    else if (EitherSide(kDelay))
        bonus += size + RollDie(6) + 2;
    else
        bonus += size / 2;
    if (gWideRiver == 1 || gBeach == 1 || BattleTheatre() == kJungleTheatre ||
        BattleSeason() == kSeasonWinter)
        bonus += RollDie(8) + 6;
    bonus = std::min(bonus, kLongestBattle);
    bonus += RegionBytesOf(region)[kRegionExtraTurns];
    // The region's turns came after the first cap: length 30 with bonus 60 is cut to 55.
    if (length + bonus > kLongestBattle) bonus = kLongestBattle - length;
    return bonus;
}

int RollGameLength() {
    return 20 + Random(8) + Random(8);
}
