// Frames of sprite archives scaled and turned once and kept: a picture drawn
// again at the same scale and angle (every unit at every redraw, every step
// of a shot in flight, every burst of one kind) is then only copied into the
// pane. With ZR_MAP_CHECK=1 in the environment each picture found among the
// ones asked for lately is checked against the one kept for its key.
#pragma once

#include "platform/gfx.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class ScaledFrames {
  public:
    // Frame `frame` of the shape scaled and turned as GfxDrawFrameScaled
    // draws it; null when there is nothing to draw. The picture stays valid
    // until the next call or Clear.
    const GfxImage* Get(GfxShape shape, int32_t frame, int32_t angle, int32_t xScale,
                        int32_t yScale);
    // Forgets every picture and archive.
    void Clear();

  private:
    struct Key {
        uint32_t archive; // index into archives_
        int32_t frame, angle, xScale, yScale;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct BlockHash {
        std::size_t operator()(const GfxShape& s) const;
    };
    struct BlockEqual {
        bool operator()(const GfxShape& a, const GfxShape& b) const {
            return a.data == b.data && a.size == b.size;
        }
    };
    uint32_t ArchiveOf(GfxShape shape);

    // A copy of the bytes of every archive pictures were made from: an
    // archive read again (into another block, or the same one after other
    // files) finds its pictures by its bytes. Which archive a block holds
    // is looked at again once the resource cache released anything.
    std::vector<std::vector<uint8_t>> archives_;
    // The archive each block seen since its last change holds.
    std::unordered_map<GfxShape, uint32_t, BlockHash, BlockEqual> blocks_;
    // Pictures of frames that draw nothing are kept too, with no pixels.
    std::unordered_map<Key, GfxImage, KeyHash> images_;
    // The pictures asked for lately, by a few bits of their key: a redraw
    // asks for the same few dozen over and over. The kept pictures stay
    // where they are until Clear.
    struct Recent {
        Key key{};
        const GfxImage* image = nullptr;
    };
    static constexpr std::size_t kRecent = 256;
    std::vector<Recent> recent_ = std::vector<Recent>(kRecent);
    std::size_t bytes_ = 0;
    uint32_t releases_ = 0;             // the resource cache's releases when the blocks were seen
    const uint8_t* lastData_ = nullptr; // the block asked for last, and its archive
    std::size_t lastSize_ = 0;
    uint32_t lastArchive_ = 0;
};

// Frames scaled (a picture not kept) and frames found kept, by every cache
// of scaled frames since the program started.
struct ScaledFrameCounts {
    long scaled = 0, kept = 0;
};
extern ScaledFrameCounts gScaledFrameCounts;
