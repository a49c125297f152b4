/*
 * Walks the unit list in slot order and starts one side's due landings, gliders through
 * FlyGliderLanding and transports through FlyParadrop, with gBatchPhase at 1 for the length of
 * each call.
 */
#include "combat/rules/airlandings.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/gliderlanding.h"
#include "combat/rules/paradrop.h"
#include "combat/rules/targetrules.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

namespace {

constexpr int kHeldDelay = 6;

bool IsGliderClass(int c) {
    return c == 47 || c == 255;
}

bool IsTransportClass(int c) {
    return c == 60 || c == 61;
}

} // namespace

void ProcessAirLandings(int side) {
    gFiredThisOrder = 0;
    view::ClearBattleScreen();
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRecord& r = gUnit[u];
        const bool glider = IsGliderClass(r.unitClass);
        if (!r.inUse || r.side != side || !(glider || IsTransportClass(r.unitClass)) ||
            r.target != kOrderBombard || r.missionDelay >= kHeldDelay)
            continue;
        r.missionDelay = 0;
        if (gScenario.turn == 0) {
            r.missionDelay = kHeldDelay; // nothing lands before the battle's first turn
            // Leaves the whole pass, so later units keep their delay; the 6 just set makes the
            // check above skip this unit while it stands.
            return;
        }
        gBatchPhase = 1;
        if (glider)
            FlyGliderLanding(u);
        else
            FlyParadrop(u);
        gBatchPhase = 0;
    }
}
