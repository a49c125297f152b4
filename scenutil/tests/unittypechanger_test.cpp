// The unit type changer on a scenario loaded from a copy of the starter
// installation (Germany against the USA, June 1944).
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "purchase/rules/nationratings.h"
#include "scenutil/core/bulkedits.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/core/unittypechanger.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace scurran;

class UnitTypeChanger : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        ASSERT_TRUE(scurrantest::WriteTestScenario(903, "Change", 4));
        ASSERT_TRUE(LoadSelectedScenario(*state_, 903, "Change").scenarioButtons);
        // The tests depend on this date: June 1944 decides which types are on offer.
        ASSERT_EQ(+gScenario.month, 6);
        ASSERT_EQ(+gScenario.year, 44);
    }
    // A German type first available in the given month of 1944, in a free
    // entry of the held order of battle.
    int TypeFirstAvailableIn(int month) {
        // Called for its effect on gOobImage, the held image that is searched and changed below.
        // The returned pointer is only checked.
        const uint8_t* image = LoadNationOob(16);
        EXPECT_NE(image, nullptr);
        int j = 999;
        // Searches down from the last entry for one without a name. With entry 999 free the result
        // is 999; with no free entry the search stops at 1.
        while (j > 1 && zr::ReadOobUnitType(gOobImage, j).name[0] != 0)
            --j;
        // Type 1 serves as a pattern, so the fields not set below hold the values of a real type.
        zr::OobUnitType t = zr::ReadOobUnitType(gOobImage, 1);
        // The nine characters copied next bring no terminator, so the rest of the old name has to
        // be cleared.
        std::memset(t.name, 0, sizeof t.name);
        std::memcpy(t.name, "Test Type", 9);
        t.nation = 16;
        t.firstYear = 44;
        t.firstMonth = uint8_t(month);
        // The end of 1945 lies well after the scenario, so only the first month decides whether
        // the type is offered.
        t.lastYear = 45;
        t.lastMonth = 12;
        zr::WriteOobUnitType(gOobImage, j, t);
        return j;
    }
    static bool Offers(const ChangeLists& lists, int oobType) {
        return std::find(lists.targetOobIndex.begin(), lists.targetOobIndex.end(), oobType) !=
               lists.targetOobIndex.end();
    }
};

TEST_F(UnitTypeChanger, OffersTypesOfTheScenarioMonth) {
    // The scenario is set in June: a type from May or from June itself is available, one from July
    // is not yet.
    const struct {
        int firstMonth;
        bool offered;
    } cases[] = {{5, true}, {6, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstMonth);
        const int j = TypeFirstAvailableIn(c.firstMonth);
        const ChangeLists lists = FillChangeLists(*state_, 0, {});
        EXPECT_EQ(Offers(lists, j), +c.offered);
        // The two lists run in parallel: the row picked in `types` gives the type's number in
        // `targetOobIndex`.
        EXPECT_EQ(lists.types.size(), lists.targetOobIndex.size());
    }
    EXPECT_EQ(+gEditorMode, 1);
}

TEST_F(UnitTypeChanger, UnitListMarksEachSlot) {
    const ChangeLists lists = FillChangeLists(*state_, 0, {});
    // One row for each unit slot, used or not, so the row number is the unit number.
    ASSERT_EQ(lists.units.size(), 1000u);
    // Odd units belong to side 1, so unit 1 is an enemy in the list for side 0. Slot 10 is unused,
    // since the scenario has four units.
    EXPECT_EQ(lists.units[1], "001 -Enemy Unit-");
    EXPECT_EQ(lists.units[10], "010 ---");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lists.units[0].rfind("000 - ", 0), 0u);
    EXPECT_NE(lists.units[0].find(" - OOB index: "), std::string::npos);
    EXPECT_NE(lists.units[0].find(" Class: "), std::string::npos);
}

TEST_F(UnitTypeChanger, ProblemFilters) {
    // No problem unit of the side: only problem classes gives no types.
    for (int u = 0; u < 4; ++u)
        state_->grid[u + 1][kColProblem] = "";
    ChangeLists lists = FillChangeLists(*state_, 0, {false, true});
    EXPECT_TRUE(lists.types.empty());
    EXPECT_EQ(lists.units[0], "000 -Non Problem Unit-");
    // Unit 2 a problem: its class, and only its class, is offered.
    state_->grid[3][kColProblem] = "Y";
    // Grid rows run one ahead of unit numbers, so row 3 is unit 2, which belongs to side 0. A unit
    // of side 1 would not do for this list.
    lists = FillChangeLists(*state_, 0, {false, true});
    EXPECT_TRUE(lists.problemClass[gUnit[2].unitClass]);
    ASSERT_FALSE(lists.types.empty());
    for (int j : lists.targetOobIndex)
        EXPECT_EQ(+zr::ReadOobUnitType(gOobImage, j).unitClass, +gUnit[2].unitClass);
    EXPECT_EQ(lists.units[0], "000 -Non Problem Unit-");
    EXPECT_EQ(lists.units[2].rfind("002 - ", 0), 0u);
}

TEST_F(UnitTypeChanger, ReplacementKeepsRatingsSideAndChosenName) {
    const ChangeLists lists = FillChangeLists(*state_, 0, {});
    ASSERT_FALSE(lists.targetOobIndex.empty());
    const int j = lists.targetOobIndex.back();
    const zr::OobUnitType t = zr::ReadOobUnitType(gOobImage, j);
    // Worked out before the replacement, as the expected value for the unit's cost and for both
    // money totals.
    const int price = UnitCostForSide(t.cost, 0, 0, 0);
    // Unusual values, so that ratings taken from the new type or worked out anew would show up
    // below.
    gUnit[0].experience = 33;
    gUnit[0].morale = 44;
    // The whole record as raw bytes, so a change to any field of the enemy unit is noticed.
    const std::string enemyBefore(reinterpret_cast<const char*>(&gUnit[1]), sizeof(UnitRecord));
    const uint16_t spent = gSpent;
    const int32_t money = gMoney;

    std::vector<bool> checked(1000, false);
    checked[0] = checked[1] = true; // unit 1 is the other side's
    // The result counts the units really replaced: two are checked, but unit 1 is passed over
    // because of its side.
    EXPECT_EQ(ReplaceCheckedUnits(0, checked, j, false), 1);
    EXPECT_EQ(+gUnit[0].oobType, j);
    EXPECT_EQ(+gUnit[0].experience, 33);
    EXPECT_EQ(+gUnit[0].morale, 44);
    EXPECT_EQ(+gUnit[0].side, 0);
    EXPECT_EQ(+gUnit[0].cost, price);
    EXPECT_EQ(NameCellText(gUnit[0].name, 15), NameCellText(t.name, 15));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&gUnit[1]), sizeof(UnitRecord)),
              enemyBefore);
    // Replacing again adds the price again; the name is kept when asked.
    std::memcpy(gUnit[0].name, "Alpha One      ", 15);
    EXPECT_EQ(ReplaceCheckedUnits(0, checked, j, true), 1);
    EXPECT_EQ(NameCellText(gUnit[0].name, 15), "Alpha One      ");
    // gSpent has 16 bits, so the expected sum is cut to the same width and still matches if the
    // total wraps round.
    EXPECT_EQ(+gSpent, uint16_t(spent + 2 * price));
    EXPECT_EQ(gMoney, money - 2 * price);
    // Without a type nothing is replaced.
    EXPECT_EQ(ReplaceCheckedUnits(0, checked, 0, false), 0);
}

TEST_F(UnitTypeChanger, DetailsOfTypesAndUnits) {
    const ChangeLists lists = FillChangeLists(*state_, 0, {});
    ASSERT_FALSE(lists.targetOobIndex.empty());
    const int j = lists.targetOobIndex.front();
    const TypeDetails type = DescribeType(0, j);
    EXPECT_EQ(type.oobSlot, "OOB Slot: " + std::to_string(j));
    // Only the labels are checked here, since the figures after them depend on the type that
    // happens to come first.
    EXPECT_EQ(type.crew.rfind("Men : ", 0), 0u);
    EXPECT_EQ(type.cost.rfind("Cost @70: ", 0), 0u);
    const TypeDetails inactive = DescribeUnit(0, 10);
    EXPECT_EQ(inactive.name, "Inactive");
    EXPECT_EQ(inactive.weapons[3], " ---");
    const TypeDetails unit = DescribeUnit(0, 1); // either side's unit shows
    EXPECT_EQ(unit.name, NameCellText(gUnit[1].name, 15));
}

// A starter slot renationalised, renamed and given a new unit type, saved,
// then read by the game's own reader.
using StarterSlotRoundTrip = scurrantest::ScurranInstallation;

TEST_F(StarterSlotRoundTrip, EditedSavedAndLoadedByTheGame) {
    FixerState& state = *state_;
    const int slot = 1;
    ASSERT_TRUE(LoadSelectedScenario(state, slot, ScenarioSlotTitle(slot)).scenarioButtons);
    // The starter scenario fixes no unit numbers for the test, so it takes the first unit in use
    // on side 0.
    int mine = -1;
    for (int u = 0; u < kMaxUnits && mine < 0; ++u)
        if (gUnit[u].inUse && gUnit[u].side == 0) mine = u;
    ASSERT_GE(mine, 0);
    const ChangeLists lists = FillChangeLists(state, 0, {});
    ASSERT_FALSE(lists.targetOobIndex.empty());
    const int type = lists.targetOobIndex.back();
    std::vector<bool> checked(kMaxUnits, false);
    checked[mine] = true;
    ASSERT_EQ(ReplaceCheckedUnits(0, checked, type, false), 1);
    // Read after the replacement, so that the renaming below searches for the name the unit has
    // now.
    const std::string typeName = NameCellText(gUnit[mine].name, 15);
    // Read before the change, because the renationalising needs the nation to change from as well
    // as the new one, 7.
    const int enemyNation = gScenario.nation[1];
    ApplyRenationalise(state,
                       ReadRenationaliseChoice(std::to_string(enemyNation), "7", true, true));
    // Other units may carry the same name and be renamed too, so the count is only required to be
    // above zero.
    ASSERT_GT(RenameUnits(state, typeName, "Big Gun"), 0);
    RefreshUnitReport(state);
    ASSERT_TRUE(SaveButton(state, ui_, ScenarioSlotTitle(slot)));

    // Wipes the edited units and the enemy nation from memory, so the checks below can pass only
    // with values read back from the file.
    std::memset(gUnit, 0, sizeof gUnit);
    gScenario.nation[1] = 0;
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, slot, 0, nullptr), 1);
    EXPECT_EQ(+gUnit[mine].oobType, type);
    EXPECT_EQ(NameCellText(gUnit[mine].name, 15), "Big Gun");
    EXPECT_EQ(+gScenario.nation[1], 7);
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == 1) {
            // The new nation must be in each side 1 unit as well as in the scenario header.
            EXPECT_EQ(+gUnit[u].nation, 7) << u;
        }
}

} // namespace
