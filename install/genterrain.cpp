// The terrain tile sets of the starter installation at the full-size zoom
// level, drawn in code; the game builds the smaller and larger levels from
// them. A tile is one hex, 53 x 57 pixels, transparent outside the hex.
//
// Tile indices within a set:
//   0..30  edge overlays: the set's terrain spilling over the hex sides of
//          the edge shape with that index (the edge shapes of the map);
//   31..   the variants of a ground or building set;
//   0..    the variants of a tree or orchard set (a tree overlay names its
//          tile from index 0);
//   the smoke set 32: 0..19 smoke by density, 20..55 fires (shell-holed
//          ground has a set of its own, 97);
//   for stream, hedgerow and trench sets 0..22 and road and railway sets
//   0..101: the line pieces, each joining the hex sides of its arms.
#include "install/artcanvas.h"
#include "install/generators.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace art;

namespace {

constexpr int kW = 53, kH = 57;
constexpr int kCx = 26, kCy = 28;
constexpr int kFirstVariant = 31;
constexpr int kEdgeShapeCount = 31;

// Direction masks of the edge shapes, by tile index.
constexpr uint8_t kEdgeMask[kEdgeShapeCount] = {4,  8,  16, 32, 1,  2,  6,  12, 24, 48, 33,
                                                3,  14, 28, 56, 49, 35, 7,  30, 60, 57, 51,
                                                39, 15, 31, 62, 61, 59, 55, 47, 63};

// The hex sides, E, SE, SW, W, NW, NE, and the middle of each.
constexpr int kSide[6][4] = {{52, 13, 52, 44}, {52, 44, 26, 56}, {26, 56, 0, 44},
                             {0, 44, 0, 13},   {0, 13, 26, 0},   {26, 0, 52, 13}};
constexpr int kSideMiddle[6][2] = {{52, 28}, {39, 50}, {13, 50}, {0, 28}, {13, 6}, {39, 6}};

bool InHex(double x, double y) {
    if (x < 0 || x > 52) return false;
    const double top = x <= 26 ? 13 - x / 2 : (x - 26) / 2;
    const double bottom = x <= 26 ? 44 + x * 12 / 26 : 56 - (x - 26) * 12 / 26;
    return y >= top - 0.5 && y <= bottom + 0.5;
}

double SideDistance(int side, double x, double y) {
    const double ax = kSide[side][0], ay = kSide[side][1];
    const double bx = kSide[side][2], by = kSide[side][3];
    const double dx = bx - ax, dy = by - ay;
    double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// The nearest of the sides in `mask`; a large value for none.
double MaskDistance(int mask, double x, double y) {
    double best = 1e9;
    for (int d = 0; d < 6; ++d)
        if (mask & (1 << d)) best = std::min(best, SideDistance(d, x, y));
    return best;
}

// ---- ground looks --------------------------------------------------------

enum class Pattern {
    Speckle,
    Rocks,
    Stripes,
    Tufts,
    Ripples,
    Furrows,
    Bricks,
    Cobbles,
    Pools,
    Cracks,
    Paddy,
    Drifts,
    Leaves
};

struct Look {
    uint8_t base;
    uint8_t fleck[3];
    Pattern pattern;
    uint8_t feature; // stripes, rocks, pools ...
};

uint8_t Shade(uint8_t ramp, int s) {
    return uint8_t(ramp + std::clamp(s, 0, 15));
}

// The ground of one look over the whole canvas (clipped to the hex later).
void PaintGround(Canvas& c, const Look& look, Dice& dice) {
    c.Fill(0, 0, kW - 1, kH - 1, look.base);
    for (int i = 0; i < 260; ++i)
        c.Set(dice(kW), dice(kH), look.fleck[dice(3)]);
    switch (look.pattern) {
    case Pattern::Speckle:
        break;
    case Pattern::Rocks:
        for (int i = 0; i < 7; ++i) {
            const int x = 6 + dice(kW - 12), y = 8 + dice(kH - 16), r = 1 + dice(3);
            c.Disc(x + 1, y + 1, r, Shade(kRampGrey, 2));
            c.Disc(x, y, r, look.feature);
            c.Set(x - 1, y - 1, Shade(kRampGrey, 13));
        }
        break;
    case Pattern::Stripes: {
        // Crop rows with a dark furrow between them and a bordering hedge
        // line: a field reads as a patch of parallel rows.
        const int slope = dice(2) ? 1 : -1;
        for (int y = -kW; y < kH + kW; y += 5)
            for (int x = 0; x < kW; ++x) {
                c.Set(x, y + slope * x / 2, look.feature);
                c.Set(x, y + 1 + slope * x / 2, look.feature);
                c.Set(x, y + 3 + slope * x / 2, Shade(kRampBrown, 4));
            }
        break;
    }
    case Pattern::Tufts:
        for (int i = 0; i < 70; ++i) {
            const int x = dice(kW), y = dice(kH);
            c.Line(x, y, x - 1, y - 3, look.feature);
            c.Line(x, y, x + 1, y - 3, look.fleck[0]);
        }
        break;
    case Pattern::Ripples:
        for (int y = 4; y < kH; y += 7)
            for (int x = 0; x < kW; ++x)
                c.Set(x, y + int(2 * std::sin((x + y) * 0.35)), look.feature);
        break;
    case Pattern::Furrows:
        for (int y = 2; y < kH; y += 4)
            c.Line(0, y, kW - 1, y + 3, look.feature);
        break;
    case Pattern::Bricks:
        for (int y = 0; y < kH; y += 4) {
            c.Line(0, y, kW - 1, y, look.feature);
            for (int x = (y / 4) % 2 * 4; x < kW; x += 8)
                c.Line(x, y, x, y + 3, look.feature);
        }
        break;
    case Pattern::Cobbles:
        for (int y = 1; y < kH; y += 4)
            for (int x = (y / 4) % 2 * 2; x < kW; x += 4)
                c.Frame(x, y, x + 2, y + 2, look.feature);
        break;
    case Pattern::Pools:
        for (int i = 0; i < 6; ++i) {
            const int x = 8 + dice(kW - 16), y = 10 + dice(kH - 20);
            c.Disc(x, y, 3 + dice(3), look.feature);
            c.Disc(x + 1, y - 1, 1, Shade(kRampBlue, 12));
        }
        for (int i = 0; i < 40; ++i) {
            const int x = dice(kW), y = dice(kH);
            c.Line(x, y, x, y - 3, Shade(kRampGreen, 2));
        }
        break;
    case Pattern::Cracks:
        for (int i = 0; i < 5; ++i) {
            int x = dice(kW), y = dice(kH);
            for (int k = 0; k < 6; ++k) {
                const int nx = x + dice(11) - 5, ny = y + dice(11) - 5;
                c.Line(x, y, nx, ny, look.feature);
                x = nx, y = ny;
            }
        }
        break;
    case Pattern::Paddy:
        for (int y = 3; y < kH; y += 12)
            c.Fill(0, y, kW - 1, y + 1, look.feature);
        for (int x = 5; x < kW; x += 16)
            c.Fill(x, 0, x + 1, kH - 1, look.feature);
        break;
    case Pattern::Drifts:
        for (int y = 6; y < kH; y += 10)
            for (int x = 0; x < kW; ++x)
                c.Set(x, y + int(3 * std::sin(x * 0.2 + y)), look.feature);
        break;
    case Pattern::Leaves:
        for (int i = 0; i < 90; ++i) {
            const int x = dice(kW), y = dice(kH);
            c.Set(x, y, look.feature);
            c.Set(x + 1, y, look.feature);
        }
        break;
    }
}

void ClipToHex(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!InHex(x, y)) c.Set(x, y, kClear);
}

// Hill ground is drawn a little lighter than the plain around it.
Look Raised(Look look) {
    auto lift = [](uint8_t v) { return v >= 16 && v < 112 && (v & 15) < 14 ? uint8_t(v + 2) : v; };
    look.base = lift(look.base);
    for (uint8_t& f : look.fleck)
        f = lift(f);
    look.feature = lift(look.feature);
    return look;
}

enum class EdgeKind { Fringe, Slope, Shore, Cliff, Shoulder, Ice };

// Edge overlay `index`: the look spilling over the sides of its shape.
Canvas EdgeTile(const Look& look, EdgeKind kind, int index, uint32_t seed) {
    Canvas ground(kW, kH);
    Dice dice(seed);
    PaintGround(ground, look, dice);
    Canvas c(kW, kH);
    const int mask = kEdgeMask[index];
    const double width = kind == EdgeKind::Shoulder ? 4 : kind == EdgeKind::Slope ? 8 : 9;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!InHex(x, y)) continue;
            // A ragged border, so that the spill does not look ruled.
            const double d = MaskDistance(mask, x, y) + ((x * 7 + y * 13) % 5) * 0.3;
            if (d >= width) continue;
            uint8_t v = ground.Get(x, y);
            switch (kind) {
            case EdgeKind::Fringe:
                if (d > width - 3 && (x + y) % 2) continue;
                break;
            case EdgeKind::Slope:
                // The foot of the higher ground, with a dark contour line.
                if (d >= width - 1.5) v = Shade(kRampBrown, 3);
                break;
            case EdgeKind::Shore:
                v = d < width - 3 ? uint8_t(113 + (d < 3)) : Shade(kRampKhaki, 13);
                break;
            case EdgeKind::Cliff:
                v = (x + 2 * y) % 4 == 0 ? Shade(kRampGrey, 2) : Shade(kRampGrey, 6);
                if (d >= width - 1.5) v = kBlack;
                break;
            case EdgeKind::Shoulder:
                v = (x * 3 + y) % 3 ? Shade(kRampGrey, 9) : Shade(kRampKhaki, 8);
                break;
            case EdgeKind::Ice:
                v = d >= width - 2 ? uint8_t(kWhite) : Shade(kRampBlue, 14);
                break;
            }
            c.Set(x, y, v);
        }
    return c;
}

Canvas GroundVariant(const Look& look, uint32_t seed) {
    Canvas c(kW, kH);
    Dice dice(seed);
    PaintGround(c, look, dice);
    ClipToHex(c);
    return c;
}

// A ground set: edge overlays 0..30, then `variants` ground tiles.
std::vector<Canvas> GroundSet(int set, const Look& look, EdgeKind edge, int variants) {
    std::vector<Canvas> frames;
    for (int i = 0; i < kEdgeShapeCount; ++i)
        frames.push_back(EdgeTile(look, edge, i, uint32_t(set * 1000 + i)));
    for (int i = 0; i < variants; ++i)
        frames.push_back(GroundVariant(look, uint32_t(set * 1000 + 500 + i)));
    return frames;
}

// ---- water ---------------------------------------------------------------

// Water: shore overlays 0..30; variants 31 and 32 shallow (a light bottom
// shows through), 33..35 deep.
std::vector<Canvas> WaterSet(int set) {
    const Look water{113, {114, 112, 120}, Pattern::Speckle, 0};
    std::vector<Canvas> frames;
    for (int i = 0; i < kEdgeShapeCount; ++i)
        frames.push_back(EdgeTile(water, EdgeKind::Shore, i, uint32_t(set * 1000 + i)));
    for (int v = 0; v < 5; ++v) {
        const bool shallow = v < 2;
        Canvas c(kW, kH);
        Dice dice(uint32_t(set * 1000 + 500 + v));
        c.Fill(0, 0, kW - 1, kH - 1, shallow ? 115 : 112);
        for (int i = 0; i < 120; ++i)
            c.Set(dice(kW), dice(kH), shallow ? Shade(kRampBlue, 12) : Shade(kRampBlue, 3));
        for (int y = 5; y < kH; y += 9)
            for (int x = dice(10); x < kW; x += 14)
                c.Line(x, y, x + 4, y, shallow ? 116 : 114);
        ClipToHex(c);
        frames.push_back(c);
    }
    return frames;
}

// ---- lines: streams, hedgerows, trenches, roads, railways -----------------

// The arms of the stream, hedgerow and trench pieces 0..22.
const std::vector<std::vector<int>> kStreamArms = {
    {3, 0},    {4, 1},    {5, 1},    {4, 2},    {0, 2},    {3, 1},    {4, 0},   {3, 5},
    {4, 5},    {1, 2},    {5, 0},    {3, 4},    {0, 1},    {3, 2},    {5, 2},   {3, 0, 1},
    {3, 5, 0}, {3, 4, 0}, {3, 0, 2}, {4, 1, 2}, {5, 1, 2}, {4, 5, 2}, {4, 5, 1}};

// The road pieces by index (code - 936); bridges are marked. Indices
// without a piece stay empty frames.
struct RoadPiece {
    int index;
    std::vector<int> arms;
    bool bridge;
};
const std::vector<RoadPiece> kRoadPieces = {
    {0, {3, 0}, false},        {1, {5, 2}, false},        {2, {3, 5, 0, 2}, false},
    {3, {4, 5, 1, 2}, false},  {4, {3, 5}, false},        {5, {3, 1}, false},
    {6, {0, 2}, false},        {7, {4, 0}, false},        {8, {5, 1}, false},
    {9, {4, 2}, false},        {10, {3, 4, 0}, false},    {11, {4, 5, 2}, false},
    {12, {5, 0, 2}, false},    {13, {3, 0, 1}, false},    {14, {4, 0, 2}, false},
    {15, {3, 5, 1}, false},    {16, {4, 1}, false},       {17, {3, 4, 0, 1}, false},
    {18, {5, 1}, false},       {19, {4, 2}, false},       {24, {3, 5, 0, 1}, false},
    {25, {3, 4, 0, 2}, false}, {27, {4, 0, 1}, false},    {28, {3, 5, 2}, false},
    {29, {3, 4, 1}, false},    {30, {3, 0, 2}, false},    {31, {4, 5, 1}, false},
    {32, {3, 5, 0}, false},    {33, {5, 1, 2}, false},    {34, {4, 0, 1, 2}, false},
    {35, {4, 5, 0, 2}, false}, {36, {3, 4, 5, 1}, false}, {37, {3, 5, 1, 2}, false},
    {38, {3, 0}, true},        {39, {5, 2}, true},        {40, {4, 1}, true},
    {42, {5, 1}, true},        {43, {4, 2}, true},        {47, {3, 5, 0, 1}, false},
    {48, {3, 4, 0, 2}, false}, {49, {4, 1, 2}, false},
};
constexpr int kPavedOffset = 52;
constexpr int kRoadFrames = 104;
// The pieces a fallen bridge leaves: wooden bridges 38..40 become 44..46,
// stone (paved) bridges 38..40 and 42, 43 become 44..46 and 50, 51 (before
// the paved offset).
const std::vector<RoadPiece> kFallenBridges = {
    {44, {3, 0}, true}, {45, {5, 2}, true}, {46, {4, 1}, true},
    {50, {5, 1}, true}, {51, {4, 2}, true},
};

// A band of width w from the hex centre to the middle of each arm's side.
template <typename Paint>
void Arms(Canvas& c, const std::vector<int>& arms, double w, Paint paint) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!InHex(x, y)) continue;
            double best = 1e9, along = 0;
            for (int a : arms) {
                const double ax = kCx, ay = kCy, bx = kSideMiddle[a][0], by = kSideMiddle[a][1];
                const double dx = bx - ax, dy = by - ay;
                double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
                t = std::clamp(t, 0.0, 1.0);
                const double d = std::hypot(x - (ax + t * dx), y - (ay + t * dy));
                if (d < best) best = d, along = t * std::hypot(dx, dy);
            }
            if (best <= w / 2) paint(c, x, y, best, along);
        }
}

Canvas StreamPiece(const std::vector<int>& arms, bool frozen) {
    Canvas c(kW, kH);
    Arms(c, arms, 9, [&](Canvas& k, int x, int y, double d, double) {
        k.Set(x, y, d > 3 ? Shade(kRampBrown, 4) : frozen ? Shade(kRampBlue, 13) : uint8_t(114));
    });
    return c;
}

Canvas HedgePiece(const std::vector<int>& arms, bool winter) {
    Canvas c(kW, kH);
    Arms(c, arms, 6, [&](Canvas& k, int x, int y, double d, double along) {
        const bool bush = int(along) % 5 < 4 || d < 1.5;
        if (bush)
            k.Set(x, y,
                  winter ? ((x + y) % 3 ? Shade(kRampGreen, 3) : uint8_t(kWhite))
                         : Shade(kRampGreen, (x + y) % 3 ? 2 : 5));
    });
    return c;
}

Canvas TrenchPiece(const std::vector<int>& arms, uint8_t spoil) {
    Canvas c(kW, kH);
    Arms(c, arms, 6, [&](Canvas& k, int x, int y, double d, double) {
        k.Set(x, y, d < 1.5 ? Shade(kRampBrown, 1) : spoil);
    });
    return c;
}

Canvas RoadPieceTile(const std::vector<int>& arms, bool paved, bool bridge) {
    Canvas c(kW, kH);
    if (bridge) {
        // A deck with parapets, wider than the road it carries.
        Arms(c, arms, 14, [&](Canvas& k, int x, int y, double d, double along) {
            uint8_t v = paved ? Shade(kRampGrey, 10) : Shade(kRampBrown, (int(along) % 3) ? 9 : 6);
            if (d > 5) v = paved ? Shade(kRampGrey, 4) : Shade(kRampBrown, 2);
            k.Set(x, y, v);
        });
        return c;
    }
    if (paved) {
        Arms(c, arms, 10, [&](Canvas& k, int x, int y, double d, double along) {
            uint8_t v = Shade(kRampGrey, 6);
            if (d > 3.8)
                v = Shade(kRampGrey, 3);
            else if (d < 0.8 && int(along) % 6 < 3)
                v = kWhite;
            k.Set(x, y, v);
        });
    } else {
        Arms(c, arms, 7, [&](Canvas& k, int x, int y, double d, double) {
            k.Set(x, y, d > 2.5 ? Shade(kRampBrown, 5) : Shade(kRampBrown, 10));
        });
    }
    return c;
}

// A fallen bridge: the ends of its deck on both banks, broken off, and a few
// timbers or blocks in the water between them.
Canvas FallenBridgeTile(const std::vector<int>& arms, bool paved) {
    Canvas c(kW, kH);
    Arms(c, arms, 14, [&](Canvas& k, int x, int y, double d, double along) {
        const double jag = 14 + ((x * 7 + y * 3) % 5);
        uint8_t v = kClear;
        if (along > jag) {
            v = paved ? Shade(kRampGrey, 10) : Shade(kRampBrown, (int(along) % 3) ? 9 : 6);
            if (d > 5) v = paved ? Shade(kRampGrey, 4) : Shade(kRampBrown, 2);
        } else if (along > 4 && (x * 5 + y * 11) % 13 < 2) {
            v = paved ? Shade(kRampGrey, 6) : Shade(kRampBrown, 4);
        }
        if (v != kClear) k.Set(x, y, v);
    });
    return c;
}

Canvas RailPieceTile(const std::vector<int>& arms, bool bridge) {
    Canvas c(kW, kH);
    Arms(c, arms, bridge ? 12 : 9, [&](Canvas& k, int x, int y, double d, double along) {
        uint8_t v = Shade(kRampGrey, 9);                              // ballast
        if (int(along) % 4 == 0 && d < 3.5) v = Shade(kRampBrown, 3); // sleepers
        if (std::abs(d - 2) < 0.6) v = Shade(kRampGrey, 1);           // rails
        if (bridge && d > 4.5) v = Shade(kRampGrey, 3);
        k.Set(x, y, v);
    });
    return c;
}

std::vector<Canvas> RoadSet(bool rail) {
    std::vector<Canvas> frames(kRoadFrames, Canvas(1, 1));
    for (const RoadPiece& p : kRoadPieces) {
        if (rail) {
            frames[std::size_t(p.index)] = RailPieceTile(p.arms, p.bridge);
            frames[std::size_t(p.index + kPavedOffset)] = RailPieceTile(p.arms, p.bridge);
        } else {
            frames[std::size_t(p.index)] = RoadPieceTile(p.arms, false, p.bridge);
            frames[std::size_t(p.index + kPavedOffset)] = RoadPieceTile(p.arms, true, p.bridge);
        }
    }
    for (const RoadPiece& p : kFallenBridges) {
        if (p.index < 50) frames[std::size_t(p.index)] = FallenBridgeTile(p.arms, rail);
        frames[std::size_t(p.index + kPavedOffset)] = FallenBridgeTile(p.arms, true);
    }
    return frames;
}

std::vector<Canvas> LineSet(const std::function<Canvas(const std::vector<int>&)>& piece) {
    std::vector<Canvas> frames;
    for (const auto& arms : kStreamArms)
        frames.push_back(piece(arms));
    return frames;
}

// ---- river banks -----------------------------------------------------------

// Where a stream ran into open water, the hex beside the water is a bank:
// the stream's course stays as a shallow channel through the bank's ground,
// so that it joins the water on one side and the stream on the other.
struct BankLook {
    const Look* ground;
    uint8_t channel, shallows, rim;
};

Canvas BankPiece(const std::vector<int>& arms, const BankLook& bank, uint32_t seed) {
    Canvas c = GroundVariant(*bank.ground, seed);
    Arms(c, arms, 16, [&](Canvas& k, int x, int y, double d, double) {
        k.Set(x, y, d < 3 ? bank.channel : d < 6.5 ? bank.shallows : bank.rim);
    });
    return c;
}

// A bank set: its pieces 0..22 take the stream pieces' indices, so that a
// stream tile becomes the bank tile of the same index; the rest of the set
// are the edge overlays and ground variants of a ground set.
std::vector<Canvas> BankSet(int set, const Look& look, EdgeKind edge, int variants,
                            const BankLook& bank) {
    std::vector<Canvas> frames = GroundSet(set, look, edge, variants);
    for (std::size_t i = 0; i < kStreamArms.size(); ++i)
        frames[i] = BankPiece(kStreamArms[i], bank, uint32_t(set * 1000 + 700 + i));
    return frames;
}

// ---- trees, buildings, smoke and fire, the cursor --------------------------------

struct TreeLook {
    uint8_t dark, mid, light;
    bool snow, palm, orchard;
};

void Crown(Canvas& c, int x, int y, int r, const TreeLook& t) {
    if (t.palm) {
        for (int a = 0; a < 6; ++a) {
            const double ang = a * 3.14159 / 3;
            c.Line(x, y, x + int(r * 1.4 * std::cos(ang)), y + int(r * 1.4 * std::sin(ang)), t.mid);
        }
        c.Disc(x, y, 1, Shade(kRampBrown, 4));
        return;
    }
    c.Disc(x, y, r, t.dark);
    c.Disc(x - 1, y - 1, r - 1, t.mid);
    c.Disc(x - r / 3 - 1, y - r / 3 - 1, std::max(1, r / 3), t.snow ? uint8_t(kWhite) : t.light);
}

std::vector<Canvas> TreeSet(int set, const TreeLook& look, int variants) {
    std::vector<Canvas> frames;
    for (int v = 0; v < variants; ++v) {
        Canvas c(kW, kH);
        Dice dice(uint32_t(set * 1000 + v));
        if (look.orchard) {
            const int off = dice(3);
            for (int y = 12 + off; y < kH - 8; y += 11)
                for (int x = 9 + (y / 11) % 2 * 5; x < kW - 6; x += 11)
                    Crown(c, x, y, 4, look);
        } else {
            const int n = 9 + dice(5);
            for (int i = 0; i < n; ++i) {
                const int x = 8 + dice(kW - 16), y = 10 + dice(kH - 20);
                if (InHex(x, y)) Crown(c, x, y, 5 + dice(3), look);
            }
        }
        ClipToHex(c);
        frames.push_back(c);
    }
    return frames;
}

// A pitched roof with its ridge, outlined, at (x, y), w x d pixels.
void Roof(Canvas& c, int x, int y, int w, int d, uint8_t roofRamp, bool alongX) {
    c.Fill(x, y, x + w, y + d, Shade(roofRamp, 8));
    if (alongX) {
        c.Fill(x, y, x + w, y + d / 2, Shade(roofRamp, 11));
        c.Line(x, y + d / 2, x + w, y + d / 2, Shade(roofRamp, 4));
    } else {
        c.Fill(x, y, x + w / 2, y + d, Shade(roofRamp, 11));
        c.Line(x + w / 2, y, x + w / 2, y + d, Shade(roofRamp, 4));
    }
    c.Frame(x, y, x + w, y + d, kBlack);
}

// One to three small houses on a hex.
Canvas HousesPicture(uint32_t seed, int houses, uint8_t roofRamp) {
    Canvas c(kW, kH);
    Dice dice(seed);
    for (int h = 0; h < houses; ++h) {
        const int w = 12 + dice(10), d = 9 + dice(7);
        const int x = 8 + dice(kW - 16 - w), y = 10 + dice(kH - 20 - d);
        Roof(c, x, y, w, d, roofRamp, dice(2));
    }
    ClipToHex(c);
    return c;
}

// One large block filling most of the hex (a hall, a factory, a barracks):
// a main roof and a wing, or a flat roof with a courtyard.
Canvas LargeBuildingPicture(uint32_t seed, uint8_t roofRamp) {
    Canvas c(kW, kH);
    Dice dice(seed);
    const int w = 30 + dice(10), d = 22 + dice(10);
    const int x = (kW - w) / 2, y = (kH - d) / 2;
    if (dice(3) == 0) {
        c.Fill(x, y, x + w, y + d, Shade(roofRamp, 9));
        c.Fill(x + 7, y + 6, x + w - 7, y + d - 6, Shade(kRampGrey, 5));
        c.Frame(x, y, x + w, y + d, kBlack);
        c.Frame(x + 7, y + 6, x + w - 7, y + d - 6, kBlack);
    } else {
        Roof(c, x, y, w, d / 2 + 2, roofRamp, true);
        Roof(c, x + dice(w / 2), y + d / 2 + 2, w / 2, d / 2 - 2, roofRamp, false);
    }
    ClipToHex(c);
    return c;
}

// A building set: the numbered pictures the map's building tiles name
// (index = house type or house number, from 0), and the ground-style
// variants at 31 and on as before; a numbered picture past the variants
// extends the set.
std::vector<Canvas> BuildingSet(int set, int variants, uint8_t roofRamp, int numbered,
                                const std::function<Canvas(int)>& picture) {
    std::vector<Canvas> frames(kFirstVariant, Canvas(1, 1));
    for (int n = 0; n < numbered && n < kFirstVariant; ++n)
        frames[n] = picture(n);
    for (int v = 0; v < variants; ++v)
        frames.push_back(HousesPicture(uint32_t(set * 1000 + v), 1 + v % 3, roofRamp));
    for (int n = kFirstVariant + variants; n < numbered; ++n)
        frames.push_back(picture(n));
    return frames;
}

// A billow of smoke: a disc of the colour, every pixel where `solid`, else
// every other one in a checker, so that the ground shows through.
void Puff(Canvas& c, int cx, int cy, int r, uint8_t colour, bool solid) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && (solid || (x + y) % 2 == 0))
                c.Set(x, y, colour);
}

// Smoke in one of three densities: fresh (white billows over the whole
// hex), thick (solid grey billows, dithered only at their rims) and thin
// (dithered wisps through which the ground shows).
Canvas SmokePicture(uint32_t seed, int density) {
    Canvas c(kW, kH);
    Dice dice(seed);
    const int puffs = density == 2 ? 6 : 8;
    for (int i = 0; i < puffs; ++i) {
        const int x = 12 + dice(kW - 24), y = 13 + dice(kH - 26), r = 11 + dice(5);
        if (density == 0) {
            Puff(c, x + 1, y + 1, r, Shade(kRampGrey, 10), true);
            Puff(c, x, y, r - 1, dice(2) ? uint8_t(kWhite) : Shade(kRampGrey, 15), true);
        } else if (density == 1) {
            Puff(c, x, y, r + 2, Shade(kRampGrey, 10), false);
            Puff(c, x, y, r - 1, Shade(kRampGrey, 11 + dice(3)), true);
            Puff(c, x - r / 3, y - r / 3, r / 3, Shade(kRampGrey, 14), true);
        } else {
            Puff(c, x, y, r, Shade(kRampGrey, 13 + dice(3)), false);
        }
    }
    ClipToHex(c);
    return c;
}

// A fire: tongues of flame along the lower half and sides of the hex, and a
// dithered plume of dark smoke above them, so that the ground (and a crater)
// in the middle still shows.
Canvas FirePicture(uint32_t seed) {
    Canvas c(kW, kH);
    Dice dice(seed);
    for (int i = 0; i < 4; ++i) {
        const int x = 30 + dice(12) - i * 2, y = 20 - i * 5, r = 7 + i;
        Puff(c, x, y, r, Shade(kRampGrey, 2 + i), false);
    }
    const int tongues = 5 + dice(3);
    for (int i = 0; i < tongues; ++i) {
        const double a = 0.2 + i * 2.7 / tongues + dice(10) * 0.02;
        const int x = kCx + int(std::cos(a) * (14 + dice(5)));
        const int base = kCy + int(std::sin(a) * 14) + 6;
        const int h = 12 + dice(9);
        for (int k = 0; k < h; ++k) {
            const int half = std::max(1, (h - k) * 4 / h);
            const uint8_t colour = k < h / 3 ? kRed : k < 2 * h / 3 ? kOrange : kValueYellow;
            c.Line(x - half, base - k, x + half, base - k, colour);
        }
        c.Line(x, base - h / 3, x, base - h / 2, kWhite);
    }
    ClipToHex(c);
    return c;
}

// The smoke set: tiles 0..4 fresh dense smoke, 5..14 thick, 15..19 thin,
// 20..55 fires (the tiles the smoke layer names).
std::vector<Canvas> SmokeSet(int set) {
    std::vector<Canvas> frames;
    for (int t = 0; t < 56; ++t) {
        const uint32_t seed = uint32_t(set * 1000 + t);
        if (t < 20)
            frames.push_back(SmokePicture(seed, t < 5 ? 0 : t < 15 ? 1 : 2));
        else
            frames.push_back(FirePicture(seed));
    }
    return frames;
}

// Shell-holed ground (its own set, apart from the smoke): tiles 31.. churned
// earth pitted with two to four shell holes, each a dark bowl with a lit
// rim of thrown-up earth.
std::vector<Canvas> ShellHoleSet(int set, const Look& earth, int variants) {
    std::vector<Canvas> frames(kFirstVariant, Canvas(1, 1));
    for (int v = 0; v < variants; ++v) {
        const uint32_t seed = uint32_t(set * 1000 + 500 + v);
        Canvas c = GroundVariant(earth, seed);
        Dice dice(seed + 77);
        const int holes = 2 + dice(3);
        for (int i = 0; i < holes; ++i) {
            const int x = 12 + dice(kW - 24), y = 13 + dice(kH - 26), r = 4 + dice(4);
            c.Disc(x, y, r + 2, Shade(kRampBrown, 10));
            c.Disc(x, y, r, Shade(kRampBrown, 3));
            c.Disc(x + 1, y + 1, r - 2, Shade(kRampBrown, 1));
            c.Set(x - r - 1, y - 1, Shade(kRampBrown, 13));
            c.Set(x - 1, y - r - 1, Shade(kRampBrown, 13));
        }
        ClipToHex(c);
        frames.push_back(c);
    }
    return frames;
}

// The base set 23: tile 1 is the map cursor, a bright hex outline; 31 plain
// ground.
std::vector<Canvas> CursorSet(const Look& ground) {
    std::vector<Canvas> frames(kFirstVariant, Canvas(1, 1));
    Canvas cursor(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (InHex(x, y) && MaskDistance(63, x, y) < 2.5) cursor.Set(x, y, kValueYellow);
    frames[1] = cursor;
    frames.push_back(GroundVariant(ground, 23500));
    return frames;
}

// ---- the sets ------------------------------------------------------------

const Look kClearGround{Shade(kRampGreen, 8),
                        {Shade(kRampGreen, 6), Shade(kRampGreen, 10), Shade(kRampKhaki, 9)},
                        Pattern::Speckle,
                        0};
const Look kGrass{Shade(kRampGreen, 9),
                  {Shade(kRampGreen, 7), Shade(kRampGreen, 11), Shade(kRampGreen, 5)},
                  Pattern::Tufts,
                  Shade(kRampGreen, 5)};
const Look kRough{Shade(kRampKhaki, 7),
                  {Shade(kRampGreen, 6), Shade(kRampKhaki, 5), Shade(kRampBrown, 7)},
                  Pattern::Rocks,
                  Shade(kRampGrey, 9)};
const Look kCrops{Shade(kRampGreen, 7),
                  {Shade(kRampGreen, 6), Shade(kRampGreen, 8), Shade(kRampGreen, 9)},
                  Pattern::Stripes,
                  Shade(kRampGreen, 11)};
const Look kWheat{Shade(kRampKhaki, 11),
                  {Shade(kRampKhaki, 10), Shade(kRampKhaki, 12), Shade(kRampKhaki, 13)},
                  Pattern::Stripes,
                  Shade(kRampKhaki, 14)};
const Look kStubble{Shade(kRampKhaki, 9),
                    {Shade(kRampKhaki, 8), Shade(kRampKhaki, 10), Shade(kRampBrown, 8)},
                    Pattern::Stripes,
                    Shade(kRampKhaki, 12)};
const Look kTilled{Shade(kRampBrown, 7),
                   {Shade(kRampBrown, 6), Shade(kRampBrown, 8), Shade(kRampBrown, 5)},
                   Pattern::Furrows,
                   Shade(kRampBrown, 4)};
const Look kSnow{Shade(kRampGrey, 14),
                 {Shade(kRampGrey, 13), Shade(kRampGrey, 15), kWhite},
                 Pattern::Speckle,
                 0};
const Look kSnowFields{Shade(kRampGrey, 14),
                       {Shade(kRampGrey, 13), kWhite, Shade(kRampGrey, 12)},
                       Pattern::Furrows,
                       Shade(kRampGrey, 10)};
const Look kSnowRough{Shade(kRampGrey, 13),
                      {Shade(kRampGrey, 14), kWhite, Shade(kRampGrey, 11)},
                      Pattern::Rocks,
                      Shade(kRampGrey, 7)};
const Look kDrifts{Shade(kRampGrey, 14),
                   {kWhite, Shade(kRampGrey, 15), Shade(kRampBlue, 14)},
                   Pattern::Drifts,
                   Shade(kRampBlue, 12)};
const Look kWinterGrass{Shade(kRampGrey, 13),
                        {kWhite, Shade(kRampGrey, 14), Shade(kRampGreen, 7)},
                        Pattern::Tufts,
                        Shade(kRampGreen, 6)};
const Look kSand{Shade(kRampKhaki, 12),
                 {Shade(kRampKhaki, 11), Shade(kRampKhaki, 13), Shade(kRampKhaki, 10)},
                 Pattern::Ripples,
                 Shade(kRampKhaki, 9)};
const Look kBeach{Shade(kRampKhaki, 13),
                  {Shade(kRampKhaki, 12), Shade(kRampKhaki, 14), Shade(kRampGrey, 12)},
                  Pattern::Speckle,
                  0};
const Look kDesert{Shade(kRampKhaki, 10),
                   {Shade(kRampKhaki, 9), Shade(kRampBrown, 9), Shade(kRampKhaki, 11)},
                   Pattern::Speckle,
                   0};
const Look kDesertRough{Shade(kRampKhaki, 9),
                        {Shade(kRampBrown, 8), Shade(kRampKhaki, 8), Shade(kRampKhaki, 11)},
                        Pattern::Rocks,
                        Shade(kRampBrown, 6)};
const Look kMud{Shade(kRampBrown, 5),
                {Shade(kRampBrown, 4), Shade(kRampBrown, 6), Shade(kRampBrown, 7)},
                Pattern::Pools,
                Shade(kRampBrown, 3)};
const Look kCliff{Shade(kRampGrey, 6),
                  {Shade(kRampGrey, 4), Shade(kRampGrey, 8), Shade(kRampGrey, 3)},
                  Pattern::Cracks,
                  Shade(kRampGrey, 2)};
const Look kVolcanic{Shade(kRampGrey, 4),
                     {Shade(kRampGrey, 3), Shade(kRampBrown, 4), Shade(kRampGrey, 5)},
                     Pattern::Ripples,
                     Shade(kRampGrey, 2)};
const Look kRedSand{Shade(kRampRed, 9),
                    {Shade(kRampRed, 8), Shade(kRampKhaki, 9), Shade(kRampRed, 10)},
                    Pattern::Ripples,
                    Shade(kRampRed, 7)};
const Look kRedRough{Shade(kRampRed, 8),
                     {Shade(kRampRed, 7), Shade(kRampBrown, 7), Shade(kRampRed, 9)},
                     Pattern::Rocks,
                     Shade(kRampRed, 4)};
const Look kGreySand{Shade(kRampGrey, 10),
                     {Shade(kRampGrey, 9), Shade(kRampGrey, 11), Shade(kRampKhaki, 9)},
                     Pattern::Ripples,
                     Shade(kRampGrey, 8)};
const Look kGreyRough{Shade(kRampGrey, 9),
                      {Shade(kRampGrey, 8), Shade(kRampGreen, 6), Shade(kRampGrey, 10)},
                      Pattern::Rocks,
                      Shade(kRampGrey, 5)};
const Look kEarth{Shade(kRampBrown, 9),
                  {Shade(kRampBrown, 8), Shade(kRampBrown, 10), Shade(kRampKhaki, 8)},
                  Pattern::Speckle,
                  0};
const Look kRedEarth{Shade(kRampRed, 6),
                     {Shade(kRampBrown, 7), Shade(kRampRed, 5), Shade(kRampRed, 7)},
                     Pattern::Speckle,
                     0};
const Look kForestFloor{Shade(kRampGreen, 4),
                        {Shade(kRampBrown, 6), Shade(kRampGreen, 5), Shade(kRampBrown, 8)},
                        Pattern::Leaves,
                        Shade(kRampKhaki, 8)};
const Look kSwamp{Shade(kRampGreen, 6),
                  {Shade(kRampBrown, 6), Shade(kRampGreen, 5), Shade(kRampKhaki, 7)},
                  Pattern::Pools,
                  114};
const Look kWinterSwamp{Shade(kRampGrey, 12),
                        {Shade(kRampGreen, 6), kWhite, Shade(kRampGrey, 10)},
                        Pattern::Pools,
                        Shade(kRampBlue, 12)};
const Look kPaddy{
    Shade(kRampGreen, 10), {Shade(kRampGreen, 9), Shade(kRampGreen, 11), 115}, Pattern::Paddy, 114};
const Look kPavement{Shade(kRampGrey, 7),
                     {Shade(kRampGrey, 6), Shade(kRampGrey, 8), Shade(kRampGrey, 5)},
                     Pattern::Speckle,
                     0};
const Look kBricks{Shade(kRampRed, 7),
                   {Shade(kRampRed, 6), Shade(kRampRed, 8), Shade(kRampBrown, 7)},
                   Pattern::Bricks,
                   Shade(kRampGrey, 4)};
const Look kStones{Shade(kRampGrey, 8),
                   {Shade(kRampGrey, 7), Shade(kRampGrey, 9), Shade(kRampGrey, 10)},
                   Pattern::Cobbles,
                   Shade(kRampGrey, 4)};
const Look kIce{Shade(kRampBlue, 14),
                {Shade(kRampBlue, 13), kWhite, Shade(kRampBlue, 15)},
                Pattern::Cracks,
                Shade(kRampBlue, 10)};

// A ground family: its level-0 set and its hill set.
struct GroundFamily {
    int setLevel0, setHigher, variants;
    const Look* look;
    EdgeKind higherEdge;
};
const GroundFamily kGroundFamilies[] = {
    {0, 1, 35, &kClearGround, EdgeKind::Slope},   {2, 3, 15, &kRough, EdgeKind::Slope},
    {4, 39, 5, &kCrops, EdgeKind::Slope},         {7, 8, 20, &kGrass, EdgeKind::Slope},
    {10, 11, 20, &kSnow, EdgeKind::Slope},        {12, 13, 15, &kSnowRough, EdgeKind::Slope},
    {14, 15, 15, &kSand, EdgeKind::Slope},        {17, 41, 5, &kSnowFields, EdgeKind::Slope},
    {18, 19, 15, &kDesertRough, EdgeKind::Slope}, {20, 21, 35, &kDesert, EdgeKind::Slope},
    {33, 40, 5, &kWheat, EdgeKind::Slope},        {35, 36, 15, &kWinterGrass, EdgeKind::Slope},
    {37, 38, 15, &kDrifts, EdgeKind::Slope},      {42, 43, 5, &kPaddy, EdgeKind::Slope},
    {44, 45, 15, &kMud, EdgeKind::Slope},         {48, 49, 5, &kCliff, EdgeKind::Cliff},
    {55, 56, 5, &kVolcanic, EdgeKind::Slope},     {58, 59, 5, &kTilled, EdgeKind::Slope},
    {60, 61, 5, &kSnowFields, EdgeKind::Slope},   {63, 64, 35, &kRedSand, EdgeKind::Slope},
    {65, 66, 35, &kGreySand, EdgeKind::Slope},    {67, 68, 25, &kGreyRough, EdgeKind::Slope},
    {70, 71, 35, &kClearGround, EdgeKind::Slope}, {72, 73, 20, &kGrass, EdgeKind::Slope},
    {74, 75, 40, &kStubble, EdgeKind::Slope},     {79, 80, 25, &kRedRough, EdgeKind::Slope},
    {81, 82, 35, &kEarth, EdgeKind::Slope},       {83, 84, 15, &kBeach, EdgeKind::Slope},
    {87, 88, 35, &kGrass, EdgeKind::Slope},       {89, 90, 35, &kGrass, EdgeKind::Slope},
    {93, 94, 15, &kForestFloor, EdgeKind::Slope}, {95, 96, 35, &kRedEarth, EdgeKind::Slope},
};

// Single ground sets: set, look, edge kind, variants.
struct GroundSingle {
    int set;
    const Look* look;
    EdgeKind edge;
    int variants;
};
const GroundSingle kGroundSingles[] = {
    {5, &kSwamp, EdgeKind::Fringe, 5},     {16, &kWinterSwamp, EdgeKind::Fringe, 5},
    {62, &kSwamp, EdgeKind::Fringe, 5},    {28, &kPavement, EdgeKind::Shoulder, 5},
    {76, &kIce, EdgeKind::Ice, 10},        {85, &kBricks, EdgeKind::Shoulder, 5},
    {86, &kStones, EdgeKind::Shoulder, 5},
};

bool WriteSet(const fs::path& dir, int set, const std::vector<Canvas>& frames) {
    char name[32];
    std::snprintf(name, sizeof name, "ter%2.2dz4.shp", set);
    std::string error;
    if (!WriteCanvasArchive(dir / name, frames, error)) {
        std::fprintf(stderr, "zr_mkinstall: %s: %s\n", name, error.c_str());
        return false;
    }
    return true;
}

} // namespace

bool GenerateTerrain(const fs::path& out) {
    const fs::path dir = out / "game data/graphics";
    std::vector<std::pair<int, std::vector<Canvas>>> sets;
    for (const GroundFamily& f : kGroundFamilies) {
        sets.emplace_back(f.setLevel0,
                          GroundSet(f.setLevel0, *f.look, EdgeKind::Fringe, f.variants));
        sets.emplace_back(f.setHigher,
                          GroundSet(f.setHigher, Raised(*f.look), f.higherEdge, f.variants));
    }
    for (const GroundSingle& s : kGroundSingles)
        sets.emplace_back(s.set, GroundSet(s.set, *s.look, s.edge, s.variants));
    sets.emplace_back(22, WaterSet(22));
    // River banks, summer and snow.
    sets.emplace_back(
        34, BankSet(34, kSand, EdgeKind::Fringe, 5, {&kSand, 113, 115, Shade(kRampBrown, 5)}));
    sets.emplace_back(
        78, BankSet(78, kIce, EdgeKind::Ice, 5,
                    {&kSnow, Shade(kRampBlue, 14), Shade(kRampBlue, 12), Shade(kRampGrey, 10)}));
    sets.emplace_back(23, CursorSet(kClearGround));
    // Streams (summer and snow), hedgerows (summer, winter), trenches
    // (summer, winter, desert).
    sets.emplace_back(6, LineSet([](const auto& a) { return StreamPiece(a, false); }));
    sets.emplace_back(77, LineSet([](const auto& a) { return StreamPiece(a, true); }));
    sets.emplace_back(50, LineSet([](const auto& a) { return HedgePiece(a, false); }));
    sets.emplace_back(51, LineSet([](const auto& a) { return HedgePiece(a, true); }));
    sets.emplace_back(52,
                      LineSet([](const auto& a) { return TrenchPiece(a, Shade(kRampBrown, 8)); }));
    sets.emplace_back(53,
                      LineSet([](const auto& a) { return TrenchPiece(a, Shade(kRampGrey, 13)); }));
    sets.emplace_back(54,
                      LineSet([](const auto& a) { return TrenchPiece(a, Shade(kRampKhaki, 11)); }));
    sets.emplace_back(24, RoadSet(false));
    sets.emplace_back(57, RoadSet(true));
    // Trees and orchards.
    const TreeLook summer{
        Shade(kRampGreen, 1), Shade(kRampGreen, 3), Shade(kRampGreen, 6), false, false, false};
    sets.emplace_back(9, TreeSet(9, summer, 18));
    sets.emplace_back(
        30, TreeSet(30, {Shade(kRampGreen, 1), Shade(kRampGreen, 3), 0, true, false, false}, 18));
    sets.emplace_back(31, TreeSet(31, {0, Shade(kRampGreen, 5), 0, false, true, false}, 18));
    sets.emplace_back(69, TreeSet(69,
                                  {Shade(kRampBrown, 2), Shade(kRampKhaki, 6),
                                   Shade(kRampKhaki, 10), false, false, false},
                                  18));
    sets.emplace_back(
        91,
        TreeSet(91, {Shade(kRampRed, 3), kOrange, Shade(kRampKhaki, 12), false, false, false}, 36));
    const TreeLook orchard{
        Shade(kRampGreen, 2), Shade(kRampGreen, 5), Shade(kRampGreen, 9), false, false, true};
    sets.emplace_back(46, TreeSet(46, orchard, 18));
    sets.emplace_back(
        47,
        TreeSet(47, {Shade(kRampGreen, 2), Shade(kRampGreen, 4), kWhite, false, false, true}, 18));
    sets.emplace_back(92, TreeSet(92, orchard, 18));
    // Buildings: desert houses (flat, khaki), wooden buildings (brown),
    // stone buildings (red), single-hex houses (stone 0..29 grey, wooden
    // 30..99 brown); the tile index is the house type or number.
    const auto house = [](int set, int n, uint8_t ramp) {
        return HousesPicture(uint32_t(set * 1000 + 500 + n), 1 + n % 2, ramp);
    };
    sets.emplace_back(25, BuildingSet(25, 1, kRampGrey, 100, [&](int n) {
                          return house(25, n, n < 30 ? kRampKhaki : kRampBrown);
                      }));
    sets.emplace_back(26, BuildingSet(26, 9, kRampBrown, 9, [](int n) {
                          return LargeBuildingPicture(uint32_t(26500 + n), kRampBrown);
                      }));
    sets.emplace_back(27, BuildingSet(27, 23, kRampRed, 47, [](int n) {
                          return LargeBuildingPicture(uint32_t(27500 + n),
                                                      n < 12 ? kRampRed : kRampGrey);
                      }));
    sets.emplace_back(29, BuildingSet(29, 100, kRampRed, 100, [&](int n) {
                          return house(29, n, n < 30 ? kRampGrey : kRampBrown);
                      }));
    sets.emplace_back(32, SmokeSet(32));
    sets.emplace_back(97, ShellHoleSet(97, kMud, 30));
    for (const auto& [set, frames] : sets)
        if (!WriteSet(dir, set, frames)) return false;
    return true;
}
