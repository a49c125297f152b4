#include "battle/screens/newbattle.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/nationicons.h"
#include "battle/rules/sideremoval.h"
#include "combat/rules/combatflags.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "mapgen/rules/battlelength.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/mapsidesstandin.h"
#include "platform/entry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapview.h"
#include "platform/random.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/screens/purchasescreen.h"
#include "shell/core/objectiveplacement.h"
#include "shell/core/servicedates.h"
#include "shell/screens/battlesetupscreen.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kOverviewZoom = 0; // the smallest hexes: the objectives seen together
constexpr int kNobodysFlagSprite = 9524, kFlagSpriteBase = 9500;
constexpr int kSubstituteNation = 51; // player 2's marks when both sides share a nation

// The flags of the objectives on their hexes: the owner's nation flag, or
// the flag of nobody.
void PlaceObjectiveFlags() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        ObjectLocation& flag = gLoc[kObjectiveFlagBase + i];
        const int owner = gScenario.objectiveOwner[i];
        int nation = owner == 0 || owner == 1 ? gScenario.nation[owner] : -1;
        if (owner == 1 && gScenario.nation[0] == gScenario.nation[1]) nation = kSubstituteNation;
        flag.sprite[0] =
            int16_t(nation < 0 ? kNobodysFlagSprite : kFlagSpriteBase + NationIconIndex(nation, 3));
        flag.sprite[1] = -1;
        flag.dir[0] = int16_t(nation < 0 ? 1 : 5);
        flag.dir[1] = 0;
        flag.hidden = 0;
        flag.side = 2;
        if (gScenario.objectiveX[i] < gMaxX && gScenario.objectiveY[i] < gMaxY)
            PlaceObject(kObjectiveFlagBase + i, gScenario.objectiveX[i], gScenario.objectiveY[i]);
    }
}

// Stands in for the deployment that follows the purchase: the battle map
// with its objectives, and a pane naming what each side bought.
void DeploymentStandIn() {
    // The stand-in has no buttons of its own: its menu is empty.
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 0, 0, -1, "");
    ComputeScreenLayout();
    DrawBackground(0);
    PlaceObjectiveFlags();
    // The whole battlefield, centred between the objectives.
    SetZoom(kOverviewZoom);
    int sumX = 0, sumY = 0;
    for (int i = 0; i < kObjectiveCount; ++i) {
        sumX += gScenario.objectiveX[i] < gMaxX ? gScenario.objectiveX[i] : gMaxX / 2;
        sumY += gScenario.objectiveY[i] < gMaxY ? gScenario.objectiveY[i] : gMaxY / 2;
    }
    CentreMapOn(sumX / kObjectiveCount, sumY / kObjectiveCount, 1, 0);
    char text[160];
    std::snprintf(text, sizeof text,
                  "The deployment is not available yet. Player 1 bought %d points, player 2 %d "
                  "points.",
                  static_cast<int>(SideCostTotal(0)), static_cast<int>(SideCostTotal(1)));
    ShowMessagePane(100, 200, 440, 214, text, true);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
}

// The least a computer buying player 1's force gets, by player 1's mission.
constexpr uint16_t kComputerMinimumPoints[4] = {300, 300, 150, 150};
// Player 2's share of player 1's spent points in per cent, by player 2's
// mission.
constexpr int32_t kPlayerTwoShare[4] = {278, 200, 50, 36};

// One side's purchase: the headquarters and the purchase screen for a
// human side, the nation's script for a computer side. False when the
// player left the purchase screen with EXIT.
bool PurchaseForSide(int side) {
    gMineBuy = 0;
    if (gCompBuy[side] == 0) {
        BuyHeadquartersFormation(side);
        if (!PurchaseScreen(side)) return false;
    } else {
        AiPurchase(side);
    }
    gMineBuy2[side] = int16_t(gMineBuy);
    return true;
}

} // namespace

uint16_t PlayerTwoPoints() {
    if (gSpent > gAllowed) gSpent = gAllowed;
    if (gScenario.mission[0] == 1 && gScenario.mission[1] == 1)
        gAllowed = gSpent;
    else
        gAllowed = uint16_t(int32_t(gSpent) * kPlayerTwoShare[gScenario.mission[1] & 3] / 100);
    if (PrefPoints(1) > 0) gAllowed = PrefPoints(1);
    gSpent = 0;
    return gAllowed;
}

uint16_t PlayerOnePoints() {
    gSpent = 0;
    gAllowed = uint16_t(Random(2500) + 100 * (gScenario.year - 30) + 500);
    LoadPreferences();
    if (PrefPoints(0) > 0) gAllowed = PrefPoints(0);
    if (gScenario.mission[0] == 3 && gAllowed > 26000) gAllowed = 26000;
    if (gScenario.mission[0] == 2 && gAllowed > 32500) gAllowed = 32500;
    return gAllowed;
}

void NewBattle() {
    gWideRiver = 0;
    gBeach = 0;
    gMineBuy = 0;
    for (int side = 0; side < 2; ++side)
        RemoveSideFormations(side);
    for (int side = 0; side < 2; ++side)
        RemoveSideUnits(side);
    gScenario.gameLength = uint8_t(20 + Random(8) + Random(8));

    gInterruptFlag = 0;
    BattleSetupScreen();
    SetSideAlignment();
    if (gInterruptFlag == 1) return;

    DecideMapSides();
    // The battle conditions roll a visibility of their own; the one chosen
    // on the set-up screen stands.
    const uint8_t visibility = gScenario.visibility;
    SetBattleConditions();
    gScenario.visibility = visibility;
    SetAirSupport();

    gScenario.gameLength = uint8_t(gScenario.gameLength + BattleLengthBonus(gScenario.location));
    gScenario.wind = uint8_t(Random(6));
    std::memset(gLosList, 0, sizeof gLosList);
    for (UnitRecord& unit : gUnit) {
        unit.destX = 255;
        unit.destY = 255;
        unit.destUntilTurn = 255;
    }

    if (gCustomMap == 1) {
        LoadMapScreen();
        gScenario.preparedScenario = 0;
        PlaceObjectives();
    } else {
        gScenario.preparedScenario = 0;
        SetMouseCursor(kCursorHourglass);
        GenerateMapForRegion(0);
        SetMouseCursor(kCursorArrow);
    }
    PlayerOnePoints();
    if (gCompBuy[0] && gAllowed < kComputerMinimumPoints[gScenario.mission[0] & 3])
        gAllowed = kComputerMinimumPoints[gScenario.mission[0] & 3];
    // EXIT on a purchase screen cancels the battle back to the main menu.
    if (!PurchaseForSide(0)) {
        gScenario.turn = 100;
        return;
    }
    PlayerTwoPoints();
    if (!PurchaseForSide(1)) {
        gScenario.turn = 100;
        return;
    }
    DeploymentStandIn();
}
