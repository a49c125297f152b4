// The sprite editor's working data: the pixel and bitmap buffers, the two
// palettes and the key colour that stands for transparency in bitmaps.
#pragma once

#include "common/paletteentry.h"
#include "common/shapefile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyptor {

using zr::PaletteEntry;
using Palette = std::array<PaletteEntry, 256>;

inline constexpr int kBufferColumns = 839;
inline constexpr int kBufferRows = 649;
inline constexpr int kMaxImages = 10000;
// Archives are read whole; nothing the game ships comes near this.
inline constexpr std::size_t kMaxArchiveBytes = std::size_t(512) << 20;
inline constexpr uint8_t kTransparent = zr::kShapeTransparent;

// In every bitmap the editor reads, writes or shows, this colour is index 255.
inline constexpr PaletteEntry kKeyColour{255, 225, 225};

inline bool IsKeyColour(PaletteEntry c) {
    return c.r == kKeyColour.r && c.g == kKeyColour.g && c.b == kKeyColour.b;
}

// 839 x 649 palette indexes, column by column; 255 is transparent.
class PixelBuffer {
  public:
    PixelBuffer() : pixels_(std::size_t(kBufferColumns) * kBufferRows, kTransparent) {}
    // Makes every pixel transparent: those of the columns written since the
    // last clear, the others being so already.
    void Clear() {
        if (written_.from < written_.to)
            std::fill(pixels_.begin() + std::ptrdiff_t(written_.from) * kBufferRows,
                      pixels_.begin() + std::ptrdiff_t(written_.to) * kBufferRows, kTransparent);
        written_ = {};
    }
    // Pixels outside the buffer read as transparent.
    uint8_t Get(int x, int y) const {
        return Inside(x, y) ? pixels_[std::size_t(x) * kBufferRows + y] : kTransparent;
    }
    void Set(int x, int y, uint8_t v) {
        if (!Inside(x, y)) return;
        pixels_[std::size_t(x) * kBufferRows + y] = v;
        written_.from = std::min(written_.from, x);
        written_.to = std::max(written_.to, x + 1);
    }
    static bool Inside(int x, int y) {
        return x >= 0 && y >= 0 && x < kBufferColumns && y < kBufferRows;
    }
    // The buffer as a decode target of the archive codec.
    // A decode may write any column of it.
    zr::ShapeSurface Surface() {
        written_ = {0, kBufferColumns};
        return {pixels_.data(), kBufferColumns, kBufferRows, kBufferRows, 1};
    }

  private:
    std::vector<uint8_t> pixels_;
    // The columns from..to-1 that may hold other than transparent.
    struct Columns {
        int from = kBufferColumns, to = 0;
    } written_;
};

// The last imported bitmap: up to 839 x 649 colours.
struct BitmapBuffer {
    int width = 0;
    int height = 0;
    std::vector<PaletteEntry> pixels; // row by row, width * height
    PaletteEntry At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// The colour a canvas pixel shows: the key colour for 255, else the palette's.
inline PaletteEntry CanvasColour(const Palette& palette, uint8_t index) {
    return index == kTransparent ? kKeyColour : palette[index];
}
inline PaletteEntry CanvasColourAt(const PixelBuffer& pixels, const Palette& palette, int x,
                                   int y) {
    return CanvasColour(palette, pixels.Get(x, y));
}

// The palette the editor starts with: the game's screen palette.
Palette StartupPalette();

// The entry 0..254 of `palette` nearest to a colour by |dr| + |dg| + |db|,
// the lower index on equal distances; the key colour itself gives 255. With
// `noFlash` the colour-cycling entries 112..127 and 224..254 are never chosen.
uint8_t NearestPaletteIndex(const Palette& palette, PaletteEntry colour, bool noFlash);
// The same scan with no key-colour test and no skipped entries (used when
// images are remapped between palettes).
uint8_t NearestPaletteEntry(const Palette& palette, PaletteEntry colour);

} // namespace glyptor
