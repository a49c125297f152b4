/*
 * Lists a side's units and the types that could replace them, describes either, and swaps units to
 * a new type. FillChangeLists reads the report grid's problem cells, so the report has to be
 * filled before its filters mean anything. Positions in the units list are unit numbers, and
 * ReplaceCheckedUnits takes its checks by the same numbers. Types are read from the order of
 * battle of the side's nation, which SideOob loads.
 */
#include "scenutil/core/unittypechanger.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/nationratings.h"
#include "scenutil/core/textcells.h"

#include <cstdio>
#include <cstring>

namespace scurran {

namespace {

constexpr int kNameLength = 15;

std::string Format(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string ClassText(int unitClass) {
    const char* name = unitClass >= 0 && unitClass < kUnitClasses ? UnitClassName[unitClass] : "";
    return Format("Class: %3.3d %s", unitClass, name ? name : "");
}

const uint8_t* SideOob(int side) {
    return LoadNationOob(gScenario.nation[side & 1]);
}

// Months count only in the first and last year: a type offered from 6/43 to 3/45 is refused for
// 5/43 and 4/45 and accepted for 12/44.
bool OfferedAt(const zr::OobUnitType& t, int month, int year) {
    if (!(t.firstYear <= year && year <= t.lastYear)) return false;
    if (year == t.firstYear && month < t.firstMonth) return false;
    if (year == t.lastYear && month > t.lastMonth) return false;
    return true;
}

bool IsProblemRow(const FixerState& state, int unit) {
    const std::string& cell = state.grid[unit + 1][kColProblem];
    // ProblemText writes "No" or a text starting with "Yes", so one Y is enough.
    return cell.find_first_of("Yy") != std::string::npos;
}

} // namespace

ChangeLists FillChangeLists(const FixerState& state, int side, ChangeFilters filters) {
    ChangeLists lists;
    // Problem classes are collected only while the problem unit filter is on, so this filter needs
    // the other.
    if (filters.onlyProblemClasses) filters.onlyProblemUnits = true;
    gEditorMode = 1;
    const uint8_t* oob = SideOob(side);
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& unit = gUnit[u];
        std::string item;
        if (!unit.inUse) {
            // Units that cannot be chosen still get a line, or positions would no longer match
            // unit numbers.
            item = Format("%3.3d %s", u, "---");
        } else if (unit.side != side) {
            item = Format("%3.3d %s", u, "-Enemy Unit-");
        } else if (filters.onlyProblemUnits && !IsProblemRow(state, u)) {
            item = Format("%3.3d %s", u, "-Non Problem Unit-");
        } else {
            if (filters.onlyProblemUnits) lists.problemClass[unit.unitClass] = true;
            const std::string letters =
                std::string(IsFormationSlot(unit.formation) ? FormationLetters(unit.formation)
                                                            : "") +
                std::to_string(+unit.formPosition);
            item = Format("%3.3d - %s - %.15s - OOB index: %3.3d ", u, letters.c_str(), unit.name,
                          +unit.oobType) +
                   ClassText(unit.unitClass);
        }
        lists.units.push_back(item);
    }
    if (!oob) return lists;
    const int nation = gScenario.nation[side & 1];
    // Going by class first groups the types by class, in order-of-battle order within each. The
    // lists types and targetOobIndex grow together, so entry n of both is the same type.
    for (int k = 0; k < kUnitClassFlags; ++k) {
        if (filters.onlyProblemClasses && !lists.problemClass[k]) continue;
        for (int j = 0; j < zr::kOobUnitTypes; ++j) {
            const zr::OobUnitType t = zr::ReadOobUnitType(oob, j);
            if (t.nation != nation || t.unitClass != k) continue;
            if (!OfferedAt(t, gScenario.month, gScenario.year)) continue;
            lists.types.push_back(Format("%.15s  - ", t.name) + ClassText(k));
            lists.targetOobIndex.push_back(j);
        }
    }
    return lists;
}

TypeDetails DescribeType(int side, int oobType) {
    TypeDetails d;
    const uint8_t* oob = SideOob(side);
    if (!oob) return d;
    const zr::OobUnitType t = zr::ReadOobUnitType(oob, oobType);
    d.name = Format("%.15s", t.name);
    d.unitClass = ClassText(t.unitClass);
    d.crew = "Men : " + std::to_string(+t.crew);
    d.cost = "Cost @70: " + std::to_string(+t.cost);
    d.oobSlot = "OOB Slot: " + std::to_string(oobType);
    for (int w = 0; w < 4; ++w)
        d.weapons[w] = t.weapon[w] == 0 ? std::string(" ---")
                                        : Format("%.15s", zr::ReadOobWeapon(oob, t.weapon[w]).name);
    return d;
}

TypeDetails DescribeUnit(int side, int unit) {
    // Called only to load the side's order of battle; the result is not used.
    SideOob(side);
    TypeDetails d{"Inactive", " ---", " --- ", " ---", "", {" ---", " ---", " ---", " ---"}};
    if (unit < 0 || unit >= kMaxUnits || !gUnit[unit].inUse) return d;
    const UnitRecord& u = gUnit[unit];
    d.name = Format("%.15s", u.name);
    d.unitClass = ClassText(u.unitClass);
    d.crew = "Men : " + std::to_string(+u.men);
    d.cost = "Cost @70: " + std::to_string(+u.cost);
    // Slots without a weapon keep the dashes set above.
    for (int w = 0; w < 4; ++w)
        if (const WeaponRecord* weapon = u.weapon[w] < 0 ? nullptr : WeaponAt(u.weapon[w]))
            d.weapons[w] = Format("%.15s", weapon->name);
    return d;
}

// Ratings and name are saved before InitUnitFromOob; the ratings go back after it, the name only
// with keepName. The caller must have loaded the side's order of battle, since the type is read
// from gOobImage.
void ReplaceUnitType(int unit, int oobType, bool keepName) {
    UnitRecord& u = gUnit[unit];
    const int side = u.side;
    const uint8_t experience = u.experience, morale = u.morale;
    u.damage = 0;
    for (int w = 0; w < kWeaponSlots; ++w) {
        u.weapon[w] = -1;
        u.reservedWeapon[w] = -1;
        u.weaponNation[w] = 0;
        u.weaponNumber[w] = 0;
    }
    char name[kNameLength];
    std::memcpy(name, u.name, kNameLength);
    InitUnitFromOob(unit, oobType, side, false);
    const zr::OobUnitType t = zr::ReadOobUnitType(gOobImage, oobType);
    const int cost = UnitCostForSide(t.cost, side, 0, 0);
    // The cast keeps the sum in 16 bits: 65530 plus 10 becomes 4.
    gSpent = uint16_t(gSpent + cost);
    gMoney -= cost;
    u.experience = experience;
    u.morale = morale;
    u.cost = int16_t(cost);
    if (keepName) std::memcpy(u.name, name, kNameLength);
}

int ReplaceCheckedUnits(int side, const std::vector<bool>& checked, int oobType, bool keepName) {
    // Besides the null check, SideOob loads the image that ReplaceUnitType reads; an index below 1
    // replaces nothing.
    if (oobType < 1 || !SideOob(side)) return 0;
    int replaced = 0;
    for (int u = 0; u < kMaxUnits && u < int(checked.size()); ++u) {
        if (!checked[u] || !gUnit[u].inUse || gUnit[u].side != side) continue;
        ReplaceUnitType(u, oobType, keepName);
        ++replaced;
    }
    return replaced;
}

} // namespace scurran
