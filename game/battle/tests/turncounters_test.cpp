// The per-turn counters of a side's units and the shots they carry into
// their next turn.
#include "battle/rules/turncounters.h"

#include "combat/tests/drawscript.h"
#include "combat/tests/fixturebattle.h"
#include "data/battlestate.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

namespace {

using zrtest::DrawScript;

// The mission value lies past the unit numbers 0..999, so as a target it cannot be mistaken for a
// unit.
constexpr int kSquad = 1, kTank = 13, kAirMission = 1001;
constexpr int kRifle = 7;

class TurnCounters : public BattleTest {
  protected:
    // A unit of side 0 at (10, 10) whose hex has the flags.
    int Unit(int unitClass, uint32_t flags) {
        MutableHex(10, 10).flags = flags;
        return MakeUnit(0, unitClass, 10, 10);
    }
    // A unit with one weapon that has 6 shots a turn.
    int Shooter(int slotShots, int target = -1) {
        // Every call writes the same weapon again, so all shooters share it and differ only in
        // their saved shots and target. Half of the 6 shots, 3, is the limit that both shot tests
        // work with.
        zrtest::PutWeapon(kRifle, "Rifle", 1, 20, 8, 2, 5);
        // The counter moves each shooter one hex to the right, from 5,5 on, so that no two share a
        // hex.
        const int u = MakeUnit(0, kSquad, 5 + shooters_++, 5);
        gUnit[u].weapon[0] = kRifle;
        gUnit[u].ammo[0][kAmmoHe] = 20;
        gUnit[u].rateOfFire = 12;
        gUnit[u].slotShots[0] = uint8_t(slotShots);
        gUnit[u].target = int16_t(target);
        gUnit[u].shotsTotal = 0;
        // Marked as having fired, so that the test can see ResetFireCounters clear it.
        gUnit[u].hasFired = 1;
        return u;
    }
    int shooters_ = 0;
};

TEST_F(TurnCounters, UnitsThatStoodStillDigIntoTheirHexPosition) {
    struct Case {
        const char* what;
        int unitClass;
        uint32_t flags;
        int moved, experience;
        bool carried, airborne;
        // Each entry is the range of a draw and the number it gives: {100, 39} is a draw out of
        // 100 that comes out as 39. Squads take one draw even when they stood still, tanks take
        // none.
        std::vector<zrtest::ScriptedDraw> draws; // infantry hides its move below experience - 50
        int dugIn, movedLast;
    };
    // A move is hidden when the draw is below experience - 50. With experience 90 the limit is 40:
    // 39 hides the move, so the squad digs in and shows 0 hexes moved, while 40 does not. With
    // experience 0 the limit is -50, and even a draw of 0 hides nothing.
    const Case cases[] = {
        {"squad in a foxhole", kSquad, kHexFoxhole, 0, 0, false, false, {{100, 0}}, 1, 0},
        {"squad moved", kSquad, kHexFoxhole, 2, 0, false, false, {{100, 0}}, 0, 2},
        {"veteran hides its move", kSquad, kHexFoxhole, 2, 90, false, false, {{100, 39}}, 1, 0},
        {"veteran seen moving", kSquad, kHexFoxhole, 2, 90, false, false, {{100, 40}}, 0, 2},
        {"carried squad", kSquad, kHexFoxhole | kHexTrench, 0, 0, true, false, {{100, 0}}, 0, 0},
        {"squad ignores a pit", kSquad, kHexVehiclePit, 0, 0, false, false, {{100, 0}}, 0, 0},
        {"tank in a pit", kTank, kHexVehiclePit, 0, 0, false, false, {}, 1, 0},
        {"tank ignores a foxhole", kTank, kHexFoxhole, 0, 0, false, false, {}, 0, 0},
        {"airborne over a pit", kTank, kHexVehiclePit, 0, 0, false, true, {}, 0, 0},
        {"tank in a trench", kTank, kHexTrench, 0, 0, false, false, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A unit left from the case before would be reset as well, and a squad among them would
        // take a draw that the script does not hold.
        ClearBattleState();
        const int u = Unit(c.unitClass, c.flags);
        gUnit[u].hexesMoved = uint8_t(c.moved);
        gUnit[u].experience = uint8_t(c.experience);
        gUnit[u].carrier = int16_t(c.carried ? 900 : -1);
        gUnit[u].airborne = uint8_t(c.airborne);
        // The script must be in place before the reset, which makes the draws.
        DrawScript draws(c.draws);
        ResetUnitTurnCounters(0);
        EXPECT_EQ(+gUnit[u].dugIn, c.dugIn);
        EXPECT_EQ(+gUnit[u].hexesMovedLast, c.movedLast);
    }
}

TEST_F(TurnCounters, TheTurnCountersStartAgain) {
    const int u = Unit(kTank, 0);
    UnitRecord& r = gUnit[u];
    r.bombardAttention = 9;
    r.shotsCharged = r.movesUsed = r.doneThisTurn = r.hexesMoved = 3;
    r.lastStepDir = 2;
    r.missionDelay = 8;
    r.unloadedThisTurn = 1;
    const int other = MakeUnit(1, kTank, 12, 12);
    gUnit[other].movesUsed = 4;
    ResetUnitTurnCounters(0);
    // Attention fades by half, rounded down: 9 becomes 4. The counters below start again at zero.
    EXPECT_EQ(+r.bombardAttention, 4);
    EXPECT_EQ(+r.shotsCharged, 0);
    EXPECT_EQ(+r.movesUsed, 0);
    EXPECT_EQ(+r.doneThisTurn, 0);
    EXPECT_EQ(+r.hexesMoved, 0);
    // Starts again at 9 and not at 0, so clearing it together with the counters would be wrong.
    EXPECT_EQ(+r.lastStepDir, 9);
    // The delay falls by 6 in a turn, 8 to 2. This agrees with the aircraft test below, where a
    // delay of up to 6 is over after one reset and 7 is not.
    EXPECT_EQ(+r.missionDelay, 2);
    EXPECT_EQ(+r.unloadedThisTurn, 0);
    EXPECT_EQ(+gUnit[other].movesUsed, 4); // the other side keeps its counters
}

TEST_F(TurnCounters, AircraftBackFromAMissionAreReadyAgain) {
    struct Case {
        int delay;
        int status;
    };
    for (const Case& c :
         {Case{5, kStatusReady}, Case{6, kStatusReady}, Case{7, kStatusRetreating}}) {
        ClearBattleState();
        const int u = Unit(44, 0);
        // Off the map and retreating is the state of an aircraft still on its way back; only the
        // delay differs between the cases.
        gUnit[u].offMapNow = 1;
        gUnit[u].status = kStatusRetreating;
        gUnit[u].missionDelay = uint8_t(c.delay);
        ResetUnitTurnCounters(0);
        EXPECT_EQ(+gUnit[u].status, c.status) << "delay " << c.delay;
    }
}

TEST_F(TurnCounters, ShotsCarriedIntoTheTurnAreHalvedAvailableShots) {
    // Each shooter has 6 shots available.
    struct Case {
        const char* what;
        int saved, target;
        int atStart;
    };
    // The saved shots are first limited to the 6 available and then halved: 9 becomes 6 and then
    // 3, 5 becomes 2. A shooter on an air mission starts with none.
    const Case cases[] = {
        {"more than available", 9, -1, 3},
        {"fewer than available, halved towards zero", 5, -1, 2},
        {"air mission", 5, kAirMission, 0},
    };
    std::vector<int> units;
    for (const Case& c : cases)
        units.push_back(Shooter(c.saved, c.target));
    // This leader is not tied to any of the shooters, yet the same call clears its rally.
    gLeader[3].rallyUsed = 1;
    ResetFireCounters(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(+gUnit[units[i]].slotShots[0], cases[i].atStart);
        EXPECT_EQ(+gUnit[units[i]].hasFired, 0);
    }
    EXPECT_EQ(+gLeader[3].rallyUsed, 0);
}

TEST_F(TurnCounters, AtTheEndOfItsTurnAUnitKeepsAtMostHalfItsShots) {
    struct Case {
        const char* what;
        int saved, target, kept;
    };
    // Half is a limit here, not a division: 5 is cut to 3, but 2 stays 2. An air mission keeps all
    // 5, whereas ResetFireCounters sets them to 0.
    const Case cases[] = {
        {"above half", 5, -1, 3},
        {"below half", 2, -1, 2},
        {"air mission left alone", 5, kAirMission, 5},
    };
    std::vector<int> units;
    for (const Case& c : cases)
        units.push_back(Shooter(c.saved, c.target));
    HalveSavedShots(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(+gUnit[units[i]].slotShots[0], cases[i].kept);
    }
}

} // namespace
