// A frame drawn from its kept rows lands exactly as its run codes draw it:
// plain, through a table and as a shadow, wherever the window cuts it, and
// anew once its codes change.
#include "common/shapefile.h"
#include "platform/gfx.h"
#include "platform/gfxkeptrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 96, kHeight = 20;

// A canvas of `w` x `h` whose rows hold runs of every length a span copy
// treats apart (1 to 70 pixels), of one colour and of changing colours,
// with transparent gaps between them.
std::vector<uint8_t> RunsCanvas(int w, int h, int seed) {
    std::vector<uint8_t> c(std::size_t(w) * std::size_t(h), 255);
    for (int y = 0; y < h; ++y) {
        const int length = 1 + (y * 7 + seed) % 70;
        int x = (y + seed) % 3;
        for (int run = 0; x < w; ++run) {
            for (int i = 0; i < length && x < w; ++i, ++x)
                c[std::size_t(y * w + x)] = uint8_t(run % 2 ? 40 + (i + y) % 5 : 60 + seed % 7);
            x += 1 + run % 4;
        }
    }
    return c;
}

std::vector<uint8_t> RowsArchive(const std::vector<std::vector<uint8_t>>& canvases, int w, int h) {
    std::vector<zr::ShapeFrame> frames;
    for (const auto& c : canvases)
        frames.push_back(zr::EncodeShapeFrame(c.data(), w, h));
    std::string error;
    return *zr::BuildShapeArchive(frames, {}, error);
}

// The window's pixels after drawing frame `frame` at (x, y) straight from its
// codes, as a frame was drawn before its rows were kept.
std::vector<uint8_t> DrawnFromCodes(const std::vector<uint8_t>& ground, GfxShape shape, int frame,
                                    int x, int y, const uint8_t* table, bool shade) {
    std::string error;
    const auto archive = zr::ShapeArchive::Parse({shape.data, shape.size}, error);
    const zr::ShapeImageHeader& h = *archive->HeaderOf(frame);
    std::vector<uint8_t> pixels = ground;
    const zr::ShapeRowTarget target{pixels.data(),
                                    kWidth,
                                    std::max(x, 0),
                                    std::max(y, 0),
                                    std::min(x + h.CanvasWidth(), kWidth),
                                    std::min(y + h.CanvasHeight(), kHeight)};
    if (target.clipX0 < target.clipX1 && target.clipY0 < target.clipY1)
        zr::DrawShapeRows(archive->FrameCodes(frame), h.StoredRows(), target, x + h.left, y + h.top,
                          table, shade);
    return pixels;
}

} // namespace

TEST(KeptFrameRows, FramesDrawWhatTheirCodesDrawPlainThroughATableAndAsShadows) {
    const int w = 80, h = 12;
    auto bytes =
        RowsArchive({RunsCanvas(w, h, 0), RunsCanvas(w, h, 5), RunsCanvas(w, h, 11)}, w, h);
    std::vector<uint8_t> ground(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < ground.size(); ++i)
        ground[i] = uint8_t(i % 13);
    uint8_t recolour[256], shade[256];
    for (int i = 0; i < 256; ++i) {
        recolour[i] = uint8_t(i == 62 ? 255 : i + 1); // one colour drawn as nothing
        shade[i] = uint8_t(i / 2);
    }
    GfxSetShadeTable(shade);
    GfxWindow* window = GfxCreateWindow(kWidth, kHeight);
    const GfxPane pane{window, 0, 0, kWidth - 1, kHeight - 1};
    struct Case {
        const char* what;
        const uint8_t* table;
    };
    const Case cases[] = {{"plain", nullptr}, {"through a table", recolour}, {"shadow", shade}};
    const long keptBefore = gKeptFrameRowsCounts.kept;
    for (const Case& c : cases)
        for (int frame = 0; frame < 3; ++frame)
            for (auto [x, y] : {std::pair{3, 2}, {-7, -3}, {30, 12}, {-70, 5}, {90, -11}, {0, 0}}) {
                for (int pass = 0; pass < 2; ++pass) { // decoded, then kept
                    window->pixels = ground;
                    GfxSelectTable(c.table);
                    if (c.table)
                        GfxDrawFrameTranslated(&pane, {bytes.data(), bytes.size()}, frame, x, y);
                    else
                        GfxDrawFrame(&pane, {bytes.data(), bytes.size()}, frame, x, y);
                    ASSERT_EQ(window->pixels,
                              DrawnFromCodes(ground, {bytes.data(), bytes.size()}, frame, x, y,
                                             c.table, c.table == shade))
                        << c.what << ", frame " << frame << " at " << x << "," << y << ", pass "
                        << pass;
                }
            }
    EXPECT_GT(gKeptFrameRowsCounts.kept, keptBefore); // the second passes drew kept pictures
    // A colour of the codes written over in place is drawn as it now is.
    std::string error;
    const auto archive = zr::ShapeArchive::Parse({bytes.data(), bytes.size()}, error);
    const std::span<const uint8_t> codes = archive->FrameCodes(1);
    uint8_t* code = bytes.data() + (codes.data() - bytes.data());
    while (*code == 0 || *code == 1 || *code % 2 == 0) // to the first row's first literal run
        code += *code == 0 ? 1 : 2;
    code[1] = 77;
    GfxSelectTable(nullptr);
    window->pixels = ground;
    GfxDrawFrame(&pane, {bytes.data(), bytes.size()}, 1, 3, 2);
    EXPECT_EQ(window->pixels,
              DrawnFromCodes(ground, {bytes.data(), bytes.size()}, 1, 3, 2, nullptr, false));
    EXPECT_NE(std::find(window->pixels.begin(), window->pixels.end(), 77), window->pixels.end());
    GfxDestroyWindow(window);
    GfxSetShadeTable(nullptr);
}

// Codes that end before their last row, or rows too wide to keep, are
// drawn from the codes as far as they reach.
TEST(KeptFrameRows, CodesThatEndEarlyOrRunTooWideAreNotKept) {
    const std::vector<uint8_t> whole = {5, 40, 41, 0, 4, 50, 0}; // two rows
    const std::vector<uint8_t> cut = {5, 40, 41, 0, 4, 50};      // the second row unended
    // One pixel after n transparent runs of 255 each.
    const auto far = [](int n) {
        std::vector<uint8_t> codes;
        for (int i = 0; i < n; ++i)
            codes.insert(codes.end(), {1, 255});
        codes.insert(codes.end(), {3, 9, 0});
        return codes;
    };
    const GfxImage* kept = KeptFrameRows(whole, 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 2);
    EXPECT_EQ(kept->pixels, (std::vector<uint8_t>{40, 41, 50, 50}));
    EXPECT_EQ(KeptFrameRows(whole, 3), nullptr); // a third row the codes lack
    EXPECT_EQ(KeptFrameRows(cut, 2), nullptr);
    EXPECT_NE(KeptFrameRows(far(16), 1), nullptr); // 4,081 columns
    EXPECT_EQ(KeptFrameRows(far(17), 1), nullptr); // 4,336: more than a picture may span
}
