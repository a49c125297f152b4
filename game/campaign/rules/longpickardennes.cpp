/*
 * Picks an Ardennes battle in layers of separate rolls, later settings taking over from earlier
 * ones.
 */
#include "campaign/rules/longpickers.h"

#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

// The Ardennes, and the second map of its northern part.
constexpr int kArdennes = 66, kArdennesNorth = 249;

} // namespace

void ArdennesOffensive(LongPick& pick, int bias, int bastogneDie, int bastogneBias) {
    SetMissionBias(bias);
    SetAirOverrides(0, 0);
    pick.region = DrawAbove(70) ? kArdennesNorth : kArdennes;
    SetClimate(2);
    if (RollDie(5) == 1) {
        SetPickedName("Stavelot");
        // The last roll to hit names the battle; Stavelot stays only when all three miss.
        if (RollDie(4) == 1) SetPickedName("Elsenborn");
        if (RollDie(4) == 1) SetPickedName("Trois Ponts");
        if (RollDie(4) == 1) SetPickedName("Stoumont");
        SetUrbanisation(4);
    }
    // Rolled whatever came before, so it can follow Stavelot's settings; the region drawn above
    // stays.
    if (RollDie(bastogneDie) == 1) {
        SetPickedName("Near Bastogne");
        if (RollDie(2) == 1) SetPickedName("St-Vith");
        SetMissionBias(bastogneBias);
        SetUrbanisation(5);
    }
}
