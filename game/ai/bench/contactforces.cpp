#include "ai/bench/contactforces.h"

#include "battle/rules/battleleftovers.h"
#include "battle/rules/preparebattle.h"
#include "combat/rules/spotting.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/mapgenerator.h"
#include "orders/rules/occupancy.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mempool.h"
#include "platform/random.h"

namespace {

constexpr int kPerFormation = 10;
// Order-of-battle numbers of the two starter files: squads, machine guns,
// anti-tank teams, mortars, engineers, scouts, guns, tanks, tank destroyers,
// half-tracks and trucks (the first of each formation is its headquarters).
constexpr int kGermanTypes[kPerFormation] = {4, 1, 2, 5, 6, 8, 10, 28, 32, 37};
constexpr int kSovietTypes[kPerFormation] = {3, 1, 2, 4, 6, 8, 10, 16, 24, 25};

bool IsOpenGround(int x, int y) {
    return !IsWaterHex(x, y) && (HexAt(x, y).flags & kHexImpassable) == 0 &&
           FindUnitAtHex(x, y) < 0;
}

int PlaceUnit(int side, int formation, int type, int position, uint32_t* draw) {
    const int u = AllocateUnit(side);
    UnitRecord& r = gUnit[u];
    r.inUse = 1;
    r.side = uint8_t(side);
    r.nation = uint8_t(side == 0 ? kContactGermany : kContactSoviet);
    r.oobType = int16_t(type);
    r.carrier = r.passenger = -1;
    r.leader = -1;
    r.target = -1;
    r.formation = int16_t(formation);
    r.formPosition = uint8_t(position);
    r.experience = 70;
    r.morale = 70;
    gLoc[u].side = int16_t(side);
    CountUnits(-1);
    RebuildUnitFromOob(u, true, true);
    // The fronts are three hexes apart and every unit has enemies within a
    // turn's move.
    int x, y;
    do {
        *draw = *draw * 1103515245u + 12345u;
        x = (side == 0 ? 66 : 80) + int(*draw >> 8) % 12;
        y = 4 + int(*draw >> 16) % (gMaxY - 8);
    } while (!IsOpenGround(x, y));
    PlaceObject(u, x, y);
    gLoc[u].hidden = 1;
    if (position == 0) gForm[formation].designatedHq = int16_t(u);
    return u;
}

} // namespace

void PlaceContactForces(uint32_t seed, int perSide) {
    uint32_t draw = seed;
    for (int side = 0; side < 2; ++side)
        for (int f = 0; f < perSide / kPerFormation; ++f) {
            const int formation = AllocateFormation(side);
            gForm[formation].inUse = 1;
            gForm[formation].side = int16_t(side);
            gFormCon[formation] = 1;
            for (int i = 0; i < kPerFormation; ++i)
                PlaceUnit(side, formation, side == 0 ? kGermanTypes[i] : kSovietTypes[i], i, &draw);
        }
    gScenario.turn = 0;
    gScenario.preparedScenario = 1;
    PrepareBattleUnits();
    gScenario.preparedScenario = 0;
}

void BuildContactBattle(uint32_t seed, int perSide) {
    constexpr int kActingSide = 0;
    if (!zr::HasBackend()) zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    if (!PoolExists()) PoolCreate(4 << 20);
    SetGameFolder(zrtest::GameDir());
    ClearBattleState();
    // What an earlier battle of the program left (the units counted per hex,
    // the computer's deployment band, the last shot's flags, ...) is cleared
    // as the battle driver clears it on entry, so every battle built here
    // starts alike.
    ResetBattleLeftovers();
    gMaxX = 160;
    gMaxY = 200;
    gScenario.location = 0;
    gScenario.season = 1;
    gScenario.climate = 1;
    gScenario.month = 7;
    gScenario.year = 44;
    gScenario.nation[0] = kContactGermany;
    gScenario.nation[1] = kContactSoviet;
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.visibility = 20;
    gScenario.gameLength = 20;
    SetRandomSeed(seed);
    GenerateMapForRegion(0);
    PlaceContactForces(seed, perSide);
    gScenario.turn = 5;
    gScenario.phase = 3;
    gCompSide = 3;
    gActiveSide = kActingSide;
    gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
    for (int u = 0; u < gUnitCount; ++u) {
        gUnit[u].status = kStatusReady;
        gUnit[u].movesUsed = 0;
    }
    // Everyone looks out once: the visibility matrix and the hidden flags of
    // a battle in contact.
    for (int u = 0; u < gUnitCount; ++u)
        UpdateSpotting(u, kSpotLookOut, 0);
    BuildOccupancyMap(kActingSide);
}
