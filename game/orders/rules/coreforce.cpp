/*
 * Turns a finished battle's result level into lasting changes of the core force, and lists a
 * side's units by formation. UpdateCoreForceAfterBattle drives the update: it tallies the result,
 * then runs units, leaders and finally formation commanders, whose promotions spend the merit that
 * the leader step has just changed. Points left over are stored back in their counters.
 * BuildSideUnitList stands apart and refills the shared gSideUnitList on each call.
 */
#include "orders/rules/coreforce.h"

#include <algorithm>
#include <cstring>

#include "campaign/rules/battlescore.h"
#include "campaign/rules/leaderpopup.h"
#include "campaign/rules/unitimproves.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "orders/rules/experience.h"
#include "platform/random.h"
#include "purchase/rules/unitcost.h"

SideUnitList gSideUnitList;

namespace {

constexpr int kMostExperience = 140;
constexpr int kMostPromotionPoints = 110;
constexpr int kFormationPopup = 222; // names the formation in the leader popup

bool IsSpecialBattle() {
    return gSpecialBattle == 1 || gSpecialBattle == 2;
}

// Gives 0 for a slot outside the cache, such as a negative one; the cost is read unsigned, so
// 40000 does not turn negative.
int TemplateCost(int slot) {
    return slot >= 0 && slot < kTemplateCacheSize ? uint16_t(gTemplateCache[slot].cost) : 0;
}

// Later limits override earlier ones: the floor of 70 for a campaignExp of 5 or more still yields
// to the ceiling of experience plus 20. With experience 40 the morale ends between 28 and 60,
// whatever the battle gave.
void NewMorale(UnitRecord& u, int result) {
    int m = Random(5) + result;
    // A unit with damage but no men left loses by both draws.
    if (u.damage > u.men) m -= Random(u.damage + 1);
    if (u.men == 0) m -= Random(u.damage + 1);
    if (u.morale >= 80 && m > 2) m = 2;
    m += u.morale;
    if (m < 70 && uint16_t(u.campaignExp) >= 5) m = 70;
    m = std::max(m, u.experience * 7 / 10);
    m = std::min(m, u.experience + 20);
    u.morale = uint8_t(std::clamp(m, 25, 95));
}

// The unit's points buy experience, twice as dear from 90; a long run of
// gains in one go forfeits what is left.
void SpendUnitPoints(int unit, bool specialBattle) {
    UnitRecord& u = gUnit[unit];
    int counter = uint16_t(gUnitExp[unit]) + Random(100) + Random(100);
    if (specialBattle) counter += Random(150) + Random(150);
    // The price is fixed before the loop, so a unit that starts at 89 pays the single rate past 90
    // too. At 60 a step costs 60; at 90 it costs 180.
    const int price = u.experience >= 90 ? 2 : 1;
    int gained = 0;
    // From 62, the eighth gain reaches 70 and the mark drops to 9, so the ninth gain ends the run
    // at 71.
    while (u.experience * price <= counter && u.experience < kMostExperience) {
        counter -= u.experience * price;
        u.experience = uint8_t(u.experience + 1);
        ++gained;
        // The mark falls by one at each tenth of experience, so the count
        // may step past it without meeting it: passing it empties the pool.
        if (gained >= 16 - u.experience / 10) counter = 0;
        if (u.experience == 50 || u.experience == 80 || u.experience == 100)
            ShowUnitImprovesPopup(unit);
    }
    gUnitExp[unit] = int16_t(uint16_t(counter));
}

// A rating grows by one for each time its counter pays the rating itself.
void RaiseRating(int leader, int counter, uint8_t& rating, int gain) {
    int points = LeaderExperiencePoints(leader, counter) + gain;
    // Rating 100 with 250 points pays 100 and then 101, ends at 102 and keeps 49.
    while (points >= rating && rating < kMostExperience) {
        points -= rating;
        rating = uint8_t(rating + 1);
    }
    SetLeaderExperiencePoints(leader, counter, points);
}

} // namespace

void UpdateCoreUnit(int unit, int result, bool specialBattle) {
    UnitRecord& u = gUnit[unit];
    // Morale comes first, so its floor and ceiling use the experience from before this battle's
    // gains; the cost comes last because it needs both new values.
    NewMorale(u, result);
    if (u.status >= kStatusAbandoned) return;
    // Slots 500 and above have no points table: they keep their experience.
    if (unit < kMaxUnitsPerSide) SpendUnitPoints(unit, specialBattle);
    u.cost = int16_t(
        QualityAdjustedCost(u.morale, u.experience, TemplateCost(CacheOobUnit(unit, -1, -1))));
}

void UpdateCoreLeader(int leader, int result, bool specialBattle) {
    LeaderRecord& l = gLeader[leader];
    // Leaders 500 and above have no points table: only their merit moves.
    if (leader < kMaxUnitsPerSide) {
        int gain = Random(100) + Random(100);
        if (specialBattle) gain += Random(150) + Random(150);
        RaiseRating(leader, 0, l.rally, gain);
        // Counter 0 belongs to rally, counters 1 to 3 to the command ratings in this array's
        // order.
        uint8_t* command[3] = {&l.infantryCommand, &l.artilleryCommand, &l.armourCommand};
        for (int i = 0; i < 3; ++i) {
            gain = Random(100) + Random(100);
            if (specialBattle) gain += Random(100) + Random(100);
            RaiseRating(leader, i + 1, *command[i], gain);
        }
    }
    // A drawn battle moves merit by the roll less 6; otherwise the level multiplies the roll, so a
    // defeat never raises merit here and level 2 doubles the gain.
    int p = result == 0 ? Random(10) - 6 : Random(10) * result;
    p += l.campaignCounter;
    if (Random(400) < uint16_t(l.kills)) p += 5;
    l.campaignCounter = uint8_t(std::clamp(p, 0, kMostPromotionPoints));
}

void PromoteFormationCommander(int formation, int first, bool specialBattle) {
    const int hq = gForm[formation].hq;
    if (!IsLeaderSlot(hq)) return;
    LeaderRecord& l = gLeader[hq];
    const int rank = l.rank;
    if (formation == first && rank < 5) {
        l.rank = 6;
        ShowLeaderChangePopup(hq, formation, kFormationPopup, 2);
    } else if (formation == first && rank < 6) {
        l.rank = uint8_t(rank + 1);
        ShowLeaderChangePopup(hq, formation, kFormationPopup, 1);
    } else if (rank < 3) {
        l.rank = 6;
        ShowLeaderChangePopup(hq, formation, kFormationPopup, 2);
    } else if (rank == 3) {
        l.rank = 4;
        ShowLeaderChangePopup(hq, formation, kFormationPopup, 1);
    } else if (l.campaignCounter > 99 && rank < 10) {
        // Rank 4 needs more than 100, rank 7 more than 175. Success costs 100 merit, so 105 leaves
        // 5; a failed roll halves it to 52, and the rest must be earned again.
        const int roll = Random(100) + Random(100);
        if (roll > rank * 25 || (formation == first && specialBattle)) {
            l.campaignCounter = uint8_t(l.campaignCounter - 100);
            l.rank = uint8_t(rank + 1);
            ShowLeaderChangePopup(hq, formation, kFormationPopup, 1);
        } else {
            l.campaignCounter = uint8_t(l.campaignCounter / 2);
        }
    } else if (rank > 10) {
        l.rank = 10;
    }
}

void UpdateCoreForceAfterBattle() {
    ResetBattleState();
    const int result = gScenario.resultLevel[0];
    CountCampaignResult(result);
    const bool special = IsSpecialBattle();
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse && u.side == 0 && u.coreUnit) UpdateCoreUnit(unit, result, special);
    }
    for (int leader = 0; leader < kMaxLeaders; ++leader)
        if (gLeader[leader].inUse) UpdateCoreLeader(leader, result, special);
    std::fill(std::begin(gFormCon), std::end(gFormCon), uint8_t(0));
    // Starting from -1 finds side 0's first formation, which PromoteFormationCommander treats as
    // the force headquarters.
    const int first = NextFormationOfSide(-1, 0);
    for (int j = 0; j < kMaxFormations; ++j)
        if (gForm[j].inUse && gForm[j].side == 0) PromoteFormationCommander(j, first, special);
}

void BuildSideUnitList(int side) {
    gSideUnitList.count = 0;
    // Entries beyond the count keep -1, so no slot of an earlier list lingers there; their names
    // are left as they were.
    for (SideUnitEntry& e : gSideUnitList.entry) {
        e.formation = -1;
        e.unit = -1;
    }
    for (int j = 0; j < kMaxFormations; ++j) {
        if (!gForm[j].inUse || gForm[j].side != side) continue;
        for (int k = 0; k < gUnitCount && k < kMaxUnits; ++k) {
            const UnitRecord& u = gUnit[k];
            if (u.formation != j || u.side != side || gSideUnitList.count >= kMaxUnits) continue;
            SideUnitEntry& e = gSideUnitList.entry[gSideUnitList.count++];
            e.formation = int16_t(j);
            e.unit = int16_t(k);
            std::memset(e.name, 0, sizeof e.name);
            std::memcpy(e.name, u.name, strnlen(u.name, sizeof u.name));
        }
    }
}

void CountCampaignResult(int result) {
    ScenarioHeader& s = gScenario;
    // The header is packed: each counter is read and written by value.
    auto bump = [](int16_t value) { return int16_t(uint16_t(value) + 1); };
    switch (result) {
    case -2:
        s.decisiveDefeats[0] = bump(s.decisiveDefeats[0]);
        break;
    case -1:
        s.marginalDefeats[0] = bump(s.marginalDefeats[0]);
        break;
    case 0:
        s.draws[0] = bump(s.draws[0]);
        break;
    case 1:
        s.marginalVictories[0] = bump(s.marginalVictories[0]);
        break;
    case 2:
        s.decisiveVictories[0] = bump(s.decisiveVictories[0]);
        break;
    default:
        break;
    }
}

// UpdateCoreForceAfterBattle makes the same tally, so running both for one battle would count its
// result twice.
void CountBattleOfLostHeadquarters() {
    CountCampaignResult(gScenario.resultLevel[0]);
    ++gScenario.battlesFought;
}
