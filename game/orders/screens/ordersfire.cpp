// The fire orders of the orders phase: FIRE, area fire, direct-fire smoke
// and one chosen weapon. The screen picks the hex or the weapon; the rules'
// fire orders carry the order out, the reaction pass and the computer's
// artillery answer included.
#include "combat/rules/fireorder.h"
#include "combat/rules/shots.h"
#include "data/rules/unitrules.h"
#include "data/unitrecord.h"
#include "orders/rules/formationmove.h"
#include "orders/rules/movementradius.h"
#include "orders/screens/mapfocus.h"
#include "orders/screens/missionplanner.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "orders/screens/targetscreens.h"
#include "platform/input.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"

namespace {

constexpr int kFirstOrderCode = 1001;

} // namespace

void FireCommand(OrdersScreen& s) {
    const int c = s.current;
    if (gCanFire != 1 || gUnit[c].status > kStatusPinned) return;
    if (RefusedOffMap(s)) return;
    FireAtTargetWord(c, s.side);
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
    AreaFire(c, d, s.side);
}

void DirectFireSmokeOrder(OrdersScreen& s) {
    const int c = s.current;
    if (RefusedOffMap(s)) return;
    if (ShotsAvailable(c, 0, false) <= 0 || gUnit[c].status >= kStatusRetreating) return;
    DirectFireSmoke(c, MissionPlannerScreen(c, 0), s.side);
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
        FireSelectedSlot(c, slot);
        return;
    }
    if (!IsUnitLost(c)) ShowMovementRadius(c);
}
