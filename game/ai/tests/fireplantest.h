// A small battle for the computer's fire plans: the combat fixture's open
// 40 x 40 map with the computer playing player 2, a generated battle in turn
// 1, and batteries made in one call, each in a formation of its own under
// computer control with a slot-0 weapon of a chosen range.
#pragma once

#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

#include <ostream>

// A unit's target with its mission hex.
struct PlannedMission {
    int target, x, y;
    bool operator==(const PlannedMission&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PlannedMission& m) {
    return os << "(" << m.target << " at " << m.x << ", " << m.y << ")";
}

class FirePlanTest : public CombatTest {
  protected:
    static constexpr int kComputer = 1;
    static constexpr int kHuman = 0;
    static constexpr int kWeaponSlot = 7;

    void SetUp() override {
        CombatTest::SetUp();
        nextFormation_ = 50;
        gCompSide = kComputer;
        gScenario.preparedScenario = 0;
        gScenario.mission[kHuman] = kMissionAssault;
        gScenario.mission[kComputer] = kMissionDefend;
        gScenario.mapEdge[kHuman] = 0;
        gScenario.mapEdge[kComputer] = 1;
        gScenario.gameLength = 10;
        gScenario.turn = 1;
        for (int k = 0; k < kObjectiveCount; ++k) {
            gScenario.objectiveX[k] = 222;
            gScenario.objectiveY[k] = 222;
            gScenario.objectiveValue[k] = 0;
            gScenario.objectiveOwner[k] = 2;
        }
    }

    // A unit of the side and class at (x, y) (-1, -1: off the map, absent)
    // with a slot-0 weapon reaching `range` hexes and 20 HE rounds, alone in
    // a formation under computer control, its target none.
    int Battery(int side, int unitClass, int x, int y, int range = 30) {
        Weapon(kWeaponSlot + range, 3, 50, range, 3);
        const int u = Unit(side, unitClass, x, y);
        UnitRecord& r = gUnit[u];
        r.weapon[0] = int16_t(kWeaponSlot + range);
        r.fireEnabled[0] = 1;
        r.ammo[0][kAmmoHe] = 20;
        r.experience = 70;
        r.offMapNow = x < 0 ? 1 : 0;
        const int f = nextFormation_++;
        gForm[f].inUse = 1;
        gForm[f].side = int16_t(side);
        gForm[f].designatedHq = int16_t(u);
        gFormCon[f] = 1;
        r.formation = int16_t(f);
        gLoc[u].hidden = 0;
        return u;
    }

    // An objective worth `value` held by `owner` (2 neither) at (x, y).
    static void Objective(int k, int x, int y, int value, int owner = 2) {
        gScenario.objectiveX[k] = uint8_t(x);
        gScenario.objectiveY[k] = uint8_t(y);
        gScenario.objectiveValue[k] = uint8_t(value);
        gScenario.objectiveOwner[k] = uint8_t(owner);
    }

    // The unit's mission as (target, x, y).
    static PlannedMission MissionOf(int u) {
        return {gUnit[u].target, gUnit[u].missionX, gUnit[u].missionY};
    }

    int nextFormation_ = 50;
};
