#include "platform/mapview/groundpicture.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "platform/largebuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>

KeptGroundCounts gKeptGroundCounts;
bool gKeptGroundOn = true;

namespace {

// Blocks of 256 x 256: a view draws of each block only the part it shows,
// and larger blocks draw fewer tiles twice along their borders.
constexpr int kBlockSize = 256;
constexpr std::size_t kBlockBytes = std::size_t(kBlockSize) * kBlockSize;
// A bit a pixel says where the passes over the units' shadows draw.
constexpr std::size_t kBitsRow = kBlockSize / 8;
constexpr std::size_t kBitsBytes = kBitsRow * kBlockSize;
// At most 512 blocks (36 MB with their bits): at the full-size zoom that
// is most of a 160 x 200 map.
constexpr std::size_t kMostBlocks = 512;
// The blocks' pixels and bits are kept in stores of this many blocks each,
// a large page's worth.
constexpr std::size_t kBlockMemory = kBlockBytes + kBitsBytes;
constexpr std::size_t kStoreBlocks = (std::size_t(2) << 20) / kBlockMemory;

// A column of the block's hexes, whose table indices follow each other.
struct HexRun {
    int first, count;
};

struct Block {
    int column = 0, row = 0; // its place, in blocks from map pixel (0, 0)
    std::vector<HexRun> runs;
    // What the ground passes read of its hexes, as drawn: the tile layers
    // and terrain ids run by run, the edges, and the records' flags and
    // highlight marks.
    std::vector<int16_t> layers;
    std::vector<HexEdge> edges;
    std::vector<uint32_t> flags;
    std::vector<uint8_t> marks;
    std::vector<std::pair<int, const void*>> sets; // the sets drawn from
    // The ground with what lies over the units' shadows drawn on it, row by
    // row, and a bit per pixel where those passes draw, pixel x in bit x % 8
    // of byte x / 8 of its row: the block's room in the kept ground's
    // stores.
    uint8_t* pixels = nullptr;
    uint8_t* overBits = nullptr;
    // The block's pixels drawn so far (block pixels): a view shows a part
    // of a block, and drawing only that keeps a view never shown before as
    // cheap as drawing its tiles.
    MapPaneBox drawn{0, 0, -1, -1};
    uint64_t used = 0;
    // The boxes of map pixels each drawing changed, with its version, since
    // version `knownFrom` (when the block was first drawn).
    uint64_t knownFrom = 0;
    std::vector<std::pair<uint64_t, MapPaneBox>> changes;
};

constexpr std::size_t kMostChanges = 32;

struct KeptGround {
    bool known = false;
    GroundState state;
    std::list<Block> blocks;
    std::unordered_map<uint64_t, Block*> byPlace;
    // The block found last and its place: a redraw asks for the same few
    // blocks over and over.
    Block* found = nullptr;
    uint64_t foundPlace = 0;
    uint64_t uses = 0;
    // The blocks' memory, kept when the blocks are dropped for a new view
    // state: the n-th block made since takes the n-th room. Rooms up to
    // `roomsUsed` hold pixels of blocks dropped.
    std::vector<std::unique_ptr<LargeBuffer>> stores;
    std::size_t roomsUsed = 0;
};
KeptGround gKept;
uint64_t gVersion = 0; // counts the drawings of blocks

const int16_t* const kLayers[] = {gTerrain, gRiver, gRoad, gPaved, gField, gTerId};
constexpr std::size_t kLayerCount = std::size(kLayers);

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// How far right and down past its hex's own cell a hex's tiles may reach.
struct TileReach {
    int x, y;
};
TileReach TileReachOf(const GroundState& s) {
    return {2 * s.columnStep + s.oddRowShift, 2 * s.rowStep + 16};
}

// The hexes whose tiles may reach into map pixels x0..x1 by y0..y1 of
// the block, columns outer as the view draws them, placed in the block: a
// tile is drawn right and down from its hex's corner (a shadow a few pixels
// left), and no tile is wider or higher than two hexes. (The view draws the
// hexes up to one beyond its edges: a tile reaching further would be cut
// there.) Each column's hexes run on unbroken: one more whose tiles miss
// the area draws nothing in it. Either list may be left out (null).
void ListHexes(const GroundState& s, const Block& b, int x0, int y0, int x1, int y1,
               std::vector<GroundHex>* hexes, std::vector<HexRun>* runs) {
    const int bx = b.column * kBlockSize, by = b.row * kBlockSize;
    const TileReach reach = TileReachOf(s);
    const int firstX = std::max(0, FloorDiv(x0 - reach.x, s.columnStep));
    const int lastX = std::min({s.maxX, int(kMapMaxX)}) - 1;
    const int lastY = std::min({s.maxY, int(kMapMaxY)}) - 1;
    const int firstY = std::max(0, FloorDiv(y0 - reach.y, s.rowStep));
    const int endX = std::min(lastX, FloorDiv(x1 + 4, s.columnStep));
    const int endY = std::min(lastY, FloorDiv(y1, s.rowStep));
    if (hexes) hexes->clear();
    if (runs) runs->clear();
    for (int x = firstX; x <= endX; ++x) {
        if (firstY > endY) break;
        if (runs) runs->push_back({HexIndex(x, firstY), endY - firstY + 1});
        if (!hexes) continue;
        for (int y = firstY; y <= endY; ++y) {
            const int mx = x * s.columnStep + (y % 2) * s.oddRowShift, my = y * s.rowStep;
            hexes->push_back({mx - bx, my - by, HexIndex(x, y)});
        }
    }
}

void ListBlockHexes(const GroundState& s, Block& b) {
    const int x0 = b.column * kBlockSize, y0 = b.row * kBlockSize;
    ListHexes(s, b, x0, y0, x0 + kBlockSize - 1, y0 + kBlockSize - 1, nullptr, &b.runs);
}

// Eight pixels' bytes, each 0xFF where its bit of `bits` is set.
constexpr std::array<uint64_t, 256> kBitBytes = [] {
    std::array<uint64_t, 256> t{};
    for (unsigned m = 0; m < 256; ++m)
        for (unsigned i = 0; i < 8; ++i)
            if (m & (1u << i)) t[m] |= uint64_t(0xFF) << (8 * i);
    return t;
}();

// Lays the kept pixels of block pixels x..x+n-1 of one row (`bits` its
// row of bits) onto `to`.
void LayRow(uint8_t* to, const uint8_t* from, const uint8_t* bits, int x, int n) {
    int i = 0;
    // Eight pixels at a time, their bits taken from one byte or across two
    // (the eighth pixel lies in the row, so the second byte does too).
    for (; i + 8 <= n; i += 8) {
        const int at = x + i, shift = at % 8;
        unsigned word = bits[at / 8];
        if (shift != 0) word = (word | unsigned(bits[at / 8 + 1]) << 8) >> shift;
        const auto m = uint8_t(word);
        if (m == 0) continue;
        if (m == 0xFF) {
            std::memcpy(to + i, from + i, 8);
            continue;
        }
        uint64_t under, kept;
        std::memcpy(&under, to + i, 8);
        std::memcpy(&kept, from + i, 8);
        if constexpr (std::endian::native == std::endian::little) {
            const uint64_t mask = kBitBytes[m];
            under = (under & ~mask) | (kept & mask);
            std::memcpy(to + i, &under, 8);
        } else {
            for (int k = 0; k < 8; ++k)
                if (m & (1u << k)) to[i + k] = from[i + k];
        }
    }
    for (; i < n; ++i)
        if (bits[(x + i) / 8] & (1u << ((x + i) % 8))) to[i] = from[i];
}

// Where pixels a[i] and b[i] hold the same colour: bit i of the result for
// i = 0..7.
uint8_t SameColours(const uint8_t* a, const uint8_t* b) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        const uint64_t d = x ^ y, low = 0x7F7F7F7F7F7F7F7Fu;
        // The top bit of each byte set where the byte differs, brought down
        // to one bit a byte and gathered into the top byte.
        const uint64_t differs = (((d & low) + low) | d) & ~low;
        return uint8_t(~(((differs >> 7) * 0x0102040810204080u) >> 56));
    }
    uint8_t same = 0;
    for (int i = 0; i < 8; ++i)
        if (a[i] == b[i]) same = uint8_t(same | 1u << i);
    return same;
}

// A window of a block's size that a block's part is drawn on before it is
// put into the block.
GfxWindow& DrawingWindow() {
    static GfxWindow window;
    if (window.pixels.empty()) {
        window.width = kBlockSize;
        window.height = kBlockSize;
        window.pixels.resize(kBlockBytes);
    }
    return window;
}

// Draws block pixels `part` of what lies over the units' shadows onto the
// block's ground and notes where it draws: drawn apart on the transparent
// colour, which no frame or line ever draws, a pixel the passes draw holds
// another colour.
void DrawOverPart(Block& b, const GroundPainter& painter, const std::vector<GroundHex>& hexes,
                  const MapPaneBox& part) {
    static const uint8_t kClear[8] = {255, 255, 255, 255, 255, 255, 255, 255};
    GfxWindow& apart = DrawingWindow();
    GfxPane pane{&apart, 0, 0, kBlockSize - 1, kBlockSize - 1};
    GfxHoldDrawingTo(&pane, part.x0, part.y0, part.x1, part.y1);
    GfxFill(&pane, kClear[0]);
    painter.drawOver(&pane, hexes);
    for (int y = part.y0; y <= part.y1; ++y) {
        const std::size_t row = std::size_t(y) * kBlockSize;
        const uint8_t* over = apart.pixels.data() + row;
        uint8_t* bits = b.overBits + std::size_t(y) * kBitsRow;
        int x = part.x0;
        // One pixel at a time up to a whole byte of bits, then eight at a time.
        const auto one = [&](int at) {
            const uint8_t bit = uint8_t(1u << (at % 8));
            if (over[at] != kClear[0])
                bits[at / 8] |= bit;
            else
                bits[at / 8] &= uint8_t(~bit);
        };
        for (; x <= part.x1 && x % 8 != 0; ++x)
            one(x);
        for (; x + 7 <= part.x1; x += 8)
            bits[x / 8] = uint8_t(~SameColours(over + x, kClear));
        for (; x <= part.x1; ++x)
            one(x);
        LayRow(b.pixels + row + std::size_t(part.x0), over + part.x0, bits, part.x0,
               part.x1 - part.x0 + 1);
    }
}

// Draws block pixels x0..x1 by y0..y1 of the block's ground and of what
// lies over the units' shadows, from the hexes reaching into them only.
void DrawBlockPart(const GroundState& s, Block& b, const GroundPainter& painter,
                   const MapPaneBox& part) {
    static std::vector<GroundHex> hexes;
    const int bx = b.column * kBlockSize, by = b.row * kBlockSize;
    ListHexes(s, b, part.x0 + bx, part.y0 + by, part.x1 + bx, part.y1 + by, &hexes, nullptr);
    GfxWindow& ground = DrawingWindow();
    GfxPane pane{&ground, 0, 0, kBlockSize - 1, kBlockSize - 1};
    GfxHoldDrawingTo(&pane, part.x0, part.y0, part.x1, part.y1);
    painter.draw(&pane, hexes);
    for (int y = part.y0; y <= part.y1; ++y) {
        const std::size_t at = std::size_t(y) * kBlockSize + std::size_t(part.x0);
        std::memcpy(b.pixels + at, ground.pixels.data() + at, std::size_t(part.x1 - part.x0 + 1));
    }
    DrawOverPart(b, painter, hexes, part);
}

MapPaneBox Joined(const MapPaneBox& a, const MapPaneBox& b) {
    if (a.x0 > a.x1) return b;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Holds(const MapPaneBox& outer, const MapPaneBox& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
           outer.y1 >= inner.y1;
}

// Draws the parts of `to` that the block's drawn part lacks (a band above,
// one below, and one at either side between them), the ground unchanged.
void DrawBlockAround(const GroundState& s, Block& b, const GroundPainter& painter,
                     const MapPaneBox& to) {
    const MapPaneBox& d = b.drawn;
    const MapPaneBox bands[] = {{to.x0, to.y0, to.x1, d.y0 - 1},
                                {to.x0, d.y1 + 1, to.x1, to.y1},
                                {to.x0, d.y0, d.x0 - 1, d.y1},
                                {d.x1 + 1, d.y0, to.x1, d.y1}};
    for (const MapPaneBox& band : bands)
        if (band.x0 <= band.x1 && band.y0 <= band.y1) DrawBlockPart(s, b, painter, band);
    b.drawn = to;
}

// Copies what the ground passes read of the block's hexes.
void NoteGround(Block& b) {
    b.layers.clear();
    b.edges.clear();
    b.flags.clear();
    b.marks.clear();
    for (const HexRun& r : b.runs) {
        for (const int16_t* layer : kLayers)
            b.layers.insert(b.layers.end(), layer + r.first, layer + r.first + r.count);
        b.edges.insert(b.edges.end(), gEdge + r.first, gEdge + r.first + r.count);
        for (int i = r.first; i < r.first + r.count; ++i) {
            b.flags.push_back(uint32_t(gBlock[i].flags)); // read by value: the record is packed
            b.marks.push_back(uint8_t(gBlock[i].mark));
        }
    }
}

bool GroundUnchanged(const Block& b) {
    const int16_t* layers = b.layers.data();
    const HexEdge* edges = b.edges.data();
    std::size_t hex = 0;
    for (const HexRun& r : b.runs) {
        const std::size_t n = std::size_t(r.count);
        for (const int16_t* layer : kLayers) {
            if (std::memcmp(layers, layer + r.first, n * sizeof(int16_t)) != 0) return false;
            layers += n;
        }
        if (std::memcmp(edges, gEdge + r.first, n * sizeof(HexEdge)) != 0) return false;
        edges += n;
        for (int i = r.first; i < r.first + r.count; ++i, ++hex)
            if (gBlock[i].flags != b.flags[hex] || gBlock[i].mark != b.marks[hex]) return false;
    }
    return true;
}

void NoteSets(Block& b, const GroundPainter& painter) {
    b.sets.clear();
    const auto note = [&](int v) {
        if (v < 0) return;
        const int set = v / 250;
        if (std::none_of(b.sets.begin(), b.sets.end(),
                         [&](const auto& s) { return s.first == set; }))
            b.sets.push_back({set, painter.setData(set)});
    };
    // The terrain ids (the last layer) name no tiles.
    std::size_t at = 0;
    for (const HexRun& r : b.runs) {
        for (std::size_t l = 0; l < kLayerCount; ++l)
            for (int i = 0; i < r.count; ++i, ++at)
                if (l + 1 < kLayerCount) note(b.layers[at]);
    }
    for (const HexEdge& e : b.edges)
        for (int i = 0; i < e.count && i < 6; ++i)
            note(e.tile[i]);
}

// Widens `box` by the block pixels of `now` that differ from `was`, both
// of kBlockSize rows of `stride` bytes holding `perByte` pixels a byte.
void WidenByChanges(const uint8_t* now, const uint8_t* was, std::size_t stride, int perByte,
                    MapPaneBox* box) {
    for (int y = 0; y < kBlockSize; ++y) {
        const uint8_t* n = now + std::size_t(y) * stride;
        const uint8_t* w = was + std::size_t(y) * stride;
        if (std::memcmp(n, w, stride) == 0) continue;
        int left = 0, right = int(stride) - 1;
        while (n[left] == w[left])
            ++left;
        while (n[right] == w[right])
            --right;
        *box = {std::min(box->x0, left * perByte), std::min(box->y0, y),
                std::max(box->x1, right * perByte + perByte - 1), std::max(box->y1, y)};
    }
}

// Draws block pixels `redraw` of the block anew and `part` as far as it
// was not drawn (part is all it shows from now on); one drawn before notes
// the box of the pixels that changed, with the drawing's version.
void DrawBlock(const GroundState& s, Block& b, const GroundPainter& painter, bool fresh,
               const MapPaneBox& redraw, const MapPaneBox& part) {
    static std::vector<uint8_t> before, bitsBefore;
    if (!fresh) {
        before.assign(b.pixels, b.pixels + kBlockBytes);
        bitsBefore.assign(b.overBits, b.overBits + kBitsBytes);
    }
    NoteGround(b);
    if (redraw.x0 <= redraw.x1 && redraw.y0 <= redraw.y1) DrawBlockPart(s, b, painter, redraw);
    if (fresh)
        b.drawn = part;
    else if (!Holds(b.drawn, part))
        DrawBlockAround(s, b, painter, part);
    NoteSets(b, painter);
    const uint64_t version = ++gVersion;
    ++gKeptGroundCounts.drawn;
    if (fresh) {
        b.knownFrom = version;
        b.changes.clear();
        return;
    }
    MapPaneBox box{kBlockSize, kBlockSize, -1, -1};
    WidenByChanges(b.pixels, before.data(), kBlockSize, 1, &box);
    WidenByChanges(b.overBits, bitsBefore.data(), kBitsRow, 8, &box);
    if (box.x0 > box.x1) return;
    const int x0 = b.column * kBlockSize, y0 = b.row * kBlockSize;
    if (b.changes.size() >= kMostChanges) {
        // The oldest change is forgotten: what was shown before it is no
        // longer known.
        b.knownFrom = b.changes.front().first;
        b.changes.erase(b.changes.begin());
    }
    b.changes.push_back({version, {box.x0 + x0, box.y0 + y0, box.x1 + x0, box.y1 + y0}});
}

bool SetsUnchanged(const Block& b, const GroundPainter& painter) {
    return std::all_of(b.sets.begin(), b.sets.end(),
                       [&](const auto& s) { return painter.setData(s.first) == s.second; });
}

bool UpToDate(const Block& b, const GroundPainter& painter) {
    return GroundUnchanged(b) && SetsUnchanged(b, painter);
}

// The block pixels the hexes whose ground changed since the block was drawn
// may draw on, before or now: a hex is listed for an area (ListHexes) only
// when its tiles may reach into it, so no tile of it reaches beyond this.
MapPaneBox ChangedReach(const GroundState& s, const Block& b) {
    const int bx = b.column * kBlockSize, by = b.row * kBlockSize;
    const TileReach tiles = TileReachOf(s);
    MapPaneBox reach{0, 0, -1, -1};
    const int16_t* layers = b.layers.data();
    std::size_t hex = 0;
    for (const HexRun& r : b.runs) {
        const std::size_t n = std::size_t(r.count);
        for (std::size_t k = 0; k < n; ++k, ++hex) {
            const int i = r.first + int(k);
            bool changed = std::memcmp(&b.edges[hex], &gEdge[i], sizeof(HexEdge)) != 0 ||
                           gBlock[i].flags != b.flags[hex] || gBlock[i].mark != b.marks[hex];
            for (std::size_t l = 0; l < kLayerCount && !changed; ++l)
                changed = layers[l * n + k] != kLayers[l][i];
            if (!changed) continue;
            const int x = i / kMapMaxY, y = i % kMapMaxY;
            reach = Joined(reach, {x * s.columnStep - 4 - bx, y * s.rowStep - by,
                                   (x + 1) * s.columnStep + tiles.x - 1 - bx,
                                   (y + 1) * s.rowStep + tiles.y - 1 - by});
        }
        layers += kLayerCount * n;
    }
    return reach;
}

MapPaneBox Cut(const MapPaneBox& a, const MapPaneBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

uint64_t Place(int column, int row) {
    return uint64_t(uint32_t(column)) << 32 | uint32_t(row);
}

Block* FindBlock(int column, int row) {
    const uint64_t place = Place(column, row);
    if (gKept.found && gKept.foundPlace == place) return gKept.found;
    const auto found = gKept.byPlace.find(place);
    if (found == gKept.byPlace.end()) return nullptr;
    gKept.found = found->second;
    gKept.foundPlace = place;
    return found->second;
}

// Gives the block the n-th room of the stores, zeroed as a block's memory
// starts.
void GiveRoom(Block& b, std::size_t n) {
    while (gKept.stores.size() <= n / kStoreBlocks)
        gKept.stores.push_back(std::make_unique<LargeBuffer>(kStoreBlocks * kBlockMemory));
    uint8_t* room = gKept.stores[n / kStoreBlocks]->data() + n % kStoreBlocks * kBlockMemory;
    // A room first taken is zero already; touching it would only take its
    // pages early.
    if (n < gKept.roomsUsed) std::memset(room, 0, kBlockMemory);
    gKept.roomsUsed = std::max(gKept.roomsUsed, n + 1);
    b.pixels = room;
    b.overBits = room + kBlockBytes;
}

void CountBytes() {
    gKeptGroundCounts.bytes = gKept.blocks.size() * (kBlockBytes + kBitsBytes);
}

} // namespace

bool PrepareKeptGround(const GroundState& state, int x0, int y0, int x1, int y1,
                       const GroundPainter& painter) {
    if (state.columnStep <= 0 || state.rowStep <= 0) return false;
    if (!gKept.known || !(gKept.state == state)) {
        gKept.blocks.clear();
        gKept.byPlace.clear();
        gKept.found = nullptr;
        gKept.state = state;
        gKept.known = true;
    }
    const int c0 = FloorDiv(x0, kBlockSize), c1 = FloorDiv(x1, kBlockSize);
    const int r0 = FloorDiv(y0, kBlockSize), r1 = FloorDiv(y1, kBlockSize);
    if (std::size_t(c1 - c0 + 1) * std::size_t(r1 - r0 + 1) > kMostBlocks) return false;
    const uint64_t use = ++gKept.uses;
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row) {
            // The block's part of the area, in block pixels.
            const int bx = column * kBlockSize, by = row * kBlockSize;
            const MapPaneBox need{std::max(x0 - bx, 0), std::max(y0 - by, 0),
                                  std::min(x1 - bx, kBlockSize - 1),
                                  std::min(y1 - by, kBlockSize - 1)};
            Block* b = FindBlock(column, row);
            if (b && UpToDate(*b, painter)) {
                ++gKeptGroundCounts.reused;
                if (!Holds(b->drawn, need))
                    DrawBlockAround(state, *b, painter, Joined(b->drawn, need));
            } else {
                if (!b) {
                    // A new block, or the least lately used one taken over.
                    if (gKept.blocks.size() >= kMostBlocks) {
                        auto oldest = std::min_element(
                            gKept.blocks.begin(), gKept.blocks.end(),
                            [](const Block& a, const Block& c) { return a.used < c.used; });
                        gKept.byPlace.erase(Place(oldest->column, oldest->row));
                        gKept.found = nullptr;
                        gKept.blocks.splice(gKept.blocks.end(), gKept.blocks, oldest);
                    } else {
                        gKept.blocks.emplace_back();
                        GiveRoom(gKept.blocks.back(), gKept.blocks.size() - 1);
                    }
                    b = &gKept.blocks.back();
                    b->column = column;
                    b->row = row;
                    gKept.byPlace[Place(column, row)] = b;
                    ListBlockHexes(state, *b);
                    DrawBlock(state, *b, painter, true, need, need);
                } else {
                    // Only where the changed hexes draw, while the terrain
                    // sets are the ones it was drawn from.
                    const MapPaneBox redraw = SetsUnchanged(*b, painter)
                                                  ? Cut(ChangedReach(state, *b), b->drawn)
                                                  : b->drawn;
                    DrawBlock(state, *b, painter, false, redraw, Joined(b->drawn, need));
                }
            }
            b->used = use;
        }
    CountBytes();
    return true;
}

namespace {

// Calls `copy` (block, window row, window x, block x, block y, pixels) for
// each row of each block's part of window pixels x0..x1 by y0..y1.
template <typename Copy>
void ForEachBlockRow(int x0, int y0, int x1, int y1, int mapX, int mapY, Copy copy) {
    const int c0 = FloorDiv(x0 + mapX, kBlockSize), c1 = FloorDiv(x1 + mapX, kBlockSize);
    const int r0 = FloorDiv(y0 + mapY, kBlockSize), r1 = FloorDiv(y1 + mapY, kBlockSize);
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row) {
            const Block* b = FindBlock(column, row);
            if (!b) std::abort(); // not prepared: a fault of the caller
            // The block's part of the area, in window pixels.
            const int bx = column * kBlockSize - mapX, by = row * kBlockSize - mapY;
            const int left = std::max(x0, bx), right = std::min(x1, bx + kBlockSize - 1);
            const int top = std::max(y0, by), bottom = std::min(y1, by + kBlockSize - 1);
            for (int y = top; y <= bottom; ++y)
                copy(*b, y, left, left - bx, y - by, right - left + 1);
        }
}

} // namespace

void CopyKeptGround(GfxWindow* window, int x0, int y0, int x1, int y1, int mapX, int mapY) {
    if (x0 > x1 || y0 > y1) return;
    const std::size_t stride = std::size_t(window->width);
    ForEachBlockRow(x0, y0, x1, y1, mapX, mapY,
                    [&](const Block& b, int y, int x, int blockX, int blockY, int n) {
                        std::memcpy(
                            window->pixels.data() + std::size_t(y) * stride + std::size_t(x),
                            b.pixels + std::size_t(blockY) * kBlockSize + std::size_t(blockX),
                            std::size_t(n));
                    });
    GfxMarkDrawn(window, x0, y0, x1, y1);
}

void CopyKeptOverGround(GfxWindow* window, int x0, int y0, int x1, int y1, int mapX, int mapY) {
    if (x0 > x1 || y0 > y1) return;
    const std::size_t stride = std::size_t(window->width);
    ForEachBlockRow(x0, y0, x1, y1, mapX, mapY,
                    [&](const Block& b, int y, int x, int blockX, int blockY, int n) {
                        LayRow(window->pixels.data() + std::size_t(y) * stride + std::size_t(x),
                               b.pixels + std::size_t(blockY) * kBlockSize + std::size_t(blockX),
                               b.overBits + std::size_t(blockY) * kBitsRow, blockX, n);
                    });
    GfxMarkDrawn(window, x0, y0, x1, y1);
}

uint64_t KeptGroundVersion() {
    return gVersion;
}

void KeptGroundChangesSince(uint64_t version, int x0, int y0, int x1, int y1,
                            std::vector<MapPaneBox>* boxes) {
    const int c0 = FloorDiv(x0, kBlockSize), c1 = FloorDiv(x1, kBlockSize);
    const int r0 = FloorDiv(y0, kBlockSize), r1 = FloorDiv(y1, kBlockSize);
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row) {
            const Block* b = FindBlock(column, row);
            if (!b || b->knownFrom > version) {
                // Drawn anew since: all of it may show otherwise.
                const int bx = column * kBlockSize, by = row * kBlockSize;
                boxes->push_back({std::max(bx, x0), std::max(by, y0),
                                  std::min(bx + kBlockSize - 1, x1),
                                  std::min(by + kBlockSize - 1, y1)});
                continue;
            }
            for (const auto& [at, box] : b->changes)
                if (at > version) boxes->push_back(box);
        }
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
