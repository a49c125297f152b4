#include "purchase/rules/classpredicates.h"

#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"

#include <cstring>

uint8_t gUnitAvailable[1000];
int16_t gCheapestUnitOfClass[256];

bool IsAirSupportClass(int c) {
    return ClassIn(c, {44, 50, 62, 243});
}

bool IsOffMapSupportClass(int c) {
    return ClassIn(c, {10, 31, 44, 50, 155, 156, 243});
}

namespace {

// Visits the units of a slot in order; a nested formation is expanded one
// level (unless `flat`, when it is passed to `visit` as class -1). Stops when
// `visit` returns true and answers true then.
template <typename Visit> bool AnyUnitOfSlot(int slot, bool flat, Visit visit) {
    const zr::OobFormationType f = oobview::Formation(slot);
    for (uint16_t raw : f.subunit) {
        const int entry = static_cast<int16_t>(raw);
        if (entry <= 0) continue;
        if (entry < 1000) {
            if (visit(oobview::Unit(entry).unitClass)) return true;
            continue;
        }
        if (flat) {
            if (visit(-1)) return true;
            continue;
        }
        const zr::OobFormationType nested = oobview::Formation(entry - 1000);
        for (uint16_t inner : nested.subunit) {
            const int e = static_cast<int16_t>(inner);
            if (e > 0 && e < 1000 && visit(oobview::Unit(e).unitClass)) return true;
        }
    }
    return false;
}

} // namespace

bool FormationHasAirClass(int slot) {
    return AnyUnitOfSlot(slot, false, [](int c) { return IsAirClass(c); });
}

bool FormationIsAllOffMapSupport(int slot) {
    return !AnyUnitOfSlot(slot, false, [](int c) { return !IsOffMapSupportClass(c); });
}

bool FormationHasAirSupport(int slot, bool flat) {
    return AnyUnitOfSlot(slot, flat, [](int c) { return c >= 0 && IsAirSupportClass(c); });
}

namespace {

bool AvailableToSide(const zr::OobUnitType& u, int nation, int side) {
    if (u.nation != nation || u.cost > 999) return false;
    if (!oobview::ServesAtBattleDate(u)) return false;
    const bool naval = oobview::WeaponClass(u.weapon[0]) == 10;
    const bool attacking = gScenario.mission[side & 1] <= 1;
    if (naval && !(gBeach == 1 && attacking)) return false;
    if (!naval && ClassIn(u.unitClass, {10, 155, 156}) && gBeach == 1 && attacking) return false;
    return true;
}

int64_t AdjustedCost(const zr::OobUnitType& u) {
    switch (oobview::PickRule(u)) {
    case 1:
        return int64_t{u.cost} * 9;
    case 2:
        return TruncatedProduct(u.cost, 0.6);
    case 3:
        return int64_t{u.cost} * 90;
    default:
        return u.cost;
    }
}

} // namespace

void ComputeUnitAvailability(int side) {
    std::memset(gUnitAvailable, 0, sizeof gUnitAvailable);
    std::memset(gCheapestUnitOfClass, 0, sizeof gCheapestUnitOfClass);
    const int nation = gScenario.nation[side & 1];
    if (!LoadNationOob(nation)) return;
    for (int k = 0; k < 1000; ++k) {
        const zr::OobUnitType& u = oobview::Unit(k);
        if (!AvailableToSide(u, nation, side)) continue;
        gUnitAvailable[k] = 1;
        int16_t& cheapest = gCheapestUnitOfClass[u.unitClass];
        if (cheapest == 0 || AdjustedCost(u) <= AdjustedCost(oobview::Unit(cheapest)))
            cheapest = static_cast<int16_t>(k);
    }
}

// An empty first entry, or a nested formation whose own first entry is
// empty or nested again, has no first unit: the formation shows no picture
// (0) rather than the cheapest unit of whatever class unit 0 or an entry
// beyond the 1000 unit types would give.
int FormationPictureUnit(int slot) {
    const zr::OobFormationType f = oobview::Formation(slot);
    const int first = oobview::FirstUnitOfEntry(static_cast<int16_t>(f.subunit[0]));
    if (first == 0) return 0;
    return gCheapestUnitOfClass[oobview::Unit(first).unitClass];
}
