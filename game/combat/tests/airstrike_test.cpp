// Air strikes on the open test map: where the aircraft comes in, whom it
// goes for, when the pilot breaks off, how a wrecked aircraft ends, what an
// aircraft parked past the map edge reads, the landings of gliders, and a
// strike run twice from one seed.
#include "combat/rules/airlandings.h"
#include "combat/rules/airstrike.h"
#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "platform/text.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

constexpr int kStrikeFighterBomber = 44;
constexpr int kStrikeMediumTank = 13;
constexpr int kStrikeInfantry = 1;
constexpr int kStrikeGlider = 47;
constexpr int kStrikeTransport = 61;
constexpr int kStrikeCrashSound = 4;

// What the strike looked like when a line was printed.
struct Moment {
    std::string line;
    int underway, delay, x, y;
};

std::vector<Moment> gMoments;
int gStrikeWatched = -1;
bool gUpsetOnGoingDown = false;

void WatchLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (!text || !*text) return;
    const int x = gStrikeWatched >= 0 ? gLoc[gStrikeWatched].x : -1,
              y = gStrikeWatched >= 0 ? gLoc[gStrikeWatched].y : -1;
    gMoments.push_back({text, gAirAttackUnderway, gPref[kPrefDelay], x, y});
    // A rule the aircraft sets off may leave these changed; the strike puts
    // them back.
    if (gUpsetOnGoingDown && std::string(text).find("GOING DOWN") != std::string::npos) {
        gPref[kPrefAnimations] = 0;
        gPref[kPrefFastArt] = 1;
        gBombardmentActive = 1;
    }
}

class AirStrikeTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        savedTurnSide_ = gActiveSide;
        savedViewingSide_ = gViewingSide;
        savedDesertLook_ = gDesertLook;
        gPref[kPrefDelay] = 3;
        gPref[kPrefAnimations] = 1;
        gPref[kPrefFastArt] = 0;
        gViewingSide = 0;
        gMoments.clear();
        gStrikeWatched = -1;
        gUpsetOnGoingDown = false;
        SetTextHook(WatchLine);
    }
    void TearDown() override {
        SetTextHook(nullptr);
        // A strike shows the map from the defender's side.
        gActiveSide = savedTurnSide_;
        gViewingSide = savedViewingSide_;
        gDesertLook = savedDesertLook_;
        CombatScreenTest::TearDown();
    }
    uint8_t savedTurnSide_ = 0, savedDesertLook_ = 0;
    int16_t savedViewingSide_ = 0;

    // A fighter-bomber of side 0 waiting off the map with its mission hex
    // (10, 20), toughness 10, no weapons and a human pilot.
    int Aircraft(int experience = 65) {
        const int u = Unit(0, kStrikeFighterBomber, -1, -1, experience);
        UnitRecord& a = gUnit[u];
        std::memcpy(a.name, "Typhoon", 8);
        a.offMapNow = 1;
        a.airborne = 1;
        a.speed = 10;
        a.cost = 50;
        a.armour[0][kAmmoHe] = 10;
        a.missionX = 10;
        a.missionY = 20;
        a.entryDir = 2; // in from the east, heading west along row 20
        gStrikeWatched = u;
        return u;
    }
    static int Named(int u, const char* name) {
        std::memcpy(gUnit[u].name, name, std::strlen(name) + 1);
        return u;
    }
    static int Count(const std::string& part) {
        int n = 0;
        for (const Moment& m : gMoments)
            n += m.line.find(part) != std::string::npos;
        return n;
    }
    static const Moment* Find(const std::string& part) {
        for (const Moment& m : gMoments)
            if (m.line.find(part) != std::string::npos) return &m;
        return nullptr;
    }
};

TEST_F(AirStrikeTest, AHumanSidesEntryIndexPicksTheEdgeItComesInOver) {
    struct Case {
        int entry, exit;
        int x, y;                  // where it dives in
        int entryAfter, exitAfter; // the indices it keeps
    } const cases[] = {
        {2, 0, 38, 20, 2, 0}, // index 2 is east: along the row to the east edge
        {6, 3, 2, 20, 6, 3},  // index 6 is west
        {9, 12, 19, 2, 1, 4}, // above 7: entry 1 (north-east) and exit 4
        {0, 8, 2, 5, 0, 4},   // index 0 is north-west; only the exit was out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TearDown();
        SetUp();
        const int u = Aircraft();
        gUnit[u].entryDir = uint8_t(c.entry);
        gUnit[u].exitDir = uint8_t(c.exit);
        {
            DrawPrefix draws({}, 0);
            RunAirAttack(u);
        }
        const Moment* dive = Find("Typhoon diving in to attack");
        ASSERT_NE(dive, nullptr);
        EXPECT_EQ(+dive->x, +c.x);
        EXPECT_EQ(+dive->y, +c.y);
        EXPECT_EQ(+dive->underway, 1);
        EXPECT_EQ(+dive->delay, 1);
        EXPECT_EQ(+gUnit[u].entryDir, +c.entryAfter);
        EXPECT_EQ(+gUnit[u].exitDir, +c.exitAfter);
        // It crossed the map, passed over its target and is back off the map.
        EXPECT_EQ(Count("Typhoon climbing away"), 1);
        EXPECT_EQ(+gUnit[u].offMapNow, 1);
        EXPECT_EQ(+gLoc[u].x, -1);
        EXPECT_EQ(+gUnit[u].missionX, 0);
        EXPECT_EQ(+gUnit[u].target, -1);
        EXPECT_EQ(+gUnit[u].status, +kStatusReady);
        EXPECT_EQ(gAirAttackUnderway, 0);
        EXPECT_EQ(gPref[kPrefDelay], 3);
    }
}

// The draws of a strike up to its first look along the row: both target
// choices (no candidate: the friendly tank stays out on Random(100) > 15)
// and the flight value 100.
std::vector<zrtest::ScriptedDraw> UpToTheFirstLook() {
    return {{150, 0}, {100, 0}, {100, 99}, {100, 0}, {150, 0}, {100, 0}, {100, 99}};
}

TEST_F(AirStrikeTest, AFriendlyUnitInTheConePassesTheSideTestOnAnEvenRoll) {
    struct Case {
        int die; // RollDie(100)
        bool targeted;
    } const cases[] = {{50, true}, {51, false}, {1, true}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.die);
        TearDown();
        SetUp();
        const int u = Aircraft();
        const int ally = Named(Unit(0, kStrikeMediumTank, 15, 20), "Sherman");
        gLoc[ally].hidden = 0;
        std::vector<zrtest::ScriptedDraw> draws = UpToTheFirstLook();
        // Seen 10 hexes ahead from (25, 20): the side test, then Random(10) >= 0.
        draws.push_back({100, c.die - 1});
        if (c.targeted) draws.push_back({10, 0});
        {
            DrawPrefix script(draws, 99);
            RunAirAttack(u);
            EXPECT_TRUE(script.Done());
        }
        const Moment* look = Find("targeting Sherman");
        EXPECT_EQ(look != nullptr, +c.targeted);
        if (look) {
            EXPECT_EQ(+look->x, 25);
        }
    }
}

TEST_F(AirStrikeTest, AVeteranPilotBreaksOffFromAFriendlyTargetOnADrawBelowAThird) {
    struct Case {
        int draw; // Random(100) after the first pass at the friendly tank
        bool breaksOff;
    } const cases[] = {{29, true}, {30, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        TearDown();
        SetUp();
        const int u = Aircraft(90);
        const int ally = Named(Unit(0, kStrikeMediumTank, 15, 20), "Sherman");
        gLoc[ally].hidden = 0;
        std::vector<zrtest::ScriptedDraw> draws = UpToTheFirstLook();
        draws.push_back({100, 0}); // RollDie(100) = 1: the friendly tank is a target
        draws.push_back({10, 0});
        draws.push_back({100, c.draw}); // 5 hexes out: it cannot fire at its own side
        {
            DrawPrefix script(draws, 99);
            RunAirAttack(u);
            EXPECT_TRUE(script.Done());
        }
        // Broken off, it flies on past; else it passes at 4 hexes again and
        // ends over the tank.
        EXPECT_EQ(Count("Typhoon attacking Sherman"), c.breaksOff ? 1 : 2);
        EXPECT_EQ(Count("Typhoon climbing away"), c.breaksOff ? 0 : 1);
        EXPECT_EQ(+gUnit[u].offMapNow, 1);
        EXPECT_EQ(+gUnit[ally].status, +kStatusReady);
    }
}

TEST_F(AirStrikeTest, ABridgeSendsTheAircraftAtTheUnitOnItWithoutASearch) {
    struct Case {
        const char* what;
        uint32_t flags;
        int unitClass; // on the mission hex, -1 none
        int experience;
        std::vector<zrtest::ScriptedDraw> draws;
        bool targetsUnit;
        int16_t targetWord; // when not the unit
    } const cases[] = {
        // Kept: Random(100) < experience + 50.
        {"tank on a wooden bridge",
         kHexWoodenBridge,
         kStrikeMediumTank,
         65,
         {{150, 0}, {100, 0}},
         true,
         0},
        {"tank on a stone bridge",
         kHexStoneBridge,
         kStrikeMediumTank,
         65,
         {{150, 0}, {100, 0}},
         true,
         0},
        // Dropped by the pilot and no spotter: the bridge itself.
        {"tank the pilot lets go",
         kHexWoodenBridge,
         kStrikeMediumTank,
         40,
         {{150, 0}, {100, 90}},
         false,
         kOrderAreaFire},
        // Infantry is never the planned target: no draw for it.
        {"infantry on the bridge",
         kHexWoodenBridge,
         kStrikeInfantry,
         65,
         {{150, 0}},
         false,
         kOrderAreaFire},
        {"empty bridge", kHexWoodenBridge, -1, 65, {{150, 0}}, false, kOrderAreaFire},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int u = Aircraft(c.experience);
        MutableHex(10, 20).flags |= c.flags;
        const int t = c.unitClass >= 0 ? Unit(1, c.unitClass, 10, 20) : -1;
        // A better candidate two hexes off: the search would move the mission there.
        const int other = Unit(1, kStrikeMediumTank, 12, 20);
        gUnit[other].hexesMoved = 12;
        gLoc[other].hidden = 0;
        {
            DrawScript script(c.draws);
            ChooseAirAttackTarget(u);
        }
        EXPECT_EQ(+gUnit[u].missionX, 10);
        EXPECT_EQ(+gUnit[u].missionY, 20);
        if (c.targetsUnit) {
            EXPECT_EQ(+gUnit[u].target, t);
            EXPECT_EQ(+gLoc[t].hidden, 0);
            EXPECT_EQ(+gLosList[u][t], 1);
        } else {
            EXPECT_EQ(+gUnit[u].target, +c.targetWord);
        }
    }
}

TEST_F(AirStrikeTest, WithoutABridgeTheBestCandidateTakesTheMissionHex) {
    const int u = Aircraft();
    const int near = Unit(1, kStrikeMediumTank, 12, 20); // 2 hexes from the mission hex (10, 20)
    const int far = Unit(1, kStrikeMediumTank, 16, 20);  // 6 hexes, but it moved 12 hexes
    gUnit[far].hexesMoved = 12;
    gLoc[near].hidden = gLoc[far].hidden = 0;
    {
        // Radius 20; no planned target. Each tank has the other within 6
        // hexes (f = 15 - 1): near 14 x 2 = 28; far 14 x 6 = 84, moved:
        // x 0.66 = 55, x 0.66 again = 36.
        DrawScript script({{150, 0}, {100, 0}, {99, 60}});
        ChooseAirAttackTarget(u);
    }
    EXPECT_EQ(+gUnit[u].missionX, 12);
    gUnit[u].missionX = 10;
    PlaceObject(far, 14, 20);
    {
        // Now 2 hexes apart (f = 15 - 2): near 13 x 2 = 26; far 13 x 4 = 52,
        // x 0.66 = 34, x 0.66 = 22.
        DrawScript script({{150, 0}, {100, 0}, {99, 60}});
        ChooseAirAttackTarget(u);
    }
    EXPECT_EQ(+gUnit[u].missionX, 14);
}

TEST_F(AirStrikeTest, AnAircraftParkedPastTheEdgeReadsNeutralHexesAtDistance99) {
    const int parkedX = gMaxX + 1;
    struct Case {
        int x1, y1, x2, y2, distance;
    } const cases[] = {
        {10, 20, 14, 20, 4},
        {parkedX, 20, 38, 20, kOffMapDistance},
        {38, 20, parkedX, 20, kOffMapDistance},
        {-1, -1, 0, 0, kOffMapDistance},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AirHexDistance(c.x1, c.y1, c.x2, c.y2), +c.distance) << c.x1 << "," << c.x2;

    // Its eye sees nothing; its search finds no unit by the edge.
    const int u = Aircraft();
    const int enemy = Unit(1, kStrikeMediumTank, 38, 20);
    gLoc[enemy].hidden = 0;
    gLoc[u].x = int16_t(parkedX);
    gLoc[u].y = 20;
    gUnit[u].hullFacing = 180;
    gLosList[u][enemy] = 1;
    ComputeAircraftVisibility(u);
    EXPECT_EQ(+gLosList[u][enemy], 0);

    gUnit[u].missionX = uint8_t(parkedX);
    gUnit[u].missionY = 20;
    gUnit[u].target = -1;
    {
        DrawPrefix draws({}, 0);
        ChooseAirAttackTarget(u);
    }
    EXPECT_EQ(+gUnit[u].missionX, parkedX);
    EXPECT_EQ(+gUnit[u].target, -1);
}

TEST_F(AirStrikeTest, TheConeIsTenDegreesEitherSideOfTheHeading) {
    const int u = Aircraft();
    PlaceObject(u, 25, 20);
    gLoc[u].altitude = 100;
    gUnit[u].hullFacing = 180; // west
    struct Case {
        int x, y;
        bool seen;
    } const cases[] = {
        {15, 20, true},  // dead ahead, 10 hexes
        {11, 20, true},  // 14 hexes
        {10, 20, false}, // 15 hexes: too far
        {20, 18, false}, // well off the heading
        {30, 20, false}, // behind
    };
    for (const Case& c : cases) {
        const int i = Unit(1, kStrikeMediumTank, c.x, c.y);
        gLoc[i].hidden = 0;
        ComputeAircraftVisibility(u);
        EXPECT_EQ(gLosList[u][i] == 1, +c.seen) << c.x << "," << c.y;
        gUnit[i].inUse = 0;
        RemoveObject(i);
    }
}

TEST_F(AirStrikeTest, AWreckedAircraftCrashesOrIsLostLeavingTheMap) {
    struct Case {
        int width;
        bool crashes;
        bool upset; // a rule leaves the preferences and the bombardment flag changed
    } const cases[] = {
        {40, true, false}, // 38 hexes to fly: the flight value 100 runs out after 25
        {40, true, true},
        {20, false, true}, // out over the west edge after 18
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        gMaxX = c.width;
        const int u = Aircraft();
        gUnit[u].damage = 10; // as tough as it is: going down from the first hex
        gUpsetOnGoingDown = c.upset;
        {
            DrawPrefix draws({}, 0);
            RunAirAttack(u);
        }
        const Moment* down = Find("Typhoon GOING DOWN ***");
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(+down->underway, 1);
        EXPECT_EQ(+down->x, c.width - 3);
        EXPECT_EQ(Count("climbing away"), 0);
        EXPECT_EQ(+gUnit[u].status, +kStatusDestroyed);
        EXPECT_EQ(+gUnit[u].damage, c.crashes ? 50 : 10);
        EXPECT_EQ(Sounded(kStrikeCrashSound), +c.crashes);
        // The wreck sets its hex on fire (unless a bombardment was under way).
        if (c.crashes) {
            EXPECT_EQ(+HexAt(38 - 25, 20).smoke, c.upset ? 0 : 101);
        }
        EXPECT_EQ(+gLoc[u].x, -1);
        // Every path puts back what the strike held or a rule changed.
        EXPECT_EQ(gAirAttackUnderway, 0);
        EXPECT_EQ(gStandoffAttack, 0);
        EXPECT_EQ(gPref[kPrefDelay], 3);
        EXPECT_EQ(gPref[kPrefAnimations], 1);
        EXPECT_EQ(gPref[kPrefFastArt], 0);
        EXPECT_EQ(gBombardmentActive, 0);
    }
}

TEST_F(AirStrikeTest, AStrikeUnderwayIsMarkedOnlyWhileItLasts) {
    const int u = Aircraft();
    gBombardmentActive = 1; // a bombardment phase around the strike
    {
        DrawPrefix draws({}, 0);
        RunAirAttack(u);
    }
    ASSERT_FALSE(gMoments.empty());
    for (const Moment& m : gMoments) {
        EXPECT_EQ(+m.underway, 1) << m.line;
        EXPECT_EQ(+m.delay, 1) << m.line;
    }
    EXPECT_EQ(gAirAttackUnderway, 0);
    EXPECT_EQ(gBombardmentActive, 1);
    EXPECT_EQ(gPref[kPrefDelay], 3);
}

TEST_F(AirStrikeTest, AGliderDueOnTurnZeroIsHeldAndStopsTheLandings) {
    struct Case {
        int turn;
        int delays[4]; // glider, heavy transport, second glider, glider not due
    } const cases[] = {
        {0, {6, 2, 3, 6}},
        {1, {0, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        TearDown();
        SetUp();
        gScenario.turn = uint8_t(c.turn);
        const int units[4] = {Unit(0, kStrikeGlider, -1, -1), Unit(0, kStrikeTransport, -1, -1),
                              Unit(0, kStrikeGlider, -1, -1), Unit(0, kStrikeGlider, -1, -1)};
        const int delays[4] = {5, 2, 3, 6};
        for (int i = 0; i < 4; ++i) {
            gUnit[units[i]].target = kOrderBombard;
            gUnit[units[i]].missionDelay = uint8_t(delays[i]);
        }
        const int enemyGlider = Unit(1, kStrikeGlider, -1, -1);
        gUnit[enemyGlider].target = kOrderBombard;
        gUnit[enemyGlider].missionDelay = 1;
        gFiredThisOrder = 1;
        ProcessAirLandings(0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(+gUnit[units[i]].missionDelay, +c.delays[i]) << i;
        EXPECT_EQ(+gUnit[enemyGlider].missionDelay, 1);
        EXPECT_EQ(gFiredThisOrder, 0);
        EXPECT_EQ(gBatchPhase, 0);
    }
}

// Everything a strike writes: the unit, location and hex tables, the lines
// and sounds, and how many draws it took.
struct StrikeRecord {
    std::vector<uint8_t> units, locations, hexes;
    std::vector<std::string> lines;
    std::vector<int> sounds;
    uint64_t draws;
};

template <typename T, std::size_t N> std::vector<uint8_t> Bytes(const T (&table)[N]) {
    const auto* p = reinterpret_cast<const uint8_t*>(table);
    return std::vector<uint8_t>(p, p + sizeof table);
}

TEST_F(AirStrikeTest, ASeededStrikeRunTwiceWritesTheSameRecords) {
    const int rockets = Weapon(5, 6, 40, 8, 5);
    gWeaponCache[rockets].kill[kAmmoHe] = 30;
    std::memcpy(gWeaponCache[rockets].name, "Rockets", 8);
    const int u = Aircraft(70);
    Arm(u, 0, rockets, 8);
    gUnit[u].slotShots[0] = 4;
    gUnit[u].rateOfFire = 4;
    gUnit[u].fireControl = 20;
    gUnit[u].armour[8][kAmmoHeat] = 2; // two loads of stores
    const int tanks[] = {Named(Unit(1, kStrikeMediumTank, 10, 20, 60), "Panther"),
                         Named(Unit(1, kStrikeMediumTank, 12, 21, 60), "Panzer IV"),
                         Named(Unit(1, kStrikeInfantry, 9, 19, 60), "Grenadiers")};
    for (int t : tanks) {
        gLoc[t].hidden = 0;
        gUnit[t].men = 4;
        gUnit[t].morale = 70;
        gUnit[t].armour[0][kAmmoHe] = 20;
    }
    std::vector<uint8_t> units = Bytes(gUnit), locations = Bytes(gLoc), hexes = Bytes(gBlock);
    const int16_t unitCount = gUnitCount;

    auto run = [&] {
        std::memcpy(gUnit, units.data(), units.size());
        std::memcpy(gLoc, locations.data(), locations.size());
        std::memcpy(gBlock, hexes.data(), hexes.size());
        gUnitCount = unitCount;
        std::memset(gLosList, 0, sizeof gLosList);
        ClearCombatFlags();
        gMoments.clear();
        ClearSounds();
        SetRandomSeed(1944);
        ResetRandomDrawCount();
        RunAirAttack(u);
        StrikeRecord r{Bytes(gUnit), Bytes(gLoc), Bytes(gBlock), {}, Sounds(), RandomDrawCount()};
        for (const Moment& m : gMoments)
            r.lines.push_back(m.line);
        return r;
    };
    const StrikeRecord first = run();
    const StrikeRecord second = run();
    // The strike did something worth repeating.
    EXPECT_GT(+first.draws, 20u);
    EXPECT_NE(first.units, units);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.sounds, second.sounds);
    EXPECT_EQ(+first.draws, +second.draws);
    EXPECT_TRUE(first.units == second.units);
    EXPECT_TRUE(first.locations == second.locations);
    EXPECT_TRUE(first.hexes == second.hexes);
}

} // namespace
