#include "campaign/rules/campaignbattlecourse.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/newbattlesetup.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/pickdraws.h"
#include "combat/rules/strengthicons.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "mapgen/rules/battlelength.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/digin.h"
#include "orders/rules/orderservices.h"
#include "platform/entry.h"
#include "platform/random.h"

bool ComputerPlaysBoth() {
    return gCompSide == 3;
}

void DigInBeforeFirstTurn(bool prepared) {
    if (!prepared) {
        DigInAtSetup(0);
        DigInAtSetup(1);
        return;
    }
    for (int side = 0; side < 2; ++side)
        if (!gSideIsComputer[side] && !ComputerPlaysBoth()) DigInAtSetup(side);
    RefreshUnitTagMarkers();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!gUnit[unit].inUse) continue;
        SetUnitSideAndIcons(gUnit[unit].side, unit);
        UpdateUnitDamageIcon(int16_t(unit));
    }
}

void MakeCampaignMap(bool lengthBonus) {
    SetMouseCursor(kCursorHourglass);
    if (lengthBonus)
        gScenario.gameLength =
            uint8_t(gScenario.gameLength + BattleLengthBonus(gScenario.location));
    gScenario.wind = uint8_t(Random(6));
    DecideMapSides();
    ClearCampaignMap();
    ClearSightAndDestinations();
    gScenario.preparedScenario = 0;
    GenerateMapForRegion(0);
    ShowObjectiveFlags();
    SetMouseCursor(kCursorArrow);
}

void ReadyNewCampaignBattle() {
    // The state a game saved here would resume from: between two battles,
    // the last one closed.
    LogBattleCourse("phase", kCampaignNewBattle);
    // What the last battle (or one played before the campaign) left in the
    // computer's goals, the broken forces and the purchase scripts'
    // switches would steer this one.
    ResetBattleSetupSwitches();
    // Every new battle has a fresh length and no place name yet.
    gScenario.gameLength = uint8_t(RollGameLength());
    gScenario.turn = 0;
    ClearPickedName();
}

bool CampaignBattleLeft() {
    return gScenario.turn > kLastCampaignTurn;
}

void LeaveCampaignBattle() {
    gScenario.turn = kLastCampaignTurn + 1;
}
