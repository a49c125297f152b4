/*
 * Turns a full-size terrain set into a sprite archive at another scale, in memory. The builder
 * reserves room for the header and index, then has each frame drawn into a square work pane and
 * captured behind the previous one. The index is filled in last, from the offsets gathered on the
 * way.
 */
#include "platform/toolkit/terrainzoom.h"

#include "common/shapefile.h"

#include <algorithm>
#include <cstring>

namespace {

// Side of the square work pane of the zoomed terrain build, per level.
constexpr int32_t kZoomWorkSide[kZoomLevels] = {90, 120, 150, 180, 220, 330};
constexpr int32_t kZoomFactors[kZoomLevels] = {15000, 30000, 45000, 60000, 65536, 98304};

// Keeps both table lookups in bounds: level -1 gives factor 65536 and side 220, those of level 4.
int32_t LevelOrBase(int32_t level) {
    return level >= 0 && level < kZoomLevels ? level : kBaseTerrainZoom;
}

} // namespace

int32_t ZoomScaleFactor(int32_t level) {
    return kZoomFactors[LevelOrBase(level)];
}

int32_t ZoomWorkSide(int32_t level) {
    return kZoomWorkSide[LevelOrBase(level)];
}

uint32_t ZoomFrameWorkBytes(GfxShape base, int32_t frame) {
    const GfxFrameSize size = GfxShapeFrameSize(base, frame);
    // A canvas beyond 4 GB asks for more than any pool holds.
    const uint64_t bytes = uint64_t(size.width) * uint64_t(size.height);
    return bytes > UINT32_MAX ? UINT32_MAX : uint32_t(bytes);
}

int32_t ScaleTerrainFrame(GfxShape base, int32_t frame, int32_t level, const GfxPane* work,
                          void* scratch, uint8_t* out) {
    GfxFill(work, 255);
    const int32_t factor = ZoomScaleFactor(level);
    const GfxFrameSize size = GfxShapeFrameSize(base, frame);
    // The product is taken in 64 bits, as widths above 21845 would overflow 32 at factor 98304.
    // The division rounds down: at level 0 a width of 100 becomes 22, and one of 4 becomes 0,
    // which yields no image.
    const int32_t sw = int32_t(int64_t(size.width) * factor / 65536);
    const int32_t sh = int32_t(int64_t(size.height) * factor / 65536);
    GfxDrawFrameScaled(work, base, frame, 0, 0, scratch, 0, factor, factor, 0);
    return sw > 0 && sh > 0 ? GfxCapturePane(work, 255, sw, sh, out) : 0;
}

// The archive must already hold 8 + 8 bytes per image. Image 2 has its offset at byte 24 and its
// zero at 28.
void WriteZoomedArchiveIndex(uint8_t* archive, const std::vector<uint32_t>& offsets) {
    std::memcpy(archive, "1.10", 4);
    zr::WriteLe32(archive + 4, uint32_t(offsets.size()));
    for (std::size_t f = 0; f < offsets.size(); ++f) {
        zr::WriteLe32(archive + 8 + 8 * f, offsets[f]);
        zr::WriteLe32(archive + 12 + 8 * f, 0);
    }
}

std::vector<uint8_t> BuildZoomedTerrain(GfxShape base, int32_t level) {
    const int32_t n = GfxShapeFrameCount(base);
    if (n <= 0) return {};
    const int32_t side = ZoomWorkSide(level);
    GfxWindow window;
    window.width = side;
    window.height = side;
    window.pixels.assign(std::size_t(side) * std::size_t(side), 0);
    const GfxPane work{&window, 0, 0, side - 1, side - 1};
    std::vector<uint8_t> archive(8 + 8 * std::size_t(n));
    std::vector<uint32_t> offsets(static_cast<std::size_t>(n));
    std::vector<uint8_t> scratch;
    for (int32_t f = 0; f < n; ++f) {
        // Three frames reserve 32 bytes, so the first offset is 32. A frame that scales to nothing
        // shares its offset with the next.
        offsets[std::size_t(f)] = uint32_t(archive.size());
        // The scaled drawing wants a work area even for an empty frame.
        scratch.assign(std::max<uint32_t>(ZoomFrameWorkBytes(base, f), 1), 0);
        const std::size_t end = archive.size();
        // The first call only measures. The second writes, and takes the data pointer after the
        // resize, which may have moved the buffer.
        archive.resize(
            end + std::size_t(ScaleTerrainFrame(base, f, level, &work, scratch.data(), nullptr)));
        ScaleTerrainFrame(base, f, level, &work, scratch.data(), archive.data() + end);
    }
    WriteZoomedArchiveIndex(archive.data(), offsets);
    return archive;
}
