#include "ai/rules/counterbattery.h"

#include "combat/rules/fireplanunits.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kVeteranExperience = 69;
constexpr int kEliteExperience = 75;
constexpr int kFirstChance = 66;
constexpr int kBaseChance = 25;

// The batteries that fire from off the map.
bool IsOffMapBattery(const UnitRecord& r) {
    return r.inUse && r.offMapNow && ClassIn(r.unitClass, {10, 31, 155, 156});
}

struct EnemyBatteries {
    int count = 0;
    int shortest = 0;
    int longest = 0;
};

// The enemy's off-map batteries, counted by the side of their location, with
// the shortest and longest reach of their first weapons.
EnemyBatteries CountEnemyBatteries(int side, int units) {
    EnemyBatteries e;
    for (int v = 0; v < units; ++v) {
        if (!IsOffMapBattery(gUnit[v]) || gLoc[v].side == side) continue;
        const int range = FirstWeaponRange(v);
        e.shortest = e.count == 0 ? range : std::min(e.shortest, range);
        e.longest = e.count == 0 ? range : std::max(e.longest, range);
        ++e.count;
    }
    return e;
}

struct ScoredBattery {
    int unit;
    int score;
};

// 1 for an experienced free battery that reaches the nearest enemy battery,
// 3 when it reaches the farthest too, 1 more for an elite one; 0 otherwise.
int BatteryScore(int unit, const EnemyBatteries& enemy) {
    const UnitRecord& r = gUnit[unit];
    if (r.supportAssignment != 0 || r.experience <= kVeteranExperience) return 0;
    const int range = FirstWeaponRange(unit);
    if (range < enemy.shortest) return 0;
    int score = range >= enemy.longest ? 3 : 1;
    if (r.experience > kEliteExperience) ++score;
    return score;
}

// The chance that one more scored battery joins, given how many already do.
int JoiningChance(int score, int assigned, int scored, int enemyCount) {
    if (assigned == 0) return kFirstChance;
    int p = kBaseChance;
    if (score > 1) p += 5 * (score - 1);
    if (score == 4) p += 10;
    if (assigned * 4 > scored) p /= 4;
    if (assigned * 2 > enemyCount || assigned > 4) p /= 5;
    return std::max(p, 1);
}

} // namespace

void AiAssignCounterBattery(int side) {
    if (gScenario.preparedScenario == 1) return;
    const int units = std::min<int>(gUnitCount, kMaxUnits);
    const EnemyBatteries enemy = CountEnemyBatteries(side, units);
    if (enemy.count == 0) return;

    std::vector<ScoredBattery> scored;
    int best = -1, bestScore = 0;
    for (int u = 0; u < units; ++u) {
        if (!IsOffMapBattery(gUnit[u]) || gUnit[u].side != side) continue;
        const int score = BatteryScore(u, enemy);
        if (score == 0) continue;
        scored.push_back({u, score});
        if (score > bestScore) {
            best = u;
            bestScore = score;
        }
    }
    if (int(scored.size()) <= Random(3) + 2) return;

    int assigned = 0;
    if (Random(100) > 40) {
        gUnit[best].target = kOrderCounterBattery;
        ++assigned;
    }
    for (const ScoredBattery& s : scored) {
        UnitRecord& r = gUnit[s.unit];
        if (s.unit == best || r.target == kOrderCounterBattery) continue;
        const int p = JoiningChance(s.score, assigned, int(scored.size()), enemy.count);
        if (Random(100) < p) {
            r.target = kOrderCounterBattery;
            ++assigned;
        }
    }
}
