/*
 * Rebuilds unit records in place as another type and charges the price to the shared gSpent and
 * gMoney. ChangeAllOfType finds the like core units of one side and passes them one by one to
 * ChangeUnitTo, which does the work and the payment.
 */
#include "purchase/rules/unitchange.h"

#include "combat/rules/recrew.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"

void ChangeUnitTo(int unit, int type) {
    if (!IsUnitSlot(unit) || type <= 0 || type >= 1000) return;
    UnitRecord& x = gUnit[unit];
    const int side = x.side;
    // Saved before the record is filled anew, since units with men get them back below. Outside
    // the editor experience drops to 95 percent, rounded down: 77 becomes 73.
    const uint8_t experience = x.experience, morale = x.morale;
    x.damage = 0;
    const int crew = x.crewLink;
    if (IsUnitSlot(crew) && gUnit[crew].crewLink == unit && x.vehicle)
        RecrewVehicle(unit, crew, 999);
    for (int w = 0; w < kWeaponSlots; ++w) {
        x.weapon[w] = -1;
        x.reservedWeapon[w] = -1;
        x.weaponNation[w] = 0;
        x.weaponNumber[w] = 0;
    }
    if (x.men) {
        InitUnitFromOob(unit, type, side, false);
        x.morale = morale;
        x.experience = gEditorMode ? experience : uint8_t(experience * 95 / 100);
    } else {
        InitUnitFromOob(unit, type, side, true);
    }
    const int price = UnitCostForSide(oobview::Unit(type).cost, side, 0, 0);
    gSpent = SaturatingAdd(gSpent, price);
    gMoney -= price;
    x.cost = int16_t(price);
}

void ChangeAllOfType(int unit, int type, int side) {
    if (!IsUnitSlot(unit)) return;
    // Copied, because the loop also changes the unit itself; reading its type from the record
    // afterwards would match the new type.
    const int16_t oobType = gUnit[unit].oobType;
    const uint8_t nation = gUnit[unit].nation;
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        // Only the side's own units: the other side's force is not the
        // player's to change, even should it field the same type.
        if (!r.inUse || r.oobType != oobType || r.nation != nation || !r.coreUnit || r.side != side)
            continue;
        if (gMoney <= 0) break;
        ChangeUnitTo(u, type);
    }
}
