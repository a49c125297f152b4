#include "platform/mapview/scaledframes.h"

#include "platform/adh.h"

#include <functional>

namespace {

// Past this many bytes of pictures the cache starts again from empty (the
// units of a full map at one zoom take a fraction of it).
constexpr std::size_t kBudgetBytes = 8u << 20;

} // namespace

std::size_t ScaledFrames::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.data) ^ k.size;
    for (int32_t v : {k.frame, k.angle, k.xScale, k.yScale})
        h = h * 1000003u ^ std::hash<int32_t>()(v);
    return h;
}

const GfxImage* ScaledFrames::Get(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale,
                                  int32_t yScale) {
    if (!shape.data) return nullptr;
    // An archive of the resource cache that was released may come back at
    // the same address with other pictures.
    if (releases_ != AdhReleases()) {
        Clear();
        releases_ = AdhReleases();
    }
    const Key key{shape.data, shape.size, frame, angle, xScale, yScale};
    auto it = images_.find(key);
    if (it == images_.end()) {
        if (bytes_ > kBudgetBytes) Clear();
        GfxImage image;
        if (!GfxScaleFrame(shape, frame, angle, xScale, yScale, image)) image = GfxImage{};
        bytes_ += sizeof(GfxImage) + image.pixels.size() +
                  sizeof(uint32_t) * image.rowSpans.size() + sizeof(int32_t) * image.spans.size();
        it = images_.emplace(key, std::move(image)).first;
    }
    return it->second.pixels.empty() ? nullptr : &it->second;
}

void ScaledFrames::Clear() {
    images_.clear();
    bytes_ = 0;
}
