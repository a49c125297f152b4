// The computer's opening plans: which aircraft fly the opening air missions
// and where, the spread on narrow and wide maps, the off-map bombardment's
// spotting headquarters (only ever a unit of the side), its hex draws and
// their bound, and the form type of a formation.
#include "ai/tests/fireplantest.h"
#include "battle/rules/openingplans.h"
#include "common/oobfile.h"
#include "common/testsupport/byvalue.h"

#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;
using zrtest::ScriptedDraw;

constexpr int kGlider = 47, kFighterBomber = 44, kHeadquarters = 55, kArtillery = 10;

class OpeningPlansTest : public FirePlanTest {
  protected:
    // An aircraft of the side waiting off the map.
    int Aircraft(int side, int unitClass) {
        // The position (-1, -1) keeps the unit off the map, and offMapNow marks it as waiting
        // there.
        const int u = Unit(side, unitClass, -1, -1);
        gUnit[u].offMapNow = 1;
        return u;
    }
    // Formation f of the side in use, its headquarters a unit at (x, y).
    int Headquarters(int f, int side, int x, int y) {
        // The link is made in both directions: the formation names its headquarters unit, and the
        // unit names its formation.
        const int hq = Unit(side, kHeadquarters, x, y);
        gForm[f].inUse = 1;
        gForm[f].side = int16_t(side);
        gForm[f].designatedHq = int16_t(hq);
        gUnit[hq].formation = int16_t(f);
        return hq;
    }
    // A unit's orders gathered into one value, so that a single EXPECT_EQ checks all five fields
    // and a failure prints them together through the operator<< below.
    struct Mission {
        int target, x, y, spotter, delay;
        bool operator==(const Mission&) const = default;
    };
    static Mission Of(int u) {
        const UnitRecord& r = gUnit[u];
        return {r.target, r.missionX, r.missionY, r.spotter, r.missionDelay};
    }
    friend std::ostream& operator<<(std::ostream& os, const Mission& m) {
        return os << "(" << m.target << " at " << m.x << ", " << m.y << " spotter " << m.spotter
                  << " delay " << m.delay << ")";
    }
};

// One row of the air mission table. A fighterTarget of -1 means that the fighter-bomber gets no
// mission; its x, y and delay are then not checked.
struct AirCase {
    const char* name;
    int width, edge;
    std::vector<ScriptedDraw> draws;
    int gliderX, gliderY, gliderDelay;
    int fighterTarget, fighterX, fighterY, fighterDelay;
};

// The first draw of 99 decides on attack aircraft: 80 keeps them out, 81 leads to a second, where
// 75 gives a 45 per cent chance and 76 gives 75. A hex is the aim plus the spread less the draw.
// In the second case the glider's draws of 0 and 0 give x = 5 + 8 - 0 = 13 and y = 20 + 10 - 0 =
// 30; the fighter-bomber's 10 and 19 give 5 + 8 - 10 = 3 and 20 + 10 - 19 = 11.
TEST_F(OpeningPlansTest, AirMissionsGoDeepIntoTheEnemysHalf) {
    // Side 1 (the computer) on a 40-row map: aim row 20. Width 40 on edge 1:
    // aim column 5 (0.15 x 40 truncated at extended precision), spread 8.
    const AirCase cases[] = {
        {"attack aircraft stay out",
         40,
         1,
         {{99, 80}, {3, 1}, {16, 3}, {20, 5}},
         10,
         25,
         3,
         -1,
         0,
         0,
         0},
        {"attack aircraft join at 45 per cent",
         40,
         1,
         {{99, 81}, {99, 75}, {3, 0}, {16, 0}, {20, 0}, {100, 44}, {16, 10}, {20, 19}, {2, 1}},
         13,
         30,
         2,
         1001,
         3,
         11,
         2},
        {"a draw of 45 misses the 45 per cent",
         40,
         1,
         {{99, 81}, {99, 75}, {3, 0}, {16, 0}, {20, 0}, {100, 45}},
         13,
         30,
         2,
         -1,
         0,
         0,
         0},
        {"second draw above 75: 75 per cent",
         40,
         1,
         {{99, 81}, {99, 76}, {3, 2}, {16, 8}, {20, 10}, {100, 74}, {16, 8}, {20, 10}, {2, 0}},
         5,
         20,
         4,
         1001,
         5,
         20,
         3},
        // Edge 0 aims at 0.85 x 40 = 33.
        {"edge 0 aims at the high-x side",
         40,
         0,
         {{99, 0}, {3, 0}, {16, 8}, {20, 10}},
         33,
         20,
         2,
         -1,
         0,
         0,
         0},
        {"20 wide: spread 4", 20, 1, {{99, 0}, {3, 0}, {8, 4}, {20, 10}}, 2, 20, 2, -1, 0, 0, 0},
        {"50 wide: spread 10", 50, 1, {{99, 0}, {3, 0}, {20, 10}, {20, 10}}, 7, 20, 2, -1, 0, 0, 0},
        {"160 wide: spread still 10",
         160,
         1,
         {{99, 0}, {3, 0}, {20, 10}, {20, 10}},
         23,
         20,
         2,
         -1,
         0,
         0,
         0},
    };
    for (const AirCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        // GoogleTest runs SetUp once per test, not once per row, so it is called again here after
        // the state is cleared. The map width and edges must be set after it.
        SetUp();
        gMaxX = c.width;
        gScenario.mapEdge[kComputer] = uint8_t(c.edge);
        gScenario.mapEdge[kHuman] = uint8_t(1 - c.edge);
        // The enemy glider is made first and has no draws in the script: it must be passed over
        // without using up one meant for the computer's aircraft.
        const int enemyGlider = Aircraft(kHuman, kGlider);
        // The glider is made before the fighter-bomber, and the scripts list their draws in that
        // order.
        const int glider = Aircraft(kComputer, kGlider);
        const int fighter = Aircraft(kComputer, kFighterBomber);
        {
            DrawScript script(c.draws);
            PlanOpeningAirMissions(kComputer);
        }
        EXPECT_EQ(zrtest::ByValue(gScenario.recorderSide), -1);
        EXPECT_EQ(Of(glider), (Mission{1001, c.gliderX, c.gliderY, 0, c.gliderDelay}));
        // Without a mission just the target is compared, since the row's other fighter values are
        // fillers.
        if (c.fighterTarget == 1001)
            EXPECT_EQ(Of(fighter), (Mission{1001, c.fighterX, c.fighterY, 0, c.fighterDelay}));
        else
            EXPECT_EQ(zrtest::ByValue(gUnit[fighter].target), -1);
        EXPECT_EQ(zrtest::ByValue(gUnit[enemyGlider].target), -1);
    }
}

TEST_F(OpeningPlansTest, AirMissionHexStaysOnAShortMap) {
    // 20 rows: the aim row 10 plus 10 would be row 20, beyond the map.
    gMaxY = 20;
    const int glider = Aircraft(kComputer, kGlider);
    {
        // The row draw of 0 gives the largest offset, 10 + 10 - 0 = 20, while the last row of the
        // map is 19.
        DrawScript script({{99, 0}, {3, 0}, {16, 8}, {20, 0}});
        PlanOpeningAirMissions(kComputer);
    }
    // The row is held to gMaxY - 2 = 18, not merely to the last row.
    EXPECT_EQ(+gUnit[glider].missionY, 18);
}

// Everything a plan needs is in place: a glider, an off-map battery, a headquarters to spot and an
// enemy on the map. So only the scenario flag or the side can be what stops the planning.
TEST_F(OpeningPlansTest, PlansStayOutOfPreparedScenariosAndHumanSides) {
    const int glider = Aircraft(kComputer, kGlider);
    const int gun = Battery(kComputer, kArtillery, -1, -1);
    Headquarters(21, kComputer, 30, 20);
    Unit(kHuman, 1, 10, 20);
    for (int prepared : {1, 0}) {
        SCOPED_TRACE(prepared ? "prepared scenario" : "human side");
        gScenario.preparedScenario = uint8_t(prepared);
        gScenario.recorderSide = 1;
        // Each pass leaves one reason to refuse. The prepared scenario has the computer on the
        // planned side; the other pass is not prepared, but 2 is not the side being planned.
        gCompSide = prepared ? kComputer : 2;
        {
            // The empty script fits both refusals: neither plan should get as far as a draw.
            DrawScript script(std::vector<ScriptedDraw>{});
            PlanOpeningAirMissions(kComputer);
            PlanOffMapBombardment(kComputer);
        }
        // The two refusals differ here: a prepared scenario leaves recorderSide at 1, while a
        // human side still has it reset to -1.
        EXPECT_EQ(zrtest::ByValue(gScenario.recorderSide), prepared ? 1 : -1);
        EXPECT_EQ(zrtest::ByValue(gUnit[glider].target), -1);
        EXPECT_EQ(zrtest::ByValue(gUnit[gun].target), -1);
    }
}

// One hex around the enemy's centre (11, 21): x = 11 + 8 - 4, y = 31 - 10,
// not moved deep, no road.
const std::vector<ScriptedDraw> kCentreHex = {{16, 4}, {20, 10}, {3, 0}, {4, 0}};
// One hex deep in the enemy's half of side 1 (0.2 x 40): y = 5 + 10,
// x = 3 + 8 - 1.
const std::vector<ScriptedDraw> kDeepHex = {{16, 4}, {20, 10}, {3, 1}, {20, 5},
                                            {8, 3},  {8, 1},   {4, 0}};
// A deep hex at column 0 + 8 - 7 = 1, held to 2 and drawn again.
const std::vector<ScriptedDraw> kRejectedHex = {{16, 0}, {20, 0}, {3, 1}, {20, 0},
                                                {8, 0},  {8, 7},  {4, 0}};

// Strings whole hex scripts together in the order in which the units draw them.
std::vector<ScriptedDraw> Join(std::initializer_list<std::vector<ScriptedDraw>> parts) {
    std::vector<ScriptedDraw> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct BombardCase {
    const char* name;
    int spottingFormation; // formation of the side's headquarters; -1 none
    // Such a formation must be skipped although it is in use and belongs to the side, because the
    // unit it names does not.
    bool staleFirst;       // formation 21 in use, naming an enemy unit
    bool enemyOnMap;
    std::vector<ScriptedDraw> draws;
    bool plans;
    int x, y;
};

// The headquarters is made before the gun and draws a hex of its own first. In the first row it
// takes kCentreHex and the gun takes kDeepHex, so the plan ends at (10, 15). In the second the
// gun's first hex is refused and it draws again, ending at (15, 21).
TEST_F(OpeningPlansTest, OffMapBombardmentIsSpottedByAHeadquartersOfTheSide) {
    const BombardCase cases[] = {
        {"first formation's headquarters spots", 21, false, true, Join({kCentreHex, kDeepHex}),
         true, 10, 15},
        {"stale first formation: the next of the side spots", 25, true, true,
         Join({kCentreHex, kRejectedHex, kCentreHex}), true, 15, 21},
        {"no headquarters of the side: no plan", -1, true, true, {}, false, 0, 0},
        {"no enemy on the map: no plan", 21, false, false, {}, false, 0, 0},
    };
    for (const BombardCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBattleState();
        SetUp();
        gScenario.mapEdge[kComputer] = 1;
        // The two enemies at (10, 20) and (12, 22) average to the centre (11, 21) on which the
        // scripted hexes are based.
        const int enemyA = Unit(kHuman, 1, 10, 20);
        const int enemyB = Unit(kHuman, 1, 12, 22);
        if (!c.enemyOnMap) {
            // A column of -1 takes both enemies off the map, which leaves no centre to aim around.
            gLoc[enemyA].x = gLoc[enemyB].x = -1;
        }
        // A formation of the other side in use is passed over.
        gForm[23].inUse = 1;
        gForm[23].side = kHuman;
        gForm[23].designatedHq = int16_t(enemyA);
        if (c.staleFirst) {
            gForm[21].inUse = 1;
            gForm[21].side = kComputer;
            gForm[21].designatedHq = int16_t(enemyB);
        }
        const int hq =
            c.spottingFormation >= 0 ? Headquarters(c.spottingFormation, kComputer, 30, 20) : -1;
        const int gun = Battery(kComputer, kArtillery, -1, -1);
        {
            DrawScript script(c.draws);
            PlanOffMapBombardment(kComputer);
        }
        // The enemy units are named as headquarters by formations 23 and, when stale, 21. A
        // mission hex on either would show that it had been used as the spotter.
        EXPECT_EQ(+gUnit[enemyA].missionX, 0);
        EXPECT_EQ(+gUnit[enemyB].missionX, 0);
        if (c.plans) {
            EXPECT_EQ(Of(gun), (Mission{1001, c.x, c.y, hq, 0}));
            // The spotter receives the gun's hex as its own mission hex, not the one it drew for
            // itself.
            EXPECT_EQ(+gUnit[hq].missionX, c.x);
            EXPECT_EQ(+gUnit[hq].missionY, c.y);
        } else {
            EXPECT_EQ(zrtest::ByValue(gUnit[gun].target), -1);
        }
    }
}

// Each unit below breaks one condition, apart from the headquarters and the first fighter-bomber.
// Drawing a hex comes before most of these checks, so a unit that ends without a mission can still
// use up draws.
TEST_F(OpeningPlansTest, OnlyOffMapBatteriesWithHeAndNoMissionAreGivenTheHex) {
    gScenario.mapEdge[kComputer] = 1;
    Unit(kHuman, 1, 10, 20);
    Unit(kHuman, 1, 12, 22);
    const int hq = Headquarters(21, kComputer, 30, 20);
    const int onMap = Battery(kComputer, kArtillery, 30, 22);
    const int smoking = Battery(kComputer, kArtillery, -1, -1);
    // A target already set counts as a mission and must survive the plan unchanged.
    gUnit[smoking].target = 1002;
    const int noHe = Battery(kComputer, kArtillery, -1, -1);
    gUnit[noHe].ammo[0][kAmmoHe] = 0;
    const int arriving = Battery(kComputer, kArtillery, -1, -1);
    // The later reinforcement is the one unit of the side that draws nothing, which is why the
    // script holds six hexes for seven units.
    gUnit[arriving].reinforceTurn = 3;
    const int bomber = Battery(kComputer, kFighterBomber, -1, -1);
    const int idleBomber = Battery(kComputer, kFighterBomber, -1, -1);
    {
        // Every unit but the reinforcement draws a hex; the fighter-bombers
        // are batteries on a draw of 25 or less.
        DrawScript script(Join({kCentreHex,
                                kCentreHex,
                                kCentreHex,
                                kCentreHex,
                                kCentreHex,
                                {{99, 25}},
                                kCentreHex,
                                {{99, 26}}}));
        PlanOffMapBombardment(kComputer);
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[onMap].target), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[smoking].target), 1002);
    EXPECT_EQ(zrtest::ByValue(gUnit[noHe].target), -1);
    EXPECT_EQ(zrtest::ByValue(gUnit[arriving].target), -1);
    EXPECT_EQ(Of(bomber), (Mission{1001, 15, 21, hq, 0}));
    EXPECT_EQ(zrtest::ByValue(gUnit[idleBomber].target), -1);
}

TEST_F(OpeningPlansTest, TheThousandthDrawOfOneHexEndsTheWholePlan) {
    // 14 rows: rows 8..6 are never accepted, so every draw is refused.
    gMaxY = 14;
    Unit(kHuman, 1, 10, 5);
    Headquarters(21, kComputer, 30, 5);
    const int gun = Battery(kComputer, kArtillery, -1, -1);
    {
        // Each centre draw takes four draws: Random(16), Random(20), RollDie(3),
        // RollDie(4).
        DrawPrefix draws({}, 0);
        PlanOffMapBombardment(kComputer);
        // 1000 tries of four draws make 4000. Going on to the next unit after the first gave up
        // would add more, so the exact count shows that the whole plan stopped.
        EXPECT_EQ(draws.Extra(), 4000u);
    }
    EXPECT_EQ(zrtest::ByValue(gUnit[gun].target), -1);
}

TEST_F(OpeningPlansTest, FormationLookupByteReadsTheFormType) {
    std::vector<uint8_t> image(zr::kOobFileSize, 0);
    // Type 7 is the one entry written into an otherwise zero image. Its form type 2 differs both
    // from the zeros around it and from the fallback of 1.
    zr::OobFormationType type{};
    type.formType = 2;
    zr::WriteOobFormationType(image.data(), 7, type);
    std::copy(image.begin(), image.end(), gOobImage);
    struct Case {
        const char* name;
        int number, expected;
    };
    const Case cases[] = {
        {"formation type 7: its form type", 7, 2},
        {"no number: 1", 0, 1},
        {"negative number: 1", -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gForm[5].oobFormation = int16_t(c.number);
        EXPECT_EQ(FormationLookupByte(5), c.expected);
    }
    // A formation index of -1 or 400 gets the same fallback of 1 as a formation without a number.
    EXPECT_EQ(FormationLookupByte(-1), 1);
    EXPECT_EQ(FormationLookupByte(400), 1);
}

} // namespace
