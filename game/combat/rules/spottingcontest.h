// The cheap contest before a sight line is traced: the observer notices the
// target when its spotting value is at least the target's concealment.
#pragma once

#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Percent of concealment by the target's profile (its size, 0..6) and its
// cover (0 most, 2 none).
extern const int16_t gSpottingPercent[7][3];
// Divisors of concealment by the target's exposure 0..6 (shots that gave it away).
extern const int32_t gExposureDivisor[7];

// How well the observer searches for the target (0 for a slot past the
// units, a demolition charge, or an observer Retreating or worse). Raises
// the observer's movedLastTurn to its moves this turn.
int32_t SpottingValue(int observer, int target);
// How well the target hides from the observer: 0 once the enemy has seen it,
// 999 for a demolition charge. Raises the target's movedLastTurn likewise.
int32_t ConcealmentValue(int observer, int target);
// The contest: SpottingValue >= ConcealmentValue. knownRange, when 0 or
// more, is the distance between the observer's hex and the target's, as a
// pass over the units measured it before the contest.
bool NoticesInContest(int observer, int target, int knownRange = -1);

// What the observer brings to every contest of a pass over the enemy: the
// height of its eyes, its side's search, and its spotting before the
// target's part (taken at the first contest that reckons it, which raises
// its movedLastTurn as the contest does). Valid while nothing writes the
// observer's record, its hex or its side's search: a pass forgets it after
// anything that may (a shot, a unit destroyed).
struct ContestObserver {
    int unit = -1;
    int eye = 0, search = 0;
    bool spots = false;                    // no demolition charge, not Retreating or worse
    bool heavy = false;                    // moves as more than a soft wheeled vehicle
    bool turreted = false;                 // looks along its turret
    bool flies = false, halves = false;    // an aircraft; a class whose spotting halves
    bool draws = false;                    // its contest draws random numbers
    bool sharpEyed = false, radar = false; // vision of 40 or more; fire control of 100 or more
    bool ownHex = false; // measured from its own hex (x, y), not a carrier's nor (-1, -1)
    int x = 0, y = 0;
    bool taken = false; // base and plain are worked out
    int32_t base = 0;   // the spotting of enhanced sight
    int32_t plain = 0;  // the same through the smoke on the observer's hex
};
ContestObserver ContestObserverOf(int observer);
// NoticesInContest(share.unit, target) with the observer's share kept;
// knownRange is measured from the share's hex (x, y).
bool NoticesInContestBy(ContestObserver& share, int target, int knownRange = -1);
// With ZR_CHECK_SIGHT_SHARES=1 in the environment (or SetSightSharesChecked)
// every use of a kept share is compared with a fresh one, and a difference
// stops the program.
extern int gSightSharesChecked; // -1 until the environment is read
bool ReadSightSharesSwitch();
inline bool SightSharesChecked() {
    return gSightSharesChecked < 0 ? ReadSightSharesSwitch() : gSightSharesChecked == 1;
}
void SetSightSharesChecked(bool on);
// What the contest asks of a unit's class, a set of kContestTrait flags per class.
extern const std::array<uint8_t, kUnitClasses> gContestClassTraits;
enum ContestTrait : uint8_t {
    kHalvesSpotting = 1, // these aircraft and gliders spot at half strength
    kDrawsInContest = 2, // strafing and light aircraft draw in their contests
    kFlies = 4,          // sees nothing more than 15 degrees off its heading
    kHidesWhenStill = 8, // hides better while it has moved less than two hexes
};
inline uint8_t ContestClassTraits(int unitClass) {
    return unitClass >= 0 && unitClass < kUnitClasses ? gContestClassTraits[std::size_t(unitClass)]
                                                      : 0;
}
// True when the contests of an observer of the class may draw random numbers.
inline bool ClassDrawsInContest(int unitClass) {
    return (ContestClassTraits(unitClass) & kDrawsInContest) != 0;
}
// The same for a unit slot (aircraft observers).
bool ContestDraws(int observer);

// The contest's neutral answers and what it leaves behind, kept here so that
// a pass over every unit may skip a contest whose answer cannot matter.
constexpr int kDemolitionClass = 228;

inline bool BothBelowCount(int a, int b) {
    return a >= 0 && b >= 0 && a < gUnitCount && b < gUnitCount && a < kMaxUnits && b < kMaxUnits;
}
// Last turn's movement counts at least as much as this turn's.
inline int RaiseMovedLastTurn(UnitRecord& u) {
    if (u.hexesMovedLast < u.hexesMoved) u.hexesMovedLast = u.hexesMoved;
    return u.hexesMovedLast;
}
// What the contest leaves behind when its answer does not matter: both
// units' movedLastTurn raised as SpottingValue and ConcealmentValue raise it.
// A raise that cannot change anything is passed without reading the target's
// class (a pass over every unit meets most targets far off and unhidden).
// SkipContestBelowCount takes both units as lying below the count.
inline void SkipContestBelowCount(int observer, int target) {
    UnitRecord& o = gUnit[observer];
    if (o.unitClass == kDemolitionClass) return;
    const bool observerRaises = o.status < kStatusRetreating && o.hexesMovedLast < o.hexesMoved;
    const bool targetHidden = gLoc[target].hidden != 0;
    if (!observerRaises && !targetHidden) return;
    if (gUnit[target].unitClass == kDemolitionClass) return;
    if (observerRaises) RaiseMovedLastTurn(o);
    if (targetHidden) RaiseMovedLastTurn(gUnit[target]);
}
inline void SkipContest(int observer, int target) {
    if (BothBelowCount(observer, target)) SkipContestBelowCount(observer, target);
}
