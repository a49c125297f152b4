// libFuzzer target of sprite archives and every way the graphics library
// draws their frames: the archive is parsed once (as the resource cache does)
// and read from its bytes on each call (as a holder without an index does);
// each frame's header, palette block and decode, then plain, through a
// table, scaled, mirrored and turned draws at in-range and clipped places
// onto a small off-screen window, the kept scaled picture, and a capture of
// the pane drawn back as a frame. Nothing may be read or written outside
// the archive or the window. An archive the game refuses draws nothing: one
// draw of each kind shows it (every further one would only read the archive
// again), and the window must stay as it was.
#include "common/shapefile.h"
#include "platform/gfx.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 96, kWindowHeight = 64;
// Only the first frame of an archive is drawn scaled and turned (the same
// code draws every frame), which keeps each run short; its canvas size does
// not matter, a turned draw visits only the box its visible pixels reach.
constexpr int32_t kScaledFrames = 1;

struct Target {
    GfxWindow* window = GfxCreateWindow(kWindowWidth, kWindowHeight);
    GfxPane* whole = GfxCreatePane(window, 0, 0, kWindowWidth - 1, kWindowHeight - 1);
    // A pane that reaches past the window's right and bottom edges.
    GfxPane* overhanging = GfxCreatePane(window, 60, 40, kWindowWidth + 30, kWindowHeight + 20);
    uint8_t table[256];
    std::vector<uint8_t> work = std::vector<uint8_t>(1 << 20);
    std::vector<uint8_t> before; // the window before the draws of a refused archive
    Target() {
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<uint8_t>(255 - i);
    }
};

// The first frame (`scaledToo`) is drawn on both panes, every other on one of
// them by turns: the places on each reach past every edge either way.
void DrawEveryWay(Target& t, GfxShape shape, int32_t frame, bool scaledToo, bool keptToo) {
    const GfxPane* panes[] = {t.whole, t.overhanging};
    for (const GfxPane* pane : panes) {
        if (!scaledToo && pane != panes[frame & 1]) continue;
        GfxDrawFrame(pane, shape, frame, 3, 2);
        GfxDrawFrame(pane, shape, frame, -17, -9);
        GfxDrawFrame(pane, shape, frame, kWindowWidth - 5, kWindowHeight - 4);
        GfxSelectTable(t.table);
        GfxDrawFrameTranslated(pane, shape, frame, 1, 1);
        GfxDrawFrameTranslated(pane, shape, frame, -3, kWindowHeight - 2);
    }
    if (!scaledToo) return;
    // Scaled, mirrored either way, turned by awkward angles, through the table.
    struct Scaling {
        int32_t angle, xScale, yScale, throughTable;
    } const scalings[] = {
        {0, 32768, 98304, 1},     {0, -65536, 65536, 0},     {900, 49152, -65536, 1},
        {1234, -40000, 70000, 0}, {-2700, 65536, -30000, 1}, {3599, 3000, 3000, 0},
    };
    for (const Scaling& s : scalings) {
        GfxDrawFrameScaled(s.angle % 2 ? t.whole : t.overhanging, shape, frame, -20, 30,
                           t.work.data(), s.angle, s.xScale, s.yScale, s.throughTable);
    }
    // The kept picture is the whole frame turned (the draws above decode only
    // what the panes show), made for the first frame only, at a quarter of
    // its size: the same work on a sixteenth of the pixels.
    GfxImage image;
    if (keptToo && GfxScaleFrame(shape, frame, 300, 16384, 16384, image)) {
        GfxDrawImage(t.whole, image, 10, 10, nullptr);
        GfxDrawImage(t.overhanging, image, -40, -40, t.table);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Target t;
    std::string error;
    std::optional<zr::ShapeArchive> archive = zr::ShapeArchive::Parse({data, size}, error);
    const GfxShape unparsed{data, size, nullptr};
    // The game reads only archives that pass the checking parse: it sees no
    // frame in any other, and draws nothing from it.
    std::optional<zr::ShapeArchive> drawable = zr::ShapeArchive::ParseDrawable({data, size}, error);
    const int32_t count = GfxShapeFrameCount(unparsed);
    if (count != (drawable ? drawable->FrameCount() : 0)) std::abort();
    if (!drawable) {
        t.before = t.window->pixels;
        GfxSelectTable(t.table);
        GfxDrawFrame(t.overhanging, unparsed, 0, 3, 2);
        GfxDrawFrameTranslated(t.whole, unparsed, 0, -3, 2);
        GfxDrawFrameScaled(t.whole, unparsed, 0, -20, 30, t.work.data(), 1234, -40000, 70000, 1);
        GfxImage image;
        if (GfxScaleFrame(unparsed, 0, 300, 32768, 32768, image)) std::abort();
        if (t.window->pixels != t.before) std::abort();
        return 0;
    }
    if (!archive) {
        DrawEveryWay(t, unparsed, 0, true, true);
        return 0;
    }
    const GfxShape parsed{data, size, &*drawable};
    std::vector<uint8_t> canvas(64 * 48);
    const zr::ShapeSurface surface{canvas.data(), 64, 48, 1, 64};
    // Every frame of a small archive, the first few and the last of a large one.
    for (int32_t k = -1; k <= count; ++k) {
        if (k > 3 && k < count - 1) continue;
        const std::optional<zr::ShapeImageHeader> header = archive->FrameHeader(k, error);
        std::vector<zr::ShapePaletteEntry> block;
        archive->FramePalette(k, block, error);
        if (header) {
            archive->DecodeFrame(k, surface, header->left, header->top, error);
            archive->DecodeFrame(k, surface, -3, 40, error);
        }
        const GfxFrameSize frameSize = GfxShapeFrameSize(parsed, k);
        if (header && frameSize.width != 0 &&
            (frameSize.width != header->CanvasWidth() ||
             frameSize.height != header->CanvasHeight()))
            std::abort();
        DrawEveryWay(t, parsed, k, k < kScaledFrames, k == 0);
        // Unparsed, the same draws read the archive's bytes again: once each
        // way shows they find the same frame.
        if (k == 0) {
            GfxDrawFrame(t.overhanging, unparsed, k, 3, 2);
            GfxDrawFrameTranslated(t.whole, unparsed, k, -3, kWindowHeight - 2);
        }
    }
    // A corner of the window captured as a frame (its size asked first, as
    // the game does); the corner is small, the coding the same for any size.
    const int32_t length = GfxCapturePane(t.whole, 0, 12, 9, nullptr);
    std::vector<uint8_t> captured(static_cast<std::size_t>(length));
    if (GfxCapturePane(t.whole, 0, 12, 9, captured.data()) != length) std::abort();
    return 0;
}
