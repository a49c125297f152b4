#include "headlessbattlerun.h"

#include "gameservices.h"
#include "headlessfiles.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/battlecourse.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/battleopening.h"
#include "battle/rules/battlepoints.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/contactwatch.h"
#include "battle/rules/headlessbattle.h"
#include "battle/rules/newbattlesetup.h"
#include "battle/rules/preparebattle.h"
#include "battle/rules/reinforcements.h"
#include "campaign/rules/battlescore.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/generatorview.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/autodeploy.h"
#include "platform/backends/scripted_backend.h"
#include "platform/debuglog.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/purchasestate.h"
#include "shell/core/initgame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

namespace {

HeadlessBattle gRun;
HeadlessSide gSides[2];
std::vector<long> gTurnMs;
std::vector<long> gTurnCpuMs;
std::vector<std::string> gFindings;
std::string gWriteError;
int gLastTurnShown = 0;
int gTurnPlaying = 0; // the turn of the last end test
std::chrono::steady_clock::time_point gTurnStart;
long gTurnCpuStartUs = 0;
HeadlessForces gForces = nullptr;
BattleResultShow gShow = nullptr;
BattleCourseWatcher gOuterWatcher = nullptr; // the caller's, told after ours

long MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
            .count());
}

// The processor time this process has spent so far, in microseconds.
long ProcessCpuMicroseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return long(t.tv_sec) * 1000000L + long(t.tv_nsec / 1000);
}

// Both clocks of a turn start now.
void StartTurnClocks() {
    gTurnStart = std::chrono::steady_clock::now();
    gTurnCpuStartUs = ProcessCpuMicroseconds();
}

// The saved game's image into the file. With --recordings it holds the
// turns' recordings for the replay, as a player's saved game does.
bool WriteImage(const std::filesystem::path& file) {
    return WriteSavedGameFile(file, gRun.recordings ? SavedGameChunkList() : DefaultChunkList(),
                              gWriteError);
}

// The set-up's question of a wide river's width answered as a player
// answers it, with the key of --river-width: the same key gives the same
// river and the same draws as on screen.
int AnswerRiverWidth() {
    return '0' + gRun.riverWidth;
}

// A turn both sides played: its line and, when asked, its game file.
void FinishTurn(int turn) {
    if (turn <= gLastTurnShown) return;
    gLastTurnShown = turn;
    const long ms = MillisecondsSince(gTurnStart);
    gTurnMs.push_back(ms);
    gTurnCpuMs.push_back((ProcessCpuMicroseconds() - gTurnCpuStartUs) / 1000);
    std::printf("%s\n", HeadlessTurnLine(turn, ms).c_str());
    std::fflush(stdout);
    if (!gRun.saveDir.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "turn%03d.sav", turn);
        WriteImage(std::filesystem::path(gRun.saveDir) / name);
    }
    StartTurnClocks();
}

// The driver's course: player 2's purchase ends at the placement (phase
// 7); a turn ends when player 2's turn hands over to player 1 (phase 3,
// before the turn counts on) or the battle ends (phase 5, the turn of the
// last end test).
void WatchCourse(const char* what, int value) {
    const std::string step = what;
    if (step == "phase" && value == 7) {
        gSides[1] = {gAllowed, gSpent, CountUnits(1)};
    } else if (step == "continues" && gScenario.turn < 99) {
        gTurnPlaying = gScenario.turn;
    } else if (step == "phase" && value == 3 && gScenario.turn >= 1) {
        FinishTurn(gScenario.turn);
    } else if (step == "phase" && value == 5) {
        FinishTurn(gTurnPlaying);
    }
    if (step == "enters phase" || (step == "phase" && value == 3)) StartTurnClocks();
    NoteContact();
    if (gRun.check) CheckBattleStep(what, value, gFindings);
    if (gOuterWatcher) gOuterWatcher(what, value);
}

// The battle's course answered by rule: the computer buys, deploys and
// gives the orders of both sides, nobody sets a password or saves for the
// other player, and the battle is scored by rule, its report shown by the
// program's screen when it has one.
void ShowResult(const BattleResultReport& report) {
    if (gShow) gShow(report);
}

bool AnswerByRule(const BattleStep& step) {
    switch (step.need) {
    case BattleNeed::Nothing:
        return false;
    // The command line chose the battle before the course began.
    case BattleNeed::ChooseNewBattle:
        return false;
    case BattleNeed::BuyForce:
        BuyForceByScript(step.value);
        return true;
    case BattleNeed::DeployOnMenu:
        AiDeploySide(step.value);
        return true;
    case BattleNeed::ScoreAndReport:
        ShowResult(ScoreBattleResult());
        return true;
    case BattleNeed::ShowReport:
        ShowResult(DecideBattleResult());
        return true;
    case BattleNeed::CloseMenus:
    case BattleNeed::LoadChosenMap:
    case BattleNeed::StartTurnOnMenu:
    case BattleNeed::SetPassword:
    case BattleNeed::SaveForOtherPlayer:
    case BattleNeed::TellFileToSend:
        return true;
    }
    return false;
}

// The set-up screen's choices made by the command line, then a new
// battle's conditions, map, points and player 1's purchase, as a new
// battle makes them; the driver goes on at player 2's purchase.
void SetUpBattle() {
    ResetBattleLeftovers();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    SetRandomSeed(gRun.seed);
    ClearForNewBattle();
    // The roll is made also when the command names the visibility, so that
    // the later draws are those of the same seed's rolled battle.
    RollVisibility();
    if (gRun.visibility > 0) gScenario.visibility = uint8_t(gRun.visibility);
    gWaterCondition = uint8_t(gRun.water);
    gMaxX = int16_t(gRun.width);
    gMaxY = int16_t(gRun.height);
    gScenario.month = uint8_t(gRun.month);
    gScenario.year = uint8_t(gRun.year);
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = gOwnNation[side] = uint8_t(gRun.nation[side]);
        gScenario.mission[side] = uint8_t(gRun.mission[side]);
    }
    SetComputerOnBothSides();
    gCustomMap = 0;
    gHomeNation[0] = gScenario.nation[0];
    gHomeNation[1] = gScenario.nation[1];
    gAlliedBuy = 0;
    SetSideAlignment();
    DecideBattleConditions();
    gScenario.gameLength = uint8_t(gRun.length);
    RollBattleWind();
    for (UnitRecord& unit : gUnit) {
        unit.destX = 255;
        unit.destY = 255;
        unit.destUntilTurn = 255;
    }
    gScenario.preparedScenario = 0;
    GeneratorView view;
    view.askKey = AnswerRiverWidth;
    InstallGeneratorView(view);
    GenerateMapForRegion(0);
    InstallSilentGeneratorView();
    ShowObjectiveFlags();
    if (gForces) {
        gForces();
        for (int side = 0; side < 2; ++side)
            gSides[side] = {0, 0, CountUnits(side)};
        return;
    }
    PlayerOnePoints();
    BuyForceByScript(0);
    gSides[0] = {gAllowed, gSpent, CountUnits(0)};
    gScenario.turn = 0;
    gScenario.phase = 6;
}

// A scenario slot loaded as the main menu's START loads it, the computer
// playing both sides; the driver goes on at the scenario's phase. False,
// with the reason in `error`, when the file does not load.
bool SetUpScenario(std::string& error) {
    ResetNewBattleLeftovers();
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    GameFileLoadError why = GameFileLoadError::None;
    if (!ReadGameFile(kSaveKindScenario, gRun.scenario, 0, nullptr, &why)) {
        error = GameFileLoadErrorText(why);
        return false;
    }
    // The load draws nothing: the store is made where the game makes it,
    // before the generator is seeded.
    EnsurePbemSecurityFile();
    SetSideAlignment();
    SetRandomSeed(gRun.seed);
    for (int side = 0; side < 2; ++side)
        gSideIsComputer[side] = gEmail.sideIsComputer[side] = 1;
    gCompSide = gEmail.compSide = 3;
    gEmail.controlSet = 1;
    gTournamentGame = 0;
    gScenario.preparedScenario = 1;
    if (gRun.lengthGiven) gScenario.gameLength = uint8_t(gRun.length);
    PrepareBattleUnits();
    HideReinforcementsAtStart();
    for (int side = 0; side < 2; ++side)
        gSides[side] = {0, int(SideCostTotal(side)), CountUnits(side)};
    return true;
}

int gExitCode = 0;

// The game's main menu in a headless run: the battle, its table and its
// file, then back out of the game.
void PlayHeadlessBattle() {
    std::string error;
    if (gRun.scenario < 0) {
        EnsurePbemSecurityFile();
        SetUpBattle();
    } else if (!SetUpScenario(error)) {
        std::fprintf(stderr, "WinZrTevorScripted: the scenario of slot %d does not load: %s\n",
                     gRun.scenario, error.c_str());
        gExitCode = 2;
        return;
    }
    // Where the battle is fought: the region and the place name the
    // battle's set-up gave it.
    std::printf("Location %d: %.30s\n", int(gScenario.location), gScenario.locationName);
    if (gRun.check)
        for (const std::string& line : CheckBattleMap())
            std::printf("%s\n", line.c_str());
    gOuterWatcher = SetBattleCourseWatcher(WatchCourse);
    StartTurnClocks();
    StartContactWatch();
    BattleCourse course;
    for (BattleStep step = course.Start(); step.need != BattleNeed::Nothing;)
        step = course.Answer(AnswerByRule(step));
    const ContactWatch contact = StopContactWatch();
    SetBattleCourseWatcher(gOuterWatcher);
    std::printf("%s", HeadlessResultTable(gSides).c_str());
    std::printf("%s", ContactRows(contact).c_str());
    std::printf("%-22s %20d\n", "Turns played", gLastTurnShown);
    std::printf("%-22s %20d\n", "Visibility", int(gScenario.visibility));
    std::printf("%s\n", HeadlessTimeLine(gTurnMs).c_str());
    // Points go only on what is bought: a side that spent points and has no
    // unit to show for them is a fault of its purchase.
    for (int side = 0; side < 2; ++side)
        if (gRun.check && gSides[side].spent > 0 && gSides[side].bought == 0)
            gFindings.push_back("player " + std::to_string(side + 1) + " spent " +
                                std::to_string(gSides[side].spent) + " points and bought no unit");
    gExitCode = FinishHeadlessRun(gFindings, gRun.check, gRun.out,
                                  gRun.recordings ? SavedGameChunkList() : DefaultChunkList());
}

} // namespace

int RunHeadlessBattle(int argc, char** argv, BattleResultShow show) {
    std::vector<std::string> args(argv + 1, argv + argc);
    HeadlessBattle battle;
    std::string error = ParseHeadlessBattle(args, battle);
    if (!error.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s\n", error.c_str());
        return 2;
    }
    return RunHeadlessBattle(battle, show);
}

int RunHeadlessBattle(const HeadlessBattle& battle, BattleResultShow show, HeadlessForces forces,
                      std::vector<long>* turnMs, std::vector<long>* turnCpuMs) {
    gRun = battle;
    gShow = show;
    gForces = forces;
    gSides[0] = gSides[1] = HeadlessSide{};
    gTurnMs.clear();
    gTurnCpuMs.clear();
    gFindings.clear();
    // The loop caps an earlier battle of this run reached are its findings,
    // not this battle's.
    ResetLoopCapsReached();
    gWriteError.clear();
    gLastTurnShown = gTurnPlaying = gExitCode = 0;
    SetGameFolderFromCurrent();
    std::string error = CheckHeadlessBattle(gRun);
    if (error.empty() && !gRun.saveDir.empty() && !std::filesystem::is_directory(gRun.saveDir))
        error = "the folder " + gRun.saveDir + " does not exist";
    // A scenario slot holding what is no file is named before anything is
    // read from it.
    if (error.empty() && gRun.scenario >= 0) {
        std::string file;
        MakeGameFilePath(file, kSaveKindScenario, gRun.scenario);
        const std::string problem = GameFileToReadProblem(GamePath(file));
        if (!problem.empty())
            error = "the scenario of slot " + std::to_string(gRun.scenario) +
                    " does not load: " + problem;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "WinZrTevorScripted: %s\n", error.c_str());
        return 2;
    }
    // Nobody watches a headless battle: the rules show and wait for nothing,
    // unless it is asked to show them as the game does.
    gPassiveSide = int8_t(gRun.passive);
    // An error that ended the game ends the run with its own code, whatever
    // the battle had set.
    const int ended = RunOnScriptedBackend(gRun.seed, WriteReportScript(1, 4, gRun.reportShot),
                                           PlayHeadlessBattle, !gRun.shown);
    gPassiveSide = -1;
    if (turnMs) *turnMs = gTurnMs;
    if (turnCpuMs) *turnCpuMs = gTurnCpuMs;
    return ended != 0 ? ended : gExitCode;
}
