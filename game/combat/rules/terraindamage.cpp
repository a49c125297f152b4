#include "combat/rules/terraindamage.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/smoke.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kRailTileOffset = 8250;
constexpr int kCraterKind = 5;
constexpr int kImpactAnim = 1500;
constexpr int kMessageInk = 14;

// Crater and rubble sprites by variant (row) and damage stage (column).
constexpr int16_t kCraterSprite[6][6] = {
    {1408, 1409, 1410, 1411, 1412, 1413}, // small crater
    {1400, 1401, 1419, 1402, 1403, 1420}, // large crater
    {1414, 1415, 1416, 1414, 1415, 1416}, // small crater
    {1404, 1405, 1417, 1406, 1407, 1418}, // large crater
    {1448, 1449, 1451, 1448, 1450, 1452}, // wooden rubble
    {1456, 1457, 1459, 1456, 1458, 1460}, // stone rubble
};

bool OnPlayableMap(int x, int y) {
    return IsHexInTables(x, y) && !IsOffMap(x, y);
}

// Messages and animations are left out in the editor and before play.
bool ShowsDamage() {
    return gEditorMode == 0 && gScenario.turn > 0;
}

// The chance in 100 that a hex escapes a warhead of the size.
int EscapeValue(int size) {
    if (size >= 48) return 1;
    if (size >= 24) return 10;
    if (size >= 12) return 20;
    return 80 - (size - 6) * 10;
}

void ShiftTiles(int slot, int low, int high, int by) {
    for (int16_t* layer : {gRoad, gPaved}) {
        if (layer[slot] > low && layer[slot] < high) layer[slot] = int16_t(layer[slot] + by);
    }
}

// The broken-bridge tiles replace those strictly between each pair of
// bounds; railway and tramline bridges use tiles 8250 higher and lose their
// line.
void BreakBridgeTiles(int x, int y, std::initializer_list<int> bounds,
                      std::initializer_list<int> shifts) {
    HexRecord& h = MutableHex(x, y);
    int offset = 0;
    if (h.flags & kHexRailway) {
        offset = kRailTileOffset;
        h.flags &= ~kHexRailway;
    } else if (h.flags & kHexTramline) {
        offset = kRailTileOffset;
        h.flags &= ~kHexTramline;
    }
    const int* b = bounds.begin();
    const int* s = shifts.begin();
    for (; s != shifts.end(); ++b, ++s)
        ShiftTiles(HexIndex(x, y), TileOfSet24(b[0]) + offset, TileOfSet24(b[1]) + offset, *s);
}

// What the ground under a fallen bridge is.
void ReplaceBridgeFlags(int x, int y, bool wooden) {
    HexRecord& h = MutableHex(x, y);
    const int terrain = gTerId[HexIndex(x, y)];
    if (terrain == 40)
        h.flags = kHexWater;
    else if (h.flags & kHexStream)
        h.flags = kHexStream;
    else if (h.flags & kHexSwamp)
        h.flags = kHexSwamp;
    else if (h.flags & kHexWater)
        h.flags = kHexWater;
    else if (wooden && terrain == 431)
        h.flags = 0;
}

bool CollapseBridge(int x, int y, int size) {
    HexRecord& h = MutableHex(x, y);
    if (h.flags & kHexWoodenBridge) {
        if (Random(10) >= 4) return false;
        h.flags &= ~kHexWoodenBridge;
        BreakBridgeTiles(x, y, {973, 977}, {6});
        ReplaceBridgeFlags(x, y, true);
        return true;
    }
    if (size > 7 && (h.flags & kHexStoneBridge) && Random(10) < 2) {
        h.flags &= ~kHexStoneBridge;
        BreakBridgeTiles(x, y, {1025, 1029, 1032}, {6, 8});
        ReplaceBridgeFlags(x, y, false);
        return true;
    }
    return false;
}

// The decoration objects by hex while a CraterIndexScope lives: per hex of
// the tables the lowest decoration object standing there (-1 none), and a
// slot below which none is free.
struct CraterIndex {
    int scopes = 0;
    bool made = false;
    std::vector<int> first;
    int freeFrom = kDecorationBase;

    void Make() {
        first.assign(kMapHexes, -1);
        freeFrom = kMaxObjects;
        for (int i = kMaxObjects - 1; i >= kDecorationBase; --i) {
            const ObjectLocation& loc = gLoc[i];
            if (loc.x < 0) freeFrom = i;
            if (IsHexInTables(loc.x, loc.y)) first[HexIndex(loc.x, loc.y)] = i;
        }
        made = true;
    }
};

CraterIndex gCraterIndex;

// Every unit on a fallen bridge goes down with it.
void LoseUnitsOnBridge(int x, int y) {
    const bool shows = ShowsDamage();
    if (shows) {
        view::SetShotSound(47);
        view::AnimateUnitAction(x, y, x, y, 1, kImpactAnim, -1);
    }
    // Every unit in use on the hex goes down, a wreck standing there too.
    std::vector<int> lost;
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        if (gUnit[i].inUse && gLoc[i].x == x && gLoc[i].y == y) lost.push_back(i);
    }
    // A destroyed unit may leave objects of its own: the index is made again.
    if (!lost.empty()) gCraterIndex.made = false;
    for (int unit : lost) {
        RemoveObject(unit);
        DestroyUnit(unit, 1, -1);
        if (!shows) continue;
        view::SetTextPane(3);
        view::SetInk(kMessageInk);
        view::ShowText(14, 4, "%.15s Destroyed ****", gUnit[unit].name);
        view::Refresh();
        WaitMessageDelay();
    }
    if (shows) WaitMessageDelay();
}

// Places free decoration slot `i` on the hex as its crater object, variant
// and stage unset.
int PlaceCraterObject(int i, int x, int y) {
    PlaceObject(i, x, y);
    gLoc[i].dir[1] = -1;
    gLoc[i].side = -1;
    return i;
}

// The crater object of a hex: the one already there, else a free one placed
// on it with its variant and stage unset; -1 when none is free.
int CraterObjectAt(int x, int y) {
    CraterIndex& index = gCraterIndex;
    if (index.scopes > 0 && IsHexInTables(x, y)) {
        if (!index.made) index.Make();
        int& there = index.first[HexIndex(x, y)];
        if (there >= 0) return there;
        for (int i = index.freeFrom; i < kMaxObjects; ++i)
            if (gLoc[i].x < 0) {
                index.freeFrom = i + 1;
                there = i;
                return PlaceCraterObject(i, x, y);
            }
        index.freeFrom = kMaxObjects;
        return -1;
    }
    for (int i = kDecorationBase; i < kMaxObjects; ++i) {
        if (gLoc[i].x == x && gLoc[i].y == y) return i;
    }
    for (int i = kDecorationBase; i < kMaxObjects; ++i) {
        if (gLoc[i].x < 0) return PlaceCraterObject(i, x, y);
    }
    return -1;
}

void LeaveCrater(int x, int y, int size) {
    HexRecord& h = MutableHex(x, y);
    if (h.flags & (kHexWater | kHexStream)) return;
    const int object = CraterObjectAt(x, y);
    if (object < 0) return;
    ObjectLocation& o = gLoc[object];
    int variant = o.dir[1];
    // A variant outside the sprite table counts as unset, so no sprite is
    // read from beyond it.
    if (variant < 0 || variant > 5) {
        const uint32_t cover = kHexTrees | kHexStoneBuilding | kHexWoodenBuilding;
        if (size >= 9 && !(h.flags & cover)) {
            variant = Random(2) == 0 ? 3 : 1;
        } else {
            variant = Random(2) == 0 ? 2 : 0;
            if (h.flags & kHexStoneBuilding)
                variant = 5;
            else if (h.flags & kHexWoodenBuilding)
                variant = 4;
        }
    }
    int stage = o.side;
    if (stage > 5 || size == 99)
        stage = 5;
    else if (stage < 0)
        stage = 0;
    if (stage == 0 && Random(2) == 0) stage = 3;

    o.sprite[0] = kCraterSprite[variant][stage];
    o.sprite[1] = -1;
    o.dir[0] = kCraterKind;
    o.dir[1] = int16_t(variant);
    o.hidden = 0;
    h.flags |= kHexCrater;
    const bool deepest = stage == 2 || stage == 5;
    o.side = int16_t(deepest ? stage : stage + 1);
    if (variant == 5 || variant == 4) {
        if (Random(99) > 25 && deepest)
            o.sprite[0] = int16_t((variant == 5 ? 1460 : 1452) + Random(4));
    }
}

bool SetsFire(int weaponClass) {
    return weaponClass == 8 || weaponClass == 9 || weaponClass == 18;
}

void SetHexBurning(int x, int y, int tile) {
    MutableHex(x, y).smoke = kSmokeFireLevel;
    gSmoke[HexIndex(x, y)] = int16_t(kSmokeTileSet * 250 + tile);
    view::ShowSmoke();
}

// A building hit hard enough falls into rubble on its garrison; true when
// one did.
bool CollapseBuilding(int x, int y, int size) {
    HexRecord& h = MutableHex(x, y);
    const int slot = HexIndex(x, y);
    uint32_t fallen = 0;
    if ((h.flags & kHexStoneBuilding) && Random(150) < size)
        fallen = kHexStoneBuilding;
    else if ((h.flags & kHexWoodenBuilding) && Random(90) < size)
        fallen = kHexWoodenBuilding;
    if (fallen == 0 || gPaved[slot] < 0 || gRoad[slot] >= 0) return false;
    AddSmokeToHex(x, y, fallen == kHexStoneBuilding ? 40 : 20);
    CollapseBridgeOrCrater(x, y, 99);
    gRoad[slot] = gPaved[slot];
    BuildingCollapseCasualties(x, y, 3);
    h.flags = (h.flags & ~fallen) | kHexRough;
    if (ShowsDamage()) {
        view::SetShotSound(47);
        view::AnimateUnitAction(x, y, x, y, 1, kImpactAnim, -1);
        WaitMessageDelay();
    }
    return true;
}

} // namespace

void ScatterHex(int* x, int* y, int steps) {
    if (IsOffMap(*x, *y)) return;
    for (int i = 0; i < steps; ++i)
        StepHex(Random(6), 1, x, y);
    if (*x < 0) *x = 1;
    if (*x >= gMaxX) *x = gMaxX - 1;
    if (*y < 0) *y = 0;
    if (*y >= gMaxY) *y = gMaxY - 1;
}

void CollapseBridgeOrCrater(int x, int y, int warheadSize) {
    if (warheadSize < 6 || !OnPlayableMap(x, y)) return;
    if (gEditorMode == 0 && Random(100) <= EscapeValue(warheadSize)) return;
    if (CollapseBridge(x, y, warheadSize)) {
        LoseUnitsOnBridge(x, y);
        return;
    }
    // A bridge that stands takes no crater, dry ground under it or not.
    const uint32_t bridges = kHexWoodenBridge | kHexStoneBridge;
    if (MutableHex(x, y).flags & bridges) return;
    LeaveCrater(x, y, warheadSize);
}

CraterIndexScope::CraterIndexScope() {
    if (gCraterIndex.scopes++ == 0) gCraterIndex.made = false;
}

CraterIndexScope::~CraterIndexScope() {
    --gCraterIndex.scopes;
}

void ApplyShellToTerrain(int x, int y, int what, bool forceCollapse) {
    int burn = gScenario.season == 2 ? 250 : 150;
    if (gScenario.climate == 3) burn += 30;
    if (!OnPlayableMap(x, y) || gBombardmentActive) return;

    int weaponClass = 0, size = 0;
    bool bomb = false;
    if (what == kFireImpact) {
        weaponClass = 9;
        size = 50;
        CollapseBridgeOrCrater(x, y, size);
    } else if (what == kAirImpact) {
        weaponClass = 11;
        size = 30;
        CollapseBridgeOrCrater(x, y, size);
    } else if (IsWeaponIndex(what)) {
        const WeaponRecord& w = WeaponRecordOf(what);
        weaponClass = w.weaponClass;
        size = w.warhead;
        bomb = weaponClass == 11 && size > 5 && w.range < 2 && w.kill[0] > 9;
    } else {
        return;
    }

    if (SetsFire(weaponClass)) {
        SetHexBurning(x, y, 20 + Random(10));
        return;
    }
    if (forceCollapse || bomb) CollapseBridgeOrCrater(x, y, size);

    const HexRecord& h = MutableHex(x, y);
    if (h.flags & (kHexSecondaryRoad | kHexPavedRoad)) return;
    if (size < 2) return;
    const bool burns = ((h.flags & kHexStoneBuilding) && Random(burn + 40) < size) ||
                       ((h.flags & kHexTrees) && Random(burn) < size) ||
                       ((h.flags & kHexWoodenBuilding) && Random(burn) < size);
    if (burns) {
        SetHexBurning(x, y, 20 + Random(36));
        return;
    }
    if (size >= 5) CollapseBuilding(x, y, size);
}

void BuildingCollapseCasualties(int x, int y, int most) {
    if (!OnPlayableMap(x, y) || most < 0) return;
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        UnitRecord& u = gUnit[i];
        if (!u.inUse || gLoc[i].x != x || gLoc[i].y != y) continue;
        if (UnitClassMobility[u.unitClass] != kMobFoot || u.men == 0) continue;
        const int k = std::min(Random(most + 1), u.men - 1);
        u.men = uint8_t(u.men - k);
        u.damage = int16_t(u.damage + k);
        u.menLost = uint8_t(u.menLost + k);
    }
}
