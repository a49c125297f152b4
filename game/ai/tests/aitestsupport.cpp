/*
 * Puts table lookups in place of the fire rules' hit chance and ammunition choice, so that a test
 * decides the answers for each target. SetUp empties the tables, installs the lookups and brings
 * the scenario to a known state; the setters then fill in what a case needs, so they must run
 * after it. TearDown puts default rules back for the tests that follow.
 */
#include "ai/tests/aitestsupport.h"

#include "ai/rules/aitargets.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"

#include <cstring>

namespace {

int gHit[kMaxUnits][kWeaponSlots];
bool gDefeats[kMaxUnits];

// The firer plays no part in the lookup: whoever shoots at the target with this slot gets the same
// chance.
int TableHitChance(int, int, int target, int, int slot) {
    return gHit[target][slot];
}

int TableAmmoType(int, int, int target, uint8_t* penetrates, int) {
    *penetrates = gDefeats[target] ? 1 : 0;
    return kAmmoAp;
}

} // namespace

void AiTest::SetUp() {
    // The base fixture goes first, so that its own set-up cannot undo the rules and scenario
    // values set below.
    CombatTest::SetUp();
    std::memset(gHit, 0, sizeof gHit);
    std::memset(gDefeats, 0, sizeof gDefeats);
    TargetFireRules rules;
    rules.hitChance = TableHitChance;
    rules.chooseAmmoType = TableAmmoType;
    SetTargetFireRules(rules);
    std::memset(gScenario.objectiveX, 0, sizeof gScenario.objectiveX);
    std::memset(gScenario.objectiveY, 0, sizeof gScenario.objectiveY);
    std::memset(gScenario.objectiveValue, 0, sizeof gScenario.objectiveValue);
    std::memset(gScenario.objectiveOwner, 0, sizeof gScenario.objectiveOwner);
    gScenario.preparedScenario = 0;
    gScenario.mission[0] = gScenario.mission[1] = kMissionDefend;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.gameLength = 20;
}

void AiTest::TearDown() {
    SetTargetFireRules(TargetFireRules{});
    CombatTest::TearDown();
}

int AiTest::AiUnit(int side, int unitClass, int x, int y) {
    const int u = Unit(side, unitClass, x, y);
    gLoc[u].hidden = 0;
    // A destination of (0, 0) stands for no march hex.
    gUnit[u].destX = gUnit[u].destY = 0;
    gUnit[u].destUntilTurn = 0;
    return u;
}

void AiTest::See(int observer, int target) {
    gLosList[observer][target] = 1;
}

void AiTest::Objective(int i, int x, int y, int value, int owner) {
    gScenario.objectiveX[i] = uint8_t(x);
    gScenario.objectiveY[i] = uint8_t(y);
    gScenario.objectiveValue[i] = uint8_t(value);
    gScenario.objectiveOwner[i] = uint8_t(owner);
}

void AiTest::SetHitChance(int target, int chance) {
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        gHit[target][slot] = chance;
}

void AiTest::SetHitChance(int target, int slot, int chance) {
    gHit[target][slot] = chance;
}

void AiTest::SetDefeats(int target, bool defeats) {
    gDefeats[target] = defeats;
}

void AiTest::Give(int unit, int slot, int weaponSlot, int weaponClass, int range) {
    // The weapon record is shared through the cache: a second call with the same weaponSlot also
    // changes the weapon of a unit armed with it earlier.
    Weapon(weaponSlot, weaponClass, 50, range, 1);
    Arm(unit, slot, weaponSlot, 20, 10);
}
