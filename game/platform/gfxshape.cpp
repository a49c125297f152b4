// Frames of sprite archives drawn into panes, and panes captured as frames,
// over the archive codec of shapefile.h.
#include "platform/gfx.h"

#include "common/shapefile.h"

#include <cmath>
#include <string>

namespace {

const uint8_t* gSelectedTable = nullptr;

// Frames larger than this many pixels are not drawn (no real frame comes near).
constexpr int64_t kMaxFramePixels = 16 * 1024 * 1024;

std::optional<zr::ShapeArchive> Parse(GfxShape shape) {
    std::string error;
    if (!shape.data) return std::nullopt;
    return zr::ShapeArchive::Parse({shape.data, shape.size}, error);
}

// Frame `frame` decoded onto its whole canvas, 255 where nothing is drawn.
bool DecodeCanvas(GfxShape shape, int32_t frame, std::vector<uint8_t>& canvas, int& w, int& h) {
    auto archive = Parse(shape);
    if (!archive || frame < 0 || frame >= archive->FrameCount()) return false;
    std::string error;
    auto header = archive->FrameHeader(frame, error);
    if (!header) return false;
    w = header->CanvasWidth();
    h = header->CanvasHeight();
    if (int64_t(w) * h > kMaxFramePixels) return false;
    canvas.assign(std::size_t(w) * std::size_t(h), zr::kShapeTransparent);
    zr::ShapeSurface surface{canvas.data(), w, h, 1, w};
    return archive->DecodeFrame(frame, surface, header->left, header->top, error).has_value();
}

void Blit(const GfxPane* pane, const std::vector<uint8_t>& canvas, int w, int h, int32_t x,
          int32_t y, const uint8_t* table) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            uint8_t v = canvas[std::size_t(j) * w + i];
            if (v == zr::kShapeTransparent) continue;
            if (table) v = table[v];
            if (v != zr::kShapeTransparent) GfxSetPixel(pane, x + i, y + j, v);
        }
    }
}

} // namespace

int32_t GfxShapeFrameCount(GfxShape shape) {
    auto archive = Parse(shape);
    return archive ? archive->FrameCount() : 0;
}

int32_t GfxShapeFrameSize(GfxShape shape, int32_t frame) {
    auto archive = Parse(shape);
    if (!archive) return 0;
    std::string error;
    auto header = archive->FrameHeader(frame, error);
    if (!header) return 0;
    return header->CanvasWidth() * 65536 + header->CanvasHeight();
}

void GfxDrawFrame(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y) {
    std::vector<uint8_t> canvas;
    int w = 0, h = 0;
    if (DecodeCanvas(shape, frame, canvas, w, h)) Blit(pane, canvas, w, h, x, y, nullptr);
}

void GfxSelectTable(const uint8_t* table) {
    gSelectedTable = table;
}
const uint8_t* GfxSelectedTable() {
    return gSelectedTable;
}

void GfxDrawFrameTranslated(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x,
                            int32_t y) {
    std::vector<uint8_t> canvas;
    int w = 0, h = 0;
    if (DecodeCanvas(shape, frame, canvas, w, h)) Blit(pane, canvas, w, h, x, y, gSelectedTable);
}

void GfxDrawFrameScaled(const GfxPane* pane, GfxShape shape, int32_t frame, int32_t x, int32_t y,
                        void* work, int32_t angle, int32_t xScale, int32_t yScale,
                        int32_t throughTable) {
    if (!work || xScale == 0 || yScale == 0) return;
    std::vector<uint8_t> canvas;
    int w = 0, h = 0;
    if (!DecodeCanvas(shape, frame, canvas, w, h)) return;
    const uint8_t* table = throughTable == 1 ? gSelectedTable : nullptr;
    const int64_t dw = int64_t(w) * std::abs(xScale) / 65536;
    const int64_t dh = int64_t(h) * std::abs(yScale) / 65536;
    if (dw <= 0 || dh <= 0 || dw * dh > kMaxFramePixels) return;
    const double sx = xScale / 65536.0, sy = yScale / 65536.0;
    // Each target pixel takes the source pixel it maps back to: turn back
    // about the box's centre, then undo the scale (a negative scale mirrors).
    const double rad = -angle * M_PI / 1800.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double cx = dw / 2.0, cy = dh / 2.0;
    int64_t reach = dw + dh;
    if (angle % 3600 == 0) reach = 0;
    for (int64_t ty = -reach; ty < dh + reach; ++ty) {
        for (int64_t tx = -reach; tx < dw + reach; ++tx) {
            double px = tx + 0.5 - cx, py = ty + 0.5 - cy;
            double ux = px * c - py * s + cx, uy = px * s + py * c + cy;
            if (ux < 0 || uy < 0 || ux >= dw || uy >= dh) continue;
            int64_t srcX = int64_t(ux / std::abs(sx)), srcY = int64_t(uy / std::abs(sy));
            if (srcX >= w) srcX = w - 1;
            if (srcY >= h) srcY = h - 1;
            if (sx < 0) srcX = w - 1 - srcX;
            if (sy < 0) srcY = h - 1 - srcY;
            uint8_t v = canvas[std::size_t(srcY) * w + std::size_t(srcX)];
            if (v == zr::kShapeTransparent) continue;
            if (table) v = table[v];
            if (v != zr::kShapeTransparent) GfxSetPixel(pane, x + int32_t(tx), y + int32_t(ty), v);
        }
    }
}

int32_t GfxCapturePane(const GfxPane* pane, int32_t transparent, int32_t w, int32_t h,
                       uint8_t* buffer) {
    if (!pane || w <= 0 || h <= 0 || w > 65536 || h > 65536 || int64_t(w) * h > kMaxFramePixels)
        return 0;
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h), zr::kShapeTransparent);
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            int32_t v = GfxGetPixel(pane, i, j);
            if (v >= 0 && v != transparent) pixels[std::size_t(j) * w + i] = uint8_t(v);
        }
    }
    zr::ShapeFrame f = zr::EncodeShapeFrame(pixels.data(), w, h);
    std::vector<uint8_t> bytes;
    zr::AppendShapeImageHeader(bytes, f.header);
    bytes.insert(bytes.end(), f.rows.begin(), f.rows.end());
    if (buffer) std::copy(bytes.begin(), bytes.end(), buffer);
    return int32_t(bytes.size());
}
