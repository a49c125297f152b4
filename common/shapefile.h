// Sprite archives (".shp"): the one reader and writer of the format that the
// game, its graphics layer and the sprite editor all use.
//
// An archive is, little-endian throughout: the version text "1.10", a signed
// 32-bit image count n, n entries of (image offset, palette offset), then the
// images and palette blocks at those offsets. An image is a 24-byte
// `ShapeImageHeader` followed by its rows of run codes:
//   0           end of the row;
//   1, k        k transparent pixels (0..255);
//   2k, v       k pixels of colour v (k = 1..127);
//   2k+1, k px  k literal pixels (k = 1..127).
// Colour 255 is transparent. A palette block is a signed 32-bit count and
// count entries of (palette index, red, green, blue) in 6-bit units (0..63).
//
// Everything read from a file is checked against the bytes at hand: a bad
// offset or count gives an error text and never a read outside the data.
// How a program places the first stored row and column (the game puts it at
// the header's left and top; the sprite editor at 0 when they are negative)
// is the caller's choice: the decoder takes the destination of the first
// stored pixel.
#pragma once

#include "common/paletteentry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zr {

inline constexpr uint8_t kShapeTransparent = 255;
inline constexpr std::size_t kShapeImageHeaderSize = 24;
inline constexpr std::size_t kShapeIndexStart = 8; // first (image, palette) entry
inline constexpr std::size_t kShapeEntrySize = 8;

// The 24 bytes in front of every image's rows.
struct ShapeImageHeader {
    uint16_t height = 0; // 0: canvas height less one (the largest row)
    uint16_t width = 0;  // 2: canvas width less one (the largest column)
    int32_t offsets = 0; // 4: reserved (0) in the game; the sprite editor keeps an
                         //    X offset in the low and a signed Y offset in the high 16 bits
    int32_t left = 0;    // 8: box of the opaque pixels, inclusive, canvas coordinates;
    int32_t top = 0;     // 12: every stored row starts at column `left`, the rows
    int32_t right = 0;   // 16: run from `top` to `bottom`
    int32_t bottom = 0;  // 20

    int CanvasWidth() const { return width + 1; }
    int CanvasHeight() const { return height + 1; }
    // Number of stored rows: bottom - top + 1, none when the box is empty.
    int64_t StoredRows() const { return bottom >= top ? int64_t(bottom) - int64_t(top) + 1 : 0; }
};

// Reads and writes the 24 header bytes (the caller guarantees 24 bytes).
ShapeImageHeader ReadShapeImageHeader(const uint8_t* bytes);
void AppendShapeImageHeader(std::vector<uint8_t>& out, const ShapeImageHeader& header);

struct ShapeIndexEntry {
    uint32_t imageOffset = 0;
    uint32_t paletteOffset = 0; // 0 (or any value below 1 as a signed number): no palette
    bool HasPalette() const { return static_cast<int32_t>(paletteOffset) >= 1; }
};

// One entry of a palette block, as stored: components in 6-bit units.
struct ShapePaletteEntry {
    uint8_t index = 0;
    uint8_t red = 0, green = 0, blue = 0;
};

// 6-bit palette units to the 8-bit colour of a palette table and back. The
// shift keeps 8 bits, so stored values above 63 wrap as they always have.
inline uint8_t SixBitToColour(uint8_t v) {
    return static_cast<uint8_t>(v << 2);
}
inline uint8_t ColourToSixBit(uint8_t v) {
    return static_cast<uint8_t>(v >> 2);
}

// Sets the palette entries a block names (each at its own index); other
// entries of `palette` are left as they are.
void ApplyShapePalette(std::span<const ShapePaletteEntry> block,
                       std::array<PaletteEntry, 256>& palette);
// A block of entries first..first+count-1 of an 8-bit palette in 6-bit units.
std::vector<ShapePaletteEntry> MakeShapePalette(const std::array<PaletteEntry, 256>& palette,
                                                int first, int count);

// One run of row codes.
struct ShapeRun {
    enum Kind : uint8_t { EndOfRow, Skip, Repeat, Literal };
    Kind kind = EndOfRow;
    int count = 0;                   // pixels of the run (0 for the row end)
    uint8_t value = 0;               // colour of a repeat run
    const uint8_t* pixels = nullptr; // colours of a literal run
};

// Walks run codes one run at a time, never past the bytes it was given. A run
// whose payload is cut off by the end of the data ends the walk and marks it
// truncated.
class ShapeRunReader {
  public:
    explicit ShapeRunReader(std::span<const uint8_t> codes) : codes_(codes) {}

    // The next run; false at the end of the data.
    bool Next(ShapeRun& run) {
        if (pos_ >= codes_.size()) return false;
        const uint8_t c = codes_[pos_];
        if (c == 0) {
            ++pos_;
            run = ShapeRun{ShapeRun::EndOfRow, 0, 0, nullptr};
            return true;
        }
        const std::size_t payload = (c & 1) && c >= 3 ? c / 2 : 1;
        if (pos_ + 1 + payload > codes_.size()) {
            truncated_ = true;
            pos_ = codes_.size();
            return false;
        }
        const uint8_t* p = codes_.data() + pos_ + 1;
        pos_ += 1 + payload;
        if (c == 1)
            run = ShapeRun{ShapeRun::Skip, p[0], 0, nullptr};
        else if (c & 1)
            run = ShapeRun{ShapeRun::Literal, c / 2, 0, p};
        else
            run = ShapeRun{ShapeRun::Repeat, c / 2, p[0], nullptr};
        return true;
    }
    bool Truncated() const { return truncated_; }
    // Bytes consumed so far.
    std::size_t Position() const { return pos_; }

  private:
    std::span<const uint8_t> codes_;
    std::size_t pos_ = 0;
    bool truncated_ = false;
};

// An 8-bit destination of `width` x `height` pixels; pixel (x, y) lives at
// pixels[x * xStride + y * yStride], so row-major screens and column-major
// editor buffers are both targets.
struct ShapeSurface {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t xStride = 1;
    std::ptrdiff_t yStride = 0;
    uint8_t& At(int x, int y) const { return pixels[x * xStride + y * yStride]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

struct ShapeDecodeResult {
    bool truncated = false;    // the codes ended before the last row did
    int rowsDecoded = 0;       // end-of-row codes read (or rows ended by the data's end)
    std::size_t codeBytes = 0; // bytes of codes consumed
    // One more than the highest column and row placed in the surface, by any
    // run, transparent runs included (0 when nothing landed inside).
    int extentColumns = 0;
    int extentRows = 0;
};

// Decodes `rowCount` rows of codes with the first stored pixel at (x0, y0).
// Opaque pixels outside the surface are dropped; transparent runs only move
// the column (with `writeTransparent` they store 255).
ShapeDecodeResult DecodeShapeRows(std::span<const uint8_t> codes, int64_t rowCount,
                                  const ShapeSurface& target, int x0, int y0,
                                  bool writeTransparent = false);

// A row-major 8-bit destination that run codes are drawn into directly:
// pixel (x, y) lives at pixels[y * pitch + x], and only the clip rectangle
// [clipX0, clipX1) x [clipY0, clipY1) is ever written.
struct ShapeRowTarget {
    uint8_t* pixels = nullptr;
    std::ptrdiff_t pitch = 0;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// Draws the n pixels of `from` that are not transparent over `to`.
void DrawOpaquePixels(uint8_t* to, const uint8_t* from, std::size_t n);

// Draws `rowCount` rows of codes with the first stored pixel at (x0, y0):
// transparent pixels are not drawn, and with a table colour v is drawn as
// table[v] unless that is transparent. With `shadeBelow` the table darkens
// instead: every visible pixel turns the pixel under it, p, into table[p].
// Rows below the clip rectangle are not read. False when the codes end before
// the last row that could be drawn (what was drawn by then stays).
bool DrawShapeRows(std::span<const uint8_t> codes, int64_t rowCount, const ShapeRowTarget& target,
                   int64_t x0, int64_t y0, const uint8_t* table = nullptr, bool shadeBelow = false);

// The most rows or columns the box of an image's visible pixels may span in
// an archive the game draws from (no sprite of the game comes near it).
inline constexpr int64_t kShapeMaxBoxSide = 4096;
// The most pixels that box may hold: a drawing decodes at most this many,
// however the header's sides are shaped. A full 640 x 480 screen, the
// largest picture the game draws, needs less than a third of it.
inline constexpr int64_t kShapeMaxBoxPixels = int64_t(1) << 20;

// A parsed archive: a view over bytes the caller keeps alive.
class ShapeArchive {
  public:
    // Checks the index against the data: at least 8 bytes, a count that is not
    // negative and whose entries all lie inside the data. Image and palette
    // offsets are checked when they are used.
    static std::optional<ShapeArchive> Parse(std::span<const uint8_t> bytes, std::string& error);
    // Parse, then CheckImageBoxes: how the game reads the archives it draws.
    static std::optional<ShapeArchive> ParseDrawable(std::span<const uint8_t> bytes,
                                                     std::string& error);

    // Every image whose header lies inside the data claims no more rows and
    // columns than its codes can hold: each stored row ends with a byte of
    // its own, each two bytes of codes move a row at most 255 columns on,
    // neither side of the box exceeds kShapeMaxBoxSide and the box holds no
    // more than kShapeMaxBoxPixels. False with an error
    // text naming the first image that claims more. (An image whose header
    // lies outside the data stays a missing image.)
    bool CheckImageBoxes(std::string& error) const;

    int FrameCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<ShapeIndexEntry>& Entries() const { return entries_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

    // Image k's header; none with an error text when k is out of range or the
    // 24 bytes do not lie inside the data.
    std::optional<ShapeImageHeader> FrameHeader(int k, std::string& error) const;
    // Image k's header read once when the archive was parsed; null when k is
    // out of range or the 24 bytes do not lie inside the data.
    const ShapeImageHeader* HeaderOf(int k) const {
        return k >= 0 && k < FrameCount() && headers_[std::size_t(k)].present
                   ? &headers_[std::size_t(k)].header
                   : nullptr;
    }
    // Image k's row codes: from after its header to the end of the data.
    std::span<const uint8_t> FrameCodes(int k) const;
    // Image k's palette block. False with an error text when k has no block,
    // the count is negative or the block runs past the data; `out` then holds
    // the entries that lie inside the data.
    bool FramePalette(int k, std::vector<ShapePaletteEntry>& out, std::string& error) const;

    // Decodes image k with its first stored pixel at (x0, y0): the game passes
    // (left, top); a program that reads the box otherwise passes its own.
    std::optional<ShapeDecodeResult> DecodeFrame(int k, const ShapeSurface& target, int x0, int y0,
                                                 std::string& error) const;

  private:
    std::span<const uint8_t> bytes_;
    std::vector<ShapeIndexEntry> entries_;
    struct KnownHeader {
        ShapeImageHeader header;
        bool present = false; // the header lies inside the data
    };
    std::vector<KnownHeader> headers_; // by image, read in Parse
};

// --- Writing ---------------------------------------------------------------

// Encodes one row of `count` pixels, ending with code 0: a trailing
// transparent run becomes the row end (a row transparent from its start keeps
// one skip run), three or more equal pixels a repeat run (at most 127), any
// others literal runs (at most 127).
void EncodeShapeRow(const uint8_t* pixels, int count, std::vector<uint8_t>& out);

// An image ready to be written: its header and its row codes.
struct ShapeFrame {
    ShapeImageHeader header;
    std::vector<uint8_t> rows;
    int palette = -1; // block of the archive's palette list, -1 none
};

// Encodes a canvas of `width` x `height` pixels (pixel (x, y) at
// pixels[y * width + x]): the box is that of the non-transparent pixels, and
// the rows from top to bottom start at its left. A canvas with no opaque
// pixel gets the box (0, 0, 0, 0) with one transparent row.
ShapeFrame EncodeShapeFrame(const uint8_t* pixels, int width, int height);

// The whole archive: frames in order, then the palette blocks; each frame's
// palette offset points at its block (0 when it has none). Error text when a
// frame names a block that is not in the list or the archive outgrows 32-bit
// offsets.
std::optional<std::vector<uint8_t>>
BuildShapeArchive(const std::vector<ShapeFrame>& frames,
                  const std::vector<std::vector<ShapePaletteEntry>>& palettes, std::string& error);
// Builds and writes through a temporary file; false with an error text.
bool WriteShapeArchive(const std::filesystem::path& file, const std::vector<ShapeFrame>& frames,
                       const std::vector<std::vector<ShapePaletteEntry>>& palettes,
                       std::string& error);

// Little-endian helpers for programs that patch archives in place.
uint32_t ReadLe32(const uint8_t* p);
void WriteLe32(uint8_t* p, uint32_t v);
void AppendLe32(std::vector<uint8_t>& out, uint32_t v);

} // namespace zr
