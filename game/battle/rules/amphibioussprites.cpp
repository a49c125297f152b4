#include "battle/rules/amphibioussprites.h"

#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// The slots below the high-water mark that hold a DD or snorkel tank, in
// slot order, found by a walk over every slot; walked again when the
// high-water mark moved or a unit class may have been written since. A
// slot listed whose class changed since is passed over by its own test.
struct SwimmerSlots {
    uint32_t classWrites = 0;
    int walked = -1; // the slots walked; -1 before the first walk
    int count = 0;
    int16_t slot[kMaxUnits];
};
SwimmerSlots gSwimmers;

// Lists the tanks that may swim among the first `slots` slots into `list`.
void ListSwimmers(int slots, SwimmerSlots& list) {
    list.classWrites = gUnitClassWrites;
    list.walked = slots;
    list.count = 0;
    for (int unit = 0; unit < slots; ++unit)
        if (SwimmingClassOf(gUnit[unit].unitClass) != nullptr)
            list.slot[list.count++] = int16_t(unit);
}

// With ZR_CHECK_SWIMMERS set, a kept list is compared with a fresh walk
// at every use and the program stops on a difference: a writer of unit
// classes that does not note its write leaves a tank out.
void CheckKeptList(int slots) {
    static const bool checking = std::getenv("ZR_CHECK_SWIMMERS") != nullptr;
    if (!checking) return;
    static SwimmerSlots fresh;
    ListSwimmers(slots, fresh);
    if (fresh.count == gSwimmers.count &&
        std::equal(fresh.slot, fresh.slot + fresh.count, gSwimmers.slot))
        return;
    std::fprintf(stderr, "the kept list of swimming tanks is stale: %d listed, %d found\n",
                 gSwimmers.count, fresh.count);
    std::abort();
}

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
    const int slots = std::clamp(int(gUnitCount), 0, kMaxUnits);
    if (gSwimmers.walked != slots || gSwimmers.classWrites != gUnitClassWrites)
        ListSwimmers(slots, gSwimmers);
    else
        CheckKeptList(slots);
    for (int i = 0; i < gSwimmers.count; ++i)
        UpdateSwimmer(gSwimmers.slot[i]);
}
