// Fire missions: response delays, rounds per mission, the bombardment phase
// over the planned missions, and what a shell does to the units in its hex.
#include "combat/rules/bombardment.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/shellimpact.h"
#include "combat/rules/targetrules.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/battleworkblock.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/mapview/animation.h"
#include "platform/random.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using zrtest::DrawPrefix;
using zrtest::DrawScript;

constexpr int kGunClass = 19;
constexpr int kMortar = 5;
constexpr int kObserver = 63;
constexpr int kMissionLightAircraft = 50;
constexpr int kMissionInfantry = 1;
constexpr int kMissionTruck = 26;
constexpr int kMissionMediumTank = 13;
constexpr int kMissionGlider = 47;
constexpr int kMissionFighterBomber = 44;
constexpr int kShell = 3;

class FireMissionTest : public CombatScreenTest {
  protected:
    void SetUp() override {
        CombatScreenTest::SetUp();
        gScenario.gameLength = 30;
        gPref[kPrefMorale] = 0;
        gPref[kPrefArtyEffect] = 100;
        gPref[kPrefAmmo] = 1;
        std::memset(gPri, 0, sizeof gPri);
        std::memset(gExtraBlock, 0, sizeof gExtraBlock);
    }
    int Gun(int unitClass, int x, int y, int experience = 70) {
        const int w = Weapon(kShell, 2, 10, 30, 6);
        gWeaponCache[w].kill[kAmmoHe] = 5;
        const int u = Unit(0, unitClass, x, y, experience);
        Arm(u, 0, w, 20);
        gUnit[u].morale = 60;
        gUnit[u].rateOfFire = 4;
        return u;
    }
    static void Plan(int unit, int turn, int x, int y, int kind) {
        uint8_t* plan = MissionPlanOf(unit);
        plan[0] = 1;
        uint8_t* e = plan + 1 + kMissionPlanEntrySize * turn;
        e[1] = uint8_t(x);
        e[2] = uint8_t(y);
        e[3] = uint8_t(kind);
    }
};

TEST_F(FireMissionTest, ResponseDelays) {
    struct Case {
        const char* what;
        int year, spotterClass;
        bool registered, sameSpotter;
        int refire, expected;
    };
    const Case cases[] = {
        {"1944, registered hex", 44, kGunClass, true, false, 0, 6},
        {"1985, registered, an observer spots", 85, kObserver, true, false, 0, 4},
        {"1985, registered, another spotter", 85, kGunClass, true, false, 0, 5},
        // 10 for spotting itself, + 8 for (70 + 0) / 2 + 70 below 120.
        {"1944, the firer spots for itself", 44, kGunClass, false, true, 0, 18},
        // 1 at its own mission hex, + 1 not an observer, - 1 on the map.
        {"1944, fired again at the same hex", 44, kGunClass, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.year = uint8_t(c.year);
        const int f = Gun(kGunClass, 10, 10);
        const int s = c.sameSpotter ? f : Unit(0, c.spotterClass, 20, 10, 70);
        gUnit[f].missionX = gUnit[s].missionX = 22;
        gUnit[f].missionY = gUnit[s].missionY = 12;
        if (c.registered) RegisterHex(0, 22, 12);
        EXPECT_EQ(ArtilleryResponseDelay(f, s, c.refire), +c.expected);
        std::memset(gPri, 0, sizeof gPri);
        for (int u : {f, s}) {
            gUnit[u].inUse = 0;
            gLoc[u].x = gLoc[u].y = -1;
        }
    }
    const int f = Gun(kGunClass, 10, 10);
    EXPECT_EQ(ArtilleryResponseDelay(f, 1000, 0), 0);
    EXPECT_EQ(ArtilleryResponseDelay(-1, f, 0), 0);
    EXPECT_EQ(ArtilleryResponseDelay(f, f + 1, 0), 0) << "a slot not in use";
}

TEST_F(FireMissionTest, RoundsPerMission) {
    struct Case {
        int unitClass, rate, rounds, rateAfter;
    };
    const Case cases[] = {
        {kMortar, 5, 6, 5},
        {kMortar, 4, 4, 4},
        {kMissionLightAircraft, 0, 9, 9},
        {kMissionLightAircraft, 3, 3, 3},
        {31, 7, 7, 7},
        {kGunClass, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitClass);
        const int u = Unit(0, c.unitClass, 5, 5);
        gUnit[u].rateOfFire = uint8_t(c.rate);
        EXPECT_EQ(BombardmentRounds(u), +c.rounds);
        EXPECT_EQ(+gUnit[u].rateOfFire, +c.rateAfter);
    }
    EXPECT_EQ(BombardmentRounds(1000), 0);
}

// A called mission waits while its delay is 6 or more; once below, it fires
// its rounds less the sixths of the turn already gone, at least one.
TEST_F(FireMissionTest, DueMissionFiresItsRoundsLessTheLateness) {
    struct Case {
        const char* what;
        int delay, rate, fired;
    };
    const Case cases[] = {
        {"delay 9: not yet", 9, 5, 0},
        {"delay 3 of 5 rounds", 3, 5, 2},
        {"delay 3 of 2 rounds", 3, 2, 1},
        {"on time", 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Gun(kGunClass, 10, 20);
        UnitRecord& r = gUnit[u];
        r.rateOfFire = uint8_t(c.rate);
        r.target = kOrderBombard;
        r.missionX = 18;
        r.missionY = 20;
        r.missionDelay = uint8_t(c.delay);
        r.spotter = int16_t(u);
        DrawPrefix draws({}, 50);
        RunBombardmentPhase(0);
        EXPECT_EQ(20 - r.ammo[0][kAmmoHe], +c.fired);
        r.inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// The plan's entry of the turn sets the order; the pending flag stays while
// a later turn holds a mission.
TEST_F(FireMissionTest, PlanEntryOfTheTurnSetsTheOrder) {
    struct Case {
        const char* what;
        int kind, smokeRounds;
        bool later;
        int target;
    };
    const Case cases[] = {
        {"nothing planned", kMissionNone, 0, false, -1},
        {"bombard, more to come", kMissionBombard, 0, true, kOrderBombard},
        {"smoke with smoke rounds", kMissionSmoke, 3, false, kOrderSmokeMission},
        {"smoke without smoke rounds", kMissionSmoke, 0, false, kOrderBombard},
        {"cluster", kMissionCluster, 0, false, kOrderCluster},
    };
    gScenario.turn = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int u = Gun(kGunClass, 10, 20);
        UnitRecord& r = gUnit[u];
        r.status = kStatusRetreating; // takes its order but does not fire
        r.ammo[0][kAmmoAp] = 5;
        r.smokeRounds = uint8_t(c.smokeRounds);
        r.shotsThisTurn = 2;
        r.missionDelay = 9;
        Plan(u, 4, 17, 22, c.kind);
        if (c.later) Plan(u, 7, 3, 3, kMissionBombard);
        DrawPrefix draws({}, 50);
        RunBombardmentPhase(0);
        EXPECT_EQ(+r.target, +c.target);
        EXPECT_EQ(MissionPlanOf(u)[0], c.later ? 1 : 0);
        if (c.target != -1) {
            EXPECT_EQ(+r.missionX, 17);
            EXPECT_EQ(+r.missionY, 22);
            EXPECT_EQ(+r.missionDelay, 0);
            EXPECT_EQ(+r.shotsThisTurn, 0);
            EXPECT_EQ(+r.bombardMarker, 172);
        }
        std::memset(MissionPlanOf(u), 0, kMissionPlanSize);
        r.inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// A computer side's plan ends at turn 9 whatever it holds; a human side's
// goes on. From turn 48 on there is no entry: the plan ends with no order,
// also for the last unit slot, whose record ends the work block.
TEST_F(FireMissionTest, PlansExpire) {
    struct Case {
        const char* what;
        int turn, compSide, slot, target;
    };
    const Case cases[] = {
        {"computer side at turn 9", 9, 0, -1, -1},
        {"human side at turn 9", 9, 2, -1, kOrderBombard},
        {"turn 48", 48, 2, -1, -1},
        {"turn 48, last slot", 48, 2, 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.turn = uint8_t(c.turn);
        gCompSide = uint16_t(c.compSide);
        int u = Gun(kGunClass, 10, 20);
        if (c.slot >= 0) {
            gUnit[c.slot] = gUnit[u];
            gLoc[c.slot] = gLoc[u];
            gUnit[u].inUse = 0;
            gLoc[u].x = -1;
            u = c.slot;
            gUnitCount = int16_t(c.slot + 1);
        }
        UnitRecord& r = gUnit[u];
        r.status = kStatusRetreating;
        if (c.turn < kMissionPlanTurns) Plan(u, c.turn, 17, 22, kMissionBombard);
        MissionPlanOf(u)[0] = 1;
        gExtraBlock[kExtraBlockSize - 1] = kMissionBombard; // as if read past the plan
        DrawPrefix draws({}, 0);
        RunBombardmentPhase(0);
        EXPECT_EQ(+r.target, +c.target);
        EXPECT_EQ(MissionPlanOf(u)[0], 0);
        std::memset(gExtraBlock, 0, sizeof gExtraBlock);
        r.inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
    gCompSide = 2;
}

// The phase gives back the message delay, the animation and fast-artillery
// switches and the bombardment flag, whether or not anything fired.
TEST_F(FireMissionTest, PhaseGivesBackItsSwitches) {
    for (const bool firing : {false, true}) {
        SCOPED_TRACE(firing ? "a battery fires" : "nothing to fire");
        const int u = Gun(kGunClass, 10, 20);
        if (firing) {
            gUnit[u].target = kOrderCluster;
            gUnit[u].ammo[0][kAmmoAp] = 5;
            gUnit[u].missionX = 16;
            gUnit[u].missionY = 20;
        }
        gPref[kPrefDelay] = 3;
        gPref[kPrefAnimations] = 1;
        gPref[kPrefFastArt] = 1;
        gBombardmentActive = 0;
        DrawPrefix draws({}, 50);
        RunBombardmentPhase(0);
        EXPECT_EQ(gPref[kPrefDelay], 3);
        EXPECT_EQ(gPref[kPrefAnimations], 1);
        EXPECT_EQ(gPref[kPrefFastArt], 1);
        EXPECT_EQ(gBombardmentActive, 0);
        EXPECT_EQ(gDisplayDelays, 1);
        gUnit[u].inUse = 0;
        gLoc[u].x = gLoc[u].y = -1;
    }
}

// A seeded phase of three batteries, run twice from the same state, leaves
// the same map, records, messages and number of draws.
TEST_F(FireMissionTest, SeededPhaseOfThreeBatteriesAndAStrikeRepeatsExactly) {
    struct Battery {
        int unitClass, x, y, tx, ty, rate, target;
    };
    const Battery batteries[] = {
        {kGunClass, 8, 20, 20, 20, 3, kOrderBombard},
        {kMortar, 14, 24, 18, 22, 5, kOrderBombard},
        {31, 6, 14, 22, 16, 4, kOrderCluster},
    };
    for (const Battery& b : batteries) {
        const int u = Gun(b.unitClass, b.x, b.y);
        UnitRecord& r = gUnit[u];
        r.rateOfFire = uint8_t(b.rate);
        r.target = int16_t(b.target);
        r.ammo[0][kAmmoAp] = 10;
        r.missionX = uint8_t(b.tx);
        r.missionY = uint8_t(b.ty);
        r.spotter = int16_t(u);
    }
    for (int i = 0; i < 4; ++i) {
        const int enemy = Unit(1, i % 2 ? kMissionTruck : kMissionInfantry, 19 + i, 20 + i % 2);
        gUnit[enemy].men = 8;
        gUnit[enemy].morale = 60;
        gLoc[enemy].hidden = 0;
    }
    // And one fighter-bomber with rockets, in from the east at (20, 21).
    const int rockets = Weapon(5, 6, 40, 8, 5);
    gWeaponCache[rockets].kill[kAmmoHe] = 30;
    const int plane = Unit(0, kMissionFighterBomber, -1, -1, 70);
    {
        UnitRecord& a = gUnit[plane];
        std::memcpy(a.name, "Typhoon", 8);
        a.offMapNow = 1;
        a.airborne = 1;
        a.speed = 10;
        a.cost = 50;
        a.men = 1;
        a.armour[0][kAmmoHe] = 10;
        a.missionX = 20;
        a.missionY = 21;
        a.entryDir = 2;
        a.target = int16_t(kOrderBombard);
        a.rateOfFire = 4;
        Arm(plane, 0, rockets, 8);
        a.slotShots[0] = 4;
    }
    const std::vector<UnitRecord> units(gUnit, gUnit + kMaxUnits);
    const std::vector<ObjectLocation> locations(gLoc, gLoc + kMaxObjects);
    const std::vector<HexRecord> hexes(gBlock, gBlock + kMapHexes);
    const std::vector<int16_t> smoke(gSmoke, gSmoke + kMapHexes);

    struct Run {
        std::vector<uint8_t> units, locations, hexes;
        std::vector<int16_t> smoke;
        std::vector<std::string> lines;
        uint64_t draws;
    };
    auto bytes = [](const auto* first, std::size_t count) {
        const auto* p = reinterpret_cast<const uint8_t*>(first);
        return std::vector<uint8_t>(p, p + count * sizeof *first);
    };
    auto run = [&]() {
        std::copy(units.begin(), units.end(), gUnit);
        std::copy(locations.begin(), locations.end(), gLoc);
        std::copy(hexes.begin(), hexes.end(), gBlock);
        std::copy(smoke.begin(), smoke.end(), gSmoke);
        ClearLines();
        SetRandomSeed(17);
        ResetRandomDrawCount();
        RunBombardmentPhase(0);
        return Run{bytes(gUnit, kMaxUnits),
                   bytes(gLoc, kMaxObjects),
                   bytes(gBlock, kMapHexes),
                   std::vector<int16_t>(gSmoke, gSmoke + kMapHexes),
                   Lines(),
                   RandomDrawCount()};
    };
    const Run first = run();
    const Run second = run();
    EXPECT_GT(+first.draws, 0u);
    EXPECT_EQ(+first.draws, +second.draws);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_TRUE(first.units == second.units);
    EXPECT_TRUE(first.locations == second.locations);
    EXPECT_TRUE(first.hexes == second.hexes);
    EXPECT_TRUE(first.smoke == second.smoke);
    EXPECT_TRUE(first.units != bytes(units.data(), units.size())) << "the batteries fired";
    const auto flew = [](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Typhoon") != std::string::npos;
        });
    };
    EXPECT_TRUE(flew(first.lines)) << "the air strike flew in the same phase";
}

class ShellImpactTest : public FireMissionTest {
  protected:
    struct Outcome {
        int men, suppression, status, damage;
        bool operator==(const Outcome&) const = default;
    };
    // A gun bombarding (20, 20) at 8 hexes; a foot squad, a truck and a tank
    // in the hex; one HE round of kill 8, warhead 6 under the preference.
    std::vector<Outcome> Strike(int artyEffect, uint32_t seed) {
        ClearUnits();
        const int gun = Gun(kGunClass, 12, 20);
        gUnit[gun].target = kOrderBombard;
        gWeaponCache[kShell].kill[kAmmoHe] = 8;
        gWeaponCache[kShell].pen[kAmmoHe] = 3;
        const int units[3] = {Unit(1, kMissionInfantry, 20, 20), Unit(1, kMissionTruck, 20, 20),
                              Tank(20, 20)};
        for (int u : units) {
            gUnit[u].men = 9;
            gUnit[u].size = 3;
            gUnit[u].morale = 50;
        }
        gPref[kPrefArtyEffect] = int16_t(artyEffect);
        SetRandomSeed(seed);
        gShotRange = 5;
        ShellImpactOnHex(Round(gun), 20, 20);
        std::vector<Outcome> out;
        for (int u : units)
            out.push_back({gUnit[u].men, gUnit[u].suppression, gUnit[u].status, gUnit[u].damage});
        return out;
    }
    // Armour all round: the tank is no soft target.
    int Tank(int x, int y) {
        const int u = Unit(1, kMissionMediumTank, x, y);
        for (auto& location : gUnit[u].armour)
            for (uint8_t& a : location)
                a = 40;
        return u;
    }
    static ShellRound Round(int gun) {
        return ShellRound{gun, 0, 8, kShell, 6, 2, false, kGunClass, kAmmoHe};
    }
    static void ClearUnits() {
        for (int u = 0; u < kMaxUnits; ++u) {
            gUnit[u].inUse = 0;
            gLoc[u].x = gLoc[u].y = -1;
        }
        gUnitCount = 0;
    }
};

TEST_F(ShellImpactTest, ArtilleryEffectCountsInWholeHundreds) {
    for (uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(Strike(150, seed), Strike(100, seed));
        EXPECT_EQ(Strike(199, seed), Strike(100, seed));
    }
}

// Draws at the top of their range, save the draw that decides the full
// two hits on a vehicle, which gives 0.
class HighDrawsButFullHits : public RandomSource {
  public:
    HighDrawsButFullHits() { SetRandomSource(this); }
    ~HighDrawsButFullHits() override { SetRandomSource(nullptr); }
    HighDrawsButFullHits(const HighDrawsButFullHits&) = delete;
    HighDrawsButFullHits& operator=(const HighDrawsButFullHits&) = delete;
    int32_t Below(int32_t n) override { return n == 250 ? 0 : n - 1; }
};

// Below 100 the scaled terms vanish: a truck takes no hits where at 100 it
// takes two, and a tank is never hit, even on the lowest roll.
TEST_F(ShellImpactTest, HalfEffectSparesVehicles) {
    for (const int effect : {100, 50}) {
        SCOPED_TRACE(effect);
        ClearUnits();
        const int gun = Gun(kGunClass, 12, 20);
        gUnit[gun].target = kOrderBombard;
        const int truck = Unit(1, kMissionTruck, 20, 20);
        gUnit[truck].men = 9;
        gPref[kPrefArtyEffect] = int16_t(effect);
        {
            HighDrawsButFullHits draws;
            ShellImpactOnHex(Round(gun), 20, 20);
        }
        if (effect == 100) {
            EXPECT_LT(+gUnit[truck].men, 9);
        } else {
            EXPECT_EQ(+gUnit[truck].men, 9);
        }
    }
    ClearUnits();
    const int gun = Gun(kGunClass, 12, 20);
    gUnit[gun].target = kOrderBombard;
    const int tank = Tank(20, 20);
    gPref[kPrefArtyEffect] = 50;
    {
        // Its Ready suppression with its morale draw, then the hit roll 1,
        // which misses a chance of 1.
        DrawScript script({{3, 0}, {300, 299}, {100, 0}});
        ShellImpactOnHex(Round(gun), 20, 20);
    }
    EXPECT_EQ(+gUnit[tank].damage, 0);
    EXPECT_EQ(+gUnit[tank].status, +kStatusReady);
}

// A dug-in tank that the round hits escapes with suppression on a draw above
// 60; on 60 the hit goes on to its armour.
TEST_F(ShellImpactTest, DugInArmourEscapesAboveSixty) {
    for (const int draw : {61, 60}) {
        SCOPED_TRACE(draw);
        ClearUnits();
        const int gun = Gun(kGunClass, 12, 20);
        gUnit[gun].target = kOrderBombard;
        gWeaponCache[kShell].pen[kAmmoHe] = 0;
        const int tank = Tank(20, 20);
        gUnit[tank].dugIn = 1;
        gUnit[tank].morale = 0;
        gShotRange = 5;
        // Ready suppression; the hit roll (1 < 66); twice 3 + 1 suppression;
        // each suppression with its morale draw; the damage roll (0 < 18);
        // the escape draw.
        DrawPrefix draws({{3, 0},
                          {300, 299},
                          {100, 0},
                          {3, 0},
                          {300, 299},
                          {3, 0},
                          {300, 299},
                          {100, 0},
                          {100, draw}},
                         0);
        ShellImpactOnHex(Round(gun), 20, 20);
        EXPECT_EQ(gShotRange, draw > 60 ? 5 : 99);
        EXPECT_GT(+gUnit[tank].suppression, 0);
    }
}

// Aircraft on the ground in the impact hex are suppressed but take no hits.
TEST_F(ShellImpactTest, LandedAircraftTakeNoHits) {
    for (const int aircraft : {kMissionGlider, 61, 44}) {
        SCOPED_TRACE(aircraft);
        ClearUnits();
        const int gun = Gun(kGunClass, 12, 20);
        gUnit[gun].target = kOrderBombard;
        const int plane = Unit(1, aircraft, 20, 20);
        gUnit[plane].airborne = 0;
        gUnit[plane].men = 3;
        DrawPrefix draws({}, 0);
        ShellImpactOnHex(Round(gun), 20, 20);
        EXPECT_EQ(+gUnit[plane].men, 3);
        EXPECT_EQ(+gUnit[plane].damage, 0);
        EXPECT_LT(+gUnit[plane].status, +kStatusAbandoned);
    }
}

} // namespace
