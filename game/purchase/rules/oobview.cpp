/*
 * Decodes unit types, formations and weapons from the loaded order-of-battle image for the
 * purchase code. Unit types are kept in one shared table, filled again by the first lookup after
 * the nation or the read count changes; formations and weapons are decoded afresh at each call.
 */
#include "purchase/rules/oobview.h"

#include "data/oobcache.h"
#include "data/scenario.h"

#include <memory>

namespace oobview {

namespace {

// The unit types of the loaded file, decoded once per file read.
struct UnitTable {
    int16_t nation = -1;
    int32_t reads = -1;
    zr::OobUnitType units[zr::kOobUnitTypes];
};

UnitTable& Table() {
    static auto table = std::make_unique<UnitTable>();
    // Code that replaces gOobImage must change one of these two values, or the old units are still
    // returned.
    if (table->nation != gOobNation || table->reads != gOobDiskReads) {
        for (int n = 0; n < zr::kOobUnitTypes; ++n)
            table->units[n] = zr::ReadOobUnitType(gOobImage, n);
        table->nation = gOobNation;
        table->reads = gOobDiskReads;
    }
    return *table;
}

} // namespace

const zr::OobUnitType& Unit(int number) {
    static const zr::OobUnitType kNone{};
    if (number < 0 || number >= zr::kOobUnitTypes) return kNone;
    return Table().units[number];
}

const zr::OobUnitType (&Units())[zr::kOobUnitTypes] {
    return Table().units;
}

zr::OobFormationType Formation(int number) {
    return zr::ReadOobFormationType(gOobImage, number);
}

uint8_t WeaponClass(int weapon) {
    return zr::ReadOobWeapon(gOobImage, weapon).weaponClass;
}

bool ServesAtBattleDate(const zr::OobUnitType& u) {
    const int year = gScenario.year, month = gScenario.month;
    const int first = u.firstYear < 10 ? 10 : u.firstYear;
    if (first > year || u.lastYear < year) return false;
    if (first == year && month < u.firstMonth) return false;
    if (u.lastYear == year && month > u.lastMonth) return false;
    return true;
}

bool FormationInWindow(const zr::OobFormationType& f) {
    return IsDateBetween(f.firstMonth, f.firstYear, f.lastMonth, f.lastYear);
}

int FirstUnitOfEntry(int entry) {
    if (entry <= 0) return 0;
    if (entry < 1000) return entry;
    // Only one level is followed: entry 1005 reads formation 5, and if its first subunit is itself
    // a formation, 1000 or above, the result is 0.
    const int16_t first = static_cast<int16_t>(Formation(entry - 1000).subunit[0]);
    return first > 0 && first < 1000 ? first : 0;
}

} // namespace oobview
