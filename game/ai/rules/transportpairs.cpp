#include "ai/rules/transportpairs.h"

#include "combat/rules/fireplanunits.h"
#include "data/battlestate.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

// Motorcycle troops ride their own machines.
bool IsMotorcycleClass(int unitClass) {
    return ClassIn(unitClass, {49, 187, 188});
}

// Self-propelled support weapons carry no infantry and are never carried.
bool IsSelfPropelledSupportClass(int unitClass) {
    return ClassIn(unitClass, {21, 22, 38, 128, 130, 133, 137, 181});
}

bool IsVehicle(const UnitRecord& r) {
    return gClassMovement[r.unitClass] > kMobFoot;
}

// A vehicle may seek while Pinned; the infantry it takes must be Ready. Foot
// units seek only when Ready, and take a Pinned carrier.
int SeekerStatusLimit(const UnitRecord& r) {
    return IsVehicle(r) ? kStatusPinned : kStatusReady;
}
int PartnerStatusLimit(const UnitRecord& seeker) {
    return IsVehicle(seeker) ? kStatusReady : kStatusPinned;
}
int WantedCategory(const UnitRecord& seeker) {
    return IsVehicle(seeker) ? kCatInfantry : kCatCarrier;
}

// Carriers and infantry take part; aircraft never do, nor, in a river
// crossing, a carrier that has not taken to the water.
bool TakesPart(const UnitRecord& r) {
    const int category = ClassCategoryOf(r.unitClass);
    if (category != kCatCarrier && category != kCatInfantry) return false;
    if (gClassMovement[r.unitClass] == kMobAir) return false;
    return !(gWideRiver == 1 && category == kCatCarrier && r.boatBorne == 0);
}

// Units that pair with nobody whatever their partner.
bool NeverPairs(const UnitRecord& r) {
    return IsMotorcycleClass(r.unitClass) || IsSelfPropelledSupportClass(r.unitClass) ||
           r.passenger >= 0;
}

// Drops the unit's pairing; a partner that pointed back is let go too.
void Unpair(int unit) {
    const int partner = gUnit[unit].pickupPartner;
    if (IsUnitSlot(partner) && gUnit[partner].pickupPartner == unit)
        gUnit[partner].pickupPartner = -1;
    gUnit[unit].pickupPartner = -1;
}

// The unit keeps a partner that still points back at it, still takes part,
// is fit enough and can move.
bool KeepsPartner(int unit) {
    const int p = gUnit[unit].pickupPartner;
    if (!IsLiveUnit(p)) return false;
    const UnitRecord& r = gUnit[p];
    return r.pickupPartner == unit && TakesPart(r) && r.status <= PartnerStatusLimit(gUnit[unit]) &&
           r.speed > 0;
}

bool IsFreePartner(int seeker, int v) {
    const UnitRecord& s = gUnit[seeker];
    const UnitRecord& r = gUnit[v];
    return v != seeker && r.inUse && r.side == s.side && TakesPart(r) && !NeverPairs(r) &&
           ClassCategoryOf(r.unitClass) == WantedCategory(s) && r.status <= PartnerStatusLimit(s) &&
           r.pickupPartner < 0;
}

// The nearest free partner; the first found wins among equally near ones.
int NearestFreePartner(int seeker, int units) {
    int best = -1, bestDistance = 0;
    for (int v = 0; v < units; ++v) {
        if (!IsFreePartner(seeker, v)) continue;
        const int d = UnitDistance(seeker, v);
        if (best < 0 || d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

void AiPairTransports(int side) {
    if (!SideAttacks(side) || !ComputerPlaysSide(side)) return;
    const int units = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < units; ++u) {
        UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != side || !TakesPart(r)) continue;
        if (NeverPairs(r) || r.status > SeekerStatusLimit(r)) {
            Unpair(u);
            continue;
        }
        if (KeepsPartner(u)) continue;
        Unpair(u);
        const int partner = NearestFreePartner(u, units);
        if (partner < 0) continue;
        r.pickupPartner = int16_t(partner);
        gUnit[partner].pickupPartner = int16_t(u);
    }
}
