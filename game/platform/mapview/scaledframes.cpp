/*
 * Keeps each scaled and turned frame under a key of archive, frame, angle and scales, so that
 * asking again costs only a lookup. A request turns the block's address into an archive index,
 * tries a small table of recent pictures, then the full map, and only then scales. Indices,
 * pictures and recent pointers depend on one another, so Clear empties them together; the address
 * lookup alone is also dropped once the resource cache has released something.
 */
#include "platform/mapview/scaledframes.h"

#include "platform/adh.h"
#include "platform/mapview/groundpicture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

ScaledFrameCounts gScaledFrameCounts;

namespace {

// Past this many bytes of pictures the cache starts again from empty (the
// units of a full map at one zoom take a fraction of it).
constexpr std::size_t kBudgetBytes = 8u << 20;

} // namespace

std::size_t ScaledFrames::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.archive;
    for (int32_t v : {k.frame, k.angle, k.xScale, k.yScale})
        h = h * 1000003u ^ std::hash<int32_t>()(v);
    return h;
}

std::size_t ScaledFrames::BlockHash::operator()(const GfxShape& s) const {
    return std::hash<const void*>()(s.data) ^ s.size;
}

uint32_t ScaledFrames::ArchiveOf(GfxShape shape) {
    if (shape.data == lastData_ && shape.size == lastSize_) return lastArchive_;
    uint32_t archive;
    const GfxShape block{shape.data, shape.size, nullptr};
    if (auto it = blocks_.find(block); it != blocks_.end()) {
        archive = it->second;
    } else {
        // A block not seen since it last changed: its bytes tell which
        // archive it holds.
        archive = uint32_t(archives_.size());
        for (uint32_t a = 0; a < archives_.size(); ++a)
            if (archives_[a].size() == shape.size &&
                std::memcmp(archives_[a].data(), shape.data, shape.size) == 0) {
                archive = a;
                break;
            }
        if (archive == archives_.size()) {
            archives_.emplace_back(shape.data, shape.data + shape.size);
            bytes_ += shape.size;
        }
        blocks_.emplace(block, archive);
    }
    // Holds only as long as blocks_ does: code that empties blocks_ must also null lastData_, or
    // the shortcut at the top would answer for a block that has changed.
    lastData_ = shape.data;
    lastSize_ = shape.size;
    lastArchive_ = archive;
    return archive;
}

const GfxImage* ScaledFrames::Get(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale,
                                  int32_t yScale) {
    if (!shape.data) return nullptr;
    // An archive of the resource cache that was released may come back at
    // the same address with other pictures.
    if (releases_ != AdhReleases()) {
        blocks_.clear();
        lastData_ = nullptr;
        releases_ = AdhReleases();
    }
    // Must come before ArchiveOf: Clear restarts the archive indices, and a key made earlier would
    // point at nothing.
    if (bytes_ > kBudgetBytes) Clear();
    const Key key{ArchiveOf(shape), frame, angle, xScale, yScale};
    uint64_t mixed = KeyHash()(key);
    // The top 8 bits of the product pick one of 256 slots; two keys sharing a slot displace each
    // other there and are still found in images_.
    mixed = (mixed ^ mixed >> 29) * 0x9E3779B97F4A7C15u;
    Recent& recent = recent_[std::size_t(mixed >> 56) % kRecent];
    if (recent.image && recent.key == key) {
        if (KeptGroundChecked()) {
            const auto kept = images_.find(key);
            if (kept == images_.end() || &kept->second != recent.image) {
                std::fprintf(stderr, "a scaled frame asked for lately is not the one kept\n");
                std::abort();
            }
        }
        ++gScaledFrameCounts.kept;
        return recent.image->pixels.empty() ? nullptr : recent.image;
    }
    auto it = images_.find(key);
    if (it == images_.end()) {
        ++gScaledFrameCounts.scaled;
        GfxImage image;
        // A frame that yields nothing is stored as an empty image, so later requests return null
        // without scaling again.
        if (!GfxScaleFrame(shape, frame, angle, xScale, yScale, image)) image = GfxImage{};
        bytes_ += sizeof(GfxImage) + image.pixels.size() +
                  sizeof(uint32_t) * image.rowSpans.size() + sizeof(int32_t) * image.spans.size();
        it = images_.emplace(key, std::move(image)).first;
    } else {
        ++gScaledFrameCounts.kept;
    }
    // A rehash of an unordered_map leaves its elements in place, so this pointer survives later
    // insertions.
    recent = {key, &it->second};
    return it->second.pixels.empty() ? nullptr : &it->second;
}

void ScaledFrames::Clear() {
    images_.clear();
    archives_.clear();
    blocks_.clear();
    lastData_ = nullptr;
    bytes_ = 0;
    std::fill(recent_.begin(), recent_.end(), Recent{});
}
