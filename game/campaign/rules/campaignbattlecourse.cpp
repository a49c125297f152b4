#include "campaign/rules/campaignbattlecourse.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleconditions.h"
#include "battle/rules/battleend.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/newbattlesetup.h"
#include "battle/rules/reinforcements.h"
#include "campaign/rules/campaignafterbattle.h"
#include "campaign/rules/campaignanswers.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/pickdraws.h"
#include "combat/rules/strengthicons.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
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
#include "purchase/rules/purchasestate.h"
#include "shell/core/servicedates.h"

#include <cstring>

namespace {

// The computer plays player 1 too when the campaign runs without a player.
bool ComputerPlaysBoth() {
    return gCompSide == 3;
}

// Player 1's deployment (phase 1) then the computer's (phase 2); false when
// player 1 left. A prepared battle first places what stands nowhere yet,
// and its player 2 is in place already.
bool Deploy(CampaignAnswers& answers, const PreparedBattle* prepared) {
    if (gScenario.phase == kCampaignPlayerDeploys) {
        gScenario.turn = 0;
        if (prepared) {
            prepared->setCircumstances();
            gScenario.header472 = 0;
            AutoDeployBothSides(-1);
            HideReinforcementsAtStart();
        }
        if (ComputerPlaysBoth())
            AiDeploySide(0);
        else
            answers.deployPlayerOne();
        if (CampaignBattleLeft()) return false;
        SetBattlePhase(kCampaignComputerDeploys);
    }
    if (gScenario.phase == kCampaignComputerDeploys) {
        gScenario.turn = 0;
        if (prepared)
            gScenario.header472 = 0;
        else
            AiDeploySide(1);
        if (CampaignBattleLeft()) return false;
        SetBattlePhase(kCampaignPlayerTurn);
    }
    return true;
}

// Both sides dig in before the first turn; in a prepared battle only a side
// a human plays (the file placed the computer's), and every unit shows its
// side and damage.
void DigInBothSides(const PreparedBattle* prepared) {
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

// One turn from the stored phase: player 1's part (the opening first on
// turn 0), then the computer's. False when player 1 left or ended the battle
// on his menu: the rest of the turn is not played; unless `onlyExitLeaves`
// he counts as having left it.
bool PlayTurn(CampaignAnswers& answers, const PreparedBattle* prepared, bool rollRoadAvoidance,
              bool onlyExitLeaves) {
    if (prepared) prepared->setCircumstances();
    if (gScenario.phase == kCampaignPlayerTurn) {
        if (gScenario.turn == 0) OpenCampaignBattle(rollRoadAvoidance);
        if (SideStartsTurnOnMenu(0)) {
            if (!answers.turnMenu(0) && !CampaignBattleLeft()) LeaveCampaignBattle();
            if (CampaignBattleLeft()) {
                if (!onlyExitLeaves) gQuitBattle = 1;
                return false;
            }
        }
        AiOrdersPhase(0);
        EndOfTurn(0);
        SetBattlePhase(kCampaignComputerTurn);
    }
    if (gScenario.phase == kCampaignComputerTurn) {
        AiOrdersPhase(1);
        EndOfTurn(1);
        SetBattlePhase(kCampaignPlayerTurn);
    }
    gScenario.turn = uint8_t(gScenario.turn + 1);
    return true;
}

} // namespace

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

bool PrepareCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind) {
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
    kind.decideBattle(answers);
    MakeCampaignMap(true);
    gMineBuy = 0;
    if (!answers.battlePurchase()) return false;
    gMineBuy2[1] = int16_t(gMineBuy);
    AutoDeployBothSides(-1);
    SetBattlePhase(kCampaignPlayerDeploys);
    return true;
}

bool CampaignBattleLeft() {
    return gScenario.turn > kLastCampaignTurn;
}

void LeaveCampaignBattle() {
    gScenario.turn = kLastCampaignTurn + 1;
}

bool FightCampaignBattle(CampaignAnswers& answers, const PreparedBattle* prepared,
                         bool rollRoadAvoidance, bool onlyExitLeaves) {
    if (!Deploy(answers, prepared)) return false;
    DigInBothSides(prepared);
    for (;;) {
        if (!PlayTurn(answers, prepared, rollRoadAvoidance, onlyExitLeaves) && gQuitBattle == 1)
            return false;
        const bool goesOn = BattleContinues();
        LogBattleCourse("continues", goesOn ? 1 : 0);
        if (!goesOn) return true;
    }
}

bool RunCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind) {
    answers.startBattle();
    // Points preset in the preferences go to the first purchase only.
    gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
    if (gScenario.phase == kCampaignNewBattle) {
        ResetBattleLeftovers();
        if (!PrepareCampaignBattle(answers, kind)) return false;
    }
    if (gScenario.phase != kCampaignBattleScored &&
        !FightCampaignBattle(answers, nullptr, kind.rollsRoadAvoidance, kind.onlyExitLeaves))
        return false;
    if (!ScoreCampaignBattle(answers, kind)) return true;
    if (kind.afterScoring) kind.afterScoring(answers);
    CloseCampaignBattle(answers, kind);
    answers.summary(0);
    return true;
}
