#include "data/screens/resulttexts.h"
#include "platform/toolkit/tests/screenfixture.h"
#include "platform/toolkit/textviewer.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first line of every page the viewer draws (a line at the top of the
// text pane).
std::vector<std::string> gPageStarts;
void CatchPageStart(const GfxPane* pane, int32_t, int32_t y, const uint8_t*, const char* text) {
    if (pane && pane == gPaneTable[6] && y == 0) gPageStarts.emplace_back(text ? text : "");
}

class ResultTexts : public zrtest::ScreenFixture {
  protected:
    void Begin(const std::string& script) {
        Start(script);
        const fs::path graphics = dir_.path() / "game data" / "graphics";
        fs::create_directories(graphics);
        for (const char* name : {"Battle.shp", "BIGLCD9.SHP"})
            fs::copy_file(zrtest::GameDir() / "game data" / "graphics" / name, graphics / name);
        gPageStarts.clear();
        SetTextHook(CatchPageStart);
    }
    // A text of numbered lines, one a line ("*" breaks them).
    static std::string NumberedLines(int count) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += "Line " + std::to_string(i) + "*";
        return s;
    }
};

constexpr const char* kNext = "click 610 460\n";
constexpr const char* kPrevious = "click 610 440\n";

} // namespace

TEST_F(ResultTexts, TheButtonSheetLoadsOnceForTheSameName) {
    Begin("");
    ASSERT_EQ(UseButtonSheet("battle.shp"), 1);
    void* sheet = gButtonSheet;
    const int32_t used = PoolUsedTotal();
    EXPECT_EQ(UseButtonSheet("BATTLE.SHP"), 1);
    EXPECT_EQ(gButtonSheet, sheet);
    EXPECT_EQ(PoolUsedTotal(), used);
    EXPECT_EQ(UseButtonSheet("missing.shp"), 0);
    EXPECT_EQ(gButtonSheet, nullptr);
    EXPECT_EQ(UseButtonSheet(std::string(200, 'a').c_str()), 0);
}

TEST_F(ResultTexts, AMissingTextOrAnUnknownCodeEndsTheScreenAtOnce) {
    Begin("");
    EXPECT_EQ(ShowBattleResultText(1003), 1);
    EXPECT_EQ(ShowBattleResultText(999), 1);
    EXPECT_TRUE(gPageStarts.empty());
}

TEST_F(ResultTexts, PagesGoForwardToTheThirtiethAndBack) {
    std::string script;
    for (int i = 0; i < 40; ++i)
        script += kNext;
    script += kPrevious;
    script += "press #3\n";
    Begin(script);
    dir_.Write("scenarios/scenmv.txt", NumberedLines(3000));
    EXPECT_EQ(ShowBattleResultText(1004), 1);
    // Thirty pages forward, the clicks beyond the thirtieth change nothing,
    // then one back.
    ASSERT_EQ(gPageStarts.size(), 31u);
    const int perPage = std::stoi(gPageStarts[1].substr(5));
    EXPECT_GT(perPage, 1);
    EXPECT_EQ(gPageStarts[29], "Line " + std::to_string(29 * perPage));
    EXPECT_EQ(gPageStarts[30], "Line " + std::to_string(28 * perPage));
}

TEST_F(ResultTexts, CampaignTextNamesUseOnlyPlainCharacters) {
    struct Case {
        int16_t kind, location, suffix;
        const char* path; // null: refused
    } cases[] = {
        {2, 1, 1, "campaigns/campBAlo.txt"},
        {3, 26, 3, "campaigns/campCZdv.txt"},
        {2, -17, 0, nullptr}, // "/" would climb out of the folder
        {2, 28, 0, nullptr},  // "\"
        {2, -6, 0, nullptr},  // ":"
        {2, -32, 0, nullptr}, // a blank
        {-64, 1, 0, nullptr}, // a zero byte would end the name early
        {2, 63, 0, nullptr},  // 127
        {2, 200, 0, nullptr},
        {2, 1, 4, nullptr},
        {2, 1, -1, nullptr},
    };
    for (const Case& c : cases) {
        char path[64] = {};
        const bool made = CampaignTextPath(c.kind, c.location, c.suffix, path, sizeof path);
        EXPECT_EQ(made, c.path != nullptr) << c.kind << " " << c.location << " " << c.suffix;
        if (c.path && made) {
            EXPECT_STREQ(path, c.path);
        }
    }
}

TEST_F(ResultTexts, CampaignTextEndsWithItsCaptionOrExit) {
    // The move paces the script: the status line presents once more on the
    // screen's first pass.
    Begin("move 5 5\npress Go on\nmove 6 6\npress Exit\n");
    dir_.Write("campaigns/campBAlo.txt", "The campaign goes on.");
    EXPECT_EQ(ShowCampaignText(2, 1, 1, "Go on", 1), 1);
    EXPECT_EQ(ShowCampaignText(2, 1, 1, "Go on", 1), 0);
    // Missing, empty or refused texts show nothing.
    EXPECT_EQ(ShowCampaignText(2, 2, 1, "Go on", 1), 1);
    dir_.Write("campaigns/campBBlo.txt", "");
    EXPECT_EQ(ShowCampaignText(2, 2, 1, "Go on", 1), 1);
    EXPECT_EQ(ShowCampaignText(2, -17, 1, "Go on", 1), 1);
    EXPECT_EQ(gPageStarts.size(), 2u);
}
