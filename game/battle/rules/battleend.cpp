/*
 * Decides whether a battle goes on, from the state of both forces, the objectives they hold and
 * the turn count. BattleContinues weighs side 0 first, then side 1, and leaves the length test to
 * the end, so its dice are rolled only when neither force has settled the matter. Asking is not
 * free of effects: it can rewrite gForceBroken and lengthen gScenario.gameLength.
 */
#include "battle/rules/battleend.h"

#include "battle/rules/forcestate.h"
#include "data/battlestate.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/random.h"

uint8_t gCheatMode = 0;
int8_t gForcedResult = 0;

namespace {

constexpr int kClassGlider = 47, kClassParatroopTransport = 60, kClassTransportAircraft = 61,
              kClassHeavyGlider = 255;
constexpr uint8_t kStatusPinned = 1, kStatusRouted = 3;
// Each objective a side holds counts as this many good units.
constexpr int kObjectiveWorth = 9;

struct ForceCount {
    int total = 0, lost = 0, good = 0, objectives = 0;
};

// The side's units in use on the map, those lost (abandoned or destroyed)
// and those good (ready or pinned), and the objectives it holds.
ForceCount CountForce(int side) {
    ForceCount c;
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        const UnitRecord& u = gUnit[i];
        if (u.inUse == 0 || u.side != side || u.offMapNow != 0) continue;
        ++c.total;
        // A unit of status 2 or 3 counts in the total but is neither lost nor good.
        if (u.status > kStatusRouted) ++c.lost;
        if (u.status <= kStatusPinned) ++c.good;
    }
    for (int i = 0; i < kObjectiveCount; ++i) {
        if (gScenario.objectiveOwner[i] != side) continue;
        c.good += kObjectiveWorth;
        ++c.objectives;
    }
    return c;
}

// An air landing yet to come or a reinforcement still due keeps the battle
// going, whatever the forces.
bool ArrivalsPending() {
    for (int i = 0; i < gUnitCount && i < kMaxUnits; ++i) {
        const UnitRecord& u = gUnit[i];
        const int cls = u.unitClass;
        if ((cls == kClassGlider || cls == kClassParatroopTransport ||
             cls == kClassTransportAircraft || cls == kClassHeavyGlider) &&
            u.damage == 0)
            return true;
        if (u.reinforceTurn > 0 && u.reinforceTurn >= gScenario.turn) return true;
    }
    return false;
}

// The turn-length test once both forces stand.
bool WithinLength() {
    const int turn = gScenario.turn;
    if (gEmail.password[0][0] != 0) return turn != gScenario.gameLength;
    if (gScenario.preparedScenario == 1) return turn <= gScenario.gameLength;
    // The longer length is stored, so the roll comes again once the turn reaches it: 20 turns can
    // stretch to 21, then 22.
    if (turn == gScenario.gameLength && gScenario.gameLength > 0 && Random(99) < 25)
        gScenario.gameLength = uint8_t(gScenario.gameLength + 1);
    if (gScenario.gameLength > 0 && turn > gScenario.gameLength) return false;
    if (gScenario.gameLength == 0 && Random(10) + turn > 30) return false;
    return true;
}

} // namespace

bool BattleContinues() {
    if (gCheatMode == 1 && gForcedResult > 0) {
        gScenario.turn = gScenario.gameLength;
        return false;
    }
    if (gScenario.turn > 98) return false;
    gForceBroken[0] = gForceBroken[1] = 0;
    const ForceCount one = CountForce(0);
    // Returning here leaves both broken flags at 0, even for a side that has lost everything.
    if (gScenario.turn < gScenario.gameLength && ArrivalsPending()) return true;

    // This also holds for a side with no units on the map, 0 == 0.
    if (one.total == one.lost) {
        gForceBroken[0] = 1;
        if (one.objectives == 0) return false;
    }
    if (one.good == 0) return gScenario.turn <= gScenario.gameLength;
    // With no objective, 3 good units of 10 are broken (9 < 10) and 4 are not; one objective alone
    // carries up to 27 units.
    if (3 * one.good < one.total) gForceBroken[0] = 1;
    if (gForceBroken[0] && one.objectives == 0) return false;

    const ForceCount two = CountForce(1);
    if (two.total == two.lost) {
        gForceBroken[1] = 1;
        if (two.objectives == 0) return false;
    }
    if (two.good == 0) return false;
    if (3 * two.good < two.total) gForceBroken[1] = 1;
    if (gForceBroken[1] && two.objectives == 0) return false;
    return WithinLength();
}

void AbandonBattle() {
    gGameAbandoned = 1;
    // Any turn above 98 makes BattleContinues return false before it touches the broken flags.
    gScenario.turn = 99;
}
