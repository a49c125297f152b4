/*
 * Turns build orders into map changes. The Add functions test area, hex and points first, then
 * change the map object, the layer (gMine, gWire or gDragon) and the points together, and the
 * Subtract and Remove functions undo this. Minefields and wire share one object range and are told
 * apart by sprite; a field or teeth keep their strength in dir[1], ten for each point paid.
 * Trenches have no object: they are a hex flag and a gRiver tile, laid through the terrain painter
 * over several clicks whose state the caller keeps in TrenchState.
 */
#include "orders/rules/obstaclebuild.h"

#include <algorithm>

#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/hedgeline.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/rules/waterfinish.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderside.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kUserCampaignKind = 3;
constexpr int kObstacleMark = 5; // drawing direction that marks a map obstacle
constexpr int kMaxMinefield = 900;
constexpr int kStrengthStep = 10;
constexpr int kFieldLimit = 32767; // the strength is a 16-bit field

constexpr uint32_t kBuildingBits = kHexStoneBuilding | kHexWoodenBuilding;
constexpr uint32_t kWaterCrossingBits = kHexWoodenBridge | kHexStoneBridge | kHexSecondaryRoad |
                                        kHexPavedRoad | kHexRailway | kHexTramline;

int16_t& Points(int side) {
    return gMineBuy2[side & 1];
}
void Pay(int side) {
    --Points(side);
}
// At 32767 the refund is dropped, since one more would wrap the 16-bit count to a negative number
// and the side would count as having no points.
void Refund(int side) {
    if (Points(side) < kFieldLimit) ++Points(side);
}

bool IsBareWater(int x, int y) {
    const uint32_t flags = HexAt(x, y).flags;
    return (flags & kHexWater) && !(flags & kWaterCrossingBits);
}
bool HasTrench(int x, int y) {
    return (HexAt(x, y).flags & kHexTrench) != 0;
}

// The first object of the range standing on the hex, -1 none.
int ObjectOnHex(int first, int last, int x, int y, bool (*accept)(int16_t sprite)) {
    for (int i = first; i <= last; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y && accept(gLoc[i].sprite[0])) return i;
    return -1;
}
// The last free object of the range (x and y both below 1), -1 when full.
int FreeObject(int first, int last) {
    // Free means placed at -1, -1, as LiftObject leaves an object; both coordinates must be below
    // 1.
    for (int i = last; i >= first; --i)
        if (gLoc[i].x < 1 && gLoc[i].y < 1) return i;
    return -1;
}

bool AnySprite(int16_t) {
    return true;
}
bool IsWire(int16_t sprite) {
    return sprite == kWireSprite;
}
bool IsNotWire(int16_t sprite) {
    return sprite != kWireSprite;
}
bool IsWireOrMinefield(int16_t sprite) {
    return sprite == kWireSprite || (sprite >= kMinefieldSprite && sprite <= kMinefieldSprite + 3);
}

// Strength 10 gives level 0, 20 level 1, 30 level 2, and from 40 up the clamp holds it at level 3,
// sprite 1429.
int16_t MinefieldSprite(int strength) {
    return int16_t(kMinefieldSprite + std::clamp(strength / kStrengthStep - 1, 0, 3));
}
int16_t TeethSprite(int strength) {
    return int16_t(kTeethSprite + (strength == kStrengthStep ? 0 : 2) + Random(2));
}

// Puts the obstacle object on the hex for the side.
void SetObstacle(int object, int side, int x, int y, int16_t sprite, uint8_t hidden) {
    ObjectLocation& loc = gLoc[object];
    loc.sprite[0] = sprite;
    loc.dir[0] = kObstacleMark;
    loc.hidden = hidden;
    loc.side = int16_t(side);
    PlaceObject(object, x, y);
}
// Clears dir[1] so no old strength stays with the freed object. The sprite is left as it was.
void LiftObject(int object) {
    gLoc[object].dir[1] = 0;
    PlaceObject(object, -1, -1);
}

// Wire on the hex from the last free object, for one point of the side;
// false when every object is in use.
bool LayWire(int side, int x, int y) {
    const int wire = FreeObject(kMineFirst, kMineLast);
    if (wire < 0) return false;
    // For wire dir[1] is not a strength but one of these two codes, so code that counts strength
    // must rule out wire first.
    gLoc[wire].dir[1] = int16_t(Random(99) > 80 ? 1005 : 1004);
    const int i = HexIndex(x, y);
    SetHexLayer(gMine, i, 0);
    SetHexLayer(gWire, i, 1);
    Pay(side);
    SetObstacle(wire, side, x, y, kWireSprite, 0);
    return true;
}

// After the terrain painter: its tools and these passes write hexes all
// over the map.
void RebuildTerrainOverlays() {
    FinishWaterHexes();
    BuildHexEdges();
    MarkWholeGroundWritten();
}

} // namespace

uint8_t IsBuildableHex(int16_t x, int16_t y) {
    // The border test comes before the index is formed. With gMaxX 60 the columns 1 to 58 pass.
    if (x < 1 || y < 1 || x >= gMaxX - 1 || y >= gMaxY - 1) return 0;
    const int i = HexIndex(x, y);
    if (gMine[i] || gWire[i] || OccupancyAt(x, y) != 0) return 0;
    const uint32_t flags = gBlock[i].flags;
    if (flags & kBuildingBits) return 0;
    // Narrower than IsBareWater: a railway or tramline over water does not count as a crossing
    // here, so such a hex can take mines but not wire.
    const uint32_t crossing =
        kHexWoodenBridge | kHexStoneBridge | kHexPavedRoad | kHexSecondaryRoad;
    if ((flags & kHexWater) && !(flags & crossing)) return 0;
    return 1;
}

int BuildLineOf(int side) {
    side &= 1;
    int line = gMaxX / 2;
    if (gCampNum == kUserCampaignKind && gScenario.userCampaignBattle[side] != 0)
        line = gScenario.userCampaignBattle[side];
    // With width 60 the line is 30, held to 5..55. The inner max matters on narrow maps: at width
    // 8 the upper bound would be 3, and std::clamp needs it no lower than the lower one.
    return std::clamp(line, 5, std::max(5, int(gMaxX) - 5));
}

bool IsInBuildArea(int side, int x) {
    if (gEditorMode == 1) return true;
    const int line = BuildLineOf(side);
    // The line's own column is included for either map edge.
    return gScenario.mapEdge[side & 1] == 0 ? x <= line : x >= line;
}

namespace {

// The common first tests: the side limit and a hex inside the map. A build
// hex beyond the side's line is refused, not moved back onto the line.
bool MayBuildAt(int side, int x, int y) {
    return IsHexInTables(x, y) && IsInBuildArea(side, x);
}

} // namespace

bool AddMinefield(int side, int x, int y) {
    if (!MayBuildAt(side, x, y) || x == 0 || Points(side) <= 0) return false;
    const int i = HexIndex(x, y);
    if (gWire[i] || HasTrench(x, y) || IsBareWater(x, y)) return false;
    if (ObjectOnHex(kMineFirst, kMineLast, x, y, IsWire) >= 0) return false;
    // Wire is ruled out above, so an object found here is the field already on the hex, and
    // another order strengthens it instead of using up a second object.
    int field = ObjectOnHex(kMineFirst, kMineLast, x, y, AnySprite);
    if (field < 0) {
        field = FreeObject(kMineFirst, kMineLast);
        if (field < 0) return false;
        gLoc[field].dir[1] = 0;
    }
    const int strength = gLoc[field].dir[1];
    if (strength >= kMaxMinefield) return false;
    // A new field goes from 0 to 10 for one point; the last step allowed is 890 to 900.
    gLoc[field].dir[1] = int16_t(strength + kStrengthStep);
    SetHexLayer(gMine, i, 1);
    SetHexLayer(gWire, i, 0);
    Pay(side);
    SetObstacle(field, side, x, y, MinefieldSprite(strength + kStrengthStep), 1);
    return true;
}

bool SubtractMinefield(int side, int x, int y) {
    if (!MayBuildAt(side, x, y)) return false;
    const int i = HexIndex(x, y);
    if (gWire[i]) return false;
    const int field = ObjectOnHex(kMineFirst, kMineLast, x, y, IsNotWire);
    // Less than one step left is refused, so the strength cannot fall below zero.
    if (field < 0 || gLoc[field].dir[1] < kStrengthStep) return false;
    gLoc[field].dir[1] = int16_t(gLoc[field].dir[1] - kStrengthStep);
    Refund(side);
    if (gLoc[field].dir[1] == 0) {
        LiftObject(field);
        SetHexLayer(gMine, i, 0);
        SetHexLayer(gWire, i, 0);
    } else {
        // The object stays where it is, so just its picture changes: from 20 to 10 it drops to
        // level 0.
        gLoc[field].sprite[0] = MinefieldSprite(gLoc[field].dir[1]);
    }
    return true;
}

bool AddDragonTeeth(int side, int x, int y) {
    if (!MayBuildAt(side, x, y) || Points(side) <= 0) return false;
    // Mines and wire are not asked about: teeth have their own objects and layer and can share the
    // hex with them.
    if (HasTrench(x, y) || IsBareWater(x, y)) return false;
    int teeth = ObjectOnHex(kTeethFirst, kTeethLast, x, y, AnySprite);
    if (teeth < 0) {
        teeth = FreeObject(kTeethFirst, kTeethLast);
        if (teeth < 0) return false;
        gLoc[teeth].dir[1] = 0;
    }
    // Summed as int so the limit is tested before narrowing: 32760 + 10 gives 32770 and is refused
    // instead of wrapping.
    const int strength = gLoc[teeth].dir[1] + kStrengthStep;
    if (strength > kFieldLimit) return false;
    const int i = HexIndex(x, y);
    gLoc[teeth].dir[1] = int16_t(strength);
    gLoc[teeth].sprite[1] = -1;
    SetHexLayer(gDragon, i, 1);
    Pay(side);
    SetObstacle(teeth, side, x, y, TeethSprite(strength), 0);
    // Teeth are set where a building stood: the building is cleared away.
    if (gBlock[i].flags & kBuildingBits) {
        gPaved[i] = -1;
        // Replaces every flag of the hex, not just the building bits, and lifting the teeth later
        // does not bring them back.
        MutableHexAt(i).flags = kHexSlope;
    }
    return true;
}

bool SubtractDragonTeeth(int side, int x, int y) {
    if (!MayBuildAt(side, x, y)) return false;
    const int teeth = ObjectOnHex(kTeethFirst, kTeethLast, x, y, AnySprite);
    if (teeth < 0 || gLoc[teeth].dir[1] < kStrengthStep) return false;
    gLoc[teeth].dir[1] = int16_t(gLoc[teeth].dir[1] - kStrengthStep);
    Refund(side);
    if (gLoc[teeth].dir[1] == 0) {
        LiftObject(teeth);
        SetHexLayer(gDragon, HexIndex(x, y), 0);
    } else {
        // The sprite is drawn by lot again, so going from 30 to 20 may swap the picture though
        // both belong to the same level.
        gLoc[teeth].sprite[0] = TeethSprite(gLoc[teeth].dir[1]);
    }
    return true;
}

bool AddBarbedWire(int side, int x, int y) {
    if (!MayBuildAt(side, x, y) || x == 0 || IsBareWater(x, y) || Points(side) <= 0) return false;
    const int i = HexIndex(x, y);
    if (gMine[i] || gWire[i] || HasTrench(x, y)) return false;
    if (ObjectOnHex(kMineFirst, kMineLast, x, y, IsWireOrMinefield) >= 0) return false;
    // Stricter than for mines or teeth: this also refuses buildings, counted units and the map
    // border.
    if (!IsBuildableHex(int16_t(x), int16_t(y))) return false;
    return LayWire(side, x, y);
}

uint8_t PlaceWireObstacle(int16_t x, int16_t y) {
    if (!IsHexInTables(x, y)) return 0;
    if (ObjectOnHex(kMineFirst, kMineLast, x, y, IsWireOrMinefield) >= 0) return 0;
    return LayWire(gActiveSide, x, y) ? 1 : 0;
}

uint8_t TryPlaceWire(int16_t x, int16_t y) {
    return IsBuildableHex(x, y) && PlaceWireObstacle(x, y) ? 1 : 0;
}

bool RemoveBarbedWire(int side, int x, int y) {
    if (!MayBuildAt(side, x, y)) return false;
    const int i = HexIndex(x, y);
    if (gMine[i] || !gWire[i]) return false;
    // The layers have already shown that this hex holds wire, so the sprite need not be tested.
    const int wire = ObjectOnHex(kMineFirst, kMineLast, x, y, AnySprite);
    if (wire < 0) return false;
    LiftObject(wire);
    gLoc[wire].sprite[0] = gLoc[wire].sprite[1] = -1;
    SetHexLayer(gMine, i, 0);
    SetHexLayer(gWire, i, 0);
    Refund(side);
    return true;
}

bool RemoveFireTrench(int side, int x, int y) {
    if (!MayBuildAt(side, x, y) || !HasTrench(x, y)) return false;
    const int i = HexIndex(x, y);
    // Clears the trench bit alone, leaving the hex's other flags; its tile in gRiver has to go
    // with it.
    MutableHexAt(i).flags &= ~uint32_t(kHexTrench);
    gRiver[i] = -1;
    RebuildTerrainOverlays();
    Refund(side);
    return true;
}

bool ToggleTrenchMode(TrenchState& trench, int side) {
    // A point is needed to start, in the scenario editor too.
    if (Points(side) < 1) return false;
    trench.on = !trench.on;
    // Forgets the old start and direction, so a new trench does not run on from the last one.
    trench.startSet = false;
    trench.direction = -1;
    return true;
}

namespace {

// The hex's trench tile joined to its trench neighbours.
void JoinTrenchAt(int x, int y, int16_t direction) {
    // A hex that did not become a trench keeps its gRiver value. The direction is a copy, so
    // whatever JoinTrenchTile does to it stays out of the trench state.
    if (!HasTrench(x, y)) return;
    gRiver[HexIndex(x, y)] = int16_t(JoinTrenchTile(x, y, &direction));
}

} // namespace

// Clicks on A, B, then C store A, dig A to B, then B to C, as each line's end becomes the next
// start. Clicking C again digs that one hex and ends the mode. trench.on is not tested here, so
// the caller must do that.
void TrenchClick(TrenchState& trench, int side, int x, int y) {
    if (!IsHexInTables(x, y)) return;
    // The terrain painter charges the side giving orders.
    gOrdersSide = int16_t(side & 1);
    if (!trench.startSet) {
        trench.startSet = true;
        trench.startX = int16_t(x);
        trench.startY = int16_t(y);
        return;
    }
    if (x == trench.startX && y == trench.startY) {
        SetHexTerrain(int16_t(x), int16_t(y), kTrenchTool);
        JoinTrenchAt(x, y, trench.direction);
        RebuildTerrainOverlays();
        trench.on = false;
        return;
    }
    trench.direction =
        int16_t(BuildTrenchLine(trench.startX, trench.startY, x, y, trench.direction));
    JoinTrenchAt(x, y, trench.direction);
    // The start is joined again too, because the new line gives it a neighbour its tile did not
    // yet connect to.
    JoinTrenchAt(trench.startX, trench.startY, trench.direction);
    RebuildTerrainOverlays();
    trench.startX = int16_t(x);
    trench.startY = int16_t(y);
    // A direction of -1 from BuildTrenchLine ends the mode; another value is handed to the next
    // line.
    if (trench.direction == -1) trench.on = false;
}
