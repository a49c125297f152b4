// Frames of sprite archives drawn into panes, and panes captured as frames,
// over the archive codec of shapefile.h.
#include "platform/gfx.h"

#include "common/shapefile.h"
#include "platform/gfxkeptrows.h"
#include "platform/keptpicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace {

const uint8_t* gSelectedTable = nullptr;
const uint8_t* gShadeTable = nullptr;

// Scaled and turned pictures larger than this many pixels are not drawn:
// the largest box an archive may hold doubled each way, so that one draw
// costs at most this much work (no real frame comes near).
constexpr int64_t kMaxScaledPixels = 4 * zr::kShapeMaxBoxPixels;
// Pane captures larger than this are not made.
constexpr int64_t kMaxCapturePixels = 16 * 1024 * 1024;

// The indexes of archives drawn from bytes their holder did not index (a
// sheet in a pool block), each read once: the index of the same bytes at
// the same place is taken again while every byte its reading looked at (the
// image count, the index, each image's header) is unchanged, so a block
// freed and filled again, or written over in place, is read afresh.
class KeptIndexes {
  public:
    const zr::ShapeArchive* Find(GfxShape shape) {
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            Kept& k = *kept_[i];
            if (k.data != shape.data || k.size != shape.size || !StillReads(k)) continue;
            // The most lately used first: a turn draws from a few sheets.
            std::rotate(kept_.begin(), kept_.begin() + std::ptrdiff_t(i),
                        kept_.begin() + std::ptrdiff_t(i) + 1);
            return &k.archive;
        }
        return nullptr;
    }
    const zr::ShapeArchive* Keep(GfxShape shape, zr::ShapeArchive archive) {
        if (kept_.size() >= kKept) kept_.pop_back();
        auto k = std::make_unique<Kept>(Kept{shape.data, shape.size, {}, std::move(archive)});
        const std::size_t index = IndexBytes(k->archive);
        k->read.assign(shape.data, shape.data + index);
        for (const zr::ShapeIndexEntry& e : k->archive.Entries())
            if (e.imageOffset + uint64_t(zr::kShapeImageHeaderSize) <= shape.size)
                k->read.insert(k->read.end(), shape.data + e.imageOffset,
                               shape.data + e.imageOffset + zr::kShapeImageHeaderSize);
        kept_.insert(kept_.begin(), std::move(k));
        return &kept_.front()->archive;
    }

  private:
    static constexpr std::size_t kKept = 16;
    struct Kept {
        const uint8_t* data;
        std::size_t size;
        std::vector<uint8_t> read; // the count and index, then each header inside the data
        zr::ShapeArchive archive;
    };
    static std::size_t IndexBytes(const zr::ShapeArchive& a) {
        return zr::kShapeIndexStart + std::size_t(a.FrameCount()) * zr::kShapeEntrySize;
    }
    static bool StillReads(const Kept& k) {
        const std::size_t index = IndexBytes(k.archive);
        if (std::memcmp(k.data, k.read.data(), index) != 0) return false;
        const uint8_t* header = k.read.data() + index;
        for (const zr::ShapeIndexEntry& e : k.archive.Entries()) {
            if (e.imageOffset + uint64_t(zr::kShapeImageHeaderSize) > k.size) continue;
            if (std::memcmp(k.data + e.imageOffset, header, zr::kShapeImageHeaderSize) != 0)
                return false;
            header += zr::kShapeImageHeaderSize;
        }
        return true;
    }
    std::vector<std::unique_ptr<Kept>> kept_;
};

KeptIndexes& Indexes() {
    thread_local KeptIndexes indexes;
    return indexes;
}

// With the panels' check on, an index taken again must be the one a fresh
// reading gives, else the program stops.
void CheckKeptIndex(GfxShape shape, const zr::ShapeArchive& kept) {
    std::string error;
    const auto fresh = zr::ShapeArchive::ParseDrawable({shape.data, shape.size}, error);
    bool same = fresh && fresh->FrameCount() == kept.FrameCount();
    for (int k = 0; same && k < kept.FrameCount(); ++k) {
        const zr::ShapeImageHeader *a = fresh->HeaderOf(k), *b = kept.HeaderOf(k);
        same = fresh->Entries()[std::size_t(k)].imageOffset ==
                   kept.Entries()[std::size_t(k)].imageOffset &&
               (a && b ? std::memcmp(a, b, sizeof *a) == 0 : a == b);
    }
    if (same) return;
    std::fprintf(stderr, "kept sprite index differs from a fresh reading of %zu bytes\n",
                 shape.size);
    std::abort();
}

// The archive's index: the one its holder parsed once, else the one kept for
// its bytes, else read from the bytes (and kept when they are an archive);
// null when the bytes are not an archive.
const zr::ShapeArchive* IndexOf(GfxShape shape, std::optional<zr::ShapeArchive>& parsed) {
    if (shape.archive) return shape.archive;
    if (!shape.data) return nullptr;
    if (const zr::ShapeArchive* kept = Indexes().Find(shape)) {
        ++gKeptPanelCounts.indexesKept;
        if (KeptPanelsChecked()) CheckKeptIndex(shape, *kept);
        return kept;
    }
    ++gKeptPanelCounts.indexesRead;
    std::string error;
    parsed = zr::ShapeArchive::ParseDrawable({shape.data, shape.size}, error);
    return parsed ? Indexes().Keep(shape, std::move(*parsed)) : nullptr;
}

// Frame `frame` of the archive and its header; false when the frame is
// missing or lies outside the data.
bool FrameOf(const zr::ShapeArchive* archive, int32_t frame, zr::ShapeImageHeader& header) {
    if (!archive) return false;
    const zr::ShapeImageHeader* h = archive->HeaderOf(frame);
    if (!h) return false;
    header = *h;
    return true;
}

// A frame's visible pixels: the box of its header cut to its canvas,
// `width` x `height` pixels from column x0 and row y0 of the canvas, and once
// decoded (of that box only the part a draw reaches) 255 where nothing is
// drawn. The canvas itself is never decoded: its size costs nothing, however
// large the header says it is. The decoded pixels go to one buffer kept from
// draw to draw, so that a scaled draw allocates nothing once it has grown.
std::vector<uint8_t>& DecodedPixels() {
    thread_local std::vector<uint8_t> pixels;
    return pixels;
}

struct FrameBounds {
    int32_t canvasWidth = 0, canvasHeight = 0;
    int32_t x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<uint8_t>& pixels = DecodedPixels();
    const zr::ShapeArchive* archive = nullptr;
    std::optional<zr::ShapeArchive> parsed;
    int32_t frame = 0;
    zr::ShapeImageHeader header;
};

// The frame's canvas and visible box, nothing decoded yet; false when the
// frame is missing or its box holds more than an archive may.
bool FindBounds(GfxShape shape, int32_t frame, FrameBounds& b) {
    b.archive = IndexOf(shape, b.parsed);
    b.frame = frame;
    if (!FrameOf(b.archive, frame, b.header)) return false;
    b.canvasWidth = b.header.CanvasWidth();
    b.canvasHeight = b.header.CanvasHeight();
    const int64_t x0 = std::max<int64_t>(b.header.left, 0), y0 = std::max<int64_t>(b.header.top, 0);
    const int64_t x1 = std::min<int64_t>(b.header.right, b.canvasWidth - 1);
    const int64_t y1 = std::min<int64_t>(b.header.bottom, b.canvasHeight - 1);
    if (x1 < x0 || y1 < y0) return true; // nothing visible on the canvas
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > zr::kShapeMaxBoxPixels) return false;
    b.x0 = int32_t(x0);
    b.y0 = int32_t(y0);
    b.width = int32_t(x1 - x0 + 1);
    b.height = int32_t(y1 - y0 + 1);
    return true;
}

// Cuts the box to canvas columns [x0, x1] and rows [y0, y1], then decodes
// it: the rows' codes are walked once, and only the pixels of what is left
// are written.
void DecodeBounds(FrameBounds& b, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    x0 = std::max<int64_t>(x0, b.x0), y0 = std::max<int64_t>(y0, b.y0);
    x1 = std::min<int64_t>(x1, int64_t(b.x0) + b.width - 1);
    y1 = std::min<int64_t>(y1, int64_t(b.y0) + b.height - 1);
    if (x1 < x0 || y1 < y0) {
        b.width = b.height = 0;
        return;
    }
    b.x0 = int32_t(x0);
    b.y0 = int32_t(y0);
    b.width = int32_t(x1 - x0 + 1);
    b.height = int32_t(y1 - y0 + 1);
    b.pixels.assign(std::size_t(b.width) * std::size_t(b.height), zr::kShapeTransparent);
    zr::ShapeSurface surface{b.pixels.data(), b.width, b.height, 1, b.width};
    DecodeShapeRows(b.archive->FrameCodes(b.frame), b.header.StoredRows(), surface,
                    int(int64_t(b.header.left) - x0), int(int64_t(b.header.top) - y0));
}

// Draws an image's spans of rows [j0, j1), columns [i0, i1), into window
// pixels whose image column 0 of row 0 lies at `origin`.
void DrawImageSpans(const GfxImage& image, uint8_t* origin, int64_t pitch, int64_t i0, int64_t i1,
                    int64_t j0, int64_t j1, const uint8_t* table, bool shade) {
    if (j0 >= j1) return;
    // Each row's spans follow the row before's.
    const int32_t* span = image.spans.data() + 2 * std::size_t(image.rowSpans[std::size_t(j0)]);
    const uint8_t* from = image.pixels.data() + j0 * image.width;
    uint8_t* to = origin + j0 * pitch;
    for (int64_t j = j0; j < j1; ++j, from += image.width, to += pitch) {
        const int32_t* const last =
            image.spans.data() + 2 * std::size_t(image.rowSpans[std::size_t(j) + 1]);
        if (!table && last - span > 4) {
            // Three spans or more: their row is blended by words from the
            // first span's start to the last one's end, which writes what
            // copying each span writes.
            const int64_t a = std::max<int64_t>(span[0], i0), b = std::min<int64_t>(last[-1], i1);
            if (a < b) zr::DrawOpaquePixels(to + a, from + a, std::size_t(b - a));
            span = last;
            continue;
        }
        for (; span != last; span += 2) {
            const int64_t a = std::max<int64_t>(span[0], i0), b = std::min<int64_t>(span[1], i1);
            if (a >= b) continue;
            if (!table) {
                CopyPixels(to + a, from + a, std::size_t(b - a));
            } else if (shade) {
                int64_t i = a;
                for (; i + 4 <= b; i += 4) {
                    to[i] = table[to[i]];
                    to[i + 1] = table[to[i + 1]];
                    to[i + 2] = table[to[i + 2]];
                    to[i + 3] = table[to[i + 3]];
                }
                for (; i < b; ++i)
                    to[i] = table[to[i]];
            } else {
                for (int64_t i = a; i < b; ++i)
                    if (const uint8_t v = table[from[i]]; v != zr::kShapeTransparent) to[i] = v;
            }
        }
    }
}

// Target pixels [x0, x1) x [y0, y1) in the coordinates of a frame's scaled
// box (its top left at the point it is drawn at).
struct TargetWindow {
    int64_t x0, y0, x1, y1;
};

void Intersect(TargetWindow& a, const TargetWindow& b) {
    a.x0 = std::max(a.x0, b.x0);
    a.y0 = std::max(a.y0, b.y0);
    a.x1 = std::min(a.x1, b.x1);
    a.y1 = std::min(a.y1, b.y1);
}

// The frame scaled and turned into `image`, worked out only for the target
// pixels that the turned box of its visible pixels can reach, and of those
// only the ones inside `clip` when one is given.
bool ScaleFrameInto(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale, int32_t yScale,
                    GfxImage& image, const TargetWindow* clip) {
    if (xScale == 0 || yScale == 0) return false;
    FrameBounds b;
    if (!FindBounds(shape, frame, b)) return false;
    const int64_t w = b.canvasWidth, h = b.canvasHeight;
    const int64_t dw = w * std::abs(int64_t(xScale)) / 65536;
    const int64_t dh = h * std::abs(int64_t(yScale)) / 65536;
    if (dw <= 0 || dh <= 0 || dw > INT32_MAX || dh > INT32_MAX) return false;
    const double sx = xScale / 65536.0, sy = yScale / 65536.0;
    const double ax = std::abs(sx), ay = std::abs(sy);
    const double rad = -double(angle) * M_PI / 1800.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double cx = dw / 2.0, cy = dh / 2.0;
    // The target pixels that can take a source pixel: the scaled box itself,
    // or, turned, the bounds of the turned box with two pixels to spare on
    // every side (never more than the box widened by its width and height).
    TargetWindow t{0, 0, dw, dh};
    const bool turned = angle % 3600 != 0;
    if (turned) {
        const int64_t reach = dw + dh;
        const double ex = std::abs(c) * cx + std::abs(s) * cy;
        const double ey = std::abs(s) * cx + std::abs(c) * cy;
        t = {std::max(-reach, int64_t(std::floor(cx - ex)) - 2),
             std::max(-reach, int64_t(std::floor(cy - ey)) - 2),
             std::min(dw + reach, int64_t(std::ceil(cx + ex)) + 2),
             std::min(dh + reach, int64_t(std::ceil(cy + ey)) + 2)};
    }
    // Of those, the ones the visible pixels reach: their box in the scaled
    // box (mirrored by a negative scale), turned about the box's centre, with
    // two pixels to spare.
    const double u0 = (sx < 0 ? w - b.x0 - b.width : b.x0) * ax;
    const double u1 = (sx < 0 ? w - b.x0 : b.x0 + b.width) * ax;
    const double v0 = (sy < 0 ? h - b.y0 - b.height : b.y0) * ay;
    const double v1 = (sy < 0 ? h - b.y0 : b.y0 + b.height) * ay;
    double px0 = INFINITY, py0 = INFINITY, px1 = -INFINITY, py1 = -INFINITY;
    for (double u : {u0, u1})
        for (double v : {v0, v1}) {
            const double px = turned ? c * (u - cx) + s * (v - cy) + cx : u;
            const double py = turned ? -s * (u - cx) + c * (v - cy) + cy : v;
            px0 = std::min(px0, px), px1 = std::max(px1, px);
            py0 = std::min(py0, py), py1 = std::max(py1, py);
        }
    if (b.width > 0)
        Intersect(t, {int64_t(std::floor(px0)) - 2, int64_t(std::floor(py0)) - 2,
                      int64_t(std::ceil(px1)) + 2, int64_t(std::ceil(py1)) + 2});
    else
        t.x1 = t.x0, t.y1 = t.y0;
    if (clip) Intersect(t, *clip);
    if (t.x1 < t.x0) t.x1 = t.x0;
    if (t.y1 < t.y0) t.y1 = t.y0;
    if (t.x1 - t.x0 > kMaxScaledPixels || t.y1 - t.y0 > kMaxScaledPixels ||
        (t.x1 - t.x0) * (t.y1 - t.y0) > kMaxScaledPixels)
        return false;
    image.x = int32_t(t.x0);
    image.y = int32_t(t.y0);
    image.width = int32_t(t.x1 - t.x0);
    image.height = int32_t(t.y1 - t.y0);
    image.boxWidth = int32_t(dw);
    image.boxHeight = int32_t(dh);
    image.pixels.assign(std::size_t(image.width) * std::size_t(image.height),
                        zr::kShapeTransparent);
    // Only the source pixels the window's corners map back to (the mapping
    // is affine, so they bound every pixel between), with a pixel to spare
    // for rounding, are decoded: a draw cut by its pane costs the pixels it
    // can show, not the frame's whole box.
    double ux0 = INFINITY, uy0 = INFINITY, ux1 = -INFINITY, uy1 = -INFINITY;
    for (int64_t tx : {t.x0, t.x1})
        for (int64_t ty : {t.y0, t.y1}) {
            const double px = tx - cx, py = ty - cy;
            const double ux = px * c - py * s + cx, uy = px * s + py * c + cy;
            ux0 = std::min(ux0, ux), ux1 = std::max(ux1, ux);
            uy0 = std::min(uy0, uy), uy1 = std::max(uy1, uy);
        }
    auto sourceSpan = [](double lo, double hi, double scale, int64_t size, bool mirrored,
                         int64_t& from, int64_t& to) {
        auto column = [&](double u) {
            return int64_t(std::floor(std::clamp(u / scale, 0.0, double(size))));
        };
        from = std::clamp<int64_t>(column(lo) - 1, 0, size - 1);
        to = std::clamp<int64_t>(column(hi) + 1, 0, size - 1);
        if (mirrored) std::tie(from, to) = std::pair(size - 1 - to, size - 1 - from);
    };
    int64_t sx0, sx1, sy0, sy1;
    sourceSpan(ux0, ux1, ax, w, sx < 0, sx0, sx1);
    sourceSpan(uy0, uy1, ay, h, sy < 0, sy0, sy1);
    DecodeBounds(b, sx0, sy0, sx1, sy1);
    // Each target pixel takes the source pixel it maps back to: turn back
    // about the box's centre, then undo the scale (a negative scale mirrors).
    // A column's products and a row's are worked out once: each pixel sums
    // the same products it would have made.
    std::vector<double> columnCos(std::size_t(t.x1 - t.x0)), columnSin(columnCos.size());
    for (int64_t tx = t.x0; tx < t.x1; ++tx) {
        const double px = tx + 0.5 - cx;
        columnCos[std::size_t(tx - t.x0)] = px * c;
        columnSin[std::size_t(tx - t.x0)] = px * s;
    }
    uint8_t* out = image.pixels.data();
    for (int64_t ty = t.y0; ty < t.y1; ++ty) {
        const double py = ty + 0.5 - cy, rowSin = py * s, rowCos = py * c;
        for (int64_t tx = t.x0; tx < t.x1; ++tx, ++out) {
            const std::size_t k = std::size_t(tx - t.x0);
            const double ux = columnCos[k] - rowSin + cx, uy = columnSin[k] + rowCos + cy;
            if (ux < 0 || uy < 0 || ux >= dw || uy >= dh) continue;
            int64_t srcX = int64_t(ux / ax), srcY = int64_t(uy / ay);
            if (srcX >= w) srcX = w - 1;
            if (srcY >= h) srcY = h - 1;
            if (sx < 0) srcX = w - 1 - srcX;
            if (sy < 0) srcY = h - 1 - srcY;
            srcX -= b.x0;
            srcY -= b.y0;
            if (srcX < 0 || srcY < 0 || srcX >= b.width || srcY >= b.height) continue;
            *out = b.pixels[std::size_t(srcY) * std::size_t(b.width) + std::size_t(srcX)];
        }
    }
    FindImageSpans(image);
    return true;
}

// True when the codes lie outside the window's pixels (drawn from a
// picture of them, codes the drawing writes over would draw otherwise).
bool CodesApartFrom(std::span<const uint8_t> codes, const std::vector<uint8_t>& pixels) {
    const auto a = reinterpret_cast<uintptr_t>(codes.data());
    const auto b = reinterpret_cast<uintptr_t>(pixels.data());
    return a + codes.size() <= b || b + pixels.size() <= a;
}

// Copies the target's clip rectangle out of (or back into) `pixels`.
void CopyRect(const zr::ShapeRowTarget& t, std::vector<uint8_t>& pixels, bool back) {
    const std::size_t width = std::size_t(t.clipX1 - t.clipX0);
    pixels.resize(width * std::size_t(t.clipY1 - t.clipY0));
    for (int y = t.clipY0; y < t.clipY1; ++y) {
        uint8_t* row = t.pixels + std::ptrdiff_t(y) * t.pitch + t.clipX0;
        uint8_t* kept = pixels.data() + std::size_t(y - t.clipY0) * width;
        if (back)
            std::memcpy(row, kept, width);
        else
            std::memcpy(kept, row, width);
    }
}

// Stops the program at the first pixel of the target's clip rectangle that
// the frame's kept picture drew otherwise than its codes did.
void CheckKeptRows(const zr::ShapeRowTarget& t, const std::vector<uint8_t>& drawn) {
    const std::size_t width = std::size_t(t.clipX1 - t.clipX0);
    for (int y = t.clipY0; y < t.clipY1; ++y)
        for (int x = t.clipX0; x < t.clipX1; ++x) {
            const uint8_t was =
                drawn[std::size_t(y - t.clipY0) * width + std::size_t(x - t.clipX0)];
            const uint8_t now = t.pixels[std::ptrdiff_t(y) * t.pitch + x];
            if (was == now) continue;
            std::fprintf(stderr,
                         "frame drawn from its kept rows differs at window pixel (%d, %d): "
                         "kept %d, codes %d\n",
                         x, y, now, was);
            std::abort();
        }
}

// Draws a frame's runs straight into the window's rows, clipped once to the
// pane and to the frame's own canvas, through `table` when one is given.
void DrawFrameRows(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y,
                   const uint8_t* table) {
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    zr::ShapeImageHeader header;
    int32_t x0, y0, x1, y1;
    if (!FrameOf(archive, frame, header) || !GfxClipRect(pane, x0, y0, x1, y1)) return;
    // The canvas's top left in window pixels.
    const int64_t left = int64_t(pane->x0) + x, top = int64_t(pane->y0) + y;
    const int64_t clipX0 = std::max<int64_t>(x0, left), clipY0 = std::max<int64_t>(y0, top);
    const int64_t clipX1 = std::min<int64_t>(int64_t(x1) + 1, left + header.CanvasWidth());
    const int64_t clipY1 = std::min<int64_t>(int64_t(y1) + 1, top + header.CanvasHeight());
    if (clipX0 >= clipX1 || clipY0 >= clipY1) return;
    GfxMarkDrawn(pane->window, int32_t(clipX0), int32_t(clipY0), int32_t(clipX1 - 1),
                 int32_t(clipY1 - 1));
    const zr::ShapeRowTarget target{pane->window->pixels.data(),
                                    pane->window->width,
                                    int(clipX0),
                                    int(clipY0),
                                    int(clipX1),
                                    int(clipY1)};
    const std::span<const uint8_t> codes = archive->FrameCodes(frame);
    const int64_t codeX = left + header.left, codeY = top + header.top;
    const bool shade = table && table == gShadeTable;
    const GfxImage* kept = CodesApartFrom(codes, pane->window->pixels)
                               ? KeptFrameRows(codes, header.StoredRows())
                               : nullptr;
    if (!kept) {
        zr::DrawShapeRows(codes, header.StoredRows(), target, codeX, codeY, table, shade);
        return;
    }
    std::vector<uint8_t> before, drawn;
    if (KeptFrameRowsChecked()) {
        CopyRect(target, before, false);
        zr::DrawShapeRows(codes, header.StoredRows(), target, codeX, codeY, table, shade);
        CopyRect(target, drawn, false);
        CopyRect(target, before, true);
    }
    const int64_t pitch = pane->window->width;
    DrawImageSpans(*kept, pane->window->pixels.data() + codeY * pitch + codeX, pitch,
                   std::max<int64_t>(0, clipX0 - codeX),
                   std::min<int64_t>(kept->width, clipX1 - codeX),
                   std::max<int64_t>(0, clipY0 - codeY),
                   std::min<int64_t>(kept->height, clipY1 - codeY), table, shade);
    if (KeptFrameRowsChecked()) CheckKeptRows(target, drawn);
}

} // namespace

int32_t GfxShapeFrameCount(GfxShape shape) {
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    return archive ? archive->FrameCount() : 0;
}

GfxFrameSize GfxShapeFrameSize(GfxShape shape, int32_t frame) {
    std::optional<zr::ShapeArchive> parsed;
    zr::ShapeImageHeader header;
    if (!FrameOf(IndexOf(shape, parsed), frame, header)) return {};
    return {header.CanvasWidth(), header.CanvasHeight()};
}

void GfxDrawFrame(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y) {
    DrawFrameRows(pane, shape, frame, x, y, nullptr);
}

void GfxFillTiled(const GfxPane* pane, int32_t colour, GfxShape shape, int32_t frame) {
    GfxFill(pane, colour);
    int32_t x0, y0, x1, y1;
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    zr::ShapeImageHeader header;
    if (!FrameOf(archive, frame, header) || !GfxClipRect(pane, x0, y0, x1, y1)) return;
    const GfxShape indexed{shape.data, shape.size, archive};
    const int64_t w = header.CanvasWidth(), h = header.CanvasHeight();
    // The tile under the drawable top-left pixel and its neighbours to the
    // right and below cover one whole tile's width and height from there.
    const int64_t tileX = (int64_t(x0) - pane->x0) / w * w;
    const int64_t tileY = (int64_t(y0) - pane->y0) / h * h;
    for (int64_t dy : {int64_t(0), h})
        for (int64_t dx : {int64_t(0), w})
            DrawFrameRows(pane, indexed, frame, int32_t(tileX + dx), int32_t(tileY + dy), nullptr);
    // Every further pixel repeats the one a tile to its left or above: along
    // the first tile's rows the copies double what is done (always whole
    // tiles), then each row below copies the row a tile above it.
    uint8_t* const pixels = pane->window->pixels.data();
    const std::ptrdiff_t pitch = pane->window->width;
    const int64_t width = int64_t(x1) - x0 + 1;
    for (int64_t y = y0; y <= y1 && y < y0 + h; ++y) {
        uint8_t* row = pixels + y * pitch + x0;
        for (int64_t done = w; done < width; done *= 2)
            std::memcpy(row + done, row, std::size_t(std::min(done, width - done)));
    }
    for (int64_t y = y0 + h; y <= y1; ++y)
        std::memcpy(pixels + y * pitch + x0, pixels + (y - h) * pitch + x0, std::size_t(width));
}

void GfxSelectTable(const uint8_t* table) {
    gSelectedTable = table;
}
const uint8_t* GfxSelectedTable() {
    return gSelectedTable;
}
void GfxSetShadeTable(const uint8_t* table) {
    gShadeTable = table;
}
const uint8_t* GfxShadeTable() {
    return gShadeTable;
}

void GfxDrawFrameTranslated(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x,
                            int32_t y) {
    DrawFrameRows(pane, shape, frame, x, y, gSelectedTable);
}

bool GfxScaleFrame(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale, int32_t yScale,
                   GfxImage& image) {
    return ScaleFrameInto(shape, frame, angle, xScale, yScale, image, nullptr);
}

void GfxDrawImage(const GfxPane* pane, const GfxImage& image, int32_t x, int32_t y,
                  const uint8_t* table) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const int64_t left = int64_t(pane->x0) + x + image.x, top = int64_t(pane->y0) + y + image.y;
    const int64_t i0 = std::max<int64_t>(0, x0 - left), j0 = std::max<int64_t>(0, y0 - top);
    const int64_t i1 = std::min<int64_t>(image.width, int64_t(x1) + 1 - left);
    const int64_t j1 = std::min<int64_t>(image.height, int64_t(y1) + 1 - top);
    if (i0 >= i1 || j0 >= j1) return;
    GfxMarkDrawn(pane->window, int32_t(left + i0), int32_t(top + j0), int32_t(left + i1 - 1),
                 int32_t(top + j1 - 1));
    const int64_t pitch = pane->window->width;
    const bool shade = table && table == gShadeTable;
    if (image.rowSpans.size() == std::size_t(image.height) + 1) {
        DrawImageSpans(image, pane->window->pixels.data() + top * pitch + left, pitch, i0, i1, j0,
                       j1, table, shade);
        return;
    }
    for (int64_t j = j0; j < j1; ++j) {
        const uint8_t* from = image.pixels.data() + j * image.width;
        uint8_t* to = pane->window->pixels.data() + (top + j) * pitch + left;
        if (shade) {
            for (int64_t i = i0; i < i1; ++i)
                if (from[i] != zr::kShapeTransparent) to[i] = table[to[i]];
            continue;
        }
        for (int64_t i = i0; i < i1; ++i) {
            uint8_t v = from[i];
            if (v != zr::kShapeTransparent && table) v = table[v];
            if (v != zr::kShapeTransparent) to[i] = v;
        }
    }
}

void GfxDrawFrameScaled(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y,
                        void* work, int32_t angle, int32_t xScale, int32_t yScale,
                        int32_t throughTable) {
    int32_t x0, y0, x1, y1;
    if (!work || !GfxClipRect(pane, x0, y0, x1, y1)) return;
    // The pane's drawable pixels in the coordinates of the frame's scaled box.
    const int64_t left = int64_t(pane->x0) + x, top = int64_t(pane->y0) + y;
    const TargetWindow clip{x0 - left, y0 - top, int64_t(x1) + 1 - left, int64_t(y1) + 1 - top};
    // The picture lives only for this draw: its buffer is kept for the next.
    thread_local GfxImage image;
    if (ScaleFrameInto(shape, frame, angle, xScale, yScale, image, &clip))
        GfxDrawImage(pane, image, x, y, throughTable == 1 ? gSelectedTable : nullptr);
}

int32_t GfxCapturePane(const GfxPane* pane, int32_t transparent, int32_t w, int32_t h,
                       uint8_t* buffer) {
    if (!pane || w <= 0 || h <= 0 || w > 65536 || h > 65536 || int64_t(w) * h > kMaxCapturePixels)
        return 0;
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h), zr::kShapeTransparent);
    int32_t x0, y0, x1, y1;
    if (GfxClipRect(pane, x0, y0, x1, y1)) {
        // Only the part of the area that lies in the pane and its window is read.
        const int64_t i1 = std::min<int64_t>(w, int64_t(x1) + 1 - pane->x0);
        const int64_t j1 = std::min<int64_t>(h, int64_t(y1) + 1 - pane->y0);
        for (int64_t j = std::max<int64_t>(0, int64_t(y0) - pane->y0); j < j1; ++j)
            for (int64_t i = std::max<int64_t>(0, int64_t(x0) - pane->x0); i < i1; ++i) {
                const uint8_t v =
                    pane->window->pixels[std::size_t(pane->y0 + j) * pane->window->width +
                                         std::size_t(pane->x0 + i)];
                if (v != transparent) pixels[std::size_t(j) * w + std::size_t(i)] = v;
            }
    }
    zr::ShapeFrame f = zr::EncodeShapeFrame(pixels.data(), w, h);
    std::vector<uint8_t> bytes;
    zr::AppendShapeImageHeader(bytes, f.header);
    bytes.insert(bytes.end(), f.rows.begin(), f.rows.end());
    if (buffer) std::copy(bytes.begin(), bytes.end(), buffer);
    return int32_t(bytes.size());
}
