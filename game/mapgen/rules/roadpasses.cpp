/*
 * Plans the paved and secondary roads of a generated map and hands each one's start and end to the
 * road builders. GeneratePavedRoads and GenerateSecondaryRoads turn a level into a road count, and
 * LayRoads makes one RoadPlan per road, choosing start, end and middle in that order because each
 * later step reads what the earlier ones set. Roads alternate between entering at the left and at
 * the top edge. What one road tells the next is kept in gSectorMark, a coarse grid of marks that
 * steers later points away from used cells; nothing here clears it.
 */
#include "mapgen/rules/roadpasses.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadbuilders.h"
#include "platform/debuglog.h"
#include "platform/random.h"

namespace {

constexpr int kMaxTries = 99;
// Rolls of no pattern in one search: each comes about one time in three.
constexpr int kMostBlankRolls = 1000;

// A draw below n; nothing to draw from for n of 0 or less.
int Below(int n) {
    return n > 0 ? Random(n) : 0;
}

// Eight rows to a column: an offset of 1 is the next row, 8 the next column.
int CellIndex(int column, int row) {
    return column * 8 + row;
}
// An index outside the grid reads as 0 and so fits. Such indexes do occur, since ends are drawn
// more than a map's width or height away from the start.
int ReadCell(int index) {
    return index >= 0 && index < kSectorCells ? gSectorMark[index] : 0;
}
void AddToCell(int index, int value) {
    if (index >= 0 && index < kSectorCells)
        gSectorMark[index] = uint8_t(gSectorMark[index] + value);
}
// Mode 1 (from the top) accepts sums 0 and 2, mode 2 (from the left) sums 0 and 1. One earlier
// mark of a road's own kind therefore refuses the cell, and a sum of 3 or more refuses both kinds.
bool CellFits(int index, int mode) {
    const int value = ReadCell(index);
    return value <= 2 && value != mode;
}
void MarkAround(int index, int value, std::initializer_list<int> offsets) {
    AddToCell(index, value);
    for (int o : offsets)
        AddToCell(index + o, value);
}

// The pattern 1..3 of a roll chain, or 0 when none of the rolls came true.
int RollPattern() {
    if (RollDie(3) == 1) return 1;
    if (RollDie(3) == 2) return 2;
    if (RollDie(3) == 3) return 3;
    return 0;
}

// The first three fields are filled by position in LayRoads, so their order matters. The map size
// and objective are copied when the plan is made.
struct RoadPlan {
    bool paved;
    int level;
    int road;
    int sx = 0, sy = 0, ex = 0, ey = 0, mx = 0, my = 0;
    int mode = 0;
    // Shared by the three searches, each starting it at 0, because SpreadDown reads it too.
    int tries = 0;
    int W = gMaxX, H = gMaxY;
    int objectiveX = gScenario.objectiveX[0], objectiveY = gScenario.objectiveY[0];
    bool riverOrBeach = gWideRiver == 1 || gBeach == 1;

    bool LeftEdge() const { return road % 2 == 0; }

    // The secondary road's first start and end height, by the objective.
    int FirstRoadY() const {
        const bool low = objectiveY < 40;
        const bool near = level < 3 ? low : !low;
        return near ? Below(20) + 10 : Below(20) + 50;
    }

    // Spreads a secondary road's end over a tall map.
    int SpreadDown(int y) {
        // With y at or past H, Below gets nothing to draw from and adds 0; the check at the end
        // then pulls y back.
        y += Below(H - y);
        if (RollDie(3) == 1) y += H / 5;
        // The tries counted include the pass that is choosing.
        if (tries == 2) y += Below(15) + H / 4;
        // A road end must stay on the map: the last row is off it too.
        if (y >= H - 1) y = H - RollDie(6);
        return y;
    }

    void ChooseStart() {
        int x = 0, y = 0, divisor = 10;
        bool have = false;
        int blanks = 0;
        for (tries = 0;;) {
            int pattern = RollPattern();
            // A roll of no pattern is not a try; past the cap it counts as
            // the first pattern, so that the tries end the search.
            if (pattern == 0 && LoopCapReached("ChooseStart", ++blanks, kMostBlankRolls))
                pattern = 1;
            if (pattern == 0 && have) continue;
            if (pattern == 0) continue;
            have = true;
            ++tries;
            if (pattern == 1) {
                x = int(Below(int(0.75 * W)) + 0.15 * W);
                y = int(Below(int(0.75 * H)) + 0.15 * H);
                // The divisor sets how coarsely the point maps to a cell: x = 60 falls in column
                // 6, 4 or 3 for 10, 15 or 20.
                divisor = 10;
            } else if (pattern == 2) {
                x = int(Below(int((paved ? 0.65 : 0.75) * W)) + 0.2 * W);
                y = int(Below(int((paved ? 0.75 : 0.65) * H)) + 0.25 * H);
                divisor = 15;
            } else {
                x = int(Below(int(0.75 * W)) + 0.25 * W);
                y = int(Below(int(0.85 * H)) + 0.2 * H);
                divisor = 20;
            }
            int column = x / divisor, row = y / divisor;
            if (!LeftEdge()) {
                y = 0;
                row = 0;
                mode = 1;
                if (!paved && riverOrBeach) x = objectiveX + Below(10) - 5;
            } else {
                x = 0;
                column = 0;
                mode = 2;
                // The first paved road starts in the objective's half: with H = 100, rows 10 to 34
                // or 60 to 92.
                if (paved && road == 0)
                    y = objectiveY < H / 2 ? Below(H / 4) + 10 : Below(H / 3) + H / 2 + 10;
                if (!paved && road == 0) y = FirstRoadY();
                if (!paved && H > 80) y = SpreadDown(y);
            }
            sx = x;
            sy = y;
            const int cell = CellIndex(column, row);
            // The last try takes its cell whether it fits or not, so a crowded grid cannot keep
            // the search running.
            if (CellFits(cell, mode) || tries >= kMaxTries) {
                Mark(cell, sy == 0);
                return;
            }
        }
    }

    // Roads from the top spread their mark to the columns on both sides, roads from the left to
    // the rows above and below, which pushes the next road of that kind further along the edge.
    void Mark(int cell, bool topEdge) {
        if (topEdge)
            MarkAround(cell, 1, {-8, 8});
        else
            MarkAround(cell, 2, {-1, 1});
    }

    void ChooseEnd() {
        int divisor = 10;
        bool have = false;
        for (tries = 0;;) {
            const int pattern = RollPattern();
            if (pattern == 0 && !have) continue;
            if (pattern != 0) {
                have = true;
                if (pattern == 1) {
                    ex = sx + Below(W / 3) - W / 6;
                    ey = sy + Below(H / 2) - H / 4;
                } else if (pattern == 2) {
                    ex = sx + Below(W / 5) + W;
                    ey = sy + Below(H / 4) + H;
                } else {
                    ex = sx + Below(W / 4) - W;
                    ey = sy + Below(H / 3) - H;
                }
            } else {
                continue;
            }
            ++tries;
            const int d = RollPattern();
            // A blank roll keeps the divisor of the previous try, 10 at first.
            if (d != 0) divisor = d == 1 ? 10 : d == 2 ? 5 : 15;
            int column = ex / divisor, row = ey / divisor;
            // A start on the left edge is answered by an end on the right edge, any other by one
            // on the bottom edge. This replaces one of the two drawn coordinates.
            if (sx < (paved ? 1 : 2)) {
                ex = W - 1;
                column = (W - 1) / 10;
                if (paved && road == 0)
                    ey = objectiveY < H / 2 ? Below(H / 4) + H / 8 : int(Below(H / 4) + 0.6 * H);
                if (!paved) SecondaryEndY();
            } else {
                ey = H - 1;
                row = (H - 1) / 10;
                if (!paved && riverOrBeach) ex = objectiveX + Below(10) - 5;
            }
            const int cell = CellIndex(column, row);
            if (CellFits(cell, mode) || tries >= kMaxTries) {
                Mark(cell, sy == 0);
                return;
            }
        }
    }

    void SecondaryEndY() {
        if (road == 0) ey = FirstRoadY();
        if (H <= 80) return;
        if (RollDie(2) == 1) {
            // Two dice subtracted keep the end within 23 rows of the start, with small shifts the
            // likeliest.
            ey = sy + RollDie(24) - RollDie(24);
            if (ey < 1)
                ey += RollDie(4);
            else if (ey > H - 2)
                ey -= RollDie(4);
        } else {
            ey = SpreadDown(ey);
        }
    }

    void ChooseMiddle() {
        for (tries = 0;;) {
            ++tries;
            if (paved) {
                mx = (sx + ex) / 2 + W / 6 - Below(W / 3);
                my = (sy + ey) / 2 + H / 6 - Below(H / 3);
                mx = mx > W - 4 ? mx - 2 : mx < 3 ? mx + 2 : mx;
                my = my > H - 4 ? my - 2 : my < 3 ? my + 2 : my;
                // The first eight tries at levels above 3 snap to a lattice of 6: my = 47 becomes
                // 42, mx = 47 becomes 45. Later tries drop it to find more cells.
                if (level > 3 && tries < 9) {
                    if (LeftEdge())
                        my = my / 6 * 6;
                    else
                        mx = mx / 6 * 6 + 3;
                }
            } else {
                mx = (sx + ex) / 2 + 20 - Below(40);
                my = (sy + ey) / 2 + 15 - Below(30);
                if (riverOrBeach) mx = objectiveX + Below(16) - 8;
                mx = mx > W - 2 ? mx - 2 : mx < 1 ? mx + 2 : mx;
                my = my > H - 2 ? my - 2 : my < 1 ? my + 2 : my;
                if (level > 3 && tries < 9 && LeftEdge()) {
                    mx = mx / 6 * 6;
                    my = my / 6 * 6;
                }
            }
            // With the middle fixed on the objective, each try tests the same cell; if it never
            // fits, the try limit ends the loop.
            if (road == 0 && (paved || level < 3)) {
                mx = objectiveX;
                my = objectiveY;
            }
            const int cell = CellIndex(mx / 10, my / 10);
            // The first eight tries want an unmarked cell; after that CellFits alone decides.
            const bool fits = CellFits(cell, mode) && (tries > 8 || ReadCell(cell) == 0);
            if (fits || tries >= kMaxTries) {
                MarkAround(cell, sy == 0 ? 1 : 2, {-8, 8, 1, -1});
                return;
            }
        }
    }
};

int LayRoads(bool paved, int level, int count) {
    for (int i = 0; i < count; ++i) {
        // A fresh plan for each road resets mode and tries; only the grid marks carry over.
        RoadPlan plan{paved, level, i};
        plan.ChooseStart();
        plan.ChooseEnd();
        plan.ChooseMiddle();
        if (paved)
            BuildPavedRoad(plan.sx, plan.sy, plan.ex, plan.ey, -1);
        else
            BuildSecondaryRoad(plan.sx, plan.sy, plan.ex, plan.ey, -1);
    }
    return count;
}

} // namespace

int GeneratePavedRoads(int level) {
    int n = level - 2;
    if (n < 1) return 0;
    // Level 3 gives one road, levels 4 and 5 two, and level 6 upwards three if gMaxY is above 80,
    // else two.
    if (n > 2) n = gMaxY > 80 && n > 3 ? 3 : 2;
    return LayRoads(true, level, n);
}

int GenerateSecondaryRoads(int level) {
    if (level == 0) return 0;
    // Level 1 gives two roads; higher levels give three where gMaxY is at most 50 and two on
    // taller maps.
    int n = level + 1 > 3 ? 3 : level + 1;
    if (gMaxY > 80 && n > 0) ++n;
    if (gMaxY > 50 && n > 2) n = 2;
    return LayRoads(false, level, n);
}
