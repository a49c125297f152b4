// The mission planner's rules: plotting before and during the battle, the
// programme bytes, the air zones, shifting a mission, the priority target
// hexes, and which units the artillery list offers a mission at which hex.
#include "orders/rules/plannerservices.h"

#include "combat/rules/targetrules.h"
#include "data/airmissions.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/battleworkblock.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/artillerylist.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// These values index gWeaponCache. SetUp fills slots 1 and 2; slot 0 is filled by the one test
// that needs it, and TearDown blanks all three.
constexpr int kGunWeapon = 1;         // a howitzer: 150 hexes
constexpr int kMortarWeapon = 2;      // a mortar: 40 hexes, no least range of its own
constexpr int kFirstCachedWeapon = 0; // a howitzer in the cache's first slot

// The programme byte at `offset` of unit u's 961 bytes.
uint8_t ProgrammeByte(int u, int offset) {
    // Byte 0 of a unit's block tells whether a programme is active. From byte 1 on, each turn
    // takes 20 bytes, the first four being the turn, x, y and the kind of mission; turn 3
    // therefore starts at 1 + 20 * 3 = 61.
    return gExtraBlock[25002 + 961 * u + offset];
}

// The fixture starts from turn 0, before the battle, with two weapons in the cache. Tests that
// need a running battle raise gScenario.turn themselves.
class PlannerRules : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        gScenario.year = 44;
        gScenario.turn = 0;
        gScenario.gameLength = 15;
        // Missions 0 and 3 keep clear of the pair 1 and 1, under which no battery is listed before
        // turn 2.
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        gScenario.visibility = 0;
        gEditorMode = 0;
        gBombardTurn = 0;
        gEntryTurn = 1;
        // Zones 2 and 6 lie opposite each other on the ring of eight, four steps apart.
        gAirEntryZone = 2;
        gAirExitZone = 6;
        gWeaponCache[kGunWeapon].range = 150;
        gWeaponCache[kGunWeapon].weaponClass = 7;
        gWeaponCache[kMortarWeapon].range = 40;
        gWeaponCache[kMortarWeapon].weaponClass = 6;
        gWeaponCache[kMortarWeapon].sabotRange = 0;
    }
    void TearDown() override {
        // The weapon cache is global, so ranges and classes left here would carry over into later
        // tests of the same program.
        gWeaponCache[kGunWeapon] = WeaponRecord{};
        gWeaponCache[kMortarWeapon] = WeaponRecord{};
        gWeaponCache[kFirstCachedWeapon] = WeaponRecord{};
        gEditorMode = 0;
        BattleTest::TearDown();
    }
    // A Ready indirect-fire unit of side 0 with HE rounds in its first slot.
    int Battery(int unitClass, int weapon, int x, int y) {
        // The unit starts idle, with target -1, and unmoved, so a test changes just the one field
        // whose effect it checks.
        const int u = MakeUnit(0, unitClass, x, y);
        UnitRecord& r = gUnit[u];
        r.indirectFire = 1;
        r.side = 0;
        r.carrier = -1;
        r.weapon[0] = int16_t(weapon);
        r.ammo[0][0] = 20;
        // A link of 0 takes a battery off the artillery list, so the default must be something
        // else.
        r.commandLink = 2;
        r.rateOfFire = 4;
        r.target = -1;
        r.vision = 30;
        return u;
    }
    // The vision given decides whether the spotter sees a mission hex: the tests pass 30 for one
    // that does and 1 for one that does not.
    int Spotter(int unitClass, int x, int y, int vision) {
        const int u = MakeUnit(0, unitClass, x, y);
        gUnit[u].vision = uint8_t(vision);
        gUnit[u].side = 0;
        return u;
    }
};

// On turn 0 a gun's plot goes into its programme under gBombardTurn and takes no delay, while an
// air transport gets a delay and no programme.
TEST_F(PlannerRules, BeforeTheBattleAGunIsProgrammedAndAnAirTransportWaitsForItsTurn) {
    const int gun = Battery(7, kGunWeapon, 5, 5);
    const int spotter = Spotter(63, 6, 5, 30);
    gBombardTurn = 3;
    PlotMission(gun, spotter, kOrderBombard, 20, 21, 0);
    // The unary plus turns byte fields into int, so a failure prints a number and not a character.
    EXPECT_EQ(+gUnit[gun].missionDelay, 0);
    EXPECT_EQ(+gUnit[gun].target, kOrderBombard);
    EXPECT_EQ(+gUnit[gun].spotter, spotter);
    EXPECT_EQ(+ProgrammeByte(gun, 0), 1);
    const int entry = 1 + 20 * 3;
    EXPECT_EQ(+ProgrammeByte(gun, entry + 0), 3);
    EXPECT_EQ(+ProgrammeByte(gun, entry + 1), 20);
    EXPECT_EQ(+ProgrammeByte(gun, entry + 2), 21);
    EXPECT_EQ(+ProgrammeByte(gun, entry + 3), 1);
    EXPECT_EQ(+ProgrammeByte(gun, 1 + 20 * 2 + 3), 0) << "another turn's entry was written";
    // The directions come from gAirEntryZone and gAirExitZone as SetUp left them, 2 and 6.
    EXPECT_EQ(+gUnit[gun].entryDir, 2);
    EXPECT_EQ(+gUnit[gun].exitDir, 6);

    const int transport = Battery(61, kGunWeapon, 5, 6);
    gEntryTurn = 4;
    PlotMission(transport, spotter, kOrderBombard, 20, 21, 0);
    EXPECT_EQ(+gUnit[transport].missionDelay, 24);
    // The whole block is checked, the active flag included, so a stray entry under any turn is
    // caught.
    for (int i = 0; i < 961; ++i)
        ASSERT_EQ(+ProgrammeByte(transport, i), 0) << i;
}

TEST_F(PlannerRules, DuringTheBattleAPlotTakesTheResponseDelay) {
    gScenario.turn = 4;
    const int gun = Battery(7, kGunWeapon, 5, 5);
    const int spotter = Spotter(63, 6, 5, 30);
    // A count other than 0 is set first, so that the plot's reset of it can be seen.
    gUnit[gun].shotsThisTurn = 3;
    PlotMission(gun, spotter, kOrderSmokeMission, 20, 21, 0);
    EXPECT_GT(+gUnit[gun].missionDelay, 0);
    EXPECT_EQ(+gUnit[gun].shotsThisTurn, 0);
    EXPECT_EQ(+ProgrammeByte(gun, 0), 0);
}

// Zones run 0 to 7 in a ring and the opposite is four on, modulo 8. Entry 3 against exit 4 is one
// step apart, so the exit goes to 7; entry 1 against exit 6 is three steps round the ring, so the
// exit stays. The zone just chosen is kept, and the other one gives way.
TEST_F(PlannerRules, ChoosingAZoneMovesTheOtherOneOppositeWhenItIsTooClose) {
    const struct {
        int entry, exit;
        bool chooseEntry;
        int zone, wantEntry, wantExit;
    } cases[] = {
        {2, 4, true, 3, 3, 7},  {2, 7, true, 0, 0, 4},  {2, 6, true, 1, 1, 6},
        {1, 5, false, 0, 4, 0}, {5, 6, false, 2, 5, 2}, {3, 6, false, 2, 6, 2},
    };
    for (const auto& c : cases) {
        gAirEntryZone = int16_t(c.entry);
        gAirExitZone = int16_t(c.exit);
        if (c.chooseEntry)
            ChooseAirEntryZone(c.zone);
        else
            ChooseAirExitZone(c.zone);
        EXPECT_EQ(+gAirEntryZone, c.wantEntry) << c.entry << "/" << c.exit << " " << c.zone;
        EXPECT_EQ(+gAirExitZone, c.wantExit) << c.entry << "/" << c.exit << " " << c.zone;
    }
}

// The mission moves two hexes, from (10, 13) to (10, 15), seen from (10, 10). The shift costs 1,
// plus the support value, plus 2 when the hex is out of sight; the squad pays 2 more than the
// observer, so its delay goes from 7 to 12.
TEST_F(PlannerRules, AShiftAddsItsDelayByObserverSightAndSupport) {
    const struct {
        int spotterClass, vision, support, added;
    } cases[] = {
        {63, 30, 0, 1},           // a forward observer that sees the hex
        {63, 30, 1, 2},           // ... of direct support
        {63, 30, 2, 3},           // ... of general support
        {1, 1, 0, 1 + 1 + 2 + 1}, // a squad that cannot see it
        {63, 1, 0, 1 + 2},        // an observer that cannot see it
    };
    for (const auto& c : cases) {
        // Each case starts from an empty battle, so the map size and the year are set again before
        // units are made.
        ClearBattleState();
        gMaxX = gMaxY = 40;
        gScenario.year = 44;
        const int gun = Battery(7, kGunWeapon, 5, 5);
        const int spotter = Spotter(c.spotterClass, 10, 10, c.vision);
        UnitRecord& r = gUnit[gun];
        r.supportAssignment = uint8_t(c.support);
        r.target = kOrderBombard;
        r.missionX = 10;
        r.missionY = 13;
        // Starting from 7 shows that the shift adds to the delay still running and does not
        // replace it.
        r.missionDelay = 7;
        ASSERT_TRUE(ShiftMission(gun, spotter, 10, 15));
        EXPECT_EQ(+r.missionDelay, 7 + c.added) << c.spotterClass << " " << c.vision;
        EXPECT_EQ(+r.missionX, 10);
        EXPECT_EQ(+r.missionY, 15);
        EXPECT_EQ(+r.spotter, spotter);
    }
}

// Two hexes is the farthest shift accepted here. A refused shift must leave hex, delay and target
// as they were, which the checks after the first call prove before the second call changes them.
TEST_F(PlannerRules, AShiftOfThreeHexesIsIgnoredAndAnIdleBatteryTakesAMission) {
    const int gun = Battery(7, kGunWeapon, 5, 5);
    const int spotter = Spotter(63, 10, 10, 30);
    UnitRecord& r = gUnit[gun];
    r.missionX = 10;
    r.missionY = 10;
    r.missionDelay = 250;
    EXPECT_FALSE(ShiftMission(gun, spotter, 10, 13));
    EXPECT_EQ(+r.missionY, 10);
    EXPECT_EQ(+r.missionDelay, 250);
    EXPECT_EQ(+r.target, -1);
    // The battery has no order yet, so the accepted shift also gives it a bombardment; its delay
    // goes from 250 to 251.
    ASSERT_TRUE(ShiftMission(gun, spotter, 10, 12));
    EXPECT_EQ(+r.missionDelay, 251) << "held to a byte";
    EXPECT_EQ(+r.target, kOrderBombard);
}

// Toggling a hex that is not listed adds it and toggling a listed one removes it; the result tells
// whether the list changed.
TEST_F(PlannerRules, PriorityTargetsToggleWithinTheSidesLimit) {
    gScenario.mission[0] = 2; // delaying against an assault: two hexes
    gScenario.mission[1] = 0;
    EXPECT_TRUE(TogglePriorityHex(0, 5, 6));
    EXPECT_TRUE(TogglePriorityHex(0, 7, 8));
    // Both sides' records are copied, so the refused toggle is shown to touch neither list.
    PriorityTarget before[2][kPriorityTargetsPerSide];
    std::memcpy(before, gPri, sizeof before);
    EXPECT_FALSE(TogglePriorityHex(0, 9, 9)) << "a full list changed";
    EXPECT_EQ(std::memcmp(before, gPri, sizeof before), 0);
    EXPECT_TRUE(IsRegisteredHex(0, 7, 8));
    EXPECT_FALSE(IsRegisteredHex(1, 7, 8));
    EXPECT_TRUE(TogglePriorityHex(0, 5, 6));
    EXPECT_EQ(+gPri[0][0].used, 0);
    EXPECT_FALSE(IsRegisteredHex(0, 5, 6));
    // The new hex takes the first free record, the one (5, 6) has just left, and not a place after
    // (7, 8).
    EXPECT_TRUE(TogglePriorityHex(0, 9, 9));
    EXPECT_EQ(+gPri[0][0].x, 9);
    // Records past the limit still count as registered.
    gPri[0][8] = PriorityTarget{1, 0, 30, 31};
    // Record 8 lies beyond this mission's limit of two: the limit holds back adding, not looking
    // up.
    EXPECT_TRUE(IsRegisteredHex(0, 30, 31));
    // There are records for sides 0 and 1, so side 2 must be answered without reading past them.
    EXPECT_FALSE(IsRegisteredHex(2, 30, 31));
}

TEST_F(PlannerRules, CancellingTheSidesProgrammesKeepsOtherMissions) {
    const int gun = Battery(7, kGunWeapon, 5, 5);
    const int other = Battery(7, kGunWeapon, 5, 6);
    const int enemy = Battery(7, kGunWeapon, 30, 6);
    // Battery makes units of side 0, so the enemy's side is changed afterwards.
    gUnit[enemy].side = 1;
    WriteProgrammeEntry(gun, 2, 10, 11, 1);
    WriteProgrammeEntry(enemy, 2, 10, 11, 1);
    gUnit[gun].target = kOrderBombard;
    gUnit[other].target = kOrderSmokeMission;
    CancelSideProgrammes(0);
    EXPECT_FALSE(HasActiveProgramme(gun));
    // This is the kind byte of turn 2's entry, at offset 44; clearing the active flag alone would
    // leave it at 1.
    EXPECT_EQ(+ProgrammeByte(gun, 1 + 40 + 3), 0);
    EXPECT_EQ(+gUnit[gun].target, -1);
    // 255 marks a battery without a mission hex.
    EXPECT_EQ(+gUnit[gun].missionX, 255);
    EXPECT_EQ(+gUnit[other].target, kOrderSmokeMission);
    EXPECT_TRUE(HasActiveProgramme(enemy));
}

// Each battery differs from a listable one in a single respect, so a wrong answer points to one
// condition: having moved, a lost command link, smoke rounds, an active programme, or a weapon in
// slot 0.
TEST_F(PlannerRules, TheListOffersUnmovedBatteriesInContact) {
    gScenario.turn = 3;
    const int mortar = Battery(5, kMortarWeapon, 5, 5);
    const int moved = Battery(5, kMortarWeapon, 5, 6);
    gUnit[moved].hexesMoved = 1;
    const int lost = Battery(7, kGunWeapon, 5, 7);
    gUnit[lost].commandLink = 0;
    const int smoky = Battery(7, kGunWeapon, 5, 8);
    gUnit[smoky].smokeRounds = 5;
    const int programmed = Battery(7, kGunWeapon, 5, 9);
    WriteProgrammeEntry(programmed, 5, 10, 10, 1);
    gWeaponCache[kFirstCachedWeapon] = gWeaponCache[kGunWeapon];
    const int firstCached = Battery(7, kFirstCachedWeapon, 5, 10);
    MarkArtilleryUnits(0);
    // Slot 0 is a real weapon, so the rule must not read index 0 as no weapon.
    EXPECT_TRUE(gCanBombard[firstCached]) << "its gun sits in the weapon cache's first slot";
    EXPECT_TRUE(gCanBombard[mortar]);
    EXPECT_FALSE(gCanSmoke[mortar]);
    EXPECT_FALSE(IsArtilleryListed(moved));
    EXPECT_FALSE(IsArtilleryListed(lost));
    EXPECT_TRUE(gCanSmoke[smoky]);
    EXPECT_FALSE(IsArtilleryListed(programmed));
    EXPECT_FALSE(gCanCluster[mortar]);

    gEditorMode = 1;
    MarkArtilleryUnits(0);
    EXPECT_TRUE(IsArtilleryListed(lost)) << "the scenario editor lists it";
}

// The restriction needs mission 1 on both sides and ends with turn 2, when the same gun is listed
// unchanged.
TEST_F(PlannerRules, NoBatteryIsListedBeforeTurnTwoWhenBothSidesAdvance) {
    gScenario.mission[0] = gScenario.mission[1] = 1;
    const int gun = Battery(7, kGunWeapon, 5, 5);
    for (int turn : {0, 1}) {
        gScenario.turn = uint8_t(turn);
        MarkArtilleryUnits(0);
        EXPECT_FALSE(IsArtilleryListed(gun)) << turn;
        EXPECT_TRUE(IsArtilleryPlottingRestricted(0));
    }
    gScenario.turn = 2;
    MarkArtilleryUnits(0);
    EXPECT_TRUE(IsArtilleryListed(gun));
}

// A gun's least range is a fifth of its range but at most 20: 150 / 5 is 30, held to 20, so 25
// hexes is accepted though it would fail without the cap. The mortar's least range is 2, not 40 /
// 5 = 8.
TEST_F(PlannerRules, TargetsInsideTheLeastRangeOrBeyondReachAreRefused) {
    const int gun = Battery(7, kGunWeapon, 5, 5);
    const int mortar = Battery(5, kMortarWeapon, 5, 20);
    const int bomber = Battery(44, 0, 5, 30);
    const struct {
        int unit, x, y;
        bool refused;
    } cases[] = {
        {gun, 13, 5, true},      // 8 hexes: inside 150 / 5 held to 20
        {gun, 30, 5, false},     // 25 hexes
        {gun, 5, 5 + 151, true}, // beyond 150 (off the table, still measured)
        {mortar, 6, 20, true},   // 1 hex: a mortar's least range is 2
        {mortar, 7, 20, false},  {mortar, 5 + 41, 20, true},
        {bomber, 39, 39, false}, // bombers have no range limits
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTargetRefused(c.unit, c.x, c.y), c.refused)
            << c.unit << " " << c.x << "," << c.y;
    // Damage alone refuses the bomber, even for a hex next to it.
    gUnit[bomber].damage = 1;
    EXPECT_TRUE(IsTargetRefused(bomber, 6, 30));
}

// On turn 0 the target shown is worked out from the entry of gBombardTurn: kind 3 gives cluster,
// and kind 2 gives smoke, or a bombardment when no smoke rounds are left.
TEST_F(PlannerRules, AProgrammedBatteryShowsTheMissionOfTheChosenTurnBeforeTheBattle) {
    const int gun = Battery(7, kGunWeapon, 5, 5);
    WriteProgrammeEntry(gun, 2, 10, 10, 2); // smoke, but no smoke rounds
    WriteProgrammeEntry(gun, 4, 10, 10, 3);
    // Turn 3 has no entry and comes last, so it also shows that the target left by turn 4 is
    // cleared.
    const struct { int turn, target; } cases[] = {{2, kOrderBombard}, {4, kOrderCluster}, {3, -1}};
    for (const auto& c : cases) {
        gBombardTurn = int16_t(c.turn);
        PrepareListedUnit(gun);
        EXPECT_EQ(+gUnit[gun].target, c.target) << c.turn;
    }
    // The entry is not written again, so the choice between smoke and bombardment falls when the
    // unit is prepared, by the rounds it then has.
    gUnit[gun].smokeRounds = 3;
    gBombardTurn = 2;
    PrepareListedUnit(gun);
    EXPECT_EQ(+gUnit[gun].target, kOrderSmokeMission);
}

} // namespace
