/*
 * Places one side's force on the map before play. A Deployment carries the side's mission, edge,
 * line and band of rows through the steps: the line and band are chosen first, PlaceFormations
 * sets formations down by them, and the later steps work on units already standing. Since those
 * steps move units again, crowding, digging in and the occupancy map are done a second time.
 * Nearly all choices are rolled, so adding, dropping or reordering a draw changes everything
 * placed after it.
 */
#include "battle/rules/computerdeployment.h"

#include "ai/rules/crowding.h"
#include "battle/rules/computerreinforcements.h"
#include "battle/rules/defenceworks.h"
#include "battle/rules/deploybands.h"
#include "battle/rules/deploymenthexes.h"
#include "battle/rules/deploymentzones.h"
#include "battle/rules/landingcraft.h"
#include "battle/rules/openingplans.h"
#include "battle/rules/reinforcements.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/transports.h"
#include "data/battlecursor.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/digin.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// Stored in deployState once a formation has gone to its zone; SeekCover then leaves its units
// where they are.
constexpr int kRearZoneMark = 9;
constexpr int kWalkOffSteps = 50;

// What every step of one side's deployment reads.
struct Deployment {
    // Edge 0 lies at the low columns and edge 1 at the high ones. d is the column step towards the
    // side's own edge, so line + d * n lies n steps behind the line.
    int side, mission, edge, d, W, H, length;
    bool beach, river, defendBeach;
    int line;             // x0: the column along which the side faces the enemy
    int top, bottom;      // the band the formations are placed in
    int previousRow = -1; // the row of the formation placed last
};

int UnitCount() {
    return std::min<int>(gUnitCount, kMaxUnits);
}

int Sum2(int n) {
    const int a = Random(n);
    return a + Random(n);
}
// Two statements fix the order of the draws: C++ leaves the order of operands open, and swapping
// them would flip the sign.
int Diff2(int n) {
    const int a = Random(n);
    return a - Random(n);
}

Deployment ReadDeployment(int side) {
    // The line and the band stay 0 here; DeploymentLine and ChooseBand must supply them before a
    // formation is placed.
    Deployment p{};
    p.side = side;
    p.mission = gScenario.mission[side];
    p.edge = DeployEdge(side);
    p.d = DeployStep(side);
    p.W = gMaxX;
    p.H = gMaxY;
    p.length = gScenario.gameLength;
    p.beach = gBeach == 1;
    // True only for a wide river that is not a random one.
    p.river = gWideRiver == 1 && gRandomRiver == 0;
    p.defendBeach = p.beach && p.mission == kMissionDefend;
    return p;
}

// Later cases override earlier ones. With W = 100 and edge 0 an attacker lines up at column 25, at
// 40 behind a river and at 25 again on a beach. A holding side on edge 1, with d = 1, steps from
// 50 to 51, and to 52 on a river; on a beach it goes from 75 to 76 and then forward to 72.
int DeploymentLine(const Deployment& p) {
    const int W = p.W;
    int x0 = W / 2;
    if (p.mission <= kMissionAdvance) x0 = p.edge == 0 ? int(0.25 * W) : int(0.75 * W);
    if (p.river && p.mission <= kMissionAdvance) x0 = p.edge == 0 ? int(0.4 * W) : int(0.6 * W);
    if (p.beach) x0 = p.edge == 0 ? int(0.25 * W) : int(0.75 * W);
    // The middle column belongs to nobody: the side steps back from it, and
    // a holding side on a river or beach one more (a beach then 4 forward).
    if (x0 == W / 2) x0 += p.d;
    // Reads gWideRiver itself, so a random river counts here, unlike in p.river.
    if ((gWideRiver == 1 || p.beach) && p.mission >= kMissionDelay) {
        x0 += p.d;
        if (p.beach) x0 -= 4 * p.d;
    }
    return x0;
}

// With H = 60 a draw of 20 gives rows 21 to 46; a band reaching past the map is cut at H - 1.
void TwentySixRowBand(const Deployment& p, int* top, int* bottom) {
    *top = Random(p.H - 26) + 1;
    *bottom = std::min(*top + 25, p.H - 1);
}

// The full height stands unless an attacker's roll narrows it; delaying and defending sides roll
// nothing here. An assault on a beach takes the 26-row band without a roll, because the test stops
// at p.beach.
void ChooseBand(Deployment& p) {
    int top = 1, bottom = p.H - 1;
    const int H = p.H;
    if (p.mission == kMissionAssault) {
        if (p.beach || RollDie(3) == 1) {
            TwentySixRowBand(p, &top, &bottom);
        } else if (RollDie(3) == 1) {
            if (RollDie(2) == 1) {
                // With H = 60 the upper band ends at 30 less two draws, and the lower one starts
                // at 30 plus two draws, so an assault's halves do not overlap.
                top = 2;
                bottom = H / 2 - Sum2(8);
            } else {
                top = Sum2(8) + H / 2;
                bottom = H - 2;
            }
        }
    } else if (p.mission == kMissionAdvance && RollDie(4) == 1) {
        if (RollDie(3) == 1) {
            TwentySixRowBand(p, &top, &bottom);
        } else if (RollDie(2) == 1) {
            top = 5;
            // An advance's bands reach past the middle: with H = 60 this one ends at 36 less two
            // draws, and the other starts at 24 plus two draws.
            bottom = int(0.6 * H) - Sum2(8);
        } else {
            top = Sum2(8) + int(0.4 * H);
            bottom = H - 5;
        }
    }
    // A small map would turn the band inside out: it stays on the map's
    // rows inside the border and never ends above its first row.
    top = ClampDeploy(top, 1, H - 2);
    bottom = ClampDeploy(bottom, top, H - 1);
    // The globals keep this band; FocusOnObjective may narrow the copy in p afterwards without
    // changing them.
    gDeployBandTop[p.side] = int16_t(top);
    gDeployBandBottom[p.side] = int16_t(bottom);
    p.top = top;
    p.bottom = bottom;
}

// Narrows the band to the rows round one objective, for an attacking side played by the computer
// when the two missions differ. The half width is 5, 10 or 15 rows: an objective on row 20 with a
// half width of 10 gives rows 10 to 30.
void FocusOnObjective(Deployment& p) {
    const bool differ = gScenario.mission[0] != gScenario.mission[1];
    if (!ComputerPlaysSide(p.side) || !differ || p.mission > kMissionAdvance) return;
    if (Random(99) <= 33) return;
    const int k = Random(kObjectiveCount);
    int w = 5;
    if (Random(99) > 50) w += 5;
    if (Random(99) > 50) w += 5;
    const int row = gScenario.objectiveY[k];
    p.top = ClampDeploy(row - w, 1, p.H - 2);
    p.bottom = ClampDeploy(row + w, p.top, p.H - 2);
    gObjectiveFocus[p.side] = 1;
    ComputerBombardProgrammes(p.side, row, p.top, p.bottom);
}

// Sorts formations into passes by their headquarters' class, so that infantry and support stand
// before the armour is placed. Class 11 goes with pass 0 and is therefore kept out of pass 1;
// passes 2 and 3 answer alike.
bool TakesPart(int pass, int hqClass) {
    const int category = ClassCategoryOf(hqClass);
    if (pass == 0)
        return category == kCatInfantry || category == kCatSupport || hqClass == 11 ||
               hqClass == 48;
    if (pass == 1) return category == kCatArmour && hqClass != 11;
    return category != kCatArmour && category != kCatInfantry && category != kCatSupport;
}

// The distance behind the line of a defending side's formation.
int HoldingDistance(const Deployment& p, int k, int category) {
    // These classes stay at least 8 steps back, whatever the river or beach.
    if (ClassIn(k, {5, 152, 200, 201, 202, 242})) {
        const int a = Random(30);
        return a + Random(10) + 8;
    }
    // The dice are rolled only when the tests before them leave the answer open, so the order of
    // this chain also decides how many draws are made.
    const bool forward = category == kCatInfantry || (k == 6 && RollDie(5) <= 1) ||
                         ClassIn(k, {2, 4, 45, 143, 144, 147, 157, 215, 248}) ||
                         (category == kCatArmour && RollDie(2) == 1) ||
                         ClassIn(k, {0, 11, 58, 63, 193, 194, 210, 212, 216, 233, 241, 249, 254});
    if (!forward) {
        const int a = Random(30);
        return a + Random(10) + 8;
    }
    // On a river or beach the forward formations crowd up to the line, and those that fail the
    // second test stand somewhat deeper.
    if ((p.river && gRandomRiver == 0) || p.beach) {
        const bool close =
            ClassIn(k, {6, 157, 45, 143, 144, 147, 164, 215, 248}) || (k == 2 && RollDie(3) > 1) ||
            (category == kCatArmour && RollDie(2) == 1) ||
            ClassIn(k, {0, 4, 11, 58, 63, 193, 194, 210, 212, 216, 233, 241, 249, 254});
        if (close) {
            const int a = Random(5);
            return a + RollDie(5);
        }
        const int a = Random(10);
        return a + RollDie(8);
    }
    return Sum2(15);
}

// Sets the order in depth of an attack: infantry and support close to the line, armour from 4
// steps back, the rest beyond 6 and carriers beyond 12.
int AttackingDistance(int k, int category) {
    if (category == kCatInfantry || category == kCatSupport ||
        ClassIn(k, {5, 11, 32, 38, 108, 152, 153, 200, 201, 202, 230, 240, 242}))
        return Sum2(4);
    if (category == kCatCarrier || ClassIn(k, {19, 22, 57, 63, 128, 210, 212, 216, 249})) {
        const int a = RollDie(8);
        return a + Random(8) + 12;
    }
    if (category == kCatArmour) return Sum2(5) + 4;
    const int a = RollDie(8);
    return a + Random(8) + 6;
}

// The hex around which a formation is set down (step by step as the
// deployment rules give it), held to the map's inner hexes.
struct Hex {
    int x, y;
};
// Finds the column first, as a distance behind the line, then the row, from the band or from the
// formation placed before. Besides returning the hex it records the row in p.previousRow for the
// next call, and may set the formation's reactTurn.
Hex ChoosePoint(Deployment& p, int formation, int pass, int indexInPass) {
    FormationRecord& f = gForm[formation];
    const UnitRecord& hq = gUnit[f.designatedHq];
    const int k = hq.unitClass, category = ClassCategoryOf(k);
    const int W = p.W, H = p.H, d = p.d;
    const int role = FormationLookupByte(formation);
    int x;
    // The first 59 infantry formations of a pass stay near the line whatever the mission; later
    // ones take the distance of their mission.
    if (category == kCatInfantry && indexInPass < 59 && k != 55)
        x = p.line + d * Sum2(6);
    else if (p.mission <= kMissionAdvance)
        x = p.line + d * AttackingDistance(k, category);
    else
        x = p.line + d * HoldingDistance(p, k, category);

    // Keeps these classes off the outer columns: with W = 100 they stay between 25 and 75.
    if (ClassIn(k, {2, 6, 142, 146, 157, 158, 165, 217}))
        x = ClampDeploy(x, int(0.25 * W), int(0.75 * W));
    else if (k == 8)
        x = ClampDeploy(x, int(0.15 * W), int(0.85 * W));
    else if (k == 29)
        x = ClampDeploy(x, int(0.3 * W), int(0.7 * W));
    // Applied after the class limits, so it can carry a formation back past them.
    if (role == 2) x += d * (Random(3) + 3);

    int y = -1;
    // Class 55 drops the column found above for one by its own edge, and a row within about a
    // third of the height of the middle. With W = 100, edge 1 starts from column 94 and moves
    // inwards by two small draws, while edge 0 takes column 1.
    if (k == 55) {
        if (p.edge == 1) {
            const int a = Random(int(0.03 * W));
            x = int(0.94 * W) - a - Random(int(0.04 * W));
            x = ClampDeploy(x, W / 2 + 1, W - 1);
        } else {
            x = 1;
        }
        const int a = Random(int(0.33 * H));
        y = H / 2 + a - Random(int(0.33 * H));
    }
    // Any river crossing, with or without a central river, holds back the
    // formations that do not lead.
    if (p.mission <= kMissionAdvance && gWideRiver == 1 && pass >= 1 && role != 1) {
        const bool far =
            k == 48 || category == kCatInfantry || ClassIn(k, {5, 153, 200, 201, 202, 242});
        x += d * (far ? 10 : 3);
    }
    if (k != 55) {
        // Formations of role 1 line up near the one placed just before them. Indexes 0, 10, 20 and
        // so on draw a fresh row, which splits a long pass into groups of up to ten.
        const bool follows = role == 1 && indexInPass % 10 != 0 && p.previousRow >= 0;
        if (follows) {
            y = p.previousRow;
            if (ClassIn(k, {11, 32, 48, 108, 152, 230, 240}) ||
                (p.mission >= kMissionDelay && k == 6 && RollDie(3) > 1))
                y += Diff2(8);
            if (!ClassIn(k, {8, 9, 21, 137, 151, 184, 224}))
                y += Diff2(p.mission <= kMissionAdvance ? 8 : 15);
        } else {
            y = p.top + Random(p.bottom - p.top);
        }
        // Away from a beach the first 23 formations of the last pass ignore the band and spread
        // over the map's height.
        if (pass == 3 && !p.beach && indexInPass < 23)
            y = ClampDeploy(Random(H - 5) + 5, 5, H - 5);
        else
            y = ClampDeploy(y, p.top, p.bottom);
    }
    // A mounted holding formation may give up the hex found so far and wait near a random
    // objective. Its reactTurn lies round 65 % of the game's length: 20 turns give 13 plus or
    // minus a draw, held at 0 or above.
    if (p.mission >= kMissionDelay && hq.mounted == 1 && RollDie(3) > 1) {
        const int o = Random(kObjectiveCount);
        y = gScenario.objectiveY[o] + Diff2(10);
        x = gScenario.objectiveX[o] + Diff2(6);
        f.reactTurn = uint8_t(std::max(0, Diff2(9) + int(0.65 * p.length)));
    }
    // The row is remembered after clamping, so the next formation follows where this one really
    // stands.
    const Hex point{ClampDeploy(x, 1, W - 2), ClampDeploy(y, 1, H - 2)};
    p.previousRow = point.y;
    return point;
}

void PlaceFormations(Deployment& p) {
    for (int pass = 0; pass < 4; ++pass) {
        int indexInPass = 0;
        // Forgets the last pass's row, so the first formation of a pass draws its own.
        p.previousRow = -1;
        for (int formation = 0; formation < kMaxFormations; ++formation) {
            FormationRecord& f = gForm[formation];
            if (f.inUse == 0 || (f.side & 1) != p.side) continue;
            const int hq = f.designatedHq;
            if (hq < 0 || hq >= kMaxUnits || gUnit[hq].offMapNow != 0) continue;
            const int k = gUnit[hq].unitClass, category = ClassCategoryOf(k);
            if (!TakesPart(pass, k)) continue;
            // Counted before the zone tests, so formations sent to a zone also use up a place in
            // the groups of ten.
            const int index = indexInPass++;
            // A mark left from an earlier placement sends the formation to the zone again. A
            // defender on a beach skips both zones and places every formation along the line.
            if (!p.defendBeach && (f.deployState == kRearZoneMark ||
                                   ClassIn(k, {9, 21, 38, 130, 133, 137, 151, 184, 196, 224}) ||
                                   (k == 152 && RollDie(8) <= 2))) {
                PlaceFormationInZone(formation, 0);
                f.deployState = kRearZoneMark;
                continue;
            }
            // The 15 in 100 roll comes before the class tests, so it is drawn even for formations
            // those tests then exclude.
            if (!p.defendBeach && Random(100) < 15 && category != kCatGun &&
                category != kCatInfantry && !ClassIn(k, {0, 4, 38, 144, 193, 194, 233, 241, 254}) &&
                FormationLookupByte(formation) == 1) {
                PlaceFormationInZone(formation, 1);
                continue;
            }
            const Hex point = ChoosePoint(p, formation, pass, index);
            PlaceFormationAround(formation, point.x, point.y, p.edge, p.line, p.mission,
                                 gScenario.nation[p.side]);
        }
    }
}

// Leaves out units that are carried, without men, worse than routed or fighting from off the map.
// A unit in no formation still takes part.
bool TakesCoverRound(const Deployment& p, const UnitRecord& u) {
    if (u.inUse == 0 || u.side != p.side || u.men == 0 || u.carrier >= 0 ||
        u.status > kStatusRouted || u.offMapNow != 0 || u.offMapClass != 0)
        return false;
    return !IsFormationSlot(u.formation) || gForm[u.formation].deployState != kRearZoneMark;
}

void SeekCover(const Deployment& p) {
    if (p.defendBeach) return;
    // Each round starts from where the last one left the units, so one may move up to three times.
    for (int round = 0; round < 3; ++round)
        for (int unit = 0; unit < UnitCount(); ++unit) {
            const UnitRecord& u = gUnit[unit];
            if (!TakesCoverRound(p, u) || gLoc[unit].x < 0) continue;
            if (ClassCategoryOf(u.unitClass) == kCatInfantry)
                PlaceInfantryOnTerrain40(unit);
            else if (Random(99) > 50)
                MoveToBetterNeighbour(unit);
        }
}

void HelicoptersArriveLater(const Deployment& p) {
    if (!ComputerPlaysSide(p.side)) return;
    // Shared by all the side's arrivals, so their rows scatter round one common row instead of the
    // map's middle.
    const int r1 = Random(12), r2 = Random(12);
    const int column = p.edge == 1 ? p.W - 2 : 1;
    for (int unit = 0; unit < UnitCount(); ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || u.side != p.side || u.unitClass != 53 || u.status > kStatusRouted)
            continue;
        // Its row is drawn before its arrival turn.
        const int up = Random(12), down = Random(12);
        const int row = ClampDeploy(p.H / 2 + r1 + up - r2 - down, 1, p.H - 2);
        PutDeployedUnit(unit, column, row);
        int a = Random(9) + p.length / 2;
        a -= Random(6);
        // The upper limit is applied first, so the 2 wins in a short game: 30 turns allow 2 to 20,
        // while 10 turns give 2.
        a = std::max(std::min(a, p.length - 10), 2);
        // A unit with no carrier comes at least 6 turns after the turn worked out above.
        const int turn = u.carrier >= 0 ? a : a + Random(9) + 6;
        SetReinforcement(unit, column, row, turn);
    }
}

// A mine, wire or teeth send every unit away; the water every unit but the
// craft that float and swim, of an assault: landing craft, boats and
// amphibians. A landing craft walked off the sea would only reach its own
// edge, the whole width of the sea from the beach.
bool MustLeaveHex(const Deployment& p, const UnitRecord& u, int x, int y) {
    // A hex outside the tables must not be used as an index, and it counts as one to stay on.
    if (!IsHexInTables(x, y)) return false;
    const int i = HexIndex(x, y);
    if (gMine[i] == 1 || gWire[i] == 1 || gDragon[i] == 1) return true;
    if (!(HexAt(x, y).flags & kHexWater)) return false;
    const int kind = gClassMovement[u.unitClass];
    const bool floats = kind == kMobBoat || kind == kMobAssaultBoat || kind == kMobAmphibious;
    return !(floats && u.swimSpeed != 0 && p.mission == kMissionAssault);
}

void WalkOffWaterAndMines(const Deployment& p) {
    for (int unit = 0; unit < UnitCount(); ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || u.side != p.side || u.carrier >= 0 || u.airborne != 0 ||
            u.offMapNow != 0 || gLoc[unit].x < 0)
            continue;
        int x = gLoc[unit].x;
        const int y = gLoc[unit].y;
        // Walks along the row towards the side's own edge until a hex will do, the border is
        // reached or the steps run out. In the last two cases the unit takes the last column
        // reached, even if that hex is no better.
        for (int step = 0; step < kWalkOffSteps && MustLeaveHex(p, u, x, y); ++step) {
            const int next = x + p.d;
            if (next < 1 || next > p.W - 2) break;
            x = next;
        }
        if (x != gLoc[unit].x) PutDeployedUnit(unit, x, y);
    }
}

} // namespace

// DeploymentLine rolls nothing, so this gives the column AiDeploySide uses as long as the battle's
// settings stay the same.
int AiDeploymentLine(int side) {
    return DeploymentLine(ReadDeployment(side & 1));
}

void AiDeploySide(int side) {
    if (side != 0 && side != 1) return;
    Deployment p = ReadDeployment(side);

    // 1-5: the line, the band and a focus on one objective.
    gObjectiveFocus[side] = 0;
    gActiveSide = int16_t(side);
    BuildOccupancyMap(side);
    p.line = DeploymentLine(p);
    // Must come before the focus, which replaces the rows chosen here.
    ChooseBand(p);
    FocusOnObjective(p);
    // 6-10: works, formations, crowding and cover.
    if (p.mission == kMissionDefend) AiBuildDefences();
    PlaceFormations(p);
    AiSpreadOverstackedUnits(side);
    SeekCover(p);
    // 11-12: transports, ambush, digging in.
    if (p.mission >= kMissionDelay) {
        MountUnitsIntoTransports(side, false, true);
        PlaceAmbushFormation();
    } else {
        MountUnitsIntoTransports(side, true, false);
    }
    DigInAtSetup(side);
    AiSpreadOverstackedUnits(side);
    // The steps since the first build have moved units, so the map of occupied hexes is made
    // afresh.
    BuildOccupancyMap(side);
    RefreshUnitTagMarkers();
    // 13: units that arrive later, then nobody left in the water or on a mine.
    if (gScenario.preparedScenario != 1) {
        // A prepared scenario skips the later arrivals worked out here.
        HelicoptersArriveLater(p);
        ComputerReinforcements(side);
        HideReinforcementsAtStart();
    }
    WalkOffWaterAndMines(p);
    // 14: units that fight from off the map leave it.
    for (int unit = 0; unit < UnitCount(); ++unit) {
        // Column -1 marks a unit as off the map; the nudge below skips such units by testing x >=
        // 0.
        const UnitRecord& u = gUnit[unit];
        if (u.inUse != 0 && u.side == side && (u.offMapNow != 0 || u.offMapClass != 0))
            PutDeployedUnit(unit, -1, -1);
    }
    // 15: away from the map's top and bottom, off the water, the force
    // headquarters, digging in and the charges.
    if (p.mission != kMissionAssault)
        for (int unit = 0; unit < UnitCount(); ++unit)
            if (gUnit[unit].inUse != 0 && gUnit[unit].side == side && gLoc[unit].x >= 0)
                NudgeTowardsEdge(unit, p.d);
    AiShiftUnitsOffWater(side);
    AiPlaceForceHq(side, p.d);
    // Repeated because the steps since the first digging in may have moved units to other hexes.
    DigInAtSetup(side);
    PlaceDemolitionCharges(side);
}
