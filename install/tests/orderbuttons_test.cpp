// The orders screen's pictures of the installed "newbut.shp": every frame
// the screens name is drawn in its five states, no two pictures look
// alike, and the map editor's pictures stay where they were. Writes a
// contact sheet of the pictures and the side insignia for a person to see.
// The captions drawn into the battle sheet's buttons keep inside them.
#include "common/gamepalette.h"
#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/testpaths.h"
#include "install/artcanvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first frames of the orders screen's buttons, then the TARGET
// screen's and the load menu's own.
constexpr int kOrderFrames[] = {700, 750, 755, 765, 770, 775, 780, 785, 790, 795, 800,
                                805, 810, 815, 875, 825, 830, 840, 860, 835, 845, 275,
                                905, 900, 910, 200, 210, 235, 240, 470, 455};
// Frames the map editor draws that the other screens share.
constexpr int kEditorFrames[] = {300, 305, 440, 850};

struct Sheet {
    std::vector<uint8_t> bytes;
    std::optional<zr::ShapeArchive> archive;
};

std::optional<art::Canvas> Frame(const Sheet& s, int frame) {
    std::string error;
    if (frame >= s.archive->FrameCount()) return std::nullopt;
    const auto header = s.archive->FrameHeader(frame, error);
    if (!header) return std::nullopt;
    art::Canvas c(header->CanvasWidth(), header->CanvasHeight());
    zr::ShapeSurface surface{c.px.data(), c.w, c.h, 1, c.w};
    if (!s.archive->DecodeFrame(frame, surface, header->left, header->top, error))
        return std::nullopt;
    return c;
}

bool ReadSheet(const char* name, Sheet& s) {
    auto bytes = zr::ReadFileBytes(zrtest::GameDir() / "game data/graphics" / name, 64 << 20);
    if (!bytes) return false;
    s.bytes = std::move(*bytes);
    std::string error;
    s.archive = zr::ShapeArchive::Parse(s.bytes, error);
    return s.archive.has_value();
}

bool Same(const art::Canvas& a, const art::Canvas& b) {
    return a.w == b.w && a.h == b.h && a.px == b.px;
}

void ButtonBlit(art::Canvas& to, const art::Canvas& from, int x0, int y0, int scale) {
    for (int y = 0; y < from.h * scale; ++y)
        for (int x = 0; x < from.w * scale; ++x) {
            const uint8_t p = from.Get(x / scale, y / scale);
            if (p != art::kClear) to.Set(x0 + x, y0 + y, p);
        }
}

TEST(OrderButtons, EveryNamedFrameHasItsOwnPictureInFiveStates) {
    Sheet newbut;
    ASSERT_TRUE(ReadSheet("newbut.shp", newbut));
    const auto plain = Frame(newbut, 20); // a frame no screen names
    ASSERT_TRUE(plain);
    std::vector<art::Canvas> faces;
    for (int first : kOrderFrames) {
        SCOPED_TRACE(first);
        std::vector<art::Canvas> states;
        for (int s = 0; s < 5; ++s) {
            const auto f = Frame(newbut, first + s);
            ASSERT_TRUE(f);
            EXPECT_FALSE(Same(*f, *plain)) << "state " << s << " is a plain button";
            states.push_back(*f);
        }
        for (int s = 1; s < 5; ++s)
            EXPECT_FALSE(Same(states[0], states[std::size_t(s)])) << "state " << s;
        for (const art::Canvas& other : faces)
            EXPECT_FALSE(Same(states[0], other));
        faces.push_back(states[0]);
    }
}

TEST(OrderButtons, EditorPicturesStayAndContactSheetIsWritten) {
    Sheet newbut, insignia;
    ASSERT_TRUE(ReadSheet("newbut.shp", newbut));
    ASSERT_TRUE(ReadSheet("icon0095.shp", insignia));
    const auto plain = Frame(newbut, 20);
    ASSERT_TRUE(plain);
    for (int first : kEditorFrames)
        EXPECT_FALSE(Same(*Frame(newbut, first), *plain)) << first;
    // The captioned button of the side panel's text buttons.
    const auto caption = Frame(newbut, 15);
    ASSERT_TRUE(caption);
    EXPECT_GT(caption->w, 80);

    constexpr int kCell = 68, kColumns = 10;
    const int rows =
        int(std::size(kOrderFrames) + std::size(kEditorFrames) + kColumns - 1) / kColumns + 3;
    art::Canvas sheet(kColumns * kCell, rows * kCell, art::kRampGrey + 3);
    int k = 0;
    auto next = [&](const art::Canvas& c, int scale) {
        ButtonBlit(sheet, c, (k % kColumns) * kCell + 2, (k / kColumns) * kCell + 2, scale);
        ++k;
    };
    for (int first : kOrderFrames)
        next(*Frame(newbut, first), 2);
    for (int first : kEditorFrames)
        next(*Frame(newbut, first), 2);
    k = (k + kColumns - 1) / kColumns * kColumns;
    for (int s = 0; s < 5; ++s)
        next(*Frame(newbut, 795 + s), 2);
    for (int s = 0; s < 5; ++s) {
        next(*Frame(newbut, 15 + s), 1);
        ++k; // the captioned button takes two cells
    }
    // The insignia of the four starter nations and of the substitute code.
    for (int frame : {12, 0, 11, 7, 105}) {
        const auto f = Frame(insignia, frame);
        ASSERT_TRUE(f) << frame;
        next(*f, 2);
    }
    zr::IndexedImage image{sheet.w, sheet.h, sheet.px, {}};
    const auto palette = zr::GamePalette();
    image.palette.assign(palette.begin(), palette.end());
    ASSERT_TRUE(zr::WritePng(zrtest::GameDir().parent_path() / "order_buttons.png", image));
}

} // namespace

// The battle set-up's switches and the sheet's captioned buttons keep their
// black letters off the frame and the bevel on either side ("COMPUTER" is
// too wide for its switch in the caption font).
TEST(OrderButtons, CaptionsKeepOffTheirButtonsBevels) {
    Sheet battle;
    ASSERT_TRUE(ReadSheet("Battle.shp", battle));
    constexpr int kBevel = 3; // the frame and bevel columns at either side
    for (int frame : {6, 7, 20, 25, 30}) {
        const auto c = Frame(battle, frame);
        ASSERT_TRUE(c.has_value()) << frame;
        // The rows inside the frame's top and bottom edges and the bevel.
        int top = 0;
        while (top < c->h && c->Get(c->w / 2, top) != art::kBlack)
            ++top;
        std::string reached;
        for (int y = top + kBevel; y < c->h - kBevel; ++y)
            for (int x : {1, kBevel - 1, c->w - kBevel, c->w - 2})
                if (c->Get(x, y) == art::kBlack)
                    reached += std::to_string(x) + "," + std::to_string(y) + " ";
        EXPECT_EQ(reached, "") << frame;
    }
}
