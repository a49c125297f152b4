// Costs a player can buy with: the calculator's cost of every unit type of
// the starter orders of battle stays within five times and a fifth of the
// cost the file ships with. A unit the cost model truly prices outside that
// band stands in the list below with the reason, and the list is checked
// too: a unit listed that falls back inside the band is named.
#include "common/oobfile.h"
#include "common/testsupport/testpaths.h"
#include "costcalc/core/calculator.h"
#include "costcalc/tests/scriptedcalculatordialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kBand = 5; // computed cost at most 5x, at least 1/5 of the starter cost

struct PricedApart {
    int nation;
    const char* unit; // the unit type's name in the file
    const char* reason;
};

// Every unit pays for its sight and its radio: the starter's vision of 20
// hexes costs 3 x q x 8 = 960 and a radio of 50% four steps, 160, so no unit of the
// starter files costs under about 30 points.
const char kHorseWagon[] = "vision 20 and a radio alone cost about 30 points; a horse wagon's "
                           "hand-set 6 is below a fifth of that";
// A lift capacity below 100 is weight alone, priced as c = L: 40 x q / 3 =
// 533 more before scaling.
const char kLightCarrier[] = "a lift capacity below 100 is priced as its whole weight, "
                             "besides the vision and the radio; a pack animal's, light car's "
                             "or river boat's hand-set 5 to 8 is below a fifth of that";

// The units the cost model prices outside the band, with the step that does it.
const PricedApart kPricedApart[] = {
    {2, "Tabor", kHorseWagon},
    {3, "Mache", kLightCarrier},
    {5, "Pack Horses", kLightCarrier},
    {6, "Jeep", kLightCarrier},
    {14, "Luozi", kLightCarrier},
    {14, "Sanban", kLightCarrier},
    {20, "Konjska kola", kHorseWagon},
    {20, "Mazga", kLightCarrier},
    {21, "Luozi", kLightCarrier},
    {21, "Sanban", kLightCarrier},
    {29, "Hest og slede", kLightCarrier},
    {31, "Ippiko", kHorseWagon},
    {33, "Mulos", kLightCarrier},
    {35, "Hevosajoneuvo", kHorseWagon},
    {36, "Terrangbil", kLightCarrier},
    {36, "Volvo personbil", kLightCarrier},
    {37, "Vozatajstvo", kHorseWagon},
    {41, "Chang", kLightCarrier},
};

bool OutsideBand(int computed, int starter) {
    return computed > kBand * starter || kBand * computed < starter;
}

} // namespace

TEST(StarterCosts, WithinFiveTimesOfTheStarterCost) {
    const fs::path oobs = zrtest::GameDir() / "game data" / "oobs";
    std::set<std::pair<int, std::string>> listed, seen;
    for (const PricedApart& p : kPricedApart)
        listed.insert({p.nation, p.unit});
    int files = 0;
    for (int nation = 1; nation <= 999; ++nation) {
        char name[32];
        std::snprintf(name, sizeof name, "zrob%03d.obf", nation);
        if (!fs::exists(oobs / name)) continue;
        ++files;
        tallyon::Calculator calculator(zrtest::GameDir());
        tallyontest::ScriptedCalculatorDialogs dialogs;
        dialogs.files.push_back((oobs / name).string());
        ASSERT_TRUE(calculator.LoadOb(dialogs)) << name;
        const auto& sheet = calculator.sheet;
        for (int u = 1; u < zr::kOobUnitTypes; ++u) {
            const zr::OobUnitType unit = zr::ReadOobUnitType(sheet.image.data(), u);
            const std::string unitName = sheet.costGrid[u][tallyon::kColName];
            if (unit.name[0] == 0) continue;
            const int computed = sheet.points[u];
            if (!OutsideBand(computed, unit.cost)) continue;
            seen.insert({nation, unitName});
            EXPECT_TRUE(listed.count({nation, unitName}))
                << name << " unit " << u << " " << unitName << ": costed " << computed
                << ", starter cost " << unit.cost << " (base "
                << sheet.costGrid[u][tallyon::kColBase] << ", ammo "
                << sheet.costGrid[u][tallyon::kColAmmo] << ", total "
                << sheet.costGrid[u][tallyon::kColTotal] << ", class "
                << sheet.costGrid[u][tallyon::kColClass] << ")";
        }
    }
    EXPECT_GT(files, 30);
    for (const auto& [nation, unit] : listed)
        EXPECT_TRUE(seen.count({nation, unit}))
            << "nation " << nation << " unit " << unit
            << " is listed as priced apart but costs within the band now";
}
