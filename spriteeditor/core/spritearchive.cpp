/*
 * Holds the bytes of one archive together with a parsed view that points into them, so the two
 * must change together. Load replaces the pair once a trial parse has succeeded, and the reading
 * methods then answer from the view, giving an empty result when nothing is loaded.
 * DecodeSpriteRows relies on a header for its row count and position; MeasureSpriteRows counts
 * from the codes alone.
 */
#include "spriteeditor/core/spritearchive.h"

#include "common/safefile.h"

#include <algorithm>

namespace glyptor {

namespace {
// The widest row a header can tell.
constexpr int kMaxMeasuredColumns = 65535;
} // namespace

void SpriteArchive::Reset() {
    archive_.reset();
    bytes_.clear();
    index_.clear();
    imageCount_ = 0;
}

SpriteArchive::LoadStatus SpriteArchive::Load(const std::filesystem::path& file,
                                              std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = zr::ReadFileBytes(file, kMaxArchiveBytes);
    if (!bytes) return LoadStatus::OpenFailed;
    if (bytes->size() >= 8) {
        const int32_t count = static_cast<int32_t>(zr::ReadLe32(bytes->data() + 4));
        // Tested ahead of the parse, so that the caller can still tell the count found. The count
        // is signed: a negative one passes here and is left to Parse.
        if (count > kMaxImages) {
            Reset();
            imageCount_ = count;
            return LoadStatus::TooManyImages;
        }
    }
    // A trial on the local bytes: when it fails, the members are untouched and the earlier archive
    // stays loaded.
    std::optional<zr::ShapeArchive> parsed = zr::ShapeArchive::Parse(*bytes, error);
    if (!parsed) return LoadStatus::Damaged;
    // The view refers to the bytes it was parsed from; keep those bytes.
    bytes_ = std::move(*bytes);
    archive_ = zr::ShapeArchive::Parse(bytes_, error);
    index_ = archive_->Entries();
    imageCount_ = archive_->FrameCount();
    return LoadStatus::Ok;
}

std::optional<ShapeImageHeader> SpriteArchive::ReadSpriteHeader(int k) const {
    if (!archive_) return std::nullopt;
    std::string error;
    return archive_->FrameHeader(k, error);
}

bool SpriteArchive::ReadSpritePalette(int k, Palette& palette) const {
    if (!archive_ || k < 0 || k >= imageCount_) return false;
    palette.fill({0, 0, 0});
    std::vector<zr::ShapePaletteEntry> block;
    std::string error;
    archive_->FramePalette(k, block, error); // a cut-off block gives what it holds
    zr::ApplyShapePalette(block, palette);
    return true;
}

zr::ShapeDecodeResult SpriteArchive::DecodeSpriteRows(int k, const ShapeImageHeader& header,
                                                      PixelBuffer& buffer) const {
    if (!archive_) return {};
    return zr::DecodeShapeRows(archive_->FrameCodes(k), header.StoredRows(), buffer.Surface(),
                               std::max(header.left, 0), std::max(header.top, 0), true);
}

MeasuredRows SpriteArchive::MeasureSpriteRows(int k, PixelBuffer& buffer) const {
    MeasuredRows m;
    if (!archive_ || k < 0 || k >= imageCount_) return m;
    // The sum is made in 64 bits, so an offset near the 32-bit limit cannot wrap round.
    const uint64_t start = uint64_t(index_[std::size_t(k)].imageOffset) + zr::kShapeImageHeaderSize;
    const bool hasNext = k + 1 < imageCount_;
    const uint64_t next = hasNext ? index_[std::size_t(k) + 1].imageOffset : 0;
    zr::ShapeRunReader reader(archive_->FrameCodes(k));
    zr::ShapeSurface surface = buffer.Surface();
    zr::ShapeRun run;
    int column = 0;
    while (reader.Next(run)) {
        if (run.kind == zr::ShapeRun::EndOfRow) {
            ++m.rows;
            column = 0;
        } else {
            // A row counts no further than a header can tell, so a row
            // without an end cannot overflow the column.
            const int count = std::min(run.count, kMaxMeasuredColumns - column);
            // With `column` at 65500, a run of 100 counts 35 and stops at 65535; further runs in
            // that row count 0.
            for (int i = 0; i < count; ++i, ++column) {
                const uint8_t v = run.kind == zr::ShapeRun::Skip     ? kTransparent
                                  : run.kind == zr::ShapeRun::Repeat ? run.value
                                                                     : run.pixels[i];
                // A pixel outside the buffer still moves `column` on, so `width` can exceed the
                // extents, which stop at the buffer's edge.
                if (!surface.Contains(column, m.rows)) continue;
                surface.At(column, m.rows) = v;
                m.extentColumns = std::max(m.extentColumns, column + 1);
                m.extentRows = std::max(m.extentRows, m.rows + 1);
            }
            m.width = std::max(m.width, column);
        }
        // Tested after the run is counted, so the run that crosses the next image's offset is
        // included.
        if (hasNext && start + reader.Position() > next) break;
    }
    return m;
}

} // namespace glyptor
