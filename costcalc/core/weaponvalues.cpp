/*
 * Turns the weapon records of the loaded image into the worth of one round of each kind, plus a
 * special kind and code. BuildWeaponValues walks the slots and hands each named weapon to
 * WorkOutWeaponValues, which copies the record into Fields and runs one formula per round kind.
 * HEAT is worked out before AP, because AP can borrow its result. The outcome is kept twice in the
 * sheet, as texts in weaponGrid and as numbers in weapons, so the image must be loaded and both
 * vectors sized before the build.
 */
#include "costcalc/core/weaponvalues.h"

#include <algorithm>
#include <cmath>

namespace tallyon {

namespace {

// Weapon classes whose accuracy adds to every value.
bool InAccuracyGroup(int weaponClass) {
    switch (weaponClass) {
    case 12:
    case 13:
    case 16:
    case 17:
    case 20:
    case 21:
    case 27:
        return true;
    default:
        return false;
    }
}

// The value as the grid's text shows it, so that a value read from the table
// is exactly the one shown (at most 15 significant digits).
double Shown(double value) {
    double shown = value;
    ParseReal(RealText(value), shown);
    return shown;
}

// The weapon's numbers under the short names the formulas use: p and k are the first penetration
// and kill, t the second penetration, r the stored range, n and s the sabot range and penetration,
// h the HEAT penetration, c the class and e the effective range. FieldsOf fills them by position,
// so the two orders must change together.
struct Fields {
    int a, w, p, k, t, r, n, s, h, c, e;
};

Fields FieldsOf(const zr::OobWeapon& weapon) {
    return {weapon.accuracy, weapon.warhead,     weapon.pen[0],         weapon.kill[0],
            weapon.pen[1],   weapon.range,       weapon.sabotRange,     weapon.sabotPen,
            weapon.heatPen,  weapon.weaponClass, EffectiveRange(weapon)};
}

double HeClassFactor(int weaponClass, double x, bool onMap) {
    switch (weaponClass) {
    case 8:
    case 9:
    case 18:
    case 14:
        return x * 6;
    case 15:
        return x * 7;
    case 20:
    case 25:
        // Only the on-map value is multiplied by 500; off the map these classes keep the plain
        // value.
        return onMap ? x * 500 : x;
    default:
        return x;
    }
}

// Without a first kill value there is no HE worth. Otherwise, with range factor 10, p 2, k 3 and w
// 4, x is 10 * (2 + 9 + 8 - 2) = 170, which gives 0.068 for a class without extras.
double HeValue(const Fields& f, int rangeFactor, bool onMap) {
    if (f.k == 0) return 0;
    double x = double(rangeFactor * (f.p + 3 * f.k + 2 * f.w - 2));
    // A range factor of 0 would make x 0; the floor leaves a weapon that has a kill value worth at
    // least 0.0004.
    if (x < 1) x = 1;
    if (InAccuracyGroup(f.c)) x += 500.0 * f.a;
    // Class 12 is in the accuracy group too, so each point of accuracy adds 1500 in all, 500 above
    // and 1000 here.
    if (f.c == 12) x += 1000.0 * rangeFactor + 1000.0 * f.a + 1500.0 * f.k + 2000.0 * f.p;
    return HeClassFactor(f.c, x, onMap) * 0.0004;
}

// Works in whole numbers, and each int() and the final division drop the fraction. With a 10, h
// 20, e 10 and w 4, v is 50 + 1000 + 8 = 1058. An ordinary class ends at 0, raised to 1; class 24
// gets 4761 + 6000 = 10761, which ends at 7.
int HeatValue(const Fields& f) {
    if (f.h == 0) return 0;
    int v = 5 * f.a + 5 * f.h * f.e + 2 * f.w;
    if (InAccuracyGroup(f.c)) v += 2000 * f.a;
    switch (f.c) {
    case 20:
        v = int(v * 1.5);
        break;
    case 21:
        v = int(v * 1.25);
        break;
    case 22:
        v = int(v * 1.5) + 3000;
        break;
    case 23:
        v = int(v * 3.5) + 6000;
        break;
    case 24:
        v = int(v * 4.5) + 6000;
        break;
    case 27:
        v = int(v * 3.5);
        break;
    default:
        break;
    }
    v /= 1500;
    return v < 1 ? 1 : v;
}

double ApValue(CostSheet& sheet, const Fields& f, int heat) {
    // A second penetration of 222 is a marker, not a penetration: the HEAT value is returned as it
    // is, with none of the steps below.
    if (f.t == 222) {
        LogCostStep(sheet, "222 Kludge - use HEAT value for AP value");
        return heat;
    }
    if (f.t == 0) return 0;
    double x = 5.0 * f.a + 5.0 * f.t * f.e + 2.0 * f.w;
    // Each point of effective range above 199 adds 1500, which is one whole point after the final
    // division. A stored range of 210 with a kill value has e 221 and so gains 22, before any
    // class factor.
    if (f.e > 199) {
        const int add = 1500 * (f.e - 199);
        x += add;
        if (LogOn(sheet)) LogCostStep(sheet, "add for off map AP - " + std::to_string(add));
    }
    if (sheet.edition == Edition::Tevor) {
        if (f.e > 30) x += 10.0 * (f.e - 30) * f.t;
        if (f.t > 7 && f.e > 50) x += 20.0 * (f.e - 50) * (f.t - 7);
    }
    if (InAccuracyGroup(f.c)) x += 500.0 * f.a;
    // The class factors come last, so they also multiply the range, edition and accuracy
    // additions.
    if (f.c == 14) x *= 6;
    if (f.c == 15) x *= 7;
    return x / 1500;
}

double SabotValue(const CostSheet& sheet, const Fields& f) {
    if (f.s == 0) return 0;
    // The base term uses the sabot's own range n, not the effective range that AP and HEAT use.
    double x = 5.0 * f.a + 5.0 * f.s * f.n + 2.0 * f.w;
    if (InAccuracyGroup(f.c)) x += 500.0 * f.a;
    if (sheet.edition == Edition::Tevor) {
        if (f.n > 30) x += 10.0 * (f.n - 30) * f.s;
        if (f.s > 10 && f.e > 40) x += 20.0 * (f.e - 40) * (f.s - 10);
    }
    return x / 1500;
}

// The special kind and code; a later match replaces an earlier one.
void SpecialKind(CostSheet& sheet, const Fields& f, WeaponValues& v) {
    // Overwrites kind and code together so that they stay a pair; a null line changes them without
    // logging.
    auto mark = [&](const char* kind, int code, const char* line) {
        v.kind = kind;
        v.code = code;
        if (line) LogCostStep(sheet, line);
    };
    switch (f.c) {
    case 2: {
        const int m = std::min(f.r, 199);
        if (m >= 10 && f.w == 1 && f.k > 3) {
            mark("LMG", 1, "is an LMG");
            if (f.k > 9 || m > 15 || f.a > 10) mark("LMG2", 2, nullptr);
        }
        // Cannot overrule the machine gun test above, which needs a warhead of exactly 1. The
        // three steps below build on each other: whatever passes the third has passed the second,
        // so a weapon of code 5 logs all three lines.
        if (f.w > 2 && f.h >= 10) {
            mark("INFATW1", 3, "is an AT weapon");
            if (m >= 4 || f.h > 19) mark("INFATW2", 4, "is an AT weapon type 2");
            if ((m >= 6 && f.h > 20) || f.h >= 40) mark("INFATW3", 5, "is an AT weapon type 3");
        }
        break;
    }
    case 8:
        mark("FLAME", 9, "is a flame weapon");
        break;
    case 22:
        mark("DC-RPG", 10, "is a Dual-Charge AT weapon");
        break;
    case 23:
        mark("TA-RPG", 11, "is a Top-Attack AT weapon");
        break;
    case 24:
        mark("NLAW-RPG", 12, "is a Top-Attack inertial AT weapon");
        break;
    case 1:
        if (f.a >= 20 && f.r >= 13) {
            mark("SNIPR", 91, "is a sniper rifle");
            if (f.r >= 20 || f.t != 0) mark("SNIPR2", 92, nullptr);
        }
        break;
    case 20:
    case 25:
        mark("EXPLOSIVES", 99, "is explosives");
        break;
    default:
        break;
    }
}

} // namespace

int EffectiveRange(const zr::OobWeapon& weapon) {
    const int r = weapon.range;
    if (weapon.kill[0] == 0) return r;
    // Range beyond 199 counts twice: 210 becomes 210 + 11 = 221. Weapons without a first kill
    // value keep the stored range.
    return r > 199 ? r + (r - 199) : r;
}

int OnMapRangeFactor(const zr::OobWeapon& weapon) {
    int f = weapon.range;
    // The cap comes before the factor, so outside class 12 the result is at most 187, from 187.5
    // cut down.
    if (f > 150 && weapon.weaponClass != 12) f = 150;
    // Class 11 with range 1 is treated as range 16, giving a factor of 20 instead of 1.
    if (weapon.weaponClass == 11 && f == 1) f = 16;
    return int(f * 1.25);
}

WeaponValues WorkOutWeaponValues(CostSheet& sheet, const zr::OobWeapon& weapon) {
    const Fields f = FieldsOf(weapon);
    if (LogOn(sheet)) {
        LogCostStep(sheet, "accuracy= " + std::to_string(f.a));
        LogCostStep(sheet, "hepen= " + std::to_string(f.p));
        LogCostStep(sheet, "APpen= " + std::to_string(f.t));
        LogCostStep(sheet, "warhead= " + std::to_string(f.w));
        LogCostStep(sheet, "hekill = " + std::to_string(f.k));
    }
    WeaponValues v;
    v.name = NameText(weapon.name);
    v.onMapHe = Shown(HeValue(f, OnMapRangeFactor(weapon), true));
    v.offMapHe = Shown(HeValue(f, f.e, false));
    v.heat = HeatValue(f);
    // Needs v.heat from the line above, for the 222 marker.
    v.ap = Shown(ApValue(sheet, f, v.heat));
    v.sabot = Shown(SabotValue(sheet, f));
    SpecialKind(sheet, f, v);
    return v;
}

bool IsWeaponSlotEmpty(const CostSheet& sheet, int number) {
    return IsBlankName(NameText(WeaponAt(sheet, number).name));
}

void BuildWeaponValues(CostSheet& sheet) {
    // Wipes all rows, those past the last weapon slot included, so nothing from an earlier file
    // remains. Row 0 is wiped too, which is why the headers are written after the loop.
    for (WeaponRow& row : sheet.weaponGrid) {
        for (std::string& cell : row)
            cell.clear();
        row[8] = "0";
    }
    sheet.weaponGrid[0] = WeaponGridHeaders();
    // Resets the entries without resizing the vector. Slots skipped below keep these zeros, so a
    // lookup by the number of an unnamed weapon finds no worth.
    std::fill(sheet.weapons.begin(), sheet.weapons.end(), WeaponValues{});
    for (int w = 1; w < zr::kOobWeapons; ++w) {
        WeaponRow& row = sheet.weaponGrid[w];
        const zr::OobWeapon weapon = WeaponAt(sheet, w);
        const std::string name = NameText(weapon.name);
        if (IsBlankName(name)) {
            // A slot counts as empty by its name alone. Its number columns show "0", column 8 has
            // it already, and the number, name and kind stay blank.
            for (int c = 2; c <= 6; ++c)
                row[c] = "0";
            continue;
        }
        row[0] = std::to_string(w);
        row[1] = name;
        if (LogOn(sheet)) LogCostStep(sheet, "weapon " + std::to_string(w) + " -> " + name);
        const WeaponValues v = WorkOutWeaponValues(sheet, weapon);
        row[2] = RealText(v.onMapHe);
        row[3] = RealText(v.offMapHe);
        row[4] = RealText(v.ap);
        row[5] = RealText(v.sabot);
        row[6] = std::to_string(v.heat);
        row[7] = v.kind;
        row[8] = std::to_string(v.code);
        sheet.weapons[w] = v;
    }
}

} // namespace tallyon
