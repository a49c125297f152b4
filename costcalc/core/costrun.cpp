/*
 * Costs every named unit of the sheet and fills the result grid. CalculateAllUnitCosts first
 * builds the weapon values, because InfantryWeaponExtras reads them for each unit, and then takes
 * the slots in turn. For one unit the class routine gives a raw cost, class rules adjust it,
 * weapon extras are gathered, and some classes have the whole result replaced; ScaledPoints then
 * turns the total into points. Results go to the grid as text and to sheet.points as numbers, and
 * the log grows throughout.
 */
#include "costcalc/core/costrun.h"

#include "common/safefile.h"
#include "costcalc/core/weaponvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallyon {

namespace {

void LogLine(CostSheet& sheet, const std::string& text) {
    LogCostStep(sheet, text);
}

// The amount and its round count of a special weapon, by its code.
void SpecialWeaponExtra(int code, int q, int apRounds, int& d, int& n) {
    // Both outputs are reset first, so an unlisted code adds nothing. Codes that leave n at 0 can
    // never earn the caller's extras for many rounds.
    d = 0;
    n = 0;
    switch (code) {
    case 1:
        d = q;
        break;
    case 2:
        d = int(2.5 * q);
        break;
    case 3:
        d = q;
        n = apRounds;
        break;
    case 4:
        d = 2 * q;
        n = apRounds;
        break;
    case 5:
        d = 3 * q;
        n = apRounds;
        break;
    case 10:
    case 11:
    case 12:
        d = 7 * q;
        n = apRounds;
        break;
    case 9:
        d = int(0.5 * q);
        break;
    case 91:
        d = 2 * q;
        break;
    case 92:
        d = 4 * q;
        break;
    default:
        break;
    }
}

// CalculateUnitCost uses this to zero the cost and ScaledPoints uses it to waive the minimum of 2.
// Both need the same list, or a free class would be raised to 2 points.
bool IsFreeCostClass(int classId) {
    return classId == 42 || classId == 54;
}

} // namespace

// The name alone decides; other fields may still hold data in a slot that counts as empty.
bool IsUnitSlotEmpty(const CostSheet& sheet, int slot) {
    return IsBlankName(NameText(UnitAt(sheet, slot).name));
}

int InfantryWeaponExtras(CostSheet& sheet, const UnitData& unit) {
    const int q = unit.q;
    // Kept as a fraction and truncated once at the end. Four plain slots at q = 10 add 2.5 each
    // and give 10; truncating each slot would give 8.
    float s = 0;
    if (IsInfantryClass(unit.classId)) {
        LogCostStep(sheet, "Check infantry unit for weapon slot usage, LMG and At weapons");
        for (int k = 0; k < 4; ++k) {
            const int w = UnitWeapon(unit, k);
            if (w == 0) continue;
            // On a size 0 unit the fourth slot costs nine times as much as another: 22.5 against
            // 2.5 at q = 10.
            s += float((k == 3 && unit.type.size == 0) ? 2.25 * q : 0.25 * q);
            if (LogOn(sheet))
                LogLine(sheet, "weapon slot " + std::to_string(k) + " used, add some points ");
            const WeaponValues& values = sheet.weapons[w];
            // A weapon without a special code earns the slot points only.
            if (values.code <= 0) continue;
            if (LogOn(sheet)) LogLine(sheet, " ** weapon " + values.name + " is a " + values.kind);
            int apRounds = unit.type.rounds[k][1];
            // The unit has one HEAT round count for all its weapons, and it is credited to the
            // first slot alone.
            if (k == 0) apRounds += unit.type.heatRounds;
            int d = 0, n = 0;
            SpecialWeaponExtra(values.code, q, apRounds, d, n);
            // The two steps add up. Code 3 at q = 10 with 14 rounds starts at 10, becomes 26 for
            // more than 6 rounds and 46 for more than 12.
            if (n > 6) {
                d = int(d + 1.666 * q);
                LogCostStep(sheet, "add extra for >6 AP rounds");
                if (n > 12) {
                    d += 2 * q;
                    LogCostStep(sheet, "add extra for >12 AP rounds");
                }
            }
            s += float(d);
        }
    }
    if (LogOn(sheet)) {
        LogLine(sheet, "scratch value = " + FloatText(s));
        LogLine(sheet, "Extras added = " + std::to_string(int(s)));
    }
    return int(s);
}

float UpdateMultiplier(CostSheet& sheet) {
    double value = 1.0;
    // "nan", "inf" and a value beyond a 32-bit float are not a multiplier
    // the float can hold: they count as no number at all.
    if (!ParseReal(sheet.multiplierText, value) || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        value = 1.0;
    // Also catches zero and negative numbers, which parse correctly and so pass the test above.
    if (value < 0.05) value = 0.05;
    // ScaledPoints calls this for each unit, so from the second unit on the text being parsed is
    // the one rewritten here.
    sheet.multiplier = float(value);
    // The float's shortest text: 1.1 shows "1.1", not its longer expansion.
    sheet.multiplierText = FloatText(sheet.multiplier);
    return sheet.multiplier;
}

int ScaledPoints(CostSheet& sheet, int classId, int total, int q) {
    // Every class scale is the default; a scale of 0 would leave nothing to
    // divide by, and is taken as no points before the multiplier.
    const int scaled = q != 0 ? total / q : 0;
    const double multiplier = UpdateMultiplier(sheet);
    // Bounded while still a double: a large multiplier gives more points
    // than an int holds, and is capped like any other.
    double points = std::ceil(scaled * multiplier);
    // Zero and negative results are raised to 2 as well, except for the free classes.
    if (points < 2 && !IsFreeCostClass(classId)) points = 2;
    if (points > kMaxCost) {
        points = kMaxCost;
        LogCostStep(sheet, "Cost capped to MAX_COST of " + std::to_string(kMaxCost));
    }
    // Only a free class can still be negative here. The lower bound matters because converting a
    // double outside the range of int is undefined.
    return int(std::max(points, double(std::numeric_limits<int>::min())));
}

int CalculateUnitCost(CostSheet& sheet, int slot, int classId) {
    const UnitData unit = UnitDataFor(sheet, slot);
    const Edition edition = sheet.edition;
    // Here q and the rules below follow the classId argument, while the routine's factors use the
    // class stored in the unit. The full run passes the stored class, so there they agree.
    const int q = ClassScale(sheet, classId);
    CostRow& row = sheet.costGrid[slot];
    LogCostStep(sheet, " ");
    if (LogOn(sheet))
        LogLine(sheet, std::string(EditionWord(edition)) + " >>>>> Process unit " +
                           std::to_string(slot) + " - " + NameText(unit.type.name));
    row[kColOldPoints] = std::to_string(unit.type.cost);
    row[kColClass] = ClassName(edition, classId);
    row[kColNation] = std::to_string(unit.type.nation);

    // Runs for every class, even those whose cost is replaced further down, so their Base column
    // and log lines still come from this call.
    int cost = RunClassRoutine(sheet, unit, RoutineForClass(edition, classId));
    int extras = 0;
    if (auto extra = ClassExtraFor(edition, classId)) {
        cost += extra->scaleMultiple * q;
        extras += extra->scaleMultiple * q;
        LogCostStep(sheet, extra->line);
    }
    if (IsFortClass(edition, classId)) {
        // The class extra is already in the cost and is cut with it; the separate extras amount is
        // not. The anti-tank gun cut below works the same way.
        cost = int(cost * 0.66666);
        LogCostStep(sheet, "fort - cost is 2/3");
    }
    if (IsAntiTankGunClass(edition, classId)) {
        cost = int(cost * 0.75);
        LogCostStep(sheet, "ATG - cost is 75%");
    }
    if (IsEliteClass(edition, classId)) {
        cost += 2 * q;
        extras += 2 * q;
        LogCostStep(sheet, edition == Edition::Tevor ? "Extras for elite infantry/cavalry"
                                                     : "Extras for elite infantry");
    }
    if (IsScoutClass(classId) && unit.type.size == 0) {
        cost += q;
        extras += q;
        LogCostStep(sheet, "Extras for size 0 scouts");
    }
    extras += InfantryWeaponExtras(sheet, unit);

    // These replacements must come after all additions, because they discard what was gathered so
    // far.
    if (IsFreeCostClass(classId)) {
        cost = 0;
        extras = 0;
        LogCostStep(sheet, edition == Edition::Tevor
                               ? "Extras -crews and assault rafts are zero cost"
                               : "Extras -crews and assault boats are zero cost");
    } else if (classId == 55) {
        // Multiplied by q so that the later division gives 50 again. The overall multiplier still
        // applies: 1.5 makes it 75.
        cost = 50 * q;
        extras = 0;
        LogCostStep(sheet, "Extras - HQ always costs 50");
    } else if (classId == DemolitionClass(edition)) {
        cost = DoDemolition(sheet, unit);
        extras = 0;
    }
    const int total = cost + extras;
    row[kColCost] = std::to_string(cost);
    row[kColExtras] = std::to_string(extras);
    row[kColTotal] = std::to_string(total);
    const int points = ScaledPoints(sheet, classId, total, q);
    row[kColScaled] = std::to_string(points);
    sheet.points[slot] = points;
    return points;
}

// Same calculation as the function below; the edition rules follow sheet.edition, not the function
// called.
int CalculateUnitCostTevor(CostSheet& sheet, int slot, int classId) {
    return CalculateUnitCost(sheet, slot, classId);
}

int CalculateUnitCostOtherEdition(CostSheet& sheet, int slot, int classId) {
    return CalculateUnitCost(sheet, slot, classId);
}

void CalculateAllUnitCosts(CostSheet& sheet) {
    // Cleared even with the log off, so text from an earlier run does not remain.
    sheet.log.text.clear();
    LogCostStep(sheet, "== Start Run ==");
    BuildWeaponValues(sheet);
    // The nation column is outside this loop; each row sets or clears it below.
    for (CostRow& row : sheet.costGrid)
        for (int c = 0; c < kColNation; ++c)
            row[c].clear();
    sheet.costGrid[0] = CostGridHeaders();
    // Row 0 holds the headings, so slot 0 is never costed.
    for (int u = 1; u < kCostRows; ++u) {
        CostRow& row = sheet.costGrid[u];
        const zr::OobUnitType type = UnitAt(sheet, u);
        row[kColId] = std::to_string(u);
        row[kColName] = NameText(type.name);
        // Reset before the name test, so a slot that has become unused does not keep its points
        // from the last run.
        sheet.points[u] = 0;
        if (IsBlankName(row[kColName])) {
            row[kColBase] = "0";
            row[kColName] = "UNUSED";
            row[kColOldPoints] = "0";
            row[kColClass].clear();
            row[kColNation].clear();
            continue;
        }
        if (sheet.edition == Edition::Tevor)
            CalculateUnitCostTevor(sheet, u, type.unitClass);
        else
            CalculateUnitCostOtherEdition(sheet, u, type.unitClass);
    }
    LogCostStep(sheet, "== End Run ==");
    // A log that cannot be written is left out; the costs stand.
    if (sheet.log.enabled && !sheet.log.file.empty())
        zr::WriteFileAtomic(sheet.log.file, sheet.log.text.data(), sheet.log.text.size());
}

} // namespace tallyon
