/*
 * Turns one table row into a battle's region, bias, name and landing. ApplyIslandMonth runs the
 * steps common to all rows, then calls the row's own function, if any, which can still replace
 * what they set.
 */
#include "campaign/rules/longpickislands.h"

#include "platform/random.h"

namespace {

int DrawIsland(const IslandMonth& row) {
    switch (row.draw) {
    case IslandDraw::kOrDie3:
        return RollDie(3) == 1 ? row.otherRegion : row.region;
    case IslandDraw::kOrDie2:
        return RollDie(2) == 1 ? row.otherRegion : row.region;
    case IslandDraw::kPlusRandom2:
        // Random(2) gives 0 or 1, so region 88 yields 88 or 89.
        return row.region + Random(2);
    case IslandDraw::kFixed:
        break;
    }
    return row.region;
}

} // namespace

void ApplyIslandMonth(const IslandMonth& row, LongPick& pick) {
    pick.region = DrawIsland(row);
    if (row.bias != kBiasKept) SetMissionBias(row.bias);
    // The die is rolled only when the row has a second bias, so other rows use up no draw here.
    if (row.otherBias != kBiasKept && RollDie(2) == 1) SetMissionBias(row.otherBias);
    if (row.name.text[0] != 0) SetPickedName(row.name);
    // The kNoLanding test must stay: any count from 0 up exceeds -1. The comparison is strict, so
    // landingAfter 3 needs at least 4 battles.
    const bool landed =
        row.landingAfter != kNoLanding && BattlesSinceLastLanding() > row.landingAfter;
    if (landed) {
        SetMissionBias(200);
        RequestLanding();
    }
    if (row.more != nullptr) row.more(pick, landed);
}

void RussellIslandsLanding(LongPick&, bool landed) {
    if (!landed) return;
    SetPickedName("Banika");
    if (RollDie(2) == 1) SetPickedName("Pavuvu");
}

void AttuNames(LongPick&, bool) {
    if (!InMonth(5, 43) || RollDie(2) != 1) return;
    SetPickedName("Attu, Aleutians");
    if (RollDie(2) == 1) SetPickedName("Chicago Harbour, Aleutians");
    // Rolled whatever the previous die gave, so the port replaces either name half the time.
    if (RollDie(2) == 1) {
        SetMissionBias(20);
        SetUrbanisation(3 + Random(2));
        SetPickedName("Port Chicago, Aleutians");
    }
}

void NewGeorgiaNames(int firstDie, int secondDie) {
    if (!InMonth(8, 43)) return;
    if (RollDie(firstDie) == 1) SetPickedName("New Georgia");
    // The second name wins when both dice give 1: with dice 2 and 3, each name comes up one time
    // in three.
    if (RollDie(secondDie) == 1) SetPickedName("Kolombangara");
}
