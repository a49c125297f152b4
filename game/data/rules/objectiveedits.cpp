/*
 * Edits the objectives in the scenario header and moves their flags on the map along with them.
 * Header and flag hold the position separately, so each change of hex writes both. Slots are used
 * unchecked and must lie below kObjectiveCount.
 */
#include "data/rules/objectiveedits.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kWorthStep = 5;
constexpr int kHighestRaised = 240; // a worth above no longer rises
constexpr int kLowestLowered = 10;  // a worth below no longer falls
constexpr int kOwners = 3;          // player 1, player 2, neutral
constexpr uint8_t kOffMapHex = 222;
constexpr uint8_t kNobody = 2;

} // namespace

void MoveObjective(int slot, int x, int y) {
    // The header keeps one byte per coordinate while the flag gets the full number, so both agree
    // only from 0 to 255.
    gScenario.objectiveX[slot] = uint8_t(x);
    gScenario.objectiveY[slot] = uint8_t(y);
    PlaceObject(kObjectiveFlagBase + slot, x, y);
}

void ClearAllObjectives() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveX[i] = gScenario.objectiveY[i] = kClearedObjectiveHex;
        PlaceObject(kObjectiveFlagBase + i, 0, 0);
    }
}

void DropAllObjectives() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        // The header can hold 222 as a position off the map, but the flag is parked on a real hex.
        gScenario.objectiveX[i] = gScenario.objectiveY[i] = kOffMapHex;
        gScenario.objectiveValue[i] = 0;
        gScenario.objectiveOwner[i] = kNobody;
        PlaceObject(kObjectiveFlagBase + i, 0, 0);
    }
}

void RaiseObjectiveWorth(int slot) {
    uint8_t& worth = gScenario.objectiveValue[slot];
    // 240 rises to 245 and stops there, so the byte cannot wrap past 255.
    if (worth <= kHighestRaised) worth = uint8_t(worth + kWorthStep);
}

void LowerObjectiveWorth(int slot) {
    uint8_t& worth = gScenario.objectiveValue[slot];
    // 10 falls to 5 and stops there; lowering never reaches 0.
    if (worth >= kLowestLowered) worth = uint8_t(worth - kWorthStep);
}

void SetAllObjectiveWorths(uint8_t worth) {
    for (uint8_t& v : gScenario.objectiveValue)
        v = worth;
}

void PassObjectiveToNextOwner(int slot) {
    uint8_t& owner = gScenario.objectiveOwner[slot];
    // Neutral, 2, wraps round to player 1: (2 + 1) % 3 is 0.
    owner = uint8_t((owner + 1) % kOwners);
}

void SetAllObjectiveOwners(uint8_t owner) {
    for (uint8_t& o : gScenario.objectiveOwner)
        o = owner;
}
