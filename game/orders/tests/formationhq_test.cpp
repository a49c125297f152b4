// Formations and their headquarters as the HQ menu, the rally point screen,
// the company structure and the new-HQ screen change them.
#include "data/formation.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/formationhq.h"
#include "orders/rules/newhq.h"

#include <gtest/gtest.h>

namespace {

class FormationHqTest : public BattleTest {
  protected:
    // Formation f of the side at the level, in use, with a headquarters unit
    // of the class at (x, y); returns the headquarters unit.
    int Formation(int f, int side, int level, int x = 5, int y = 5, int unitClass = 1) {
        const int hq = MakeUnit(side, unitClass, x, y);
        FormationRecord& r = gForm[f];
        r.inUse = 1;
        r.side = int16_t(side);
        r.level = uint8_t(level);
        r.designatedHq = int16_t(hq);
        r.higherHq = -1;
        gUnit[hq].formation = int16_t(f);
        return hq;
    }
    // A further unit of formation f.
    int Member(int f, int side, int x = 5, int y = 5) {
        const int u = MakeUnit(side, 1, x, y);
        gUnit[u].formation = int16_t(f);
        return u;
    }
};

TEST_F(FormationHqTest, PreviousFormationStepsBackAndWraps) {
    const int a = Formation(2, 0, 0);
    const int b = Formation(5, 0, 0);
    const int c = Formation(9, 0, 0);
    Formation(7, 1, 0); // the other side's formation is never taken
    EXPECT_EQ(PreviousFormationHq(c), b);
    EXPECT_EQ(PreviousFormationHq(b), a);
    // From the lowest formation the highest is taken.
    EXPECT_EQ(PreviousFormationHq(a), c);
}

TEST_F(FormationHqTest, PreviousFormationSkipsOffBoardAndAbsentHeadquarters) {
    const int a = Formation(1, 0, 0);
    const int artillery = Formation(3, 0, 0, 6, 6, 10);
    gUnit[artillery].offMapClass = 1;
    // A headquarters off the map whose only other unit is still to arrive.
    Formation(4, 0, 0, -1, -1);
    const int late = Member(4, 0, 8, 8);
    gUnit[late].reinforceTurn = 3;
    const int d = Formation(6, 0, 0);
    EXPECT_EQ(PreviousFormationHq(d), a);
    // Once it has arrived it stands in for its headquarters.
    gUnit[late].reinforceTurn = 0;
    EXPECT_EQ(PreviousFormationHq(d), late);
}

TEST_F(FormationHqTest, PreviousFormationAloneGivesTheSidesFirstUnit) {
    const int only = Formation(3, 1, 0);
    EXPECT_EQ(PreviousFormationHq(only), only);
}

TEST_F(FormationHqTest, FormationWithoutHeadquartersReadsNoUnit) {
    const int hq = Formation(0, 0, 0);
    gForm[0].designatedHq = -1;
    gForm[0].higherHq = -1;
    EXPECT_EQ(FormationHqUnit(0), -1);
    EXPECT_EQ(FormationHigherHq(0), -1);
    EXPECT_EQ(CompanyFormation(0), -1);
    gForm[0].designatedHq = 1000;
    EXPECT_EQ(FormationHqUnit(0), -1);
    // The platoon without a company changes only itself.
    EXPECT_EQ(ApplyRallyHexToCompany(0, 0, 7, 8), 1);
    EXPECT_EQ(+gForm[0].rallyX, 7);
    // With no formation that qualifies, the side's first unit.
    EXPECT_EQ(PreviousFormationHq(hq), hq);
}

// A company (formation 1) with platoons 2 and 3, another company (4) with
// platoon 5, and a formation of the other side.
class CompanyTest : public FormationHqTest {
  protected:
    void SetUp() override {
        FormationHqTest::SetUp();
        companyHq = Formation(1, 0, 1);
        Formation(2, 0, 0);
        Formation(3, 0, 0);
        otherHq = Formation(4, 0, 1);
        Formation(5, 0, 0);
        Formation(6, 1, 0);
        gForm[2].higherHq = gForm[3].higherHq = int16_t(companyHq);
        gForm[5].higherHq = int16_t(otherHq);
    }
    int companyHq = -1, otherHq = -1;
};

TEST_F(CompanyTest, RallyHexGoesToTheCompanyOrTheForce) {
    EXPECT_EQ(ApplyRallyHexToCompany(2, 0, 12, 14), 3); // from a platoon
    EXPECT_EQ(+gForm[1].rallyX, 12);
    EXPECT_EQ(+gForm[3].rallyY, 14);
    EXPECT_EQ(+gForm[5].rallyX, 0);
    EXPECT_EQ(ApplyRallyHexToCompany(4, 0, 9, 9), 2); // from the company itself
    EXPECT_EQ(+gForm[5].rallyX, 9);
    // The force: every formation of the side, the other side's untouched.
    EXPECT_EQ(ApplyRallyHexToForce(0, 0, 0), 5);
    EXPECT_EQ(+gForm[1].rallyX, 0);
    EXPECT_EQ(+gForm[5].rallyY, 0);
    gForm[6].rallyX = 4;
    EXPECT_EQ(ApplyRallyHexToForce(0, 3, 3), 5);
    EXPECT_EQ(+gForm[6].rallyX, 4);
}

// The platoons answer to a unit of the company that is not the one the
// company now designates: they are still the company's platoons.
TEST_F(CompanyTest, APlatoonsCompanyIsTheOneItsHigherHeadquartersLeads) {
    const int deputy = Member(1, 0);
    gForm[2].higherHq = gForm[3].higherHq = int16_t(deputy);
    EXPECT_EQ(ApplyRallyHexToCompany(2, 0, 12, 14), 3);
    EXPECT_EQ(+gForm[3].rallyX, 12);
    EXPECT_EQ(+gForm[5].rallyX, 0);
}

TEST_F(CompanyTest, CorePlatoonOnlyUnderACoreCompany) {
    gUnit[gForm[2].designatedHq].coreUnit = 1;
    EXPECT_FALSE(IsCrossAttachCandidate(2, 4, 1, 0)); // support company
    gUnit[otherHq].coreUnit = 1;
    EXPECT_TRUE(IsCrossAttachCandidate(2, 4, 1, 0));
    EXPECT_FALSE(IsCrossAttachCandidate(2, 1, 1, 0)); // its own company
    EXPECT_FALSE(IsCrossAttachCandidate(2, 5, 1, 0)); // a platoon
    EXPECT_FALSE(IsCrossAttachCandidate(2, 6, 1, 0)); // the other side
    // A support platoon may go under any company.
    EXPECT_TRUE(IsCrossAttachCandidate(3, 4, 1, 0));
    CrossAttachPlatoon(3, 4);
    EXPECT_EQ(gForm[3].higherHq, otherHq);
    EXPECT_EQ(CompanyFormation(3), 4);
}

TEST_F(CompanyTest, PromptsKeepOrStoreTheAnswer) {
    gForm[2].reactTurn = 99;
    StoreReactionTurn(2, -9999); // cancelled
    EXPECT_EQ(+gForm[2].reactTurn, 99);
    StoreReactionTurn(2, 5);
    EXPECT_EQ(+gForm[2].reactTurn, 5);
    struct LevelCase {
        int16_t answer;
        int level;
    };
    for (const LevelCase c : {LevelCase{0, 0}, {1, 1}, {2, 0}, {3, 3}, {7, 0}, {-9999, 0}}) {
        gForm[2].level = 2;
        StoreCommandLevel(2, c.answer);
        EXPECT_EQ(+gForm[2].level, c.level) << c.answer;
    }
}

TEST_F(CompanyTest, ControlOfExceptedClassesIsRefused) {
    EXPECT_TRUE(SetFormationControl(2, 1));
    EXPECT_EQ(+gFormCon[2], 1);
    EXPECT_TRUE(SetFormationControl(2, 0));
    EXPECT_EQ(+gFormCon[2], 0);
    for (int unitClass : {10, 44, 155, 156}) {
        gUnit[gForm[3].designatedHq].unitClass = uint8_t(unitClass);
        EXPECT_FALSE(SetFormationControl(3, 1)) << unitClass;
        EXPECT_EQ(+gFormCon[3], 0);
    }
    gForm[3].designatedHq = -1;
    EXPECT_FALSE(SetFormationControl(3, 1));
}

TEST_F(CompanyTest, NewHqRefusesSupportBeforeHeadquarters) {
    const int platoonHq = gForm[2].designatedHq;
    const int rifle = Member(2, 0);
    EXPECT_EQ(NewHqRefusalOf(rifle), kNewHqAllowed);
    EXPECT_EQ(NewHqRefusalOf(platoonHq), kNewHqHeadquarters);
    gForm[2].campMode = 2;
    EXPECT_EQ(NewHqRefusalOf(platoonHq), kNewHqSupportUnit);
    EXPECT_EQ(NewHqRefusalOf(rifle), kNewHqSupportUnit);
}

TEST_F(CompanyTest, NewHqPlacesTheUnitAfterThoseAlreadyThere) {
    const int rifle = Member(2, 0);
    const int target = gForm[5].designatedHq;
    Member(5, 0);
    Member(5, 1); // of the other side: not counted
    // Itself, its own formation and the other side change nothing.
    EXPECT_EQ(AssignToFormationOf(rifle, rifle, 0), kNewHqPickIgnored);
    EXPECT_EQ(AssignToFormationOf(rifle, gForm[2].designatedHq, 0), kNewHqPickIgnored);
    EXPECT_EQ(AssignToFormationOf(rifle, gForm[6].designatedHq, 0), kNewHqPickIgnored);
    EXPECT_EQ(AssignToFormationOf(rifle, -1, 0), kNewHqPickIgnored);
    EXPECT_EQ(gUnit[rifle].formation, 2);
    // A core unit may not join a support formation; a support unit may
    // join a core one.
    gUnit[rifle].coreUnit = 1;
    EXPECT_EQ(AssignToFormationOf(rifle, target, 0), kNewHqPickCoreRefused);
    EXPECT_EQ(gUnit[rifle].formation, 2);
    gUnit[rifle].coreUnit = 0;
    gUnit[target].coreUnit = 1;
    EXPECT_EQ(AssignToFormationOf(rifle, target, 0), kNewHqPickAssigned);
    EXPECT_EQ(gUnit[rifle].formation, 5);
    EXPECT_EQ(+gUnit[rifle].formPosition, 2);
}

} // namespace
