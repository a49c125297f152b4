#include "battle/rules/amphibioussprites.h"

#include "data/keptclassslots.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"

namespace {

struct SwimmingClass {
    int unitClass;
    int state;
    int sprite;
};

constexpr SwimmingClass kSwimmingClasses[] = {
    {134, kSwimmingState, 3900},  // DD Tank
    {135, kSubmergedState, 3901}, // Snorkel Tank
};

constexpr int kWaterTerrain = 40;
constexpr int kDeepBelow = -2;

const SwimmingClass* SwimmingClassOf(int unitClass) {
    for (const SwimmingClass& c : kSwimmingClasses)
        if (c.unitClass == unitClass) return &c;
    return nullptr;
}

bool InDeepWater(int x, int y) {
    if (!IsHexInTables(x, y)) return false;
    const HexRecord& hex = HexAt(x, y);
    const bool water = (hex.flags & kHexWater) != 0 || gTerId[HexIndex(x, y)] == kWaterTerrain;
    return water && hex.height < kDeepBelow;
}

bool IsSwimmingClass(int unitClass) {
    return SwimmingClassOf(unitClass) != nullptr;
}

// The slots that hold a DD or snorkel tank, kept.
KeptClassSlots gSwimmers(IsSwimmingClass, "swimming tanks", "ZR_CHECK_SWIMMERS");

void UpdateSwimmer(int unit) {
    UnitRecord& u = gUnit[unit];
    const SwimmingClass* c = SwimmingClassOf(u.unitClass);
    if (c == nullptr || !u.inUse || u.status >= kStatusDestroyed) return;
    ObjectLocation& loc = gLoc[unit];
    if (InDeepWater(loc.x, loc.y)) {
        // Put the own sprites aside once: a second call in the water
        // must not put the swimming sprite aside.
        if (u.landingState == c->state && loc.sprite[0] == c->sprite) return;
        u.landingState = uint8_t(c->state);
        u.keptSprite[0] = loc.sprite[0];
        u.keptSprite[1] = loc.sprite[1];
        loc.sprite[0] = int16_t(c->sprite);
        loc.sprite[1] = -1;
    } else if (u.landingState == c->state) {
        u.landingState = 0;
        loc.sprite[0] = u.keptSprite[0];
        loc.sprite[1] = u.keptSprite[1];
        u.keptSprite[0] = 0;
        u.keptSprite[1] = 0;
    }
}

} // namespace

void UpdateAmphibiousSprites() {
    // Called after every move and every count of the hexes' occupants:
    // the kept list spares a walk over every slot.
    gSwimmers.Update();
    for (int i = 0; i < gSwimmers.Count(); ++i)
        UpdateSwimmer(gSwimmers.Slot(i));
}
