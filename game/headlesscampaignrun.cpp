#include "headlesscampaignrun.h"

#include "gameservices.h"
#include "headlessfiles.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/contactwatch.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/newbattlesetup.h"
#include "battle/rules/preparebattle.h"
#include "campaign/rules/battlescore.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignbattlepurchase.h"
#include "campaign/rules/campaigncourse.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/generatedcourse.h"
#include "campaign/rules/longcourse.h"
#include "campaign/rules/longfronts.h"
#include "campaign/rules/rebuildrule.h"
#include "campaign/rules/usercampaignplay.h"
#include "campaign/rules/usercourse.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "platform/backends/scripted_backend.h"
#include "platform/debuglog.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shell/core/initgame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

HeadlessCampaign gRun;
std::vector<std::string> gFindings;
int gExitCode = 0;
int gLastMonth = 0, gLastYear = 0;
bool gFinalSummary = false;
BattleCourseWatcher gOuterWatcher = nullptr;
// Who answers the campaign being run.
CampaignAnswer gPlaying;

// Both sides are the computer's, on the command line's maps.
void ComputerPlaysBothSides() {
    SetComputerOnBothSides();
    gMaxX = int16_t(gRun.width);
    gMaxY = int16_t(gRun.height);
}

// The phase whose game file stands at this step of the course, or -1. A
// file of player 1's part of a turn stands where his own save would: after
// the deployments (the opening still to come), and at the start of each
// later turn once the end test let the battle go on, not when the computer's
// part hands over before the turn moves on.
int PhaseSavedAt(const std::string& step, int value) {
    if (step == "enters phase") return value;
    if (step == "phase") return value == kCampaignPlayerTurn && gScenario.turn > 0 ? -1 : value;
    if (step == "continues" && value == 1 && gScenario.phase == kCampaignPlayerTurn)
        return kCampaignPlayerTurn;
    return -1;
}

// Every phase the campaign enters: its game file and, when asked, the
// state checker and the saved game's round trip.
void WatchCourse(const char* what, int value) {
    const int saved = PhaseSavedAt(what, value);
    if (!gRun.saveDir.empty() && saved >= 0) {
        // A battle about to be prepared has played no turn yet, whatever
        // turn the last battle's close left in the file.
        const int turn = saved == kCampaignNewBattle ? 0 : int(gScenario.turn);
        char name[48];
        std::snprintf(name, sizeof name, "b%03d-t%03d-p%d.sav", gScenario.battlesFought + 1, turn,
                      saved);
        std::string error;
        if (!WriteSavedGameFile(std::filesystem::path(gRun.saveDir) / name, DefaultChunkList(),
                                error))
            gFindings.push_back(error);
    }
    // Each battle is watched from its deployment on.
    if (std::string(what) == "phase" && value == kCampaignPlayerDeploys) {
        StopContactWatch();
        StartContactWatch();
    }
    NoteContact();
    if (gRun.check) CheckBattleStep(what, value, gFindings);
    if (gOuterWatcher) gOuterWatcher(what, value);
}

// The campaign kind (gCampNum) the command line plays.
int CampaignKindOfRun() {
    return gRun.userCampaign   ? kUserCampaign
           : gRun.longCampaign ? kLongCampaign
                               : kGeneratedCampaign;
}

// A saved campaign game read from its file; false when it is refused.
bool LoadCampaignGame() {
    std::vector<uint8_t> image;
    std::string error;
    const SaveChunkList list = SavedGameChunkList();
    GameFileLoadError why = GameFileLoadError::None;
    if (ReadGameFileToResume(gRun.resume, image, error) &&
        !ReadGameImage(kSaveKindSavedGame, image, &list, &why))
        error = GameFileLoadErrorText(why);
    if (!error.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s does not load: %s\n", gRun.resume.c_str(),
                     error.c_str());
        return false;
    }
    if (!gScenario.campaignRunning || gCampNum != CampaignKindOfRun()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s holds no %s campaign\n", gRun.resume.c_str(),
                     gRun.userCampaign   ? "user"
                     : gRun.longCampaign ? "long"
                                         : "generated");
        return false;
    }
    // As a new campaign is, one played on is refused when a nation it
    // fights with has no order of battle: it would buy nothing for it.
    if (const std::string missing = CheckLoadedCampaignOobs(); !missing.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s does not play on: %s\n", gRun.resume.c_str(),
                     missing.c_str());
        return false;
    }
    return true;
}

// The campaign of the command line's kind, answered by gPlaying.
void PlayCampaign(CampaignEntry entry, int slot) {
    CampaignCourse course(CampaignKindOfRun(), entry, slot);
    PlayCampaignCourse(course, gPlaying);
}

// The game's main menu in a headless run: the campaign, its tallies and
// its file, then back out of the game.
void PlayHeadlessCampaign() {
    ResetBattleLeftovers();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    // A file to resume is read first (the load draws nothing): when it is
    // refused the run ends having written nothing.
    if (!gRun.resume.empty() && !LoadCampaignGame()) {
        gExitCode = 2;
        return;
    }
    EnsurePbemSecurityFile();
    SetRandomSeed(gRun.seed);
    gOuterWatcher = SetBattleCourseWatcher(WatchCourse);
    StartContactWatch();
    if (gRun.resume.empty()) {
        PlayCampaign(CampaignEntry::New, gRun.slot);
    } else {
        gRun.width = gMaxX;
        gRun.height = gMaxY;
        ComputerPlaysBothSides();
        if (gScenario.phase >= kCampaignPlayerDeploys && gScenario.phase <= kCampaignComputerTurn)
            PrepareBattleUnits();
        PlayCampaign(CampaignEntry::Resume, gScenario.userCampaignNumber);
    }
    StopContactWatch();
    SetBattleCourseWatcher(gOuterWatcher);
    if (!gFinalSummary) gFindings.push_back("the campaign stopped before its final summary");
    gExitCode = FinishHeadlessRun(gFindings, gRun.check, gRun.out, DefaultChunkList());
}

} // namespace

namespace {

// The set-up's choices from the command line; the computer plays both
// sides.
int SetUpByRule() {
    WriteCampaignChoices(gRun);
    ComputerPlaysBothSides();
    return 1;
}

// CHOOSE FRONT by its rule: the first zone offered.
int ChooseFrontByRuleAndTell() {
    const int front = ChooseFrontByRule();
    std::printf("front %d, zone %s, %d/%02d\n", front, ZoneName(gScenario.longCampaignZone),
                gScenario.month, gScenario.year);
    return front;
}

// A user campaign's battle line also names its node and the node the
// result leads to.
void ScoreBattleAndTell() {
    const int turnsPlayed = gScenario.turn < 99 ? gScenario.turn - 1 : gScenario.turn;
    ScoreBattleResult();
    gLastMonth = gScenario.month;
    gLastYear = gScenario.year;
    std::string line = CampaignBattleLine(turnsPlayed);
    if (gRun.userCampaign) {
        const int node = gScenario.userCampaignNode;
        line += "  node " + std::to_string(node) + " -> " +
                std::to_string(NextUserCampaignNode(node, gScenario.resultLevel[0]));
    }
    std::printf("%s\n", line.c_str());
    // When the two forces came into contact, for a measure of the fighting.
    const ContactWatch contact = StopContactWatch();
    std::printf("contact  length %d  seen %d %d  fire %d %d  closest %d  start gap %d\n",
                int(gScenario.gameLength), contact.firstSeen[0], contact.firstSeen[1],
                contact.firstFire[0], contact.firstFire[1], contact.closest, contact.startGap);
    std::fflush(stdout);
}

// A long or user campaign asked to stop after some battles ends there.
void SummaryByRule(int final) {
    if (!final && gRun.stopAfter > 0 && gScenario.battlesFought >= gRun.stopAfter) {
        if (gRun.userCampaign)
            gScenario.userCampaignNode = kUserCampaignEnd;
        else
            gScenario.year = kLongCampaignOverYear;
    }
    if (!final) return;
    gFinalSummary = true;
    std::printf("final summary\n%s", CampaignTallies(gLastMonth, gLastYear).c_str());
}

// A briefing is not read: the file it would show is named.
int NameBriefing(const CampaignBriefing& briefing) {
    const std::string path =
        UserCampaignBriefingToShow(briefing.slot, briefing.node, briefing.kind);
    if (!path.empty()) std::printf("briefing %s\n", path.c_str());
    return 1;
}

} // namespace

int AnswerCampaignStepByRule(const CampaignStep& step) {
    switch (step.need) {
    case CampaignNeed::SetUp:
    case CampaignNeed::SetUpLong:
        return SetUpByRule();
    case CampaignNeed::ChooseFront:
        return ChooseFrontByRuleAndTell();
    case CampaignNeed::CorePurchase:
        // Player 1's core force bought by his nation's purchase script.
        BuyForceByScript(0);
        return 1;
    case CampaignNeed::BattlePurchase:
        return CampaignBattlePurchaseByScript(false);
    case CampaignNeed::DeployPlayerOne:
        // The computer deploys player 1 too.
        AiDeploySide(0);
        return 1;
    case CampaignNeed::Rebuild:
        RebuildByRule(0);
        return 1;
    case CampaignNeed::ScoreBattle:
        ScoreBattleAndTell();
        return 1;
    case CampaignNeed::ShowHeadquartersLost:
        std::printf("player 1's force headquarters is lost: the campaign is over\n");
        return 1;
    case CampaignNeed::SpecialBattle:
        // The computer takes every special battle offered.
        std::printf("special battle %d follows\n", step.value);
        return 1;
    case CampaignNeed::Summary:
        SummaryByRule(step.value);
        return 1;
    case CampaignNeed::TakeSides:
        SetComputerOnBothSides();
        return 1;
    case CampaignNeed::Briefing:
        return NameBriefing(step.briefing);
    case CampaignNeed::SupportPurchase:
        return CampaignBattlePurchaseByScript(true);
    case CampaignNeed::CampaignUnreadable:
        std::fprintf(stderr, "WinZrTevorScripted: error loading %s\n", step.path.c_str());
        return 1;
    // The computer plays player 1's turn without his menu; nobody watches:
    // no save screen, no report, nothing laid out or drawn.
    case CampaignNeed::TurnMenu:
    case CampaignNeed::SaveAfterBattle:
    case CampaignNeed::FinalReport:
    case CampaignNeed::EnterCampaign:
    case CampaignNeed::StartBattle:
    case CampaignNeed::CloseBattleMenu:
    case CampaignNeed::LayOutBeforeRefit:
    case CampaignNeed::DrawAfterRefit:
    case CampaignNeed::BlankUnitPane:
        return 1;
    case CampaignNeed::Nothing:
        break;
    }
    return 0;
}

int RunHeadlessCampaign(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    HeadlessCampaign campaign;
    const std::string error = ParseHeadlessCampaign(args, campaign);
    if (!error.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s\n", error.c_str());
        return 2;
    }
    return RunHeadlessCampaign(campaign);
}

int RunHeadlessCampaign(const HeadlessCampaign& campaign, const CampaignAnswer& answer) {
    gRun = campaign;
    gFindings.clear();
    // The loop caps an earlier run in this process reached are its
    // findings, not this campaign's.
    ResetLoopCapsReached();
    gExitCode = 0;
    gLastMonth = gLastYear = 0;
    gFinalSummary = false;
    SetGameFolderFromCurrent();
    std::string error = CheckHeadlessCampaign(gRun);
    if (error.empty() && !gRun.saveDir.empty() && !std::filesystem::is_directory(gRun.saveDir))
        error = "the folder " + gRun.saveDir + " does not exist";
    if (error.empty() && !gRun.resume.empty()) {
        const std::string problem = GameFileToReadProblem(gRun.resume);
        if (!problem.empty()) error = gRun.resume + " does not load: " + problem;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s\n", error.c_str());
        return 2;
    }
    gPlaying = answer ? answer : AnswerCampaignStepByRule;
    // Nobody watches a headless campaign: the rules show and wait for
    // nothing, and no screen is opened that a key or click would answer,
    // the battle report included.
    gPassiveSide = int8_t(gRun.passive);
    const int ended =
        RunOnScriptedBackend(gRun.seed, WriteReportScript(0, 0), PlayHeadlessCampaign, true);
    gPassiveSide = -1;
    gPlaying = nullptr;
    return ended != 0 ? ended : gExitCode;
}
