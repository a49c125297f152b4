/*
 * Brings the unit, object and map tables of a battle into step with each other before play, in one
 * run of PrepareBattleUnits. The map's shape is settled first, then each unit in use, then the ID
 * tags, whose slots are emptied before RefreshUnitTagMarkers runs. SetObstacleSprites has to come
 * before ClearOrphanWire, because wire is recognised there by the sprite just set and not by its
 * strength.
 */
#include "battle/rules/preparebattle.h"

#include "battle/rules/foxholes.h"
#include "combat/rules/strengthicons.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/waterfinish.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/mapobjects.h"
#include "purchase/rules/artillerylimit.h"

#include <algorithm>

namespace {

constexpr int kClassFighterBomber = 44, kClassLevelBomber = 62, kClassGroundAttack = 243;
constexpr int kWireStrength = 1000; // an obstacle stronger than this is wire
constexpr int16_t kWireSprite = 1491, kMineSpriteBase = 1426;

// A unit of a battle not yet started takes its looks from its type.
void TakeLooksFromType(int unit) {
    UnitRecord& u = gUnit[unit];
    const UnitTemplate* t = TemplateAt(u.templateSlot);
    if (!t) return;
    const int16_t icon = t->icon, desert = t->desertIcon, winter = t->winterIcon;
    // An unedited unit is overwritten outright, so armour or icons changed without setting this
    // flag are lost here.
    if (u.edited == 0) {
        LoadUnitArmour(unit);
        u.icon = icon;
        u.desertIcon = desert;
        u.winterIcon = winter;
        return;
    }
    if (u.icon == 0) u.icon = icon;
    if (u.desertIcon == 0) u.desertIcon = desert;
    // The standard icon is filled in first because it is the last resort for both others: with no
    // desert icon in the unit or its type, the unit's own icon is used.
    if (u.desertIcon == 0) u.desertIcon = u.icon;
    if (u.winterIcon == 0) u.winterIcon = winter;
    if (u.winterIcon == 0) u.winterIcon = u.icon;
}

// Each mine and obstacle object drawn by its strength: wire, or a minefield
// of one to four marks.
void SetObstacleSprites() {
    for (int i = kMineObjectBase; i < kDecorationBase; ++i) {
        ObjectLocation& o = gLoc[i];
        const int strength = o.dir[1];
        if (strength > kWireStrength) {
            o.sprite[0] = kWireSprite;
            o.hidden = 0;
        } else {
            // The division drops the remainder and the result is held to 0..3: strength 15 gives
            // sprite 1426, 25 gives 1427, and 50 gives 1429, as does all else up to 1000. Unlike
            // wire, a minefield keeps its hidden flag.
            o.sprite[0] = int16_t(kMineSpriteBase + std::min(3, std::max(0, strength / 10 - 1)));
        }
    }
}

bool WireObstacleAt(int x, int y) {
    for (int i = kMineObjectBase; i < kDecorationBase; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y && gLoc[i].sprite[0] == kWireSprite) return true;
    return false;
}

// Wire bytes without a wire obstacle on their hex are left from an older
// state: they are cleared.
void ClearOrphanWire() {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            if (gWire[HexIndex(x, y)] == 1 && !WireObstacleAt(x, y))
                SetHexLayer(gWire, HexIndex(x, y), 0);
}

} // namespace

int PrepareBattleUnits() {
    SetMapBorder();
    FinishWaterHexes();
    BuildHexEdges();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse == 0) continue;
        if (u.unitClass == kClassFighterBomber || u.unitClass == kClassLevelBomber ||
            u.unitClass == kClassGroundAttack)
            RemoveObject(unit);
        if (gScenario.turn == 0) TakeLooksFromType(unit);
        SetUnitSideAndIcons(u.side, unit);
        UpdateUnitDamageIcon(int16_t(unit));
    }
    // Runs over the whole tag range and not just to gUnitCount, so tags of slots no longer counted
    // go too.
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        ObjectLocation& tag = gLoc[kIdTagBase + unit];
        tag.sprite[0] = tag.sprite[1] = -1;
        RemoveObject(kIdTagBase + unit);
    }
    SetObstacleSprites();
    RefreshUnitTagMarkers();
    ClearStaleFoxholeFlags();
    ClearOrphanWire();
    for (int side = 0; side < 2; ++side) {
        int32_t penalty = 0;
        ArtilleryOverloadPoints(side, penalty);
        gScenario.artilleryPenalty[side] = penalty;
    }
    return 1;
}
