#include "combat/rules/spottingcontest.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/sight.h"
#include "data/battlestate.h"
#include "data/classarmour.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

const int16_t gSpottingPercent[7][3] = {{130, 120, 100}, {100, 75, 50}, {85, 65, 30}, {75, 55, 15},
                                        {65, 45, 8},     {50, 40, 5},   {45, 35, 4}};
const int32_t gExposureDivisor[7] = {20, 100, 150, 200, 300, 500, 600};

namespace {

constexpr int kHelicopterClass = 53;
constexpr int kLightAircraftClass = 50;
constexpr uint32_t kConcealingGround =
    kHexTrees | kHexStream | kHexStoneBuilding | kHexWoodenBuilding | kHexRough;
constexpr int kAfloat = 4, kSnorkelling = 5;

// value x quarters / 4 truncated toward zero: TimesFraction's product for
// the fractions made of whole quarters (0.75, 1.25), which a double holds
// exactly, without the extended-precision unit.
int32_t TimesQuarters(int32_t value, int quarters) {
    return int32_t(int64_t(value) * quarters / 4);
}

std::array<uint8_t, kUnitClasses> ClassTraitTable() {
    std::array<uint8_t, kUnitClasses> t{};
    for (int c = 0; c < kUnitClasses; ++c)
        t[std::size_t(c)] = uint8_t(
            (ClassIn(c, {47, 60, 61, 62, 255}) ? kHalvesSpotting : 0) |
            (IsStrafingAircraftClass(c) || c == kLightAircraftClass ? kDrawsInContest : 0) |
            (IsAirClass(c) ? kFlies : 0) |
            (ClassIn(c, {45, 63, 143, 147, 164, 210, 212, 215, 216, 248, 249}) ? kHidesWhenStill
                                                                               : 0));
    return t;
}

// The search preference of the side the observer's map object belongs to.
int SearchPreference(int observer) {
    return gPref[kPrefSpot0 + (gLoc[observer].side == 1 ? 1 : 0)];
}

int BearingBetweenUnits(int from, int to) {
    return BearingBetweenHexes(gLoc[from].x, gLoc[from].y, gLoc[to].x, gLoc[to].y);
}

// The observer looks where its turret or hull points: an armoured vehicle
// drawn with a turret looks along the turret.
int32_t FacingFactor(const ContestObserver& s, int target, int32_t v) {
    const UnitRecord& o = gUnit[s.unit];
    const int b = BearingBetweenUnits(s.unit, target);
    const int offHull = AngleDifference(b, o.hullFacing);
    if (s.turreted) {
        const int offTurret = AngleDifference(b, o.turretFacing);
        if (offTurret > 30) v /= 2;
        if (offHull > 30 && offTurret > 30) v /= 2;
        return v;
    }
    if (s.flies && offHull > 15) return 0;
    if (offHull > 30) v /= s.heavy ? 6 : 2;
    return v;
}

// What both halves of a contest measure between the two units, taken once
// for the contest.
struct Measures {
    int d;         // UnitDistance
    bool enhanced; // HasEnhancedSight
};

Measures MeasuresOf(int observer, int target) {
    return {UnitDistance(observer, target), HasEnhancedSight(observer, target)};
}

// The same from the observer's share: an observer measured from its own hex
// against a target that is not loaded measures between their hexes, or
// takes that distance as known.
Measures MeasuresOf(const ContestObserver& s, int target, int knownRange) {
    Measures m;
    const bool targetOwnHex = IsUnitSlot(target) && !IsUnitSlot(gUnit[target].carrier);
    if (s.ownHex && targetOwnHex)
        m.d = knownRange >= 0 ? knownRange : HexDistance(s.x, s.y, gLoc[target].x, gLoc[target].y);
    else
        m.d = UnitDistance(s.unit, target);
    m.enhanced = s.sharpEyed || (s.radar && IsUnitSlot(target) && gUnit[target].airborne != 0);
    return m;
}

// The observer's spotting before the target's part, without the smoke on
// its hex (the enhanced sight's) and through it; raises the observer's
// movedLastTurn.
void TakeObserverSpotting(ContestObserver& s) {
    UnitRecord& o = gUnit[s.unit];
    const int kind = UnitClassMobility[o.unitClass];
    int32_t v = o.experience * 1500 / 10;
    v = v * s.search / 100;
    if (kind != kMobFoot && o.passenger < 0 && !o.airborne) v /= 2;
    if (o.status >= kStatusPinned || o.landingState == kAfloat || o.landingState == kSnorkelling)
        v /= 4;
    if (o.landingState == kSnorkelling) v /= 4;
    int w = RaiseMovedLastTurn(o);
    if (w > 10) w = 20;
    v = v * 10 / (w + 10);
    s.base = v;
    s.plain = v * 50 / (HexAt(gLoc[s.unit].x, gLoc[s.unit].y).smoke + 50);
    s.taken = true;
}

// SpottingMeasured goes past its neutral answer of 0 (taking the observer's
// spotting then, as it raises the observer's movedLastTurn). From here on
// the observer and the target lie below the unit count.
bool SpottingTaken(ContestObserver& s, int target) {
    if (!s.spots || gUnit[target].unitClass == kDemolitionClass) return false;
    if (!s.taken) TakeObserverSpotting(s);
    return true;
}

// The most the target's part can make of the observer's spotting: up to
// three raises of 1.15 (each truncated), and facing, class and the rest
// only divide. So an observer whose spotting draws nothing and starts at 0
// or more surely spots less than `concealment` when this is true.
bool SurelyBelow(const ContestObserver& s, const Measures& m, int32_t concealment) {
    const int32_t v = m.enhanced ? s.base : s.plain;
    return !s.draws && v >= 0 && int64_t(v) * 1520875 < int64_t(concealment) * 1000000;
}

int32_t SpottingMeasured(ContestObserver& s, int target, const Measures& m) {
    if (!SpottingTaken(s, target)) return 0;
    const int observer = s.unit;
    const UnitRecord& o = gUnit[observer];
    const UnitRecord& t = gUnit[target];
    const bool enhanced = m.enhanced;
    const int d = m.d;

    int32_t v = enhanced ? s.base : s.plain;
    if (enhanced && d < o.vision) {
        if ((o.hexesMoved <= 2 * o.stabiliser || o.airborne) && t.motorised && !t.airborne)
            v = TimesFraction(v, 1.15);
    }
    if (o.unitClass == kHelicopterClass && gLoc[observer].altitude > 1 && gScenario.turn > 0 &&
        o.hexesMoved < 11 && t.status == kStatusReady)
        v = TimesFraction(v, 1.15);
    if (gScenario.visibility >= 30 && t.motorised && d <= 10 && !o.motorised &&
        t.status == kStatusReady)
        v = TimesFraction(v, 1.15);
    v = FacingFactor(s, target, v);
    if (s.halves) v /= 2;
    if (IsStrafingAircraftClass(o.unitClass) && !t.motorised && Random(99) > 40)
        v = TimesFraction(v, 0.5);
    if (o.unitClass == kLightAircraftClass) {
        if (!t.motorised && Random(99) > 40) v = TimesFraction(v, 0.5);
        v = std::max<int32_t>(v, 1);
        if (t.hexesMoved > 0) {
            if (t.motorised)
                v += 3 * t.hexesMoved;
            else if (t.size > 0)
                v += t.hexesMoved;
            else
                v += 1;
        }
    }
    return v;
}

// UnitEyeHeight of a target below the count, its hex record read once.
int TargetEyeHeight(const UnitRecord& t, const ObjectLocation& at, const HexRecord& ground) {
    if (at.x < 0 || at.y < 0 || at.x >= gMaxX || at.y >= gMaxY) return 0;
    return t.airborne ? at.altitude : ground.height + 3;
}

int32_t ConcealmentMeasured(const ContestObserver& s, int target, const Measures& m) {
    const int observer = s.unit;
    const UnitRecord& o = gUnit[observer];
    UnitRecord& t = gUnit[target];
    if (o.unitClass == kDemolitionClass || t.unitClass == kDemolitionClass) return 999;
    if (gLoc[target].hidden == 0) return 0;
    const bool enhanced = m.enhanced;
    const int d = m.d;
    int profile = std::min<int>(t.size, 6);
    int cover = 2;
    bool inCover = false;
    if (t.dugIn) --cover;
    const ObjectLocation& at = gLoc[target];
    const HexRecord& ground = HexAt(at.x, at.y);
    if ((ground.flags & kConcealingGround) != 0 || TargetEyeHeight(t, at, ground) > s.eye) {
        --cover;
        inCover = true;
    }
    if (enhanced && d < o.vision && (cover > 1 || t.hexesMoved > 0) && t.motorised)
        profile = 6;
    else if (enhanced && t.motorised && d < o.vision)
        profile = profile * 2 + 1;
    else if (enhanced && !t.motorised && d < o.vision / 2 && !inCover)
        profile += 1;
    profile = std::min(profile, 6);
    if (t.landingState == kSnorkelling) profile = 1;
    profile = std::clamp(profile, 0, 6);

    int32_t c = gSpottingPercent[profile][cover] * t.experience * d / 2;
    if (o.landingState == kSnorkelling)
        c = 999;
    else if (o.landingState == kAfloat)
        c *= 2;

    int e = t.shotsTotal;
    if (t.hexesMoved > 0) e -= (t.movesUsed - t.shotsCharged) / 2;
    e = std::clamp(e, 0, 6);
    if (profile == 0) e = std::min(e, 1);
    if (gFiringRevealed) e = 6;
    c = c * 10 / gExposureDivisor[e];

    const int moved = RaiseMovedLastTurn(t);
    if (moved > 1 && t.size > 0)
        c /= moved;
    else if (moved == 1 && t.size > 0)
        c = TimesQuarters(c, 3);

    const int search = s.search;
    if (d < 2 && (search >= 150 || (search >= 125 && e > 0)))
        c = 0;
    else if (d <= 0)
        c = TimesFraction(c, 0.33);
    else
        c = (d + 15) * c / 10;
    if (gPref[kPrefHiddenFire] == 0 && e > 0) c = 0;
    if (t.airborne) c /= t.flightState > 1 ? 4 : 2;
    if (t.motorised) {
        c = TimesQuarters(c, 3);
        if (enhanced && d < o.vision) c /= 2;
    }
    if (t.hexesMoved > 1) {
        if (t.motorised) {
            c = TimesFraction(c, 0.85);
            if (t.hexesMoved > 3) c /= 2;
        } else if (t.hexesMoved > 3) {
            c = TimesFraction(c, 0.85);
        }
    }
    const int category = ClassCategoryOf(t.unitClass);
    const bool foot = category == kCatInfantry || category == kCatSupport;
    if (d * 3 > gScenario.visibility * 4 && !enhanced) {
        c = TimesQuarters(c, 5) + 33;
        if (foot && gScenario.visibility <= 10) c = TimesQuarters(c, 5);
    }
    if (foot && t.hexesMoved == 0) c = TimesQuarters(c, 5);
    if ((ContestClassTraits(t.unitClass) & kHidesWhenStill) != 0 && t.hexesMoved < 2)
        c = TimesQuarters(c, 5);
    return c;
}

// The contest of an observer that draws nothing against a target that is
// not hidden is won before it is reckoned: the target's concealment is
// nothing and a search strength of 0 or more gives a spotting value of 0
// or more.
bool WonUnreckoned(int observer, int target, bool draws, int search) {
    if (gLoc[target].hidden != 0) return false;
    if (gUnit[observer].unitClass == kDemolitionClass ||
        gUnit[target].unitClass == kDemolitionClass)
        return false;
    return !draws && search >= 0;
}
bool WonUnreckoned(const ContestObserver& s, int target) {
    return WonUnreckoned(s.unit, target, s.draws, s.search);
}

// The kept share against a fresh one, with the unit and what differs.
void CheckKeptShare(const ContestObserver& kept) {
    ContestObserver fresh = ContestObserverOf(kept.unit);
    if (kept.taken) TakeObserverSpotting(fresh);
    const struct {
        const char* name;
        int32_t kept, fresh;
    } parts[] = {{"eye", kept.eye, fresh.eye},
                 {"search", kept.search, fresh.search},
                 {"spots", kept.spots, fresh.spots},
                 {"base", kept.base, fresh.base},
                 {"plain", kept.plain, fresh.plain},
                 {"heavy", kept.heavy, fresh.heavy},
                 {"turreted", kept.turreted, fresh.turreted},
                 {"flies", kept.flies, fresh.flies},
                 {"halves", kept.halves, fresh.halves},
                 {"draws", kept.draws, fresh.draws},
                 {"sharp eyes", kept.sharpEyed, fresh.sharpEyed},
                 {"radar", kept.radar, fresh.radar},
                 {"own hex", kept.ownHex, fresh.ownHex},
                 {"x", kept.x, fresh.x},
                 {"y", kept.y, fresh.y}};
    for (const auto& p : parts)
        if (p.kept != p.fresh) {
            std::fprintf(stderr, "kept observer share differs: unit %d %s kept %d fresh %d\n",
                         kept.unit, p.name, int(p.kept), int(p.fresh));
            std::abort();
        }
}

bool Contest(ContestObserver& s, int target, int knownRange) {
    const int observer = s.unit;
    // Past the unit count both values are 0, and the observer notices.
    if (!BothBelowCount(observer, target)) return true;
    if (WonUnreckoned(s, target)) {
        SkipContestBelowCount(observer, target);
        return true;
    }
    const Measures m = MeasuresOf(s, target, knownRange);
    if (SightSharesChecked()) {
        const Measures fresh = MeasuresOf(observer, target);
        if (fresh.d != m.d || fresh.enhanced != m.enhanced) {
            std::fprintf(stderr, "kept observer share measures unit %d to unit %d wrongly\n",
                         observer, target);
            std::abort();
        }
    }
    // The target's concealment first: when the observer's spotting cannot
    // reach it whatever the target's part, that part is not reckoned. Only
    // the observer's draws depend on the order, and such a contest is
    // reckoned whole.
    const bool counts = SpottingTaken(s, target);
    const int32_t concealment = ConcealmentMeasured(s, target, m);
    if (counts && SurelyBelow(s, m, concealment)) {
        if (SightSharesChecked() && SpottingMeasured(s, target, m) >= concealment) {
            std::fprintf(stderr, "spotting of unit %d reached the concealment of unit %d\n",
                         observer, target);
            std::abort();
        }
        return false;
    }
    const int32_t spotting = counts ? SpottingMeasured(s, target, m) : 0;
    return spotting >= concealment;
}

} // namespace

const std::array<uint8_t, kUnitClasses> gContestClassTraits = ClassTraitTable();

ContestObserver ContestObserverOf(int observer) {
    ContestObserver s;
    s.unit = observer;
    if (!BothBelowCount(observer, observer)) return s;
    const UnitRecord& o = gUnit[observer];
    s.eye = UnitEyeHeight(observer);
    s.search = SearchPreference(observer);
    s.spots = o.unitClass != kDemolitionClass && o.status < kStatusRetreating;
    s.heavy = UnitClassMobility[o.unitClass] > kMobWheeled;
    s.turreted = s.heavy && gLoc[observer].sprite[1] != -1 && gClassArmoured[o.unitClass] != 0;
    s.sharpEyed = o.vision >= kEnhancedVision;
    s.radar = o.fireControl >= kRadarFireControl;
    if (!IsUnitSlot(o.carrier)) {
        s.x = gLoc[observer].x;
        s.y = gLoc[observer].y;
        s.ownHex = !(s.x == -1 && s.y == -1);
    }
    const uint8_t traits = ContestClassTraits(o.unitClass);
    s.flies = (traits & kFlies) != 0;
    s.halves = (traits & kHalvesSpotting) != 0;
    s.draws = (traits & kDrawsInContest) != 0;
    return s;
}

int gSightSharesChecked = -1;

bool ReadSightSharesSwitch() {
    const char* v = std::getenv("ZR_CHECK_SIGHT_SHARES");
    gSightSharesChecked = v != nullptr && v[0] == '1' ? 1 : 0;
    return gSightSharesChecked == 1;
}

void SetSightSharesChecked(bool on) {
    gSightSharesChecked = on ? 1 : 0;
}

int32_t SpottingValue(int observer, int target) {
    if (!BothBelowCount(observer, target)) return 0;
    ContestObserver s = ContestObserverOf(observer);
    return SpottingMeasured(s, target, MeasuresOf(observer, target));
}

int32_t ConcealmentValue(int observer, int target) {
    if (!BothBelowCount(observer, target)) return 0;
    return ConcealmentMeasured(ContestObserverOf(observer), target, MeasuresOf(observer, target));
}

bool NoticesInContest(int observer, int target, int knownRange) {
    // Most contests are won before they are reckoned: those need no share of
    // the observer worked out.
    if (BothBelowCount(observer, target) &&
        WonUnreckoned(observer, target, ContestDraws(observer), SearchPreference(observer))) {
        SkipContestBelowCount(observer, target);
        return true;
    }
    ContestObserver s = ContestObserverOf(observer);
    return Contest(s, target, knownRange);
}

bool NoticesInContestBy(ContestObserver& share, int target, int knownRange) {
    if (SightSharesChecked()) CheckKeptShare(share);
    return Contest(share, target, knownRange);
}

bool ContestDraws(int observer) {
    return IsUnitSlot(observer) && ClassDrawsInContest(gUnit[observer].unitClass);
}
