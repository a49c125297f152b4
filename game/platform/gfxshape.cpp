// Frames of sprite archives drawn into panes, and panes captured as frames,
// over the archive codec of shapefile.h.
#include "platform/gfx.h"

#include "common/shapefile.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const uint8_t* gSelectedTable = nullptr;

// Frames larger than this many pixels are not drawn (no real frame comes near).
constexpr int64_t kMaxFramePixels = 16 * 1024 * 1024;

// The archive's index: the one its holder parsed once, else read from the
// bytes into `parsed`; null when the bytes are not an archive.
const zr::ShapeArchive* IndexOf(GfxShape shape, std::optional<zr::ShapeArchive>& parsed) {
    if (shape.archive) return shape.archive;
    if (!shape.data) return nullptr;
    std::string error;
    parsed = zr::ShapeArchive::Parse({shape.data, shape.size}, error);
    return parsed ? &*parsed : nullptr;
}

// Frame `frame` of the archive and its header; false when the frame is
// missing, lies outside the data or has a canvas too large to draw.
bool FrameOf(const zr::ShapeArchive* archive, int32_t frame, zr::ShapeImageHeader& header) {
    if (!archive || frame < 0 || frame >= archive->FrameCount()) return false;
    std::string error;
    auto h = archive->FrameHeader(frame, error);
    if (!h || int64_t(h->CanvasWidth()) * h->CanvasHeight() > kMaxFramePixels) return false;
    header = *h;
    return true;
}

// Frame `frame` decoded onto its whole canvas, 255 where nothing is drawn.
bool DecodeCanvas(GfxShape shape, int32_t frame, std::vector<uint8_t>& canvas, int& w, int& h) {
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    zr::ShapeImageHeader header;
    if (!FrameOf(archive, frame, header)) return false;
    w = header.CanvasWidth();
    h = header.CanvasHeight();
    canvas.assign(std::size_t(w) * std::size_t(h), zr::kShapeTransparent);
    zr::ShapeSurface surface{canvas.data(), w, h, 1, w};
    DecodeShapeRows(archive->FrameCodes(frame), header.StoredRows(), surface, header.left,
                    header.top);
    return true;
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
    const zr::ShapeRowTarget target{pane->window->pixels.data(),
                                    pane->window->width,
                                    int(clipX0),
                                    int(clipY0),
                                    int(clipX1),
                                    int(clipY1)};
    zr::DrawShapeRows(archive->FrameCodes(frame), header.StoredRows(), target, left + header.left,
                      top + header.top, table);
}

} // namespace

int32_t GfxShapeFrameCount(GfxShape shape) {
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    return archive ? archive->FrameCount() : 0;
}

int32_t GfxShapeFrameSize(GfxShape shape, int32_t frame) {
    std::optional<zr::ShapeArchive> parsed;
    const zr::ShapeArchive* archive = IndexOf(shape, parsed);
    if (!archive) return 0;
    std::string error;
    auto header = archive->FrameHeader(frame, error);
    if (!header) return 0;
    return header->CanvasWidth() * 65536 + header->CanvasHeight();
}

void GfxDrawFrame(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y) {
    DrawFrameRows(pane, shape, frame, x, y, nullptr);
}

void GfxSelectTable(const uint8_t* table) {
    gSelectedTable = table;
}
const uint8_t* GfxSelectedTable() {
    return gSelectedTable;
}

void GfxDrawFrameTranslated(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x,
                            int32_t y) {
    DrawFrameRows(pane, shape, frame, x, y, gSelectedTable);
}

bool GfxScaleFrame(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale, int32_t yScale,
                   GfxImage& image) {
    if (xScale == 0 || yScale == 0) return false;
    std::vector<uint8_t> canvas;
    int w = 0, h = 0;
    if (!DecodeCanvas(shape, frame, canvas, w, h)) return false;
    const int64_t dw = int64_t(w) * std::abs(xScale) / 65536;
    const int64_t dh = int64_t(h) * std::abs(yScale) / 65536;
    if (dw <= 0 || dh <= 0 || dw * dh > kMaxFramePixels) return false;
    const double sx = xScale / 65536.0, sy = yScale / 65536.0;
    const double rad = -angle * M_PI / 1800.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double cx = dw / 2.0, cy = dh / 2.0;
    // The target pixels that can take a source pixel: the scaled box itself,
    // or, turned, the bounds of the turned box with two pixels to spare on
    // every side (never more than the box widened by its width and height).
    int64_t tx0 = 0, ty0 = 0, tx1 = dw, ty1 = dh;
    if (angle % 3600 != 0) {
        const int64_t reach = dw + dh;
        const double ex = std::abs(c) * cx + std::abs(s) * cy;
        const double ey = std::abs(s) * cx + std::abs(c) * cy;
        tx0 = std::max(-reach, int64_t(std::floor(cx - ex)) - 2);
        ty0 = std::max(-reach, int64_t(std::floor(cy - ey)) - 2);
        tx1 = std::min(dw + reach, int64_t(std::ceil(cx + ex)) + 2);
        ty1 = std::min(dh + reach, int64_t(std::ceil(cy + ey)) + 2);
        if ((tx1 - tx0) * (ty1 - ty0) > 2 * kMaxFramePixels) return false;
    }
    image.x = int32_t(tx0);
    image.y = int32_t(ty0);
    image.width = int32_t(tx1 - tx0);
    image.height = int32_t(ty1 - ty0);
    image.boxWidth = int32_t(dw);
    image.boxHeight = int32_t(dh);
    image.pixels.assign(std::size_t(image.width) * std::size_t(image.height),
                        zr::kShapeTransparent);
    // Each target pixel takes the source pixel it maps back to: turn back
    // about the box's centre, then undo the scale (a negative scale mirrors).
    uint8_t* out = image.pixels.data();
    for (int64_t ty = ty0; ty < ty1; ++ty) {
        for (int64_t tx = tx0; tx < tx1; ++tx, ++out) {
            double px = tx + 0.5 - cx, py = ty + 0.5 - cy;
            double ux = px * c - py * s + cx, uy = px * s + py * c + cy;
            if (ux < 0 || uy < 0 || ux >= dw || uy >= dh) continue;
            int64_t srcX = int64_t(ux / std::abs(sx)), srcY = int64_t(uy / std::abs(sy));
            if (srcX >= w) srcX = w - 1;
            if (srcY >= h) srcY = h - 1;
            if (sx < 0) srcX = w - 1 - srcX;
            if (sy < 0) srcY = h - 1 - srcY;
            *out = canvas[std::size_t(srcY) * w + std::size_t(srcX)];
        }
    }
    return true;
}

void GfxDrawImage(const GfxPane* pane, const GfxImage& image, int32_t x, int32_t y,
                  const uint8_t* table) {
    int32_t x0, y0, x1, y1;
    if (!GfxClipRect(pane, x0, y0, x1, y1)) return;
    const int64_t left = int64_t(pane->x0) + x + image.x, top = int64_t(pane->y0) + y + image.y;
    const int64_t i0 = std::max<int64_t>(0, x0 - left), j0 = std::max<int64_t>(0, y0 - top);
    const int64_t i1 = std::min<int64_t>(image.width, int64_t(x1) + 1 - left);
    const int64_t j1 = std::min<int64_t>(image.height, int64_t(y1) + 1 - top);
    const int64_t pitch = pane->window->width;
    for (int64_t j = j0; j < j1; ++j) {
        const uint8_t* from = image.pixels.data() + j * image.width;
        uint8_t* to = pane->window->pixels.data() + (top + j) * pitch + left;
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
    GfxImage image;
    if (work && GfxScaleFrame(shape, frame, angle, xScale, yScale, image))
        GfxDrawImage(pane, image, x, y, throughTable == 1 ? gSelectedTable : nullptr);
}

int32_t GfxCapturePane(const GfxPane* pane, int32_t transparent, int32_t w, int32_t h,
                       uint8_t* buffer) {
    if (!pane || w <= 0 || h <= 0 || w > 65536 || h > 65536 || int64_t(w) * h > kMaxFramePixels)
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
