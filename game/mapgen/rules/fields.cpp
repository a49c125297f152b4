/*
 * Scatters square crop fields and rounded grass patches over the map. The month, season and
 * theatre settle the first crop and the number of patches; then each patch gets a site, is drawn
 * as grass or crop, and is filled hex by hex, with tree lines sent out before a crop is laid. The
 * crop and its alternation flag carry over from patch to patch. City sections have to be marked
 * before this runs, since a later mark cannot hold a field off.
 */
#include "mapgen/rules/fields.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/covertypes.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kNoFieldsRegion = 240;
// Steps of one line of trees: it leaves the map or meets a taken hex long
// before.
constexpr int kMostTreeLineSteps = 4 * (kMapMaxX + kMapMaxY);
constexpr int kFrozenWater = 431;
// Flag rule of winter fields that keep the flags they had.
constexpr int kKeepFlags = 153;
// Trees are not listed, so a patch replaces trees standing in its square.
constexpr uint32_t kNoPatchFlags = kHexStream | kHexWater | kHexImpassable | kHexRough | kHexSwamp |
                                   kHexStoneBuilding | kHexWoodenBuilding | kHexSecondaryRoad |
                                   kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge;

bool IsInner(int x, int y) {
    return x >= 1 && y >= 1 && x <= gMaxX - 2 && y <= gMaxY - 2;
}

// Both ends count, and the range cannot wrap over the new year.
bool InMonths(int month, int first, int last) {
    return month >= first && month <= last;
}

struct CropRule {
    int crop;     // the field family E
    int flagRule; // F: 153 keeps the hex's flags
};

// Later rows override earlier ones: in October outside the jungle theatre 301 replaces a drawn 55,
// and in the jungle theatre 230 wins in every month.
CropRule SeasonCrop(int month) {
    const bool jungle = BattleTheatre() == kJungleTheatre;
    CropRule c{9, 12};
    if (InMonths(month, 8, 10) && Random(99) < 67) c.crop = 55;
    if ((month < 5 || month > 9) && !jungle) c.crop = 301;
    if (BattleSeason() == kSeasonSummer && !jungle && (month < 4 || month > 10)) c.flagRule = 399;
    if (jungle) c.crop = 230;
    return c;
}

// A second crop alternates with the first from one field to the next.
void ChangeCrop(int month, int* crop, bool* alternate) {
    // The flag is set once a crop has gone back to 9, and only then can a second crop come in. A
    // map that starts on 9 therefore stays on it, and so do the winter crops 31, 317 and 415,
    // which match no row below.
    if (*alternate) {
        if (InMonths(month, 7, 10) && RollDie(4) == 2) {
            *crop = 55;
        } else if (month == 3) {
            *crop = 301;
        } else if (InMonths(month, 4, 6) && RollDie(8) == 2) {
            *crop = 301;
        } else if (InMonths(month, 8, 10) && RollDie(8) == 2) {
            *crop = BattleTheatre() == kJungleTheatre ? 230 : 301;
            *alternate = false;
        }
    }
    // This also tests a crop chosen just above, so in July a 55 can come in and go back to 9
    // within one call.
    const bool back =
        (*crop == 55 && InMonths(month, 7, 10) && RollDie(4) == 2) ||
        (*crop == 301 && (InMonths(month, 4, 6) || InMonths(month, 8, 10)) && RollDie(8) == 2) ||
        (*crop == 230 && RollDie(3) == 1);
    if (back) {
        *crop = 9;
        *alternate = true;
    }
}

bool TakesPatch(int x, int y) {
    const int i = HexIndex(x, y);
    const HexRecord& h = gBlock[i];
    return !(h.flags & kNoPatchFlags) && gTerId[i] != kFrozenWater && gRoad[i] == -1 &&
           gPaved[i] == -1;
}

// The field builder has already written the flags word 1 and cleared the
// overlays, so a winter field of flag rule 153 keeps the field flag too.
void MakeFieldHex(int x, int y, const CropRule& rule) {
    BuildFieldHex(rule.crop, x, y);
    // Flag rules 12 and 399 act alike here: anything but 153 replaces the whole flags word.
    if (rule.flagRule == kKeepFlags) return;
    HexRecord& h = MutableHex(x, y);
    if (h.flags & kHexTrees) {
        const int i = HexIndex(x, y);
        gPaved[i] = gRoad[i] = gField[i] = -1;
    }
    h.flags = kHexFields;
}

void LayPatch(int x, int y, int r, bool grass, const CropRule& rule) {
    for (int px = x - r; px <= x + r; ++px)
        for (int py = y - r; py <= y + r; ++py) {
            if (!IsInner(px, py) || HexAt(px, py).height < 0) continue;
            // Grass is trimmed to a ragged disc: a hex at distance r stays only when the draw is
            // 0, one at r - 1 always passes. Crops fill the full square.
            if (grass && HexDistance(px, py, x, y) + Random(2) > r) continue;
            if (!TakesPatch(px, py)) continue;
            if (grass) {
                BuildHighGrassHex(px, py);
                BuildGrassHex(px, py);
            } else {
                MakeFieldHex(px, py, rule);
            }
        }
}

int FieldCount(int month, CropRule* rule) {
    // A negative field level keeps the rule: its die still rolls 1..|level / 2|,
    // so a level of -50 lays up to two fields (a count of -22 to 2).
    const int half = gFieldLevel / 2;
    // Level 0 gives 9 to 20 patches; level 6 has a half of 3 and gives 6 to 8.
    int count = gFieldLevel == 0 ? RollDie(12) + 8 : RollDie(half < 0 ? -half : half) + half + 2;
    if (BattleSeason() == kSeasonWinter) {
        // Halving comes before the doubling below and drops the remainder: 9 patches in a winter
        // May become 4, then 8.
        count /= 2;
        if (InMonths(month, 3, 11))
            *rule = Random(99) < 40 ? CropRule{31, 153} : CropRule{415, 399};
        else
            *rule = CropRule{317, 153};
    }
    if (month > 3) count *= 2;
    return count;
}

} // namespace

bool IsFieldSiteClear(int x, int y, int r) {
    for (int px = x - r - 1; px <= x + r + 1; ++px)
        for (int py = y - r - 1; py <= y + r + 1; ++py) {
            // Hexes off the map are skipped, so a site may lie right at the edge.
            if (px < 1 || py < 1 || px >= gMaxX || py >= gMaxY) continue;
            const int i = HexIndex(px, py);
            // LayTreeOverlay fills the field layer, so earlier tree lines also rule out a site.
            if (gBlock[i].height < 0 || gCityGridMark[i] == 1 || gField[i] != -1) return false;
        }
    return true;
}

void LayTreeLine(int x, int y, int d) {
    const int type = SeasonTreeType();
    int counted = 0;
    for (int steps = 0; !LoopCapReached("LayTreeLine", steps, kMostTreeLineSteps); ++steps) {
        // The step comes before the tests, so the starting hex itself gets no tree. The line also
        // ends when it runs into its own trees.
        StepHex(d, 1, &x, &y);
        if (!IsInner(x, y) || HexAt(x, y).height < 0 || !IsFreeHex(x, y)) return;
        if (Random(99) < 75) LayTreeOverlay(x, y, type, 25);
        // Gaps count as well: every ten hexes the line bends one direction to either side, wrapped
        // back into the six directions.
        if (++counted == 10) {
            d = WrapDirection(Random(99) < 50 ? d + 1 : d - 1);
            counted = 0;
        }
    }
}

void AddTreeLinesAroundField(int x, int y, int r) {
    struct Line {
        int dx, dy, direction;
    };
    constexpr Line kLines[8] = {{-1, -1, 4}, {1, -1, 5}, {-1, 0, 3},  {1, 0, 0},
                                {1, 1, 1},   {-1, 1, 2}, {-1, -1, 0}, {-1, 1, 0}};
    for (int k = 0; k < 8; ++k) {
        // At tree level 2 the first six lines each have 4 chances in 10 and the last two 4 in 8;
        // from level 5 on all eight are sent out.
        const int chance = k < 6 ? Random(10) : Random(8);
        if (chance < 2 * gTreeLevel)
            LayTreeLine(x + kLines[k].dx * r, y + kLines[k].dy * r, kLines[k].direction);
    }
}

void AddTreesAroundHex(int x, int y) {
    const int type = SeasonTreeType();
    for (int d = 0; d < 6; ++d) {
        int nx = x, ny = y;
        StepHex(d, 1, &nx, &ny);
        if (!IsInner(nx, ny) || !IsFreeHex(nx, ny)) continue;
        if (HexAt(nx, ny).height < 0 || (HexAt(nx, ny).flags & kHexWater)) continue;
        // Level 3 plants 3 free neighbours in 11 on average, level 0 none.
        if (Random(11) < gTreeLevel) LayTreeOverlay(nx, ny, type, 25);
    }
}

void GenerateFields(int grassLevel) {
    if (BattleRegion() == kNoFieldsRegion || BattleSeason() == kSeasonDesert) return;
    const int month = BattleMonth();
    CropRule rule = SeasonCrop(month);
    // This has to follow SeasonCrop, because in winter it replaces the whole rule.
    const int count = FieldCount(month, &rule);
    bool alternate = false;
    for (int patch = 0; patch < count; ++patch) {
        int r = RollDie(2) + 2;
        int x = 0, y = 0;
        for (int failed = 0;;) {
            x = Random(gMaxX);
            y = Random(gMaxY);
            if (IsFieldSiteClear(x, y, r)) break;
            // Every 100 refused sites use up one patch, which ends the search on a crowded map:
            // with 9 patches and no clear site it stops after 900 draws.
            if (++failed % 100 == 0 && ++patch >= count) break;
        }
        const bool grass = Random(100) < grassLevel;
        if (grass) {
            // A radius of 3 grows to 3 to 6, after the site was tested, so grass can reach past
            // the tested square; LayPatch still checks each hex for water, roads and buildings.
            r += Random(r + 1);
        } else {
            ChangeCrop(month, &rule.crop, &alternate);
            if (gTreeLevel > 0) AddTreeLinesAroundField(x, y, r);
        }
        LayPatch(x, y, r, grass, rule);
    }
}
