/*
 * Chooses and orders the formation slots shown in one purchase category. ListPurchaseFormations
 * goes through the slots of the loaded order of battle, drops those of another nation, type or
 * date, takes a representative class for the rest, and lets Hidden and InCategory decide with it.
 * That class also sets the order. The slot flags must be computed for the same order of battle
 * beforehand, as the listing reads them and does not refresh them.
 */
#include "purchase/screens/purchaselisting.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"

#include <algorithm>
#include <vector>

namespace {

// The category a class lists under by default, by class category 0..7.
constexpr int kGroupPage[8] = {0, 1, 3, 2, 3, 3, 4, 2};
constexpr int kBuyPageAir = 5;

bool SideAttacks(int side) {
    return gScenario.mission[side & 1] < 2;
}

// A first year of 0 counts as 10 in the year test, so year 9 fails, while IsDateBetween still gets
// the stored 0.
bool InDateWindow(const zr::OobFormationType& f) {
    const int first = f.firstYear == 0 ? 10 : f.firstYear;
    if (gScenario.year < first || gScenario.year > f.lastYear) return false;
    return IsDateBetween(f.firstMonth, f.firstYear, f.lastMonth, f.lastYear);
}

bool IsLandArtilleryClass(int c) {
    return c == 10 || c == 155 || c == 156 || c == 31;
}

bool Hidden(int slot, const zr::OobFormationType& f, int c, int side, const SlotFlags& flags) {
    const bool coreOnly = gExpandCoreMode || gBuyingCoreForce;
    // For buy page 5 the class alone tells: RepresentativeClass gives 44 there only when the side
    // has no strikes left.
    const bool air = f.buyPage == kBuyPageAir ? c == 44 : flags.hasAirClass[slot] != 0;
    if (air && ((gAirControl[side & 1] == 0 && !gEditorMode) || coreOnly)) return true;
    // Needed although the line above deals with air: with a strike count above 0 a buy page 5
    // formation has class 1, so air is false there.
    if (f.buyPage == kBuyPageAir && gExpandCoreMode) return true;
    if (IsLandArtilleryClass(c) && gBeach && SideAttacks(side) && f.formType != 4) return true;
    if (IsFortificationClass(c) && gScenario.mission[side & 1] != 3) return true;
    if ((IsFortificationClass(c) || c == 228) && coreOnly) return true;
    if ((f.formType == 2 || f.formType == 3) && flags.hasAirSupport[slot]) return true;
    return false;
}

// A buy page of 1 to 4 decides alone and 5 counts as infantry; only page 0 falls back on the
// class, where 44 is added to artillery and kept out of armour.
bool InCategory(const zr::OobFormationType& f, int c, int category) {
    const int page = f.buyPage == kBuyPageAir ? int(kInfantryPage) : int(f.buyPage);
    if (page >= 1 && page <= 4) return page == category;
    if (page != 0) return false;
    const int d = kGroupPage[ClassCategoryOf(c) & 7];
    switch (category) {
    case kArmourPage:
        return d == 1 && c != 0 && c != 228 && c != 254 && c != 44;
    case kArtilleryPage:
        return d == 2 || c == 44;
    case kInfantryPage:
        return d == 3;
    case kMiscPage:
        return d == 4 || IsFortificationClass(c);
    default:
        return false;
    }
}

} // namespace

void ComputeSlotFlags(SlotFlags& flags) {
    for (int f = 0; f < kOobSlots; ++f) {
        flags.hasAirClass[f] = FormationHasAirClass(f);
        flags.hasAirSupport[f] = FormationHasAirSupport(f, false);
        flags.allOffMapSupport[f] = FormationIsAllOffMapSupport(f);
    }
}

int RepresentativeUnit(int slot) {
    if (slot < 0 || slot >= kOobSlots) return 0;
    const zr::OobFormationType f = oobview::Formation(slot);
    int entry = int16_t(f.subunit[0]);
    const int second = int16_t(f.subunit[1]);
    if (second > 0 && second < 1000 && oobview::Unit(second).unitClass == 48) entry = second;
    return oobview::FirstUnitOfEntry(entry);
}

int RepresentativeClass(int slot, int side) {
    if (slot < 0 || slot >= kOobSlots) return 0;
    if (oobview::Formation(slot).buyPage == kBuyPageAir) return gAirControl[side & 1] ? 1 : 44;
    return oobview::Unit(RepresentativeUnit(slot)).unitClass;
}

int ListPurchaseFormations(int side, int category, const SlotFlags& flags, int16_t* slots,
                           int capacity) {
    struct Listed {
        int category, unitClass, slot;
    };
    std::vector<Listed> listed;
    const int nation = gScenario.nation[side & 1];
    for (int slot = 0; slot < kOobSlots; ++slot) {
        const zr::OobFormationType f = oobview::Formation(slot);
        if (f.country != nation) continue;
        // Type 4 is let in only for a beach attacker, the same case in which Hidden drops land
        // artillery of the other types.
        if (f.formType > 3 && !(f.formType == 4 && gBeach && SideAttacks(side))) continue;
        if (!InDateWindow(f)) continue;
        const int c = RepresentativeClass(slot, side);
        if (Hidden(slot, f, c, side, flags) || !InCategory(f, c, category)) continue;
        if ((gArtilleryCommandMode == 1 || gArtilleryCommandMode == 2) &&
            (category == kArtilleryPage || category == kMiscPage) && !flags.allOffMapSupport[slot])
            continue;
        listed.push_back({ClassCategoryOf(c), c, slot});
    }
    // Slots go up within each pass, so a stable sort by category and class
    // keeps them in slot order.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.category != b.category ? a.category < b.category : a.unitClass < b.unitClass;
    });
    const int count = int(listed.size());
    // The full number is returned even when capacity is smaller, so a caller must not read past
    // its own array.
    for (int i = 0; i < count && i < capacity; ++i)
        slots[i] = int16_t(listed[std::size_t(i)].slot);
    return count;
}

int PurchasePageCount(int listed) {
    // Rounds up: 25 listed give 1 page and 26 give 2, while an empty list still gives 1.
    const int pages = (listed + kListedPerPage - 1) / kListedPerPage;
    return pages < 1 ? 1 : pages;
}
