// Automatic deployment: both forces lined up along their map edges, one
// side of a campaign battle, a formation around a hex (never on a mine while
// a clean hex remains), the objective flags, and the map edges by nation.
#include "orders/rules/autodeploy.h"

#include "combat/tests/drawscript.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <cstring>
#include <vector>

namespace {

using zrtest::DrawPrefix;

// The first class of the movement kind (and of the category, when given).
int ClassOfKind(int kind, int category = -1) {
    // The search starts at class 1, so a result above 0 means a class was found; that is why
    // callers assert ASSERT_GT(cls, 0) before they make a unit with it.
    for (int c = 1; c < kUnitClasses; ++c)
        if (UnitClassMobility[c] == kind && (category < 0 || UnitClassCategory[c] == category) &&
            c != 228)
            return c;
    return -1;
}

// Starts each test with player 1 on edge 0 (the low columns), player 2 on edge 1 (the high
// columns) and both missions set to advance, under which player 2 does not dig in. Tests that need
// another edge or mission overwrite gScenario after this.
class AutoDeploy : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        infantry_ = ClassOfKind(kMobFoot, kCatInfantry);
        ASSERT_GT(infantry_, 0);
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = gScenario.mission[1] = kMissionAdvance;
    }
    // A unit with men, off the map unless placed.
    int Unit(int side, int unitClass = -1, int x = -1, int y = -1) {
        // The links are set to -1 because 0 is a valid unit or formation number: a unit left with
        // formation 0 would count as a member of the first formation.
        const int u = MakeUnit(side, unitClass < 0 ? infantry_ : unitClass, x, y);
        gUnit[u].men = 8;
        gUnit[u].carrier = -1;
        gUnit[u].passenger = -1;
        gUnit[u].formation = -1;
        return u;
    }
    // A formation of n units of the side, the first its headquarters.
    int Formation(int side, int n) {
        // Positions run from 0 to n - 1 in order of creation, and position 0 is the headquarters,
        // whose facing the other members take over when the formation is deployed.
        const int f = AllocateFormation(side);
        gForm[f].inUse = 1;
        for (int i = 0; i < n; ++i) {
            const int u = Unit(side);
            gUnit[u].formation = int16_t(f);
            gUnit[u].formPosition = uint8_t(i);
            if (i == 0) gForm[f].designatedHq = int16_t(u);
        }
        return f;
    }
    int infantry_ = -1;
};

// On a 160 x 200 map the edge columns are 1 and 158 and the inner rows 1 to 198. Unit i stands on
// row 1 + i % 198, so unit 197 gets row 198 and units 198 and 199 start again on rows 1 and 2,
// sharing those hexes with units 0 and 1.
TEST_F(AutoDeploy, BothSidesLineUpInTheirEdgeColumnsAndWrapAfterTheLastInnerRow) {
    gMaxX = 160;
    gMaxY = 200;
    std::vector<int> first, second;
    for (int i = 0; i < 200; ++i)
        first.push_back(Unit(0));
    for (int i = 0; i < 3; ++i)
        second.push_back(Unit(1));
    AutoDeployBothSides(-1);
    for (int i = 0; i < 200; ++i) {
        const int u = first[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(+gLoc[u].x, 1);
        EXPECT_EQ(+gLoc[u].y, 1 + i % 198);
        EXPECT_EQ(+gLoc[u].dir[0], 0);
        EXPECT_EQ(+gLoc[u].hidden, 1);
    }
    // The second side counts its rows from 1 again, whatever the first side used. Direction 3 goes
    // with a hull facing of 180, towards the opposite edge.
    for (int i = 0; i < 3; ++i) {
        const int u = second[i];
        EXPECT_EQ(+gLoc[u].x, 158);
        EXPECT_EQ(+gLoc[u].y, 1 + i);
        EXPECT_EQ(+gLoc[u].dir[0], 3);
        EXPECT_EQ(+gUnit[u].hullFacing, 180);
        EXPECT_EQ(+gUnit[u].commandLink, 2);
    }
}

// Three units of one side tell the cases apart: one already on the map keeps its hex but has its
// status and hiding reset, one with a reinforcement turn stays off, and the last is lined up.
TEST_F(AutoDeploy, PlacedUnitsStayButAreReadyAndHidden) {
    gMaxX = 160;
    gMaxY = 200;
    const int placed = Unit(0, -1, 50, 60);
    gUnit[placed].status = kStatusPinned;
    gLoc[placed].hidden = 0;
    const int waiting = Unit(0);
    gUnit[waiting].reinforceTurn = 4;
    const int next = Unit(0);
    AutoDeployBothSides(-1);
    EXPECT_EQ(+gLoc[placed].x, 50);
    EXPECT_EQ(+gLoc[placed].y, 60);
    EXPECT_EQ(+gUnit[placed].status, kStatusReady);
    EXPECT_EQ(+gLoc[placed].hidden, 1);
    EXPECT_EQ(+gLoc[waiting].x, -1) << "a reinforcement is not placed";
    EXPECT_EQ(+gLoc[next].y, 1) << "the row counter counts only placed units";
}

// Tries four missions of player 1 against the movement kinds 0 to 7, with a unit of the same class
// on both sides, so that a difference in digging in can come only from the side.
TEST_F(AutoDeploy, PlayerTwoDigsInForKindsUpToFourWhenPlayerOneAssaultsOrDefends) {
    gMaxX = 40;
    gMaxY = 40;
    for (int mission : {kMissionAssault, kMissionAdvance, kMissionDelay, kMissionDefend}) {
        for (int kind = 0; kind <= 7; ++kind) {
            SCOPED_TRACE(testing::Message() << "mission " << mission << " kind " << kind);
            const int cls = ClassOfKind(kind);
            ASSERT_GT(cls, 0);
            // Units of the previous round must go, or they would take rows and add to the unit
            // count. The clearing also covers the scenario, so the map size, edge and mission are
            // set again after it.
            ClearBattleState();
            gMaxX = gMaxY = 40;
            gScenario.mapEdge[1] = 1;
            gScenario.mission[0] = uint8_t(mission);
            const int defender = Unit(1, cls);
            const int attacker = Unit(0, cls);
            AutoDeployBothSides(-1);
            // Both conditions must hold: under kMissionAssault kind 4 digs in and kind 5 does not,
            // and under kMissionDelay not even kind 0 does.
            const bool digs =
                (mission == kMissionAssault || mission == kMissionDefend) && kind <= 4;
            EXPECT_EQ(+gUnit[defender].dugIn, digs ? 1 : 0);
            EXPECT_EQ(+gUnit[attacker].dugIn, 0);
        }
    }
}

// The limit is damage of half the cost: with cost 80, damage 40 reaches it and 39 does not. The
// same unit then goes through both entry points, which treat it differently: AutoDeployBothSides
// places it with no speed, AutoDeploySide keeps it off the map.
TEST_F(AutoDeploy, HalfDestroyedCoreUnitIsImmobilisedInABattleAndHeldBackInACampaign) {
    gMaxX = gMaxY = 40;
    auto makeCore = [&](int damage) {
        const int u = Unit(0);
        gUnit[u].coreUnit = 1;
        gUnit[u].motorised = 1;
        gUnit[u].damage = int16_t(damage);
        gUnit[u].cost = 80;
        gUnit[u].speed = 12;
        gUnit[u].swimSpeed = 3;
        return u;
    };
    const int hurt = makeCore(40), scratched = makeCore(39);
    AutoDeployBothSides(-1);
    EXPECT_EQ(+gUnit[hurt].speed, 0);
    EXPECT_EQ(+gUnit[hurt].swimSpeed, 0);
    EXPECT_EQ(+gLoc[hurt].x, 1) << "immobilised, but on the map";
    EXPECT_EQ(+gUnit[scratched].speed, 12);

    // Units on the map keep their hex, so both are taken off before the second deployment. The
    // speed is given back because the first deployment set it to 0.
    for (int u : {hurt, scratched})
        RemoveObject(u);
    gUnit[hurt].speed = 12;
    AutoDeploySide(0);
    EXPECT_EQ(+gLoc[hurt].x, -1);
    EXPECT_EQ(+gUnit[hurt].offMapNow, 1);
    EXPECT_EQ(+gUnit[hurt].autoPlaced, 1);
    EXPECT_EQ(+gUnit[hurt].offMapClass, 1);
    EXPECT_EQ(+gLoc[scratched].x, 1);
    // Row 1 shows that the unit held back used up no row, although it comes first in unit order.
    EXPECT_EQ(+gLoc[scratched].y, 1);
    EXPECT_EQ(+gUnit[scratched].offMapNow, 0);
}

// One unit for each reason to be treated apart: an off-map class, a later turn, a fixed arrival
// hex, an ordinary line unit and a destroyed core unit. With edge 1 on a map 40 wide the column is
// 38.
TEST_F(AutoDeploy, CampaignSideKeepsOffMapClassesAndReinforcementsOff) {
    gMaxX = gMaxY = 40;
    gScenario.mapEdge[0] = 1;
    gScenario.mission[0] = kMissionAssault; // the campaign side digs in where it can
    const int artillery = Unit(0, 10);
    gLoc[artillery].side = 1; // an off-map class takes its side back on its location too
    const int later = Unit(0);
    gUnit[later].reinforceTurn = 3;
    const int fixed = Unit(0);
    gUnit[fixed].auxStatus = 2;
    gUnit[fixed].reinforceX = 20;
    gUnit[fixed].reinforceY = 21;
    const int line = Unit(0);
    const int destroyed = Unit(0);
    gUnit[destroyed].coreUnit = 1;
    gUnit[destroyed].status = kStatusDestroyed;
    for (int u = 0; u < gUnitCount; ++u)
        gUnit[u].cost = 50;              // a unit deploys while its damage is below its cost
    MutableHex(38, 1).flags = kHexWater; // where the reinforcement is lined up
    AutoDeploySide(0);
    EXPECT_EQ(+gLoc[artillery].x, -1);
    EXPECT_EQ(+gUnit[artillery].offMapNow, 1);
    EXPECT_EQ(+gLoc[artillery].side, 0);
    // Unlike in AutoDeployBothSides, the reinforcement gets a hex here as well as the off-map
    // mark, so its location alone does not tell whether it is in play.
    EXPECT_EQ(+gUnit[later].offMapNow, 1);
    EXPECT_EQ(+gLoc[later].y, 2) << "it waits on the column's first dry hex";
    EXPECT_EQ(+gLoc[fixed].x, 20);
    EXPECT_EQ(+gLoc[fixed].y, 21);
    EXPECT_EQ(+gLoc[line].x, 38);
    EXPECT_EQ(+gLoc[line].dir[0], 3);
    EXPECT_EQ(+gUnit[line].dugIn, 1);
    EXPECT_EQ(+gUnit[destroyed].offMapNow, 1);
    EXPECT_EQ(+gLoc[destroyed].x, -1);
}

// The search for dry ground runs down the unit's own column. The walker is due on row 1, finds
// rows 0 to 4 flooded and ends on row 5; the swimmer is second in line and keeps row 2, since the
// walker's move did not change the row count.
TEST_F(AutoDeploy, NonSwimmersLeaveWaterForTheFirstDryHexOfTheirColumn) {
    gMaxX = 20;
    gMaxY = 20;
    for (int y = 0; y < 5; ++y)
        MutableHex(1, y).flags = kHexWater;
    for (int y = 0; y < 20; ++y)
        MutableHex(18, y).flags = kHexWater; // player 2's column is all water
    const int walker = Unit(0), swimmer = Unit(0), stuck = Unit(1);
    gUnit[swimmer].swimSpeed = 2;
    AutoDeployBothSides(-1);
    EXPECT_EQ(+gLoc[walker].x, 1);
    EXPECT_EQ(+gLoc[walker].y, 5);
    EXPECT_EQ(+gLoc[swimmer].y, 2);
    EXPECT_EQ(+gLoc[stuck].x, 18);
    EXPECT_EQ(+gLoc[stuck].y, 1) << "no dry hex in the column: it stays";
}

// A formation deployed at column 1 is centred in column 2; its second
// column stands nearer its own edge, inside the same two-hex margin.
TEST_F(AutoDeploy, FormationAtTheEdgeIsCentredTwoHexesInside) {
    // Hex (1, 0) lies outside the two-hex margin on both axes, so the centre becomes (2, 2). The
    // back column is one further towards the side's own edge: for edge 0 that would be column 1,
    // held to 2, and for edge 1 it is column 3.
    gMaxX = gMaxY = 40;
    for (int edge : {0, 1}) {
        SCOPED_TRACE(edge);
        gScenario.mapEdge[0] = uint8_t(edge);
        const int f = Formation(0, 10);
        const int hq = gForm[f].designatedHq;
        gLoc[hq].dir[0] = 3;
        gUnit[hq].hullFacing = 180;
        DrawPrefix draws({}, 0); // never the random spread
        DeployFormationAroundHex(f, 1, 0);
        const int second = edge == 0 ? 2 : 3;
        // Positions 8 and 9 prove that the centre row itself was moved: offset 2 from row 2 gives
        // 4, while from the requested row 0 it would give 2.
        const int rows[10] = {2, 2, 3, 2, 2, 2, 3, 2, 4, 4}; // y offsets -2..2, held to row 2
        for (int u = 0; u < gUnitCount; ++u) {
            if (gUnit[u].formation != f) continue;
            const int pos = gUnit[u].formPosition;
            const bool back = pos >= 4 && pos != 8;
            EXPECT_EQ(+gLoc[u].x, back ? second : 2) << "position " << pos;
            EXPECT_EQ(+gLoc[u].y, rows[pos]) << "position " << pos;
            EXPECT_EQ(+gLoc[u].dir[0], 3);
            EXPECT_EQ(+gUnit[u].hullFacing, 180);
        }
    }
}

// Mines the whole map except for chosen hexes, so the place where the units end up shows which hex
// the search prefers. Several units may share that hex: all four land on it.
TEST_F(AutoDeploy, FormationUnitsSkipMinesForTheNearestCleanHex) {
    gMaxX = gMaxY = 40;
    const int f = Formation(0, 4);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            gMine[HexIndex(x, y)] = 1;
    gMine[HexIndex(16, 10)] = 0; // six hexes east of the centre
    gMine[HexIndex(4, 30)] = 0;  // farther
    {
        DrawPrefix draws({}, 0); // the retries never move the hex
        DeployFormationAroundHex(f, 10, 10);
    }
    for (int u = 0; u < gUnitCount; ++u) {
        EXPECT_EQ(+gLoc[u].x, 16);
        EXPECT_EQ(+gLoc[u].y, 10);
    }
    // Behind a deployment line at column 12 the nearer clean hex is out.
    {
        DrawPrefix draws({}, 0);
        // The last argument bounds the columns: for this side on edge 0, column 16 lies beyond 12
        // and is refused, which leaves (4, 30) although it is 20 rows away.
        DeployFormationAroundHex(f, 10, 10, 12);
    }
    for (int u = 0; u < gUnitCount; ++u) {
        EXPECT_EQ(+gLoc[u].x, 4);
        EXPECT_EQ(+gLoc[u].y, 30);
    }
    // With no clean hex the last hex tried is used.
    gMine[HexIndex(16, 10)] = gMine[HexIndex(4, 30)] = 1;
    {
        DrawPrefix draws({}, 0);
        DeployFormationAroundHex(f, 10, 10);
    }
    // The headquarters is checked alone because position 0 has no offset from the centre, while
    // the other members stand around it.
    const int hq = gForm[f].designatedHq;
    EXPECT_EQ(+gLoc[hq].x, 10);
    EXPECT_EQ(+gLoc[hq].y, 10);
}

// Deployment ends on every map size, keeps every unit inside the map or off
// it by rule, and puts no formation unit on a mine while a clean hex remains.
TEST_F(AutoDeploy, SeedSweepOverMapSizesWithMinedDeploymentAreas) {
    const int widths[] = {20, 41, 80, 160}, heights[] = {20, 80, 200};
    for (int w : widths)
        for (int h : heights)
            for (uint32_t seed = 1; seed <= 200; ++seed) {
                SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
                ClearBattleState();
                gMaxX = w;
                gMaxY = h;
                // Mines, water and the requested hexes are all drawn after this, so the map size
                // and seed in the trace are enough to repeat a failing round.
                SetRandomSeed(seed);
                gScenario.mapEdge[0] = uint8_t(seed & 1);
                gScenario.mapEdge[1] = uint8_t(1 - (seed & 1));
                gScenario.mission[0] = uint8_t(seed % 4);
                // Most seeds mine a third of each deployment area, some
                // nearly all of it, and every fifth seed all of it.
                const int density = seed % 5 == 0 ? 100 : seed % 3 == 0 ? 97 : 33;
                // With w 20 the band is 6: columns 0 to 5 and 14 to 19 can be mined, and 6 to 13
                // are skipped. Even at density 100 the middle therefore offers clean hexes, and a
                // formation has to look beyond its own area.
                const int band = w / 3;
                for (int x = 0; x < w; ++x) {
                    if (x >= band && x < w - band) continue;
                    for (int y = 0; y < h; ++y)
                        gMine[HexIndex(x, y)] = Random(100) < density ? 1 : 0;
                }
                for (int i = 0; i < int(seed % 7); ++i)
                    MutableHex(Random(w), Random(h)).flags = kHexWater;
                int formations[2][2];
                for (int side = 0; side < 2; ++side) {
                    for (int k = 0; k < 2; ++k)
                        formations[side][k] = Formation(side, 10);
                    for (int i = 0; i < 5; ++i)
                        Unit(side);
                    const int artillery = Unit(side, 10);
                    gUnit[artillery].offMapClass = 1;
                }
                // Lines up everybody first, formation members included; the loop below then moves
                // the formations from the edge column to a hex drawn within their side's band. For
                // w 41 and edge 1 that is a column from 28 to 40.
                AutoDeployBothSides(-1);
                for (int side = 0; side < 2; ++side)
                    for (int f : formations[side]) {
                        const int edge = gScenario.mapEdge[side];
                        const int x = edge == 0 ? Random(band) : w - 1 - Random(band);
                        const int y = Random(h);
                        DeployFormationAroundHex(f, x, y);
                    }
                bool cleanHexLeft = false;
                // Scans just the hexes inside the two-hex margin that formations are held to. A
                // clean hex nearer the border could not be used, so it must not count as one that
                // was left.
                for (int x = 2; x <= w - 3 && !cleanHexLeft; ++x)
                    for (int y = 2; y <= h - 3 && !cleanHexLeft; ++y)
                        cleanHexLeft = gMine[HexIndex(x, y)] == 0;
                for (int u = 0; u < gUnitCount; ++u) {
                    const ObjectLocation& at = gLoc[u];
                    if (gUnit[u].offMapClass != 0) {
                        ASSERT_EQ(+at.x, -1);
                        continue;
                    }
                    // One hex of margin is allowed here, not two, because single units stand in
                    // column 1 or w - 2.
                    ASSERT_TRUE(at.x >= 1 && at.x <= w - 2 && at.y >= 1 && at.y <= h - 2)
                        << "unit " << u << " at " << at.x << "," << at.y;
                    // Single units are exempt: they are lined up by row whether or not the hex is
                    // mined.
                    if (gUnit[u].formation >= 0 && cleanHexLeft) {
                        ASSERT_EQ(+gMine[HexIndex(at.x, at.y)], 0) << "unit " << u;
                    }
                }
            }
}

// Each call flips the preference and returns its new value. Starting from 1, the first call turns
// it off and leaves the flags at x -1; the second turns it on and places them on the objectives,
// not hidden.
TEST_F(AutoDeploy, ObjectiveFlagsComeAndGoWithThePreference) {
    gMaxX = gMaxY = 40;
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveX[i] = uint8_t(2 + i);
        gScenario.objectiveY[i] = 5;
        gScenario.objectiveOwner[i] = uint8_t(i % 3);
    }
    gPref[kPrefObjectiveFlags] = 1;
    EXPECT_FALSE(UpdateObjectiveFlags(1));
    EXPECT_EQ(+gPref[kPrefObjectiveFlags], 0);
    for (int i = 0; i < kObjectiveCount; ++i)
        EXPECT_EQ(+gLoc[kObjectiveFlagBase + i].x, -1);
    EXPECT_TRUE(UpdateObjectiveFlags(1));
    for (int i = 0; i < kObjectiveCount; ++i) {
        const ObjectLocation& flag = gLoc[kObjectiveFlagBase + i];
        EXPECT_EQ(+flag.x, 2 + i);
        EXPECT_EQ(+flag.hidden, 0);
        // Owners run 0, 1, 2 in turn, and sprite 9524 must appear for owner 2 and for no other.
        EXPECT_EQ(+flag.sprite[0] == 9524, i % 3 == 2) << "nobody's flag";
    }
}

// Each row gives nations, month and two-digit year, the edge set beforehand and the edge expected
// for player 1. Neighbouring months pin down where a rule changes: Germany against GB gives edge 1
// in 6/40 and 0 in 7/40, and against Poland 0 in 5/44 and 1 in 6/44.
TEST_F(AutoDeploy, MapEdgesFollowTheNationsAndTheDate) {
    struct Case {
        const char* what;
        int nation1, nation2, month, year, oldEdge1;
        int edge1;
    };
    const Case cases[] = {
        {"Germany against Russia", 16, 11, 7, 43, 1, 0},
        {"Germany against USA", 16, 12, 7, 44, 0, 1},
        {"Germany against GB 5/40", 16, 7, 5, 40, 0, 1},
        {"Germany against GB 5/41", 16, 7, 5, 41, 1, 0},
        {"Germany against GB 8/44", 16, 7, 8, 44, 0, 1},
        {"Japan against Russia", 5, 11, 8, 45, 0, 1},
        {"Hungary against Romania keeps player 1's side", 38, 39, 1, 44, 1, 1},
        {"Hungary against Romania, left", 38, 39, 1, 44, 0, 0},
        {"USA against Japan", 12, 5, 1, 43, 0, 1},
        {"Germany against Poland 5/44", 16, 2, 5, 44, 1, 0},
        {"Germany against Poland 6/44", 16, 2, 6, 44, 0, 1},
        {"Germany against GB 6/40", 16, 7, 6, 40, 0, 1},
        {"Germany against GB 7/40", 16, 7, 7, 40, 1, 0},
        {"GB against Italy", 7, 34, 1, 42, 0, 1},
        {"Canada against India: India comes first", 30, 18, 1, 44, 0, 1},
        {"Italy against France", 34, 6, 6, 40, 0, 1},
        {"France against Italy", 6, 34, 6, 40, 1, 0},
        // The Italian rule places Italy only: with the RSI alone player 2
        // takes Italy's edge whichever nation he has.
        {"RSI against France", 4, 6, 1, 45, 1, 0},
        {"France against RSI", 6, 4, 1, 45, 1, 0},
        {"Sweden against Finland", 36, 35, 1, 40, 1, 0},
        {"Sweden against Norway", 36, 29, 1, 40, 0, 1},
        {"Chinese Communists against Thai", 41, 14, 1, 40, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.nation[0] = uint8_t(c.nation1);
        gScenario.nation[1] = uint8_t(c.nation2);
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        // Both sides get the same old edge, so player 2's must be worked out as the opposite of
        // player 1's. Except in the two Hungary against Romania rows, the old value is also the
        // opposite of the expected one, so a call that did nothing would fail.
        gScenario.mapEdge[0] = uint8_t(c.oldEdge1);
        gScenario.mapEdge[1] = uint8_t(c.oldEdge1);
        DecideMapSides();
        EXPECT_EQ(+gScenario.mapEdge[0], c.edge1);
        EXPECT_EQ(+gScenario.mapEdge[1], 1 - c.edge1);
    }
    // Set after the table, since the lock stops DecideMapSides from changing anything: even two
    // equal edges stay as they are.
    gSidesLocked = 1;
    gScenario.mapEdge[0] = gScenario.mapEdge[1] = 1;
    DecideMapSides();
    EXPECT_EQ(+gScenario.mapEdge[0], 1);
    EXPECT_EQ(+gScenario.mapEdge[1], 1);
}

} // namespace
