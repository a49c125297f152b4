/*
 * Hands out ammunition from carrier units to units of the same side, changing the global unit
 * table in place. Each eligible carrier gets a fresh stock of points, sized by its type, and
 * offers it to the receivers in slot order. What one receiver takes is gone for the next, so lower
 * slots are served first. Points left over are dropped when the next carrier's turn comes.
 */
#include "battle/rules/ammoresupply.h"

#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

enum CarrierKind { kNormalCarrier, kSmallDump, kLargeDump };

struct Supply {
    CarrierKind kind;
    int points;
    int reach;
};

// A dump is a type that cannot move, told apart by crew and load cost. Without a template, crew
// and speed count as 0, which matches neither dump and gives a normal carrier.
Supply SupplyOf(const UnitRecord& c) {
    const UnitTemplate* t = TemplateAt(c.templateSlot);
    const int men = t ? t->crew : 0, speed = t ? t->speed : 0;
    if (men == 1 && speed == 0 && c.loadCost == 0) return {kSmallDump, 20, 1};
    if (men > 5 && speed == 0 && c.loadCost > 49) return {kLargeDump, 60, 2};
    return {kNormalCarrier, 40, 1};
}

// The rounds of a kind the unit's type carries in the slot: HE and AP of
// every slot, sabot and HEAT of the first only.
int Capacity(const UnitRecord& r, int slot, int kind) {
    const UnitTemplate* t = TemplateAt(r.templateSlot);
    if (!t) return 0;
    if (kind < 2) return t->rounds[slot][kind];
    if (slot != 0) return 0;
    return kind == 2 ? t->sabotRounds : t->heatRounds;
}

bool Receives(const UnitRecord& r, int side) {
    return r.inUse && r.side == side && r.status == kStatusReady && r.hexesMoved < 3 &&
           r.flightState < 1;
}

void Refill(Supply& s, int carrier, int receiver) {
    UnitRecord& r = gUnit[receiver];
    const int distance =
        HexDistance(gLoc[carrier].x, gLoc[carrier].y, gLoc[receiver].x, gLoc[receiver].y);
    if (distance > s.reach) return;
    for (int k = 0; k < kWeaponSlots; ++k) {
        if (r.knockedOut[k] != 0 || r.weapon[k] < 0) continue;
        const WeaponRecord* w = WeaponAt(r.weapon[k]);
        if (!w) continue;
        for (int a = 0; a < 4; ++a) {
            // With 40 points and warhead 20, a normal carrier's cost is 18, so it offers 40 / 18 =
            // 2 rounds and ends at 0 points.
            const int m = Capacity(r, k, a);
            if (m == 0 || r.ammo[k][a] >= m || s.points <= 0) continue;
            const int cost = std::max(1, w->warhead * 9 / 10);
            // A small dump with less left than one round costs hands out nothing.
            int n = s.points >= cost ? s.points / cost : (s.kind == kSmallDump ? 0 : 1);
            // A small dump therefore serves only warheads up to 6, as 6 * 9 / 10 is 5 but 7 gives
            // 6.
            if (s.kind == kSmallDump && cost > 5) n = 0;
            if (s.kind != kSmallDump && cost < 5) ++n;
            // At two hexes a large dump hands out half, rounded down, so a single round becomes
            // none.
            if (distance > 1 && s.reach > 1) n /= 2;
            if (n <= 0) continue;
            n = std::min(n, m - r.ammo[k][a]);
            r.ammo[k][a] = uint8_t(r.ammo[k][a] + n);
            // The charge uses the full warhead while the offer used nine tenths of it, so the
            // product can exceed the stock and is held at 0.
            s.points = std::max(0, s.points - n * w->warhead);
        }
    }
}

} // namespace

void ResupplyFromAmmoCarriers(int side) {
    for (int c = 0; c < gUnitCount && c < kMaxUnits; ++c) {
        const UnitRecord& carrier = gUnit[c];
        if (!carrier.inUse || carrier.side != side || carrier.status != kStatusReady) continue;
        if (carrier.unitClass != kAmmoCarrierClass || carrier.carrier >= 0) continue;
        if (carrier.hexesMoved >= 3 || gLoc[c].x < 0) continue;
        Supply s = SupplyOf(carrier);
        for (int r = 0; r < gUnitCount && r < kMaxUnits; ++r)
            if (Receives(gUnit[r], side)) Refill(s, c, r);
    }
}
