// A PBEM campaign played by two players on two machines, in this process:
// two copies of the starter installation, each session a run of the game's
// main menu in one of them, the PBEM file copied to the other after each
// session as the players would mail it. Every password is typed at its
// prompt and the security menus, messages and save list are the game's
// own screens; the purchases, deployments and orders of both sides are the
// computer's.
#include "campaign/screens/pbemcampaign.h"

#include "ai/rules/ordersphase.h"
#include "battle/rules/battleend.h"
#include "battle/rules/computerdeployment.h"
#include "battle/screens/campaignpurchase.h"
#include "battle/screens/newbattle.h"
#include "campaign/rules/headlesscampaign.h"
#include "campaign/screens/pbemcampaignscreens.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/aipurchase.h"
#include "shell/screens/mainmenu.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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
    std::vector<int> corePoints; // gAllowed at each core purchase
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
    return BuySideForce(side, false);
}
bool FirstBattlePurchaseByScript() {
    return CampaignBattlePurchase(true, true);
}
bool SecondBattlePurchaseByScript() {
    SetPbemBattlePoints();
    AiPurchase(1);
    gMineBuy2[1] = int16_t(gMineBuy);
    return true;
}
bool DeployByComputer(int side) {
    AiDeploySide(side);
    return true;
}
bool TurnByComputer(int) {
    return true;
}
// The computer gives the side's orders, as for a side it plays.
void OrdersByComputer(int side) {
    const uint16_t kept = gCompSide;
    gCompSide = 3;
    AiOrdersPhase(side);
    gCompSide = kept;
}
void ScoreSilently() {
    ++gCourse.scored;
    ScreenPbemCampaignSteps().scoreBattle();
}
void CountSummary(int final) {
    gCourse.summaries.push_back(final);
    ShowPbemCampaignSummary(final);
}
void RecoverCounted(int side) {
    ++gCourse.recoveries[side & 1];
    ScreenPbemCampaignSteps().recovery(side);
}
void NoRebuild(int) {}

PbemCampaignSteps ComputerPlaysBothPlayers() {
    PbemCampaignSteps s = ScreenPbemCampaignSteps();
    s.setUp = SetUpOnRule;
    s.corePurchase = CoreByScript;
    s.firstBattlePurchase = FirstBattlePurchaseByScript;
    s.secondBattlePurchase = SecondBattlePurchaseByScript;
    s.deploy = DeployByComputer;
    s.turn = TurnByComputer;
    s.orders = OrdersByComputer;
    s.scoreBattle = ScoreSilently;
    s.summary = CountSummary;
    s.recovery = RecoverCounted;
    s.rebuild = NoRebuild;
    return s;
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
        kept_ = gPbemCampaignSteps;
        gPbemCampaignSteps = ComputerPlaysBothPlayers();
    }
    void TearDown() override { gPbemCampaignSteps = kept_; }

    // One session of the game in an installation: the script's input, the
    // main menu until it is left. The log of the session is returned.
    std::string Session(const fs::path& install, const std::string& script) {
        const int n = ++sessions_;
        const fs::path log = logs_.path() / ("session" + std::to_string(n) + ".txt");
        ResetPlatformState();
        ResetButtonMenus();
        SetGameFolder(install);
        zr::ScriptedOptions o;
        o.script = logs_.Write("script" + std::to_string(n) + ".txt", script);
        o.log = log;
        o.seed = uint32_t(n);
        zr::SetBackend(zr::MakeScriptedBackend(o));
        EXPECT_EQ(SalStart("t", nullptr), 1);
        EXPECT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gComReady = 1;
        gGameHooks.releaseResources = ReleaseStartupResources;
        gScreenWidth = 640;
        gScreenHeight = 480;
        gBuildAllTer = 0;
        gUseLargeFont = 0;
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        ComputeScreenLayout();
        CreateScreenBuffers();
        InitGame();
        LoadPalette();
        SetViewRandomSeed(1);
        InstallMapBattleView();
        InstallGeneratorScreenView();
        MainMenu();
        InstallSilentBattleView();
        InstallSilentGeneratorView();
        ReleaseScreenResources();
        ShutdownPlatform();
        zr::SetBackend(nullptr);
        gComReady = 0;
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
    PbemCampaignSteps kept_{};
};

// Player 1 starts the campaign from the main menu: his core force, his
// password on the security menu, the slot, "SAVED IN SLOT 1"; player 2
// loads the mailed file in his installation, sets his password and buys a
// core force worth player 1's; the file goes back at phase 0.
TEST_F(PbemCampaignRun, ANewCampaignReachesPlayerTwoAndBack) {
    const std::string one = Session(
        first_.path(), std::string("press CAMPAIGNS\npress PBEM CAMPAIGN\npress Password\n") +
                           Typed(kFirstPassword) +
                           "press Continue\npress CONTINUE\npress #3\nkey Enter\nkey Space\n"
                           "press CONTINUE\npress CANCEL\n" +
                           kLeave);
    EXPECT_NE(one.find("SAVED IN SLOT 1 >> now SEND TO OPPONENT!"), std::string::npos) << one;
    ASSERT_TRUE(fs::exists(first_.path() / kPbemFile));
    Mail(first_.path(), second_.path());

    const std::string two = Session(
        second_.path(), std::string(kLoadSlotOne) + "press Password\n" + Typed(kSecondPassword) +
                            "press Continue\npress CONTINUE\n" + kLeave);
    EXPECT_NE(two.find("battle enters phase 11"), std::string::npos) << two;
    EXPECT_NE(two.find("SAVED IN SLOT 1 >> now SEND TO OPPONENT!"), std::string::npos) << two;
    ASSERT_EQ(gCourse.corePoints.size(), 2u);
    EXPECT_EQ(gCourse.corePoints[0], 1200);
    ExpectPasswordsNowhere();
    if (getenv("PBEMDBG")) {
        fs::copy(logs_.path(), "/tmp/pbemdbg",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        printf("core2 %d\n", gCourse.corePoints[1]);
    }
}

} // namespace
