/*
 * Walks the tables of a battle state and writes one readable line for each breach it finds,
 * changing nothing in the tables. A caller fills a StateTables, or takes the live one from
 * LiveStateTables, and passes it with a StateBreaches that gathers the lines across checks. The
 * hex checks share Inner, so the table's maxX and maxY must be set: left at 0 they make no hex an
 * inner one. CheckHeaderFields takes a header directly and is not part of CheckStateRanges.
 */
#include "data/stateranges.h"

#include "data/fieldranges.h"
#include "data/hexorders.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

// A line longer than 255 characters is cut, not refused, since vsnprintf stops at the buffer's
// size.
void StateBreaches::Add(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    lines_.emplace_back(line);
}

// Holds pointers to the live tables, not copies, so later changes show through them, but the map
// size is copied and goes stale if the map is resized. unsetWayPointsClear stays false: a live
// way-point at 0,0 is a breach.
StateTables LiveStateTables() {
    StateTables t;
    t.header = &gScenario;
    t.units = gUnit;
    t.places = gLoc;
    t.wayPoints = gWay;
    t.priority = gPri;
    t.maxX = gMaxX;
    t.maxY = gMaxY;
    return t;
}

std::string StateUnitName(const UnitRecord& u, int unit) {
    // The record's name may fill its field with no terminator, so it is copied into a zeroed
    // buffer one byte longer before being printed as a string.
    char name[sizeof u.name + 1] = {};
    for (std::size_t i = 0; i < sizeof u.name && u.name[i] != 0; ++i)
        name[i] = u.name[i];
    char text[64];
    std::snprintf(text, sizeof text, "unit %d (side %d, %s)", unit, +u.side,
                  name[0] ? name : "no name");
    return text;
}

namespace {

// A hex of the map inside its outer ring of hexes.
bool Inner(const StateTables& t, int x, int y) {
    // With maxX 10 the columns run from 0 to 9 and the inner ones from 1 to 8, hence the 2 taken
    // off.
    return x >= 1 && y >= 1 && x <= t.maxX - 2 && y <= t.maxY - 2;
}

} // namespace

void CheckObjectiveOwners(const StateTables& t, StateBreaches& out) {
    if (!t.header) return;
    const ScenarioHeader& h = *t.header;
    for (int k = 0; k < kObjectiveCount; ++k)
        if (h.objectiveOwner[k] > kObjectiveNeither)
            out.Add("objective %d at %d,%d has owner %d outside 0..%d", k, +h.objectiveX[k],
                    +h.objectiveY[k], +h.objectiveOwner[k], kObjectiveNeither);
}

void CheckUnitsOnInnerHexes(const StateTables& t, StateBreaches& out) {
    if (!t.units || !t.places) return;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (!t.units[unit].inUse) continue;
        const ObjectLocation& at = t.places[unit];
        // An x of -1 alone marks a unit off the map; its y is then not looked at.
        if (at.x != -1 && !Inner(t, at.x, at.y))
            out.Add("%s stands at %d,%d outside the inner hexes 1..%d x 1..%d",
                    StateUnitName(t.units[unit], unit).c_str(), at.x, at.y, t.maxX - 2, t.maxY - 2);
    }
}

void CheckMissionHexes(const StateTables& t, StateBreaches& out) {
    // The two halves stand alone, so a missing unit table does not keep the priority targets from
    // being checked.
    if (t.units)
        for (int unit = 0; unit < kMaxUnits; ++unit) {
            const UnitRecord& u = t.units[unit];
            if (u.inUse && IsHexOrder(u.target) && !Inner(t, u.missionX, u.missionY))
                out.Add("%s has order %d at hex %d,%d off the map", StateUnitName(u, unit).c_str(),
                        +u.target, +u.missionX, +u.missionY);
        }
    if (t.priority)
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < kPriorityTargetsPerSide; ++k) {
                const PriorityTarget& p = t.priority[side][k];
                if (p.used == 1 && !Inner(t, p.x, p.y))
                    out.Add("priority target %d of side %d at hex %d,%d lies off the map", k, side,
                            +p.x, +p.y);
            }
}

namespace {

// A formation's row of way-points whose every point is cleared with -1, -1,
// or with 0, 0 where unset points count as cleared: the rows of formations
// not in use and of most in use, which one compare of the row passes.
bool RowCleared(const StateTables& t, const WayPoint (&row)[kWayPoints]) {
    static const std::array<WayPoint, kWayPoints> minusOnes = [] {
        std::array<WayPoint, kWayPoints> r;
        r.fill({-1, -1});
        return r;
    }();
    static const std::array<WayPoint, kWayPoints> zeros{};
    // The compare takes the whole row at once, so a row that mixes -1,-1 with 0,0 fails here and
    // is judged point by point in CheckWayPoints.
    return std::memcmp(row, minusOnes.data(), sizeof row) == 0 ||
           (t.unsetWayPointsClear && std::memcmp(row, zeros.data(), sizeof row) == 0);
}

} // namespace

void CheckWayPoints(const StateTables& t, StateBreaches& out) {
    if (!t.wayPoints) return;
    for (int f = 0; f < kMaxFormations; ++f) {
        if (RowCleared(t, t.wayPoints[f])) continue;
        int bad = 0, first = -1;
        for (int k = 0; k < kWayPoints; ++k) {
            const WayPoint& w = t.wayPoints[f][k];
            // On a map with maxX 10, points 0,7 and 9,3 are both bad by default. With
            // unsetWayPointsClear the first counts as cleared and only 9,3 is reported.
            const bool cleared =
                (w.x == -1 && w.y == -1) || (t.unsetWayPointsClear && (w.x <= 0 || w.y <= 0));
            if (cleared || Inner(t, w.x, w.y)) continue;
            // The count goes up for each bad point, but the index is kept for the first one only,
            // which the single line then quotes.
            if (bad++ == 0) first = k;
        }
        if (bad > 0)
            out.Add("formation %d has %d way-points neither on the map nor -1,-1, the first "
                    "(%d) at %d,%d",
                    f, bad, first, +t.wayPoints[f][first].x, +t.wayPoints[f][first].y);
    }
}

void CheckFacings(const StateTables& t, StateBreaches& out) {
    if (!t.units) return;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = t.units[unit];
        if (!u.inUse) continue;
        // The record is packed: its bearings are read by value before any
        // reference could bind to them.
        const int hull = u.hullFacing, turret = u.turretFacing;
        // Each bearing travels with its name, so one test serves both and a unit with two bad
        // bearings gets two lines.
        for (const auto& [what, facing] : {std::pair{"hull", hull}, {"turret", turret}})
            if (facing < 0 || facing > kLastBearing)
                out.Add("%s has %s facing %d outside 0..%d", StateUnitName(u, unit).c_str(), what,
                        +facing, kLastBearing);
    }
}

void CheckHeaderFields(const ScenarioHeader& h, StateBreaches& out) {
    // Both ends are allowed values. The lambda does not stop the check, so a header with several
    // bad fields yields a line for each.
    auto range = [&](const char* field, int v, int low, int high) {
        if (v < low || v > high) out.Add("%s %d outside %d..%d", field, v, low, high);
    };
    // Sides are counted from 0 but named from 1: a bad value at index 1 is reported as player 2's.
    auto bothSides = [&](const char* what, const auto& values, int high) {
        for (int side = 0; side < 2; ++side) {
            char field[48];
            std::snprintf(field, sizeof field, "player %d's %s", side + 1, what);
            range(field, values[side], 0, high);
        }
    };
    bothSides("nation", h.nation, kNationCodes - 1);
    range("year", h.year, kFirstBattleYear, kLastBattleYear);
    range("month", h.month, kFirstMonth, kLastMonth);
    bothSides("mission", h.mission, kLastMission);
    range("game length", h.gameLength, kMinBattleLength, kMaxBattleLength);
    range("visibility", h.visibility, 0, kMostVisibility);
    range("location", h.location, 0, kNoLocation);
    range("season", h.season, 0, kLastSeason);
    range("wind", h.wind, 0, kLastWindDirection);
    bothSides("map edge", h.mapEdge, kLastMapEdge);
    // The header is packed: its two-byte values are read by value.
    const int deploymentLines[2] = {h.userCampaignBattle[0], h.userCampaignBattle[1]};
    bothSides("deployment line", deploymentLines, kMapMaxX - 1);
}

// The order of the calls is the order of the lines, so it decides which breach a caller that
// reports only the first will name.
void CheckStateRanges(const StateTables& t, StateBreaches& out) {
    CheckObjectiveOwners(t, out);
    CheckUnitsOnInnerHexes(t, out);
    CheckMissionHexes(t, out);
    CheckWayPoints(t, out);
    CheckFacings(t, out);
}
