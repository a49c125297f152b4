#include "combat/rules/combatflags.h"
#include "combat/rules/softhits.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using zrtest::DrawScript;

namespace {

// Side 0's rifle squad fires at side 1's squad of 9 seen men, 2 hexes east;
// both of morale 100.
class SoftHitsTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        firer = Unit(0, 1, 18, 20);
        std::memcpy(gUnit[firer].name, "Rifles", 7);
        target = Unit(1, 1, 20, 20, 50);
        std::memcpy(gUnit[target].name, "Grenadiers", 11);
        gUnit[firer].morale = gUnit[target].morale = 100;
        gUnit[target].men = 9;
        gLoc[target].hidden = 0;
    }

    int firer = -1, target = -1;
};

TEST_F(SoftHitsTest, LossesOfAllTheMenDestroyWithoutACasualtyLine) {
    gUnit[target].men = 2;
    gUnit[target].experience = 0;
    ApplyHitsToSoftTarget(target, 0, 1, 200, firer);
    EXPECT_EQ(+gUnit[target].status, kStatusDestroyed);
    EXPECT_TRUE(Printed(" Grenadiers DESTROYED    "));
    EXPECT_FALSE(Printed("CASUALT"));
}

TEST_F(SoftHitsTest, AHitVehicleBurnsOnTheWarheadDraw) {
    // A truck of 5 men, one man lost to P 100; warhead 5 burns it below 40.
    const int truck = Unit(1, 27, 20, 19, 50);
    gUnit[truck].vehicle = 1;
    gUnit[truck].morale = 100;
    gLoc[truck].hidden = 0;
    for (const int draw : {39, 40}) {
        UnitRecord& u = gUnit[truck];
        u.men = 5;
        u.status = kStatusReady;
        u.suppression = u.damage = 0;
        ClearLines();
        {
            // Burning: no man of the crew gets out (draws 20, 150 and 100), the
            // wreck's two flame sprites are drawn, and the truck shakes the
            // squad a hex away and itself, twice.
            std::initializer_list<zrtest::ScriptedDraw> burns = {
                {300, 299}, {300, 299}, {300, 299}, {100, 39},  {20, 0},    {150, 149}, {100, 0},
                {3, 0},     {3, 0},     {300, 299}, {3, 0},     {300, 299}, {300, 299}, {3, 0},
                {300, 299}, {3, 0},     {300, 299}, {300, 299}, {3, 0}};
            // Surviving, the truck takes the morale draw of dispersal, which a
            // crewed vehicle never goes on to.
            std::initializer_list<zrtest::ScriptedDraw> survives = {
                {300, 299}, {300, 299}, {300, 299}, {100, 40}, {3, 0}, {12, 0}, {100, 0}};
            DrawScript script(draw == 39 ? burns : survives);
            ApplyHitsToSoftTarget(truck, 0, 5, 100, firer);
        }
        EXPECT_EQ(Printed(" DESTROYED    "), draw == 39) << draw;
        EXPECT_EQ(Printed(" 1 CASUALTY  (1)    "), draw == 40) << draw;
    }
}

TEST_F(SoftHitsTest, MeleeAtPointBlankIsAnnounced) {
    gScenario.nation[0] = 12; // one extra loss in ten
    gUnit[target].experience = 0;
    gLoc[firer].x = 20;
    DrawScript script({{300, 299},
                       {300, 299},
                       {300, 299}, // under fire
                       {10, 0},    // the melee draw
                       {300, 299},
                       {300, 299},
                       {300, 299},
                       {300, 299},
                       {3, 0},
                       {100, 0},
                       {99, 0}, // retreat direction
                       {12, 11},
                       {12, 0},  // the squad holds
                       {100, 0}, // its morale keeps it together
                       {5, 0}}); // no hitting the deck
    ApplyHitsToSoftTarget(target, 0, 1, 100, firer);
    EXPECT_TRUE(Printed("Rifles cause 1 casualties to Grenadiers in melee"));
    EXPECT_TRUE(Printed(" 2 men are CASUALTIES  (2)   "));
    EXPECT_EQ(+gUnit[target].men, 7);
}

struct PullBackCase {
    const char* name;
    int dugIn, firerX, order;
    bool turns;
};

TEST_F(SoftHitsTest, PullingBackNeedsAnOpenPositionOrCloseFire) {
    // Damage above the men: the squad pulls back at once, turning to its
    // home edge (west), unless an area order or a dug-in position at range
    // holds it. Its side is Japanese, who never surrender, so a squad that
    // stays next to the firer is still there afterwards.
    gScenario.nation[1] = 5;
    const PullBackCase cases[] = {
        {"in the open at 2 hexes", 0, 18, -1, true},
        {"dug in at 2 hexes", 1, 18, -1, false},
        {"dug in at 1 hex", 1, 19, -1, true},
        {"on a bombarded hex", 0, 18, 1001, false},
    };
    for (const PullBackCase& c : cases) {
        SetRandomSeed(7);
        UnitRecord& u = gUnit[target];
        u.men = 5;
        u.damage = 10;
        u.menLost = 255;
        u.status = kStatusReady;
        u.suppression = 0;
        u.dugIn = uint8_t(c.dugIn);
        u.hullFacing = 0;
        gLoc[target].dir[0] = 0;
        gLoc[firer].x = int16_t(c.firerX);
        gUnit[firer].target = int16_t(c.order);
        ApplyHitsToSoftTarget(target, 0, 1, 100, firer);
        EXPECT_EQ(+u.men, 4) << c.name;
        EXPECT_EQ(+u.menLost, 255) << c.name << ": men lost stays at its top";
        EXPECT_EQ(+gLoc[target].dir[0], c.turns ? 3 : 0) << c.name;
        EXPECT_EQ(+u.hullFacing, c.turns ? 180 : 0) << c.name;
    }
}

TEST_F(SoftHitsTest, UnitsOutsideTheTableAreLeftAlone) {
    DrawScript script({});
    ApplyHitsToSoftTarget(-1, 10, 1, 300, firer);
    ApplyHitsToSoftTarget(1000, 10, 1, 300, firer);
    EXPECT_TRUE(Lines().empty());
}

} // namespace
