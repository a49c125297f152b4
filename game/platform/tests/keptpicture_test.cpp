// Pictures drawn again from what was kept of them: a sprite archive's index
// read once from its bytes, and a panel's pixels and tile marks.
#include "common/shapefile.h"
#include "platform/gfx.h"
#include "platform/keptpicture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PanelWindow {
    GfxWindow* window;
    GfxPane* pane;
    PanelWindow(int w, int h)
        : window(GfxCreateWindow(w, h)), pane(GfxCreatePane(window, 0, 0, w - 1, h - 1)) {}
    ~PanelWindow() {
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
};

// A canvas of 6 x 5 pixels with a block of `colour` at (x, y), w x h.
zr::ShapeFrame SheetBlock(int x, int y, int w, int h, uint8_t colour) {
    std::vector<uint8_t> pixels(30, zr::kShapeTransparent);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            pixels[std::size_t(j * 6 + i)] = colour;
    return zr::EncodeShapeFrame(pixels.data(), 6, 5);
}

std::vector<uint8_t> SheetBytes(const std::vector<zr::ShapeFrame>& frames) {
    std::string error;
    auto bytes = zr::BuildShapeArchive(frames, {}, error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// What frame `frame` of an archive draws, with its size and frame count.
std::vector<int32_t> DrawnFrame(GfxShape shape, int frame) {
    PanelWindow w(8, 8);
    GfxDrawFrame(w.pane, shape, frame, 1, 1);
    std::vector<int32_t> out(w.window->pixels.begin(), w.window->pixels.end());
    const GfxFrameSize s = GfxShapeFrameSize(shape, frame);
    out.insert(out.end(), {s.width, s.height, GfxShapeFrameCount(shape)});
    return out;
}

} // namespace

// A sheet's bytes drawn again at the same place after being written over
// (in place, or a block freed and filled again) draw what a fresh copy of
// them draws, whichever part of the archive changed.
TEST(KeptSpriteIndexes, BytesWrittenOverAtTheSamePlaceDrawAsAFreshCopy) {
    const std::vector<uint8_t> original =
        SheetBytes({SheetBlock(0, 0, 2, 2, 7), SheetBlock(1, 1, 3, 2, 9)});
    const std::vector<uint8_t> other =
        SheetBytes({SheetBlock(2, 1, 2, 2, 5), SheetBlock(0, 2, 3, 2, 4)});
    ASSERT_EQ(original.size(), other.size());

    const uint32_t secondImage = zr::ReadLe32(original.data() + 16);
    const uint32_t firstImage = zr::ReadLe32(original.data() + 8);
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> write;
    } cases[] = {
        {"nothing", [](std::vector<uint8_t>&) {}},
        {"another archive of the same size", [&](std::vector<uint8_t>& b) { b = other; }},
        {"the image count lowered",
         [](std::vector<uint8_t>& b) { zr::WriteLe32(b.data() + 4, 1); }},
        {"the second image's offset set to the first's",
         [&](std::vector<uint8_t>& b) { zr::WriteLe32(b.data() + 16, firstImage); }},
        {"the second image's box moved",
         [&](std::vector<uint8_t>& b) { zr::WriteLe32(b.data() + secondImage + 8, 0); }},
        {"the second image's canvas widened",
         [&](std::vector<uint8_t>& b) { b[secondImage + 2] = 7; }},
        {"the second image claiming more rows than its codes hold",
         [&](std::vector<uint8_t>& b) { zr::WriteLe32(b.data() + secondImage + 20, 4000); }},
        {"the second image's header moved past the end",
         [&](std::vector<uint8_t>& b) { zr::WriteLe32(b.data() + 16, uint32_t(b.size())); }},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = original;
        const GfxShape shape{bytes.data(), bytes.size(), nullptr};
        for (int frame : {0, 1}) // read and kept
            DrawnFrame(shape, frame);
        c.write(bytes);
        ASSERT_EQ(bytes.data(), shape.data) << c.what;
        // The bytes read afresh by the test, none when they are refused.
        std::string error;
        const auto fresh = zr::ShapeArchive::ParseDrawable({bytes.data(), bytes.size()}, error);
        const GfxShape read = fresh ? GfxShape{bytes.data(), bytes.size(), &*fresh} : GfxShape{};
        for (int frame : {0, 1})
            EXPECT_EQ(DrawnFrame(shape, frame), DrawnFrame(read, frame))
                << c.what << ", frame " << frame;
    }
}

namespace {

// A window keeping its drawn tiles, drawn on twice over: once through a
// kept picture, once in full every time.
class KeptPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        // Spared drawings are what these tests look at, whatever the
        // environment asks.
        SetKeptPanelsChecked(false);
        for (GfxWindow* w : {kept_.window, full_.window}) {
            GfxKeepDrawnParts(w);
            GfxWatchDrawnParts(w);
            std::fill(w->drawnTiles.begin(), w->drawnTiles.end(), uint8_t(0));
            std::fill(w->watchedTiles.begin(), w->watchedTiles.end(), uint8_t(0));
        }
    }
    void TearDown() override { SetKeptPanelsChecked(false); }
    // The panel: a frame and a line, placed by `key`.
    static void Draw(const GfxPane* pane, int key) {
        static const std::vector<uint8_t> sheet = SheetBytes({SheetBlock(0, 0, 5, 4, 11)});
        GfxDrawFrame(pane, {sheet.data(), sheet.size(), nullptr}, 0, 20 + key, 18);
        GfxLine(pane, 3, 40, 3 + 10 * key, 40, 12);
    }
    // Draws on both windows; true when the kept picture spared the drawing.
    bool Step(int key) {
        const std::string k(1, char('0' + key));
        bool spared = picture_.Holds(kept_.window, k);
        if (spared) {
            picture_.MarkAgain(kept_.window);
        } else {
            picture_.BeginDrawing(kept_.window);
            Draw(kept_.pane, key);
            picture_.EndDrawing(kept_.window, k);
        }
        Draw(full_.pane, key);
        return spared;
    }
    // Sets one pixel on both windows, marking it as drawing does.
    void Scribble(int x, int y, int colour) {
        GfxSetPixel(kept_.pane, x, y, colour);
        GfxSetPixel(full_.pane, x, y, colour);
    }
    void ExpectSame(const char* what) {
        EXPECT_EQ(kept_.window->pixels, full_.window->pixels) << what;
        EXPECT_EQ(kept_.window->drawnTiles, full_.window->drawnTiles) << what;
        EXPECT_EQ(kept_.window->watchedTiles, full_.window->watchedTiles) << what;
    }
    void ClearMarks() {
        for (GfxWindow* w : {kept_.window, full_.window}) {
            std::fill(w->drawnTiles.begin(), w->drawnTiles.end(), uint8_t(0));
            std::fill(w->watchedTiles.begin(), w->watchedTiles.end(), uint8_t(0));
        }
    }
    PanelWindow kept_{96, 64}, full_{96, 64};
    KeptPicture picture_;
};

} // namespace

// Drawn again unchanged, the panel is spared and marks the tiles its drawing
// marks; a pixel of its tiles written over, or a change of what it shows,
// draws it again; a pixel outside its tiles changes nothing of it. Each
// step's window, drawn and watched tiles are those of drawing in full.
TEST_F(KeptPictures, ASparedDrawingLeavesWhatTheDrawingLeaves) {
    const struct {
        const char* what;
        int scribbleX, scribbleY; // -1: none
        int key;
        bool spared;
    } steps[] = {
        {"first drawing", -1, -1, 1, false},
        {"drawn again", -1, -1, 1, true},
        {"a pixel under the frame written over", 22, 19, 1, false},
        {"drawn again after it", -1, -1, 1, true},
        {"a pixel of the frame's tile beside it written over", 31, 31, 1, false},
        {"a pixel far outside its tiles", 90, 60, 1, true},
        {"another key", -1, -1, 2, false},
        {"the first key again", -1, -1, 1, false},
        {"a pixel written with the colour it had", 3, 40, 1, true},
    };
    for (const auto& s : steps) {
        ClearMarks();
        if (s.scribbleX >= 0) {
            const int32_t had = GfxGetPixel(full_.pane, s.scribbleX, s.scribbleY);
            Scribble(s.scribbleX, s.scribbleY, s.scribbleX == 3 ? had : 200);
            ClearMarks();
        }
        EXPECT_EQ(Step(s.key), s.spared) << s.what;
        ExpectSame(s.what);
    }
}

// With the check on every drawing is made, and one that a kept picture
// would have spared but that changes what it left stops the program.
TEST_F(KeptPictures, TheCheckStopsADrawingThatChangesWhatWasKept) {
    SetKeptPanelsChecked(true);
    EXPECT_FALSE(Step(1));
    EXPECT_FALSE(Step(1)); // drawn, and found to leave what was kept
    ExpectSame("checked");
    EXPECT_DEATH(
        {
            picture_.Holds(kept_.window, "1");
            picture_.BeginDrawing(kept_.window);
            Draw(kept_.pane, 1);
            GfxSetPixel(kept_.pane, 22, 19, 201); // a drawing that is not the same twice
            picture_.EndDrawing(kept_.window, "1");
        },
        "kept panel picture differs from its drawing: a pixel at \\(22, 19\\)");
}
