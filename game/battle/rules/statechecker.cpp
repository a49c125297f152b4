/*
 * Walks the live battle tables and collects a readable line for each broken rule it finds.
 * CheckBattleState runs the checks in turn over one shared Breaches list, which becomes its
 * result, so their order settles the order of the lines. Positions, transport links, command links
 * and occupancy are checked here; the other checks take the table set from LiveStateTables. The
 * position and link checks go through whole tables instead of stopping at gUnitCount, so a unit in
 * use beyond the count is checked too.
 */
#include "battle/rules/statechecker.h"

#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/stateranges.h"
#include "data/unitrecord.h"
#include "orders/rules/occupancy.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Breaches = StateBreaches;

std::string UnitName(int unit) {
    return StateUnitName(gUnit[unit], unit);
}

// -1 is the one value outside the slots that counts as no link; -2 is a breach.
bool IsUnitLink(int link) {
    return link == -1 || IsUnitSlot(link);
}

// The phases before the placement of both forces: new battle and player
// 1's purchase, player 2's purchase, the placement itself, a tournament
// scenario about to be saved.
bool BeforePlacement() {
    const int phase = gScenario.phase;
    return phase == 0 || phase == 6 || phase == 7 || phase == kPhaseTournamentStart;
}

// Why a unit in use may be off the map, or null when no rule allows it.
const char* OffMapRule(const UnitRecord& u) {
    // Before placement no unit needs a place, so this excuse comes first and covers them all;
    // CheckPositions uses only whether the answer is null.
    if (BeforePlacement()) return "awaiting placement";
    if (u.carrier >= 0) return "carried";
    if (u.offMapClass != 0 || u.reinforceTurn != 0) return "off-board";
    if (u.offMapNow != 0) return "departed";
    if (u.status >= kStatusAbandoned || u.men == 0) return "absent";
    return nullptr;
}

void CheckPositions(Breaches& out) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        const ObjectLocation& at = gLoc[unit];
        const bool offMap = at.x == -1;
        if (offMap && !OffMapRule(u))
            out.Add("%s is off the map without a rule (not awaiting placement, carried, "
                    "off-board, departed or absent)",
                    UnitName(unit).c_str());
        // The reverse rule holds even before placement: a carrier set means no place on the map.
        if (!offMap && u.carrier >= 0)
            out.Add("%s rides unit %d but stands on the map at %d,%d", UnitName(unit).c_str(),
                    u.carrier, at.x, at.y);
    }
}

// One end of a transport link: the unit's carrier (or passenger) must be a
// unit in use whose passenger (or carrier) is the unit.
void CheckTransportLink(Breaches& out, int unit, const char* what, int link, const char* back,
                        int (*backOf)(const UnitRecord&)) {
    // The range test must come first, since the later branches index gUnit with the link; -1
    // passes all three. If unit 5 names carrier 12, gUnit[12].passenger must be 5, and a 7 there
    // is reported. As that field holds one unit, two units naming the same carrier cannot both
    // pass.
    if (!IsUnitLink(link))
        out.Add("%s names %s %d outside 0..999", UnitName(unit).c_str(), what, link);
    else if (link >= 0 && !gUnit[link].inUse)
        out.Add("%s names %s %d, which is not in use", UnitName(unit).c_str(), what, link);
    else if (link >= 0 && backOf(gUnit[link]) != unit)
        out.Add("%s names %s %d, whose %s is %d", UnitName(unit).c_str(), what, link, back,
                backOf(gUnit[link]));
}

void CheckTransportLinks(Breaches& out) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        // The pair is tested from both ends, so a link held by one unit alone is found from the
        // unit that holds it.
        CheckTransportLink(out, unit, "carrier", u.carrier, "passenger",
                           [](const UnitRecord& r) { return int(r.passenger); });
        CheckTransportLink(out, unit, "passenger", u.passenger, "carrier",
                           [](const UnitRecord& r) { return int(r.carrier); });
    }
}

void CheckCommandLinks(Breaches& out) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse) continue;
        // Only the range is tested here, not whether the formation or leader named is in use.
        if (u.formation != -1 && !IsFormationSlot(u.formation))
            out.Add("%s names formation %d outside 0..%d", UnitName(unit).c_str(), +u.formation,
                    kMaxFormations - 1);
        if (u.leader != -1 && !IsLeaderSlot(u.leader))
            out.Add("%s names leader %d outside 0..%d", UnitName(unit).c_str(), +u.leader,
                    kMaxLeaders - 1);
    }
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& form = gForm[f];
        if (!form.inUse) continue;
        const struct {
            const char* what;
            int link;
        } links[] = {{"higher headquarters", form.higherHq},
                     {"headquarters", form.hq},
                     {"designated headquarters", form.designatedHq}};
        for (const auto& l : links)
            if (!IsUnitLink(l.link))
                out.Add("formation %d (side %d, %s) names %s %d outside 0..999", f, +form.side,
                        FormationLetters(f), l.what, l.link);
    }
    for (int l = 0; l < kMaxLeaders; ++l)
        if (gLeader[l].inUse && !IsUnitLink(gLeader[l].unit))
            out.Add("leader %d names unit %d outside 0..999", l, +gLeader[l].unit);
}

// The count BuildOccupancyMap gives a hex when built for `side` (-1: for no
// side the computer plays, so no wreck counts twice).
void CountOccupancy(int side, std::vector<int>& count) {
    count.assign(kMapHexes, 0);
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const ObjectLocation& at = gLoc[u];
        // Units off the map or on its border are left out. The inUse flag is not asked, so a
        // counted slot with a place on an inner hex adds to the count either way.
        if (!IsInnerHex(at.x, at.y) || !IsHexInTables(at.x, at.y)) continue;
        int& n = count[HexIndex(at.x, at.y)];
        ++n;
        // When the map was built for the computer's side, one of its units up to Routed and one
        // past Routed in the same hex count 1 + 2 = 3.
        if (side >= 0 && at.side == side && at.side == int(gCompSide) &&
            gUnit[u].status > kStatusRouted)
            ++n;
    }
}

// The hexes whose gOccupancy differs from `count`.
std::vector<int> OccupancyDifferences(const std::vector<int>& count) {
    std::vector<int> hexes;
    for (int x = 0; x < gMaxX && x < kMapMaxX; ++x)
        for (int y = 0; y < gMaxY && y < kMapMaxY; ++y) {
            const int i = HexIndex(x, y);
            if (gOccupancy[i] != count[i]) hexes.push_back(i);
        }
    return hexes;
}

void CheckOccupancy(OccupancyCheck check, Breaches& out) {
    if (check == OccupancyCheck::Skip) return;
    std::vector<int> sides;
    if (check == OccupancyCheck::BuiltFor0) sides = {0};
    if (check == OccupancyCheck::BuiltFor1) sides = {1};
    if (check == OccupancyCheck::BuiltForAny) sides = {-1, 0, 1};
    std::vector<int> count;
    std::vector<int> differing;
    for (int side : sides) {
        CountOccupancy(side, count);
        differing = OccupancyDifferences(count);
        // One match is enough: with BuiltForAny the map passes when it fits the count for -1, 0 or
        // 1.
        if (differing.empty()) return;
    }
    // The differences to the count of the last side tried, at most ten.
    for (std::size_t k = 0; k < differing.size() && k < 10; ++k) {
        // An index is x * kMapMaxY + y, so the quotient gives x and the remainder y.
        const int i = differing[k];
        out.Add("hex %d,%d counts %d units in the occupancy map, but %d stand there", i / kMapMaxY,
                i % kMapMaxY, +gOccupancy[i], count[i]);
    }
    // With 13 differing hexes, ten are listed and this line says 3 more.
    if (differing.size() > 10)
        out.Add("... and %zu more hexes of the occupancy map", differing.size() - 10);
}

} // namespace

std::vector<std::string> CheckBattleState(OccupancyCheck occupancy) {
    Breaches out;
    const StateTables live = LiveStateTables();
    CheckPositions(out);
    CheckUnitsOnInnerHexes(live, out);
    CheckTransportLinks(out);
    CheckCommandLinks(out);
    CheckOccupancy(occupancy, out);
    CheckObjectiveOwners(live, out);
    CheckMissionHexes(live, out);
    CheckWayPoints(live, out);
    CheckFacings(live, out);
    return out.Take();
}
