// The game's 8-bit palettised graphics library: off-screen windows of palette
// indices, panes (clipped rectangles of a window), fills, pixels, lines,
// ellipses, keyed copies, glyphs of our bitmap fonts, frames of sprite
// archives (plain, through a colour table, scaled and rotated), capture of a
// pane as frame data, IFF ILBM pictures, the palette and the present. Pure
// C++ over byte buffers; only GfxPresent reaches the back end.
#pragma once

#include "platform/backend.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An off-screen buffer of palette indices, `width` bytes a row.
struct GfxWindow {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
    int32_t locks = 0; // bulk-drawing locks taken (GfxLockWindow)
    // Only in a window that keeps what is drawn on it (GfxKeepDrawnParts):
    // a flag for each tile of kGfxDrawnTile x kGfxDrawnTile pixels, row by
    // row, set when anything is drawn in the tile.
    std::vector<uint8_t> drawnTiles;
    // Only in a window that watches what is drawn on it (GfxWatchDrawnParts):
    // the same flags, kept until the watcher takes them.
    std::vector<uint8_t> watchedTiles;
};

constexpr int32_t kGfxDrawnTile = 16;

// A rectangle of a window, corners inclusive. Drawing coordinates start at
// (x0, y0) and everything drawn is clipped to the rectangle and the window.
struct GfxPane {
    GfxWindow* window = nullptr;
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    // While part of the pane is drawn again (GfxHoldDrawingTo), drawing
    // through it is cut to these window pixels, corners inclusive.
    bool held = false;
    int32_t heldX0 = 0, heldY0 = 0, heldX1 = -1, heldY1 = -1;
};

namespace zr {
class ShapeArchive;
}

// A sprite archive read whole: its bytes and how many of them there are, and
// its index when whoever holds the archive parsed it once (the resource
// cache does); without one the index read from the bytes is kept and taken
// again while the bytes it was read from are unchanged.
struct GfxShape {
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    const zr::ShapeArchive* archive = nullptr;
};

// A frame scaled and turned, kept to be drawn again: (x, y) is the top left
// of its pixels relative to the point it is drawn at, and pixels of value
// 255 are not drawn. The scaled frame's box before turning is boxWidth x
// boxHeight, with its top left at that point.
struct GfxImage {
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t boxWidth = 0, boxHeight = 0;
    std::vector<uint8_t> pixels;
    // The spans of drawn pixels (other than 255) of each row, made with the
    // pixels by GfxScaleFrame: row j's spans are the column pairs [begin,
    // end) from spans[2 * rowSpans[j]] up to spans[2 * rowSpans[j + 1]].
    // An image without them (rowSpans empty) is drawn pixel by pixel.
    std::vector<uint32_t> rowSpans;
    std::vector<int32_t> spans;
};

// A font file read whole (the format is described at its reader, fontfile.h).
struct GfxFont {
    const uint8_t* data = nullptr;
    std::size_t size = 0;
};

GfxWindow* GfxCreateWindow(int32_t width, int32_t height);
void GfxDestroyWindow(GfxWindow* window);
// From now on the window keeps the parts drawn on it until they are taken;
// at first the whole window counts as drawn.
void GfxKeepDrawnParts(GfxWindow* window);
// Window pixels x0..x1 by y0..y1 (corners inclusive, cut to the window)
// count as drawn; nothing when the window keeps no drawn parts. Drawing
// through this library marks what it draws itself: only code that writes a
// window's pixels directly calls it.
void GfxMarkDrawn(GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The parts drawn since the last call, as boxes of whole tiles cut to the
// window (right and bottom exclusive), none twice; the window then counts
// as not drawn on.
std::vector<zr::ScreenBox> GfxTakeDrawnBoxes(GfxWindow* window);
// The same into `boxes`, whose room is kept for the next call.
void GfxTakeDrawnBoxes(GfxWindow* window, std::vector<zr::ScreenBox>& boxes);
// From now on the window also keeps the parts drawn on it for a watcher,
// apart from the parts taken for presenting; at first the whole window
// counts as drawn.
void GfxWatchDrawnParts(GfxWindow* window);
// The parts drawn since the watcher last took them, as GfxTakeDrawnBoxes
// gives them; the watched flags are then cleared.
std::vector<zr::ScreenBox> GfxTakeWatchedBoxes(GfxWindow* window);
// Cuts all drawing through the pane (and reading through it by GfxCopy) to
// window pixels x0..x1 by y0..y1, corners inclusive, until
// GfxReleaseDrawing; other panes of its window draw as before.
void GfxHoldDrawingTo(GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void GfxReleaseDrawing(GfxPane* pane);
GfxPane* GfxCreatePane(GfxWindow* window, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void GfxDestroyPane(GfxPane* pane);
// Prepares a new screen-sized window for use; nothing more is needed here.
void GfxPrepareWindow(GfxWindow* window, int32_t a, int32_t b);
void GfxLockWindow(GfxWindow* window, int32_t mode);
// Unlocks; with show 1 the window is presented through the back end.
void GfxUnlockWindow(GfxWindow* window, int32_t show);

// The pane's drawable rectangle in window pixels, corners inclusive: the
// pane cut to its window; false when nothing of it can be drawn.
bool GfxClipRect(const GfxPane* pane, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1);

int32_t GfxPaneWidth(const GfxPane* pane);
int32_t GfxPaneHeight(const GfxPane* pane);

// Fills the pane. A value with bit 30 set (the back buffer's first fill)
// fills with its low byte.
void GfxFill(const GfxPane* pane, int32_t colour);
void GfxSetPixel(const GfxPane* pane, int32_t x, int32_t y, int32_t colour);
// Sets the n pixels of row y from (x, y) rightwards to values[0..n), as n
// calls of GfxSetPixel would.
void GfxSetPixelRow(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* values, int32_t n);
// The pixel's value, -1 outside the pane.
int32_t GfxGetPixel(const GfxPane* pane, int32_t x, int32_t y);
void GfxLine(const GfxPane* pane, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour);
void GfxEllipse(const GfxPane* pane, int32_t cx, int32_t cy, int32_t rx, int32_t ry,
                int32_t colour);
// Copies the source pane's pixels from (sx, sy) to (tx, ty) of the target for
// the target's size; key -1 copies all, else pixels of value key are skipped.
void GfxCopy(const GfxPane* source, int32_t sx, int32_t sy, const GfxPane* target, int32_t tx,
             int32_t ty, int32_t key);

// Glyphs: character c drawn with each glyph value v as table[v], 255 not drawn.
void GfxDrawChar(const GfxPane* pane, int32_t x, int32_t y, GfxFont font, int32_t c,
                 const uint8_t* table);
int32_t GfxCharWidth(GfxFont font, int32_t c);
int32_t GfxFontLineHeight(GfxFont font);
int32_t GfxFontBackground(GfxFont font);

// A frame's canvas: 1 .. 65536 pixels each way, 0 x 0 for a missing frame.
struct GfxFrameSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Shapes. Archives whose images claim more rows or columns than their data
// holds are not drawn from (zr::ShapeArchive::CheckImageBoxes).
int32_t GfxShapeFrameCount(GfxShape shape);
GfxFrameSize GfxShapeFrameSize(GfxShape shape, int32_t frame);
void GfxDrawFrame(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y);
// Fills the pane with `colour` and covers it with the frame repeated from the
// pane's top left, one canvas after another, as drawing the frame at every
// multiple of its size would. The frame is drawn at most four times; the
// rest of the pane is copied from the pixels those draws made.
void GfxFillTiled(const GfxPane* pane, int32_t colour, GfxShape shape, int32_t frame);
// Selects the translation table of GfxDrawFrameTranslated and of scaled
// drawing through the table (the library keeps the pointer).
void GfxSelectTable(const uint8_t* table);
const uint8_t* GfxSelectedTable();
// Names the shade table (null: none). Drawing through it darkens what lies
// under the picture: each visible pixel of the picture turns the pixel below
// it, p, into table[p], so a shadow keeps the look of the ground it falls on.
void GfxSetShadeTable(const uint8_t* table);
const uint8_t* GfxShadeTable();
void GfxDrawFrameTranslated(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x,
                            int32_t y);
// Scaled and rotated: angle in tenths of a degree (clockwise), scales in
// 1/65536 (negative mirrors); the frame's scaled box has its top left at
// (x, y) and turns about its centre. `work` is the caller's work area, which
// the drawing itself does not touch; without one nothing is drawn. Only the target pixels that the
// turned box of the frame's visible pixels can reach, within the pane, are worked out.
void GfxDrawFrameScaled(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y,
                        void* work, int32_t angle, int32_t xScale, int32_t yScale,
                        int32_t throughTable);
// The picture GfxDrawFrameScaled draws, made once: false when the frame is
// missing or scales to nothing. The image covers the target pixels that the
// turned box of the frame's visible pixels can reach (none for a frame
// without visible pixels).
bool GfxScaleFrame(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale, int32_t yScale,
                   GfxImage& image);
// Draws an image with its reference point at (x, y), through `table` when
// one is given (colours the table makes 255 are not drawn).
void GfxDrawImage(const GfxPane* pane, const GfxImage& image, int32_t x, int32_t y,
                  const uint8_t* table);
// Stores the pane's top-left w x h pixels as frame data (value `transparent`
// not drawn) into `buffer` and returns the length; a null buffer only returns
// the length needed.
int32_t GfxCapturePane(const GfxPane* pane, int32_t transparent, int32_t w, int32_t h,
                       uint8_t* buffer);

// IFF ILBM pictures read whole. Size is width * 65536 + height (0 when the
// bytes are not a picture).
int32_t GfxPictureSize(const uint8_t* picture, std::size_t size);
// Copies the picture's palette into 256 RGB triples (8-bit components);
// false when the bytes are not a picture.
bool GfxPicturePalette(const uint8_t* picture, std::size_t size, zr::PaletteEntry* table);
void GfxDrawPicture(const GfxPane* pane, const uint8_t* picture, std::size_t size);

// The palette the next present shows.
void GfxSetPaletteEntry(int32_t index, const uint8_t rgb[3], int32_t unused = 0);
extern zr::PaletteEntry gGfxPalette[256];

// Shows a window through the back end with the current palette.
void GfxPresent(const GfxWindow* window);
// The same, where only the boxes of the window changed since it was last
// shown: a back end that keeps the picture it shows takes just those.
void GfxPresentBoxes(const GfxWindow* window, const std::vector<zr::ScreenBox>& boxes);
