/*
 * Checks how AddSuppression turns a unit's suppression and morale into a status, and which units
 * it resets or leaves alone. The fixture switches the morale preference on and builds units with
 * chosen values; the tests call AddSuppression, often with 0, and read the record back.
 */
#include "combat/rules/suppression.h"
#include "data/battlestate.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

namespace {

class Suppression : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gPref[kPrefMorale] = 1;
    }
    int Unit(int unitClass, int morale, int suppression) {
        const int u = MakeUnit(0, unitClass, 5, 5);
        gUnit[u].morale = static_cast<uint8_t>(morale);
        gUnit[u].suppression = static_cast<uint8_t>(suppression);
        return u;
    }
};

} // namespace

TEST_F(Suppression, StatusBandsForMorale50) {
    const struct {
        int suppression, status;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {16, 1}, {17, 2}, {25, 2}, {26, 3}, {99, 3}};
    for (const auto& c : cases) {
        const int u = Unit(1, 50, c.suppression);
        AddSuppression(u, 0); // re-evaluates only
        // Unary plus promotes the field to int, so a failed check on a byte prints a number and
        // not a character.
        EXPECT_EQ(+gUnit[u].status, c.status) << c.suppression;
        EXPECT_EQ(+gUnit[u].suppression, c.suppression);
    }
}

TEST_F(Suppression, RulesOfTheRecord) {
    // A suppressed unit never drops to 0 through the rule.
    const int a = Unit(1, 50, 30);
    // 30 - 60 would be -30; the result stops at 1, inside the lowest status band.
    AddSuppression(a, -60);
    EXPECT_EQ(+gUnit[a].suppression, 1);
    EXPECT_EQ(+gUnit[a].status, 0);
    // Pinned foot troops count as stationary; a pinned tank keeps its moves.
    const int foot = Unit(1, 50, 10), tank = Unit(13, 50, 10);
    gUnit[tank].motorised = 1;
    gUnit[foot].hexesMoved = gUnit[tank].hexesMoved = 3;
    // Suppression 10 at morale 50 lies in the 6 to 16 band of the first test.
    AddSuppression(foot, 0);
    AddSuppression(tank, 0);
    EXPECT_EQ(+gUnit[foot].hexesMoved, 0);
    EXPECT_EQ(+gUnit[tank].hexesMoved, 3);
    // Aircraft, gliders, demolitions, the destroyed and morale switched off.
    const int plane = Unit(44, 50, 40);
    // The sum of 60 is not kept: the plane ends at 1 with status 0.
    AddSuppression(plane, 20);
    EXPECT_EQ(+gUnit[plane].suppression, 1);
    EXPECT_EQ(+gUnit[plane].status, 0);
    const int glider = Unit(47, 50, 90);
    AddSuppression(glider, 0);
    EXPECT_EQ(+gUnit[glider].status, 0);
    const int charge = Unit(228, 50, 0), wreck = Unit(13, 50, 0);
    gUnit[wreck].status = kStatusDestroyed;
    AddSuppression(charge, 50);
    AddSuppression(wreck, 50);
    AddSuppression(-1, 50);
    AddSuppression(gUnitCount, 50);
    EXPECT_EQ(+gUnit[charge].suppression, 0);
    EXPECT_EQ(+gUnit[wreck].suppression, 0);
    gPref[kPrefMorale] = 0;
    // With morale on, 90 would lie in the band from 26 up, which gives status 3.
    const int calm = Unit(1, 50, 90);
    AddSuppression(calm, 0);
    EXPECT_EQ(+gUnit[calm].status, 0);
}
