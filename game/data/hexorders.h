// The hex orders a unit's target may hold instead of a unit.
#pragma once

constexpr int kOrderBombard = 1001;
constexpr int kOrderSmokeMission = 1002;
constexpr int kOrderDirectSmoke = 1003;
constexpr int kOrderAreaFire = 1004;
constexpr int kOrderCounterBattery = 1005; // an off-map battery on counter-battery duty
constexpr int kOrderCluster = 1006;

// True for the orders aimed at a hex (the unit's mission hex).
constexpr bool IsHexOrder(int target) {
    return target == kOrderBombard || target == kOrderSmokeMission || target == kOrderDirectSmoke ||
           target == kOrderAreaFire || target == kOrderCluster;
}
