// The OP FIRE FILTER screen driven by keys and clicks: what each action
// leaves in the unit records (the bytes at gExtraBlock + 2 + 25u), the
// standard filters in "opfire.INI", and the overwatch circle on the map.
#include "orders/screens/opfirefilterscreen.h"

#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/unitrecord.h"
#include "orders/tests/filterrecordbytes.h"
#include "orders/tests/plannerscreentestsupport.h"
#include "platform/input.h"

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr int kTank = 3; // side 0's tank at (15, 11)

// A key, then a pointer move that paces the script on the screen's next
// frame.
std::string Key(const std::string& key) {
    return "key " + key + "\nmove 200 460\n";
}

std::string Typed(const std::string& text) {
    std::string s;
    for (char c : text)
        s += std::string("key ") + c + "\n";
    return s + Key("Enter");
}

class OpFireScreen : public PlannerScreens {
  protected:
    // Starts the screen of the unit with every filter cleared.
    void Run(int unit, const std::string& script) {
        // The pointer rests on the message pane, away from the scrolling edges,
        // from the screen's first frame on: in the window's corner it would
        // scroll the map before the script's first move arrives.
        Start("move 200 460\n" + script);
        gPointerX = 200;
        gPointerY = 460;
        ClearAllOpFireFilters();
        Prepare();
        cleared_ = RecordBytes(unit);
        OpFireFilterScreen(unit);
    }
    virtual void Prepare() {}
    std::array<uint8_t, 25> cleared_{};
};

TEST_F(OpFireScreen, EscWithoutApplyLeavesTheRecordAndApplyWritesTheEdits) {
    Run(kTank, Key("i") + Key("c") + Typed("7") + Key("Esc"));
    EXPECT_EQ(RecordBytes(kTank), cleared_);

    TearDown();
    Run(kTank, Key("i") + Key("c") + Typed("7") + Key("/") + Key("Esc"));
    const auto bytes = RecordBytes(kTank);
    EXPECT_EQ(+bytes[0], 1);
    EXPECT_EQ(+bytes[3], 7);
    EXPECT_EQ(+bytes[14], 1) << "i toggles the infantry circle flag";
    EXPECT_EQ(+bytes[4], 0) << "i reached the infantry range prompt";
    EXPECT_NE(Log().find("Radius 00 -:-:I:-"), std::string::npos);
}

TEST_F(OpFireScreen, PromptAnswersAreClampedAndClearKeepsTheFields) {
    Run(kTank, Key("c") + Typed("300") + Key("u") + Typed("-5") + Key("x") + Typed("80") +
                   Key("z") + Typed("120") + "press #20\nmove 200 460\n" + Key("Esc") + Key("/") +
                   Key(".") + Key("Esc"));
    const auto bytes = RecordBytes(kTank);
    EXPECT_EQ(+bytes[0], 0) << "CLEAR drops the active flag";
    EXPECT_EQ(+bytes[3], 255);
    EXPECT_EQ(+bytes[6], 0);
    EXPECT_EQ(+bytes[2], 80);
    EXPECT_EQ(+bytes[1], 80) << "the minimum is held to the maximum";
    EXPECT_EQ(+bytes[5], 0) << "a cancelled prompt stores 0";
    EXPECT_NE(Log().find("(NOT Filtered)"), std::string::npos);
}

class OverwatchScreen : public OpFireScreen {
  protected:
    // The tank moved to the map's west edge, so the outer ring is in view.
    void Prepare() override {
        gLoc[kTank].x = 2;
        gLoc[kTank].y = 11;
        std::memcpy(gUnit[kTank].name, "Tiger I        ", 15);
    }
};

TEST_F(OverwatchScreen, AClickSetsTheHexExceptOnTheOuterRingAndTheRadiusDrawsACircle) {
    const std::string shot = ShotPath("opfire_overwatch.png").string();
    Run(kTank, "move 200 460\nclick " + HexPoint(0, 11, 2, 11) + "\nmove 200 460\nclick " +
                   HexPoint(5, 12, 2, 11) + "\nmove 200 460\n" + Key("r") + Typed("2") + Key("a") +
                   "move 201 460\nshot " + shot + "\n" + Key("/") + Key("Esc"));
    const auto bytes = RecordBytes(kTank);
    EXPECT_EQ(Word(bytes, 7), 5);
    EXPECT_EQ(Word(bytes, 9), 12);
    EXPECT_EQ(Word(bytes, 11), 2);
    EXPECT_EQ(+bytes[13], 1);
    EXPECT_NE(Log().find("OVERWATCH HEX (ACTIVE)"), std::string::npos);
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/orders/tests/golden/opfire_overwatch.png");
}

TEST_F(OverwatchScreen, ARadiusOfMinusOneClearsTheHex) {
    Run(kTank, "move 200 460\nclick " + HexPoint(5, 12, 2, 11) + "\nmove 200 460\n" + Key("/") +
                   Key("r") + Typed("-1") + Key("/") + Key("Esc"));
    const auto bytes = RecordBytes(kTank);
    EXPECT_EQ(Word(bytes, 7), 0);
    EXPECT_EQ(Word(bytes, 9), 0);
    EXPECT_EQ(Word(bytes, 11), 0);
    EXPECT_NE(Log().find("Overwatch Hex 000:000 Radius 00"), std::string::npos);
}

class PlatoonScreen : public OpFireScreen {
  protected:
    // Side 0's four units at the crossing and over the bridge form platoon
    // 5; two units of side 1 carry the same formation number.
    void Prepare() override {
        for (int u : {0, 1, 2, 3, 5, 6})
            gUnit[u].formation = 5;
        gUnit[4].formation = 6;
    }
};

TEST_F(PlatoonScreen, ThePlatoonCopyWritesFourRecordsOfTheSide) {
    // The platoon message stays a second: the pointer moves while it does.
    std::string pause;
    for (int i = 0; i < 8; ++i)
        pause += "move " + std::to_string(201 + i) + " 460\n";
    Run(kTank, Key("i") + Key("m") + pause + Key("Esc"));
    for (int u : {0, 1, 2, 3}) {
        EXPECT_EQ(+RecordBytes(u)[0], 1) << u;
        EXPECT_EQ(+RecordBytes(u)[14], 1) << u;
    }
    for (int u : {4, 5, 6})
        EXPECT_EQ(+RecordBytes(u)[0], 0) << u;
    EXPECT_NE(Log().find("4 Units Changed in formation"), std::string::npos);
}

TEST_F(OpFireScreen, StandardFilterTwoIsSavedAndReadBackThroughTheSettingsFile) {
    Run(kTank, Key("c") + Typed("17") + Key("6") + Key("c") + Typed("3") + Key("2") + Key("/") +
                   Key("Esc"));
    const auto bytes = RecordBytes(kTank);
    EXPECT_EQ(+bytes[0], 1);
    EXPECT_EQ(+bytes[3], 17);
    std::ifstream in(dir_->path() / "game data" / "opfire.INI");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[opfire2]"), std::string::npos);
    EXPECT_NE(text.str().find("AFVEngagementRange=17"), std::string::npos) << text.str();
    OpFireFilter f{};
    ReadOpFireSettings(2, f);
    EXPECT_EQ(+f.range[0], 17);
}

class CarrierScreen : public OpFireScreen {
  protected:
    // Unit 1 rides unit 0, which has its own filter.
    void Prepare() override {
        gUnit[1].carrier = 0;
        OpFireFilterOf(0)->range[0] = 5;
        OpFireFilterOf(1)->range[0] = 9;
    }
};

TEST_F(CarrierScreen, FindCurrentUnitAppliesTheCarriersOwnRecord) {
    Run(1, Key("f") + Key("/") + Key("Esc"));
    EXPECT_EQ(+RecordBytes(0)[0], 1);
    EXPECT_EQ(+RecordBytes(0)[3], 5) << "the rider's filter was written into the carrier";
    EXPECT_EQ(+RecordBytes(1)[0], 0);
}

} // namespace
