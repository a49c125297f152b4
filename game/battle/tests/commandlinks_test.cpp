// Command links at the end of a side's turn, with scripted draws.
#include "battle/rules/commandlinks.h"

#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

namespace {

using zrtest::DrawScript;

class CommandLinks : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gPref[kPrefCommand] = 1;
        gScenario.visibility = 10;
        gArtySupportMode = 0;
        hq_ = MakeUnit(0, 55, 5, 5);
        gForm[0].inUse = 1;
        gForm[0].side = 0;
        gForm[0].designatedHq = int16_t(hq_);
        gForm[0].higherHq = int16_t(hq_);
        gUnit[hq_].formation = 0;
        gUnit[hq_].leader = int16_t(hq_);
        gLeader[hq_].inUse = 1;
        gLeader[hq_].infantryCommand = 40;
        gLeader[hq_].armourCommand = 70;
    }
    // A unit of formation 0 at (x, y), with its leader's link drawn from.
    int Member(int unitClass, int x, int y, bool radio = false) {
        const int u = MakeUnit(0, unitClass, x, y);
        gUnit[u].formation = 0;
        gUnit[u].radio = radio;
        gUnit[u].experience = 0;
        return u;
    }
    int hq_ = -1;
};

TEST_F(CommandLinks, NearOrSightedUnitsAreInContactWithoutDraws) {
    const int near = Member(1, 9, 5);  // 4 hexes
    const int seen = Member(1, 5, 14); // 9 hexes, in sight over open ground
    gUnit[hq_].radio = 1;
    DrawScript none{};
    UpdateCommandLinks(0);
    EXPECT_EQ(+gUnit[near].commandLink, kInContact);
    EXPECT_EQ(+gUnit[seen].commandLink, kInContact);
    EXPECT_EQ(+gForm[0].commandLink, kInContact); // its own higher headquarters
}

TEST_F(CommandLinks, FarUnitsGoByRadioOrTheirRecoveryRolls) {
    gScenario.visibility = 0;
    gUnit[hq_].radio = 1;
    struct Case {
        const char* what;
        int unitClass;
        bool radio;
        int experience;
        std::vector<zrtest::ScriptedDraw> draws;
        int link;
    };
    const Case cases[] = {
        // Armour reads the armour rating (70): Random(70) above 10 is radio.
        {"armour by radio", 13, true, 0, {{70, 11}}, kRadioContact},
        // Infantry reads the infantry rating (40); the draw fails, then the
        // recovery rolls: Random(300) at most the experience wins.
        {"infantry regains on experience", 1, true, 50, {{40, 10}, {300, 50}}, kInContact},
        {"no radio, every roll fails", 1, false, 0, {{300, 1}, {99, 90}}, kOutOfContact},
        {"no radio, the far roll wins", 1, false, 0, {{300, 1}, {99, 91}}, kInContact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Member(c.unitClass, 35, 35, c.radio); // 30 hexes away
        gUnit[u].experience = uint8_t(c.experience);
        {
            DrawScript draws(c.draws);
            UpdateCommandLinks(0);
        }
        EXPECT_EQ(+gUnit[u].commandLink, +c.link);
        gUnit[u].inUse = 0;
    }
}

TEST_F(CommandLinks, CommandOffPutsEveryOnMapUnitInContact) {
    gPref[kPrefCommand] = 0;
    gScenario.visibility = 0;
    const int far = Member(1, 35, 35);
    const int offMap = Member(1, 35, 34, true);
    gUnit[offMap].offMapNow = 1;
    // Only the off-map unit draws: Random(200) above 10 gives contact.
    DrawScript draws{{200, 150}};
    UpdateCommandLinks(0);
    EXPECT_EQ(+gUnit[far].commandLink, kInContact);
    EXPECT_EQ(+gUnit[offMap].commandLink, kInContact);
}

TEST_F(CommandLinks, AHeadquartersWithoutLeaderRatesZero) {
    gScenario.visibility = 0;
    gUnit[hq_].leader = -1;
    gUnit[hq_].radio = 1;
    const int u = Member(1, 35, 35, true);
    // Random(0) answers 0 without a draw: no radio contact; recovery rolls follow.
    DrawScript draws{{300, 299}, {99, 0}};
    UpdateCommandLinks(0);
    EXPECT_EQ(+gUnit[u].commandLink, kOutOfContact);
}

TEST_F(CommandLinks, DemolitionChargesOfEitherSide) {
    const int mine = MakeUnit(1, 228, 20, 20);
    gUnit[mine].radio = 1;
    const int dead = MakeUnit(1, 228, 21, 20);
    gUnit[dead].radio = 1;
    gUnit[dead].status = kStatusAbandoned;
    const int freed = MakeUnit(1, 228, 22, 20); // a free record: no draw
    gUnit[freed].radio = 1;
    gUnit[freed].inUse = 0;
    DrawScript draws{{99, 11}};
    UpdateCommandLinks(0);
    EXPECT_EQ(+gUnit[mine].commandLink, kInContact);
    EXPECT_EQ(+gUnit[dead].commandLink, kOutOfContact);
}

} // namespace
