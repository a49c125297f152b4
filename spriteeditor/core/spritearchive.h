// The sprite editor's side of the archive codec: an archive held in memory
// with its index, and the editor's way of reading an image's header, palette
// and rows (negative left and top place the first stored pixel at 0).
#pragma once

#include "common/shapefile.h"
#include "spriteeditor/core/editordata.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glyptor {

using zr::ShapeImageHeader;

struct MeasuredRows {
    int width = 0; // the largest column reached after any run
    int rows = 0;  // end-of-row codes read
    // One more than the highest column and row stored in the buffer.
    int extentColumns = 0, extentRows = 0;
};

class SpriteArchive {
  public:
    enum class LoadStatus { Ok, OpenFailed, TooManyImages, Damaged };

    SpriteArchive() = default;
    // The index view points into the held bytes: moving keeps them, copying
    // would not.
    SpriteArchive(SpriteArchive&&) = default;
    SpriteArchive& operator=(SpriteArchive&&) = default;
    SpriteArchive(const SpriteArchive&) = delete;
    SpriteArchive& operator=(const SpriteArchive&) = delete;

    // Reads the whole file and its index. TooManyImages leaves `ImageCount()`
    // at the count found and no index; Damaged sets `error`.
    LoadStatus Load(const std::filesystem::path& file, std::string& error);
    bool Loaded() const { return archive_.has_value(); }
    void Reset();

    int ImageCount() const { return imageCount_; }
    const std::vector<zr::ShapeIndexEntry>& Index() const { return index_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

    // Image k's header; none when k is out of range or the header lies
    // outside the file.
    std::optional<ShapeImageHeader> ReadSpriteHeader(int k) const;
    // Fills `palette` from image k's palette block (all black first, then the
    // entries found before the end of the file). False when k is not an image
    // (nothing changed then).
    bool ReadSpritePalette(int k, Palette& palette) const;
    // Decodes image k's rows into `buffer`: from row 0 and column 0 where the
    // header's top or left is negative, else from top and left; clipped.
    zr::ShapeDecodeResult DecodeSpriteRows(int k, const ShapeImageHeader& header,
                                           PixelBuffer& buffer) const;
    // Decodes image k's codes from column 0 and row 0 whatever the box says,
    // to the end of the file or until the reading has passed the next image's
    // offset, and measures them.
    MeasuredRows MeasureSpriteRows(int k, PixelBuffer& buffer) const;

  private:
    std::vector<uint8_t> bytes_;
    std::optional<zr::ShapeArchive> archive_;
    std::vector<zr::ShapeIndexEntry> index_;
    int imageCount_ = 0;
};

} // namespace glyptor
