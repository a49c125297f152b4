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
#include "campaign/rules/campaigndate.h"
#include "campaign/rules/generatedcourse.h"
#include "campaign/rules/longcourse.h"
#include "campaign/rules/longfronts.h"
#include "campaign/rules/rebuildrule.h"
#include "campaign/rules/specialbattle.h"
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
CampaignAnswers* gPlaying = nullptr;

// Both sides are the computer's, on the command line's maps.
void ComputerPlaysBothSides() {
    SetComputerOnBothSides();
    gMaxX = int16_t(gRun.width);
    gMaxY = int16_t(gRun.height);
}

// The computer takes every special battle offered.
int TakeSpecialBattle(int code) {
    std::printf("special battle %d follows\n", code);
    return 1;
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
    CampaignAnswers& answers = *gPlaying;
    ResetBattleLeftovers();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    SetRandomSeed(gRun.seed);
    gOuterWatcher = SetBattleCourseWatcher(WatchCourse);
    StartContactWatch();
    if (gRun.resume.empty()) {
        if (gRun.userCampaign)
            StartUserCampaign(answers, gRun.slot);
        else if (gRun.longCampaign)
            StartLongCampaign(answers);
        else
            StartGeneratedCampaign(answers);
    } else if (LoadCampaignGame()) {
        gRun.width = gMaxX;
        gRun.height = gMaxY;
        ComputerPlaysBothSides();
        if (gScenario.phase >= kCampaignPlayerDeploys && gScenario.phase <= kCampaignComputerTurn)
            PrepareBattleUnits();
        if (gRun.userCampaign)
            RunUserCampaign(answers, gScenario.userCampaignNumber);
        else if (gRun.longCampaign)
            RunLongCampaign(answers);
        else
            RunGeneratedCampaign(answers);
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

int HeadlessCampaignAnswers::setUp() {
    WriteCampaignChoices(gRun);
    ComputerPlaysBothSides();
    return 1;
}

int HeadlessCampaignAnswers::setUpLong() {
    return setUp();
}

// CHOOSE FRONT by its rule: the first zone offered.
int HeadlessCampaignAnswers::chooseFront() {
    const int front = ChooseFrontByRule();
    std::printf("front %d, zone %s, %d/%02d\n", front, ZoneName(gScenario.longCampaignZone),
                gScenario.month, gScenario.year);
    return front;
}

// Player 1's core force bought by his nation's purchase script.
bool HeadlessCampaignAnswers::corePurchase(bool) {
    BuyForceByScript(0);
    return true;
}

bool HeadlessCampaignAnswers::battlePurchase() {
    return CampaignBattlePurchaseByScript(false);
}

// The computer deploys player 1 too.
void HeadlessCampaignAnswers::deployPlayerOne() {
    AiDeploySide(0);
}

void HeadlessCampaignAnswers::rebuild() {
    RebuildByRule(0);
}

// A user campaign's battle line also names its node and the node the
// result leads to.
void HeadlessCampaignAnswers::scoreBattle() {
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

int HeadlessCampaignAnswers::headquartersLost(int side) {
    return IsForceHeadquartersLost(side);
}

void HeadlessCampaignAnswers::showHeadquartersLost() {
    std::printf("player 1's force headquarters is lost: the campaign is over\n");
}

void HeadlessCampaignAnswers::saveAfterBattle() {}

int HeadlessCampaignAnswers::rollSpecialBattle() {
    return RollSpecialBattle(TakeSpecialBattle);
}

// A long or user campaign asked to stop after some battles ends there.
void HeadlessCampaignAnswers::summary(int final) {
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

void HeadlessCampaignAnswers::finalReport() {}

void HeadlessCampaignAnswers::takeSides() {
    SetComputerOnBothSides();
}

// A briefing is not read: the file it would show is named.
int HeadlessCampaignAnswers::briefing(int slot, int node, int kind, const char*, int) {
    const std::string path = UserCampaignBriefingToShow(slot, node, kind);
    if (!path.empty()) std::printf("briefing %s\n", path.c_str());
    return 1;
}

bool HeadlessCampaignAnswers::supportPurchase() {
    return CampaignBattlePurchaseByScript(true);
}

// The computer plays player 1's turn without his menu.
bool HeadlessCampaignAnswers::turnMenu(int) {
    return true;
}

void HeadlessCampaignAnswers::campaignUnreadable(const char* path) {
    std::fprintf(stderr, "WinZrTevorScripted: error loading %s\n", path);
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

int RunHeadlessCampaign(const HeadlessCampaign& campaign, HeadlessCampaignAnswers* answers) {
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
    HeadlessCampaignAnswers byRule;
    gPlaying = answers ? answers : &byRule;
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
