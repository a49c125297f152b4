/*
 * Checks RetreatMove when a vehicle's crew leaves it: what passes from tank to crew, which
 * conditions refuse the move, and how a failed attempt is undone. The fixture builds one tank with
 * a leader and a formation it heads, plus an order of battle on file that holds the crew type. The
 * tests work on the global unit, leader, formation and location tables, so those that loop over
 * cases rebuild the fixture for each one. RetreatMove returns the crew's slot, or -1 when nothing
 * was done.
 */
#include "combat/rules/abandon.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;

namespace {

constexpr int kNation = 12;
constexpr int kAbandonCrewClass = 54;

// A tank of nation 12 whose order of battle holds the crew type; the tank
// heads formation 3 as its number 3 and leads itself.
class AbandonTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        auto oob = TankAndSquadOob();
        // The crew type has to be changed before WriteOob, which stores the order of battle that
        // the crew is later read from. Its crew of 3 differs from the tank's 4 men, so a test can
        // tell which number was used.
        oob->units[kCrewUnitType].unitClass = kAbandonCrewClass;
        oob->units[kCrewUnitType].crew = 3;
        WriteOob(kNation, *oob);
        gScenario.nation[0] = kNation;
        gPref[kPrefMorale] = 1;
        tank = Unit(0, 13, 10, 10);
        UnitRecord& t = gUnit[tank];
        std::memcpy(t.name, "M4 Sherman", 10);
        t.nation = kNation;
        t.oobType = 10;
        CacheOobUnit(tank, -1, -1);
        // These fields are set after CacheOobUnit, so the test's values stand whatever that call
        // fills in.
        t.vehicle = 1;
        t.men = 4;
        t.menLost = 1;
        t.morale = 50;
        t.suppression = 40;
        t.status = kStatusRouted;
        t.formation = 3;
        t.formPosition = 3;
        t.target = 5;
        gForm[3].inUse = 1;
        gForm[3].designatedHq = int16_t(tank);
        gForm[3].hq = int16_t(tank);
        GiveLeader(tank, 60);
    }
    int tank = -1;
};

TEST_F(AbandonTest, TheCrewBecomesAUnitOfItsOwnAndTakesTheHeadquartersRole) {
    struct Case {
        const char* name;
        // The suppression and crewStatus columns are expected results for the crew; the others are
        // inputs. In the second case 40 + 99 would make 139, but the crew is expected to hold 99,
        // and to be routed although the tank was ready.
        int force, speed, status, extra, suppression, crewStatus;
    } cases[] = {
        {"an immobile routed tank", 0, 0, kStatusRouted, 0, 40, kStatusRouted},
        {"forced out of a mobile tank with 99 more", 1, 3, kStatusReady, 99, 99, kStatusRouted},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown once more, so this pair
        // keeps the calls balanced while giving each case fresh tables.
        TearDown();
        SetUp();
        gUnit[tank].speed = uint8_t(c.speed);
        gUnit[tank].status = uint8_t(c.status);
        int crew;
        {
            // The braces end the life of draws right after RetreatMove, before the checks run.
            DrawPrefix draws({}, 299);
            crew = RetreatMove(tank, c.force, c.extra);
        }
        // This has to stop the test, as a result of -1 would be used as an index below.
        ASSERT_GE(crew, 0) << c.name;
        ASSERT_NE(crew, tank) << c.name;
        const UnitRecord& t = gUnit[tank];
        const UnitRecord& r = gUnit[crew];
        // The unary plus turns small integer fields into int, so a failure prints a number and not
        // a character.
        EXPECT_EQ(+r.inUse, 1) << c.name;
        EXPECT_EQ(+r.oobType, kCrewUnitType) << c.name;
        EXPECT_EQ(+r.unitClass, kAbandonCrewClass) << c.name; // from the nation's order of battle
        EXPECT_EQ(+r.nation, kNation) << c.name;
        EXPECT_EQ(+r.vehicle, 0) << c.name;
        // The tank is number 3 in its formation; its crew is expected as 53, which is 50 higher.
        EXPECT_EQ(+r.formPosition, 53) << c.name;
        EXPECT_EQ(+r.men, 4) << c.name;
        EXPECT_EQ(+r.menLost, 0) << c.name;
        EXPECT_EQ(+r.damage, 1) << c.name; // the tank's men lost
        EXPECT_EQ(+r.suppression, +c.suppression) << c.name;
        EXPECT_EQ(+r.status, +c.crewStatus) << c.name;
        EXPECT_EQ(+r.maxFireRange, 1) << c.name;
        EXPECT_EQ(+r.target, -1) << c.name;
        EXPECT_EQ(+t.men, 0) << c.name;
        EXPECT_EQ(+t.status, kStatusAbandoned) << c.name;
        EXPECT_EQ(+t.target, -1) << c.name;
        // The link runs both ways: each record holds the other's slot.
        EXPECT_EQ(+t.crewLink, crew) << c.name;
        EXPECT_EQ(+r.crewLink, tank) << c.name;
        EXPECT_EQ(+t.leader, -1) << c.name;
        // A leader's slot equals the slot of the unit it leads, so handing over the leader means
        // filling the crew's entry and freeing the tank's.
        EXPECT_EQ(+r.leader, crew) << c.name;
        EXPECT_EQ(+gLeader[crew].unit, crew) << c.name;
        EXPECT_EQ(+gLeader[crew].inUse, 1) << c.name;
        EXPECT_EQ(+gLeader[tank].inUse, 0) << c.name;
        EXPECT_EQ(+gForm[3].designatedHq, crew) << c.name;
        EXPECT_EQ(+gForm[3].hq, crew) << c.name;
        EXPECT_EQ(+gLoc[crew].x, 10) << c.name;
        EXPECT_EQ(+gLoc[crew].y, 10) << c.name;
        // Loops over units stop at gUnitCount, so it must lie above the new slot.
        EXPECT_GT(gUnitCount, crew) << c.name;
    }
}

TEST_F(AbandonTest, RefusedAbandonmentChangesNothing) {
    struct Case {
        const char* name;
        // A unit of 0 stands for the fixture's tank; other values are passed on as they are. The
        // last three cases use force 1, which gets past speed and status, so the refusal must come
        // from the condition in the case's name.
        int unit, force, speed, status, vehicle, offMap;
    } cases[] = {
        {"retreating with speed 3, no force", 0, 0, 3, kStatusRetreating, 1, 0},
        {"immobile but Pinned, no force", 0, 0, 0, kStatusPinned, 1, 0},
        {"no crew to leave", 0, 1, 0, kStatusRouted, 0, 0},
        {"off the map", 0, 1, 0, kStatusRouted, 1, 1},
        {"slot 1000", kMaxUnits, 1, 0, kStatusRouted, 1, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UnitRecord& t = gUnit[tank];
        t.speed = uint8_t(c.speed);
        t.status = uint8_t(c.status);
        t.vehicle = uint8_t(c.vehicle);
        t.offMapNow = uint8_t(c.offMap);
        // The copy is taken after the case's own changes and covers the whole table, so a write to
        // any slot shows up, not just one to the tank.
        const std::vector<UnitRecord> before(gUnit, gUnit + kMaxUnits);
        const int count = gUnitCount;
        EXPECT_EQ(RetreatMove(c.unit == 0 ? tank : c.unit, c.force, 0), -1) << c.name;
        EXPECT_EQ(std::memcmp(before.data(), gUnit, sizeof gUnit), 0) << c.name;
        EXPECT_EQ(gUnitCount, count) << c.name;
    }
}

TEST_F(AbandonTest, ACrewTypeThatCannotBeLoadedGivesTheNewSlotBack) {
    // The tank's own nation field stays 12, so this test relies on the crew type being looked up
    // by the scenario's nation for side 0.
    gScenario.nation[0] = 40; // no order of battle for this nation
    const UnitRecord tankBefore = gUnit[tank];
    const int count = gUnitCount;
    const int units = CountUnits(0);
    const int slot = tank + 1; // the slot the crew would have taken
    // The same unforced call succeeds for a routed, immobile tank when the crew type can be
    // loaded, so here the missing order of battle is what refuses it.
    EXPECT_EQ(RetreatMove(tank, 0, 0), -1);
    EXPECT_EQ(std::memcmp(&tankBefore, &gUnit[tank], sizeof tankBefore), 0);
    EXPECT_EQ(+gUnit[slot].inUse, 0);
    EXPECT_EQ(+gUnit[slot].name[0], 0); // no copy of the tank stays behind
    EXPECT_EQ(+gUnit[slot].oobType, 0);
    EXPECT_EQ(gUnitCount, count);
    EXPECT_EQ(CountUnits(0), units);
    // An x of -1 means the freed slot no longer stands on the map.
    EXPECT_EQ(+gLoc[slot].x, -1);
}

} // namespace
