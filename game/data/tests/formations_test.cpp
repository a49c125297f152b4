/*
 * Tests how formations are numbered, lettered, walked and repaired, and how a lost or misplaced
 * headquarters is replaced. The tests set up gForm, gUnit and gLeader directly, call one rule and
 * read the same tables back. Slots come from NewFormation and MakeUnit, and the order in which
 * they are made matters where a test expects the first fitting one to be chosen.
 */
#include "data/formation.h"
#include "data/leader.h"
#include "data/rules/rebuild.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <string>

namespace {

class Formations : public BattleTest {
  protected:
    // Marks the slot as used after a successful allocation, so that the next allocation sees it
    // taken. A failed one passes its negative result on to the caller.
    int NewFormation(int side) {
        const int f = AllocateFormation(side);
        if (f >= 0) gForm[f].inUse = 1;
        return f;
    }
};

} // namespace

// After Z the letters go on in pairs: 399 is 15 times 26 plus 9, which gives O (the 15th letter)
// and J. 701 would be ZZ, so 702 has no two-letter form and gives an empty string, as -1 does.
TEST(FormationLetters, ByNumber) {
    const struct {
        int number;
        const char* letters;
    } cases[] = {{0, "A"},   {2, "C"},    {25, "Z"}, {26, "AA"}, {27, "AB"},
                 {52, "BA"}, {399, "OJ"}, {-1, ""},  {702, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(FormationNumberLetters(c.number), c.letters) << c.number;
}

TEST_F(Formations, NumbersAreTheLowestFree) {
    const int f0 = NewFormation(0), f1 = NewFormation(0), f2 = NewFormation(0),
              f3 = NewFormation(0);
    EXPECT_EQ(+gForm[f3].number, 3);
    EXPECT_EQ(+gForm[f2].number, 2);
    // Clearing the third formation leaves a gap at 2 below the used 3, and the next one must fill
    // it rather than take 4.
    ClearFormation(f2);
    const int again = NewFormation(0);
    EXPECT_EQ(+gForm[again].number, 2);
    EXPECT_STREQ(FormationLetters(again), "C");
    EXPECT_EQ(+gForm[NewFormation(1)].number, 0); // numbers count per side
    EXPECT_STREQ(FormationLetters(f2 + 100), "");
    EXPECT_STREQ(FormationLetters(-3), "");
    (void)f0;
    (void)f1;
}

TEST_F(Formations, TwoHundredASide) {
    for (int i = 0; i < 200; ++i)
        ASSERT_GE(NewFormation(0), 0);
    EXPECT_EQ(AllocateFormation(0), -1);
    EXPECT_GE(AllocateFormation(1), 0);
}

// The other side's formation b lies between a and c, so each step has to pass over it as well as
// wrap at the ends. A side's only formation is its own neighbour.
TEST_F(Formations, WalkingWraps) {
    const int a = NewFormation(0), b = NewFormation(1), c = NewFormation(0);
    EXPECT_EQ(NextFormationOfSide(c, 0), a);
    EXPECT_EQ(NextFormationOfSide(a, 0), c);
    EXPECT_EQ(NextFormationOfSide(b, 1), b);
    EXPECT_EQ(PrevFormationOfSide(a, 0), c);
    EXPECT_EQ(CountFormationsOfSide(0), 2);
}

// All three start with number 0: the first keeps it and the others move to 1 and 2. Both bad
// higher headquarters, 999 and -1, end at u, the only unit made here.
TEST_F(Formations, RebuildMakesNumbersUniqueAndLinksValid) {
    const int a = NewFormation(0), b = NewFormation(0), c = NewFormation(0);
    for (int f : {a, b, c})
        gForm[f].number = 0;
    const int u = MakeUnit(0, 1);
    gForm[a].higherHq = 999; // a unit not in use
    gForm[b].higherHq = -1;
    gUnit[u].leader = 555; // a leader of another slot
    RebuildFormations();
    EXPECT_EQ(+gForm[a].number, 0);
    EXPECT_EQ(+gForm[b].number, 1);
    EXPECT_EQ(+gForm[c].number, 2);
    EXPECT_EQ(+gForm[a].higherHq, u);
    EXPECT_EQ(+gForm[b].higherHq, u);
    EXPECT_EQ(+gUnit[u].leader, u);
    EXPECT_EQ(+gLeader[u].unit, u);
    EXPECT_EQ(+gLeader[u].inUse, 1);
}

// The destroyed unit is made before the live one, so a choice that ignored status 5 could fall on
// it.
TEST_F(Formations, ALostHeadquartersIsReplaced) {
    const int f = NewFormation(0);
    const int hq = MakeUnit(0, 55), dead = MakeUnit(0, 1), live = MakeUnit(0, 1);
    for (int u : {hq, dead, live})
        gUnit[u].formation = static_cast<int16_t>(f);
    gForm[f].hq = static_cast<int16_t>(hq);
    gLeader[hq].inUse = 1;
    gUnit[hq].status = 5;
    gUnit[dead].status = 5;
    ReplaceLostHq(hq, true);
    EXPECT_EQ(+gLeader[hq].inUse, 0);
    EXPECT_EQ(+gForm[f].hq, live);
    EXPECT_EQ(+gForm[f].designatedHq, live);

    // Only destroyed units left: no headquarters.
    gLeader[live].inUse = 1;
    gUnit[live].status = 5;
    ReplaceLostHq(live, false);
    EXPECT_EQ(+gForm[f].hq, -1);
}

TEST_F(Formations, FixFormationLeaderSwapsWithTheFirstMannedHeadquartersPosition) {
    const int f = NewFormation(0);
    const int a = MakeUnit(0, 1), b = MakeUnit(0, 1);
    for (int u : {a, b})
        gUnit[u].formation = static_cast<int16_t>(f);
    gUnit[a].formPosition = 2;
    gUnit[a].leader = static_cast<int16_t>(a);
    gUnit[b].formPosition = 0;
    gUnit[b].men = 4;
    gUnit[b].leader = static_cast<int16_t>(b);
    gForm[f].designatedHq = static_cast<int16_t>(a);
    FixFormationLeader(f);
    // The post goes to b, at position 0 with men, and the two units trade leaders, so neither
    // leader is lost or shared.
    EXPECT_EQ(+gForm[f].designatedHq, b);
    EXPECT_EQ(+gUnit[b].leader, a);
    EXPECT_EQ(+gUnit[a].leader, b);
    gForm[f].designatedHq = -1;
    FixFormationLeader(f); // no headquarters: nothing happens
    EXPECT_EQ(+gForm[f].designatedHq, -1);
}

TEST_F(Formations, FixFormationLeaderPassesOverAFreedSlot) {
    const int f = NewFormation(0);
    const int gone = MakeUnit(0, 1), a = MakeUnit(0, 1), b = MakeUnit(0, 1);
    for (int u : {gone, a, b}) {
        gUnit[u].formation = static_cast<int16_t>(f);
        gUnit[u].men = 4;
        gUnit[u].leader = static_cast<int16_t>(u);
    }
    // Only a is moved off position 0, so both the freed slot and b would fit by position and men.
    // The freed one was made first, and only its not being in use rules it out.
    gUnit[a].formPosition = 2;
    RemoveUnitFromMap(gone); // the freed slot keeps its formation, men and position 0
    gForm[f].designatedHq = static_cast<int16_t>(a);
    FixFormationLeader(f);
    EXPECT_EQ(+gForm[f].designatedHq, b);
    // The freed slot must also keep its own leader, which shows that no swap touched it.
    EXPECT_EQ(+gUnit[gone].leader, gone);
}
