#include "platform/mapview/groundpicture.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>

KeptGroundCounts gKeptGroundCounts;

namespace {

constexpr int kBlockSize = 256;
constexpr std::size_t kBlockBytes = std::size_t(kBlockSize) * kBlockSize;
// At most 32 MB of blocks: at the full-size zoom that is most of a
// 160 x 200 map.
constexpr std::size_t kMostBlocks = 512;

// Everything the ground passes read of a hex.
#pragma pack(push, 1)
struct HexGround {
    int16_t terrain, river, road, paved, field, terId;
    uint32_t flags;
    uint8_t mark;
    HexEdge edge;
};
#pragma pack(pop)

HexGround GroundOf(int index) {
    HexGround g;
    g.terrain = gTerrain[index];
    g.river = gRiver[index];
    g.road = gRoad[index];
    g.paved = gPaved[index];
    g.field = gField[index];
    g.terId = gTerId[index];
    g.flags = gBlock[index].flags;
    g.mark = gBlock[index].mark;
    g.edge = gEdge[index];
    return g;
}

struct Block {
    int column = 0, row = 0; // its place, in blocks from map pixel (0, 0)
    std::vector<GroundHex> hexes;
    std::vector<HexGround> ground;                 // as drawn, hex by hex
    std::vector<std::pair<int, const void*>> sets; // the sets drawn from
    std::unique_ptr<GfxWindow> window;
    GfxPane pane;
    uint64_t used = 0;
};

struct KeptGround {
    bool known = false;
    GroundState state;
    std::list<Block> blocks;
    uint64_t uses = 0;
};
KeptGround gKept;

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The hexes whose tiles may reach into the block, columns outer as the view
// draws them: a tile is drawn right and down from its hex's corner (a
// shadow a few pixels left), and no tile is wider or higher than three
// hexes.
void ListBlockHexes(const GroundState& s, Block& b) {
    const int x0 = b.column * kBlockSize, y0 = b.row * kBlockSize;
    const int x1 = x0 + kBlockSize - 1, y1 = y0 + kBlockSize - 1;
    const int reachX = 3 * s.columnStep + s.oddRowShift, reachY = 3 * s.rowStep + 16;
    const int firstX = std::max(0, FloorDiv(x0 - reachX, s.columnStep));
    const int lastX = std::min(s.maxX - 1, FloorDiv(x1 + 4, s.columnStep));
    const int firstY = std::max(0, FloorDiv(y0 - reachY, s.rowStep));
    const int lastY = std::min(s.maxY - 1, FloorDiv(y1, s.rowStep));
    b.hexes.clear();
    for (int x = firstX; x <= lastX; ++x)
        for (int y = firstY; y <= lastY; ++y) {
            if (!IsHexInTables(x, y)) continue;
            const int mx = x * s.columnStep + (y % 2) * s.oddRowShift, my = y * s.rowStep;
            if (mx > x1 + 4 || mx + reachX < x0 || my > y1 || my + reachY < y0) continue;
            b.hexes.push_back({mx - x0, my - y0, HexIndex(x, y)});
        }
}

void DrawBlock(Block& b, const GroundPainter& painter) {
    b.ground.resize(b.hexes.size());
    for (std::size_t i = 0; i < b.hexes.size(); ++i)
        b.ground[i] = GroundOf(b.hexes[i].index);
    painter.draw(&b.pane, b.hexes);
    b.sets.clear();
    const auto note = [&](int v) {
        if (v < 0) return;
        const int set = v / 250;
        if (std::none_of(b.sets.begin(), b.sets.end(),
                         [&](const auto& s) { return s.first == set; }))
            b.sets.push_back({set, painter.setData(set)});
    };
    for (const HexGround& g : b.ground) {
        for (int v : {g.terrain, g.river, g.road, g.paved, g.field})
            note(v);
        for (int i = 0; i < g.edge.count && i < 6; ++i)
            note(g.edge.tile[i]);
    }
    ++gKeptGroundCounts.drawn;
}

bool UpToDate(const Block& b, const GroundPainter& painter) {
    for (std::size_t i = 0; i < b.hexes.size(); ++i) {
        const HexGround now = GroundOf(b.hexes[i].index);
        if (std::memcmp(&now, &b.ground[i], sizeof now) != 0) return false;
    }
    return std::all_of(b.sets.begin(), b.sets.end(),
                       [&](const auto& s) { return painter.setData(s.first) == s.second; });
}

Block* FindBlock(int column, int row) {
    for (Block& b : gKept.blocks)
        if (b.column == column && b.row == row) return &b;
    return nullptr;
}

void CountBytes() {
    gKeptGroundCounts.bytes = gKept.blocks.size() * kBlockBytes;
}

} // namespace

bool PrepareKeptGround(const GroundState& state, int x0, int y0, int x1, int y1,
                       const GroundPainter& painter) {
    if (state.columnStep <= 0 || state.rowStep <= 0) return false;
    if (!gKept.known || !(gKept.state == state)) {
        gKept.blocks.clear();
        gKept.state = state;
        gKept.known = true;
    }
    const int c0 = FloorDiv(x0, kBlockSize), c1 = FloorDiv(x1, kBlockSize);
    const int r0 = FloorDiv(y0, kBlockSize), r1 = FloorDiv(y1, kBlockSize);
    if (std::size_t(c1 - c0 + 1) * std::size_t(r1 - r0 + 1) > kMostBlocks) return false;
    const uint64_t use = ++gKept.uses;
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row) {
            Block* b = FindBlock(column, row);
            if (b && UpToDate(*b, painter)) {
                ++gKeptGroundCounts.reused;
            } else {
                if (!b) {
                    // A new block, or the least lately used one taken over.
                    if (gKept.blocks.size() >= kMostBlocks) {
                        auto oldest = std::min_element(
                            gKept.blocks.begin(), gKept.blocks.end(),
                            [](const Block& a, const Block& c) { return a.used < c.used; });
                        gKept.blocks.splice(gKept.blocks.end(), gKept.blocks, oldest);
                    } else {
                        gKept.blocks.emplace_back();
                        Block& added = gKept.blocks.back();
                        added.window = std::make_unique<GfxWindow>();
                        added.window->width = kBlockSize;
                        added.window->height = kBlockSize;
                        added.window->pixels.resize(kBlockBytes);
                        added.pane = {added.window.get(), 0, 0, kBlockSize - 1, kBlockSize - 1};
                    }
                    b = &gKept.blocks.back();
                    b->column = column;
                    b->row = row;
                    ListBlockHexes(state, *b);
                }
                DrawBlock(*b, painter);
            }
            b->used = use;
        }
    CountBytes();
    return true;
}

void CopyKeptGround(GfxWindow* window, int x0, int y0, int x1, int y1, int mapX, int mapY) {
    if (x0 > x1 || y0 > y1) return;
    const int c0 = FloorDiv(x0 + mapX, kBlockSize), c1 = FloorDiv(x1 + mapX, kBlockSize);
    const int r0 = FloorDiv(y0 + mapY, kBlockSize), r1 = FloorDiv(y1 + mapY, kBlockSize);
    const std::size_t stride = std::size_t(window->width);
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row) {
            const Block* b = FindBlock(column, row);
            if (!b) std::abort(); // not prepared: a fault of the caller
            // The block's part of the area, in window pixels.
            const int bx = column * kBlockSize - mapX, by = row * kBlockSize - mapY;
            const int left = std::max(x0, bx), right = std::min(x1, bx + kBlockSize - 1);
            const int top = std::max(y0, by), bottom = std::min(y1, by + kBlockSize - 1);
            for (int y = top; y <= bottom; ++y)
                std::memcpy(window->pixels.data() + std::size_t(y) * stride + std::size_t(left),
                            b->window->pixels.data() + std::size_t(y - by) * kBlockSize +
                                std::size_t(left - bx),
                            std::size_t(right - left + 1));
        }
    GfxMarkDrawn(window, x0, y0, x1, y1);
}

void ForgetKeptGround() {
    gKept = {};
    CountBytes();
}

bool KeptGroundChecked() {
    static const bool checked = [] {
        const char* v = std::getenv("ZR_MAP_CHECK");
        return v && std::strcmp(v, "1") == 0;
    }();
    return checked;
}
