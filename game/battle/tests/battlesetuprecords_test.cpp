// The set-up steps the main menu, the battle set-up and the map review call:
// the month and visibility steppers stay in their ranges, and the review's
// reveal uncovers units, unit markers, mines and obstacles but no other
// objects.
#include "battle/rules/battlesetuprecords.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

namespace {

// Each test writes the scenario or map records directly, runs a set-up step and reads the same
// records back. The steppers are tried one step at a time from a freshly written value, and the
// reveal runs once over a set of objects picked at the edges of the index ranges.
class BattleSetupRecords : public BattleTest {};

TEST_F(BattleSetupRecords, MonthStepsWrapRoundTheYear) {
    struct Case {
        int month;
        bool forward;
        int after;
    };
    // Month 0 lies outside the year, yet a step back from it must also land on 12, just as from 1.
    const Case cases[] = {
        {6, true, 7}, {12, true, 1}, {6, false, 5}, {1, false, 12}, {0, false, 12}};
    for (const Case& c : cases) {
        gScenario.month = uint8_t(c.month);
        StepBattleMonth(c.forward);
        EXPECT_EQ(gScenario.month, c.after) << c.month << (c.forward ? " on" : " back");
    }
}

TEST_F(BattleSetupRecords, VisibilityStaysBetweenOneAndTheLimit) {
    struct Case {
        const char* what;
        int visibility;
        bool raise;
        int limit;
        bool changed;
        int after;
    };
    // A value already above the limit is left alone, not pulled down: 12 with a limit of 10 stays
    // 12 and reports no change.
    const Case cases[] = {
        {"raised below the limit", 5, true, 99, true, 6},
        {"not raised at the limit", 99, true, 99, false, 99},
        {"not raised past a lower limit", 12, true, 10, false, 12},
        {"lowered above 1", 2, false, 99, true, 1},
        {"not lowered at 1", 1, false, 99, false, 1},
    };
    for (const Case& c : cases) {
        gScenario.visibility = uint8_t(c.visibility);
        // The limit goes to the raise alone; the lowering rows carry 99 just to fill the field.
        const bool changed = c.raise ? RaiseVisibility(c.limit) : LowerVisibility();
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(gScenario.visibility, c.after) << c.what;
    }
}

TEST_F(BattleSetupRecords, RevealUncoversUnitsMarkersMinesAndObstaclesOnly) {
    struct Case {
        int object;
        bool shown;
    };
    const Case cases[] = {
        {0, true},
        {kMaxUnits - 1, true},
        {kMaxUnits, false},
        {kMarkerBase + 199, false},
        {kMarkerBase + 200, true},
        {kFireMarkerBase - 1, true},
        {kFireMarkerBase, false},
        {kMineObjectBase - 1, false},
        {kMineObjectBase, true},
        {kDecorationBase - 1, true},
        {kDecorationBase, false},
    };
    // Hidden is set first, so a 0 afterwards can come from nothing but the reveal.
    for (const Case& c : cases)
        gLoc[c.object].hidden = 1;
    RevealAllMapObjects();
    for (const Case& c : cases)
        EXPECT_EQ(gLoc[c.object].hidden, c.shown ? 0 : 1) << "object " << c.object;
}

} // namespace
