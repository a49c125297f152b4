// The map edit screen run whole in TerravellScripted: its panel on every
// page and climate, the auto-save on the fake clock, the quick save's file,
// the zone panel's keys and a map painted by clicks.
#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/savecontainer.h"
#include "common/testsupport/gamefilechunks.h"
#include "common/testsupport/goldenpicture.h"
#include "mapeditor/tests/editorrun.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The ids of the buttons offered by the last panel the log shows: both
// panels start with the zoom button 2.
std::vector<int> LastMenuIds(const std::string& log) {
    std::vector<int> ids;
    for (const std::string& line : zrtest::LinesStarting(log, "button ")) {
        const int id = std::stoi(line);
        if (id == 2) ids.clear();
        ids.push_back(id);
    }
    return ids;
}

bool Offers(const std::vector<int>& ids, int id) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

void ExpectGolden(const std::filesystem::path& shot, const char* name) {
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value()) << shot;
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() / "mapeditor/tests/golden" / name);
}

TEST(EditScreenRunner, PanelOfEachPageAndClimate) {
    struct Case {
        const char* climatePresses; // from summer: Desert, then Winter
        const char* golden;
        const char* inEditor;
    } cases[] = {
        {"", "editsummer.png", ""},
        {"", "editsummerpage1.png", "press #300\n"},
        {"press Summer\npress Desert\n", "editwinter.png", ""},
        {"press Summer\n", "editdesert.png", ""},
        // A zoom redraws the map under the command column, not the column.
        {"", "editsummerzoomedout.png", "key -\nmove 500 460\nmove 501 460\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        zrtest::TempDir dir;
        const auto shot = dir.path() / "edit.png";
        const std::string script = std::string(c.climatePresses) + "press Edit map\n" + c.inEditor +
                                   "shot " + shot.string() + "\npress #26\npress EXIT\n";
        const zrtest::EditorRun r = zrtest::RunEditor(dir, script);
        EXPECT_EQ(+r.exitCode, 0) << r.log;
        ExpectGolden(shot, c.golden);
    }
}

// A map painted by clicks as a user would, two zoom steps out: a stream,
// two roads crossing it and each other (a bridge where the road meets the
// water), two woods, and a village of three houses on a two-level hill.
// Each click is followed by a move of the pointer off the map before the
// screen has acted on it: the tool must still act on the clicked hex.
TEST(EditScreenRunner, MapPaintedByClicks) {
    zrtest::TempDir dir;
    const auto scratch = dir.path() / "step.png";
    const auto shot = dir.path() / "painted.png";
    const char* const steps[] = {
        "key -",         "key -",          "key s",          "click 390 90",  "click 330 360",
        "key d",         "click 100 220",  "click 410 220",  "click 180 80",  "click 180 360",
        "key t",         "rclick 260 110", "rclick 100 150", "key 1",         "rclick 225 300",
        "key 2",         "click 225 300",  "key h",          "click 225 300", "click 190 300",
        "click 242 327",
    };
    std::string script = "press Edit map\n";
    for (const char* step : steps)
        script +=
            std::string(step) + "\nmove 500 460\nmove 501 460\nshot " + scratch.string() + "\n";
    script += "shot " + shot.string() + "\npress #26\npress EXIT\n";
    const zrtest::EditorRun r = zrtest::RunEditor(dir, script);
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    ExpectGolden(shot, "paintedbyclicks.png");
}

TEST(EditScreenRunner, AutoSaveComesAfterFiveMinutesEvenWhileClicking) {
    zrtest::TempDir dir;
    std::string script = "press Edit map\n";
    for (int i = 0; i < 4; ++i)
        script += "click 200 200\nwait 60000\n";
    script += "click 210 200\n";
    const std::string before = script + "quit\n";
    const zrtest::EditorRun early = zrtest::RunEditor(dir, before);
    EXPECT_FALSE(zrtest::HasText(early.log, "AUTO Saved Map to save slot 999...")) << early.log;
    zrtest::TempDir dir2;
    script += "wait 60000\nclick 220 200\nclick 230 200\nquit\n";
    const zrtest::EditorRun later = zrtest::RunEditor(dir2, script);
    EXPECT_EQ(+later.exitCode, 0) << later.log;
    EXPECT_TRUE(zrtest::HasText(later.log, "AUTO Saved Map to save slot 999...")) << later.log;
    EXPECT_TRUE(std::filesystem::exists(dir2.path() / "game/maps/zrmap999.dat"));
}

TEST(EditScreenRunner, QuickSaveWritesTheMapChunksInOrder) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r = zrtest::RunEditor(dir, "press Edit map\npress QuickSave\nquit\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    const auto bytes = zr::ReadFileBytes(dir.path() / "game/maps/zrmap999.dat", 64 << 20);
    ASSERT_TRUE(bytes.has_value());
    std::vector<uint32_t> ids;
    std::size_t at = kGameFileHeaderSize;
    while (at + sizeof(SaveChunkHeader) <= bytes->size()) {
        SaveChunkHeader h;
        std::memcpy(&h, bytes->data() + at, sizeof h);
        ids.push_back(h.id);
        at += sizeof h + std::size_t(h.length < 0 ? -h.length : h.length);
    }
    const std::vector<uint32_t> want = {2, 3, 4, 5, 6, 7, 8, 16, 17, 20, 28, 29, 38, 39, 48, 54};
    EXPECT_EQ(ids, want);
    EXPECT_EQ(zrtest::ReadText(dir.path() / "game/maps/zrmap999.cmt").rfind("AUTO-SAVE MAP 999", 0),
              0u);
}

TEST(EditScreenRunner, AFailedQuickSaveSaysSoAndTheEditorGoesOn) {
    zrtest::TempDir dir;
    // A folder where the map file should go: the file cannot be written.
    std::filesystem::create_directories(dir.path() / "game/maps/zrmap999.dat");
    const zrtest::EditorRun r = zrtest::RunEditor(dir, "press Edit map\npress QuickSave\nquit\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    EXPECT_TRUE(zrtest::HasText(r.log, " *** AUTO Save to map save slot 999 - FAILED !! *** "))
        << r.log;
}

TEST(EditScreenRunner, ZonePanelKeysAndTheWayBack) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r =
        zrtest::RunEditor(dir, "press Edit map\npress Select\nkey q\nquit\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    zrtest::TempDir dir2;
    const zrtest::EditorRun open =
        zrtest::RunEditor(dir2, "press Edit map\npress Select\nshot " +
                                    (dir2.path() / "zone.png").string() + "\nquit\n");
    const std::vector<int> zone = LastMenuIds(open.log);
    EXPECT_TRUE(Offers(zone, 341));
    EXPECT_TRUE(Offers(zone, 344));
    EXPECT_FALSE(Offers(zone, 342)) << "no COPY before a zone is set";
    const std::vector<int> back = LastMenuIds(r.log);
    // "q" chose Stop (not ALL, which would keep the zone panel with COPY).
    EXPECT_TRUE(Offers(back, 345)) << "the normal panel after Stop";
}

TEST(EditScreenRunner, HillKeyChangesTheTopLevelLabel) {
    zrtest::TempDir dir;
    const zrtest::EditorRun r =
        zrtest::RunEditor(dir, "press Edit map\nkey k\npress #26\npress EXIT\n");
    EXPECT_EQ(+r.exitCode, 0) << r.log;
    bool six = false;
    for (const std::string& line : zrtest::LinesStarting(r.log, "button 37 "))
        six = line.size() >= 2 && line.compare(line.size() - 2, 2, " 6") == 0;
    EXPECT_TRUE(six) << r.log;
}

} // namespace

namespace {

// The map-layer tiles of a quick-saved map, 200 to a column; empty when
// the file holds no whole map layer.
std::vector<int16_t> SavedTerrain(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = zrtest::ChunksOf(file)[2];
    std::vector<int16_t> terrain(160 * 200);
    if (bytes.size() != terrain.size() * sizeof(int16_t)) return {};
    std::memcpy(terrain.data(), bytes.data(), bytes.size());
    return terrain;
}

} // namespace

// A map narrowed or widened on the preferences screen gets the border on its
// new outer ring, as the map the menu opened with has on its own.
TEST(EditScreenRunner, TheMapSizeSetInThePreferencesHasItsBorderRing) {
    const struct Case {
        const char* press;
        int width;
    } cases[] = {{"press #134\n", 90}, {"press #234\n", 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        zrtest::TempDir dir;
        const zrtest::EditorRun r =
            zrtest::RunEditor(dir, std::string("press Preferences\n") + c.press +
                                       "press EXIT\npress Edit map\npress QuickSave\nquit\n");
        ASSERT_EQ(+r.exitCode, 0) << r.log;
        const std::vector<int16_t> t = SavedTerrain(dir.path() / "game/maps/zrmap999.dat");
        ASSERT_FALSE(t.empty());
        // The tile set of a hex: 250 tiles to a set.
        auto set = [&](int x, int y) { return t[std::size_t(x * 200 + y)] / 250; };
        const int border = set(0, 10);
        EXPECT_NE(set(1, 10), border) << "the inner map is not border";
        for (int y = 0; y < 80; ++y)
            EXPECT_EQ(set(c.width - 1, y), border) << "row " << y;
    }
}
