// The PBEM campaign's screens on the scripted back end in a copy of the
// starter installation: the message that tells a player to send the file,
// the password page with a right and a wrong password (the typed text never
// on a frame, in the log or in a file), the three tries of the password
// gate, and the summary of both players between battles and at the end.
#include "campaign/screens/pbemcampaignscreens.h"
#include "tests/layoutfaults.h"

#include "battle/screens/battlemenupage.h"
#include "battle/tests/battlemenustest.h"
#include "campaign/rules/pbemcampaignrules.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlecursor.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A password no file of the installation holds by chance.
constexpr const char* kPassword = "Qx7vKp";

class PbemScreens : public BattleMenus {
  protected:
    void Begin(const std::string& script) {
        BattleMenus::Begin(script);
        gCampNum = uint8_t(kPbemCampaignKind);
        gCamp = 1;
        gPBEMMode = kPbemModeBasic;
        begun_ = fs::file_time_type::clock::now();
    }
    void TearDown() override {
        gCampNum = 0;
        gCamp = 0;
        BattleMenus::TearDown();
    }
    std::string Shot(const std::string& name) const { return (shots_.path() / name).string(); }
    void ExpectGolden(const std::string& name) const {
        const auto image = zr::ReadPng(Shot(name));
        ASSERT_TRUE(image.has_value()) << name;
        zrtest::ExpectGoldenPicture(*image,
                                    zrtest::SourceDir() / "game/campaign/tests/golden" / name);
    }
    // The log without the script's own input lines: what the screens drew
    // and offered.
    std::string ShownLog() const {
        std::string shown;
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);)
            if (line.rfind("input ", 0) != 0) shown += line + "\n";
        return shown;
    }
    static bool HoldsNoCase(std::string_view bytes, std::string_view needle) {
        auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
        return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end(),
                           [&](char a, char b) { return lower(a) == lower(b); }) != bytes.end();
    }
    // Neither the frames' texts nor any file written since Begin hold the
    // password or a piece of it.
    void ExpectPasswordNowhere() const {
        const std::string pieces[] = {kPassword, std::string(kPassword).substr(0, 4),
                                      std::string(kPassword).substr(2)};
        const std::string shown = ShownLog();
        for (const std::string& piece : pieces)
            EXPECT_FALSE(HoldsNoCase(shown, piece)) << "log: " << piece;
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
            if (!entry.is_regular_file() || entry.last_write_time() < begun_) continue;
            if (entry.path().filename() == "script.txt") continue;
            const std::string bytes = zrtest::ReadText(entry.path());
            for (const std::string& piece : pieces)
                EXPECT_FALSE(HoldsNoCase(bytes, piece)) << entry.path() << ": " << piece;
        }
        for (const char* name : {"debug.txt", "PBEMPaths.txt"})
            EXPECT_FALSE(HoldsNoCase(FileBytes(name), kPassword)) << name;
    }
    // Player 1 of this campaign chose the password.
    static void SetPlayerOnePassword() { ASSERT_TRUE(SetPbemPassword(0, kPassword)); }
    void SetTallies() {
        gScenario.month = 3;
        gScenario.year = 43;
        gScenario.battlesFought = 6;
        const int16_t first[5] = {1, 1, 1, 2, 1}, second[5] = {1, 2, 1, 1, 1};
        // The header is packed: each tally is written by name.
        for (int p = 0; p < 2; ++p) {
            const int16_t* t = p == 0 ? first : second;
            gScenario.decisiveDefeats[p] = t[0];
            gScenario.marginalDefeats[p] = t[1];
            gScenario.draws[p] = t[2];
            gScenario.marginalVictories[p] = t[3];
            gScenario.decisiveVictories[p] = t[4];
        }
        gScenario.resultLevel[0] = 1;
        gScenario.resultLevel[1] = -1;
    }
    // A unit of the side, in use, that cost `cost`.
    static void AddUnitWorth(int side, int16_t cost) {
        const int u = AllocateUnit(side);
        ASSERT_GE(u, 0);
        gUnit[u].inUse = 1;
        gUnit[u].unitClass = 1;
        gUnit[u].cost = cost;
        gLoc[u].side = int16_t(side);
    }
    zrtest::TempDir shots_;
    fs::file_time_type begun_;
};

} // namespace

// The saved-in-slot message names the slot, slot 0 included; the
// choose-a-slot message asks for one; CONTINUE and Esc close both. The
// saved-in-slot page is golden.
TEST_F(PbemScreens, TheMessageNamesTheSlotOrAsksForOne) {
    struct Case {
        int id, slot;
        const char* script;
        const char* text;
        const char* golden;
    } cases[] = {
        {kPbemSavedInSlot, 3, "press CONTINUE\n", "SAVED IN SLOT 3 >> now SEND TO OPPONENT!",
         "pbem_message.png"},
        {kPbemSavedInSlot, 0, "key Esc\n", "SAVED IN SLOT 0 >> now SEND TO OPPONENT!", nullptr},
        {kPbemChooseSlot, 5, "press CONTINUE\n", "CHOOSE A PBEM SAVE SLOT FOR THIS GAME", nullptr},
    };
    for (const Case& c : cases) {
        const std::string shot = c.golden ? "shot " + Shot(c.golden) + "\n" : "";
        Begin(shot + c.script);
        gGameSlot = int16_t(c.slot);
        ShowPbemCampaignMessage(c.id);
        EXPECT_TRUE(Shows("PBEM CAMPAIGN MESSAGE")) << c.text;
        EXPECT_TRUE(Shows(c.text)) << c.text;
        EXPECT_TRUE(Shows("help 1 Press this button to continue")) << c.text;
        EXPECT_FALSE(Shows(c.id == kPbemSavedInSlot ? "CHOOSE A PBEM" : "SAVED IN SLOT")) << c.text;
        if (c.golden) ExpectGolden(c.golden);
        TearDown();
    }
}

// The password page: the prompt names the side's nation; the right
// password in either case gives 1, a wrong one or Esc 0 with the notice.
// While the player types, the page shows asterisks (the page half typed is
// golden), and nothing typed reaches the log's frames or a file.
TEST_F(PbemScreens, ThePasswordPageTakesThePasswordUnseen) {
    const std::string typedHalf = Typed(std::string(kPassword).substr(0, 3));
    struct Case {
        const char* what;
        std::string script;
        int side;
        int result;
        const char* golden;
    } cases[] = {
        {"right, half typed on the frame",
         typedHalf.substr(0, typedHalf.size() - 10) + "shot " + Shot("pbem_password.png") + "\n" +
             Typed(std::string(kPassword).substr(3)),
         0, 1, "pbem_password.png"},
        {"right in capitals", Typed("QX7VKP"), 0, 1, nullptr},
        {"wrong", Typed("Qx7vKq"), 0, 0, nullptr},
        {"one short", Typed("Qx7vK"), 0, 0, nullptr},
        {"left with Esc", "key Q\nkey x\nkey Esc\n", 0, 0, nullptr},
        {"player 2's own", Typed("Mole42"), 1, 1, nullptr},
        {"player 1's password for player 2", Typed(kPassword), 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        Begin(c.script);
        SetPlayerOnePassword();
        ASSERT_TRUE(SetPbemPassword(1, "Mole42"));
        EXPECT_EQ(AskPbemCampaignPassword(c.side), c.result) << c.what;
        const char* nation = c.side == 0 ? "Germany" : SideNationName(1);
        EXPECT_TRUE(Shows(std::string(nation) + " player enter your password")) << c.what;
        EXPECT_EQ(Shows(std::string(nation) + " player wrong password"), c.result == 0) << c.what;
        if (c.golden) {
            EXPECT_TRUE(Shows(" ***\nshot ")) << "three asterisks on the entry line";
            ExpectGolden(c.golden);
        }
        ExpectPasswordNowhere();
        // The stored digests stay as they were: a wrong try changes nothing.
        EXPECT_TRUE(CheckPbemPassword(0, kPassword)) << c.what;
        EXPECT_TRUE(CheckPbemPassword(1, "mole42")) << c.what;
        TearDown();
    }
}

// The gate asks up to three times: right at the second try passes, three
// wrong tries end the session's part. A key takes the notice of a wrong
// password away.
TEST_F(PbemScreens, ThePasswordGateAllowsThreeTries) {
    const std::string dismiss = "key Space\n";
    Begin(Typed("wrong") + dismiss + Typed(kPassword));
    SetPlayerOnePassword();
    EXPECT_TRUE(PassPbemPasswordGate(0));
    TearDown();

    Begin(Typed("one") + dismiss + Typed("two") + dismiss + Typed("three"));
    SetPlayerOnePassword();
    EXPECT_FALSE(PassPbemPasswordGate(0));
    // A fourth try would wait for keys the script does not have, and the
    // run would end on the empty script.
    EXPECT_TRUE(Shows("Germany player wrong password"));
    ExpectPasswordNowhere();
}

// Between battles: the title and date, both players' tallies as "P1 / P2",
// the battles fought, both scores (5, 4, 3, 2, 1 a result: 19 and 17) and
// the last results.
// At the end: the closing title and the verdict. Both pages are golden.
TEST_F(PbemScreens, TheSummaryShowsBothPlayers) {
    Begin("shot " + Shot("pbem_summary.png") + "\npress CONTINUE\n");
    SetTallies();
    ShowPbemCampaignSummary(0);
    for (const char* text :
         {"PBEM CAMPAIGN SUMMARY", "Date: 3/1943", "Decisive Defeats (P1/P2)", "1 / 1",
          "Marginal Defeats", "1 / 2", "Marginal Victories", "2 / 1", "Battles Fought",
          "Campaign Score  [P1] :", "390 210 19\n", "Campaign Score  [P2] :", "390 220 17\n",
          "Last Result [P1] :", "Marginal victory", "Last Result [P2] :", "Marginal defeat"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("THE PBEM CAMPAIGN IS FINISHED"));
    EXPECT_FALSE(Shows("Campaign Result"));
    EXPECT_EQ(zrtest::LayoutFaults(Log()), "");
    ExpectGolden("pbem_summary.png");
    TearDown();

    Begin("shot " + Shot("pbem_final.png") + "\npress CONTINUE\n");
    SetTallies();
    ShowPbemCampaignSummary(1);
    for (const char* text : {"THE PBEM CAMPAIGN IS FINISHED !!",
                             "Here is your final score:", "Campaign Result", "- Player 1 Wins!"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("Date:"));
    EXPECT_EQ(zrtest::LayoutFaults(Log()), "");
    ExpectGolden("pbem_final.png");
}

// Equal scores end the campaign in a draw; a date past 1999 is written 20yy
// between battles.
TEST_F(PbemScreens, EqualScoresAreADrawAndTheDatePast1999) {
    Begin("press CONTINUE\n");
    gScenario.draws[0] = gScenario.draws[1] = 2;
    gScenario.battlesFought = 2;
    ShowPbemCampaignSummary(1);
    EXPECT_TRUE(Shows("- A draw"));
    TearDown();

    Begin("key Esc\n");
    gScenario.month = 1;
    gScenario.year = 102;
    gScenario.marginalDefeats[0] = 1;
    ShowPbemCampaignSummary(0);
    EXPECT_TRUE(Shows("Date: 1/2002"));
    EXPECT_FALSE(Shows("Campaign Result"));
}

// Player 2's battle purchase: his points from both forces and the missions
// (an assault against 30,000 gets the most there is, 65,000, where a 16-bit
// product once wrapped), shown on his purchase screen; EXIT returns 0, DONE
// 1, and the mines he bought are his side's.
TEST_F(PbemScreens, PlayerTwosBattlePurchaseGetsHisMissionsPoints) {
    struct Case {
        const char* script;
        uint8_t result;
    } cases[] = {{"press EXIT\n", 0}, {"press DONE\n", 1}};
    for (const Case& c : cases) {
        Begin(c.script);
        ClearBattleState();
        gScenario.nation[0] = 16;
        gScenario.nation[1] = 12;
        gScenario.month = 6;
        gScenario.year = 44;
        gCampNum = uint8_t(kPbemCampaignKind);
        gCamp = 2;
        AddUnitWorth(0, 20000);
        AddUnitWorth(0, 10000);
        AddUnitWorth(1, 1000);
        gScenario.mission[0] = kMissionDefend;
        gScenario.mission[1] = kMissionAssault;
        gSpent = 300;
        gMineBuy2[1] = 7;
        EXPECT_EQ(ComputePbemBattlePoints(), c.result) << c.script;
        EXPECT_EQ(gAllowed, 65000) << c.script;
        EXPECT_TRUE(Shows("SUPPORT POINTS 65000")) << c.script;
        EXPECT_EQ(gActiveSide, 1) << c.script;
        EXPECT_EQ(gMineBuy2[1], int16_t(gMineBuy)) << c.script;
        TearDown();
    }
}
