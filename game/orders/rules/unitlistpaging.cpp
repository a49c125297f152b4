/*
 * Lays out pages of the unit list and the headquarters list from the shared gSideUnitList, judges
 * a picked unit and moves helicopters between flight levels. Both layouts pass over entries whose
 * unit is not in use or belongs to the other side, so entry indexes and row numbers differ. The
 * unit list continues through NextUnitListStart, the headquarters list from the formation in
 * nextFirst.
 */
#include "orders/rules/unitlistpaging.h"

#include "data/unitrecord.h"
#include "orders/rules/coreforce.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

constexpr int kHelicopterClass = 53;

bool IsFlyingHelicopter(int unit) {
    return IsUnitSlot(unit) && unit < gUnitCount && gUnit[unit].unitClass == kHelicopterClass;
}

// movesUsed stops at 255 instead of wrapping round to a small number, which would give the unit
// its moves back. Each call counts as one hex moved, whatever the points.
void SpendMoves(UnitRecord& u, int points) {
    const int used = u.movesUsed + points;
    u.movesUsed = static_cast<uint8_t>(used > 255 ? 255 : used);
    u.hexesMoved = static_cast<uint8_t>(u.hexesMoved + 1);
}

} // namespace

UnitListPage LayOutUnitListPage(int side, int first) {
    UnitListPage page;
    for (int i = first < 0 ? 0 : first; i < gSideUnitList.count && i < kMaxUnits; ++i) {
        const int u = gSideUnitList.entry[i].unit;
        if (!IsUnitSlot(u) || !gUnit[u].inUse || gUnit[u].side != side) continue;
        // Tested only once a further unit of the side has turned up, so a page filled exactly by
        // the last unit does not set `more`.
        if (page.rows == kUnitListRows) {
            page.more = true;
            break;
        }
        page.entry[page.rows++] = static_cast<int16_t>(i);
        page.lastRowEntry = i;
    }
    return page;
}

// The next page opens with the last row of this one. The start is held back so that a full page of
// entries remains, and a list shorter than a page starts at 0.
int NextUnitListStart(const UnitListPage& page, int listLength) {
    const int limit = listLength - kUnitListRows;
    int next = page.lastRowEntry;
    if (next > limit) next = limit;
    return next < 0 ? 0 : next;
}

UnitListPick JudgeUnitListPick(int unit) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return kUnitListPickNone;
    // Comes before the off-map test, so a unit past routed is ignored even when it is off the map.
    if (gUnit[unit].status > kStatusRouted) return kUnitListPickIgnored;
    if (gUnit[unit].offMapNow) return kUnitListPickNone;
    return kUnitListPickTaken;
}

bool CanRenameUnit(int unit) {
    return IsUnitSlot(unit) && gUnit[unit].oobType != kCrewUnitType;
}

bool ClimbHelicopter(int unit, bool inBattle) {
    if (!IsFlyingHelicopter(unit)) return false;
    UnitRecord& u = gUnit[unit];
    if (u.flightState >= 2) return false;
    if (inBattle) {
        const int left = u.speed - u.movesUsed;
        if (left <= 9) return false;
        // The cost depends on the level before the climb: at speed 40, leaving level 0 costs 20
        // and going from 1 to 2 costs 10.
        SpendMoves(u, u.flightState == 0 ? u.speed / 2 : 10);
    }
    ++u.flightState;
    SetHelicopterAltitude(unit, false);
    return true;
}

bool DescendHelicopter(int unit, bool inBattle) {
    if (!IsFlyingHelicopter(unit)) return false;
    UnitRecord& u = gUnit[unit];
    if (u.flightState <= 0) return false;
    --u.flightState;
    // Going down costs a single point and, unlike climbing, needs no moves left.
    if (inBattle) SpendMoves(u, 1);
    SetHelicopterAltitude(unit, false);
    return true;
}

HqListPage LayOutHqListPage(int side, int firstFormation) {
    HqListPage page;
    int gaps = 0, previous = -1;
    for (int i = 0; i < gSideUnitList.count && i < kMaxUnits; ++i) {
        const int u = gSideUnitList.entry[i].unit;
        const int f = gSideUnitList.entry[i].formation;
        if (!IsUnitSlot(u) || !gUnit[u].inUse || gUnit[u].side != side) continue;
        if (f < firstFormation || !IsFormationSlot(f)) continue;
        if (f != previous) {
            if (previous >= 0) gaps += kHqFormationGap;
            // A formation that returns after another one is already on the page, so it is not
            // measured or counted again.
            if (!page.listed[f]) {
                // The formation's units must all fit above the foot of the list.
                int units = 0;
                for (int k = i; k < gSideUnitList.count && gSideUnitList.entry[k].formation == f;
                     ++k)
                    ++units;
                const int top = kHqListTop + kHqRowPitch * page.rows + gaps;
                if (page.formations == kHqPageFormations) {
                    page.nextFirst = f;
                    break;
                }
                // A formation taller than a page is listed from the top all
                // the same; a cut page restarts one formation back, but
                // never where this page started.
                if (page.formations > 0 && top + kHqRowPitch * units >= kHqListBottom) {
                    // With firstFormation 3, a cut at formation 7 restarts at 6, but a cut at 4
                    // restarts at 4, because 3 would repeat this page.
                    page.nextFirst = f - 1 > firstFormation ? f - 1 : f;
                    break;
                }
                page.listed[f] = true;
                ++page.formations;
            }
            previous = f;
        }
        // The rows ran out, perhaps inside a formation; the next page starts that formation again
        // from its first unit.
        if (page.rows == kHqPageRows) {
            page.nextFirst = f;
            break;
        }
        const int y = kHqListTop + kHqRowPitch * page.rows + gaps;
        page.row[page.rows] = {static_cast<int16_t>(u), static_cast<int16_t>(y)};
        ++page.rows;
    }
    return page;
}
