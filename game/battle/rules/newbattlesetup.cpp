#include "battle/rules/newbattlesetup.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battlepoints.h"
#include "battle/rules/sideremoval.h"
#include "combat/rules/combatflags.h"
#include "data/battlecursor.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/rules/objectiveplacement.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "mapgen/rules/battlelength.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/autodeploy.h"
#include "platform/entry.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"

#include <cstring>

void ClearForNewBattle() {
    // What the last battle played in this run left behind, before the new
    // battle's map is drawn.
    ResetNewBattleLeftovers();
    for (int side = 0; side < 2; ++side)
        RemoveSideFormations(side);
    for (int side = 0; side < 2; ++side)
        RemoveSideUnits(side);
}

void ClearSightAndDestinations() {
    std::memset(gLosList, 0, sizeof gLosList);
    for (UnitRecord& unit : gUnit) {
        unit.destX = 255;
        unit.destY = 255;
        unit.destUntilTurn = 255;
    }
}

void BuyForceByScript(int side) {
    gMineBuy = 0;
    AiPurchase(side);
    gActiveSide = int16_t(side);
    gMineBuy2[side] = int16_t(gMineBuy);
}

void RollBattleWind() {
    gScenario.wind = uint8_t(Random(6));
}

void MakeGeneratedBattleMap() {
    gScenario.preparedScenario = 0;
    // One run of the generator over the region's settings: the objectives
    // are those it placed, without a second placement after it.
    SetMouseCursor(kCursorHourglass);
    GenerateMapOfRegion();
    SetMouseCursor(kCursorArrow);
}

void BeginNewBattle() {
    ClearForNewBattle();
    gScenario.gameLength = uint8_t(RollGameLength());
    gInterruptFlag = 0;
}

void DecideBattleConditions() {
    DecideMapSides();
    // The battle conditions roll a visibility of their own; the one chosen
    // on the set-up stands.
    const uint8_t visibility = gScenario.visibility;
    SetBattleConditions();
    gScenario.visibility = visibility;
    SetAirSupport();
}

void SetNewBattleConditions() {
    DecideBattleConditions();
    gScenario.gameLength = uint8_t(gScenario.gameLength + BattleLengthBonus(gScenario.location));
    RollBattleWind();
    ClearSightAndDestinations();
}

void PlaceObjectivesOnStoredMap() {
    gScenario.preparedScenario = 0;
    PlaceObjectives();
}
