/*
 * Turns hits on a soft target into men lost. Whole hits are first thinned by dodging; then men not
 * yet hit are drawn one by one against a chance set by cover, kill value and movement. Cover and
 * chances are worked out from the unit record as it stood before anyone goes to ground, so the
 * order of these steps matters.
 */
#include "combat/rules/casualties.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>

namespace {

int SideToughness(int unit) {
    const int t = gPref[kPrefInfTough0 + (gUnit[unit].side == 1 ? 1 : 0)];
    // A toughness of 0 would divide the kill value by zero.
    return t < 1 ? 1 : t;
}

// A motorised unit of the unit's side on its hex (the unit itself included).
bool OwnVehicleOnHex(int unit) {
    const ObjectLocation& at = gLoc[unit];
    for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v) {
        const UnitRecord& r = gUnit[v];
        if (r.inUse && r.motorised && r.side == gUnit[unit].side && gLoc[v].x == at.x &&
            gLoc[v].y == at.y)
            return true;
    }
    return false;
}

uint32_t HexFlagsOf(int unit) {
    return HexAt(gLoc[unit].x, gLoc[unit].y).flags;
}

int ChanceForMovement(const CasualtyChances& c, int hexesMoved) {
    if (hexesMoved == 0) return c.standing;
    return hexesMoved == 1 ? c.movedOne : c.movedMore;
}

} // namespace

// Firing halves the natural cover but not the trench's 20, because the trench is added afterwards.
// Dug in, in a trench, having fired, against warhead 4: 80 / 2 + 20 - 10 = 50.
int CasualtyCover(int unit, int warhead) {
    const UnitRecord& u = gUnit[unit];
    const uint32_t flags = HexFlagsOf(unit);
    int c = 0;
    if (u.dugIn || (flags & (kHexStoneBuilding | kHexRough)))
        c = 80;
    else if ((flags & (kHexTrees | kHexWoodenBuilding | kHexStream)) || OwnVehicleOnHex(unit))
        c = 40;
    if (u.hasFired) c /= 2;
    if (flags & kHexTrench) c += 20;
    c -= warhead * (warhead + 1) / 2;
    return std::max(c, 0);
}

// Kill 40 and cover 20 give 50 standing, and 960 and 1440 moving, which are cut to 800 and 900.
// Cover above 30 makes the standing chance negative for a positive kill, and no draw of 0 or more
// falls below that.
CasualtyChances CasualtyChancesFor(int unit, int kill, int cover) {
    const UnitRecord& u = gUnit[unit];
    const uint32_t flags = HexFlagsOf(unit);
    CasualtyChances c;
    c.standing = kill * (30 - cover) * 25 / 200;
    c.movedOne = kill * (100 - cover) * 60 / 200;
    c.movedMore = kill * (100 - cover) * 90 / 200;
    const bool firmGround = u.dugIn || (flags & (kHexRough | kHexImpassable | kHexTrench));
    c.standing = std::min(c.standing, firmGround ? 500 : 750);
    if (u.experience > 85) c.standing = std::min(c.standing, 625);
    if (flags & kHexStoneBuilding) c.standing = std::min(c.standing, 200);
    c.movedOne = std::min(c.movedOne, 800);
    c.movedMore = std::min(c.movedMore, 900);
    return c;
}

int ComputeCasualties(int unit, int warhead, int kill, int hitsTimes100) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return 0;
    UnitRecord& u = gUnit[unit];
    int n = hitsTimes100 / 100;
    const int toughness = SideToughness(unit);

    // Experienced men dodge every hit after the first.
    if (warhead < 3 || (u.hexesMoved == 0 && !u.motorised) || u.dugIn) {
        const int p = std::clamp(toughness / 100 * u.experience, 0, 90);
        int dodged = 0;
        for (int i = 1; i < n; ++i)
            if (Random(100) < p) ++dodged;
        n -= dodged;
    }

    const int k = kill * 100 / toughness;
    const CasualtyChances chances = CasualtyChancesFor(unit, k, CasualtyCover(unit, warhead));

    // Veterans go to ground and count as standing.
    if (u.experience > 80 && Random(100) < u.experience - 60 && !u.vehicle) {
        u.hexesMoved = 0;
        u.hasFired = 0;
    }

    int chance = ChanceForMovement(chances, u.hexesMoved);
    // Limits the men drawn to half the scaled kill value: kill 60 against toughness 150 gives 40,
    // so at most 20 men. If the hits already exceed the men, this is negative and the loop is
    // skipped.
    const int q = std::min(u.men - n, k / 2);
    for (int i = 0; i < q; ++i) {
        if (Random(1200) >= chance) continue;
        ++n;
        if (!u.vehicle && Random(100) < u.experience / 2) {
            u.hexesMoved = 0;
            u.hasFired = 0;
            if (warhead < 3) chance = chances.standing;
        }
    }
    return std::clamp(n, 0, int(u.men));
}
