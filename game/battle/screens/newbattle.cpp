#include "battle/screens/newbattle.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battlepoints.h"
#include "battle/rules/sideremoval.h"
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/rules/objectiveplacement.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/visibility.h"
#include "mapgen/rules/battlelength.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/autodeploy.h"
#include "platform/entry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/screens/unitlistpanel.h"
#include "shell/screens/battlesetupscreen.h"

#include <cstring>

bool BuySideForce(int side, bool byHand) {
    gMineBuy = 0;
    if (byHand) {
        BuyHeadquartersFormation(side);
        if (!PurchaseScreen(side)) return false;
    } else {
        AiPurchase(side);
        gActiveSide = int16_t(side);
        UnitListPanel(true, FirstUnitOfSide(side), false, false, -1);
    }
    gMineBuy2[side] = int16_t(gMineBuy);
    return true;
}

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

void MakeNewBattleMap() {
    if (gCustomMap == 1) {
        LoadMapScreen();
        gScenario.preparedScenario = 0;
        PlaceObjectives();
        return;
    }
    gScenario.preparedScenario = 0;
    // One run of the generator over the region's settings: the objectives
    // are those it placed, without a second placement after it.
    SetMouseCursor(kCursorHourglass);
    GenerateMapOfRegion();
    SetMouseCursor(kCursorArrow);
}

bool NewBattle() {
    ClearForNewBattle();
    gScenario.gameLength = uint8_t(RollGameLength());

    gInterruptFlag = 0;
    BattleSetupScreen();
    SetSideAlignment();
    if (gInterruptFlag == 1) return false;

    DecideMapSides();
    // The battle conditions roll a visibility of their own; the one chosen
    // on the set-up screen stands.
    const uint8_t visibility = gScenario.visibility;
    SetBattleConditions();
    gScenario.visibility = visibility;
    SetAirSupport();

    gScenario.gameLength = uint8_t(gScenario.gameLength + BattleLengthBonus(gScenario.location));
    gScenario.wind = uint8_t(Random(6));
    ClearSightAndDestinations();

    MakeNewBattleMap();
    ShowObjectiveFlags();
    PlayerOnePoints();
    // EXIT on the purchase screen cancels the battle back to the main menu.
    if (!BuySideForce(0, gCompBuy[0] == 0)) {
        gScenario.turn = 100;
        return false;
    }
    return true;
}
