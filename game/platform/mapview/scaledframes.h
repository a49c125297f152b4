// Frames of sprite archives scaled and turned once and kept: a picture drawn
// again at the same scale and angle (every unit at every redraw, every step
// of a shot in flight) is then only copied into the pane.
#pragma once

#include "platform/gfx.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class ScaledFrames {
  public:
    // Frame `frame` of the shape scaled and turned as GfxDrawFrameScaled
    // draws it; null when there is nothing to draw. The picture stays valid
    // until the next call or Clear.
    const GfxImage* Get(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale,
                        int32_t yScale);
    // Forgets every picture (an archive they came from is going away).
    void Clear();

  private:
    struct Key {
        const uint8_t* data;
        std::size_t size;
        int32_t frame, angle, xScale, yScale;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Pictures of frames that draw nothing are kept too, with no pixels.
    std::unordered_map<Key, GfxImage, KeyHash> images_;
    std::size_t bytes_ = 0;
    uint32_t releases_ = 0; // the resource cache's releases when filled
};
