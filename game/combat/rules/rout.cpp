/*
 * Settles the fate of broken units through three entry points. SurrenderPhase pairs each routed
 * unit with adjacent Ready enemies and lets SurrenderTo draw for every pair, while
 * SurvivorsDisperse judges a single unit on the spot; both remove their victims through
 * RemoveBrokenUnit. RoutPhase lets gun crews leave first, then clears old orders, and then has
 * RoutUnit choose a goal, weigh a hold strength and either keep the unit in place or send it back.
 * The goal is remembered between calls in the unit's routMarker. Outcomes hang on chained random
 * draws, so adding, dropping or reordering one shifts the results of those after it.
 */
#include "combat/rules/rout.h"

#include "ai/rules/enemyqueries.h"
#include "battle/rules/forcestate.h"
#include "battle/rules/turnrecorder.h"
#include "combat/rules/abandon.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "data/battlecursor.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/mapexit.h" // a routed unit may run off the map
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kJapan = 5;
constexpr int kMarineCorps = 13;
constexpr int kDemolitionClass = 228;
constexpr int kCrewClass = 54;
constexpr int kGliderClass = 47;
constexpr int kFortificationClass = 0;
// The location table also holds a marker entry for each unit, at this base plus the unit's index:
// unit 10 has its marker at 2231.
constexpr int kDugInMarkerBase = 2221;
constexpr int kPastRallyPoint = 223;
constexpr int kBurningHex = 101;
constexpr int kSmokeMissionHeld = 222;

bool IsRoutedOrRetreating(const UnitRecord& u) {
    return u.status == kStatusRetreating || u.status == kStatusRouted;
}

int NationOfSide(int side) {
    return gScenario.nation[side & 1];
}

// The unit record of an index that may be none: a zero record then.
const UnitRecord& RecordOf(int unit) {
    // The empty record is static so that the returned reference stays valid after the call.
    static const UnitRecord kNone{};
    return IsUnitSlot(unit) ? gUnit[unit] : kNone;
}

// A unit that surrendered or dispersed: destroyed, credited to `by`.
void RemoveBrokenUnit(int unit, int by) {
    DestroyUnit(unit, 1, by);
    gUnit[unit].men = 0;
    gLoc[unit].sprite[1] = -1;
    SuppressPassengersOfDestroyed(unit);
}

// The end of a broken unit, shown unless `quiet`.
void ShowBreakUp(bool quiet, const char* format, const char* name) {
    if (quiet) return;
    HitMessage(18, 4, format, name);
    WaitMessageDelay();
    view::Wait(90);
}

// A Ready or Pinned enemy of the unit within one hex, in slot order; -1 none.
int CaptorNextTo(int unit) {
    const int side = gUnit[unit].side;
    for (int j = 0; j < gUnitCount && j < kMaxUnits; ++j) {
        const UnitRecord& o = gUnit[j];
        const bool fighting = o.status == kStatusReady || o.status == kStatusPinned;
        // A distance below 2 covers the same hex as well as the adjacent ones. The first match is
        // enough, because the caller asks only whether such an enemy exists.
        if (o.inUse && o.side != side && fighting && UnitDistance(unit, j) < 2) return j;
    }
    return -1;
}

// Crews of guns and support weapons under pressure may leave them (step 2).
void CrewsLeaveGuns(int side, int only) {
    // This walks the whole table rather than stopping at gUnitCount, so the inUse test is what
    // keeps empty slots out.
    for (int u = 0; u < kMaxUnits; ++u) {
        UnitRecord& r = gUnit[u];
        if ((only >= 0 && u != only) || !r.inUse || r.side != side || r.offMapNow ||
            r.offMapClass || r.airborne || !IsRoutedOrRetreating(r) ||
            IsOffMap(gLoc[u].x, gLoc[u].y))
            continue;
        const uint8_t category = ClassCategoryOf(r.unitClass);
        if (category != kCatGun && category != kCatSupport) continue;
        r.target = -1;
        r.missionX = r.missionY = 0;
        // The value is the crew's chance to stay, and a draw above it makes the crew leave. The
        // two experience steps add up, so 100 or more gives 10. A dug-in, retreating crew that
        // wins the morale draw and has experience 100 reaches 75 + 20 + 5 + 5 = 105, which the
        // clamp cuts to 95, so even the best crew may go.
        int stay = r.dugIn ? 75 : 50;
        if (r.status == kStatusRouted) stay -= 20;
        if (Random(200) < r.morale) stay += 20;
        if (r.experience >= 80) stay += 5;
        if (r.experience >= 100) stay += 5;
        stay = std::clamp(stay, 5, 95);
        if (Random(99) > stay) RetreatMove(u, 1, 0);
    }
}

struct Goal {
    int x, y;
};

// Where the unit falls back to: its formation's rally point, or its home
// edge on its own row once it has passed the rally point or is routed there.
Goal RetreatGoal(UnitRecord& r, int u, int side) {
    const int y = gLoc[u].y;
    // A map edge of 0 means column 0 is home; any other value means the last column.
    const Goal home{gScenario.mapEdge[side & 1] == 0 ? 0 : gMaxX - 1, y};
    const int f = r.formation;
    // A rally point of (0, 0) counts as none. If just one coordinate is zero, the home value fills
    // it in, so a rally point with only a column set is reached along the unit's own row.
    if (!IsFormationSlot(f) || (gForm[f].rallyX == 0 && gForm[f].rallyY == 0)) return home;
    Goal rally{gForm[f].rallyX != 0 ? gForm[f].rallyX : home.x,
               gForm[f].rallyY != 0 ? gForm[f].rallyY : home.y};
    // More than 3 hexes away, the rally point remains the goal unless the marker says the unit is
    // already past it. Without the marker, a routed unit would turn back as soon as it got 4 hexes
    // beyond the point.
    if (RangeInHexes(gLoc[u].x, y, rally.x, rally.y) > 3 && r.routMarker != kPastRallyPoint &&
        !r.airborne)
        return rally;
    if (r.status == kStatusRouted || r.airborne) {
        r.routMarker = kPastRallyPoint;
        return home;
    }
    // A unit that is neither routed nor airborne loses the marker and makes for its rally point
    // again.
    r.routMarker = 0;
    return rally;
}

bool OutsidePlayArea(int x, int y) {
    // The outermost ring of hexes counts as outside: with gMaxX at 50, columns 0 and 49 are out
    // and 1 to 48 are in.
    return x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2;
}

// Gives the hold value that Stays and RoutUnit draw against, at most 60. A retreating, dug-in unit
// of morale 80 starts at 40, drops to 36 for its state and to 27 with an enemy adjacent, and
// doubles to 54 if hidden. A routed unit in the open falls from 40 to 13 instead; the two
// reductions are never combined.
int HoldStrength(const UnitRecord& r, int u, int nearest) {
    int hold = r.morale / 2;
    const uint32_t flags = HexAt(gLoc[u].x, gLoc[u].y).flags;
    if (IsRoutedOrRetreating(r)) {
        if (r.dugIn || (flags & kHexTrench) || r.unitClass == kFortificationClass) {
            hold = TimesFraction(hold, 0.9);
            if (nearest < 2) hold = TimesFraction(hold, 0.75);
        } else if (r.status == kStatusRouted) {
            hold /= 3;
        }
    }
    if (gLoc[u].hidden) hold *= 2;
    return std::min(hold, 60);
}

// Whether the unit holds its position this turn (step 7).
bool Stays(const UnitRecord& r, int u, int hold, int nearest, bool broken) {
    bool stays = false;
    if (!r.airborne) {
        const uint32_t flags = HexAt(gLoc[u].x, gLoc[u].y).flags;
        constexpr uint32_t kStrongPoint = kHexStoneBuilding | kHexWoodenBuilding | kHexTrench;
        constexpr uint32_t kSomeCover = kHexCrater | kHexTrees | kHexStoneBuilding | kHexRough |
                                        kHexImpassable | kHexHedgerow | kHexTrench |
                                        kHexWoodenBuilding;
        if ((flags & kStrongPoint) || r.dugIn) {
            // Each of these tests is a separate chance to stay, and one success is enough. The
            // distance tests come before their draws, so with a close enemy that draw is not made
            // at all.
            if (Random(100) < hold) stays = true;
            if (Random(99) > 33) stays = true;
            if (nearest > 3 && Random(99) < hold) stays = true;
        } else {
            if (flags & kSomeCover) {
                if (Random(99) > 80) stays = true;
                if (nearest > 6 && Random(99) < hold) stays = true;
            } else if (Random(200) < hold) {
                stays = true;
            }
            if (r.unitClass == kCrewClass) stays = false;
        }
    }
    if (r.unitClass == kGliderClass) stays = true;
    if (r.unitClass == kFortificationClass && nearest > 1 && Random(99) > 10) stays = true;
    if (r.unitClass == kCrewClass) stays = false;
    // A broken force holds nowhere, gliders and fortifications included.
    if (broken) stays = false;
    return stays;
}

// A retreating or routed unit that does not hold falls back towards its goal.
void FallBack(int u, const Goal& goal) {
    UnitRecord& r = gUnit[u];
    const uint8_t mobility = UnitClassMobility[r.unitClass];
    const bool hidden = gLoc[u].hidden != 0;
    if (mobility != kMobBoat && mobility != kMobAssaultBoat && mobility != kMobAir && !hidden)
        HitMessage(16, 16, "%.15s RETREATING\n", r.name);
    // Retreating infantry covers its withdrawal with smoke on its own hex.
    if (r.status == kStatusRetreating && ClassCategoryOf(r.unitClass) == kCatInfantry &&
        r.smokeRounds > 0 && !hidden) {
        // The smoke mission is aimed at the unit's present hex and fired before the move below;
        // after the move it would land on the wrong hex. The delay is zero for the firing and then
        // set to the held value.
        r.missionX = uint8_t(gLoc[u].x);
        r.missionY = uint8_t(gLoc[u].y);
        r.target = kOrderDirectSmoke;
        r.missionDelay = 0;
        FireUnitWeapons(u, -1);
        r.missionDelay = kSmokeMissionHeld;
    }
    RetreatOrExitMap(u, goal.x, goal.y);
}

// Ready and Pinned units pass through here too. They can be taken off at the map border or shed
// suppression, but only retreating and routed ones fall back.
void RoutUnit(int u, int side, bool broken) {
    UnitRecord& r = gUnit[u];
    // The goal is worked out before the tests below, so the routMarker may change even for a unit
    // they turn away.
    const Goal goal = RetreatGoal(r, u, side);
    view::ServeHotkeys();
    if (r.side != side || !r.inUse || r.offMapNow || r.status > kStatusRouted) return;
    const int nearest = NearestEnemyDistance(u);
    // A carried unit is left alone here. Others on the border ring leave the map: one without men
    // is destroyed with nobody credited, one with men is kept and flagged as off the map.
    if (r.carrier < 0 && OutsidePlayArea(gLoc[u].x, gLoc[u].y)) {
        RemoveObject(u);
        if (r.men == 0)
            DestroyUnit(u, 1, -1);
        else
            r.offMapNow = 1;
        return;
    }
    const int hold = HoldStrength(r, u, nearest);
    bool stays = Stays(r, u, hold, nearest, broken);
    // A shattered foot unit in a burning hex panics.
    if (!r.motorised && !r.airborne && r.carrier < 0 &&
        HexAt(gLoc[u].x, gLoc[u].y).smoke == kBurningHex && r.damage >= r.men) {
        AddSuppression(u, 33 + Random(33));
        stays = false;
    }
    if (stays) {
        // Recovery needs a good hold draw and a distant enemy, since the second draw starts from
        // 10 hexes. A suppression of 50 falls to 40.
        if (Random(100) <= hold && Random(10) + 10 <= nearest && !broken) {
            r.suppression = uint8_t(TimesFraction(r.suppression, 0.8));
            AddSuppression(u, 0);
        }
        return;
    }
    if (IsRoutedOrRetreating(r)) FallBack(u, goal);
}

} // namespace

void SurrenderPhase(int side) {
    const TextRecordingScope texts;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        if (r.status != kStatusRouted || r.side != side || !r.inUse || r.offMapNow || r.airborne ||
            NearestEnemyDistance(u) >= 2)
            continue;
        // For a unit of a broken force with damage 4 that passes the morale draw, the chance is 3
        // + 15 + 8 = 26, or 13 when dug in. The halving comes last and so covers every addition.
        int chance = 3;
        if (gForceBroken[side & 1]) chance += 15;
        if (Random(300) > r.experience + r.morale) chance += 10;
        chance += 2 * r.damage;
        if (r.dugIn) chance /= 2;
        for (int j = 0; j < gUnitCount && j < kMaxUnits; ++j) {
            const UnitRecord& e = gUnit[j];
            if (e.side == side || e.status != kStatusReady || !e.inUse || e.offMapNow ||
                e.airborne || UnitDistance(u, j) >= 2)
                continue;
            if (SurrenderTo(u, j, chance)) break;
            // Each captor that fails raises the chance for the next one, so a unit starting at 13
            // faces its second neighbour at 18. The loop stops at a success because the unit is
            // then destroyed.
            chance += 5;
        }
    }
}

int SurrenderTo(int unit, int captor, int chance) {
    if (unit < 0 || unit >= gUnitCount || captor < 0 || captor >= gUnitCount) return 0;
    UnitRecord& u = gUnit[unit];
    const UnitRecord& c = gUnit[captor];
    if (c.airborne || u.unitClass == kDemolitionClass || c.unitClass == kDemolitionClass) return 0;
    // Two draws must succeed, first a fixed one and then one against the chance, so even a very
    // high chance does not make surrender certain.
    if (Random(100) > 50 || Random(100) > chance || u.nation == kJapan) return 0;
    if (u.airborne || !c.inUse || c.side == u.side || UnitDistance(unit, captor) >= 2 ||
        c.status != kStatusReady)
        return 0;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    // The unit and its dug-in marker are both revealed before the map is drawn, so the player sees
    // who gives up.
    gLoc[unit].hidden = 0;
    gLoc[kDugInMarkerBase + unit].hidden = 0;
    view::PutCursorOn(x, y);
    view::DrawMiniMap(gViewingSide);
    view::CentreMapOn(x, y, 1, gViewingSide);
    HitMessage(18, 4, "%.15s SURRENDERS TO %.15s!!!", u.name, c.name);
    WaitMessageDelay();
    view::Wait(1000);
    RemoveBrokenUnit(unit, captor);
    return 1;
}

void RoutPhase(int side, int unit) {
    // The flag covers the whole phase and is cleared only at the end; an early return added in
    // between would leave it set.
    gRoutPhaseActive = 1;
    CrewsLeaveGuns(side, unit);
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        UnitRecord& r = gUnit[u];
        if ((unit >= 0 && u != unit) || r.side != side || r.status < kStatusRetreating) continue;
        r.target = -1;
        r.missionX = r.missionY = 0;
    }
    const bool broken = gForceBroken[side & 1] != 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (unit < 0 || u == unit) RoutUnit(u, side, broken);
    gRoutPhaseActive = 0;
}

int SurvivorsDisperse(int unit, int attacker, bool allowSurrender) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return 0;
    UnitRecord& u = gUnit[unit];
    const UnitRecord& a = RecordOf(attacker);
    const int nation = NationOfSide(u.side);
    // Adding 1 to the side yields the opponent, as NationOfSide keeps only the lowest bit: side 1
    // becomes 2 and is read as 0.
    const bool maySurrender =
        nation != kJapan && !(nation == kMarineCorps && NationOfSide(u.side + 1) == kJapan);
    if (u.unitClass == kDemolitionClass || a.unitClass == kDemolitionClass) return 0;
    if (a.airborne && ClassIn(a.unitClass, {44, 243, 62})) return 0;
    if (a.airborne && RollDie(99) > 50) return 0;
    if (Random(100) > std::min(int(u.morale), 95)) return 0;
    if (nation == kJapan && Random(100) > 50) return 0;
    if (u.vehicle || u.airborne) return 0;
    // Dispersal: shot to pieces, or the last man of a routed crew. The Crew's
    // three conditions and its draw go together: (damage >= 3 x men) or (Crew
    // and fewer than 2 men and Routed and the draw).
    const bool shattered = u.damage >= 3 * u.men;
    if (shattered ||
        (u.unitClass == kCrewClass && u.men < 2 && u.status == kStatusRouted && Random(99) > 60)) {
        ShowBreakUp(gLoc[unit].hidden != 0, "%.15s Survivors disperse !!!", u.name);
        RemoveBrokenUnit(unit, attacker);
        return 1;
    }
    // Surrender needs few men against the damage taken: at damage 50, no more than 33. The enemy
    // next to the unit only has to exist; the attacker gets the credit, even if it fired from
    // afar.
    if (!allowSurrender || !maySurrender || u.men > TimesFraction(u.damage, 0.66)) return 0;
    if (CaptorNextTo(unit) < 0) return 0;
    ShowBreakUp(false, "%.15s SURRENDERS !!!", u.name);
    RemoveBrokenUnit(unit, attacker);
    return 1;
}
