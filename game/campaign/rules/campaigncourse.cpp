#include "campaign/rules/campaigncourse.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleconditions.h"
#include "battle/rules/battleend.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/reinforcements.h"
#include "battle/rules/turnhousekeeping.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/rules/campaignstart.h"
#include "campaign/rules/generatedcourse.h"
#include "campaign/rules/longcourse.h"
#include "campaign/rules/longpickers.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/scoreddraws.h"
#include "campaign/rules/specialbattle.h"
#include "campaign/rules/usercampaignedit.h"
#include "campaign/rules/usercampaignplay.h"
#include "campaign/rules/usercourse.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/autodeploy.h"
#include "orders/rules/coreforce.h"
#include "platform/random.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

// Where the course goes on when the answer to its last need comes: named
// for what was just done, or for the step that follows.
enum class CampaignCourse::Stage : uint8_t {
    Over,
    Left,
    Entered,
    SetUpAnswered,
    FirstFrontChosen,
    CoreBought,
    IntroRead,
    IntroSidesTaken,
    UserStarted,
    NextBattle,
    BattleStarted,
    FrontChosen,
    Rebuilt,
    BattleBought,
    NodeBriefed,
    NodeMerge,
    NodeSupportBought,
    NodeSidesTaken,
    Fight,
    PlayerOneDeployed,
    ComputerDeploys,
    Turn,
    TurnMenuDone,
    PlayerOrders,
    ComputerTurn,
    TurnOver,
    Score,
    Scored,
    HeadquartersShown,
    MenuClosed,
    ResultRead,
    SavedAfterBattle,
    AfterScoring,
    CloseBattle,
    NodeClose,
    LaidOut,
    Refitted,
    SpecialAnswered,
    SummaryRead,
    FinalSummaryRead,
    FinalReportRead,
};

CampaignCourse::CampaignCourse(int campaignKind, CampaignEntry entry, int slot)
    : kind_(campaignKind), entry_(entry), slot_(slot) {}

bool CampaignCourse::Long() const {
    return kind_ == kLongCampaign;
}

bool CampaignCourse::User() const {
    return kind_ == kUserCampaign;
}

CampaignStep CampaignCourse::Ask(CampaignNeed need, int value, Stage next) {
    stage_ = next;
    CampaignStep step;
    step.need = need;
    step.value = value;
    return step;
}

// The long campaign's pick overrides, bias and requests belong to its own
// battles only (a player who leaves the first purchase leaves them unused),
// and a new one started from the main menu is no longer in play.
CampaignStep CampaignCourse::Over() {
    stage_ = Stage::Over;
    if (Long()) {
        ForgetLongCampaignCarryOver();
        if (entry_ == CampaignEntry::New) gCamp = 0;
    }
    return CampaignStep{};
}

// The battle scored: its draws kept and the offer to save it.
CampaignStep CampaignCourse::OfferSave() {
    KeepDrawsOfScoredBattle();
    SetBattlePhase(kCampaignBattleScored);
    return Ask(CampaignNeed::SaveAfterBattle, 0, Stage::SavedAfterBattle);
}

// The air support each side chose for single battles, kept aside while the
// campaign's first purchase is made and given back when the set-up ends.
void CampaignCourse::KeepAirControl() {
    std::memcpy(keptAir_, gAirControl, sizeof keptAir_);
    gAirControl[0] = gAirControl[1] = 0;
    airKept_ = true;
}

void CampaignCourse::GiveBackAirControl() {
    if (!airKept_) return;
    std::memcpy(gAirControl, keptAir_, sizeof keptAir_);
    airKept_ = false;
}

// The campaign in play entered at its stored phase.
void CampaignCourse::EnterPhase() {
    SeedViewFromBattle();
    LogBattleCourse("enters phase", gScenario.phase);
    // A FIXED core's first battle takes player 1's force from its file.
    firstOfFixed_ = started_ && gUserCampaign.coreType == kFixedCore;
}

CampaignStep CampaignCourse::Start() {
    if (entry_ == CampaignEntry::New) {
        if (Long())
            BeginNewLongCampaign();
        else
            BeginNewCampaign(kind_);
    }
    if (User()) slot_ = ClampUserCampaignSlot(slot_);
    return Ask(CampaignNeed::EnterCampaign, 0, Stage::Entered);
}

CampaignStep CampaignCourse::Answer(int answer) {
    answer_ = answer;
    return Run();
}

// The turn's start: the river and the beach of a battle whose file placed
// its forces set again.
void CampaignCourse::BeginTurn() {
    if (User()) SetUserCampaignCircumstances(gScenario.userCampaignNode);
}

// What a turn player 1 left or ended on his menu does: unless only EXIT in
// the orders phase leaves a battle (a long campaign's), he counts as having
// left it. True when the battle is left.
bool CampaignCourse::FinishTurnOfPlayerOne() {
    if (!answer_ && !CampaignBattleLeft()) LeaveCampaignBattle();
    if (!CampaignBattleLeft()) return false;
    if (!Long()) gQuitBattle = 1;
    return true;
}

// The computer's part of the turn, and the turn moves on.
void CampaignCourse::PlayComputerTurn() {
    if (gScenario.phase == kCampaignComputerTurn) {
        AiOrdersPhase(1);
        EndOfTurn(1);
        SetBattlePhase(kCampaignPlayerTurn);
    }
    gScenario.turn = uint8_t(gScenario.turn + 1);
}

// The battle fought to its end (`fought`) or left: a battle left ends the
// course; a user campaign's battle that player 1 left during the turns is
// not scored either.
CampaignCourse::Stage CampaignCourse::AfterFight(bool fought) {
    if (!fought) return Stage::Left;
    if (User() && (CampaignBattleLeft() || gQuitBattle == 1)) return Stage::Left;
    return Stage::Score;
}

CampaignStep CampaignCourse::Run() {
    for (;;) {
        switch (stage_) {
        case Stage::Over:
            return CampaignStep{};
        case Stage::Left:
            return Over();

        // The campaign entered: set up when none is running.
        case Stage::Entered: {
            ResetBattleLeftovers();
            if (Long()) ResetCampaignCarryOver();
            gEditorMode = 0;
            if (User()) {
                CampaignStep unreadable;
                if (!ReadUserCampaignOfSlot(slot_, unreadable.path)) {
                    stage_ = Stage::Over;
                    unreadable.need = CampaignNeed::CampaignUnreadable;
                    return unreadable;
                }
                gCampNum = kUserCampaign;
                started_ = gScenario.campaignRunning == 0;
                if (started_) {
                    CampaignStep intro = Ask(CampaignNeed::Briefing, 0, Stage::IntroRead);
                    intro.briefing = {slot_, 0, kBriefingBeforeBattle, "Start", true};
                    return intro;
                }
            } else if (gScenario.campaignRunning == 0) {
                ClearCampaignState(kind_);
                if (Long()) {
                    ClearTimedObjectives();
                    KeepAirControl();
                    return Ask(CampaignNeed::SetUpLong, 0, Stage::SetUpAnswered);
                }
                KeepAirControl();
                return Ask(CampaignNeed::SetUp, 0, Stage::SetUpAnswered);
            }
            EnterPhase();
            stage_ = Stage::NextBattle;
            break;
        }

        // A new generated or long campaign up to its first battle.
        case Stage::SetUpAnswered:
            if (!answer_) {
                GiveBackAirControl();
                return Over();
            }
            TakeOverCampaignChoices();
            if (Long()) {
                // The shared start cleared the special battle, the beach
                // request and the air overrides; the river request is the
                // long campaign's own.
                gWideRiverRequest = 0;
                return Ask(CampaignNeed::ChooseFront, 0, Stage::FirstFrontChosen);
            }
            DecideFirstGeneratedBattle();
            SetFirstPurchasePoints(FirstPurchasePoints(gScenario.campaignStartYear));
            return Ask(CampaignNeed::CorePurchase, 0, Stage::CoreBought);
        case Stage::FirstFrontChosen:
            // The first battle: the pick, the missions and its conditions.
            // The pick's place name and settlement level are kept for it.
            PickBattleForFront(answer_, gScenario.longCampaignZone);
            RollCampaignMissions();
            gSpecialBattle = 0;
            SetBattleConditions();
            SetFirstPurchasePoints(uint16_t(Random(250) + 10 * gScenario.campaignStartYear + 550));
            return Ask(CampaignNeed::CorePurchase, 0, Stage::CoreBought);
        case Stage::CoreBought:
            if (answer_ && !User()) {
                gScenario.campaignRunning = 1;
                gScenario.phase = kCampaignNewBattle;
            }
            GiveBackAirControl();
            if (!answer_) return Over();
            if (User()) {
                stage_ = Stage::UserStarted;
                break;
            }
            EnterPhase();
            stage_ = Stage::NextBattle;
            break;

        // A new user campaign up to its first battle: no force of an
        // earlier game, the header of node 0 and, for an OPEN core, player
        // 1's core force bought.
        case Stage::IntroRead:
            if (!answer_) return Over();
            ClearCampaignState(kUserCampaign);
            return Ask(CampaignNeed::TakeSides, 0, Stage::IntroSidesTaken);
        case Stage::IntroSidesTaken:
            gMineBuy2[0] = gMineBuy2[1] = 0;
            LoadPreferences();
            gAllowed = UserCampaignCorePoints();
            StartUserCampaignHeader(slot_);
            // An OPEN core is bought from the whole list: unlike the first
            // purchase of a generated campaign, a user campaign's withholds
            // no unit kind.
            if (gUserCampaign.coreType != kFixedCore) {
                KeepAirControl();
                return Ask(CampaignNeed::CorePurchase, 1, Stage::CoreBought);
            }
            stage_ = Stage::UserStarted;
            break;
        case Stage::UserStarted:
            gScenario.resultLevel[0] = 0;
            gScenario.campaignRunning = 1;
            gScenario.phase = kCampaignNewBattle;
            gScenario.location = 0;
            gScenario.preparedScenario = 1;
            EnterPhase();
            stage_ = Stage::NextBattle;
            break;

        // Battle after battle: a finished campaign, loaded, plays no
        // further battle.
        case Stage::NextBattle:
            if (!User() && gScenario.year >= (Long() ? kLongCampaignOverYear : kCampaignOverYear))
                return Ask(CampaignNeed::Summary, 1, Stage::FinalSummaryRead);
            return Ask(CampaignNeed::StartBattle, 0, Stage::BattleStarted);
        case Stage::BattleStarted:
            // Points preset in the preferences go to the first purchase only.
            gPref[kPrefPoint0] = gPref[kPrefPoint0 + 1] = 0;
            if (User()) {
                if (gScenario.phase == kCampaignBattleScored) {
                    // Loaded after the scoring, from the dice of the scoring.
                    ResumeDrawsOfScoredBattle();
                    stage_ = Stage::NodeClose;
                    break;
                }
                // A node outside the tables (a damaged save) names no battle.
                if (IsUserCampaignOver(gScenario.userCampaignNode))
                    return Ask(CampaignNeed::Summary, 1, Stage::FinalSummaryRead);
                stage_ = Stage::Fight;
                if (gScenario.phase != kCampaignNewBattle) break;
                // Phase 0: the node's battle from its battle file, player
                // 1's force merged into it, his support bought, both forces
                // placed.
                LogBattleCourse("phase", kCampaignNewBattle);
                ResetBattleLeftovers();
                node_ = gScenario.userCampaignNode;
                if (!ReadNodeBattleFile(slot_, node_)) return Over();
                if (node_ > 0) {
                    CampaignStep brief = Ask(CampaignNeed::Briefing, 0, Stage::NodeBriefed);
                    brief.briefing = {slot_, node_, kBriefingBeforeBattle, "Start", true};
                    return brief;
                }
                stage_ = Stage::NodeMerge;
                break;
            }
            stage_ = Stage::Fight;
            if (gScenario.phase != kCampaignNewBattle) break;
            // Phase 0: the length, then the campaign decides the battle;
            // after the first battle and unless a special battle is pending
            // (which keeps the opponent, missions, place and date of the
            // battle that raised it) with the rebuild menu.
            ResetBattleLeftovers();
            ReadyNewCampaignBattle();
            if (Long()) {
                // A landing or a crossing drops a pending special battle.
                if (LandingOrCrossing()) gSpecialBattle = 0;
                firstBattle_ = gScenario.battlesFought == 0;
                stage_ = Stage::Rebuilt;
                if (gSpecialBattle == 0 && !firstBattle_)
                    return Ask(CampaignNeed::ChooseFront, 0, Stage::FrontChosen);
                break;
            }
            gUrbanisation = -1;
            stage_ = Stage::Rebuilt;
            if (gSpecialBattle == 0 && gScenario.battlesFought > 0) {
                ChooseCampaignOpponent();
                RollCampaignMissions();
                SetBattleConditions();
                RebuildCoreUnits();
                return Ask(CampaignNeed::Rebuild, 0, Stage::Rebuilt);
            }
            break;
        case Stage::FrontChosen:
            PickBattleForFront(answer_, gScenario.longCampaignZone);
            RollCampaignMissions();
            RebuildCoreUnits();
            if (gBeachRequest == 1) gSpecialBattle = 0;
            if (gWideRiverRequest == 1) {
                gSpecialBattle = 0;
                gWideRiver = 1;
            }
            return Ask(CampaignNeed::Rebuild, 0, Stage::Rebuilt);
        case Stage::Rebuilt:
            // Every long campaign battle but the first (set up with the
            // campaign) gets its conditions afresh, so that a special
            // battle without a fixed region is fought at a new place; then
            // the air support and the pick's overrides.
            if (Long() && !firstBattle_) SetBattleConditions();
            SetAirSupport();
            if (Long()) ApplyPickAirOverrides();
            MakeCampaignMap(true);
            gMineBuy = 0;
            return Ask(CampaignNeed::BattlePurchase, 0, Stage::BattleBought);
        case Stage::BattleBought:
            if (!answer_) return Over();
            gMineBuy2[1] = int16_t(gMineBuy);
            AutoDeployBothSides(-1);
            SetBattlePhase(kCampaignPlayerDeploys);
            stage_ = Stage::Fight;
            break;

        // A user campaign's node battle prepared.
        case Stage::NodeBriefed:
            if (!answer_) return Over();
            RebuildCoreUnits();
            TurnHousekeeping();
            ResetUnitsAfterBattle();
            return Ask(CampaignNeed::Rebuild, 0, Stage::NodeMerge);
        case Stage::NodeMerge:
            MergeForceIntoNodeBattle(slot_, node_, firstOfFixed_);
            return Ask(CampaignNeed::SupportPurchase, 0, Stage::NodeSupportBought);
        case Stage::NodeSupportBought:
            if (!answer_) return Over();
            merged_ = MergeBoughtForceIntoNodeBattle(slot_, node_);
            // The battle file brought its own players' control block.
            return Ask(CampaignNeed::TakeSides, 0, Stage::NodeSidesTaken);
        case Stage::NodeSidesTaken:
            PlaceNodeBattleForces(node_, merged_);
            stage_ = Stage::Fight;
            break;

        // Phases 1 and 2: player 1's deployment then the computer's. A
        // user campaign's battle first places what stands nowhere yet, and
        // its player 2 is in place already.
        case Stage::Fight:
            if (gScenario.phase == kCampaignBattleScored) {
                stage_ = Stage::Score;
                break;
            }
            stage_ = Stage::ComputerDeploys;
            if (gScenario.phase != kCampaignPlayerDeploys) break;
            gScenario.turn = 0;
            if (User()) {
                BeginTurn();
                gScenario.header472 = 0;
                AutoDeployBothSides(-1);
                HideReinforcementsAtStart();
            }
            if (!ComputerPlaysBoth())
                return Ask(CampaignNeed::DeployPlayerOne, 0, Stage::PlayerOneDeployed);
            AiDeploySide(0);
            answer_ = 1;
            stage_ = Stage::PlayerOneDeployed;
            break;
        case Stage::PlayerOneDeployed:
            // A failed password counts as leaving the battle.
            if (!answer_) LeaveCampaignBattle();
            if (CampaignBattleLeft()) {
                stage_ = AfterFight(false);
                break;
            }
            SetBattlePhase(kCampaignComputerDeploys);
            stage_ = Stage::ComputerDeploys;
            break;
        case Stage::ComputerDeploys:
            if (gScenario.phase == kCampaignComputerDeploys) {
                gScenario.turn = 0;
                if (User())
                    gScenario.header472 = 0;
                else
                    AiDeploySide(1);
                if (CampaignBattleLeft()) {
                    stage_ = AfterFight(false);
                    break;
                }
                SetBattlePhase(kCampaignPlayerTurn);
            }
            DigInBeforeFirstTurn(User());
            stage_ = Stage::Turn;
            break;

        // Phases 3 and 4: one turn from the stored phase, player 1's part
        // (the opening first on turn 0), then the computer's.
        case Stage::Turn:
            BeginTurn();
            stage_ = Stage::ComputerTurn;
            if (gScenario.phase != kCampaignPlayerTurn) break;
            // Only the generated campaign's opening rolls each side's
            // road-avoidance option.
            if (gScenario.turn == 0) OpenCampaignBattle(kind_ == kGeneratedCampaign);
            stage_ = Stage::PlayerOrders;
            if (SideStartsTurnOnMenu(0)) return Ask(CampaignNeed::TurnMenu, 0, Stage::TurnMenuDone);
            break;
        case Stage::TurnMenuDone:
            // Player 1 left the battle or ended it on his menu: the rest of
            // the turn is not played.
            turnLeft_ = FinishTurnOfPlayerOne();
            stage_ = turnLeft_ ? Stage::TurnOver : Stage::PlayerOrders;
            break;
        case Stage::PlayerOrders:
            AiOrdersPhase(0);
            EndOfTurn(0);
            SetBattlePhase(kCampaignComputerTurn);
            stage_ = Stage::ComputerTurn;
            break;
        case Stage::ComputerTurn:
            PlayComputerTurn();
            turnLeft_ = false;
            stage_ = Stage::TurnOver;
            break;
        case Stage::TurnOver: {
            if (turnLeft_ && gQuitBattle == 1) {
                stage_ = AfterFight(false);
                break;
            }
            const bool goesOn = BattleContinues();
            LogBattleCourse("continues", goesOn ? 1 : 0);
            stage_ = goesOn ? Stage::Turn : AfterFight(true);
            break;
        }

        // The scoring (not again when a saved game resumes at phase 5), the
        // fate of the force headquarters and the save offered.
        case Stage::Score:
            if (gScenario.phase == kCampaignBattleScored) {
                // A game saved after the scoring goes on from the dice of
                // the scoring.
                ResumeDrawsOfScoredBattle();
                stage_ = Stage::AfterScoring;
                break;
            }
            return Ask(CampaignNeed::ScoreBattle, 0, Stage::Scored);
        case Stage::Scored:
            if (IsForceHeadquartersLost(0))
                return Ask(CampaignNeed::ShowHeadquartersLost, 0, Stage::HeadquartersShown);
            return Ask(CampaignNeed::CloseBattleMenu, 0, Stage::MenuClosed);
        case Stage::HeadquartersShown:
            // The battle counts; the campaign is over.
            CountBattleOfLostHeadquarters();
            if (User()) {
                // No link leads on: a game loaded from here is a finished
                // campaign.
                gScenario.userCampaignNode = int16_t(kUserCampaignEnd);
                return Ask(CampaignNeed::Summary, 1, Stage::FinalSummaryRead);
            }
            gScenario.year = uint8_t(Long() ? kLongCampaignOverYear : kCampaignOverYear);
            stage_ = Stage::NextBattle;
            break;
        case Stage::MenuClosed:
            if (User()) {
                // The result's briefing and the node its link names.
                node_ = gScenario.userCampaignNode;
                level_ = gScenario.resultLevel[0];
                CampaignStep result = Ask(CampaignNeed::Briefing, 0, Stage::ResultRead);
                result.briefing = {slot_, node_, ResultBriefingKind(level_), "Go On", false};
                return result;
            }
            return OfferSave();
        case Stage::ResultRead:
            gScenario.userCampaignNode = int16_t(NextUserCampaignNode(node_, level_));
            return OfferSave();
        case Stage::SavedAfterBattle:
            // What the save screen drew does not count: the game goes on as
            // one saved here and loaded would.
            ResumeDrawsOfScoredBattle();
            stage_ = User() ? Stage::NodeClose : Stage::AfterScoring;
            break;
        case Stage::AfterScoring:
            // The long campaign blanks the side panel's unit pane once the
            // battle is scored.
            if (Long()) return Ask(CampaignNeed::BlankUnitPane, 0, Stage::CloseBattle);
            stage_ = Stage::CloseBattle;
            break;

        // Between two battles (phase 0 again): the core force after the
        // battle, off the map, learning from it, refitted, and one battle
        // more fought.
        case Stage::CloseBattle:
            gScenario.phase = kCampaignNewBattle;
            TurnHousekeeping();
            ResetUnitsAfterBattle();
            return Ask(CampaignNeed::LayOutBeforeRefit, 0, Stage::LaidOut);
        case Stage::NodeClose: {
            const int m = gScenario.userCampaignNode;
            if (gBeach == 1 && gScenario.mission[0] == 0)
                gScenario.mapBattlesFought = gScenario.battlesFought;
            if (IsUserCampaignOver(m)) {
                UpdateCoreForceAfterBattle();
                ++gScenario.battlesFought;
                return Ask(CampaignNeed::Summary, 1, Stage::FinalSummaryRead);
            }
            // The date of node m; then the battle closes as in the other
            // campaigns.
            gScenario.month = uint8_t(gUserCampaign.month[m]);
            gScenario.year = uint8_t(gUserCampaign.year[m]);
            stage_ = Stage::CloseBattle;
            break;
        }
        case Stage::LaidOut:
            UpdateCoreForceAfterBattle();
            return Ask(CampaignNeed::DrawAfterRefit, 0, Stage::Refitted);
        case Stage::Refitted:
            RebuildCoreUnits();
            ++gScenario.battlesFought;
            if (User()) return Ask(CampaignNeed::Summary, 0, Stage::SummaryRead);
            // The special battle just fought still counts among the
            // battles. The player may decline the one offered.
            specialKind_ = RollSpecialBattleKind();
            if (specialKind_ != 0)
                return Ask(CampaignNeed::SpecialBattle, specialKind_, Stage::SpecialAnswered);
            stage_ = Stage::SpecialAnswered;
            break;
        case Stage::SpecialAnswered:
            // A special battle follows on the same date, whatever the limit.
            if (specialKind_ == 0 || !TakeSpecialBattle(specialKind_, answer_)) {
                if (Long())
                    AdvanceLongCampaignDate();
                else
                    AdvanceGeneratedCampaignDate();
            }
            return Ask(CampaignNeed::Summary, 0, Stage::SummaryRead);
        case Stage::SummaryRead:
            firstOfFixed_ = false;
            stage_ = Stage::NextBattle;
            break;

        case Stage::FinalSummaryRead:
            if (Long()) return Ask(CampaignNeed::FinalReport, 0, Stage::FinalReportRead);
            return Over();
        case Stage::FinalReportRead:
            gBeachRequest = 0;
            return Over();
        }
    }
}

void PlayCampaignCourse(CampaignCourse& course, const CampaignAnswer& answer) {
    for (CampaignStep step = course.Start(); step.need != CampaignNeed::Nothing;)
        step = course.Answer(answer(step));
}
