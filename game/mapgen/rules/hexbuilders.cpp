/*
 * Rebuilds single hexes as a given kind of ground by writing the tile and terrain id layers, the
 * overlay layers and the hex record together. A typical builder reads the level from the old
 * height, picks a terrain family by season, month, theatre or region, finds that family's row for
 * the level, and then writes a new height of ten times the level plus a small draw. The level
 * therefore has to be read before the height is rewritten. Low hexes, of negative height, are left
 * alone by many builders, which is how water, ice and swamp survive later passes. Map-wide
 * settings such as gArid, gSavannah and gBaseGroundType steer the choice, and the cobble builders
 * record their paving in gPavingType.
 */
#include "mapgen/rules/hexbuilders.h"

#include <array>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/waterfinish.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

namespace {

constexpr int kLevels = 16;

// Rows of every family by level, found once from the terrain type table's
// family and level fields.
struct LevelRows {
    // Holds -1 where a family has no row for a level. Column 0 stays -1 throughout, since the
    // constructor accepts levels from 1 up.
    std::array<std::array<int16_t, kLevels>, kTerrainTypes> row;
    LevelRows() {
        for (auto& family : row)
            family.fill(-1);
        for (int id = 0; id < kTerrainTypesUsed; ++id) {
            const TerrainType& t = TerrainTypeTable[id];
            if (t.family < 0 || t.family >= kTerrainTypes || t.level < 1 || t.level >= kLevels)
                continue;
            // When several types share a family and level, the one with the lowest id is kept.
            if (row[t.family][t.level] < 0) row[t.family][t.level] = int16_t(id);
        }
    }
};

const LevelRows& Rows() {
    // Built on the first call and kept, so a later change to the terrain type table would not show
    // here.
    static const LevelRows rows;
    return rows;
}

bool IsDry(int x, int y) {
    return MutableHex(x, y).height >= 0;
}

int LevelOf(int x, int y) {
    return HeightLevel(MutableHex(x, y).height);
}

// Cover reset: smoke and the stream, road, railway, building and vegetation
// overlays go.
void ResetCover(int x, int y) {
    const int i = HexIndex(x, y);
    gBlock[i].smoke = 0;
    gSmoke[i] = gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = -1;
}

void SetFamilyAtLevel(int x, int y, int family, int level) {
    SetHexType(x, y, LevelRow(family, level));
}

bool IsSummer() {
    return BattleSeason() == kSeasonSummer;
}
bool IsWinter() {
    return BattleSeason() == kSeasonWinter;
}
bool IsDesert() {
    return BattleSeason() == kSeasonDesert;
}

// Base grounds whose own family carries the hill levels.
bool HasOwnHillLevels(int base) {
    // For any other base ground the higher hill levels are drawn from family 36 instead.
    return IsOneOf(base, {1, 18, 285, 334, 350, 383, 450, 484, 500, 534});
}

bool IsSandBase(int base) {
    return base == 36 || base == 334 || base == 350 || base == 285;
}

// A simple cover: its family at the hex's level, a flags word, cover reset,
// height R(2) + 10c and the given obstacle height and density draws.
struct SimpleCover {
    // The builders fill these fields by position: {264, kHexImpassable, 3, 0, 3, 9} is family 264
    // with obstacle Random(3) + 0 and density Random(3) + 9.
    int16_t family;
    uint32_t flags;
    int16_t obstacleRange, obstacleBase; // obstacle = R(range) + base
    int16_t densityRange, densityBase;   // density = R(range) + base
};

void BuildSimpleCover(int x, int y, const SimpleCover& c) {
    if (!IsDry(x, y)) return;
    // Read before the height changes below. A hex of height 37 is level 3 and ends at 30 plus the
    // draw, so it keeps its level and loses its old units.
    const int level = LevelOf(x, y);
    SetFamilyAtLevel(x, y, c.family, level);
    HexRecord& h = MutableHex(x, y);
    h.flags = c.flags;
    ResetCover(x, y);
    h.height = int16_t(Random(2) + 10 * level);
    h.obstacleHeight = int16_t(Random(c.obstacleRange) + c.obstacleBase);
    h.density = int16_t(Random(c.densityRange) + c.densityBase);
}

// Bare earth or red earth over a dry hex: the desert's and the arid look's
// answer to mud.
void BuildEarth(int x, int y, int family, int level) {
    SetFamilyAtLevel(x, y, family, level);
    HexRecord& h = MutableHex(x, y);
    // Clears every flag, so a caller that wants one, such as mud, must set it after this call.
    h.flags = 0;
    ResetCover(x, y);
    h.height = int16_t(Random(2) + 10 * level);
    h.obstacleHeight = 0;
    h.density = 0;
}

// Leaves obstacle height, density and overlays alone; callers set those themselves, before or
// after.
void SetCover(int x, int y, int family, int level, uint32_t flags) {
    SetFamilyAtLevel(x, y, family, level);
    HexRecord& h = MutableHex(x, y);
    h.flags = flags;
    h.height = int16_t(RollDie(3) + 10 * level);
}

} // namespace

int HeightLevel(int height) {
    // Division drops the units and rounds towards zero: 37 gives 3, -5 gives 0, and 170 is held at
    // 15.
    const int level = height / 10;
    return level < 0 ? 0 : level > 15 ? 15 : level;
}

int RandomTerrainTile(int type) {
    const TerrainType& t = TerrainTypeOf(type);
    // Each tile set spans 250 numbers and ground tiles start 31 into the layer's numbering, so a
    // type in set 2 yields 531 plus its variant.
    return Random(t.tileCount) + t.tileSet * 250 + 31;
}

int LevelRow(int family, int level) {
    if (family < 0 || family >= kTerrainTypes) return family;
    level = level < 0 ? 0 : level > 15 ? 15 : level;
    // Walks down to the nearest level that has a row: with rows for 1 to 3, level 7 takes row 3.
    // Level 0 skips the loop and gives the family number itself, which is also its first row.
    for (; level > 0; --level)
        if (const int row = Rows().row[family][level]; row >= 0) return row;
    return family;
}

// Touches only the two ground layers; height, flags and overlays remain the caller's task.
void SetHexType(int x, int y, int type) {
    const int i = HexIndex(x, y);
    gTerrain[i] = int16_t(RandomTerrainTile(type));
    gTerId[i] = int16_t(type);
}

// The level index a counts from 0, so the hex gets the look of level a + 1. The height is not
// written here, and obstacle height and density change only when the hex turns rough.
void BuildHillHex(int a, int x, int y, int d) {
    const int base = gBaseGroundType;
    SetHexType(x, y, base);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    // Used only for a below 3; higher hexes choose their rough family from the base ground further
    // down.
    int roughFamily = 22;
    if (IsSummer()) {
        roughFamily = Random(99) < 50 ? 5 : 366;
    } else if (IsDesert()) {
        if (IsOneOf(BattleRegion(), {20, 145, 148, 153, 155, 159, 161, 171}))
            roughFamily = 434;
        else
            roughFamily = Random(99) < 50 ? 32 : 366;
    }
    // Chance of rough ground. With a 5, d 10 and gRoughLevel 40 it is 25 * 40 / 100 = 10, and
    // nothing else applies. On a sand base d is added first, giving 20, then 1, giving 21.
    int p = (a + d + 10) * gRoughLevel / 100;
    if (IsSandBase(base)) p += d;
    // Halving comes after the first sand bonus but before the later additions, so the order of
    // these lines changes the result.
    if (a < 4 || d < 6) p /= 2;
    if (a > 8) p += 5;
    if (a > 12) p += d;
    if (IsSandBase(base)) p += 1;
    if (p > 70) p = 70;
    const int level = a + 1 > 15 ? 15 : a + 1;
    // The three lowest levels are the rows straight after the base type, so base 1 with a 2 gives
    // type 4. Higher levels are looked up by family.
    if (a < 3)
        SetHexType(x, y, base + a + 1);
    else
        SetFamilyAtLevel(x, y, HasOwnHillLevels(base) ? base : 36, level);
    if (base == 285) h.flags = kHexVolcanicSand;
    if (Random(100) < p) {
        if (a < 3) {
            SetHexType(x, y, roughFamily + a + 1);
        } else {
            int family = 32;
            if (base == 18)
                family = 22;
            else if (base == 334)
                family = 434;
            else if (base == 350)
                family = 366;
            else if (HasOwnHillLevels(base))
                family = 5;
            SetFamilyAtLevel(x, y, family, level);
        }
        // Replaces the flags, so a rough hex on base 285 no longer carries the volcanic sand flag.
        h.flags = kHexRough;
        h.obstacleHeight = int16_t(Random(3));
        h.density = int16_t(Random(4) + 17);
    }
}

bool IsHexWithinHeight(int x, int y, int limit) {
    // A limit of 30 admits heights 0 to 20. Limits of 10 and less would leave no room, so they
    // admit 0 to 5 instead. Low hexes never pass.
    int most = limit - 10;
    if (most < 1) most = 5;
    const int height = MutableHex(x, y).height;
    return height >= 0 && height <= most;
}

// Changes the look only; the height has to be set by the caller to match.
void SetHillLevelTile(int x, int y, int level) {
    const int base = gBaseGroundType;
    SetFamilyAtLevel(x, y, HasOwnHillLevels(base) ? base : 36, level > 15 ? 15 : level);
}

void BuildRoughHex(int x, int y, int roughFamily) {
    HexRecord& h = MutableHex(x, y);
    const int level = LevelOf(x, y);
    h.height = int16_t(Random(3) + 10 * level);
    h.obstacleHeight = int16_t(Random(3));
    h.density = int16_t(Random(4) + 17);
    // Added to the existing flags, and overlays are not reset, so whatever stood on the hex stays.
    h.flags |= kHexRough;
    // An unlisted family still makes the hex rough in its numbers and flags but keeps the present
    // ground tile.
    if (IsOneOf(roughFamily, {5, 22, 32, 366, 434})) SetFamilyAtLevel(x, y, roughFamily, level);
}

void BuildHighGrassHex(int x, int y) {
    if (!IsDry(x, y)) return;
    // Kept for the whole method because SetCover may run more than once and rewrites the height
    // each time.
    const int c = LevelOf(x, y);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.obstacleHeight = 2;
    h.density = int16_t(Random(2) + 9);
    ResetCover(x, y);
    const int month = BattleMonth();
    const int theatre = BattleTheatre();
    if (IsDesert()) {
        SetFamilyAtLevel(x, y, 26, c);
        h.flags = kHexSoftSand;
        h.height = int16_t(Random(5) + 10 * c);
        h.obstacleHeight = 0;
        h.density = 0;
    } else if (IsSummer()) {
        SetCover(x, y, 12, c, kHexTallGrass);
        if (theatre == kJungleTheatre) {
            // Adds to the height SetCover has just written, so it has to follow that call.
            h.height = int16_t(h.height + 1);
            h.obstacleHeight = int16_t(Random(2) + 3);
            h.density = int16_t(Random(2) + 10);
        }
    } else if (IsWinter()) {
        if (month == 1 || month == 2)
            SetCover(x, y, 214, c, kHexSnowdrifts);
        else if (month == 3 || month == 11 || month == 12)
            SetCover(x, y, 153, c, kHexClear);
        else
            SetCover(x, y, 399, c, kHexGrass);
    }
    // The checks from here on override the season's choice above. In summer, theatres below 3 swap
    // family 12 for 399 from November to March.
    if (IsSummer() && theatre < 3 && (month <= 3 || month >= 11)) {
        SetCover(x, y, 399, c, kHexTallGrass);
        return;
    }
    if (BattleRegion() == 100 && theatre > 2) SetCover(x, y, 285, c, kHexVolcanicSand);
    // Tested before list A and returns, so a region on both lists gets family 484.
    if (IsDesert() && IsRegionListB(BattleRegion())) {
        SetCover(x, y, 484, c, 0);
        return;
    }
    if (IsDesert() && IsRegionListA(BattleRegion())) SetCover(x, y, 450, c, 0);
}

void BuildGrassHex(int x, int y) {
    if (!IsDry(x, y)) return;
    const int c = LevelOf(x, y);
    HexRecord& h = MutableHex(x, y);
    // These values and the cover reset are the result when no case below applies; the hex then
    // keeps its ground tile and height.
    h.flags = kHexTallGrass;
    h.obstacleHeight = 2;
    h.density = int16_t(Random(2) + 9);
    ResetCover(x, y);
    const int month = BattleMonth();
    const bool temperate = BattleTheatre() < 3;
    const bool summer = IsSummer() && temperate;
    const bool winter = IsWinter() && temperate && gArid == 0;
    if (gSavannah == 1 || (summer && (month <= 2 || (month >= 8 && month <= 10)))) {
        SetCover(x, y, 399, c, kHexTallGrass);
        return;
    }
    if (summer && gArid == 0) {
        // Drawn in every month that gets here, not just the three that use it. Testing the month
        // first would shift all later random draws.
        const bool roll = Random(99) < 70;
        if (roll && (month == 3 || month == 11 || month == 12)) {
            SetCover(x, y, 18, c, 0);
            return;
        }
    }
    if (summer && month == 4)
        SetCover(x, y, 383, c, 0);
    else if (BattleRegion() == 100 && BattleTheatre() > 2)
        SetCover(x, y, 285, c, kHexVolcanicSand);
    else if (winter && month >= 3 && month <= 11)
        SetCover(x, y, 383, c, kHexGrass);
    else if (winter && (month <= 2 || month == 12))
        SetCover(x, y, 18, c, 0);
    else if (temperate && gArid == 1)
        SetCover(x, y, 1, c, kHexGrass);
}

// The hex itself: ice in the deep of winter, otherwise open water.
void BuildWaterHexAlone(int x, int y) {
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.obstacleHeight = 2;
    h.density = 10;
    ResetCover(x, y);
    const int month = BattleMonth();
    if (IsWinter() && BattleTheatre() != kJungleTheatre && (month == 1 || month == 2)) {
        SetHexType(x, y, 431);
        // Ice lies at -2 without the water flag and open water at -3 with it. Both are negative,
        // so dry-only builders pass the hex by.
        h.height = -2;
    } else {
        SetHexType(x, y, kTerrainWater);
        h.flags = kHexWater;
        h.height = -3;
    }
    h.obstacleHeight = 0;
    h.density = 0;
}

void BuildWaterHex(int x, int y) {
    BuildWaterHexAlone(x, y);
    // The hex is noted once its own record is complete and before the finishing run; building
    // footprints come last, unless a water batch holds them back.
    NoteWaterFinishHex(x, y);
    FinishWaterHexes();
    if (!WaterBatchKeepsFootprints()) ApplyBuildingFootprints();
}

void BuildSwampHex(int x, int y) {
    if (!IsDry(x, y)) return;
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.obstacleHeight = -1;
    h.density = 10;
    ResetCover(x, y);
    // Only summer turns the hex into swamp ground. In other seasons it loses flags and overlays
    // but keeps its tile and height.
    if (IsSummer()) {
        SetHexType(x, y, 333);
        h.height = -1;
        h.flags |= kHexSwamp;
    }
}

void BuildWinterCoverHex(int x, int y, int family) {
    if (!IsDry(x, y)) return;
    const int c = LevelOf(x, y);
    const bool grass = family == 153;
    // Any family other than 153 is treated as 214, the snowdrift cover.
    SetFamilyAtLevel(x, y, grass ? 153 : 214, c);
    HexRecord& h = MutableHex(x, y);
    h.flags = grass ? kHexClear : kHexSnowdrifts;
    ResetCover(x, y);
    h.height = int16_t(10 * c + 1);
    h.obstacleHeight = 2;
    h.density = int16_t(Random(2) + 10);
}

void BuildFieldHex(int family, int x, int y) {
    // These three families are not fields and are handed to the high grass builder, which leaves
    // low hexes alone.
    if (family == 1 || family == 26 || family == 153) {
        BuildHighGrassHex(x, y);
        return;
    }
    HexRecord& h = MutableHex(x, y);
    int level = 0, type = family;
    // Below height 10 the family number serves directly as the type. Above that, family 9 at
    // height 37 is level 3, takes row 169 + 3 - 1 = 171 and ends at height 31.
    if (h.height >= 10) {
        // The level-1 row of each field family.
        constexpr int kFieldFamilies[][2] = {{9, 169},   {55, 184},  {31, 199}, {230, 231},
                                             {301, 302}, {317, 318}, {415, 416}};
        int first = -1;
        for (const auto& field : kFieldFamilies)
            if (field[0] == family) first = field[1];
        // On raised ground a family missing from the table leaves the hex untouched.
        if (first < 0) return;
        // A field family has rows for levels 1..15; a hex of 160 and more
        // takes the level-15 row and height rather than the next family's.
        level = h.height / 10 > 15 ? 15 : h.height / 10;
        type = first + level - 1;
    }
    SetHexType(x, y, type);
    ResetCover(x, y);
    h.height = int16_t(10 * level + 1);
    if (family == 55) {
        h.obstacleHeight = 2;
        h.density = int16_t(Random(2) + 14);
    } else {
        h.obstacleHeight = 1;
        h.density = int16_t(Random(5) + 12);
    }
    h.flags = kHexFields;
}

void BuildContourClearHex(int x, int y) {
    if (!IsDry(x, y)) return;
    const int c = LevelOf(x, y);
    const int month = BattleMonth();
    int family = 1;
    if (IsDesert())
        family = 36;
    else if (IsWinter())
        family = 18;
    else if (BattleTheatre() < 3 && (month <= 3 || month >= 11))
        family = 383;
    SetFamilyAtLevel(x, y, family, c);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.height = int16_t(RollDie(3) + 10 * c);
    h.obstacleHeight = int16_t(Random(2));
    h.density = 1;
    ResetCover(x, y);
}

void BuildMudOrEarthHex(int x, int y) {
    if (!IsDry(x, y)) return;
    const int c = LevelOf(x, y);
    if (gArid == 1) {
        BuildEarth(x, y, 450, c);
    } else if (IsDesert()) {
        if (Random(99) < 30) BuildEarth(x, y, 450, c);
        if (Random(99) >= 30) BuildEarth(x, y, 534, c);
    } else {
        BuildEarth(x, y, 246, c);
        // Set after BuildEarth, which clears the flags.
        MutableHex(x, y).flags = kHexMud;
    }
}

void BuildGroundPatchHex(int x, int y) {
    if (!IsDry(x, y)) return;
    const int c = LevelOf(x, y);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.obstacleHeight = 2;
    h.density = int16_t(Random(2) + 9);
    ResetCover(x, y);
    const int month = BattleMonth();
    int family = -1;
    if (IsDesert() || IsSummer())
        family = 450;
    else if (IsWinter() && month >= 3 && month <= 10)
        family = 484;
    // Without a family, as in winter from November to February, the hex keeps its tile and height
    // along with the obstacle height and density set above.
    if (family < 0) return;
    SetCover(x, y, family, c, 0);
    h.obstacleHeight = 0;
    h.density = 0;
}

void BuildBankSwampHex(int x, int y) {
    if (!IsDry(x, y)) return;
    SetHexType(x, y, 10);
    gRiver[HexIndex(x, y)] = -1;
    HexRecord& h = MutableHex(x, y);
    // The negative height makes the hex low, so a second call leaves it alone. Density, the other
    // overlays and earlier flags are kept.
    h.height = -2;
    h.obstacleHeight = 2;
    h.flags |= kHexSwamp;
}

void PlantTreesOnHex(int x, int y) {
    HexRecord& h = MutableHex(x, y);
    if (h.flags & (kHexWater | kHexStream)) return;
    const int month = BattleMonth();
    const bool temperate = BattleTheatre() != kJungleTheatre;
    int type = kTerrainTrees;
    // Savannah and arid settings outrank the season. In the chain below the first match wins, and
    // cases not named, such as summer in months 4 to 9, keep the default tree type.
    if (gSavannah == 1 || gArid == 1)
        type = kTerrainTrees;
    else if (IsDesert())
        type = 53;
    else if (IsWinter() && month >= 3 && month <= 11)
        type = 382;
    else if (IsWinter())
        type = 52;
    else if (IsSummer() && temperate && month <= 3)
        type = 382;
    else if (IsSummer() && BattleTheatre() < 3 && month == 10)
        type = 516;
    else if (IsSummer() && temperate && month >= 11)
        type = 382;
    const TerrainType& t = TerrainTypeOf(type);
    // Trees go into the overlay layer, so the ground beneath keeps its tile. This layer's numbers
    // lack the offset of 31 used for ground tiles.
    gField[HexIndex(x, y)] = int16_t(Random(t.tileCount) + t.tileSet * 250);
    h.obstacleHeight = int16_t(Random(22) + 8);
    h.density = int16_t(Random(12) + 25);
    h.flags |= kHexTrees;
}

void BuildMudHex(int x, int y) {
    BuildSimpleCover(x, y, {246, kHexMud, 0, 0, 0, 0});
}
void BuildImpassableHex(int x, int y) {
    BuildSimpleCover(x, y, {264, kHexImpassable, 3, 0, 3, 9});
}
void BuildVolcanicSandHex(int x, int y) {
    BuildSimpleCover(x, y, {285, kHexVolcanicSand, 0, 0, 0, 0});
}
void BuildRedSandHex(int x, int y) {
    // The flags word is 0 here and in the simple covers that follow, so earlier flags are wiped
    // and only the ground layers tell these kinds apart.
    BuildSimpleCover(x, y, {334, 0, 0, 0, 0, 0});
}
void BuildGreySandHex(int x, int y) {
    BuildSimpleCover(x, y, {350, 0, 0, 0, 0, 0});
}
void BuildRedEarthHex(int x, int y) {
    BuildSimpleCover(x, y, {534, 0, 0, 0, 0, 0});
}
void BuildBareEarthHex(int x, int y) {
    BuildSimpleCover(x, y, {450, 0, 0, 0, 0, 0});
}
void BuildForestFloorHex(int x, int y) {
    BuildSimpleCover(x, y, {518, 0, 2, 0, 4, 6});
}
void BuildBeachSandHex(int x, int y) {
    BuildSimpleCover(x, y, {466, 0, 0, 0, 0, 0});
}
void BuildShortGrassHex(int x, int y) {
    BuildSimpleCover(x, y, {484, 0, 0, 1, 3, 13});
}
void BuildLongGrassHex(int x, int y) {
    BuildSimpleCover(x, y, {500, 0, 0, 1, 3, 13});
}

namespace {
// Cobblestones: one row of no level, flags kept, level ground; later
// pavement of the map edit screen uses the same paving.
void BuildCobbles(int x, int y, int type) {
    if (!IsDry(x, y)) return;
    SetHexType(x, y, type);
    ResetCover(x, y);
    HexRecord& h = MutableHex(x, y);
    // Paving has a single flat row, so a hill hex is levelled: height 37 becomes 0.
    h.height = 0;
    h.obstacleHeight = 0;
    h.density = 0;
    // Remembered only when a hex was really paved; a low hex returns before this and leaves the
    // last paving type in force.
    gPavingType = int16_t(type);
}
} // namespace

void BuildBrickCobblesHex(int x, int y) {
    BuildCobbles(x, y, 482);
}
void BuildStoneCobblesHex(int x, int y) {
    BuildCobbles(x, y, 483);
}
