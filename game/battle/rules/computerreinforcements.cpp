/*
 * Gives a computer-run side its late arrivals and its barrage programmes; a side played by a human
 * is left alone. ComputerReinforcements gathers the tank formations, draws one arrival turn and a
 * row, then rolls for each formation and lets MakeFormationReinforcement mark its units.
 * ComputerBombardProgrammes works separately: it clears the side's programmes, picks the firing
 * units and writes their entries one by one. Both draw from the shared generator, so adding,
 * dropping or moving a draw changes the later results.
 */
#include "battle/rules/computerreinforcements.h"

#include "battle/rules/deploymenthexes.h"
#include "battle/rules/landingcraft.h"
#include "combat/rules/fireplanunits.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/plannerservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int kRounds = 99;
constexpr int kProgrammeEntries = 48;

struct HoldBack {
    int chance, least, most;
};

// Gives the percent chance per formation and pass, the number at which the passes stop, and the
// ceiling. 13 formations give 20, 2 and 4; 6 give 10, 0 and 1.
HoldBack HoldBackFor(int tankFormations) {
    if (tankFormations >= 50) return {40, 5, 10};
    if (tankFormations >= 40) return {35, 4, 8};
    if (tankFormations >= 25) return {25, 3, 6};
    if (tankFormations >= 13) return {20, 2, 4};
    if (tankFormations >= 7) return {15, 1, 2};
    return {10, 0, 1};
}

int CountUnits() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

// A random victory hex with up to `scatter` hexes either way, inside the map.
void ScatterToObjective(int scatter, int* x, int* y) {
    // Each draw gets its own statement because C++ does not fix the order in which the operands of
    // one expression are evaluated.
    const int k = Random(kObjectiveCount);
    const int a = Random(scatter), b = Random(scatter);
    const int c = Random(scatter), e = Random(scatter);
    *x = ClampDeploy(gScenario.objectiveX[k] + a - b, 1, gMaxX - 2);
    *y = ClampDeploy(gScenario.objectiveY[k] + c - e, 1, gMaxY - 2);
}

} // namespace

// One unit in use is enough, whatever its status. Classes 36 and 37 count besides those
// IsSupportClass accepts.
bool FormationHasTanks(int formation) {
    if (!IsFormationSlot(formation)) return false;
    const FormationRecord& f = gForm[formation];
    if (f.inUse == 0 || f.level != 0) return false;
    for (int unit = 0; unit < CountUnits(); ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse != 0 && u.formation == formation &&
            (IsSupportClass(u.unitClass) || u.unitClass == 36 || u.unitClass == 37))
            return true;
    }
    return false;
}

// Checks every unit before writing to one, so a refusal leaves no formation half changed. This
// refusal also stops a later pass from holding the same formation back twice.
bool MakeFormationReinforcement(int formation, int turn, int column, int row) {
    for (int unit = 0; unit < CountUnits(); ++unit)
        if (gUnit[unit].inUse != 0 && gUnit[unit].formation == formation &&
            gUnit[unit].reinforceTurn != 0)
            return false;
    // The 50 turns the reinforcement prompt allows are the player's limit:
    // in a long battle the computer's tanks may wait longer. The turn byte
    // holds the rest.
    const int t = ClampDeploy(turn, 1, 255);
    for (int unit = 0; unit < CountUnits(); ++unit) {
        if (gUnit[unit].inUse != 0 && gUnit[unit].formation == formation)
            SetReinforcement(unit, column, row, t);
    }
    return true;
}

void ComputerReinforcements(int side) {
    const int W = gMaxX, H = gMaxY;
    // The early returns come before anything is written, so a side that fails one simply keeps its
    // whole force on the map.
    if (H <= 40 || Random(99) >= 70) return;
    const int mission = gScenario.mission[side & 1];
    const bool differ = gScenario.mission[0] != gScenario.mission[1];
    if (differ && Random(99) > 50) return;
    if (!ComputerPlaysSide(side)) return;
    const int length = gScenario.gameLength;
    const int column = DeployEdge(side) == 1 ? W - 2 : 1;

    // The usual arrival turn is drawn first, also where differing missions
    // then draw another.
    int a;
    {
        const int p = Random(9), q = Random(6);
        a = p + length / 2 - q;
    }
    if (differ) {
        if (mission <= kMissionAdvance) {
            const int p = Random(3), q = Random(3);
            a = p + int(0.25 * length) - q;
        } else if (Random(99) > 90) {
            const int p = Random(5), q = Random(3);
            a = p + int(0.33 * length) - q;
        }
    }
    // Leaves ten turns of battle after arrival: in 30 turns the usual draw lies around 15 and is
    // cut at 20. The early arrival drawn next replaces this value altogether.
    a = std::min(a, length - 10);
    if (Random(100) < (differ ? 30 : 50)) a = Random(3) + 4;

    // Holding a formation back changes none of its units' classes: its tanks
    // are looked for once.
    std::vector<int> tankFormations;
    for (int f = 0; f < kMaxFormations; ++f)
        if ((gForm[f].side & 1) == (side & 1) && FormationHasTanks(f)) tankFormations.push_back(f);
    // Without tank formations nothing is held back, but the arrival row is
    // still drawn, as with any number of them.
    HoldBack hold = HoldBackFor(int(tankFormations.size()));
    // With 6 formations and differing missions the ceiling becomes 0 while the least becomes 1;
    // the ceiling wins, and nothing is held back.
    if (differ) {
        hold.most /= 2;
        hold.least = std::max(1, hold.least / 2);
    }
    if (hold.most >= 4 && Random(99) > 70) hold.most = 2;

    int row;
    {
        const int p = Random(12), q = Random(12);
        row = H / 2 + p - q;
    }
    int made = 0;
    // Passes repeat while fewer than the least number are held back, and one pass may run on up to
    // the ceiling. The limit on rounds ends the search when the rolls fail or the formations left
    // already wait.
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < tankFormations.size() && made < hold.most; ++i) {
            const int f = tankFormations[i];
            // The turn is drawn once for the formation, before it is known
            // whether it already waits; only a formation held back counts
            // and moves the row.
            if (Random(100) >= hold.chance) continue;
            // The floor matters in short battles: with 12 turns the cap above gives at most 2,
            // which becomes 3 here. The two rolls then spread formations over up to three
            // neighbouring turns.
            int turn = std::max(a, 3);
            if (Random(100) <= 32) ++turn;
            if (Random(100) <= 32) ++turn;
            if (!MakeFormationReinforcement(f, turn, column, ClampDeploy(row, 1, H - 2))) continue;
            ++made;
            const int p = Random(15), q = Random(15);
            row = H / 2 + p - q;
        }
        if (made >= hold.most || made >= hold.least) break;
    }
}

void ComputerBombardProgrammes(int side, int row, int top, int bottom) {
    if (!ComputerPlaysSide(side)) return;
    const int W = gMaxX, H = gMaxY;
    const int mission = gScenario.mission[side & 1];
    const int length = gScenario.gameLength;
    const int d = DeployStep(side);
    // Clearing comes first, so units passed over below end with no old entries.
    for (int unit = 0; unit < CountUnits(); ++unit)
        if (gUnit[unit].inUse != 0 && gUnit[unit].side == side) ClearProgramme(unit);

    // Gives 8 to 10 entries, or 15 to 17 in an assault, but no more than the battle has turns or
    // the programme has room for.
    int n = 8;
    if (Random(99) > 70) ++n;
    if (Random(99) > 70) ++n;
    if (mission == kMissionAssault) n += 7;
    n = std::min({n, length, kProgrammeEntries});
    // Both draws hold for the whole side: o is the number of opening entries in which airborne
    // units get kind 0, and t above 80 turns entries 3 to 5 towards the objectives.
    int o = 1;
    if (Random(99) > 70) o = Random(3) + 2;
    const int t = Random(99);

    int i = 0;
    for (int unit = 0; unit < CountUnits(); ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || u.side != side || u.unitClass == 50 || u.indirectFire == 0 ||
            u.carrier >= 0)
            continue;
        const int range = FirstWeaponRange(unit);
        // The chances that apply are drawn in turn until one fails.
        bool qualifies = range >= 30;
        if (qualifies && u.airborne != 0) qualifies = Random(99) <= 50;
        if (qualifies && u.offMapNow == 0) qualifies = Random(99) <= 50;
        if (qualifies && ClassIn(u.unitClass, {31, 137, 151})) qualifies = Random(99) <= 20;
        if (qualifies && u.offMapNow != 0) qualifies = Random(99) <= 80;
        // Support assignment 1 or 2 admits a unit that failed the range test or a roll, so ranges
        // below 30 do occur further down.
        if (!qualifies && u.supportAssignment != 1 && u.supportAssignment != 2) continue;
        // Counts admitted units only; its remainders share out the starting columns, the upper and
        // lower rows and the objective targets.
        ++i;
        const bool offMap = u.offMapNow != 0, air = u.airborne != 0;
        int x = W / 2, y;
        if (offMap) {
            const int p = Random(15), q = Random(15);
            y = row + p - q;
            if (i % 3 == 0) x -= d * (Random(99) > 80 ? Random(3) + 12 : Random(4) + 4);
        } else {
            x += 2 * d;
            y = i % 2 == 1 ? top + 3 + Random(6) : bottom - 3 - Random(6);
        }
        // The band limit comes first and the map limit last, so the map wins where the band
        // reaches its edge.
        y = ClampDeploy(ClampDeploy(y, top - 3, bottom + 2), 2, H - 3);

        for (int k = 0; k < n; ++k) {
            int kind = 1;
            const bool toObjective =
                (offMap && !air && i % 4 == 0 && k <= 4) || (t > 80 && k >= 3 && k <= 5);
            // This overwrites x and y themselves, so the march of later entries goes on from the
            // objective.
            if (toObjective) {
                ScatterToObjective(12, &x, &y);
                const int enemyEdgeGap = d < 0 ? W - 1 - x : x;
                if (enemyEdgeGap < 5) x = d < 0 ? W - 6 - Random(10) : 5 + Random(10);
                x = ClampDeploy(x, 1, W - 2);
            }
            // Changes to ex and ey touch this entry only; the march continues from x and y.
            int ex = x, ey = y;
            if (air) {
                if (k < o || k > 9)
                    kind = 0;
                else
                    ScatterToObjective(9, &ex, &ey);
            }
            if (!offMap && !air) {
                if ((k == 1 || k == 4 || k == 7) && Random(99) > 33 && u.smokeRounds > 2) kind = 2;
                const int ux = gLoc[unit].x, uy = gLoc[unit].y;
                // Falls back to a hex the unit can reach, towards the enemy near its own row. With
                // range 30 the reach is 21 or somewhat less; with range 12 it would be 3 and is
                // raised to 9. If limiting the column puts the hex out of range again, the entry
                // gets kind 0.
                if (HexDistance(ux, uy, ex, ey) > range) {
                    int reach = range - 9;
                    if (Random(99) > 40) reach -= Random(6);
                    reach = std::max(reach, 9);
                    int column = ux - d * reach;
                    if (d > 0)
                        column = std::min(column, int(0.75 * W) - Random(6));
                    else
                        column = std::max(column, W / 4 + Random(6));
                    column = ClampDeploy(column, 10, W - 10);
                    const int p = Random(5), q = Random(5);
                    const int r = ClampDeploy(uy + p - q, 5, H - 5);
                    if (HexDistance(ux, uy, column, r) > range) {
                        kind = 0;
                    } else {
                        ex = column;
                        ey = r;
                    }
                }
            }
            // A column that has marched past the enemy's edge stays on its
            // last column: the outer ring of the map is no target.
            WriteProgrammeEntry(unit, k, ClampDeploy(ex, 1, W - 2), ClampDeploy(ey, 1, H - 2),
                                kind);
            // Subtracting d moves towards the enemy, so the fire advances two or three columns
            // with each entry.
            x -= 2 * d;
            if (Random(99) > 70) x -= d;
        }
    }
}
