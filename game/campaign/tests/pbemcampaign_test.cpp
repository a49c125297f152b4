// A PBEM campaign played by two players on two machines, in this process:
// two copies of the starter installation, each session a run of the game's
// main menu in one of them, the PBEM file copied to the other after each
// session as the players would mail it. Every password is typed at its
// prompt; the security menus, messages, save list, start-of-turn menus,
// battle reports and summaries are the game's own screens; the purchases,
// deployments and orders of both sides are the computer's (each player
// ends his orders phase at once).
#include "campaign/screens/pbemcampaign.h"
#include "common/testsupport/byvalue.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleend.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/headlessbattle.h"
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/newbattle.h"
#include "battle/screens/turnmenus.h"
#include "campaign/rules/headlesscampaign.h"
#include "campaign/screens/pbemcampaignscreens.h"
#include "common/savecontainer.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/scrambler.h"
#include "data/tests/unittestsupport.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/artillerylimit.h"
#include "shell/screens/mainmenu.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstPassword = "Wq4rTz";
constexpr const char* kSecondPassword = "Hb8nLm";
constexpr const char* kPbemFile = "PBEM Games/ZrEml001.dat";

std::string Typed(const std::string& word) {
    std::string s;
    for (char c : word)
        s += std::string("key ") + c + "\n";
    return s + "key Enter\n";
}

// The main menu's PBEM list, its game of slot 1 started.
constexpr const char* kLoadSlotOne =
    "press SAVED GAMES\npress PBEM GAMES\npress #501\npress START\n";
// Back on the main menu, and out of the game.
constexpr const char* kLeave = "await EXIT\npress EXIT\n";

// What the computer does for both players, and what the sessions did.
struct Course {
    // A player forces a result in his first turn of a battle: the battle
    // (its number from 1), the side and the result.
    struct Forced {
        int battle, side, result;
    };
    std::vector<Forced> forced;
    std::vector<int> corePoints; // gAllowed at each core purchase
    int firstCoreCost = -1;      // player 1's core force when player 2 buys his
    std::vector<int> summaries;
    int scored = 0;
    int recoveries[2] = {};
};
Course gCourse;

int SetUpOnRule() {
    HeadlessCampaign c;
    c.nation[0] = 16; // Germany against the USA
    c.nation[1] = c.nation[2] = c.nation[3] = 12;
    c.startMonth = 6;
    c.startYear = 44;
    c.endMonth = 3;
    c.endYear = 45;
    c.battles = 3;
    WriteCampaignChoices(c);
    gMaxX = gMaxY = 30;
    return 1;
}
bool CoreByScript(int side) {
    gCourse.corePoints.push_back(gAllowed);
    if (side == 1) gCourse.firstCoreCost = SideCostTotal(0);
    return BuySideForce(side, false);
}
// Battles of two turns (the end test stops at the length) keep the run
// short.
bool FirstBattlePurchaseByScript() {
    if (!CampaignBattlePurchase(true, true)) return false;
    gScenario.gameLength = 3;
    return true;
}
bool SecondBattlePurchaseByScript() {
    SetPbemBattlePoints();
    AiPurchase(1);
    gMineBuy2[1] = int16_t(gMineBuy);
    return true;
}
// The side's turn on its start-of-turn menu, where the player proves his
// password and ends the orders phase at once; the computer then gives his
// orders. A result forced in the course ends the battle from the orders
// phase, as the cheat setting allows.
bool TurnOnMenu(int side) {
    gCheatMode = 0;
    if (!StartTurnMenu(side)) return false;
    for (const Course::Forced& f : gCourse.forced)
        if (f.battle == gScenario.battlesFought + 1 && f.side == side) {
            gCheatMode = 1;
            gForcedResult = int8_t(f.result);
            gScenario.turn = 99;
        }
    return true;
}
// The computer gives the side's orders, as for a side it plays.
void OrdersByComputer(int side) {
    const uint16_t kept = gCompSide;
    gCompSide = 3;
    AiOrdersPhase(side);
    gCompSide = kept;
}

// The computer plays both players' purchases, deployments and orders; the
// scoring, summaries and recoveries are counted on their screens (the
// recovery's popups, a unit improves, a leader is promoted, come and go
// unwatched: how many there are depends on the battle); no rebuild. Every
// other need is answered on its screen.
bool ComputerPlaysBothPlayers(const PbemStep& step) {
    const int side = step.value;
    switch (step.need) {
    case PbemNeed::SetUp:
        return SetUpOnRule() != 0;
    case PbemNeed::CorePurchase:
        return CoreByScript(side);
    case PbemNeed::FirstBattlePurchase:
        return FirstBattlePurchaseByScript();
    case PbemNeed::SecondBattlePurchase:
        return SecondBattlePurchaseByScript();
    case PbemNeed::Deploy:
        AiDeploySide(side);
        return true;
    case PbemNeed::Turn:
        return TurnOnMenu(side);
    case PbemNeed::Orders:
        OrdersByComputer(side);
        return true;
    case PbemNeed::ScoreBattle:
        ++gCourse.scored;
        break;
    case PbemNeed::Summary:
        gCourse.summaries.push_back(step.value);
        break;
    case PbemNeed::Recovery: {
        ++gCourse.recoveries[side & 1];
        InstallSilentBattleView();
        const bool answer = AnswerPbemStepOnScreen(step);
        InstallMapBattleView();
        return answer;
    }
    case PbemNeed::Rebuild:
        return true;
    case PbemNeed::PasswordGate:
        // The password gate behind a page the script waits for: the work
        // before the gate (a new battle's map, the recovery) takes no
        // input, and keys typed while it runs would be gone before the
        // prompt is up.
        ShowPbemCampaignMessage(0);
        break;
    default:
        break;
    }
    return AnswerPbemStepOnScreen(step);
}

bool HoldsNoCase(const std::string& bytes, const std::string& needle) {
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != bytes.end();
}

class PbemCampaignRun : public ::testing::Test {
  protected:
    void SetUp() override {
        gCourse = Course{};
        for (const fs::path& p : {first_.path(), second_.path()}) {
            fs::copy(zrtest::GameDir(), p, fs::copy_options::recursive);
            zrtest::SetPresetPoints(p, 1200);
        }
    }

    // One session of the game in an installation: the script's input, the
    // main menu until it is left. The log of the session is returned.
    std::string Session(const fs::path& install, const std::string& script) {
        const int n = ++sessions_;
        // ZR_KEEP_SHOTS=DIR keeps the sessions' logs.
        const char* keep = std::getenv("ZR_KEEP_SHOTS");
        const fs::path log =
            (keep ? fs::path(keep) : logs_.path()) / ("session" + std::to_string(n) + ".txt");
        ResetPlatformState();
        ResetButtonMenus();
        SetGameFolder(install);
        zr::ScriptedOptions o;
        o.script = logs_.Write("script" + std::to_string(n) + ".txt", script);
        o.log = log;
        o.seed = uint32_t(n);
        zr::SetBackend(zr::MakeScriptedBackend(o));
        DrawPbemSaltsFromSeed(o.seed);
        EXPECT_EQ(SalStart("t", nullptr), 1);
        EXPECT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gComReady = 1;
        gGameHooks.releaseResources = ReleaseStartupResources;
        gScreenWidth = 640;
        gScreenHeight = 480;
        gBuildAllTer = 0;
        gUseLargeFont = 0;
        StartGameScreens();
        MainMenu(ComputerPlaysBothPlayers);
        InstallSilentBattleView();
        InstallSilentGeneratorView();
        ReleaseScreenResources();
        ShutdownPlatform();
        zr::SetBackend(nullptr);
        gComReady = 0;
        // The checks of a headless run's --check on the PBEM campaign the
        // session left (one that only passed the main menu left none): the
        // battle state's invariants and the saved game's round trip.
        std::vector<std::string> findings;
        if (gCampNum == kPbemCampaignKind) CheckBattleStep("session", n, findings);
        for (const std::string& f : findings)
            ADD_FAILURE() << "session " << n << " in " << install.filename() << ": state: " << f;
        return zrtest::ReadText(log);
    }
    // The file mailed from one installation to the other.
    static void Mail(const fs::path& from, const fs::path& to) {
        fs::copy_file(from / kPbemFile, to / kPbemFile, fs::copy_options::overwrite_existing);
    }
    // Every file of both installations written since the start holds
    // neither password; nor does any session's log outside its input.
    void ExpectPasswordsNowhere() const {
        for (const fs::path& root : {first_.path(), second_.path(), logs_.path()})
            for (const auto& e : fs::recursive_directory_iterator(root)) {
                if (!e.is_regular_file()) continue;
                if (e.path().filename().string().rfind("script", 0) == 0) continue;
                std::string bytes = zrtest::ReadText(e.path());
                if (root == logs_.path()) {
                    std::string shown;
                    std::size_t at = 0;
                    while (at < bytes.size()) {
                        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
                        const std::string line = bytes.substr(at, end - at);
                        if (line.rfind("input ", 0) != 0) shown += line + "\n";
                        at = end + 1;
                    }
                    bytes = shown;
                }
                for (const char* word : {kFirstPassword, kSecondPassword})
                    EXPECT_FALSE(HoldsNoCase(bytes, word)) << e.path() << ": " << word;
            }
    }

    zrtest::TempDir first_, second_, logs_;
    int sessions_ = 0;
};

// The PBEM file with one byte of player 1's points allowance (chunk 13,
// stored unpacked) changed and scrambled again: a file that reads as well
// as the one sent, only its digest tells.
std::string ChangedOnTheWay(const std::string& sent) {
    std::vector<uint8_t> image(sent.begin(), sent.end());
    ScrambleBytes(image, 1);
    std::vector<StoredChunkPlace> chunks;
    EXPECT_TRUE(ListStoredChunks(image, chunks));
    for (const StoredChunkPlace& c : chunks)
        if (c.id == 13 && c.packed == 0) image[c.at + sizeof(SaveChunkHeader)] ^= 0x10;
    ScrambleBytes(image, 1);
    return std::string(image.begin(), image.end());
}

// The battle report's Continue, then its result text's go-on button.
constexpr const char* kReport = "await Continue\npress Continue\nmove 300 200\npress? #3\n";
constexpr const char* kContinue = "await CONTINUE\npress CONTINUE\n";

// Player 1's first session: PBEM CAMPAIGN in the campaign list, the set-up
// and core force, his password on the security menu, the slot (1) and the
// note of the file to send, "SAVED IN SLOT 1".
std::string StartScript() {
    return std::string("press CAMPAIGNS\npress PBEM CAMPAIGN\nawait Password\npress Password\n") +
           Typed(kFirstPassword) + "press Continue\n" + kContinue +
           "press #3\nkey Enter\nkey Space\n" + kContinue + "press CANCEL\n" + kLeave;
}
// Player 2's first session: his password and core force.
std::string SecondCoreScript() {
    return std::string(kLoadSlotOne) + "press Password\n" + Typed(kSecondPassword) +
           "press Continue\n" + kContinue + kLeave;
}
// A session that loads the file: the steps' input, then out.
std::string LoadScript(const std::string& steps) {
    return std::string(kLoadSlotOne) + steps + kLeave;
}

// A turn on the start-of-turn menu: the password, START TURN and the turn
// ended on the map at once.
std::string Turn(const char* password) {
    return "await START TURN\n" + Typed(password) + "press START TURN\n" + zrtest::Pause(20) +
           "key q\n" + zrtest::Pause(2) + "key y\n";
}

bool Has(const std::string& log, const std::string& text) {
    return log.find(text) != std::string::npos;
}

// The texts a session drew ("text FONT X Y WORDS" lines of its log), one
// after the other with a space between: a message broken into lines reads
// whole.
std::string PbemShown(const std::string& log) {
    std::string shown;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("text ", 0) != 0) continue;
        std::size_t at = 0;
        for (int field = 0; field < 4 && at != std::string::npos; ++field)
            at = line.find(' ', at + 1);
        if (at != std::string::npos) shown += line.substr(at + 1) + " ";
    }
    return shown;
}

// The layout check's faults (its "layout ..." lines) that name a text
// holding one of `words`, one a line.
std::string LayoutFaultsOver(const std::string& log, std::initializer_list<const char*> words) {
    std::string faults;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("layout ", 0) != 0) continue;
        for (const char* w : words)
            if (line.find(w) != std::string::npos) {
                faults += line + "\n";
                break;
            }
    }
    return faults;
}

} // namespace

// Player 1 starts the campaign from the main menu: his core force, his
// password on the security menu, the slot, "SAVED IN SLOT 1"; player 2
// loads the mailed file in his installation, sets his password and buys a
// core force worth player 1's; the file goes back at phase 0.
TEST_F(PbemCampaignRun, ANewCampaignReachesPlayerTwoAndBack) {
    const std::string one = Session(first_.path(), StartScript());
    EXPECT_TRUE(Has(one, "battle phase 11 turn 0"));
    EXPECT_TRUE(Has(one, "SAVED IN SLOT 1 >> now SEND TO OPPONENT!"));
    ASSERT_TRUE(fs::exists(first_.path() / kPbemFile));
    Mail(first_.path(), second_.path());

    const std::string two = Session(second_.path(), SecondCoreScript());
    EXPECT_TRUE(Has(two, "battle enters phase 11"));
    EXPECT_TRUE(Has(two, "battle phase 0 turn 0"));
    EXPECT_TRUE(Has(two, "SAVED IN SLOT 1 >> now SEND TO OPPONENT!"));
    ASSERT_EQ(gCourse.corePoints.size(), 2u);
    EXPECT_EQ(gCourse.corePoints[0], 1200);
    // Player 2's core is worth what player 1's cost.
    EXPECT_EQ(gCourse.corePoints[1], gCourse.firstCoreCost);
    EXPECT_GT(gCourse.firstCoreCost, 0);
    ExpectPasswordsNowhere();
}

// The same sessions with the same seeds give the same files: player 1's new
// campaign and player 2's first session played again in fresh copies of
// the installations write the PBEM file byte for byte as before.
TEST_F(PbemCampaignRun, TheSameSeedsGiveTheSameFiles) {
    std::string files[2][2];
    for (auto& run : files) {
        for (const fs::path& p : {first_.path(), second_.path()}) {
            fs::remove_all(p);
            fs::copy(zrtest::GameDir(), p, fs::copy_options::recursive);
            zrtest::SetPresetPoints(p, 1200);
        }
        gCourse = Course{};
        sessions_ = 0;
        Session(first_.path(), StartScript());
        run[0] = zrtest::ReadText(first_.path() / kPbemFile);
        Mail(first_.path(), second_.path());
        Session(second_.path(), SecondCoreScript());
        run[1] = zrtest::ReadText(second_.path() / kPbemFile);
    }
    ASSERT_FALSE(files[0][0].empty());
    EXPECT_TRUE(files[0][0] == files[1][0]) << "player 1's first file";
    EXPECT_TRUE(files[0][1] == files[1][1]) << "player 2's first file";
    EXPECT_FALSE(files[0][0] == files[0][1]) << "player 2's session changed the file";
}

// EXIT GAME on player 1's security menu, confirmed, goes back to the main
// menu: no file, nothing in the store.
TEST_F(PbemCampaignRun, ExitOnTheSecurityMenuSavesNothing) {
    const fs::path store = first_.path() / "Panevra.dll";
    Session(first_.path(), kLeave);
    const std::string before = zrtest::ReadText(store);
    const std::string log =
        Session(first_.path(), "press CAMPAIGNS\npress PBEM CAMPAIGN\nawait EXIT GAME\n"
                               "press EXIT GAME\nkey y\n"
                               "press CANCEL\n" +
                                   std::string(kLeave));
    EXPECT_TRUE(Has(log, "SECURITY MENU"));
    EXPECT_FALSE(Has(log, "CHOOSE A PBEM SAVE SLOT"));
    EXPECT_FALSE(fs::exists(first_.path() / kPbemFile));
    EXPECT_EQ(zrtest::ReadText(store), before);
}

// Three battles through every phase, each session in the installation of
// the player whose turn it is, the file mailed after each: the first battle
// runs its two turns out, player 1 forces the second's result in his turn
// and player 2 the third's in his, which reaches the battle limit and ends
// the campaign. On the way a wrong password three times, a file cut short
// and a file changed in the mail are refused and change nothing. The state
// checks pass after every session.
TEST_F(PbemCampaignRun, ThreeBattlesThroughEveryPhase) {
    gCourse.forced = {{2, 0, 5}, {3, 1, 1}};
    const fs::path a = first_.path(), b = second_.path();
    const std::string p1 = kContinue + Typed(kFirstPassword),
                      p2 = kContinue + Typed(kSecondPassword);
    const std::string t1 = Turn(kFirstPassword), t2 = Turn(kSecondPassword);
    struct Step {
        const fs::path& install;
        int entry; // the phase the session starts at (-1: a new campaign)
        std::string script;
        int next; // the phase it saves at
    };
    const Step steps[] = {
        {a, -1, StartScript(), kPbemSecondCore},
        {b, kPbemSecondCore, SecondCoreScript(), kPbemNewBattle},
        // Battle 1.
        {a, kPbemNewBattle, LoadScript(p1 + kContinue), kPbemSecondBuys},
        {b, kPbemSecondBuys, LoadScript(p2 + kContinue), kPbemFirstTurn},
        {a, kPbemFirstTurn, LoadScript(p1 + t1 + kContinue), kPbemSecondTurn},
        {b, kPbemSecondTurn, LoadScript(t2 + kContinue), kPbemFirstTurn},
        {a, kPbemFirstTurn, LoadScript(t1 + kContinue), kPbemSecondTurn},
        {b, kPbemSecondTurn, LoadScript(t2 + kReport + kContinue + kContinue), kPbemFirstRecovers},
        // Battle 2: player 1 forces the result.
        {a, kPbemFirstRecovers, LoadScript(kReport + std::string(kContinue) + p1 + kContinue),
         kPbemSecondBuys},
        {b, kPbemSecondBuys, LoadScript(p2 + kContinue), kPbemFirstTurn},
        {a, kPbemFirstTurn, LoadScript(p1 + t1 + kContinue), kPbemBattleOver},
        {b, kPbemBattleOver, LoadScript(kReport + std::string(kContinue) + kContinue),
         kPbemFirstRecovers},
        // Battle 3: player 2 forces the result; the battle limit ends the
        // campaign.
        {a, kPbemFirstRecovers, LoadScript(kReport + std::string(kContinue) + p1 + kContinue),
         kPbemSecondBuys},
        {b, kPbemSecondBuys, LoadScript(p2 + kContinue), kPbemFirstTurn},
        {a, kPbemFirstTurn, LoadScript(p1 + t1 + kContinue), kPbemSecondTurn},
        {b, kPbemSecondTurn, LoadScript(t2 + kReport + kContinue + kContinue), kPbemFinished},
        {a, kPbemFinished, LoadScript(kContinue), kPbemFinished},
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        if (n == 4) {
            // A file cut short or grown in the mail is refused as a file
            // changed after it was saved, in a message that fits its pane;
            // the file and the installation's store stay as they were.
            const std::string good = zrtest::ReadText(a / kPbemFile);
            const std::string store = zrtest::ReadText(b / "Panevra.dll");
            struct Damage {
                const char* what;
                std::string file;
            };
            const Damage damages[] = {
                {"cut short", good.substr(0, good.size() / 2)},
                {"grown", good + std::string(300, '\x5A')},
                {"grown by a few bytes", good + "end"},
            };
            for (const Damage& d : damages) {
                {
                    std::ofstream out(b / kPbemFile, std::ios::binary | std::ios::trunc);
                    out.write(d.file.data(), std::streamsize(d.file.size()));
                }
                const std::string log = Session(b, LoadScript("key Space\n"));
                EXPECT_TRUE(Has(PbemShown(log),
                                "Save game failed to load !!!  The file was changed after "
                                "it was saved: ask your opponent to send it again."))
                    << d.what;
                EXPECT_EQ(LayoutFaultsOver(log, {"failed to load", "changed after", "opponent"}),
                          "")
                    << d.what;
                EXPECT_FALSE(Has(log, "battle enters phase")) << d.what;
                EXPECT_EQ(zrtest::ReadText(b / "Panevra.dll"), store) << d.what;
                EXPECT_EQ(zrtest::ReadText(b / kPbemFile), d.file) << d.what;
            }
            Mail(a, b);
        }
        if (n == 6) {
            // A file changed on the way but still well formed is refused
            // with its message; the file and the store stay as they were.
            const std::string changed = ChangedOnTheWay(zrtest::ReadText(a / kPbemFile));
            ASSERT_NE(changed, zrtest::ReadText(a / kPbemFile));
            {
                std::ofstream out(b / kPbemFile, std::ios::binary | std::ios::trunc);
                out.write(changed.data(), std::streamsize(changed.size()));
            }
            const std::string store = zrtest::ReadText(b / "Panevra.dll");
            const std::string log = Session(b, LoadScript("key Space\n"));
            EXPECT_TRUE(Has(PbemShown(log),
                            "Save game failed to load !!!  The file was changed after "
                            "it was saved: ask your opponent to send it again."));
            EXPECT_TRUE(
                Has(log, "load-error pbem-game 1: the file was changed after it was saved"));
            EXPECT_FALSE(Has(log, "battle enters phase"));
            EXPECT_EQ(zrtest::ReadText(b / "Panevra.dll"), store);
            EXPECT_EQ(zrtest::ReadText(b / kPbemFile), changed);
            Mail(a, b);
        }
        if (n == 5) {
            // Three wrong passwords: nothing saved, nothing counted.
            const std::string file = zrtest::ReadText(a / kPbemFile);
            const std::string store = zrtest::ReadText(a / "Panevra.dll");
            const std::string wrong = Typed("Wq4rTx") + "key Space\n";
            const std::string log = Session(a, LoadScript(kContinue + wrong + wrong + wrong));
            EXPECT_TRUE(Has(log, "player wrong password"));
            EXPECT_FALSE(Has(log, "SAVED IN SLOT"));
            EXPECT_EQ(zrtest::ReadText(a / kPbemFile), file);
            EXPECT_EQ(zrtest::ReadText(a / "Panevra.dll"), store);
        }
        const std::string log = Session(step.install, step.script);
        if (step.entry >= 0) {
            EXPECT_TRUE(Has(log, "battle enters phase " + std::to_string(step.entry) + " "))
                << "session " << n;
        }
        EXPECT_EQ(int(gScenario.phase), step.next) << "session " << n;
        EXPECT_FALSE(Has(log, "load-error")) << "session " << n;
        if (HasFailure()) {
            ADD_FAILURE() << "session " << n << " log:\n"
                          << log.substr(log.size() > 6000 ? log.size() - 6000 : 0);
            return;
        }
        const fs::path& other = &step.install == &a ? b : a;
        Mail(step.install, other);
    }
    EXPECT_EQ(gCourse.scored, 3);
    EXPECT_EQ(zrtest::ByValue(gScenario.battlesFought), 3);
    EXPECT_EQ(zrtest::ByValue(gScenario.year), kPbemLimitYear);
    EXPECT_EQ(gCourse.summaries.back(), 1);
    EXPECT_EQ(gCourse.recoveries[0], 2);
    EXPECT_EQ(gCourse.recoveries[1], 2);
    ExpectPasswordsNowhere();
}

namespace {

// When player 2 has deployed, both sides dig in, as at the set-up of every
// campaign battle: once, before the first turn, in the session that hands
// the battle to player 1.
class PbemDeployment : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    }
    void TearDown() override {
        zr::SetBackend(nullptr);
        BattleTest::TearDown();
    }
    int Squad(int side, int x, int y) {
        const int u = MakeUnit(side, 1, x, y);
        gUnit[u].side = uint8_t(side);
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        return u;
    }
    // The password passes, the purchase and the deployment are made and the
    // messages read; the file is saved on the screens.
    static bool AnswerByRule(const PbemStep& step) {
        switch (step.need) {
        case PbemNeed::PasswordGate:
        case PbemNeed::SecondBattlePurchase:
        case PbemNeed::Deploy:
        case PbemNeed::Message:
            return true;
        default:
            return AnswerPbemStepOnScreen(step);
        }
    }
};

} // namespace

TEST_F(PbemDeployment, BothSidesDigInWhenPlayerTwoHasDeployed) {
    gCamp = 1;
    gCampNum = kPbemCampaignKind;
    gScenario.campaignRunning = 1;
    gScenario.phase = kPbemSecondBuys;
    gScenario.turn = 0;
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    const int attacker = Squad(0, 5, 5), defender = Squad(1, 30, 30);
    RunPbemCampaignSession(AnswerByRule);
    EXPECT_EQ(int(gScenario.phase), kPbemFirstTurn);
    EXPECT_EQ(+gUnit[attacker].dugIn, 1);
    EXPECT_EQ(+gUnit[defender].dugIn, 1);
}
