/*
 * Prices ammunition weapon by weapon. A per-round value from sheet.weapons, which must be filled
 * beforehand, times the round count gives the cost of one kind of round. CalculateAmmoValue and
 * AircraftAmmoValue add up these costs over the four weapons by different rules, scale the sum by
 * 3 or 33 and hand it to Finish, which applies the unit's minimum and writes the Ammo cell.
 */
#include "costcalc/core/ammovalue.h"

#include <cmath>

namespace tallyon {

namespace {

const WeaponValues& ValuesOf(const CostSheet& sheet, int weapon) {
    return sheet.weapons[weapon];
}

// The smallest integer not below value x rounds, the product raised to 1
// when below it.
int RoundsCost(double x, int rounds) {
    double product = x * rounds;
    if (product < 1) product = 1;
    return int(std::ceil(product));
}

// False makes a round cost 0, bypassing the minimum of 1 in RoundsCost. CalculateAmmoValue still
// lifts that 0 to its floor when rounds are carried.
bool Counted(int weapon, int rounds) {
    return weapon >= 1 && weapon < zr::kOobWeapons && rounds != 0;
}

void LogShots(CostSheet& sheet, const char* label, int rounds, int cost) {
    if (LogOn(sheet))
        LogCostStep(sheet, label + std::to_string(rounds) + " shots = " + std::to_string(cost));
}

void LogStoredName(CostSheet& sheet, int k, int weapon) {
    if (LogOn(sheet))
        LogCostStep(sheet,
                    "Weapon " + std::to_string(k) + " - " + NameText(WeaponAt(sheet, weapon).name));
}

int AtLeast(int cost, int floor) {
    return cost < floor ? floor : cost;
}

int Finish(CostSheet& sheet, const UnitData& unit, int total) {
    // A total of 0 stays 0; a positive one is worth at least q, compared after the scaling: with q
    // 20, a scaled total of 18 becomes 20.
    if (total > 0) {
        if (total < unit.q) total = unit.q;
        LogCostStep(sheet, "min cost of arming");
    }
    if (LogOn(sheet)) LogCostStep(sheet, "value of weapons Ammo = " + std::to_string(total));
    sheet.costGrid[unit.slot][kColAmmo] = std::to_string(total);
    return total;
}

} // namespace

int HeRoundsCost(CostSheet& sheet, int weapon, int rounds, bool offMap) {
    if (!Counted(weapon, rounds)) return 0;
    const WeaponValues& v = ValuesOf(sheet, weapon);
    const int cost = RoundsCost(offMap ? v.offMapHe : v.onMapHe, rounds);
    LogCostStep(sheet, offMap ? "offmap" : "onmap");
    LogShots(sheet, offMap ? "Off map unit HE cost for " : "ON map unit HE cost for ", rounds,
             cost);
    return cost;
}

int ApRoundsCost(CostSheet& sheet, int weapon, int rounds) {
    if (!Counted(weapon, rounds)) return 0;
    const int cost = RoundsCost(ValuesOf(sheet, weapon).ap, rounds);
    LogShots(sheet, "AP shell cost for ", rounds, cost);
    return cost;
}

int SabotRoundsCost(CostSheet& sheet, int weapon, int rounds) {
    if (!Counted(weapon, rounds)) return 0;
    const int cost = RoundsCost(ValuesOf(sheet, weapon).sabot, rounds);
    LogShots(sheet, "SABOT shell cost for ", rounds, cost);
    return cost;
}

int HeatRoundsCost(CostSheet& sheet, int weapon, int rounds) {
    if (!Counted(weapon, rounds)) return 0;
    const int cost = RoundsCost(ValuesOf(sheet, weapon).heat, rounds);
    LogShots(sheet, "HEAT shell cost for ", rounds, cost);
    return cost;
}

int CalculateAmmoValue(CostSheet& sheet, const UnitData& unit, bool offMap) {
    // Integer division: q 20 gives a floor of 6, and q below 3 gives none.
    const int q = unit.q, floor = q / 3;
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        const int w = UnitWeapon(unit, k);
        LogStoredName(sheet, k, w);
        // These charges depend on the weapon class alone, so they are added even without rounds.
        // They are tripled with the rest: q 20 in class 8 adds 40 here, 120 in the end.
        switch (WeaponAt(sheet, w).weaponClass) {
        case 8:
            total += 2 * q;
            if (LogOn(sheet))
                LogCostStep(sheet, "Add " + std::to_string(2 * q) + " for infantry flamethrower");
            break;
        case 9:
            total += 6 * q;
            if (LogOn(sheet))
                LogCostStep(sheet, "Add " + std::to_string(6 * q) + " for vehicle flamethrower");
            break;
        case 18:
            total += 6 * q;
            if (LogOn(sheet))
                LogCostStep(sheet, "Add " + std::to_string(6 * q) + " for using napalm weapon");
            break;
        default:
            break;
        }
        const int he = unit.type.rounds[k][0], ap = unit.type.rounds[k][1];
        if (he > 0) total += AtLeast(HeRoundsCost(sheet, w, he, offMap), floor);
        if (ap > 0) {
            int c = AtLeast(ApRoundsCost(sheet, w, ap), floor);
            // The factor comes after the floor and the fraction is dropped: a floor cost of 6
            // gives int(10.5) = 10.
            if (sheet.edition == Edition::Vex && IsVexArtilleryClass(unit.classId))
                c = int(c * 1.75);
            total += c;
        }
        // The unit has one sabot and one HEAT count, not one per weapon, so both are priced with
        // the first weapon alone.
        if (k == 0) {
            if (unit.type.sabotRounds > 0)
                total += AtLeast(SabotRoundsCost(sheet, w, unit.type.sabotRounds), floor);
            if (unit.type.heatRounds > 0)
                total += AtLeast(HeatRoundsCost(sheet, w, unit.type.heatRounds), floor);
        }
    }
    return Finish(sheet, unit, 3 * total);
}

int AircraftAmmoValue(CostSheet& sheet, const UnitData& unit) {
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        const int w = UnitWeapon(unit, k);
        const int he = unit.type.rounds[k][0], ap = unit.type.rounds[k][1];
        LogStoredName(sheet, k, w);
        int c = HeRoundsCost(sheet, w, he, false);
        // Here the AP count multiplies the HE cost instead of being priced itself: HE cost 10 with
        // count 3 gives int(19.98) = 19. Without HE rounds it adds nothing.
        if (ap > 0) {
            c = int(ap * c * 0.666);
            if (LogOn(sheet))
                LogCostStep(sheet, "Weapon cannons multiplier applied = " + std::to_string(ap));
        }
        // Applied after the truncation above, so 19 becomes 228.
        if (WeaponAt(sheet, w).weaponClass == 14) c *= 12;
        total += c;
    }
    return Finish(sheet, unit, 33 * total);
}

} // namespace tallyon
