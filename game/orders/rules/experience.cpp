/*
 * Turns hits and kills into experience points for units and leaders. The two shot functions and
 * CreditKill choose an amount by the unit's present experience, then pass it to the unit's
 * counter, which adds up, and to AwardLeaderExperience, which sets the leader's four counters anew
 * from random draws. Slots without counters are turned away before a draw is made for them.
 */
#include "orders/rules/experience.h"

#include <algorithm>
#include <cstring>

#include "combat/rules/suppression.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "platform/random.h"

namespace {

constexpr int kMaxKills = 50000;

// Units and leaders 500 and above have no counters: they earn nothing, and
// no points are drawn for them.
bool HasCounters(int slot) {
    return slot >= 0 && slot < kMaxUnitsPerSide;
}

void AddToUnitCounter(int unit, int points) {
    if (!HasCounters(unit)) return;
    // The counter is a signed field used as unsigned: 40000 is stored as -25536 and
    // UnitExperiencePoints reads it back as 40000.
    gUnitExp[unit] = int16_t(uint16_t(gUnitExp[unit]) + points);
}

void AddExperience(int unit, int below75, int below100, int from100) {
    if (!IsBattleUnit(unit)) return;
    const int experience = gUnit[unit].experience;
    const int gain = experience >= 100 ? from100 : experience >= 75 ? below100 : below75;
    AddToUnitCounter(unit, gain);
    AwardLeaderExperience(gUnit[unit].leader, gain, unit);
}

// The type cost of a unit; a unit without a type counts as cost 0.
int TypeCost(int unit) {
    const int slot = gUnit[unit].templateSlot;
    if (slot < 0 || slot >= kTemplateCacheSize) return 0;
    return uint16_t(gTemplateCache[slot].cost);
}

} // namespace

int UnitExperiencePoints(int unit) {
    return HasCounters(unit) ? uint16_t(gUnitExp[unit]) : 0;
}

int LeaderExperiencePoints(int leader, int counter) {
    if (!HasCounters(leader) || counter < 0 || counter > 3) return 0;
    uint16_t v;
    // A counter takes two bytes at offset 2 * counter, so counter 3 starts at 6. The copy avoids
    // reading them through a pointer of another type.
    std::memcpy(&v, &gLeadExp[leader][2 * counter], sizeof v);
    return v;
}

void SetLeaderExperiencePoints(int leader, int counter, int value) {
    if (!HasCounters(leader) || counter < 0 || counter > 3) return;
    const uint16_t v = uint16_t(value);
    std::memcpy(&gLeadExp[leader][2 * counter], &v, sizeof v);
}

void AddExperienceLarge(int unit) {
    AddExperience(unit, 5, 2, 1);
}

void AddExperienceSmall(int unit) {
    AddExperience(unit, 2, 1, 0);
}

void AwardLeaderExperience(int leader, int points, int unit) {
    if (leader < 0 || leader >= gUnitCount || !IsBattleUnit(unit)) return;
    if (!HasCounters(leader)) return;
    points = uint16_t(points);
    const int category = ClassCategoryOf(gUnit[unit].unitClass);
    const int branch = category == kCatGun                                 ? 1
                       : category == kCatArmour || category == kCatCarrier ? 2
                                                                           : 0;
    SetLeaderExperiencePoints(leader, 0, Random(points));
    // Branch i is stored in counter i + 1, as counter 0 was set above. For a gun, counter 2 gets
    // its draw in full, while a draw of 7 for counter 1 or 3 is stored as 3.
    for (int i = 0; i < 3; ++i) {
        const int draw = Random(points);
        SetLeaderExperiencePoints(leader, i + 1, i == branch ? draw : draw / 2);
    }
}

void CreditKill(int killer, int victim) {
    if (!IsBattleUnit(killer) || !IsBattleUnit(victim)) return;
    // A victim of cost 25 counts as 10. For a killer of experience 80 that gives d = 100: leader
    // awards of 200 and 50 points, and two draws from 100 for the unit itself.
    const int value = std::min(TypeCost(victim), 10);
    const int experience = gUnit[killer].experience;
    const int per = experience <= 70 ? 20 : experience <= 89 ? 10 : experience <= 124 ? 6 : 3;
    const int d = value * per;
    AwardLeaderExperience(killer, 2 * d, killer);
    const int first = Random(d);
    AddToUnitCounter(killer, first + Random(d));
    const int formation = gUnit[killer].formation;
    if (formation >= 0 && formation < kMaxFormations)
        AwardLeaderExperience(gForm[formation].hq, d / 2, killer);
    // The limit of 50000 does not fit a signed 16-bit field, so the count must be compared and
    // raised as unsigned.
    if (IsLeaderSlot(killer) && uint16_t(gLeader[killer].kills) < kMaxKills)
        gLeader[killer].kills = int16_t(uint16_t(gLeader[killer].kills) + 1);
    if (gUnit[killer].suppression > 0) AddSuppression(killer, -1);
}
