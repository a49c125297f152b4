/*
 * Checks when the computer sets off a demolition charge. DemolitionChance turns the enemy units
 * close to the charge into a percentage, and AiDetonateDemolitions compares a draw from 100 with
 * it, once the charge and the side have passed its gates. The tests take these apart: first the
 * chance alone, then the gates with no draw scripted, then the draw on both sides of its limit.
 * The fixture puts one charge ready to go off on the map, and each case changes that state before
 * the rule is called.
 */
#include "ai/rules/demolitionorders.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <functional>
#include <gtest/gtest.h>

using zrtest::DrawPrefix;
using zrtest::DrawScript;

namespace {

constexpr int kDemolition = 228;
constexpr int kInfantry = 1;
constexpr int kEngineer = 20;
constexpr int kMediumTank = 13;

// A charge of side 1 at (20, 20) with a radio and in contact, holding one
// explosive charge; the computer plays side 1 in turn 1.
class DemolitionTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, as the charge is placed in the state that it prepares.
        CombatScreenTest::SetUp();
        gCompSide = 1;
        charge = Unit(1, kDemolition, 20, 20);
        gUnit[charge].radio = 1;
        gUnit[charge].commandLink = 2;
        Arm(charge, 0, Weapon(8, 20, 0, 1, 5), 1);
    }

  public:
    // An enemy of the charge (side 0) at (x, y) with its men, in sight.
    int Enemy(int unitClass, int x, int y, int men) {
        const int u = Unit(0, unitClass, x, y);
        gUnit[u].men = uint8_t(men);
        gLoc[u].hidden = 0;
        return u;
    }
    // Statuses are ordered, so destroyed and everything ranked above it count as gone off.
    bool ChargeWentOff() const { return gUnit[charge].status >= kStatusDestroyed; }

    // Public, like Enemy, because the cases reach it through a DemolitionTest reference. A test
    // body belongs to a derived class, which may not use protected members that way.
    int charge = 0;
};

struct ChanceCase {
    const char* name;
    std::function<void(DemolitionTest&)> setUp;
    int chance;
};

TEST_F(DemolitionTest, ChanceGrowsWithTheMenNextToTheCharge) {
    const ChanceCase cases[] = {
        {"nobody near", [](DemolitionTest&) {}, 0},
        // At least 30, + 5 men, + 3 x 5 for a soft target.
        {"a squad next to it", [](DemolitionTest& t) { t.Enemy(kInfantry, 21, 20, 5); }, 50},
        {"a squad on its hex", [](DemolitionTest& t) { t.Enemy(kInfantry, 20, 20, 5); }, 50},
        {"a tank next to it",
         [](DemolitionTest& t) {
             // The armour keeps the tank from counting as a soft target, so only its men are
             // added: 30 + 4 = 34.
             const int tank = t.Enemy(kMediumTank, 21, 20, 4);
             gUnit[tank].armour[1][kAmmoAp] = 50;
         },
         34},
        {"an engineer sets it off", [](DemolitionTest& t) { t.Enemy(kEngineer, 21, 20, 1); }, 90},
        {"two squads reach the cap",
         [](DemolitionTest& t) {
             // One squad of 10 would give 30 + 10 + 3 x 10 = 70. The second one takes the sum past
             // 90, where it is cut off.
             t.Enemy(kInfantry, 21, 20, 10);
             t.Enemy(kInfantry, 19, 20, 10);
         },
         90},
        {"a retreating squad counts",
         [](DemolitionTest& t) { gUnit[t.Enemy(kInfantry, 21, 20, 5)].status = kStatusRetreating; },
         50},
        {"a routed squad does not",
         [](DemolitionTest& t) { gUnit[t.Enemy(kInfantry, 21, 20, 5)].status = kStatusRouted; }, 0},
        {"a hidden squad does not",
         [](DemolitionTest& t) { gLoc[t.Enemy(kInfantry, 21, 20, 5)].hidden = 1; }, 0},
        {"an airborne unit does not",
         [](DemolitionTest& t) { gUnit[t.Enemy(kInfantry, 21, 20, 5)].airborne = 1; }, 0},
        {"an absent unit does not",
         [](DemolitionTest& t) { gUnit[t.Enemy(kInfantry, 21, 20, 5)].offMapNow = 1; }, 0},
        {"two hexes away does not", [](DemolitionTest& t) { t.Enemy(kInfantry, 22, 20, 5); }, 0},
        {"the charge's own side does not",
         [](DemolitionTest& t) { gLoc[t.Enemy(kInfantry, 21, 20, 5)].side = 1; }, 0},
    };
    for (const ChanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once for the whole test, so each case renews it by hand.
        // Tearing down first keeps the calls paired, and the last set-up is closed by the
        // framework.
        TearDown();
        SetUp();
        c.setUp(*this);
        EXPECT_EQ(DemolitionChance(charge), c.chance);
    }
}

struct GateCase {
    const char* name;
    std::function<void(DemolitionTest&)> setUp;
};

TEST_F(DemolitionTest, OnlyAChargeInContactIsAskedAndOnlyForTheComputer) {
    const GateCase cases[] = {
        {"no radio", [](DemolitionTest& t) { gUnit[t.charge].radio = 0; }},
        {"out of command", [](DemolitionTest& t) { gUnit[t.charge].commandLink = 0; }},
        {"off the map", [](DemolitionTest& t) { gUnit[t.charge].offMapNow = 1; }},
        {"before turn 1", [](DemolitionTest&) { gScenario.turn = 0; }},
        {"a side the player commands", [](DemolitionTest&) { gCompSide = 0; }},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // An engineer next to the charge would give a chance of 90, so it is the gate alone that
        // holds the charge back.
        Enemy(kEngineer, 21, 20, 3);
        c.setUp(*this);
        {
            // The script is empty because a closed gate must end the matter before any number is
            // drawn.
            DrawScript script({});
            AiDetonateDemolitions(1);
        }
        EXPECT_FALSE(ChargeWentOff());
    }
}

TEST_F(DemolitionTest, ChargeGoesOffWhenTheDrawIsBelowTheChance) {
    // Chance 50 from a squad of 5 next to it.
    Enemy(kInfantry, 21, 20, 5);
    {
        // The draw must be strictly below the chance: 50 leaves the charge whole, so the same
        // charge can serve again below, where 49 sets it off.
        DrawScript script({{100, 50}});
        AiDetonateDemolitions(1);
    }
    EXPECT_FALSE(ChargeWentOff());
    {
        // The blast's own draws are not this rule's.
        DrawPrefix script({{100, 49}}, 0);
        AiDetonateDemolitions(1);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_TRUE(ChargeWentOff());
}

TEST_F(DemolitionTest, ComputerSetsOffTheChargesOfEitherSide) {
    // The computer plays side 0 here; the charge belongs to side 1.
    gCompSide = 0;
    // Enemy is meant from the charge's view: this engineer is of side 0, the side the computer
    // plays here.
    Enemy(kEngineer, 21, 20, 1);
    {
        // 89 is the highest draw that still lies below the engineer's chance of 90.
        DrawPrefix script({{100, 89}}, 0);
        AiDetonateDemolitions(0);
    }
    EXPECT_TRUE(ChargeWentOff());
}

} // namespace
