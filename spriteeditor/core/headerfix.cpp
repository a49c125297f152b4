/*
 * Turns the header of an archive image into eight editable numbers and back. The numbers start as
 * the stored values or as a proposal fitted to the measured rows, may then be shifted by the nudge
 * functions or read from edit texts, and end up patched into the archive file. Except for that
 * last step everything works on plain values and touches no file. Failures come back as an empty
 * result or false, with an error text where the function takes one.
 */
#include "spriteeditor/core/headerfix.h"

#include "common/safefile.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace glyptor {

HeaderFields OldHeaderFields(const ShapeImageHeader& h) {
    HeaderFields f;
    f.xSize = h.height;
    f.ySize = h.width;
    // The two offsets share one 32-bit field: the low half is taken unsigned, the high half keeps
    // its sign. So 0x00050003 gives 3 and 5, while -1 gives 65535 and -1.
    f.xOffs = int32_t(uint32_t(h.offsets) & 0xFFFF);
    f.yOffs = h.offsets >> 16;
    f.left = h.left;
    f.top = h.top;
    f.right = h.right;
    f.bottom = h.bottom;
    return f;
}

HeaderFields ProposeHeaderFix(const ShapeImageHeader& header, const MeasuredRows& measured) {
    HeaderFields f = OldHeaderFields(header);
    // Widened to 64 bits because the absolute value of INT32_MIN does not fit an int. With a
    // measured width of 40 and a left of -10, right becomes 29, so columns -10 to 29 make exactly
    // 40.
    f.right = int32_t(measured.width - std::abs(int64_t(header.left)) - 1);
    f.bottom = int32_t(measured.rows - std::abs(int64_t(header.top)) - 1);
    return f;
}

namespace {

// Moves both edges of the box by `step` when neither passes the int limits;
// at a limit the box stays where it is.
void MoveEdges(int32_t& low, int32_t& high, int step) {
    // Both sums are checked before either edge is stored, so the box never changes size.
    const int64_t a = int64_t(low) + step, b = int64_t(high) + step;
    if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX) return;
    low = int32_t(a);
    high = int32_t(b);
}

} // namespace

void NudgeHeaderX(HeaderFields& f, bool rightArrow) {
    if (rightArrow && f.right > 0)
        MoveEdges(f.left, f.right, -1);
    else if (!rightArrow && f.left < 0)
        MoveEdges(f.left, f.right, 1);
}

void NudgeHeaderY(HeaderFields& f, bool upArrow) {
    MoveEdges(f.top, f.bottom, upArrow ? 1 : -1);
}

std::optional<int32_t> ParseInteger(const std::string& text) {
    std::size_t a = text.find_first_not_of(" \t");
    std::size_t b = text.find_last_not_of(" \t");
    // Empty or blank text has to leave here, before the positions are used as pointers.
    if (a == std::string::npos) return std::nullopt;
    const char* first = text.data() + a;
    const char* last = text.data() + b + 1;
    // from_chars takes a minus sign but no plus.
    if (*first == '+') ++first;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // Refuses numbers beyond 32 bits and trailing characters, as in "12x".
    if (ec != std::errc() || end != last) return std::nullopt;
    return v;
}

std::optional<HeaderFields> ParseHeaderFields(const std::array<std::string, 8>& texts,
                                              std::string& error) {
    int32_t v[8];
    for (int i = 0; i < 8; ++i) {
        std::optional<int32_t> n = ParseInteger(texts[std::size_t(i)]);
        if (!n) {
            error = "'" + texts[std::size_t(i)] + "' is not a valid integer value";
            return std::nullopt;
        }
        v[i] = *n;
    }
    // Filled by position, so the texts must come in the order in which HeaderFields declares its
    // members.
    return HeaderFields{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

bool WriteSpriteHeader(const std::filesystem::path& file, const SpriteArchive& archive,
                       int imageNumber, const HeaderFields& f, std::string& error) {
    if (!archive.Loaded()) {
        error = "No SHP file is loaded.";
        return false;
    }
    if (imageNumber < 1 || imageNumber > archive.ImageCount()) {
        error = "Image #" + std::to_string(imageNumber) + " is not in the file (1 to " +
                std::to_string(archive.ImageCount()) + ").";
        return false;
    }
    std::optional<std::vector<uint8_t>> bytes = zr::ReadFileBytes(file, std::size_t(1) << 30);
    if (!bytes) {
        error = "Could not open file " + file.string();
        return false;
    }
    const uint64_t at = archive.Index()[std::size_t(imageNumber - 1)].imageOffset;
    // Ensures that the copy below stays within the bytes read.
    if (at + zr::kShapeImageHeaderSize > bytes->size()) {
        error = "Image #" + std::to_string(imageNumber) + " lies outside the file.";
        return false;
    }
    // A damaged index can point an image into the file's own count and index:
    // its header written there would rewrite the index and lose the images.
    const uint64_t indexEnd =
        zr::kShapeIndexStart + zr::kShapeEntrySize * uint64_t(archive.ImageCount());
    if (at < indexEnd) {
        error = "Image #" + std::to_string(imageNumber) + " lies over the file's index.";
        return false;
    }
    zr::ShapeImageHeader h;
    h.height = uint16_t(f.xSize);
    h.width = uint16_t(f.ySize);
    // The mask keeps the sign bits of a negative xOffs out of the upper half: -1 and 2 pack to
    // 0x0002FFFF.
    h.offsets = int32_t((uint32_t(f.xOffs) & 0xFFFF) | (uint32_t(f.yOffs) << 16));
    h.left = f.left;
    h.top = f.top;
    h.right = f.right;
    h.bottom = f.bottom;
    std::vector<uint8_t> header;
    zr::AppendShapeImageHeader(header, h);
    // Overwrites in place without changing the length, so the offsets of all images stay valid.
    std::copy(header.begin(), header.end(), bytes->begin() + std::ptrdiff_t(at));
    if (!zr::WriteFileAtomic(file, *bytes)) {
        error = "Could not open file " + file.string();
        return false;
    }
    return true;
}

} // namespace glyptor
