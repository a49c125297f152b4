#include "platform/gfxkeptrows.h"

#include "common/checkswitch.h"
#include "common/shapefile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

KeptFrameRowsCounts gKeptFrameRowsCounts;

namespace {

// Past this many bytes of pictures and codes the frames are decoded anew
// from none (the tiles of a zoom level take a small part of it).
constexpr std::size_t kBudgetBytes = 16u << 20;
// A frame whose picture would be wider or larger than this is drawn from
// its codes.
constexpr int64_t kMostSide = zr::kShapeMaxBoxSide;
constexpr int64_t kMostPixels = zr::kShapeMaxBoxPixels;

struct Kept {
    std::vector<uint8_t> codes; // the codes of its rows, as it was decoded from them
    bool drawable = false;      // false: the codes end early or draw too large a picture
    GfxImage image;
};

// By the codes' first byte and the rows (a frame's codes run on to the end
// of its archive: only its rows' are compared).
struct KeyHash {
    std::size_t operator()(const std::pair<const uint8_t*, int64_t>& k) const {
        return std::hash<const void*>()(k.first) ^ std::size_t(k.second) * 0x9E3779B97F4A7C15u;
    }
};

// The pictures kept, and the bytes they take; each thread that draws keeps
// its own, as the indexes of the sheets drawn from bytes are.
struct KeptRows {
    std::unordered_map<std::pair<const uint8_t*, int64_t>, Kept, KeyHash> kept;
    std::size_t bytes = 0;
};

KeptRows& Rows() {
    thread_local KeptRows rows;
    return rows;
}
CheckSwitch gChecked("ZR_FRAME_ROWS_CHECK");

// The width of the rows the codes draw and the bytes they take; false when
// they end before the last row.
bool MeasureRows(const uint8_t* p, const uint8_t* end, int64_t rows, int64_t* width,
                 std::size_t* used) {
    const uint8_t* const start = p;
    int64_t widest = 0;
    for (int64_t r = 0; r < rows; ++r) {
        int64_t x = 0;
        for (;;) {
            if (p >= end) return false;
            const uint8_t c = *p++;
            if (c == 0) break;
            if (p == end) return false;
            if (c == 1) { // transparent: its count follows
                x += *p++;
                continue;
            }
            const int n = c / 2;
            if (c & 1) { // n pixels follow
                if (end - p < n) return false;
                p += n;
            } else { // one pixel n times
                ++p;
            }
            x += n;
            widest = std::max(widest, x);
        }
    }
    *width = widest;
    *used = std::size_t(p - start);
    return true;
}

// Writes the rows' drawn pixels into the picture (255 elsewhere), which
// MeasureRows found whole.
void DecodeRows(const uint8_t* p, GfxImage& image) {
    for (int32_t r = 0; r < image.height; ++r) {
        uint8_t* line = image.pixels.data() + std::size_t(r) * std::size_t(image.width);
        int64_t x = 0;
        for (;;) {
            const uint8_t c = *p++;
            if (c == 0) break;
            if (c == 1) {
                x += *p++;
                continue;
            }
            const int n = c / 2;
            if (c & 1) {
                std::memcpy(line + x, p, std::size_t(n));
                p += n;
            } else {
                std::memset(line + x, *p++, std::size_t(n));
            }
            x += n;
        }
    }
}

void Decode(std::span<const uint8_t> codes, int64_t rows, Kept& k) {
    ++gKeptFrameRowsCounts.decoded;
    k.image = GfxImage{};
    k.codes.clear();
    int64_t width = 0;
    std::size_t used = 0;
    k.drawable = rows <= kMostSide &&
                 MeasureRows(codes.data(), codes.data() + codes.size(), rows, &width, &used) &&
                 width <= kMostSide && width * rows <= kMostPixels;
    if (!k.drawable) return;
    k.codes.assign(codes.begin(), codes.begin() + std::ptrdiff_t(used));
    GfxImage& image = k.image;
    image.width = image.boxWidth = int32_t(width);
    image.height = image.boxHeight = int32_t(rows);
    image.pixels.assign(std::size_t(width) * std::size_t(rows), zr::kShapeTransparent);
    DecodeRows(codes.data(), image);
    FindImageSpans(image);
    Rows().bytes += sizeof(Kept) + used + image.pixels.size() +
                    sizeof(uint32_t) * image.rowSpans.size() + sizeof(int32_t) * image.spans.size();
}

// True when the codes begin with the rows the picture was decoded from.
bool StillReads(const Kept& k, std::span<const uint8_t> codes) {
    return k.drawable && k.codes.size() <= codes.size() &&
           std::memcmp(k.codes.data(), codes.data(), k.codes.size()) == 0;
}

} // namespace

const GfxImage* KeptFrameRows(std::span<const uint8_t> codes, int64_t rowCount) {
    if (codes.empty() || rowCount <= 0) return nullptr;
    KeptRows& rows = Rows();
    auto it = rows.kept.find({codes.data(), rowCount});
    if (it == rows.kept.end()) {
        if (rows.bytes > kBudgetBytes) {
            rows.kept.clear();
            rows.bytes = 0;
        }
        it = rows.kept.emplace(std::pair(codes.data(), rowCount), Kept{}).first;
        Decode(codes, rowCount, it->second);
    } else if (!StillReads(it->second, codes)) {
        // Written over, or codes that did not draw whole: read again.
        Decode(codes, rowCount, it->second);
    } else {
        ++gKeptFrameRowsCounts.kept;
    }
    return it->second.drawable ? &it->second.image : nullptr;
}

void FindImageSpans(GfxImage& image) {
    image.rowSpans.assign(std::size_t(image.height) + 1, 0);
    image.spans.clear();
    const std::size_t width = std::size_t(image.width);
    for (std::size_t j = 0; j < std::size_t(image.height); ++j) {
        const uint8_t* row = image.pixels.data() + j * width;
        for (std::size_t i = 0; i < width;) {
            if (row[i] == zr::kShapeTransparent) {
                ++i;
                continue;
            }
            const std::size_t begin = i;
            while (i < width && row[i] != zr::kShapeTransparent)
                ++i;
            image.spans.push_back(int32_t(begin));
            image.spans.push_back(int32_t(i));
        }
        image.rowSpans[j + 1] = uint32_t(image.spans.size() / 2);
    }
}

bool KeptFrameRowsChecked() {
    return gChecked.On();
}

void SetKeptFrameRowsChecked(bool on) {
    gChecked.Set(on);
}
