/*
 * Draws meandering streams over the generated map and can later widen them into rivers.
 * GenerateStreams first rolls whether the level gives streams at all, then StreamLayer chooses an
 * edge hex and walks inwards one hex at a time, laying tiles, bed and banks. A walk may leave one
 * pending fork, which Run serves next as a pond or as a walk of its own. ConvertStreamsToRivers
 * works afterwards from the stream flags on the map: it lays bank and water around those hexes and
 * then removes the flags, so streams must be finished before it runs.
 */
#include "mapgen/rules/streams.h"

#include <algorithm>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kWater = 40;
constexpr int kIce = 431;
// A start is drawn again while its sector is planned; a map whose sectors
// are all planned lays no stream rather than drawing for ever.
constexpr int kStartDraws = 1000;
// A walk whose turns lead it back on itself ends after this many hexes.
constexpr int kMaxStreamSteps = 2000;

// Stream pieces by direction: straight, turning left, turning right.
constexpr int kStreamPiece[6][3] = {{133, 140, 138}, {134, 139, 136}, {160, 135, 140},
                                    {133, 137, 139}, {134, 138, 135}, {160, 136, 137}};
// Fork pieces by direction, -1 where no branch can leave on that side.
constexpr int kForkLeft[6] = {162, -1, 166, 164, -1, 167};
constexpr int kForkRight[6] = {161, 165, -1, 163, 168, -1};

struct StreamTypes {
    int pond, bank, marsh;
};

StreamTypes TypesOfSeason() {
    const int m = BattleMonth();
    if (BattleSeason() == kSeasonWinter && (m == 1 || m == 2)) return {30, 153, 22};
    if (BattleSeason() == kSeasonWinter && (m == 11 || m == 12)) return {10, 383, 22};
    return {333, 399, 5};
}

bool MayLayStreams(int a) {
    if (a < 1) return false;
    if (BattleTheatre() == kJungleTheatre) return true;
    if (a < 3) return RollDie(3) != 1;
    // From level 3 up the chance grows with the level, and the desert also rejects a draw of 0, so
    // it gets fewer streams than the other seasons.
    if (BattleSeason() == kSeasonDesert) return Random(a) > 1;
    return Random(a) != 1;
}

struct Branch {
    bool pending = false;
    int x = 0, y = 0, direction = 0;
};

class StreamLayer {
  public:
    StreamLayer(int level) : a_(level), types_(TypesOfSeason()) {
        const int attacker = gScenario.mission[0] > 1 ? 1 : 0;
        edge_ = gScenario.mapEdge[attacker];
    }

    void Run() {
        LayOne(true);
        // The second stream starts on the opposite edge, computed as 1 - edge_, which works only
        // for edges 0 and 1.
        bool second = gRiverAlongEdge && edge_ < 2;
        for (int cycles = 0; cycles < 8; ++cycles) {
            if (branch_.pending) {
                LayOne(false);
            } else if (second) {
                second = false;
                LayOne(false);
            } else {
                break;
            }
            // Serving a fork also cancels the second stream, so a first stream that forked is not
            // followed by one from the other edge.
            second = false;
        }
    }

  private:
    int a_;
    int edge_;
    StreamTypes types_;
    Branch branch_;
    int pondX_ = -1, pondY_ = -1;
    bool firstAlongEdge_ = false;

    void LayOne(bool first) {
        int x = 0, y = 0, d = 0;
        // A cycle that serves a pending branch begins at the branch hex and
        // draws no start of its own.
        if (branch_.pending) {
            branch_.pending = false;
            // Half of the forks end at once in a pond on the fork hex; the others start their walk
            // one hex along the branch, since the fork piece already covers the fork hex.
            if (Random(99) < 50) {
                MakePond(branch_.x, branch_.y);
                return;
            }
            x = branch_.x;
            y = branch_.y;
            d = branch_.direction;
            StepHex(d, 1, &x, &y);
        } else if (!ChooseStart(first, &x, &y, &d)) {
            return;
        }
        firstAlongEdge_ = first && gRiverAlongEdge;
        Walk(x, y, d);
    }

    bool ChooseStart(bool first, int* px, int* py, int* pd) {
        int x = 0, y = 0, draws = 0;
        do {
            if (LoopCapReached("StreamLayer::ChooseStart", draws++, kStartDraws)) return false;
            x = 5 + Random(std::max(1, int(gMaxX) - 10));
            y = 5 + Random(std::max(1, int(gMaxY) - 10));
            // Keeps the row off multiples of six, so 12 becomes 13. ChooseTurn also treats those
            // rows specially by forcing an east or west run to turn.
            if (y % 6 == 0) ++y;
        } while (SectorPlanAt(x, y) != kSectorFree);
        const int objectiveX = gScenario.objectiveX[0];
        int k = Random(4);
        // A side edge on the objective's half is exchanged for the top or bottom, with column 50
        // as the divide. A river along the edge overrides this choice just below.
        if (k == 0 && objectiveX < 50) k = 2;
        if (k == 1 && objectiveX > 50) k = 3;
        if (gRiverAlongEdge) k = first ? edge_ : 1 - edge_;
        const int h = gMaxY / 2, wd = gMaxX / 2;
        int d = 0;
        // Moves a start on the top or bottom row when it lies in the same half as the objective.
        // With gMaxX at 100 and the objective at 70, column 80 becomes 40; with the objective at
        // 30, column 20 becomes 40.
        auto pullX = [&] {
            if (x > wd && objectiveX > wd)
                x /= 2;
            else if (x < wd && objectiveX < wd)
                x *= 2;
        };
        switch (k) {
        case 0:
            x = 0;
            d = WrapDirection(Random(3) + 5);
            // A heading towards the nearer of the top and bottom edges would soon leave the map,
            // so it is straightened to run directly inwards.
            if ((d == 5 && y < h) || (d == 1 && y > h)) d = 0;
            break;
        case 1:
            // The walk runs while x < gMaxX - 1: a stream from the right
            // edge starts on the last column it can lay, on an odd row, where
            // the back arm of its first piece (east, north-east or
            // south-east) meets the border column.
            x = gMaxX - 2;
            d = WrapDirection(Random(3) + 2);
            if ((d == 4 && y < h) || (d == 2 && y > h)) d = 3;
            if (y % 2 == 0) ++y;
            break;
        case 2:
            y = 0;
            d = RollDie(2);
            pullX();
            // The slant is chosen to lead towards the middle column, which keeps the stream on the
            // map for longer.
            if (d == 1 && x > wd)
                d = 2;
            else if (d == 2 && x < wd)
                d = 1;
            break;
        default:
            y = gMaxY - 2; // the last row the walk can lay
            d = 4 + Random(2);
            pullX();
            if (d == 5 && x > wd)
                d = 4;
            else if (d == 4 && x < wd)
                d = 5;
            break;
        }
        *px = x;
        *py = y;
        *pd = d;
        return true;
    }

    void Walk(int x, int y, int d) {
        const int startDirection = d;
        int turn = 0, balance = 0, counter = 0, bed = types_.pond;
        for (int steps = 0; x >= 0 && x < gMaxX - 1 && y >= 0 && y < gMaxY - 1 &&
                            !LoopCapReached("StreamLayer::Walk", steps, kMaxStreamSteps);
             ++steps) {
            const int i = HexIndex(x, y);
            MarkSectorLaid(x, y);
            // Running into a tile that is already laid ends the walk in a pond, except in the
            // column or the row of the last pond, where the stream passes on.
            if (gRiver[i] >= 0 && x != pondX_ && y != pondY_) {
                MakePond(x, y);
                return;
            }
            // turn was chosen on the previous hex but is shown on this one: the piece enters along
            // d and leaves along d + turn, and d is updated further down. With d = 0 and turn = 1
            // the piece is 138, and the next step goes in direction 1.
            gRiver[i] = int16_t(TileOfSeasonSet(PieceOfHex(x, y, d, &turn, &balance)));
            HexRecord& h = gBlock[i];
            h.height = -2;
            h.flags |= kHexStream;
            SetHexType(x, y, bed);
            if (bed == types_.pond) h.flags |= kHexSwamp;
            // The chance of a new bed rises by one in a thousand with each hex and starts again
            // after a hit, so beds come in stretches rather than changing from hex to hex. A hit
            // on a bank bed may leave it unchanged and still resets the counter.
            if (Random(1000) < ++counter) {
                if (bed == types_.pond || bed == types_.marsh)
                    bed = types_.bank;
                else if (Random(20) < counter)
                    bed = types_.marsh;
                else if (Random(100) < counter)
                    bed = types_.pond;
                counter = 0;
            }
            d = WrapDirection(d + turn);
            turn = 0;
            SpreadTypeAroundHex(x, y, bed, types_.pond, types_.marsh);
            if (Random(250) < gStreamsMarshLevel && SectorPlanAt(x, y) == kSectorFree)
                SideMarsh(x, y);
            ChooseTurn(x, y, d, startDirection, &turn, &balance);
            StepHex(d, 1, &x, &y);
        }
    }

    // The hex's overlay piece: a fork when a branch starts here, else the
    // stream piece of the direction and the turn made on the hex.
    int PieceOfHex(int x, int y, int d, int* turn, int* balance) {
        const bool inside = x >= 10 && x <= gMaxX - 10 && y >= 10 && y <= gMaxY - 10;
        // A fork needs a balance of zero, no other fork waiting and at least ten hexes to the
        // map's edges, so that the branch has room.
        if (Random(10) < a_ && *balance == 0 && !branch_.pending && inside) {
            int piece = -1, branchDirection = 0;
            // A left draw without a left piece falls through to the right side, but a right draw
            // without a right piece gives no fork. Direction 1 can therefore fork only to the
            // right and direction 2 only to the left.
            if (Random(2) == 0 && kForkLeft[d] >= 0) {
                piece = kForkLeft[d];
                branchDirection = WrapDirection(d - 1);
                *balance -= 2;
            } else if (kForkRight[d] >= 0) {
                piece = kForkRight[d];
                branchDirection = WrapDirection(d + 1);
                *balance += 2;
            }
            // Fork pieces run straight on, so the turn chosen for this hex is dropped. The balance
            // of -2 or 2 then bars the main stream from turning towards its branch until it has
            // turned away twice or ChooseTurn has reset the balance.
            if (piece >= 0) {
                *turn = 0;
                branch_ = {true, x, y, branchDirection};
                // With the level at zero the fork test cannot succeed again, so a layer makes one
                // fork at most. Later ponds and marshes also lose the part of their size that
                // comes from the level.
                a_ = 0;
                return piece;
            }
        }
        return kStreamPiece[d][*turn < 0 ? 1 : *turn > 0 ? 2 : 0];
    }

    // balance is the sum of turns made, right counting 1 and left -1. Apart from forks it stays
    // between -1 and 1, so the stream wanders around its heading without curling back. An n of 2
    // always tries a turn, 3 tries one about half the time, and 0 runs straight on.
    void ChooseTurn(int x, int y, int d, int startDirection, int* turn, int* balance) {
        int n = 3;
        if (firstAlongEdge_)
            n = 2;
        else if ((d == 0 || d == 3) && (SectorPlanAt(x, y) != kSectorFree || y % 6 == 0) &&
                 !gRiverAlongEdge)
            n = 2;
        else if (d == startDirection && Random(99) < 50) {
            n = 0;
            *balance = 0;
        }
        if (!(n == 2 || (n > 0 && Random(2) == 0))) return;
        const int j = Random(n);
        if (j == 0 && *balance < 1) {
            *turn = 1;
            ++*balance;
        } else if (j == 1 && *balance > -1) {
            *turn = -1;
            --*balance;
        } else if (j == 2 && *balance != 0) {
            *turn = *balance > 0 ? -1 : 1;
            *balance += *turn;
        }
    }

    void SideMarsh(int cx, int cy) {
        const int r = a_ / 3 + RollDie(4);
        for (int x = std::max(0, cx - r); x <= std::min(int(gMaxX) - 1, cx + r); ++x)
            for (int y = std::max(0, cy - r); y <= std::min(int(gMaxY) - 1, cy + r); ++y) {
                // The random addition frays the rim, so the marsh does not end in a clean hexagon.
                if (HexDistance(cx, cy, x, y) + Random(3) > r) continue;
                SetHexType(x, y, types_.pond);
                HexRecord& h = MutableHex(x, y);
                h.height = -2;
                h.flags |= kHexSwamp;
            }
    }

    void MakePond(int cx, int cy) {
        pondX_ = cx;
        pondY_ = cy;
        // In a planned sector o is 4, so both distance limits are -1: no bank is laid, and only
        // stream hexes within two columns and rows turn to water. In a free sector at level 4, a
        // roll of 5 gives o = 10 and a bank up to five hexes out.
        const int o = SectorPlanAt(cx, cy) != kSectorFree ? 4 : RollDie(7) + a_ / 2 + 3;
        auto forSquare = [&](int r, auto visit) {
            for (int x = std::max(1, cx - r); x <= std::min(int(gMaxX) - 2, cx + r); ++x)
                for (int y = std::max(0, cy - r); y <= std::min(int(gMaxY) - 2, cy + r); ++y)
                    visit(x, y);
        };
        // The bank slopes down to the water at the height of a shore: lower
        // it would be ground as deep as a stream bed with no water in it.
        forSquare(o, [&](int x, int y) {
            if (HexDistance(cx, cy, x, y) + Random(2) > o - 5) return;
            SetHexType(x, y, types_.bank);
            HexRecord& h = MutableHex(x, y);
            h.height = -1;
            h.flags |= kHexSlope;
        });
        // Runs after the bank and covers its inner part with water. Stream hexes anywhere in the
        // square are flooded whatever their distance, which ties the arriving stream to the pond.
        forSquare(o - 2, [&](int x, int y) {
            HexRecord& h = MutableHex(x, y);
            if (!(h.flags & kHexStream) && HexDistance(cx, cy, x, y) + Random(4) > o - 5) return;
            SetHexType(x, y, kWater);
            gRiver[HexIndex(x, y)] = -1;
            h.height = -3;
            h.flags = kHexWater;
        });
    }
};

} // namespace

void SpreadTypeAroundHex(int x, int y, int type, int swampType, int roughType) {
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        if (nx <= 0 || nx >= gMaxX || ny < 0 || ny >= gMaxY) continue;
        HexRecord& n = MutableHex(nx, ny);
        if (n.flags & kHexWater) continue;
        // The marsh level is the chance in twenty for each neighbour, so level 0 changes none of
        // them.
        if (Random(20) >= gStreamsMarshLevel) continue;
        // A house beside a stream laid after it (a map's touch-up or the map
        // edit screen) keeps its dry ground.
        if (n.flags & (kHexStoneBuilding | kHexWoodenBuilding)) continue;
        SetHexType(nx, ny, type);
        if (type == swampType) {
            n.height = -2;
            n.flags |= kHexSwamp;
        } else if (type == roughType) {
            n.flags |= kHexRough;
        }
        // Stream neighbours keep their tile, otherwise spreading banks would cut the line just
        // laid.
        if (!(n.flags & kHexStream)) gRiver[HexIndex(nx, ny)] = -1;
    }
}

void GenerateStreams(int level) {
    if (!MayLayStreams(level)) return;
    StreamLayer(level).Run();
}

void ConvertStreamsToRivers(int w) {
    const int m = BattleMonth();
    const bool winter = BattleSeason() == kSeasonWinter;
    int swampy = 333, sloped = 399;
    if (winter && (m == 1 || m == 2)) {
        swampy = 30;
        sloped = 153;
    } else if (winter && (m == 11 || m == 12)) {
        swampy = 10;
        sloped = 383;
    }
    int bank = swampy, count = 0;
    const auto inner = [](int x, int y) {
        return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
    };
    // Every hex that is a stream hex when the call starts is a centre, even
    // once a neighbour's water disc has replaced its flags.
    std::vector<int> centres;
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            if (MutableHex(x, y).flags & kHexStream) centres.push_back(HexIndex(x, y));
    for (const int centre : centres) {
        // Undoes HexIndex, which counts kMapMaxY entries to a column.
        const int cx = centre / kMapMaxY, cy = centre % kMapMaxY;
        for (int x = cx - w; x <= cx + w; ++x)
            for (int y = cy - w; y <= cy + w; ++y) {
                // As in a stream's walk, the chance of changing the bank rises with each hex
                // visited, here counted before the map limits are tested, so the bank alternates
                // in long stretches.
                if (Random(1000) < ++count) {
                    bank = bank == swampy ? sloped : swampy;
                    count = 0;
                }
                if (!inner(x, y) || HexDistance(cx, cy, x, y) + Random(2) > w) continue;
                const int i = HexIndex(x, y);
                HexRecord& h = gBlock[i];
                // Water laid around an earlier centre must not become bank again. Ice is left to
                // the water disc below, which does convert it.
                if ((h.flags & kHexWater) || gTerId[i] == kIce) continue;
                if (!(h.flags & kHexStream))
                    h.flags = bank == swampy ? kHexSwamp : kHexSlope;
                else if (bank == swampy)
                    h.flags |= kHexSwamp;
                gRiver[i] = gField[i] = gPaved[i] = gRoad[i] = -1;
                h.obstacleHeight = 2;
                h.height = -1;
                SetHexType(x, y, bank);
            }
        // The water reaches w - 2 hexes from the centre and the bank up to w. For w = 3 that is
        // one ring of water and bank out to three; for w = 2 only the centre is water, and for w =
        // 1 this loop does not run.
        for (int x = cx - (w - 2); x <= cx + (w - 2); ++x)
            for (int y = cy - (w - 2); y <= cy + (w - 2); ++y) {
                if (!inner(x, y) || HexDistance(cx, cy, x, y) >= w - 1) continue;
                const int i = HexIndex(x, y);
                HexRecord& h = gBlock[i];
                if (!(h.flags & kHexWater)) {
                    const bool keeps = (h.flags & kHexStream) && !(x == cx && y == cy);
                    // Neighbouring stream hexes carry both flags for now; the last sweep takes the
                    // stream flag away.
                    h.flags = keeps ? h.flags | kHexWater : kHexWater;
                    gRiver[i] = gField[i] = gPaved[i] = gRoad[i] = -1;
                    h.obstacleHeight = 0;
                    h.height = -3;
                    h.density = 0;
                    SetHexType(x, y, kWater);
                }
                gTerId[i] = kWater;
            }
    }
    // Must wait until the discs are done, because the bank and water loops still tell stream hexes
    // by their flag.
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y) {
            HexRecord& h = MutableHex(x, y);
            if (!(h.flags & kHexStream)) continue;
            h.flags &= ~uint32_t(kHexSwamp | kHexRough | kHexStream);
            gRiver[HexIndex(x, y)] = -1;
        }
    FinishWaterHexes();
    gWideRiver = w == 1 ? 0 : 1;
}
