#include "headlesscampaignrun.h"

#include "gameservices.h"
#include "headlessfiles.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/contactwatch.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/preparebattle.h"
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/newbattle.h"
#include "campaign/rules/campaignbattle.h"
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/longfronts.h"
#include "campaign/rules/rebuildrule.h"
#include "campaign/rules/specialbattle.h"
#include "campaign/rules/usercampaignplay.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaignbattleloop.h"
#include "campaign/screens/generatedcampaign.h"
#include "campaign/screens/longcampaign.h"
#include "campaign/screens/usercampaign.h"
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

// Both sides are the computer's, on the command line's maps.
void ComputerPlaysBothSides() {
    SetComputerOnBothSides();
    gMaxX = int16_t(gRun.width);
    gMaxY = int16_t(gRun.height);
}

int ChooseOnCommandLine() {
    WriteCampaignChoices(gRun);
    ComputerPlaysBothSides();
    return 1;
}

// Player 1's core force bought by his nation's purchase script.
bool BuyCoreForceByScript() {
    return BuySideForce(0, false);
}

bool BuyBeforeBattleByScripts() {
    return CampaignBattlePurchase(false, true);
}

void RebuildByTheRule() {
    RebuildByRule(0);
}

// A user campaign's battle line also names its node and the node the
// result leads to.
void ScoreAndPrint() {
    const int turnsPlayed = gScenario.turn < 99 ? gScenario.turn - 1 : gScenario.turn;
    ScoreBattle();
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

// A briefing is not read: the file it would show is named.
int NameBriefing(int slot, int node, int kind, const char*, int) {
    const std::string path = UserCampaignBriefingToShow(slot, node, kind);
    if (!path.empty()) std::printf("briefing %s\n", path.c_str());
    return 1;
}

bool BuySupportByScript() {
    return CampaignBattlePurchase(true, true);
}

void PrintHeadquartersLost() {
    std::printf("player 1's force headquarters is lost: the campaign is over\n");
}

void NoSaveScreen() {}

// The computer takes every special battle offered.
int TakeSpecialBattle(int code) {
    std::printf("special battle %d follows\n", code);
    return 1;
}

int RollSpecialBattleTaken() {
    return RollSpecialBattle(TakeSpecialBattle);
}

// CHOOSE FRONT by its rule: the first zone offered.
int ChooseFrontOnRule() {
    const int front = ChooseFrontByRule();
    std::printf("front %d, zone %s, %d/%02d\n", front, ZoneName(gScenario.longCampaignZone),
                gScenario.month, gScenario.year);
    return front;
}

void NoFinalReport() {}

// A long or user campaign asked to stop after some battles ends there.
void PrintSummary(int final) {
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

CampaignSteps HeadlessSteps() {
    CampaignSteps s = ScreenCampaignSteps();
    s.setUp = ChooseOnCommandLine;
    s.setUpLong = ChooseOnCommandLine;
    s.chooseFront = ChooseFrontOnRule;
    s.finalReport = NoFinalReport;
    s.corePurchase = BuyCoreForceByScript;
    s.battlePurchase = BuyBeforeBattleByScripts;
    s.rebuild = RebuildByTheRule;
    s.scoreBattle = ScoreAndPrint;
    s.showHeadquartersLost = PrintHeadquartersLost;
    s.saveAfterBattle = NoSaveScreen;
    s.rollSpecialBattle = RollSpecialBattleTaken;
    s.summary = PrintSummary;
    s.takeSides = SetComputerOnBothSides;
    s.briefing = NameBriefing;
    s.supportPurchase = BuySupportByScript;
    return s;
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
    const int kind = gRun.userCampaign   ? kUserCampaign
                     : gRun.longCampaign ? kLongCampaign
                                         : kGeneratedCampaign;
    if (!gScenario.campaignRunning || gCampNum != kind) {
        std::fprintf(stderr, "WinZrTevorScripted: %s holds no %s campaign\n", gRun.resume.c_str(),
                     gRun.userCampaign   ? "user"
                     : gRun.longCampaign ? "long"
                                         : "generated");
        return false;
    }
    return true;
}

// The game's main menu in a headless run: the campaign, its tallies and
// its file, then back out of the game.
void PlayHeadlessCampaign() {
    ResetBattleLeftovers();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    SetRandomSeed(gRun.seed);
    gOuterWatcher = SetBattleCourseWatcher(WatchCourse);
    StartContactWatch();
    if (gRun.resume.empty()) {
        if (gRun.userCampaign)
            StartUserCampaign(gRun.slot);
        else if (gRun.longCampaign)
            StartLongCampaign();
        else
            StartGeneratedCampaign();
    } else if (LoadCampaignGame()) {
        gRun.width = gMaxX;
        gRun.height = gMaxY;
        ComputerPlaysBothSides();
        if (gScenario.phase >= kCampaignPlayerDeploys && gScenario.phase <= kCampaignComputerTurn)
            PrepareBattleUnits();
        if (gRun.userCampaign)
            RunUserCampaign(gScenario.userCampaignNumber);
        else if (gRun.longCampaign)
            RunLongCampaign();
        else
            RunGeneratedCampaign();
    } else {
        gExitCode = 2;
    }
    StopContactWatch();
    SetBattleCourseWatcher(gOuterWatcher);
    if (gExitCode == 2) return;
    if (!gFinalSummary) gFindings.push_back("the campaign stopped before its final summary");
    gExitCode = FinishHeadlessRun(gFindings, gRun.check, gRun.out, DefaultChunkList());
}

} // namespace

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

int RunHeadlessCampaign(const HeadlessCampaign& campaign, CampaignStepsChange change) {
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
    const CampaignSteps screens = gCampaignSteps;
    gCampaignSteps = HeadlessSteps();
    if (change) change(gCampaignSteps);
    // A special battle may follow each battle but never another one.
    // A long campaign goes on to its end date, whatever its count.
    const bool open = !gRun.resume.empty() || gRun.longCampaign || gRun.userCampaign;
    const int reports = 2 * (open ? kMostCampaignBattles : gRun.battles) + 1;
    // Nobody watches a headless campaign: the rules show and wait for
    // nothing.
    // A user campaign shows no result text after the report (its result
    // briefing is a step of the run), so nothing is there to go on from.
    const int goOnPresses = gRun.userCampaign ? 0 : 1;
    gPassiveSide = int8_t(gRun.passive);
    const int ended = RunOnScriptedBackend(gRun.seed, WriteReportScript(reports, goOnPresses),
                                           PlayHeadlessCampaign, true);
    gPassiveSide = -1;
    gCampaignSteps = screens;
    return ended != 0 ? ended : gExitCode;
}
