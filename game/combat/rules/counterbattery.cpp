/*
 * Runs one side's counter-battery fire by passing over the unit table once. Each ready battery
 * gets a locating skill, searches for an enemy battery, fires a volley, turns the volley's weight
 * into a number of hits and resolves these one by one. The steps work directly on the shared unit
 * records, so what one battery does to an enemy is seen by the batteries after it. Apart from the
 * readiness tests, nearly every step draws random numbers, so reordering the tests changes the
 * course of a battle.
 */
#include "combat/rules/counterbattery.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kRocketClass = 31;
// Compared with a strict greater-than, so a slot needs at least four rounds, which is the number
// SpendFour takes from it.
constexpr int kMinRounds = 3;

// The nations that practised counter-battery fire; every other row is 0.
struct RatingRow {
    int nation;
    int16_t bands[kRatingBands];
};
constexpr RatingRow kRatedNations[] = {
    {3, {1, 1, 1, 1, 1, 1, 2, 3}},  // Manchukuo
    {5, {1, 1, 2, 4, 3, 4, 5, 6}},  // Japan
    {7, {2, 3, 4, 5, 4, 5, 6, 6}},  // GB
    {11, {1, 2, 2, 3, 3, 4, 5, 6}}, // Russia
    {12, {2, 3, 3, 4, 4, 5, 6, 6}}, // USA
    {14, {0, 1, 1, 2, 2, 3, 4, 4}}, // Chinese Communists
    {16, {2, 3, 4, 4, 2, 2, 2, 3}}, // Germany
    {18, {2, 3, 4, 5, 4, 4, 4, 5}}, // India
    {19, {0, 1, 1, 2, 2, 3, 3, 3}}, // Bulgaria
    {34, {1, 2, 4, 4, 3, 4, 5, 5}}, // Italy
};

struct RatingTable {
    int16_t rows[kRatingNations][kRatingBands];
};

// The table starts at zero and only the listed nations are filled in. It is built at compile time,
// so a nation number outside the table stops the build instead of writing past the rows.
constexpr RatingTable MakeRatingTable() {
    RatingTable t{};
    for (const RatingRow& r : kRatedNations)
        for (int b = 0; b < kRatingBands; ++b)
            t.rows[r.nation][b] = r.bands[b];
    return t;
}

constexpr RatingTable kRatingTable = MakeRatingTable();

bool IsFiringBatteryClass(int unitClass) {
    return ClassIn(unitClass, {10, 31, 155, 156});
}

int SideOf(int unit) {
    return gLoc[unit].side;
}

// Damage stops at the largest value the record holds instead of wrapping
// round to a nearly undamaged battery.
void AddDamage(UnitRecord& u, int points) {
    u.damage = int16_t(std::min(int(u.damage) + points, int(INT16_MAX)));
}

// A battery never loses more men than it has: a hit on an empty crew leaves
// it at 0 men rather than wrapping round to a full one.
void LoseMen(UnitRecord& u, int n) {
    n = std::min(n, int(u.men));
    u.men = uint8_t(u.men - n);
    u.menLost = uint8_t(std::min(u.menLost + n, 255));
}

// Slot 0 must hold a weapon because the search for a target takes the battery's reach from that
// slot. A battery with any target other than none or the counter-battery order is left to its own
// task.
bool ReadyToFire(const UnitRecord& b, int unit, int side) {
    return b.offMapNow && b.inUse && SideOf(unit) == side && IsFiringBatteryClass(b.unitClass) &&
           b.ammo[0][kAmmoHe] > kMinRounds && b.experience > 64 &&
           (b.target == -1 || b.target == kOrderCounterBattery) && b.status == kStatusReady &&
           b.weapon[0] >= 0;
}

// The battery's skill at locating an enemy battery this turn.
int LocatingSkill(const UnitRecord& b, int side) {
    // Turns 15 to 30 leave the skill unscaled, and each scaling truncates before the next. For
    // example, experience 80 with rating 4 gives 20 x 4 = 80; on turn 10 that is halved to 40, and
    // support assignment 1 then lowers it to 30.
    const int turn = gScenario.turn;
    int q = (b.experience - 60) * CounterBatteryRating(gScenario.nation[side & 1], gScenario.year);
    if (turn < 15) q = TimesFraction(q, 0.5);
    if (turn > 30) q = TimesFraction(q, 1.2);
    if (b.experience < 70) q = TimesFraction(q, 0.8);
    // These dice come after the turn scaling, so only the support assignment can reduce them.
    if (b.experience > 90) {
        q += RollDie(6);
        if (b.experience > 110) q += RollDie(8);
    }
    if (b.supportAssignment == 1) q = TimesFraction(q, 0.75);
    if (b.supportAssignment == 2) q = TimesFraction(q, 0.5);
    return q;
}

// The first enemy off-board battery that fired this turn and is located and
// within reach; -1 none.
int LocateEnemyBattery(int battery, int side, int skill) {
    const int reach = WeaponRecordOf(gUnit[battery].weapon[0]).range;
    for (int e = 0; e < gUnitCount && e < kMaxUnits; ++e) {
        const UnitRecord& r = gUnit[e];
        if (!r.inUse || !r.offMapClass || r.airborne || SideOf(e) == side || r.slotShots[0] == 0 ||
            r.status > kStatusPinned)
            continue;
        // The more slot 0 has fired, the easier the battery is to find: skill 80 and 3 shots pass
        // on a draw below 110 out of 2000. The draw comes before the range test, so a battery out
        // of reach uses one too and the search goes on.
        if (Random(2000) >= skill + 10 * r.slotShots[0]) continue;
        if (r.weapon[0] >= 0 && WeaponRecordOf(r.weapon[0]).range <= reach) return e;
    }
    return -1;
}

// The shot is recorded once while four rounds are spent. The caller must have checked the slot
// against kMinRounds.
void SpendFour(int battery, int slot, int type) {
    RecordShotFired(battery, slot, 1, false);
    for (int i = 0; i < 4; ++i)
        SpendRound(battery, slot, type);
}

// Every slot with rounds fires four; the volley's weight.
int FireVolley(int battery) {
    const UnitRecord& b = gUnit[battery];
    int v = 0;
    for (int k = 0; k < 4; ++k) {
        const WeaponRecord& w = WeaponRecordOf(b.weapon[k]);
        // AP rounds are used first, and a slot fires only one type per volley. They add the full
        // HE kill value, while HE rounds add a die roll, and only if the experience draw succeeds.
        if (b.ammo[k][kAmmoAp] > kMinRounds) {
            SpendFour(battery, k, kAmmoAp);
            v += w.kill[kAmmoHe];
        } else if (b.ammo[k][kAmmoHe] > kMinRounds) {
            SpendFour(battery, k, kAmmoHe);
            if (Random(120) <= b.experience) v += RollDie(w.kill[kAmmoHe] / 3);
        }
    }
    return v;
}

// Each point of the volley makes two separate draws, so a volley of 30 can score up to 60 hits
// before the rocket bonus. The second draw favours experienced crews.
int CountHits(const UnitRecord& b, int volley) {
    int h = 0;
    for (int i = 0; i < volley; ++i) {
        if (Random(10) == 1) ++h;
        if (Random(200) <= b.experience) ++h;
    }
    if (b.unitClass == kRocketClass) h += RollDie(20);
    return h;
}

void ReportVolley(int side, const UnitRecord& b, const UnitRecord& e, int hits) {
    const char* nation = NationName(gScenario.nation[side & 1]);
    view::ClearMessages();
    HitLine(kHitMessageInk, 14, 4, "%s Counter Battery Fire", nation ? nation : "");
    HitLine(kHitMessageInk, 14, 14, "%.15s firing ", b.name);
    WaitMessageDelay();
    view::Wait(1000);
    view::Refresh();
    // With no hits there is no third line, and the player sees only that the battery fired.
    if (hits > 1)
        HitLine(kHitMessageInk, 14, 24, "%.15s takes %u hits", e.name, unsigned(hits));
    else if (hits == 1)
        HitLine(kHitMessageInk, 14, 24, "%.15s takes 1 hit", e.name);
    view::Refresh();
    view::SetInk(kHitNormalInk);
    view::Wait(2000);
    WaitMessageDelay();
}

// The hits break up the enemy battery's fire for this turn.
void BreakUpFire(int enemy, int hits) {
    AddSuppression(enemy, 3 * hits);
    AddSuppression(enemy, 8);
    UnitRecord& e = gUnit[enemy];
    e.target = -1;
    e.shotsTotal = 0;
    std::fill(std::begin(e.slotShots), std::end(e.slotShots), uint8_t(0));
    e.shotsThisTurn = 0;
    e.hasFired = 0;
}

// Guns knocked out by a heavy hit: slot 2, then slot 0, until n are gone.
void KnockOutGuns(UnitRecord& e) {
    int n = Random(6) == 1 ? 2 : 1;
    for (int slot : {2, 0}) {
        if (n == 0) break;
        // A slot without rounds is passed over and does not count towards n. As a knocked-out slot
        // is emptied below, a later hit in the same volley cannot take it again.
        if (e.ammo[slot][kAmmoHe] == 0 && e.ammo[slot][kAmmoAp] == 0) continue;
        AddDamage(e, Random(12) + 30);
        e.ammo[slot][kAmmoHe] = 0;
        e.ammo[slot][kAmmoAp] = 0;
        e.knockedOut[0] = 1;
        LoseMen(e, Random(4) + 4);
        --n;
    }
}

// One hit on the enemy battery; true when the battery was destroyed.
bool ResolveHit(int battery, int enemy) {
    UnitRecord& e = gUnit[enemy];
    const int experience = gUnit[battery].experience;
    bool heavy = false;
    if (Random(200) > 150) {
        if (e.men >= 10 || Random(200) > 175) LoseMen(e, 1);
        AddDamage(e, Random(15) + 6);
        AddSuppression(enemy, RollDie(8));
        // The damage tested here includes what this hit has just added, so a battery at 45 that
        // takes 6 more reaches 51 and can suffer a heavy hit.
        if (Random(100) > 50 && Random(200) < experience && e.damage >= 50) {
            heavy = true;
            AddSuppression(enemy, Random(6));
        }
    }
    AddSuppression(enemy, Random(6));
    if (Random(6) == 4) {
        AddDamage(e, Random(15) + 5);
        AddSuppression(enemy, Random(16));
    }
    if (heavy) {
        AddSuppression(enemy, Random(16));
        if (Random(200) < 100) {
            AddDamage(e, Random(15) + 2);
            AddSuppression(enemy, Random(6));
        } else {
            KnockOutGuns(e);
        }
    }
    // The damage a battery can take is its type's cost; a unit without a type has no cap.
    if (const UnitTemplate* t = TemplateAt(e.templateSlot); t && e.damage >= t->cost) {
        e.damage = t->cost;
        // Losing the whole crew is what triggers the destruction below. With a cost of 60, damage
        // of 55 plus 6 is set back to 60 and the men go to 0. LoseMen has already counted them as
        // lost, so DestroyUnit adds none a second time.
        LoseMen(e, e.men);
    }
    if (e.men != 0 || !e.inUse) return false;
    // The 1 has any unit carried by the battery destroyed with it, and the firing battery is
    // passed on as the killer.
    DestroyUnit(enemy, 1, battery);
    HitMessage(14, 4, ">>>> BATTERY DESTROYED !!");
    view::Wait(3000);
    WaitMessageDelay();
    return true;
}

} // namespace

// The table itself is private to this file; this reference gives other code read access without a
// copy.
const int16_t (&gCounterBatteryRating)[kRatingNations][kRatingBands] = kRatingTable.rows;

// Expects the year as two digits: 44 gives band 4, whereas 1944 would fall through to band 7.
int CounterBatteryBand(int year) {
    if (year < 39) return 0;
    if (year <= 40) return 1;
    if (year == 41) return 2;
    if (year <= 43) return 3;
    if (year <= 69) return 4;
    if (year <= 79) return 5;
    if (year <= 89) return 6;
    return 7;
}

int CounterBatteryRating(int nation, int year) {
    if (nation < 0 || nation >= kRatingNations) return 0;
    return gCounterBatteryRating[nation][CounterBatteryBand(year)];
}

void CounterBatteryFire(int side) {
    for (int b = 0; b < gUnitCount && b < kMaxUnits; ++b) {
        const UnitRecord& battery = gUnit[b];
        if (!ReadyToFire(battery, b, side)) continue;
        const int enemy = LocateEnemyBattery(b, side, LocatingSkill(battery, side));
        if (enemy < 0) continue;
        const int volley = FireVolley(b);
        // A volley can weigh nothing if the experience draws fail, and the rounds it fired stay
        // spent.
        if (volley == 0) continue;
        int hits = CountHits(battery, volley);
        ReportVolley(side, battery, gUnit[enemy], hits);
        // Done once for the whole volley, before the single hits add their own suppression and
        // damage.
        if (hits > 0) BreakUpFire(enemy, hits);
        while (hits > 0) {
            --hits;
            // Once the enemy battery is destroyed, the hits left over are dropped and not moved to
            // another target.
            if (ResolveHit(b, enemy)) break;
        }
    }
}
