/*
 * Applies terrain tools, named by number, to single hexes or to a round area. SetHexTerrain is the
 * way in: it checks the map limits, lets ApplyTool pick the routine for the code and then marks
 * the ground as written. The routines change the hex record and the overlay layers together,
 * because flags, height and tiles must agree. FillAreaWithTool repeats SetHexTerrain for each hex
 * in range, and CurrentClimateToolFamilies supplies the terrain types that vary with season and
 * region.
 */
#include "mapgen/rules/terraintools.h"

#include <cstring>

#include "combat/rules/terraindamage.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/generatorview.h"
#include "mapgen/rules/hedgeline.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/hexbuilders.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/streamline.h"
#include "orders/rules/orderside.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"

// Chosen separately from the tool: codes 31 to 34 share one routine, which reads the kind from
// here. Values 0 to 3 select a building, and any other value lays high grass.
int16_t gSpecialBuildingKind = 0;

namespace {

constexpr uint32_t kHexTrench = 0x100000;
constexpr uint32_t kHexHedgerow = 0x20000;
constexpr uint32_t kHexPavement = 0x1000000;
constexpr uint32_t kHexLayingRail = 0x10000000;
// A hex holding any of these takes no trees or orchard.
constexpr uint32_t kNoPlanting = kHexStream | kHexStoneBuilding | kHexWoodenBuilding |
                                 kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge |
                                 kHexStoneBridge | kHexWater;
// Object locations from here up (flags, markers, mines, decorations) are
// cleared off a hex by the clearing tools; units and their effects stay.
constexpr int kFirstClearedObject = 1201;

// The position in this list is the tool code minus kFirstToolCode, so an entry added or removed in
// the middle shifts the captions of the codes after it.
const char* const kToolCaptions[kLastToolCode - kFirstToolCode + 1] = {
    "..........",
    "Clear",
    "Swamp",
    "Level 1 Hill",
    "Level 2 Hill",
    "Rough",
    "Water",
    "Trees",
    "Secondary Road",
    "Paved Road",
    "Stream",
    "Wooden House",
    "Stone Building",
    "Grass Field",
    "",
    "Beach",
    "Wheat Field",
    "Light Damage",
    "Heavy Damage",
    "",
    "",
    "",
    "Crops",
    "Level 3 Hill",
    "Pavement",
    "Government Building",
    "Factory",
    "Airfield Building",
    "Misc. Building",
    "",
    "Level 4 Hill",
    "Level 5 Hill",
    "Level 6 Hill",
    "Level 7 Hill",
    "Level 8 Hill ",
    "Level 9 Hill",
    "Level 10 Hill",
    "Level 11 Hill",
    "Level 12 Hill",
    "Level 13 Hill",
    "Level 14 Hill",
    "Level 15 Hill",
    "Orchard",
    "Winter Grass",
    "Snow Drifts",
    "Paddy Field",
    "Impassable",
    "Mud",
    "Map Text",
    "Bocage Hedgerow",
    "Trench",
    "Volcanic Sand",
    "Soft Sand",
    "Railway",
    "Laying Rail",
    "Tramlines",
    "Tilled Field",
    "Mid winter fields",
    "Light snow winter fields",
    "Winter Swamp",
    "Swamp",
    "Red Sand",
    "Grey Sand",
    " Grey Rough Terrain",
    "Rough Terrain",
    "Desert Rough",
    "Snow Rough",
    "Crop Stubble",
    "Thick Ice",
    "Frozen Stream",
    "Rough",
    "Clear",
    "Bare Earth/Arid Soil",
    "Sand",
    "Cobblestones",
    "Cobblestones",
    "Grass",
    "Grass",
    "Leaves",
    "Earth",
    "Shallow Water",
};

// The overlays a tool clears: smoke level 0 and no tile in each named layer.
enum Overlay : unsigned {
    kSmokeLayer = 1,
    kRoadLayer = 2,
    kRiverLayer = 4,
    kPavedLayer = 8,
    kFieldLayer = 16,
    kAllOverlays = 31,
    kAllButRiver = kSmokeLayer | kRoadLayer | kPavedLayer | kFieldLayer,
};

// The smoke value in the hex record is zeroed whatever the mask says; the mask only chooses which
// tile layers are set to -1, meaning no tile.
void ResetOverlays(int x, int y, unsigned layers) {
    const int i = HexIndex(x, y);
    gBlock[i].smoke = 0;
    if (layers & kSmokeLayer) gSmoke[i] = -1;
    if (layers & kRoadLayer) gRoad[i] = -1;
    if (layers & kRiverLayer) gRiver[i] = -1;
    if (layers & kPavedLayer) gPaved[i] = -1;
    if (layers & kFieldLayer) gField[i] = -1;
}

void TakeObjectsOff(int x, int y) {
    for (int o = kFirstClearedObject; o < kMaxObjects; ++o)
        if (gLoc[o].x == x && gLoc[o].y == y) gLoc[o].x = -1;
}

void RoundHeight(HexRecord& h) {
    // Integer division cuts towards zero: 27 becomes 20, and a stream-bed height of -2 becomes 0.
    h.height = int16_t(h.height / 10 * 10);
}

bool IsSummerWithoutModifiers() {
    return BattleSeason() == kSeasonSummer && gJungleMap == 0 && gArid == 0;
}

// Level ground of the base type raised to a hill level: flags, overlays,
// obstacle and density cleared.
void LayHillLevel(int x, int y, int type, int level) {
    HexRecord& h = MutableHex(x, y);
    SetHexType(x, y, type);
    h.flags = 0;
    ResetOverlays(x, y, kAllOverlays);
    h.obstacleHeight = 0;
    h.density = 0;
    h.height = int16_t(10 * level);
}

// The river layer is spared, so a stream through the hex keeps its tile. The obstacle and density
// values are set after BuildRoughHex so that they replace whatever it left there.
void LayRough(int x, int y, int family) {
    BuildRoughHex(x, y, family);
    ResetOverlays(x, y, kAllButRiver);
    HexRecord& h = MutableHex(x, y);
    h.obstacleHeight = int16_t(Random(3) + 2);
    h.density = int16_t(Random(4) + 17);
    h.flags |= kHexRough;
}

// The hex sinks to -2, the height of a stream bed, and loses its river-layer tile. Its other flags
// stay, since the swamp flag is added to them.
void LaySwamp(int x, int y, int type) {
    SetHexType(x, y, type);
    gRiver[HexIndex(x, y)] = -1;
    HexRecord& h = MutableHex(x, y);
    h.height = -2;
    h.obstacleHeight = 2;
    h.flags |= kHexSwamp;
}

void LayWater(int x, int y, int height) {
    SetHexType(x, y, 40);
    ResetOverlays(x, y, kAllOverlays);
    HexRecord& h = MutableHex(x, y);
    h.height = int16_t(height);
    // Assignment instead of |= removes roads, trees and buildings from the flags, in step with the
    // overlays cleared above.
    h.flags = kHexWater;
    TakeObjectsOff(x, y);
}

// A field of the family, then its flags word: soft sand for family 26.
void LayFieldWithFlags(int x, int y, int family) {
    BuildFieldHex(family, x, y);
    MutableHex(x, y).flags = family == 26 ? kHexSoftSand : kHexFields;
}

void LayFixedField(int x, int y, int family, int density) {
    BuildFieldHex(family, x, y);
    HexRecord& h = MutableHex(x, y);
    h.obstacleHeight = 0;
    // A negative density leaves the value that is already in the record after BuildFieldHex.
    if (density >= 0) h.density = int16_t(density);
    RoundHeight(h);
}

// The joiners also report a direction, which is of no use when a single hex is painted, so it is
// dropped here.
int16_t JoinedTile(int (*joiner)(int, int, int16_t*), int x, int y) {
    int16_t out = 0;
    return int16_t(joiner(x, y, &out));
}

// A road kind of the road layer: on wet ground a bridge flag, on dry ground
// its own flag with obstacle and density cleared.
void LayRoadLayerLine(int x, int y, int (*joiner)(int, int, int16_t*), uint32_t dryFlags,
                      uint32_t wetFlags) {
    // Wetness is read before the tile and the flags change. A wet hex gains only its bridge flags
    // and keeps its obstacle height and density.
    const bool wet = IsWetHex(x, y);
    gRoad[HexIndex(x, y)] = JoinedTile(joiner, x, y);
    HexRecord& h = MutableHex(x, y);
    if (wet) {
        h.flags |= wetFlags;
        return;
    }
    h.flags |= dryFlags;
    h.obstacleHeight = 0;
    h.density = 0;
}

void PlantTrees(int x, int y, int treeType) {
    HexRecord& h = MutableHex(x, y);
    if (h.flags & kNoPlanting) return;
    const TerrainType& t = TerrainTypeOf(treeType);
    // Tile numbers run in sets of 250, with a random tile taken from the type's set: set 3 with 8
    // tiles starts at 750 and ends at 757.
    gField[HexIndex(x, y)] = int16_t(Random(t.tileCount) + t.tileSet * 250);
    h.obstacleHeight = int16_t(Random(22) + 8);
    h.density = int16_t(Random(12) + 25);
    h.flags |= kHexTrees;
}

int OrchardType() {
    // Savannah and arid ground come before the season, so they keep type 262 even in winter. The
    // month matters only in a summer without modifiers.
    if (gSavannah || gArid) return 262;
    if (BattleSeason() == kSeasonWinter) return 263;
    if (IsSummerWithoutModifiers()) {
        const int m = BattleMonth();
        if (m <= 3 || m >= 11) return 263;
        if (m == 10) return 517;
    }
    return 262;
}

void PlantOrchard(int x, int y) {
    HexRecord& h = MutableHex(x, y);
    if (h.flags & kNoPlanting) return;
    // Orchards use the first tile of their set, without the random choice that PlantTrees makes.
    gField[HexIndex(x, y)] = int16_t(TerrainTypeOf(OrchardType()).tileSet * 250);
    h.obstacleHeight = int16_t(Random(2) + 5);
    h.density = int16_t(Random(4) + 27);
    h.flags |= kHexTrees;
}

void LayBeach(int x, int y) {
    HexRecord& h = MutableHex(x, y);
    // Read before the flags can change. A stream reaching the shore keeps its flags and its river
    // tile, while other ground is reduced to kHexSlope.
    const bool stream = h.flags & kHexStream;
    SetHexType(x, y, 466);
    ResetOverlays(x, y, stream ? kAllButRiver : kAllOverlays);
    h.obstacleHeight = 0;
    h.height = 0;
    h.density = 0;
    if (!stream) h.flags = kHexSlope;
}

void LayPavement(int x, int y) {
    SetHexType(x, y, gPavingType);
    HexRecord& h = MutableHex(x, y);
    h.flags = kHexPavement;
    ResetOverlays(x, y, kAllOverlays);
    h.obstacleHeight = 0;
    h.height = 0;
    h.density = 0;
}

void LaySpecialBuilding(int x, int y) {
    // Maps the kind to PlaceBuilding's own numbers, so kind 2 places building 5.
    constexpr int kKinds[4] = {0, 4, 5, 6};
    if (gSpecialBuildingKind >= 0 && gSpecialBuildingKind <= 3)
        PlaceBuilding(x, y, kKinds[gSpecialBuildingKind]);
    else
        BuildHighGrassHex(x, y);
}

void LayThickIce(int x, int y) {
    TakeObjectsOff(x, y);
    const int m = BattleMonth();
    // Ice needs January or February of a winter battle off the jungle map; otherwise the terrain
    // stays as it was, although the objects above have already been taken off.
    if (BattleSeason() != kSeasonWinter || gJungleMap != 0 || (m != 1 && m != 2)) return;
    SetHexType(x, y, 431);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.height = -2;
    h.density = 0;
    h.obstacleHeight = 0;
    ResetOverlays(x, y, kAllButRiver);
}

// The hex's label, typed by the player: into its own slot, or the first free
// one; an empty line frees the slot again. A label holds at most 63
// characters, so every slot ends in a zero byte and no reader runs on into
// the next label.
void EditMapText(int x, int y) {
    HexRecord& h = MutableHex(x, y);
    // Slot 0 stands for a hex without a label, so usable slots start at 1. When none is free the
    // search gives -1 and the hex stays unlabelled.
    const int slot = h.mapText != 0 ? h.mapText : FirstFreeMapTextSlot();
    if (slot < 1) return;
    char line[kMapTextSlotSize];
    genview::AskLine("Text> ", line, kMapTextSlotSize);
    std::memcpy(&gMapText[slot * kMapTextSlotSize], line, kMapTextSlotSize);
    h.mapText = line[0] ? uint8_t(slot) : 0;
}

// A trench outside the scenario editor costs the ordering side one of its
// allowance unless the hex has one already; false when none is left.
bool PayForTrench(int x, int y) {
    if (gEditorMode != 0) return true;
    int16_t& count = gMineBuy2[gOrdersSide == 1 ? 1 : 0];
    // An empty allowance refuses even a hex that already has a trench.
    if (count == 0) return false;
    // A negative count passes both tests unchanged and so never runs out.
    if (count > 0 && !(MutableHex(x, y).flags & kHexTrench)) --count;
    return true;
}

// Hedgerows and trenches share the river layer with streams, so laying one replaces a stream's
// tile. The flags are assigned, not added, which removes the stream flag and the others along with
// it.
void LayRiverLayerLine(int x, int y, int (*joiner)(int, int, int16_t*), uint32_t flags) {
    gRiver[HexIndex(x, y)] = JoinedTile(joiner, x, y);
    MutableHex(x, y).flags = flags;
}

void ClearHex(int x, int y) {
    TakeObjectsOff(x, y);
    HexRecord& h = MutableHex(x, y);
    h.flags = 0;
    h.height = 0;
    h.obstacleHeight = 0;
    h.density = 0;
    ResetOverlays(x, y, kAllOverlays);
    SetHexType(x, y, gBaseGroundType);
}

// h refers to the live record, so a change made through it after a builder call adds to what the
// builder wrote. A code without a case or a place in the range at the end does nothing.
void ApplyTool(int x, int y, int tool) {
    const ClimateToolFamilies climate = CurrentClimateToolFamilies();
    HexRecord& h = MutableHex(x, y);
    switch (tool) {
    case 7:
        ClearHex(x, y);
        break;
    case 8:
        LaySwamp(x, y, 10);
        break;
    case 9:
        // The types for levels 1 to 3 directly follow the base ground type. Levels from 4 up have
        // no such neighbours and go through SetHillLevelTile in the default branch.
        LayHillLevel(x, y, gBaseGroundType + 1, 1);
        break;
    case 10:
        LayHillLevel(x, y, gBaseGroundType + 2, 2);
        break;
    case 11:
        LayRough(x, y, climate.rough);
        break;
    case 12:
        LayWater(x, y, -3);
        break;
    case 13:
        PlantTrees(x, y, climate.tree);
        break;
    case 14:
        LayRoadLayerLine(x, y, JoinSecondaryRoadTile, kHexSecondaryRoad, kHexWoodenBridge);
        break;
    case 15: {
        // Paved roads have a layer of their own, so this does not go through LayRoadLayerLine, and
        // obstacle height and density are left alone on dry ground too.
        const bool wet = IsWetHex(x, y);
        gPaved[HexIndex(x, y)] = JoinedTile(JoinPavedRoadTile, x, y);
        h.flags |= wet ? kHexStoneBridge : kHexPavedRoad;
        break;
    }
    case 16:
        gRiver[HexIndex(x, y)] = JoinedTile(JoinStreamTile, x, y);
        h.flags |= kHexStream;
        break;
    case 17:
        PlaceBuilding(x, y, gBuildingPlacerMode == 2 ? 2 : 9);
        break;
    case 18:
        // About one stone building in eleven is of the rarer kind; placer mode 2 draws from a
        // different pair.
        if (Random(99) < 9)
            PlaceBuilding(x, y, gBuildingPlacerMode == 2 ? 1 : 8);
        else
            PlaceBuilding(x, y, gBuildingPlacerMode == 2 ? 3 : 10);
        break;
    case 19:
        BuildHighGrassHex(x, y);
        break;
    case 21:
        LayBeach(x, y);
        break;
    case 22:
        LayFieldWithFlags(x, y, climate.wheat);
        break;
    case 23:
        CollapseBridgeOrCrater(x, y, 6);
        break;
    case 24:
        ApplyShellToTerrain(x, y, 888, true);
        break;
    case 28:
        LayFieldWithFlags(x, y, climate.crops);
        break;
    case 29:
        LayHillLevel(x, y, gBaseGroundType + 3, 3);
        break;
    case 30:
        LayPavement(x, y);
        break;
    case 31:
    case 32:
    case 33:
    case 34:
        LaySpecialBuilding(x, y);
        break;
    case 48:
        PlantOrchard(x, y);
        break;
    case 49:
        BuildWinterCoverHex(x, y, 153);
        break;
    case 50:
        BuildWinterCoverHex(x, y, 214);
        break;
    case 51:
        LayFixedField(x, y, 230, 5);
        break;
    case 52:
        BuildImpassableHex(x, y);
        break;
    case 53:
        BuildMudHex(x, y);
        break;
    case 54:
        EditMapText(x, y);
        break;
    case 55:
        LayRiverLayerLine(x, y, JoinHedgerowTile, kHexHedgerow);
        break;
    case 56:
        if (PayForTrench(x, y)) LayRiverLayerLine(x, y, JoinTrenchTile, kHexTrench);
        break;
    case 57:
        BuildVolcanicSandHex(x, y);
        break;
    case 58:
        BuildHighGrassHex(x, y);
        break;
    case 59:
        LayRoadLayerLine(x, y, JoinRailwayTile, kHexRailway, kHexStoneBridge | kHexRailway);
        break;
    case 60:
        // One fixed tile, with no joiner and no bridge on wet ground, unlike the finished railway
        // of tool 59.
        gRoad[HexIndex(x, y)] = 14250;
        h.flags |= kHexLayingRail;
        h.obstacleHeight = 0;
        h.density = 0;
        break;
    case 61:
        LayRoadLayerLine(x, y, JoinTramlineTile, kHexTramline, kHexWoodenBridge | kHexRailway);
        break;
    case 62:
        LayFixedField(x, y, 301, -1);
        break;
    case 63:
        LayFixedField(x, y, 317, -1);
        break;
    case 64:
        LayFixedField(x, y, 31, 5);
        break;
    case 65:
        LaySwamp(x, y, 30);
        break;
    case 66:
        LaySwamp(x, y, 333);
        break;
    case 67:
        BuildRedSandHex(x, y);
        break;
    case 68:
        BuildGreySandHex(x, y);
        break;
    case 69:
        LayRough(x, y, 366);
        break;
    case 70:
        LayRough(x, y, 5);
        break;
    case 71:
        LayRough(x, y, 32);
        break;
    case 72:
        LayRough(x, y, 22);
        break;
    case 73:
        LayFixedField(x, y, 415, 5);
        break;
    case 74:
        LayThickIce(x, y);
        break;
    case 76:
        LayRough(x, y, 434);
        break;
    case 77:
        BuildContourClearHex(x, y);
        break;
    case 78:
        BuildBareEarthHex(x, y);
        break;
    case 79:
        BuildBeachSandHex(x, y);
        break;
    case 80:
        BuildBrickCobblesHex(x, y);
        break;
    case 81:
        BuildStoneCobblesHex(x, y);
        break;
    case 82:
        BuildShortGrassHex(x, y);
        break;
    case 83:
        BuildLongGrassHex(x, y);
        break;
    case 84:
        BuildForestFloorHex(x, y);
        break;
    case 85:
        BuildRedEarthHex(x, y);
        break;
    case 86:
        LayWater(x, y, -1);
        break;
    default:
        if (tool >= 36 && tool <= 47) {
            // Codes 36 to 47 are levels 4 to 15: code 36 gives level 4 and height 40, code 47
            // level 15 and height 150.
            const int level = tool - 32;
            SetHillLevelTile(x, y, level);
            h.flags = 0;
            ResetOverlays(x, y, kAllOverlays);
            h.density = 0;
            h.obstacleHeight = 0;
            h.height = int16_t(10 * level);
        }
        break;
    }
}

} // namespace

const char* ToolCaption(int tool) {
    if (tool < kFirstToolCode || tool > kLastToolCode) return "";
    return kToolCaptions[tool - kFirstToolCode];
}

// The first matching line wins, so the order matters: desert, winter, autumn and cold months of a
// plain summer battle, then savannah or arid, then jungle. The last three results differ only in
// the tree type, which is 53 for jungle and 17 otherwise.
ClimateToolFamilies CurrentClimateToolFamilies() {
    const int season = BattleSeason();
    const int month = BattleMonth();
    if (season == kSeasonDesert) {
        if (IsRegionListA(BattleRegion())) return {434, 53, 12, 12};
        return {32, 53, 26, BattleTheatre() > 2 ? 55 : 26};
    }
    // An arid winter battle in these months fails both winter tests, falls through to the arid
    // line and gets rough type 5 and tree type 17.
    if (season == kSeasonWinter && gArid == 0 && month >= 3 && month <= 11)
        return {22, 382, 31, 31};
    if (season == kSeasonWinter && (month == 12 || month == 1 || month == 2))
        return {22, 52, 317, 317};
    if (IsSummerWithoutModifiers() && month == 10) return {5, 516, 55, 9};
    if (IsSummerWithoutModifiers() && (month <= 3 || month >= 11)) return {5, 382, 55, 9};
    if (gSavannah == 1 || gArid == 1) return {5, 17, 55, 9};
    if (gJungleMap == 1) return {5, 53, 55, 9};
    return {5, 17, 55, 9};
}

int FirstFreeMapTextSlot() {
    // A slot is free when its first byte is zero, which is how EditMapText leaves it after an
    // empty line.
    for (int s = 1; s < kMapTextSlots; ++s)
        if (gMapText[s * kMapTextSlotSize] == 0) return s;
    return -1;
}

void SetHexTerrain(int16_t x, int16_t y, int16_t tool) {
    // The outermost ring of hexes is not painted, so the direct neighbours of a painted hex lie
    // within the map.
    if (x < 1 || y < 1 || x > gMaxX - 2 || y > gMaxY - 2) return;
    // A map size beyond the hex tables (a damaged file) paints nothing past
    // them.
    if (x >= kMapMaxX || y >= kMapMaxY) return;
    ApplyTool(x, y, tool);
    // A tool reshapes the hex's neighbours too.
    MarkWholeGroundWritten();
}

// Distance must be below the radius: 1 paints only the centre, 3 reaches two hexes out, and 0
// paints nothing. The comparison is unsigned, so a radius of -1 counts as 65535 and covers the map
// inside its border. Hexes are painted column by column, so a line tool meets only the neighbours
// laid before it.
void FillAreaWithTool(int16_t cx, int16_t cy, int16_t tool, int16_t radius) {
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            if (uint16_t(HexDistance(cx, cy, x, y)) < uint16_t(radius))
                SetHexTerrain(int16_t(x), int16_t(y), tool);
}
