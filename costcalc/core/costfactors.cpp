/*
 * Turns the fields of one unit into a class cost. UnitDataFor copies the unit and looks up its
 * class scale q; small factor functions then each price one trait as a whole number, in most cases
 * multiplied by q. A class routine adds up the factors that suit its kind of unit, writes that sum
 * to the unit's Base column, and then applies ammunition value, flat amounts or percentages, which
 * the column does not show. RunClassRoutine picks the routine. The sheet is the shared state: its
 * log receives lines in the order the factors are called, so reordering calls changes the log but
 * not the sum.
 */
#include "costcalc/core/costfactors.h"

#include "costcalc/core/ammovalue.h"

#include <algorithm>

namespace tallyon {

namespace {

// The long long parameter lets ArmourValue log its wide sum before it is narrowed. Testing LogOn
// first spares building the text when nothing would be logged.
void LogValue(CostSheet& sheet, const char* label, long long value) {
    if (LogOn(sheet)) LogCostStep(sheet, label + std::to_string(value));
}

bool Tevor(const CostSheet& sheet) {
    return sheet.edition == Edition::Tevor;
}

bool IsFortOrBunker(int classId) {
    return classId == 0 || classId == 254;
}

// The armour array holds seven steel values followed by seven HEAT values, so location must be 0
// to 6; it is not checked.
int SteelArmour(const UnitData& unit, int location) {
    return unit.type.armour[location];
}
int HeatArmour(const UnitData& unit, int location) {
    return unit.type.armour[7 + location];
}

void WriteBase(CostSheet& sheet, const UnitData& unit, int base) {
    sheet.costGrid[unit.slot][kColBase] = std::to_string(base);
}

// The factors shared by the mortar, on-map artillery and "others" routines
// and, with the air rules, by the AAA routine.
int GroundBase(CostSheet& sheet, const UnitData& unit, bool aaa) {
    int base = CrewCost(sheet, unit);
    base += SizeCost(sheet, unit);
    base += CarryCapacityCost(sheet, unit);
    base += GroundMoveCost(sheet, unit);
    base += SwimCost(sheet, unit);
    // The flag matters here and in the fire control call. The AAA form charges a flat rate per
    // point in both editions, the other form prices single codes and gives 0 for Tevor.
    base += aaa ? AirElectronicWarfareCost(sheet, unit) : ElectronicWarfareCost(sheet, unit);
    base += RadioCost(sheet, unit);
    base += FireControlCost(sheet, unit, aaa);
    base += RangeFinderCost(sheet, unit);
    base += StabiliserCost(sheet, unit);
    base += SurvivabilityCost(sheet, unit);
    base += RateOfFireCost(sheet, unit);
    base += SmokeDischargerCost(sheet, unit);
    base += VisionCost(sheet, unit);
    base += ArmourValue(sheet, unit);
    WriteBase(sheet, unit, base);
    return base;
}

} // namespace

// The type is copied, so later changes to the image do not reach a UnitData already made. A class
// whose scale cannot be read gets q = 0, which wipes out every factor multiplied by q but leaves
// the unscaled ones.
UnitData UnitDataFor(const CostSheet& sheet, int slot) {
    UnitData unit;
    unit.slot = slot;
    unit.type = UnitAt(sheet, slot);
    unit.classId = unit.type.unitClass;
    unit.q = ClassScale(sheet, unit.classId);
    return unit;
}

int UnitWeapon(const UnitData& unit, int k) {
    const int w = unit.type.weapon[k];
    // Callers test for 0 before they use the number as an index, so turning a number that is too
    // high into 0 also keeps it out of the weapon table.
    return w < zr::kOobWeapons ? w : 0;
}

int CrewCost(CostSheet& sheet, const UnitData& unit) {
    const int value = unit.q * unit.type.crew;
    LogValue(sheet, "Crew cost = ", value);
    return value;
}

int SizeCost(CostSheet& sheet, const UnitData& unit) {
    // Only size 0 costs anything. With q = 10 a crew of 3 gives 20 and a crew of 5 gives 40, but a
    // class whose default movement class is 7 gives 100 whatever its crew. The class default is
    // used here, not the unit's own moveClass.
    int value = 0;
    if (unit.type.size == 0) {
        if (DefaultMoveClass(sheet.edition, unit.classId) == 7)
            value = 10 * unit.q;
        else
            value = unit.type.crew > 3 ? 4 * unit.q : 2 * unit.q;
    }
    LogValue(sheet, "Size cost = ", value);
    return value;
}

int CarryCapacityCost(CostSheet& sheet, const UnitData& unit) {
    const int lift = unit.type.liftCapacity;
    const bool aircraft =
        unit.classId == 47 || unit.classId == 60 || unit.classId == 61 || unit.classId == 255;
    // Capacity is read in three bands, and the upper two drop an offset that is smaller for
    // aircraft. For a ground unit 99 stays 99, 150 becomes 52 and 210 becomes 16.
    int c = lift;
    if (lift > 200)
        c = lift - (aircraft ? 188 : 194);
    else if (lift >= 100)
        c = lift - (aircraft ? 95 : 98);
    // Multiplying before dividing loses less to truncation: 52 at q = 10 gives 520 / 3 = 173.
    const int value = (unit.q * c) / 3;
    LogValue(sheet, "carry capacity cost = ", value);
    return value;
}

int GroundMoveCost(CostSheet& sheet, const UnitData& unit) {
    const int speed = unit.type.speed;
    // The movement class is worked out (and logged) also for a unit that
    // does not move, so its line shows what it would move as.
    const int m = unit.type.moveClass != 0 ? unit.type.moveClass - 1
                                           : DefaultMoveClass(sheet.edition, unit.classId);
    int value = 0;
    if (speed == 0) {
        // A unit that cannot move gets a deduction. Division truncates towards zero, so q = 10
        // gives -25 and q = 5 gives -12.
        value = (unit.q * -5) / 2;
    } else {
        // Movement classes not named below keep v at 0 and so cost nothing, however fast the unit
        // is. Speed 20 in class 2 gives v = 5, which at q = 10 costs 25.
        int v = 0;
        if (m == 0 || m == 3 || m == 6)
            v = speed / 3;
        else if (m == 1)
            v = speed / 5;
        else if (m == 2)
            v = speed / 4;
        value = (unit.q * v) / 2;
    }
    LogValue(sheet, "Move Class = ", m);
    LogValue(sheet, "Ground Unit MP cost = ", value);
    return value;
}

// Adds to the base without a log line, so the logged factors alone need not sum to the Base
// column.
int SwimCost(CostSheet&, const UnitData& unit) {
    return unit.q * unit.type.swimSpeed;
}

int ElectronicWarfareCost(CostSheet& sheet, const UnitData& unit) {
    // Leaves before any logging, so a Tevor unit has no line for this factor.
    if (Tevor(sheet)) return 0;
    const int ew = unit.type.electronicWarfare;
    // The codes are kinds, not grades: code 3 costs less than code 2. Each amount is a multiple of
    // q.
    int e = 0;
    switch (ew) {
    case 1:
        e = 6;
        LogCostStep(sheet, "ARENA - 1 Shot");
        break;
    case 2:
        e = 12;
        LogCostStep(sheet, "ARENA - 2 Shots");
        break;
    case 3:
        e = 5;
        LogCostStep(sheet, "VIRSS - 1 Shot");
        break;
    case 4:
        e = 10;
        LogCostStep(sheet, "VIRSS - 2 Shots");
        break;
    default:
        break;
    }
    if (ew == 15) {
        e = 15;
        // 15 is worth 15 q on every class; only the observer classes log it
        // as GPS artillery, any other class logs it as a spurious value.
        const int c = unit.classId;
        if (c == 57 || c == 63 || c == 229 || c == 243)
            LogCostStep(sheet, "GPS artillery");
        else
            LogValue(sheet, "Spurious EW value of ", ew);
    } else if (ew > 4) {
        // Codes from 5 up, other than 15, are logged but leave e at 0, so they add nothing to the
        // cost.
        LogValue(sheet, "Spurious EW value of ", ew);
    }
    const int value = unit.q * e;
    LogValue(sheet, "non - AAA Electronic Warfare value = ", value);
    return value;
}

int AirElectronicWarfareCost(CostSheet& sheet, const UnitData& unit) {
    // Here the field is a plain level, not a code: level 2 at q = 10 costs 200.
    const int value = unit.q * unit.type.electronicWarfare * 10;
    LogValue(sheet, "Air or AAA Electronic Warfare value = ", value);
    return value;
}

int RadioCost(CostSheet& sheet, const UnitData& unit) {
    const int radio = unit.type.radioChance;
    // Each threshold reached adds one step, so a radio chance of 50 gives 3 steps, or 4 for Tevor.
    // Below 10 both editions give 0.
    int steps = (radio >= 10) + (radio >= 30) + (radio >= 50) + (radio >= 70);
    if (Tevor(sheet) && radio >= 10) ++steps;
    const int value = unit.q * steps;
    LogValue(sheet, "Radio value = ", value);
    return value;
}

int FireControlCost(CostSheet& sheet, const UnitData& unit, bool aaaRule) {
    const int f = unit.type.fireControl;
    int r = 0;
    if (aaaRule && f > 99) {
        LogCostStep(sheet, "AAA radar type unit ");
        // Radar types are counted afresh from 99: 119 gives 25 + 15 = 40. Without the AAA rule the
        // same unit is held at 99 and gives 103.
        r = int((f - 99) * 1.25) + 15;
    } else {
        r = int(std::min(f, 99) * 1.05);
    }
    // Each stage truncates before the next, so the order affects the result. Fire control 50
    // starts as 52, then becomes 80 for Tevor or 34 otherwise. The test on r keeps the flat 2 away
    // from Tevor units without fire control.
    if (Tevor(sheet)) {
        if (r > 0) r = int(r * 1.5) + 2;
    } else {
        r = int(r * 0.666);
    }
    // Infantry pays half of the amount already adjusted for the edition: 34 becomes 17.
    if (IsInfantryClass(unit.classId)) r = int(r * 0.5);
    const int value = unit.q * r;
    LogValue(sheet, "FC cost = ", value);
    return value;
}

int RangeFinderCost(CostSheet& sheet, const UnitData& unit) {
    const int finder = unit.type.rangeFinder;
    // The whole part of finder x 2.05 (x 1.5 in the Vex edition), worked out
    // in whole numbers: 2.05 has no exact binary form, and 60 x 2.05 in
    // doubles falls just short of 123.
    int r = Tevor(sheet) ? finder * 205 / 100 : finder * 3 / 2;
    // The bonus looks at the raw field, not the scaled amount, and comes before the infantry cut,
    // which therefore reduces it too. Outside Tevor, 18 gives 27 + 5 = 32, or 24 for infantry,
    // while 17 gives 25 with no bonus.
    if (finder > 17) r += 5;
    if (IsInfantryClass(unit.classId)) r = int(r * 0.75);
    const int value = unit.q * r;
    LogValue(sheet, "RF cost = ", value);
    return value;
}

int StabiliserCost(CostSheet& sheet, const UnitData& unit) {
    const int value = unit.q * unit.type.stabiliser * 4;
    LogValue(sheet, "Stabiliser cost = ", value);
    return value;
}

int SurvivabilityCost(CostSheet& sheet, const UnitData& unit) {
    // Not multiplied by q, like the rate of fire and smoke discharger costs below. ScaledPoints
    // later divides the total by q, so a larger class scale makes these three count for less.
    const int value = 2 * unit.type.survivability;
    LogValue(sheet, "Survivability cost = ", value);
    return value;
}

int RateOfFireCost(CostSheet& sheet, const UnitData& unit) {
    const int value = unit.type.rateOfFire;
    LogValue(sheet, "Rate of Fire cost = ", value);
    return value;
}

int SmokeDischargerCost(CostSheet& sheet, const UnitData& unit) {
    const int value = unit.type.smokeDischarger;
    LogValue(sheet, "Smoke Discharger cost = ", value);
    return value;
}

int VisionCost(CostSheet& sheet, const UnitData& unit) {
    const int v = unit.type.vision;
    int r = 0;
    // The test for 0 is needed because (0 + 4) / 3 would charge 1 for no vision. There is a sharp
    // step at 40: 39 gives 14, 40 gives 14 + 40 = 54.
    if (v != 0) r = (v + 4) / 3 + (v >= 40 ? 40 : 0);
    if (v >= 40) LogCostStep(sheet, "Thermal or Radar Vision");
    const int value = Tevor(sheet) ? unit.q * 3 * r : unit.q * r;
    LogValue(sheet, "Vision cost = ", value);
    return value;
}

// Takes the better of steel and HEAT at each location, weights it for Tevor, sums the locations,
// scales by q, then reduces the sum and adds reactive armour. The logged basic value is the sum
// before that reduction, so it differs from the value returned.
int ArmourValue(CostSheet& sheet, const UnitData& unit) {
    const bool fort = IsFortOrBunker(unit.classId);
    int a[7];
    for (int i = 0; i < 7; ++i)
        a[i] = std::max(SteelArmour(unit, i), HeatArmour(unit, i));
    if (Tevor(sheet)) {
        for (int i = 0; i < 7; ++i) {
            // The cap has to come before the multipliers below: a front value of 60 on these
            // classes becomes 40 and then 110.
            if (i == 0 && HeatArmour(unit, 0) > 40 && a[0] > 40 &&
                (unit.classId == 36 || unit.classId == 37))
                a[0] = 40;
            // Forts and bunkers keep their plates as they are.
            if (fort) continue;
            // At locations 1 and 4 the part above 5 counts three times, and the raised value
            // chooses the multiplier band: 8 becomes 14, which falls in the 12 to 27 band and
            // gives 26.
            if ((i == 1 || i == 4) && a[i] > 5) a[i] += 2 * (a[i] - 5);
            if (a[i] >= 28)
                a[i] = int(a[i] * 2.75);
            else if (a[i] >= 12)
                a[i] = int(a[i] * 1.9);
            else if (a[i] >= 4)
                a[i] = int(a[i] * 1.33);
            // Tests the steel value as stored, so a location that is strong only against HEAT does
            // not get the extra point.
            if (SteelArmour(unit, i) >= 6) a[i] += 1;
        }
    }
    long long b = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 1) {
            // Location 1 counts one and a half times and is left out for forts and bunkers. The
            // running sum is truncated here: 10 with a[1] = 5 gives 17.
            if (!fort) b = (long long)(b + a[1] * 1.5);
        } else {
            b += a[i];
        }
    }
    // Forts and bunkers are halved here and quartered further down. A sum of 80 at q = 10 is
    // logged as 400 and ends as 100 + 60 = 160.
    if (fort) b /= 2;
    b *= unit.q;
    LogValue(sheet, "Basic Armour value = ", b);

    long long era = 0;
    bool advanced = false;
    if (!Tevor(sheet)) {
        for (int i = 0; i < 7; ++i) {
            const int e = unit.type.era[i];
            if (e >= 1 && e <= 10) {
                // For 1 to 10 the truncated product is the value itself. Above 10 only the excess
                // counts, so 14 gives 7. One such location is enough to set the advanced flag,
                // which affects only the log.
                era += int(e * 1.01);
            } else if (e > 10) {
                era += int((e - 10) * 1.75);
                advanced = true;
            }
        }
        era *= unit.q;
    }
    // A unit with no basic armour skips this block, so it gets neither reactive armour points nor
    // the flat six class scales.
    if (b > 0) {
        b = (!Tevor(sheet) || fort) ? b / 4 : b / 3;
        if (era > 0) {
            if (advanced) LogCostStep(sheet, "Unit has Advanced ERA");
            LogValue(sheet, "ERA armour value = ", era);
            b += era / 2 + 1;
        }
        // The last step adds six class scales to every armoured unit. (The
        // other form, two scales and then two thirds of the sum, is not
        // used.)
        b += 6 * unit.q;
    }
    // A class scale read as a negative number makes b negative; armour then counts as 0 and does
    // not lower the cost.
    if (b < 0) b = 0;
    return int(b);
}

int AircraftSpeedCost(CostSheet&, const UnitData& unit) {
    const int speed = unit.type.speed;
    // The speed part is not scaled by q. Speed 10 at q = 10 costs 100 + 100 + 200 = 400; at speed
    // 8 the second 100 is missing.
    return 10 * unit.q + (speed > 8 ? 10 * unit.q : 0) + 20 * speed;
}

int AircraftArmourValue(CostSheet& sheet, const UnitData& unit) {
    // Aircraft use only the first two steel values, and the second weighs three times the first.
    // Values 2 and 1 at q = 10 give 100 + 150 = 250.
    const int h = SteelArmour(unit, 0), p = SteelArmour(unit, 1);
    const int value = 5 * h * unit.q + 15 * p * unit.q;
    LogValue(sheet, "Aircraft hull value is ", h);
    LogValue(sheet, "Aircraft protection value is ", p);
    LogValue(sheet, "Aircraft armour value is ", value);
    return value;
}

int CalcMortar(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcMortar routine called");
    const int base = GroundBase(sheet, unit, false);
    // The flat five class scales are added after the base is written, so they appear in the cost
    // but not in the Base column.
    return base + CalculateAmmoValue(sheet, unit, false) + 5 * unit.q;
}

int CalcAAA(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcAAA routine called");
    const int base = GroundBase(sheet, unit, true);
    return base + CalculateAmmoValue(sheet, unit, false);
}

int CalcOnMapArty(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcOnMapArty routine called");
    const int base = GroundBase(sheet, unit, false);
    int result = base + CalculateAmmoValue(sheet, unit, false) + 5 * unit.q;
    // The tenth extra applies to the whole sum, including ammunition and the flat amount.
    if (unit.classId == 43 || unit.classId == 137 || unit.classId == 151)
        result = int(result * 1.1);
    return result;
}

int Calcothers(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "Calcothers routine called");
    const int base = GroundBase(sheet, unit, false);
    return base + CalculateAmmoValue(sheet, unit, false);
}

int CalcOFFMapArty(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcOFFMapArty routine called");
    // Only crew, radio and rate of fire count here; size, movement and armour are left out. The
    // flat 75 class scales below make up for no field of the unit.
    int base = CrewCost(sheet, unit);
    base += RadioCost(sheet, unit);
    base += RateOfFireCost(sheet, unit);
    WriteBase(sheet, unit, base);
    int result = base + CalculateAmmoValue(sheet, unit, true) + 75 * unit.q;
    if (unit.classId == 31 || unit.classId == 210 || unit.classId == 211)
        result = int(result * 1.1);
    return result;
}

int CalcStrikePlane(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcStrikePlane routine called");
    int base = CrewCost(sheet, unit);
    base += SizeCost(sheet, unit);
    base += AircraftSpeedCost(sheet, unit);
    base += AirElectronicWarfareCost(sheet, unit);
    base += FireControlCost(sheet, unit, false);
    base += RangeFinderCost(sheet, unit);
    base += StabiliserCost(sheet, unit);
    base += VisionCost(sheet, unit);
    base += AircraftArmourValue(sheet, unit);
    WriteBase(sheet, unit, base);
    const double factor = (unit.classId == 62 || unit.classId == 253) ? 0.55 : 0.66;
    // The factor covers base and ammunition together, while the Base column keeps the unreduced
    // sum. 1000 becomes 660 for most classes and 550 for the two named ones.
    int result = int((base + AircraftAmmoValue(sheet, unit)) * factor);
    if (!Tevor(sheet) && unit.classId == 214) result = int(result * 1.1);
    return result;
}

int CalcTransportPlane(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcTransportPlane routine called");
    int base = CrewCost(sheet, unit);
    base += SizeCost(sheet, unit);
    // Carrying capacity weighs six times, though its log line shows the single amount. No
    // ammunition value is added for these planes.
    base += 6 * CarryCapacityCost(sheet, unit);
    base += AircraftSpeedCost(sheet, unit);
    base += AirElectronicWarfareCost(sheet, unit);
    base += AircraftArmourValue(sheet, unit);
    WriteBase(sheet, unit, base);
    return int(base * 0.3);
}

int CalcHelicopter(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcHelicopter routine called");
    int base = CrewCost(sheet, unit);
    base += SizeCost(sheet, unit);
    base += CarryCapacityCost(sheet, unit);
    // Speed is charged at 2 a point without q, in place of AircraftSpeedCost.
    base += 2 * unit.type.speed;
    base += AirElectronicWarfareCost(sheet, unit);
    base += RadioCost(sheet, unit);
    base += FireControlCost(sheet, unit, false);
    base += RangeFinderCost(sheet, unit);
    base += StabiliserCost(sheet, unit);
    base += RateOfFireCost(sheet, unit);
    base += VisionCost(sheet, unit);
    base += AircraftArmourValue(sheet, unit);
    WriteBase(sheet, unit, base);
    // Only ammunition is raised by a quarter. Ammunition 101 with base 200 gives 326 after
    // truncation, and Tevor triples that to 978.
    int result = int(CalculateAmmoValue(sheet, unit, false) * 1.25 + base);
    if (Tevor(sheet)) result *= 3;
    return result;
}

int CalcSpotter(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "CalcSpotter routine called");
    int base = CrewCost(sheet, unit);
    base += SizeCost(sheet, unit);
    const int speed = unit.type.speed;
    LogValue(sheet, "Speed is ", speed);
    // Three speed bands, below 21, 21 to 89, and 90 or more; no ammunition value is added for this
    // class.
    base += (speed < 21 ? 15 : speed < 90 ? 30 : 50) * unit.q;
    base += AirElectronicWarfareCost(sheet, unit);
    base += VisionCost(sheet, unit);
    base += AircraftArmourValue(sheet, unit);
    WriteBase(sheet, unit, base);
    return base;
}

// RunClassRoutine does not call this. CalculateUnitCost does, after the ordinary routine has run,
// and puts this result in place of that one's.
int DoDemolition(CostSheet& sheet, const UnitData& unit) {
    LogCostStep(sheet, "DoDemolition routine called");
    sheet.costGrid[unit.slot][kColBase] = std::to_string(unit.slot);
    const int q = unit.q;
    int result = 10 * q + CalculateAmmoValue(sheet, unit, false);
    const int radio = unit.type.radioChance;
    // Counts whole tens, unlike the steps in RadioCost: a chance of 35 at q = 10 adds 3 * 4 * 10 =
    // 120.
    if (radio >= 10) result += (radio / 10) * 4 * q;
    for (int k = 0; k < 4; ++k) {
        const int w = UnitWeapon(unit, k);
        const int n = unit.type.rounds[k][0];
        if (w == 0 || n <= 0) continue;
        result += n * q;
        // A round of weapon class 18 counts eleven times in all: 3 rounds at q = 10 add 330,
        // against 30 for another weapon. Only the first round count of each slot is read.
        if (WeaponAt(sheet, w).weaponClass == 18) result += 10 * n * q;
    }
    return result;
}

int RunClassRoutine(CostSheet& sheet, const UnitData& unit, ClassRoutine routine) {
    switch (routine) {
    case ClassRoutine::Mortar:
        return CalcMortar(sheet, unit);
    case ClassRoutine::Aaa:
        return CalcAAA(sheet, unit);
    case ClassRoutine::OnMapArty:
        return CalcOnMapArty(sheet, unit);
    case ClassRoutine::OffMapArty:
        return CalcOFFMapArty(sheet, unit);
    case ClassRoutine::StrikePlane:
        return CalcStrikePlane(sheet, unit);
    case ClassRoutine::TransportPlane:
        return CalcTransportPlane(sheet, unit);
    case ClassRoutine::Spotter:
        return CalcSpotter(sheet, unit);
    case ClassRoutine::Helicopter:
        return CalcHelicopter(sheet, unit);
    case ClassRoutine::Others:
        break;
    }
    // Others, and a value with no case above, is costed by the general ground routine.
    return Calcothers(sheet, unit);
}

} // namespace tallyon
