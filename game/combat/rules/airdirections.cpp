/*
 * Chooses the hex direction from which an aircraft comes in and the one by which it leaves, by
 * weighing the units along lines through its mission hex. AiSetAirDirections asks
 * AiBestAirApproach, which builds the occupancy map and adds up two WeighLine results for each
 * direction open to the side; BombLoad sets the length of the second line. If no direction scores
 * above 0, a table and a random draw give the directions instead.
 */
#include "combat/rules/airdirections.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/fireplanunits.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kClusterBombWeapon = 14;

// The allowed approach directions of each map edge.
constexpr int kApproaches[2][3] = {{2, 3, 4}, {0, 1, 5}};

// Without a best approach: in and out along the home edge's flank (either
// way round), or near the top or bottom rows in over the home edge.
struct FallbackDirections {
    int entry, exit, rowEntry, rowExit, topExit;
};
constexpr FallbackDirections kFallback[2] = {{2, 4, 3, 1, 5}, {1, 5, 0, 2, 4}};

// Adds the enemy units and takes away the own units on `count` hexes from
// (x, y) outwards in the direction.
int WeighLine(int side, int x, int y, int direction, int first, int count) {
    int sum = 0;
    StepHex(direction, first, &x, &y);
    for (int step = 0; step < count; ++step) {
        if (!IsHexInTables(x, y)) break; // never comes back onto the map
        const int there = FindUnitAtHex(x, y);
        if (there >= 0) sum += gUnit[there].side == side ? -OccupancyAt(x, y) : OccupancyAt(x, y);
        StepHex(direction, 1, &x, &y);
    }
    return sum;
}

} // namespace

// A slot counts once, with the cluster test first: a cluster slot with 4 HE and a range 1 slot
// with 6 give 2 * 4 + 6 = 14.
int BombLoad(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    int load = 0;
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!IsWeaponIndex(u.weapon[s])) continue;
        const WeaponRecord& w = WeaponRecordOf(u.weapon[s]);
        if (w.weaponClass == kClusterBombWeapon)
            load += 2 * u.ammo[s][kAmmoHe];
        else if (w.range < 2)
            load += u.ammo[s][kAmmoHe];
    }
    return load;
}

int AiBestAirApproach(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    const UnitRecord& u = gUnit[unit];
    // WeighLine reads this map through OccupancyAt, so it has to be built before the first line is
    // weighed.
    BuildOccupancyMap(u.side);
    const int run = BombLoad(unit) + 1;
    int best = -1, bestSum = 0;
    for (int direction : kApproaches[MapEdgeOf(u.side)]) {
        // Both lines start one step out, so the mission hex itself is not weighed. For direction 4
        // the second line runs the opposite way, 1.
        const int sum =
            WeighLine(u.side, u.missionX, u.missionY, direction, 1, 3) +
            WeighLine(u.side, u.missionX, u.missionY, WrapDirection(direction + 3), 1, run);
        if (sum > bestSum) {
            bestSum = sum;
            best = direction;
        }
    }
    return best;
}

void AiSetAirDirections(int unit) {
    if (!IsUnitSlot(unit) || gUnit[unit].moveClass != kMobAir) return;
    UnitRecord& u = gUnit[unit];
    const int ty = u.missionY;
    const bool nearTop = ty<15, nearBottom = ty> gMaxY - 15;
    const int d = AiBestAirApproach(unit);
    int entry = 0, exit = 0;
    if (d >= 0) {
        entry = d;
        switch (d) {
        case 0:
            exit = nearTop ? 4 : nearBottom ? 2 : 3;
            break;
        case 3:
            exit = nearTop ? 5 : nearBottom ? 1 : 0;
            break;
        case 1:
            exit = 5;
            break;
        case 2:
            exit = 4;
            break;
        case 4:
            exit = 2;
            break;
        default:
            exit = 1;
            break;
        }
    } else {
        const FallbackDirections& f = kFallback[MapEdgeOf(u.side)];
        const bool swap = Random(1000) < 500;
        entry = swap ? f.exit : f.entry;
        exit = swap ? f.entry : f.exit;
        if (nearTop || nearBottom) {
            entry = f.rowEntry;
            // For edge 0, row 8 gives entry 3 and exit 5, row 12 gives entry 3 and exit 1; both
            // replace the result of the random swap above.
            exit = ty < 11 ? f.topExit : f.rowExit;
        }
    }
    u.entryDir = uint8_t(entry);
    u.exitDir = uint8_t(exit);
}
