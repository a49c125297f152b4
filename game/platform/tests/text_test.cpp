#include "common/ilbm.h"
#include "common/pngfile.h"
#include "common/shapefile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A 120 x 60 window with pane 10 over all of it and the starter
// installation's value font current.
class TextDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(PoolCreate(1 << 20));
        SetGameFolder(zrtest::GameDir());
        font_ = ReadFileWhole("game data/fonts/zrfont4.dat");
        ASSERT_NE(font_, nullptr);
        SetCurrentFont(FontOfBlock(font_));
        window_ = GfxCreateWindow(120, 60);
        gPaneTable[10] = GfxCreatePane(window_, 0, 0, 119, 59);
        gCurrentPane = 10;
        std::memset(gTextColourTables[0], 0, 256);
        gTextColourTables[0][9] = 10;
        gTextColourTables[0][GfxFontBackground(gCurrentFont)] = 255;
        gFixedPitch = 0;
        gTextBackground = -1;
        gLeftMargin = 0;
        GfxFill(gPaneTable[10], 3);
    }
    void TearDown() override {
        GfxDestroyPane(gPaneTable[10]);
        gPaneTable[10] = nullptr;
        GfxDestroyWindow(window_);
        PoolDestroy();
        gFixedPitch = 0;
        gLeftMargin = 0;
        gTextBackground = -1;
    }
    std::vector<uint8_t> Pixels() const { return window_->pixels; }

    void* font_ = nullptr;
    GfxWindow* window_ = nullptr;
};

} // namespace

TEST_F(TextDrawing, NewlineReturnsToTheMarginOneLineDown) {
    const int32_t line = GfxFontLineHeight(gCurrentFont);
    gLeftMargin = 5;
    PrintAt(20, 4, "A\nB");
    EXPECT_EQ(gTextCursorY, 4 + line);
    EXPECT_EQ(gTextCursorX, 5 + TextWidth("B"));
}

TEST_F(TextDrawing, HighBytesAndControlCharactersDrawNothingAndTakeNoRoom) {
    PrintAt(2, 2, "xy");
    const auto plain = Pixels();
    GfxFill(gPaneTable[10], 3);
    PrintAt(2, 2, "x\x81\x07\xffy");
    EXPECT_EQ(Pixels(), plain);
}

TEST_F(TextDrawing, FixedPitchCentresEachCharacterInACellOfW) {
    gFixedPitch = 1;
    const int32_t cell = GfxCharWidth(gCurrentFont, 'W');
    EXPECT_EQ(TextWidth("iW"), 2 * cell);
    PrintAt(0, 0, "iW");
    EXPECT_EQ(gTextCursorX, 2 * cell);
}

TEST_F(TextDrawing, CentredTextAndNegativeCornersPlaceTheText) {
    PrintCentred(-40, -20, 0, 0, "%s", "Go");
    EXPECT_EQ(gTextCursorX, 40 + TextWidth("Go"));
    EXPECT_EQ(gTextCursorY, 20);
    PrintCentred(1, 1, 260, 12, "Enter Password Now");
    EXPECT_EQ(gTextCursorX,
              (1 + 260 - TextWidth("Enter Password Now")) / 2 + TextWidth("Enter Password Now"));
    EXPECT_EQ(gTextCursorY, (1 + 12 - GfxFontLineHeight(gCurrentFont)) / 2);
}

// The picture of "A\nB" with a margin, a fixed-pitch line, a line with a
// text background and a line with bytes of 128 and above, compared with the
// golden picture (ZR_UPDATE_GOLDEN=1 rewrites it).
// Lines that fit: broken at the last space that lets a line fit (the spaces
// there dropped), at line ends, and inside a word wider than a line; a text
// that fits is left as it is.
TEST_F(TextDrawing, TextBreaksIntoLinesThatFit) {
    const int32_t m = TextWidth("m");
    const struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Security - Quits and Saves  do", 1000, {"Security - Quits and Saves  do"}},
        {"", 50, {""}},
        {"aa bb cc", TextWidth("aa bb"), {"aa bb", "cc"}},
        {"aa bb   c", TextWidth("aa bb "), {"aa bb", "c"}},
        {"one\ntwo three", TextWidth("two three"), {"one", "two three"}},
        {"mmmmmm mm", 2 * m, {"mm", "mm", "mm", "mm"}},
        {"mm", 1, {"m", "m"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakTextLines(c.text, c.width), c.lines) << c.text;
    const std::string path = "Security - Player 1 - Path to Game has Changed!";
    for (int32_t width : {40, 75, 130, 259}) {
        std::string joined;
        for (const std::string& line : BreakTextLines(path.c_str(), width)) {
            EXPECT_LE(TextWidth(line.c_str()), width) << line;
            joined += line;
        }
        std::string letters = path;
        std::erase(letters, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, letters) << width;
    }
}

// A sheet of one 6 x 4 frame of value v.
std::vector<uint8_t> OneFrameSheet(uint8_t v) {
    const std::vector<uint8_t> canvas(24, v);
    std::string error;
    return *zr::BuildShapeArchive({zr::EncodeShapeFrame(canvas.data(), 6, 4)}, {}, error);
}

// A frame drawn from a block shows what the block holds at that time: its
// bytes written over in place, the block given up and another sheet read
// (perhaps to the same place), bytes that are no sheet.
TEST_F(TextDrawing, AFrameDrawnFromABlockShowsWhatTheBlockHoldsNow) {
    const std::vector<uint8_t> first = OneFrameSheet(44), second = OneFrameSheet(45);
    ASSERT_EQ(first.size(), second.size());
    const std::vector<uint8_t> junk(first.size(), 0xEE);
    const GfxPane* pane = gPaneTable[10];
    auto block = [](const std::vector<uint8_t>& bytes) {
        void* p = PoolAlloc(uint32_t(bytes.size()));
        std::memcpy(p, bytes.data(), bytes.size());
        return p;
    };
    // What the bytes show drawn directly.
    auto shown = [&](const std::vector<uint8_t>* bytes) {
        GfxFill(pane, 3);
        if (bytes) GfxDrawFrame(pane, {bytes->data(), bytes->size()}, 0, 10, 10);
        return Pixels();
    };
    struct Case {
        const char* what;
        bool freed;
        const std::vector<uint8_t>* then; // null: bytes that are no sheet
    };
    const Case cases[] = {{"written over in place", false, &second},
                          {"given up, another sheet read", true, &second},
                          {"the same sheet read again", true, &first},
                          {"written over with no sheet", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        void* sheet = block(first);
        GfxFill(pane, 3);
        DrawShapeFrame(pane, sheet, 0, 10, 10);
        const std::vector<uint8_t> before = Pixels();
        ASSERT_EQ(before, shown(&first));
        if (c.freed) {
            PoolFree(sheet);
            sheet = block(c.then ? *c.then : junk);
        } else {
            std::memcpy(sheet, c.then ? c.then->data() : junk.data(), first.size());
        }
        GfxFill(pane, 3);
        DrawShapeFrame(pane, sheet, 0, 10, 10);
        const std::vector<uint8_t> drawn = Pixels();
        EXPECT_EQ(drawn, shown(c.then));
        PoolFree(sheet);
    }
}

TEST_F(TextDrawing, MatchesTheGoldenPicture) {
    gLeftMargin = 5;
    PrintAt(20, 2, "A\nB");
    gLeftMargin = 0;
    gFixedPitch = 1;
    PrintAt(40, 2, "iW");
    gFixedPitch = 0;
    gTextBackground = 0;
    PrintAt(40, 18, "Box");
    gTextBackground = -1;
    PrintAt(4, 40, "Sk\xe9ip\x80ped");

    void* picture = ReadFileWhole("game data/pictures/interface/palette.lbm");
    ASSERT_NE(picture, nullptr);
    zr::IndexedImage image{120, 60, Pixels(), std::vector<zr::PaletteEntry>(256)};
    GfxShape bytes = ShapeOfBlock(picture);
    ASSERT_TRUE(GfxPicturePalette(bytes.data, bytes.size, image.palette.data()));
    zrtest::ExpectGoldenPicture(image, zrtest::SourceDir() /
                                           "game/platform/tests/golden/text_drawing.png");
}
