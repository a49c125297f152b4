/*
 * Reads, draws and writes sprite archives whose images are rows of run codes. On the reading side,
 * parsing checks the index and caches the image headers, and the frame methods then use those
 * headers and offsets to reach codes and palettes. DecodeShapeRows walks the codes through
 * ShapeRunReader and reports how far they reached, while DrawShapeRows parses them itself and
 * clips to a rectangle. On the writing side, a canvas becomes a box and encoded rows, and the
 * archive builder works out the offsets before it emits the bytes. A ShapeArchive holds only a
 * view, so the bytes behind it must outlive it.
 */
#include "common/shapefile.h"

#include "common/safefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace zr {

// Puts the value together byte by byte, so neither the machine's byte order nor the alignment of p
// matters. The caller guarantees four readable bytes.
uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void WriteLe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4];
    WriteLe32(b, v);
    out.insert(out.end(), b, b + 4);
}

ShapeImageHeader ReadShapeImageHeader(const uint8_t* p) {
    ShapeImageHeader h;
    h.height = uint16_t(p[0] | p[1] << 8);
    h.width = uint16_t(p[2] | p[3] << 8);
    // The box fields are signed: four stored bytes of 0xFF read as -1.
    h.offsets = static_cast<int32_t>(ReadLe32(p + 4));
    h.left = static_cast<int32_t>(ReadLe32(p + 8));
    h.top = static_cast<int32_t>(ReadLe32(p + 12));
    h.right = static_cast<int32_t>(ReadLe32(p + 16));
    h.bottom = static_cast<int32_t>(ReadLe32(p + 20));
    return h;
}

void AppendShapeImageHeader(std::vector<uint8_t>& out, const ShapeImageHeader& h) {
    out.push_back(uint8_t(h.height));
    out.push_back(uint8_t(h.height >> 8));
    out.push_back(uint8_t(h.width));
    out.push_back(uint8_t(h.width >> 8));
    // The order of this list is the order in the file and must match ReadShapeImageHeader. Two
    // 16-bit sizes and five 32-bit values make up the 24 bytes.
    for (int32_t v : {h.offsets, h.left, h.top, h.right, h.bottom})
        AppendLe32(out, static_cast<uint32_t>(v));
}

void ApplyShapePalette(std::span<const ShapePaletteEntry> block,
                       std::array<PaletteEntry, 256>& palette) {
    // An entry's index is a byte, so it cannot leave the 256-entry palette. When a block names an
    // index twice, the later entry wins.
    for (const ShapePaletteEntry& e : block)
        palette[e.index] = {SixBitToColour(e.red), SixBitToColour(e.green), SixBitToColour(e.blue)};
}

std::vector<ShapePaletteEntry> MakeShapePalette(const std::array<PaletteEntry, 256>& palette,
                                                int first, int count) {
    std::vector<ShapePaletteEntry> block;
    // A negative first moves the start up to 0 but leaves the end alone: first -2 with count 5
    // gives entries 0, 1 and 2.
    for (int i = std::max(first, 0); i < first + count && i < 256; ++i)
        block.push_back({uint8_t(i), ColourToSixBit(palette[i].r), ColourToSixBit(palette[i].g),
                         ColourToSixBit(palette[i].b)});
    return block;
}

ShapeDecodeResult DecodeShapeRows(std::span<const uint8_t> codes, int64_t rowCount,
                                  const ShapeSurface& target, int x0, int y0,
                                  bool writeTransparent) {
    ShapeDecodeResult result;
    ShapeRunReader reader(codes);
    ShapeRun run;
    // The position is kept in 64 bits because it goes on counting outside the surface, where a
    // long row of runs could pass the range of an int.
    int64_t x = x0, y = y0;
    // Marks the span [x, x + n) of the current row as placed and returns the
    // part of it that lies inside the surface.
    auto clip = [&](int n, int64_t& from, int64_t& to) {
        // With x = -3, n = 5 and a width of 640 the visible part is 0 to 2, and a literal run then
        // starts at its fourth pixel, since i - x is 3.
        from = std::max<int64_t>(x, 0);
        to = std::min<int64_t>(x + n, target.width);
        if (y < 0 || y >= target.height || from >= to) return false;
        result.extentColumns = std::max(result.extentColumns, int(to));
        result.extentRows = std::max(result.extentRows, int(y) + 1);
        return true;
    };
    while (result.rowsDecoded < rowCount) {
        // Next fails both at the plain end of the data and at a run that is cut off. Rows are
        // still owed at this point, so either one means truncated.
        if (!reader.Next(run)) {
            result.truncated = true;
            break;
        }
        int64_t from, to;
        switch (run.kind) {
        case ShapeRun::EndOfRow:
            ++result.rowsDecoded;
            ++y;
            x = x0;
            continue;
        case ShapeRun::Skip:
            // clip comes first in the condition so that a transparent run widens the extents even
            // when nothing is stored for it.
            if (clip(run.count, from, to) && writeTransparent)
                for (int64_t i = from; i < to; ++i)
                    target.At(int(i), int(y)) = kShapeTransparent;
            break;
        case ShapeRun::Repeat:
            if (clip(run.count, from, to))
                for (int64_t i = from; i < to; ++i)
                    target.At(int(i), int(y)) = run.value;
            break;
        case ShapeRun::Literal:
            if (clip(run.count, from, to))
                for (int64_t i = from; i < to; ++i)
                    target.At(int(i), int(y)) = run.pixels[i - x];
            break;
        }
        // The column moves by the whole run, not by its visible part, or the runs after a clipped
        // one would land in the wrong place.
        x += run.count;
    }
    result.codeBytes = reader.Position();
    return result;
}

namespace {

// The bytes of an 8-pixel word that are transparent, as 0xFF, the others 0.
uint64_t TransparentBytes(uint64_t pixels) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = ~pixels; // transparent bytes are now 0
    // The top bit of each byte of t is set where x's byte is not 0; no carry
    // crosses a byte.
    const uint64_t t = ((x & kLow7) + kLow7) | x;
    // A transparent byte 0xFF has x = 0 and t = 0, which leaves only the top bit, shifted down to
    // 1 and multiplied to 0xFF. For 0xFE, x is 1 and t is 0x81, so nothing is left and the result
    // is 0.
    return (~(t | kLow7) >> 7) * 0xFF;
}

} // namespace

// Eight (or four) pixels at a time where there are so many: a word of
// pixels is blended with what lies under it by its transparent bytes.
// Blending a pixel twice gives what blending it once did, so the last word
// may overlap the one before it.
void DrawOpaquePixels(uint8_t* to, const uint8_t* from, std::size_t n) {
    // A word store would reach past so short a run, so these pixels go one by one.
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (from[i] != kShapeTransparent) to[i] = from[i];
        return;
    }
    // Two four-byte words cover 4 to 7 pixels: for n = 5 they start at 0 and 1 and share three
    // pixels.
    if (n < 8) {
        auto blend4 = [&](std::size_t i) {
            uint32_t s, d;
            std::memcpy(&s, from + i, 4);
            const auto clear = uint32_t(TransparentBytes(s)); // the top half reads as opaque
            // The pixels underneath are fetched only when some of them must show through; a fully
            // opaque word is stored directly.
            if (clear) {
                std::memcpy(&d, to + i, 4);
                s = (s & ~clear) | (d & clear);
            }
            std::memcpy(to + i, &s, 4);
        };
        blend4(0);
        blend4(n - 4);
        return;
    }
    auto blend = [&](std::size_t i) {
        uint64_t s, d;
        std::memcpy(&s, from + i, 8);
        const uint64_t clear = TransparentBytes(s);
        if (clear) {
            std::memcpy(&d, to + i, 8);
            s = (s & ~clear) | (d & clear);
        }
        std::memcpy(to + i, &s, 8);
    };
    for (std::size_t i = 0; i + 8 <= n; i += 8)
        blend(i);
    // For n = 20 the loop handles 0 to 15 and this last word starts at 12, so no store goes beyond
    // the run.
    if (n % 8) blend(n - 8);
}

namespace {

// Sets n pixels to v: a short run (the most of them in small tiles) with a
// few word stores instead of a call.
void FillPixels(uint8_t* to, uint8_t v, std::size_t n) {
    if (n >= 32) {
        std::memset(to, v, n);
        return;
    }
    // The multiplication copies v into all eight bytes, so the word looks the same in any byte
    // order.
    const uint64_t word = 0x0101010101010101ull * v;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8)
            std::memcpy(to + i, &word, 8);
        // Overlaps what the loop stored to cover the remainder: for n = 13 the words start at 0
        // and 5.
        std::memcpy(to + n - 8, &word, 8);
    } else if (n >= 4) {
        const uint32_t half = uint32_t(word);
        std::memcpy(to, &half, 4);
        std::memcpy(to + n - 4, &half, 4);
    } else {
        if (n > 0) to[0] = v;
        if (n > 1) to[1] = v;
        if (n > 2) to[2] = v;
    }
}

// DrawShapeRows for a frame with no table whose first stored pixel lies
// inside the clip rectangle's top and left edges: every run starts right
// of the left edge, and only the right edge can cut one. `line` is the
// window's row y0.
bool DrawRowsPlain(const uint8_t* p, const uint8_t* end, int64_t rows, uint8_t* line,
                   std::ptrdiff_t pitch, int64_t x0, int64_t clipX1) {
    for (int64_t r = 0; r < rows; ++r, line += pitch) {
        int64_t x = x0;
        for (;;) {
            if (p >= end) return false;
            const uint8_t c = *p++;
            if (c == 0) break;
            // Every code other than 0 is followed by at least one byte: a count, a colour or the
            // first literal pixel. This check therefore covers the single-byte reads below, and
            // only literal runs need another.
            if (end == p) return false;
            if (c == 1) { // transparent: its count follows
                x += *p++;
                continue;
            }
            // Half the code is the length in both forms: 6 repeats one colour three times, and 7
            // is followed by three pixels.
            const int n = c / 2;
            const int64_t to = std::min(x + n, clipX1);
            if (c & 1) { // n pixels follow
                if (end - p < n) return false;
                // Once x has passed the right edge, to is smaller than x, and to - x would turn
                // into a huge unsigned length without this test.
                if (x < to) DrawOpaquePixels(line + x, p, std::size_t(to - x));
                // Steps over the whole run even when its right part was cut, because the next code
                // comes after all n pixels.
                p += n;
            } else { // one pixel n times
                const uint8_t v = *p++;
                if (v != kShapeTransparent && x < to) FillPixels(line + x, v, std::size_t(to - x));
            }
            x += n;
        }
    }
    return true;
}

} // namespace

bool DrawShapeRows(std::span<const uint8_t> codes, int64_t rowCount, const ShapeRowTarget& target,
                   int64_t x0, int64_t y0, const uint8_t* table, bool shadeBelow) {
    const uint8_t* p = codes.data();
    const uint8_t* const end = p + codes.size();
    // Held apart from the target: the pixels written could alias it.
    const int64_t clipX0 = target.clipX0, clipX1 = target.clipX1, clipY0 = target.clipY0;
    uint8_t* const pixels = target.pixels;
    const std::ptrdiff_t pitch = target.pitch;
    // Nothing from the clip's bottom down can be drawn: those rows are left unread.
    const int64_t rows = std::min<int64_t>(rowCount, int64_t(target.clipY1) - y0);
    // rows already ends at the clip's bottom, so with y0 at or below its top no row needs a
    // vertical test in the short path.
    if (!table && x0 >= clipX0 && y0 >= clipY0)
        return DrawRowsPlain(p, end, rows, pixels + y0 * pitch, pitch, x0, clipX1);
    for (int64_t y = y0; y < y0 + rows; ++y) {
        // Rows above the clip still have to be walked, since the codes store no row lengths to
        // jump by. A null line means read but do not draw.
        uint8_t* line = y >= clipY0 ? pixels + y * pitch : nullptr;
        int64_t x = x0;
        for (;;) {
            if (p >= end) return false;
            const uint8_t c = *p++;
            if (c == 0) break;
            // The bytes after the code: code 7 carries three pixels, while code 1 (its count) and
            // the even codes (their colour) carry one byte.
            const std::size_t payload = (c & 1) && c >= 3 ? c / 2 : 1;
            if (std::size_t(end - p) < payload) return false;
            const uint8_t* run = p;
            // p moves on before any drawing, so a clipped or hidden run cannot upset the reading
            // of the next one; run keeps the start of the payload.
            p += payload;
            const int n = c == 1 ? run[0] : c / 2;
            const int64_t from = std::max(x, clipX0);
            const int64_t to = std::min(x + n, clipX1);
            if (line && c != 1 && from < to) {
                // The run's pixels only say where to shade, and their colours are not used.
                // Without a table shadeBelow has no effect and the run is drawn as usual.
                if (shadeBelow && table) {
                    for (int64_t i = from; i < to; ++i)
                        if (((c & 1) ? run[i - x] : run[0]) != kShapeTransparent)
                            line[i] = table[line[i]];
                } else if ((c & 1) && !table) {
                    // from - x skips the pixels that the left edge cut off.
                    DrawOpaquePixels(line + from, run + (from - x), std::size_t(to - from));
                } else if (c & 1) {
                    // Transparency is tested twice: a source pixel of 255 must not go through the
                    // table, and a table result of 255 must not be stored.
                    for (int64_t i = from; i < to; ++i) {
                        uint8_t v = run[i - x];
                        if (v != kShapeTransparent && table) v = table[v];
                        if (v != kShapeTransparent) line[i] = v;
                    }
                } else {
                    // One colour serves the whole run, so the table is consulted once and not per
                    // pixel.
                    uint8_t v = run[0];
                    if (v != kShapeTransparent && table) v = table[v];
                    if (v != kShapeTransparent) FillPixels(line + from, v, std::size_t(to - from));
                }
            }
            x += n;
        }
    }
    return true;
}

std::optional<ShapeArchive> ShapeArchive::Parse(std::span<const uint8_t> bytes,
                                                std::string& error) {
    if (bytes.size() < kShapeIndexStart) {
        error = "The sprite archive is too short for its signature and image count.";
        return std::nullopt;
    }
    const int32_t count = static_cast<int32_t>(ReadLe32(bytes.data() + 4));
    if (count < 0) {
        error = "The sprite archive's image count is negative (" + std::to_string(count) + ").";
        return std::nullopt;
    }
    // Computed in 64 bits, as a large count times 8 does not fit in 32. It must come before the
    // resizes below, so that a false count cannot ask for more entries than the data has room for.
    if (kShapeIndexStart + uint64_t(count) * kShapeEntrySize > bytes.size()) {
        error = "The sprite archive's index of " + std::to_string(count) +
                " images runs past the end of the file.";
        return std::nullopt;
    }
    ShapeArchive archive;
    archive.bytes_ = bytes;
    archive.entries_.resize(std::size_t(count));
    for (int32_t k = 0; k < count; ++k) {
        const uint8_t* e = bytes.data() + kShapeIndexStart + std::size_t(k) * kShapeEntrySize;
        archive.entries_[std::size_t(k)] = {ReadLe32(e), ReadLe32(e + 4)};
    }
    // The headers are read once here: a frame is drawn many times.
    archive.headers_.resize(std::size_t(count));
    // A header outside the data does not fail the parse. Its slot stays with present unset, which
    // keeps the image numbers in step with the index.
    for (int32_t k = 0; k < count; ++k) {
        const uint64_t offset = archive.entries_[std::size_t(k)].imageOffset;
        if (offset + kShapeImageHeaderSize > bytes.size()) continue;
        archive.headers_[std::size_t(k)] = {ReadShapeImageHeader(bytes.data() + offset), true};
    }
    return archive;
}

std::optional<ShapeArchive> ShapeArchive::ParseDrawable(std::span<const uint8_t> bytes,
                                                        std::string& error) {
    std::optional<ShapeArchive> archive = Parse(bytes, error);
    // On refusal the archive is dropped and the text from CheckImageBoxes stays in error for the
    // caller.
    if (archive && !archive->CheckImageBoxes(error)) archive.reset();
    return archive;
}

bool ShapeArchive::CheckImageBoxes(std::string& error) const {
    for (int k = 0; k < FrameCount(); ++k) {
        const uint64_t offset = entries_[std::size_t(k)].imageOffset;
        const ShapeImageHeader* known = HeaderOf(k);
        if (!known) continue;
        const ShapeImageHeader& h = *known;
        // Cannot go below zero: HeaderOf returned a header, so offset plus 24 lies within the
        // data. The count runs to the end of the archive because an image's own length is not
        // stored, which makes it an upper limit.
        const int64_t codeBytes = int64_t(bytes_.size() - offset - kShapeImageHeaderSize);
        const int64_t rows = h.StoredRows();
        const int64_t columns = rows > 0 && h.right >= h.left ? int64_t(h.right) - h.left + 1 : 0;
        // Put into words only for a box that is refused: every archive the
        // game reads comes through here.
        const auto box = [&] {
            return "Image " + std::to_string(k) + " claims a box of " + std::to_string(columns) +
                   " x " + std::to_string(rows) + " pixels";
        };
        // A skip run moves 255 columns in two bytes, hence at most 128 per byte. Ten bytes of
        // codes allow 10 rows and 1280 columns, and zero bytes allow no rows at all.
        if (rows > std::min(codeBytes, kShapeMaxBoxSide) ||
            columns > std::min(128 * codeBytes, kShapeMaxBoxSide)) {
            error =
                box() + " that its " + std::to_string(codeBytes) + " bytes of rows cannot hold.";
            return false;
        }
        // Both sides are at most 4096 by now, so the product cannot overflow. A box of 1024 x 1024
        // just passes, while 2048 x 1024 is refused although each side is allowed.
        if (rows * columns > kShapeMaxBoxPixels) {
            error = box() + ", more than the " + std::to_string(kShapeMaxBoxPixels) +
                    " a picture may hold.";
            return false;
        }
    }
    return true;
}

std::optional<ShapeImageHeader> ShapeArchive::FrameHeader(int k, std::string& error) const {
    if (k < 0 || k >= FrameCount()) {
        error = "Image " + std::to_string(k) + " is not in the archive of " +
                std::to_string(FrameCount()) + " images.";
        return std::nullopt;
    }
    if (const ShapeImageHeader* h = HeaderOf(k)) return *h;
    error = "Image " + std::to_string(k) + " lies outside the archive (offset " +
            std::to_string(entries_[std::size_t(k)].imageOffset) + ").";
    return std::nullopt;
}

// The span may run on into later images and palette blocks, so a reader has to stop by the
// header's row count and not by the end of the span.
std::span<const uint8_t> ShapeArchive::FrameCodes(int k) const {
    if (k < 0 || k >= FrameCount()) return {};
    const uint64_t start = uint64_t(entries_[std::size_t(k)].imageOffset) + kShapeImageHeaderSize;
    if (start >= bytes_.size()) return {};
    return bytes_.subspan(std::size_t(start));
}

bool ShapeArchive::FramePalette(int k, std::vector<ShapePaletteEntry>& out,
                                std::string& error) const {
    // Cleared before any check, so a failed call never leaves entries of an earlier image behind.
    out.clear();
    if (k < 0 || k >= FrameCount()) {
        error = "Image " + std::to_string(k) + " is not in the archive.";
        return false;
    }
    const ShapeIndexEntry& entry = entries_[std::size_t(k)];
    if (!entry.HasPalette()) {
        error = "Image " + std::to_string(k) + " has no palette block.";
        return false;
    }
    const uint64_t offset = entry.paletteOffset;
    if (offset + 4 > bytes_.size()) {
        error = "The palette block of image " + std::to_string(k) + " lies outside the archive.";
        return false;
    }
    const int32_t count = static_cast<int32_t>(ReadLe32(bytes_.data() + offset));
    if (count < 0) {
        error = "The palette block of image " + std::to_string(k) + " has a negative count.";
        return false;
    }
    // Whole four-byte entries that fit after the count. The check above ensures that the
    // subtraction does not wrap.
    const uint64_t available = (bytes_.size() - offset - 4) / 4;
    // Limits the reserve and the loop to the data present: a count of 256 with 100 bytes left
    // yields 25 entries, and the call then returns false.
    const uint64_t n = std::min<uint64_t>(uint64_t(count), available);
    out.reserve(std::size_t(n));
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t* p = bytes_.data() + offset + 4 + i * 4;
        out.push_back({p[0], p[1], p[2], p[3]});
    }
    if (n < uint64_t(count)) {
        error = "The palette block of image " + std::to_string(k) + " is cut short.";
        return false;
    }
    return true;
}

std::optional<ShapeDecodeResult> ShapeArchive::DecodeFrame(int k, const ShapeSurface& target,
                                                           int x0, int y0,
                                                           std::string& error) const {
    std::optional<ShapeImageHeader> header = FrameHeader(k, error);
    if (!header) return std::nullopt;
    // Codes that end early are not an error here: the caller gets a result with truncated set and
    // whatever rows were decoded.
    return DecodeShapeRows(FrameCodes(k), header->StoredRows(), target, x0, y0);
}

void EncodeShapeRow(const uint8_t* pixels, int count, std::vector<uint8_t>& out) {
    // Where this row begins in out, which may already hold earlier rows. The trailing skip run is
    // compared with it to see whether it is the row's first run.
    const std::size_t rowStart = out.size();
    // Pixels past the row's end read as transparent, which never equals an
    // opaque pixel in the look-ahead for repeat runs.
    auto at = [&](int i) { return i < count ? pixels[i] : kShapeTransparent; };
    int i = 0;
    while (i < count) {
        const uint8_t v = at(i);
        if (v == kShapeTransparent) {
            const std::size_t start = out.size();
            int n = 0;
            // The count has to fit in a byte, so longer stretches are split. A row of 300
            // transparent pixels writes a run of 255, then drops its final run of 45 and ends.
            while (n < 255 && i < count && at(i) == kShapeTransparent)
                ++n, ++i;
            out.push_back(1);
            out.push_back(uint8_t(n));
            // The row's trailing transparency is said by the row end alone,
            // unless the row holds nothing else.
            if (i >= count && start > rowStart) out.resize(start);
        } else if (at(i + 1) == v && at(i + 2) == v) {
            // The code grows by 2 per pixel and stops at 254, which is 127 pixels. Five equal
            // pixels give code 10, and 200 equal ones give runs of 127 and 73.
            int code = 2;
            ++i;
            while (i < count && at(i) == v && code < 254)
                code += 2, ++i;
            out.push_back(uint8_t(code));
            out.push_back(v);
        } else {
            const std::size_t start = out.size();
            // Holds the place of the code, which is known only after the pixels have been
            // collected.
            out.push_back(0);
            int code = 1;
            while (i < count && code < 255) {
                const uint8_t w = at(i);
                // Stops where a skip or repeat run can take over: pixels 5 5 6 6 6 become 5, 5, 5
                // and then 6, 6. The first pixel always passes, as the branches above have ruled
                // both cases out, so the code is at least 3 and cannot be mistaken for a skip.
                if (w == kShapeTransparent || (at(i + 1) == w && at(i + 2) == w)) break;
                out.push_back(w);
                code += 2;
                ++i;
            }
            out[start] = uint8_t(code);
        }
    }
    // Written for every row, even one of zero pixels, because decoders count rows by this byte.
    out.push_back(0);
}

namespace {

// Eight transparent pixels read as one word.
constexpr uint64_t kTransparentWord = ~uint64_t(0);
// Ties the all-ones word above to the transparent colour; the word tests would be wrong for any
// other value.
static_assert(kShapeTransparent == 0xFF);

uint64_t PixelWord(const uint8_t* p) {
    uint64_t w;
    // Copied and not read through a cast pointer, since p may have any alignment.
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The first opaque pixel of a row of `count`, or `count` when there is none;
// wholly transparent stretches are passed over eight pixels at a time.
int FirstOpaque(const uint8_t* row, int count) {
    int i = 0;
    while (i + 8 <= count && PixelWord(row + i) == kTransparentWord)
        i += 8;
    while (i < count && row[i] == kShapeTransparent)
        ++i;
    return i;
}

// The last opaque pixel of a row whose first one is `first`.
int LastOpaque(const uint8_t* row, int first, int count) {
    int j = count;
    // The word tested stays to the right of the first opaque pixel, so the scan never reads before
    // the row.
    while (j - 8 > first && PixelWord(row + j - 8) == kTransparentWord)
        j -= 8;
    // Needs no lower bound, because the pixel at first is opaque and stops the loop there at the
    // latest. Calling this for a row without an opaque pixel would break that.
    while (row[j - 1] == kShapeTransparent)
        --j;
    return j - 1;
}

} // namespace

ShapeFrame EncodeShapeFrame(const uint8_t* pixels, int width, int height) {
    ShapeFrame frame;
    // The header stores sizes less one, so 640 becomes 639, and the clamp keeps the result within
    // 16 bits.
    frame.header.width = uint16_t(std::clamp(width, 1, 65536) - 1);
    frame.header.height = uint16_t(std::clamp(height, 1, 65536) - 1);
    // Starts with an inside-out box that any opaque pixel corrects; right still being -1
    // afterwards means that none was found.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + std::size_t(y) * width;
        const int first = FirstOpaque(row, width);
        if (first == width) continue;
        left = std::min(left, first);
        right = std::max(right, LastOpaque(row, first, width));
        top = std::min(top, y);
        // Rows are visited downwards, so the latest one with an opaque pixel is the bottom and no
        // max is needed.
        bottom = y;
    }
    if (right < 0) {
        // Nothing opaque: one transparent pixel keeps the box and the rows
        // readable by every reader.
        frame.rows = {1, 1, 0};
        return frame;
    }
    frame.header.left = left;
    frame.header.top = top;
    frame.header.right = right;
    frame.header.bottom = bottom;
    // All rows share the same left and width, and blank rows inside the box are written too, since
    // a decoder finds a row only by counting the ones before it.
    for (int y = top; y <= bottom; ++y)
        EncodeShapeRow(pixels + std::size_t(y) * width + left, right - left + 1, frame.rows);
    return frame;
}

std::optional<std::vector<uint8_t>>
BuildShapeArchive(const std::vector<ShapeFrame>& frames,
                  const std::vector<std::vector<ShapePaletteEntry>>& palettes, std::string& error) {
    // size doubles as the offset of the next item. Two frames with 3 bytes of rows each and no
    // palettes start at 24 and 51, and the archive ends at 78.
    uint64_t size = kShapeIndexStart + uint64_t(frames.size()) * kShapeEntrySize;
    std::vector<uint64_t> imageOffsets, paletteOffsets;
    for (const ShapeFrame& f : frames) {
        if (f.palette < -1 || f.palette >= int(palettes.size())) {
            error = "An image names palette block " + std::to_string(f.palette) +
                    ", which the archive does not have.";
            return std::nullopt;
        }
        imageOffsets.push_back(size);
        size += kShapeImageHeaderSize + f.rows.size();
    }
    // Each block is stored once however many frames name it; those frames simply get the same
    // offset.
    for (const auto& p : palettes) {
        paletteOffsets.push_back(size);
        size += 4 + 4 * uint64_t(p.size());
    }
    // Tested on the 64-bit sum before any offset is narrowed. Staying within the signed range also
    // matters because HasPalette reads the palette offset as a signed number.
    if (size > uint64_t(std::numeric_limits<int32_t>::max()) ||
        frames.size() > std::size_t(std::numeric_limits<int32_t>::max())) {
        error = "The sprite archive would be too large.";
        return std::nullopt;
    }
    std::vector<uint8_t> out{'1', '.', '1', '0'};
    out.reserve(std::size_t(size));
    AppendLe32(out, uint32_t(frames.size()));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        AppendLe32(out, uint32_t(imageOffsets[k]));
        const int p = frames[k].palette;
        // 0 is free to mean no palette, as a real block always lies after the 8 bytes that precede
        // the index.
        AppendLe32(out, p < 0 ? 0u : uint32_t(paletteOffsets[std::size_t(p)]));
    }
    // Images and then palettes must be emitted in the order in which the offsets were added up
    // above, or the index would point at the wrong bytes.
    for (const ShapeFrame& f : frames) {
        AppendShapeImageHeader(out, f.header);
        out.insert(out.end(), f.rows.begin(), f.rows.end());
    }
    for (const auto& p : palettes) {
        AppendLe32(out, uint32_t(p.size()));
        std::size_t at = out.size();
        out.resize(at + 4 * p.size());
        for (const ShapePaletteEntry& e : p) {
            out[at++] = e.index;
            out[at++] = e.red;
            out[at++] = e.green;
            out[at++] = e.blue;
        }
    }
    return out;
}

bool WriteShapeArchive(const std::filesystem::path& file, const std::vector<ShapeFrame>& frames,
                       const std::vector<std::vector<ShapePaletteEntry>>& palettes,
                       std::string& error) {
    // The archive is built in memory first, so a refused frame list leaves the file on disk
    // untouched and error holds the builder's text.
    std::optional<std::vector<uint8_t>> bytes = BuildShapeArchive(frames, palettes, error);
    if (!bytes) return false;
    if (!WriteFileAtomic(file, *bytes)) {
        error = "Could not write " + file.string() + ": " + FileErrorText(errno) + ".";
        return false;
    }
    return true;
}

} // namespace zr
