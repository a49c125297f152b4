// The campaign editor on the scripted back end in a copy of the starter
// installation, driven as a player would: a new campaign named, a starter
// scenario linked through the scenario list, links and points typed, SAVE;
// the prompts left with Esc, clearing a node, an empty scenario slot, the
// last pages, the nation picker, and a damaged file that the editor
// refuses to open. The node table and the scenario list are golden.
#include "campaign/screens/usercampaigneditor.h"

#include "common/pngfile.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/usercampaign.h"
#include "shell/screens/mainmenu.h"
#include "shell/tests/shelltestsupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// `text` typed into a prompt and Enter, then a pointer move that waits for
// the redrawn page.
std::string Answer(const std::string& text) {
    std::string s;
    for (char c : text)
        s += c == ' ' ? std::string("key Space\n") : "key " + std::string(1, c) + "\n";
    return s + "key Enter\nmove 300 200\n";
}

// A message stands for up to a second: a key closes it (and does nothing
// when it has gone already).
constexpr const char* kMessageGoesBy = "key Space\n";

class UserCampaignEditorTest : public ShellGame {
  protected:
    fs::path CampaignFile(int slot) const {
        char name[32];
        std::snprintf(name, sizeof name, "campaigns/ucamp%3.3d.dat", slot);
        return dir_.path() / name;
    }
    // The campaign file read back into the record; false when there is no
    // whole record.
    bool ReadBack(int slot) const {
        return fs::exists(CampaignFile(slot)) &&
               fs::file_size(CampaignFile(slot)) == std::uintmax_t(kUserCampaignSize) &&
               ReadUserCampaign(slot);
    }
    // The caption of the last button `id` a part of the log shows.
    static std::string CaptionIn(const std::string& log, int id) {
        const std::string head = "\nbutton " + std::to_string(id) + " ";
        const auto at = log.rfind(head);
        if (at == std::string::npos) return "";
        const auto end = log.find('\n', at + 1);
        std::string line = log.substr(at + 1, end - at - 1);
        // "button ID X0 Y0 X1 Y1 HOTKEY CAPTION"
        for (int field = 0; field < 7; ++field)
            line = line.substr(line.find(' ') + 1);
        return line;
    }
    std::string Caption(int id) const { return CaptionIn(Log(), id); }
    // The log from the last input `before` up to the first input `after`
    // that follows it: what that input brought on screen.
    std::string Between(const std::string& before, const std::string& after) const {
        const std::string log = Log();
        const auto from = log.rfind("input " + before);
        if (from == std::string::npos) return "";
        return log.substr(from, log.find("input " + after, from) - from);
    }
    static std::string Times(int n, const std::string& line) {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += line;
        return s;
    }
    void ExpectGolden(const fs::path& shot, const char* name) const {
        auto image = zr::ReadPng(shot);
        ASSERT_TRUE(image.has_value()) << shot;
        zrtest::ExpectGoldenPicture(*image,
                                    zrtest::SourceDir() / "game/campaign/tests/golden" / name);
    }
};

} // namespace

// A new campaign as a player makes it: named, node 0 linked to the Juno
// scenario through the scenario list, a link set with a chosen node and
// one typed, buy points typed, then SAVE. The file holds what was typed.
TEST_F(UserCampaignEditorTest, ANewCampaignIsNamedLinkedAndSaved) {
    zrtest::TempDir shots;
    const fs::path slotPage = shots.path() / "slot_page.png";
    const fs::path editor = shots.path() / "editor.png";
    Start("press #3\n" + Answer("Road to the Rhine") + "press #200\nmove 200 120\nshot " +
          slotPage.string() + "\npress #504\n" + kMessageGoesBy +
          "await #900\npress #1001\npress #900\npress #800\npress #53\npress #300\n" +
          Answer("-5") + "press #1100\n" + Answer("70000") + "press #1200\n" + Answer("-300") +
          "press #1300\n" + Answer("60") + "press #10\n" + kMessageGoesBy + "move 120 132\nshot " +
          editor.string() + "\npress EXIT\n");
    EditUserCampaign(15);

    EXPECT_TRUE(Shows("message Scenario saved as : C015s000.dat"));
    EXPECT_TRUE(Shows("message Campaign saved in slot 15"));
    EXPECT_TRUE(fs::exists(dir_.path() / "campaigns/C015s000.dat"));
    ASSERT_TRUE(ReadBack(15));
    const UserCampaign& c = gUserCampaign;
    EXPECT_EQ(UserCampaignName(), "Road to the Rhine");
    EXPECT_EQ(zrtest::ByValue(c.linkedNodes), 1);
    EXPECT_EQ(c.used[0], 1);
    EXPECT_STREQ(c.title[0], "Juno Beach 1944: Courseulles");
    EXPECT_EQ(c.beach[0], 1);
    EXPECT_EQ(zrtest::ByValue(c.opponent[0]), 16);
    const int16_t links[kUserCampaignResults] = {1000, 0, 0, 1, 1};
    for (int r = 0; r < kUserCampaignResults; ++r)
        EXPECT_EQ(zrtest::ByValue(c.links[0][r]), links[r]) << r;
    EXPECT_EQ(zrtest::ByValue(c.buyPoints[0]), 65000);
    EXPECT_EQ(zrtest::ByValue(c.supportPoints[0]), -300);
    EXPECT_EQ(zrtest::ByValue(c.airStrikes[0]), 50);
    EXPECT_EQ(c.nation, 12);
    EXPECT_EQ(c.coreType, 0);
    ExpectGolden(slotPage, "usercampaign_slot_page.png");
    ExpectGolden(editor, "usercampaign_editor.png");
}

// A new slot at its first redraw: the name a saved campaign gets, 1,000
// buy and 100 support points at node 0, OPEN core; EXIT saves nothing.
TEST_F(UserCampaignEditorTest, ANewSlotShowsItsDefaultsAndExitSavesNothing) {
    Start("press EXIT\n");
    EditUserCampaign(21);
    EXPECT_EQ(Caption(3), "A Campaign With No Name");
    EXPECT_EQ(Caption(1100), "01000");
    EXPECT_EQ(Caption(1200), "00100");
    EXPECT_EQ(Caption(1101), "00000");
    EXPECT_EQ(Caption(1300), "00");
    EXPECT_EQ(Caption(200).rfind("-------------- No Scenario ---", 0), 0u)
        << "cut where the links start: " << Caption(200);
    EXPECT_EQ(Caption(65), "OPEN Core");
    EXPECT_EQ(Caption(60), "0000");
    for (const char* text :
         {"help 2 Pick a nation for this campaign, currently USA", "help 3 Name the campaign",
          "help 10 Save the campaign data", "help 9999 Exit the campaign editor",
          "Linked Scenario Array for Campaign #0021", "Victory Conditions:", "BPR Div",
          "Campaign Type:", "help 50 Select this number, then click on a scenario link to end",
          "button 51 ", "help 1024 Select this number"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("button 52 ")) << "no PREVIOUS on the first page";
    EXPECT_FALSE(Shows("button 53 ")) << "no selection yet";
    EXPECT_FALSE(fs::exists(CampaignFile(21)));
}

// Esc on a prompt changes nothing, but Esc on the name leaves it empty,
// which the next redraw names again.
TEST_F(UserCampaignEditorTest, EscOnAPromptChangesNothingButTheName) {
    Start("press #3\n" + Answer("Kharkov") + "press #3\nkey Esc\nmove 300 200\n" +
          "press #300\nkey 7\nkey Esc\nmove 300 200\npress #1100\nkey Esc\nmove 300 200\n" +
          "press #60\nkey Esc\nmove 300 200\npress #64\nkey Esc\nmove 300 200\n" +
          "press #1300\nkey Esc\nmove 300 200\npress #10\n" + kMessageGoesBy + "press EXIT\n");
    EditUserCampaign(22);
    ASSERT_TRUE(ReadBack(22));
    EXPECT_EQ(UserCampaignName(), "A Campaign With No Name");
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.links[0][0]), 0);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.buyPoints[0]), 1000);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.levels[0]), 0);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.buyPointDivisor), 0);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.airStrikes[0]), 0);
}

// The victory levels, the divisor, the core type and a chosen end of the
// campaign, written to links of two nodes at once.
TEST_F(UserCampaignEditorTest, LevelsCoreTypeAndAChosenEnd) {
    Start("press #60\n" + Answer("9500") + "press #63\n" + Answer("2000") + "press #64\n" +
          Answer("12000") + "press #65\npress #50\npress #700\npress #401\npress #10\n" +
          kMessageGoesBy + "press EXIT\n");
    EditUserCampaign(23);
    EXPECT_EQ(Caption(53), "Clear Selection (1000)");
    ASSERT_TRUE(ReadBack(23));
    const UserCampaign& c = gUserCampaign;
    EXPECT_EQ(zrtest::ByValue(c.levels[0]), 9000);
    EXPECT_EQ(zrtest::ByValue(c.levels[3]), 2000);
    EXPECT_EQ(zrtest::ByValue(c.buyPointDivisor), 9999);
    EXPECT_EQ(c.coreType, 1);
    EXPECT_EQ(zrtest::ByValue(c.links[0][2]), 1000);
    EXPECT_EQ(zrtest::ByValue(c.links[1][1]), 1000);
    EXPECT_EQ(zrtest::ByValue(c.links[0][1]), 0);
}

// A linked node's title asks "Clear or Replace": C clears it, another key
// does nothing; an empty slot of the list fails and the choice stays until
// CANCEL or Esc.
TEST_F(UserCampaignEditorTest, ClearReplaceAndAnEmptyScenarioSlot) {
    Start("press #201\npress #502\n" + std::string(kMessageGoesBy) + "await #301\n" +
          "press #301\n" + Answer("4") + "press #201\nkey X\nmove 300 200\n" +
          "press #201\nkey c\nmove 300 200\n" +
          // Node 1 is empty again: its title starts a choice; slot 20 is empty.
          "press #201\npress #520\n" + kMessageGoesBy + "press #601\nmove 300 200\n" +
          "key Esc\nmove 300 200\npress #202\npress CANCEL scenario selection\n" + "press #10\n" +
          kMessageGoesBy + "press EXIT\n");
    EditUserCampaign(24);
    EXPECT_TRUE(Shows("message Scenario saved as : C024s001.dat"));
    EXPECT_TRUE(Shows("Clear or Replace this scenario? (C/R) "));
    EXPECT_TRUE(Shows("message Error: Unable to load this scenario file"));
    EXPECT_TRUE(Shows("-- Empty Scenario --"));
    EXPECT_TRUE(Shows("SCENARIO LIST"));
    EXPECT_TRUE(Shows("help 601 Show next part of list"));
    EXPECT_TRUE(Shows("help 600 Show previous part of list")) << "the second page of slots";
    ASSERT_TRUE(ReadBack(24));
    const UserCampaign& c = gUserCampaign;
    EXPECT_EQ(c.title[1][0], '\0');
    EXPECT_EQ(c.used[1], 0);
    EXPECT_EQ(zrtest::ByValue(c.links[1][0]), 0) << "C sets the links to 0";
    EXPECT_EQ(zrtest::ByValue(c.year[1]), 44) << "the battle's fields stay";
    EXPECT_EQ(c.used[2], 0);
    EXPECT_EQ(zrtest::ByValue(c.linkedNodes), 0);
    EXPECT_TRUE(fs::exists(dir_.path() / "campaigns/C024s001.dat")) << "the battle file stays";
}

// The last node page starts at node 974 and shows 974..998; the last
// scenario page starts at slot 975 and has no NEXT.
TEST_F(UserCampaignEditorTest, TheLastPagesOfNodesAndSlots) {
    std::string script = Times(41, "press #51\n") + "press #200\n" + Times(39, "press #601\n");
    script += "press #49\npress #52\npress EXIT\n";
    Start(script);
    EditUserCampaign(25);
    const std::string lastNodes = Between("press #51", "press #200");
    EXPECT_EQ(CaptionIn(lastNodes, 1000), "974");
    EXPECT_EQ(CaptionIn(lastNodes, 1024), "998");
    EXPECT_NE(lastNodes.find("help 52 <- To previous page of scenario nodes"), std::string::npos);
    const std::string lastSlots = Between("press #601", "press #49");
    EXPECT_EQ(CaptionIn(lastSlots, 524), "-- Empty Scenario --");
    EXPECT_EQ(lastSlots.find("button 601 "), std::string::npos) << "no NEXT on the last page";
    EXPECT_NE(lastSlots.find("button 600 "), std::string::npos);
    EXPECT_EQ(Caption(1000), "949") << "PREVIOUS from the last page";
}

// The flag opens PLAYER NATIONALITY; the nation chosen there is the
// campaign's.
TEST_F(UserCampaignEditorTest, TheFlagPicksTheCampaignNation) {
    Start("press #2\npress #9\npress CONTINUE\npress #10\n" + std::string(kMessageGoesBy) +
          "press EXIT\n");
    EditUserCampaign(26);
    EXPECT_TRUE(Shows("PLAYER NATIONALITY"));
    EXPECT_TRUE(Shows("help 2 Pick a nation for this campaign, currently GB"));
    ASSERT_TRUE(ReadBack(26));
    EXPECT_EQ(gUserCampaign.nation, 7);
}

// A campaign file that is there but damaged is not opened, so it cannot be
// overwritten by an empty campaign; the player is told why.
TEST_F(UserCampaignEditorTest, ADamagedFileIsNotOpened) {
    Start("key Enter\n");
    std::vector<uint8_t> bytes(kUserCampaignSize, 0);
    bytes[95950] = 9;
    fs::create_directories(CampaignFile(27).parent_path());
    if (std::FILE* f = std::fopen(CampaignFile(27).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    EditUserCampaign(27);
    EXPECT_TRUE(Shows("message Error loading campaign 27: the campaign file is damaged: node 0: "
                      "used flag is 9, outside 0..1 (press a key to continue)"));
    EXPECT_FALSE(Shows("button 10 "));
    EXPECT_EQ(fs::file_size(CampaignFile(27)), std::uintmax_t(kUserCampaignSize));
    UserCampaignReadError why = UserCampaignReadError::None;
    EXPECT_FALSE(ReadUserCampaign(27, &why));
    EXPECT_EQ(why, UserCampaignReadError::Damaged);
}

// The main menu's EDIT CAMPAIGN opens the slot chosen in the CAMPAIGNS
// list; without a choice it says what to choose.
TEST_F(UserCampaignEditorTest, EditCampaignFromTheMainMenu) {
    Start("press CAMPAIGNS\npress EDIT CAMPAIGN\nkey Space\npress #503\npress EDIT CAMPAIGN\n"
          "await #1000\npress #3\n" +
          Answer("Kursk Salient") + "press SAVE\n" + kMessageGoesBy +
          "press EXIT\nawait EDIT CAMPAIGN\npress CANCEL\npress EXIT\n");
    MainMenu();
    EXPECT_TRUE(Shows("Select a campaign, or an empty slot"));
    EXPECT_TRUE(Shows("Linked Scenario Array for Campaign #0003"));
    ASSERT_TRUE(ReadBack(3));
    EXPECT_EQ(UserCampaignName(), "Kursk Salient");
}
