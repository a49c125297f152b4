// The fire orders of the orders phase: FIRE, area fire, direct-fire smoke
// and one chosen weapon, the reaction pass after each, and the computer's
// artillery answer at the firer's hex.
#include "ai/rules/enemyqueries.h"
#include "combat/rules/callforfire.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/shots.h"
#include "combat/rules/spotting.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/movementradius.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/missionplanner.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/targetscreens.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFirstOrderCode = 1001;
constexpr int kDirectSmokeCode = 1003;
constexpr int kAreaFireCode = 1004;
constexpr int kNoPickDistance = 99;
constexpr uint8_t kCancelledDelay = 6;

void Log(const std::string& line) {
    if (zr::HasBackend()) zr::Backend().LogLine(line);
}

bool Lost(int unit) {
    return unit < 0 || unit >= gUnitCount || !gUnit[unit].inUse ||
           gUnit[unit].status >= kStatusAbandoned;
}

// Gun, infantry and team-weapon classes draw a stronger answer.
bool IsFootOrGunKind(int unit) {
    const uint8_t c = ClassCategoryOf(gUnit[unit].unitClass);
    return c == kCatGun || c == kCatInfantry || c == kCatSupport;
}

// The firer's order is over: it is ready for the next one, unless the
// reaction took it away.
void EndFireOrder(int unit) {
    if (Lost(unit)) return;
    gUnit[unit].missionDelay = kMissionDelayIdle;
    ShowMovementRadius(unit);
}

// A firer that was hidden may be seen after area fire: likelier the
// nearer its nearest enemy.
void MayRevealFirer(int unit) {
    if (!gLoc[unit].hidden) return;
    const int d = NearestEnemyDistance(unit);
    if (d < 16) {
        if (Random(99) > 90) gLoc[unit].hidden = 0;
    } else if (d <= 30) {
        if (Random(99) > 95) gLoc[unit].hidden = 0;
    }
}

} // namespace

void ReactionPass(int firer) {
    Log("orders reaction " + std::to_string(firer));
    UpdateSpotting(firer, kSpotFired, 0);
}

bool FireAndReact(int firer) {
    const UnitRecord& u = gUnit[firer];
    Log("orders fire " + std::to_string(firer) + " at " + std::to_string(u.target) + " shots " +
        std::to_string(u.shotsThisTurn) + " range " + std::to_string(u.maxFireRange));
    FireUnitWeapons(firer, -1);
    const bool fired = gFiredThisOrder != 0;
    if (fired) ReactionPass(firer);
    return fired;
}

int JitteredAnswerColumn(int x) {
    const int plus = Random(3);
    const int minus = Random(3);
    return std::clamp(x + plus - minus, 1, std::max(1, gMaxX - 2));
}

void ComputerArtilleryAnswer(int x, int y, int chance, int side) {
    AiCallArtillery(x, y, chance, side);
}

void FireCommand(OrdersScreen& s) {
    const int c = s.current;
    if (gCanFire != 1 || gUnit[c].status > kStatusPinned) return;
    if (RefusedOffMap(s)) return;
    // What the answer needs is taken before the fire: the reaction may
    // destroy the firer.
    const int x = gLoc[c].x, y = gLoc[c].y;
    const int chance = gUnit[c].target >= kFirstOrderCode ? 15 : 10;
    gUnit[c].missionDelay = 0;
    gAreaFireActive = gUnit[c].target == kAreaFireCode ? 1 : 0;
    const bool fired = FireAndReact(c);
    gAreaFireActive = 0;
    EndFireOrder(c);
    if (fired) ComputerArtilleryAnswer(JitteredAnswerColumn(x), y, chance, s.side);
}

void AreaFireOrder(OrdersScreen& s) {
    const int c = s.current;
    if (RefusedOffMap(s)) return;
    if (gUnit[c].status >= kStatusRetreating) return;
    MarkArcVisibleHexes(c);
    CentreOnUnit(c);
    gAreaFireMode = 1;
    const int d = MissionPlannerScreen(c, 0);
    gAreaFireMode = 0;
    UnitRecord& u = gUnit[c];
    if (d <= 0 || d >= kNoPickDistance) {
        u.target = -1;
        u.missionDelay = kCancelledDelay;
        u.missionX = uint8_t(gMaxX + 1);
        u.missionY = uint8_t(gMaxY + 1);
        return;
    }
    const int x = gLoc[c].x, y = gLoc[c].y;
    const int chance = IsFootOrGunKind(c) ? 15 : 10;
    u.target = kAreaFireCode;
    u.missionDelay = 0;
    gAreaFireActive = gPlannerAreaFire = 1;
    Log("orders fire " + std::to_string(c) + " at " + std::to_string(kAreaFireCode));
    FireUnitWeapons(c, -1);
    gAreaFireActive = gPlannerAreaFire = 0;
    const bool fired = gFiredThisOrder != 0;
    if (fired) ReactionPass(c);
    EndFireOrder(c);
    if (!fired) return;
    ComputerArtilleryAnswer(JitteredAnswerColumn(x), y, chance, s.side);
    if (!Lost(c)) MayRevealFirer(c);
}

void DirectFireSmokeOrder(OrdersScreen& s) {
    const int c = s.current;
    if (RefusedOffMap(s)) return;
    if (ShotsAvailable(c, 0, false) <= 0 || gUnit[c].status >= kStatusRetreating) return;
    const int d = MissionPlannerScreen(c, 0);
    if (d >= kNoPickDistance) return;
    const int x = gLoc[c].x, y = gLoc[c].y;
    const int chance = IsFootOrGunKind(c) ? 33 : 10;
    gUnit[c].target = kDirectSmokeCode;
    gUnit[c].missionDelay = 0;
    const bool fired = FireAndReact(c);
    EndFireOrder(c);
    if (fired) ComputerArtilleryAnswer(x, y, chance, s.side);
}

void FireOneWeapon(OrdersScreen& s) {
    const int c = s.current;
    if (gCanFire != 1 || gUnit[c].status > kStatusPinned) return;
    const int target = gUnit[c].target;
    if (target < 0 || target >= kFirstOrderCode) {
        OrdersNotice("Unit has no direct fire target selected! ..");
        return;
    }
    if (RefusedOffMap(s)) return;
    FireSelectedWeaponMenu(c);
    WaitForKeyOrClick();
    const int slot = (gLastKey & 0xff) - '0';
    gLastKey = 0;
    if (slot >= 1 && slot <= kWeaponSlots) {
        gUnit[c].missionDelay = 0;
        gSelectedWeaponSlot = uint8_t(slot);
        Log("orders fire " + std::to_string(c) + " at " + std::to_string(target));
        FireUnitWeapons(c, -1);
        gSelectedWeaponSlot = 0;
        if (gFiredThisOrder) ReactionPass(c);
        EndFireOrder(c);
        return;
    }
    if (!Lost(c)) ShowMovementRadius(c);
}
