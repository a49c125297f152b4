/*
 * Splices a new image into a copy of a shape archive and corrects the index so that its entries
 * still point at their blocks. Both operations first let ReadIndex parse the archive, and on
 * failure return nothing and set the error text. Replacing keeps the index size and moves only
 * what lies past the old image; appending lengthens the index, so all the data behind it moves.
 */
#include "spriteeditor/core/archiveedit.h"

namespace glyptor {

using zr::ReadLe32;
using zr::WriteLe32;

namespace {

// tableEnd is the first byte after the index entries, and so the lowest offset at which
// ReplaceSpriteImage accepts an image.
struct Index {
    int32_t count = 0;
    std::size_t tableEnd = 0;
};

std::optional<Index> ReadIndex(std::span<const uint8_t> archive, std::string& error) {
    std::optional<zr::ShapeArchive> parsed = zr::ShapeArchive::Parse(archive, error);
    if (!parsed) return std::nullopt;
    Index index;
    index.count = parsed->FrameCount();
    index.tableEnd = zr::kShapeIndexStart + std::size_t(index.count) * zr::kShapeEntrySize;
    return index;
}

// Field 0 is the image offset, field 1 the palette offset. k is not checked here; callers keep it
// below the count.
uint32_t EntryField(std::span<const uint8_t> archive, int k, int field) {
    return ReadLe32(archive.data() + zr::kShapeIndexStart + std::size_t(k) * zr::kShapeEntrySize +
                    std::size_t(field) * 4);
}

} // namespace

// Edits the index in place. With after 100 and delta -20, an offset of 150 becomes 130 while 100
// itself stays.
void ShiftOffsetsPast(std::vector<uint8_t>& archive, int count, uint64_t after, int64_t delta) {
    for (int j = 0; j < count; ++j)
        for (int field = 0; field < 2; ++field) {
            uint8_t* p = archive.data() + zr::kShapeIndexStart +
                         std::size_t(j) * zr::kShapeEntrySize + std::size_t(field) * 4;
            const uint32_t offset = ReadLe32(p);
            // Read as signed, a palette offset below 1 means no palette block, so it must not be
            // moved.
            if (field == 1 && static_cast<int32_t>(offset) < 1) continue;
            if (offset > after) WriteLe32(p, uint32_t(int64_t(offset) + delta));
        }
}

std::optional<std::vector<uint8_t>> ReplaceSpriteImage(std::span<const uint8_t> archive, int k,
                                                       std::span<const uint8_t> image,
                                                       bool useOldHeader, std::string& error) {
    std::optional<Index> index = ReadIndex(archive, error);
    if (!index) return std::nullopt;
    if (k < 0 || k >= index->count) {
        error = "Image " + std::to_string(k + 1) + " is not in the archive.";
        return std::nullopt;
    }
    // Needed even when the old header is kept, because the copy below skips this many bytes of the
    // new image.
    if (image.size() < zr::kShapeImageHeaderSize) {
        error = "The new image is too short.";
        return std::nullopt;
    }
    const uint64_t start = EntryField(archive, k, 0);
    if (start < index->tableEnd || start > archive.size()) {
        error = "Image " + std::to_string(k + 1) + " lies outside the archive.";
        return std::nullopt;
    }
    // The old image runs up to the next thing the index points at.
    uint64_t end = archive.size();
    // With an image at 100 and other offsets at 180 and 300, the end is 180. An entry with the
    // same start does not end the image; it is not shifted later either, so it shows the new image
    // too.
    for (int j = 0; j < index->count; ++j)
        for (int field = 0; field < 2; ++field) {
            const uint64_t offset = EntryField(archive, j, field);
            if (field == 1 && static_cast<int32_t>(offset) < 1) continue;
            if (offset > start && offset < end) end = offset;
        }
    // Without this check the kept header would take in bytes of the next block or run past the end
    // of the archive.
    if (useOldHeader && end - start < zr::kShapeImageHeaderSize) {
        error = "Image " + std::to_string(k + 1) + " has no header to keep.";
        return std::nullopt;
    }
    // Holds with the old header too, since it replaces a header of the same length.
    const int64_t delta = int64_t(image.size()) - int64_t(end - start);

    std::vector<uint8_t> out(archive.begin(), archive.begin() + std::ptrdiff_t(start));
    if (useOldHeader) {
        out.insert(out.end(), archive.begin() + std::ptrdiff_t(start),
                   archive.begin() + std::ptrdiff_t(start + zr::kShapeImageHeaderSize));
        out.insert(out.end(), image.begin() + zr::kShapeImageHeaderSize, image.end());
    } else {
        out.insert(out.end(), image.begin(), image.end());
    }
    out.insert(out.end(), archive.begin() + std::ptrdiff_t(end), archive.end());
    if (out.size() > uint64_t(INT32_MAX)) {
        error = "The archive would be too large.";
        return std::nullopt;
    }
    // The start is not below tableEnd, so the copied front part of the output already holds the
    // whole index.
    ShiftOffsetsPast(out, index->count, start, delta);
    return out;
}

std::optional<std::vector<uint8_t>> AppendSpriteImage(std::span<const uint8_t> archive,
                                                      std::span<const uint8_t> image,
                                                      std::string& error) {
    std::optional<Index> index = ReadIndex(archive, error);
    if (!index) return std::nullopt;
    // The 8 is the size of the new index entry. The sum is made in 64 bits so that it cannot wrap
    // before the comparison.
    if (uint64_t(archive.size()) + 8 + image.size() > uint64_t(INT32_MAX) ||
        index->count >= INT32_MAX) {
        error = "The archive would be too large.";
        return std::nullopt;
    }
    std::vector<uint8_t> out(archive.begin(), archive.begin() + 4);
    zr::AppendLe32(out, uint32_t(index->count + 1));
    // Holds the last entry's palette offset after its move, ready for the new entry; it stays 0
    // when there are no entries.
    uint32_t lastPalette = 0;
    for (int j = 0; j < index->count; ++j) {
        zr::AppendLe32(out, EntryField(archive, j, 0) + 8);
        uint32_t palette = EntryField(archive, j, 1);
        if (static_cast<int32_t>(palette) > 0) palette += 8;
        zr::AppendLe32(out, palette);
        lastPalette = palette;
    }
    // The new image starts where the old data ended, moved by the longer index: an archive of 1000
    // bytes puts it at 1008.
    zr::AppendLe32(out, uint32_t(archive.size() + 8));
    zr::AppendLe32(out, lastPalette);
    out.insert(out.end(), archive.begin() + std::ptrdiff_t(index->tableEnd), archive.end());
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

} // namespace glyptor
