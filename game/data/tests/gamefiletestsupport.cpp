/*
 * Prepares, fills, saves and compares the global battle state for the game-file tests. A test
 * starts from a cleared state in its own installation, then fills it either with seeded random
 * bytes or with a small, orderly battle. Snapshots carry no headings or lengths: taking one and
 * comparing against it walk the same chunk table rows and then the recordings in the same order,
 * so the row filter must stay identical in the fill, the snapshot and the comparison.
 */
#include "data/tests/gamefiletestsupport.h"

#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/fieldranges.h"
#include "data/filekeys.h"
#include "data/formation.h"
#include "data/hexorders.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/recordertables.h"
#include "data/savechunks.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <type_traits>

bool StartGameFileState(const std::filesystem::path& installation) {
    SetGameFolder(installation);
    // An existing pool is kept, so this can be called again without a teardown; failing to create
    // one is the only way to return false.
    if (!PoolExists() && !PoolCreate(40000000)) return false;
    ClearBattleState();
    // A cleared battle whose header holds what any battle's does.
    BringHeaderFieldsIn();
    gMaxX = 100;
    gMaxY = 80;
    std::memset(gPref, 0, sizeof(int16_t) * kPrefSlots);
    std::memset(&gPbemState, 0, sizeof gPbemState);
    std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
    gRecorderEnabled = 1;
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    gScramblerKey = DefaultScramblerKey();
    return true;
}

void GameFilesTest::SetUp() {
    ASSERT_TRUE(StartGameFileState(dir_.path()));
}

// The pool goes away with each test, so the next setup creates a new one, and the game folder no
// longer points into the temporary directory.
void GameFilesTest::TearDown() {
    ClearBattleState();
    PoolDestroy();
    SetGameFolder(".");
}

std::vector<uint8_t> GameFilesTest::FileBytes(const std::string& rel) const {
    const std::string text = zrtest::ReadText(dir_.path() / rel);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void GameFilesTest::WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    dir_.Write(rel, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void BringHeaderFieldsIn() {
    // A value within its range is left alone and one outside is folded in by remainder: for a
    // range of 1 to 12, 200 becomes 1 + 200 % 12 = 9. Running it twice therefore changes nothing
    // more.
    auto into = [](auto& field, int low, int high) {
        const int v = field;
        if (v < low || v > high)
            field = static_cast<std::remove_reference_t<decltype(field)>>(
                low + std::abs(v) % (high - low + 1));
    };
    ScenarioHeader& h = gScenario;
    for (int side = 0; side < 2; ++side) {
        into(h.nation[side], 0, kNationCodes - 1);
        into(h.mission[side], 0, kLastMission);
        into(h.mapEdge[side], 0, kLastMapEdge);
    }
    into(h.year, kFirstBattleYear, kLastBattleYear);
    into(h.month, kFirstMonth, kLastMonth);
    into(h.gameLength, kMinBattleLength, kMaxBattleLength);
    into(h.visibility, 0, kMostVisibility);
    // The header is packed: its two-byte location is moved by value.
    uint16_t location = h.location;
    into(location, 0, kNoLocation);
    h.location = location;
    for (int side = 0; side < 2; ++side) {
        int16_t line = h.userCampaignBattle[side];
        into(line, 0, kMapMaxX - 1);
        h.userCampaignBattle[side] = line;
    }
    into(h.season, 0, kLastSeason);
    into(h.wind, 0, kLastWindDirection);
}

void BringStateRangesIn() {
    BringHeaderFieldsIn();
    // A coordinate moved onto the map's inner hexes 1..size-2.
    auto inner = [](int v, int size) { return 1 + std::abs(v) % (size - 2); };
    for (uint8_t& owner : gScenario.objectiveOwner)
        owner = uint8_t(owner % 3);
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        // Widening to int before taking the absolute value keeps -32768 in range; -370 becomes 10.
        u.hullFacing = int16_t(std::abs(int(u.hullFacing)) % 360);
        u.turretFacing = int16_t(std::abs(int(u.turretFacing)) % 360);
        // The mission fields are treated as a map hex only under a hex order; for other targets
        // they keep their bytes.
        if (IsHexOrder(u.target)) {
            u.missionX = uint8_t(inner(u.missionX, gMaxX));
            u.missionY = uint8_t(inner(u.missionY, gMaxY));
        }
        // An x of -1 marks a unit that is not on the map, and folding it would place the unit
        // there.
        if (gLoc[unit].x != -1) {
            gLoc[unit].x = int16_t(inner(gLoc[unit].x, gMaxX));
            gLoc[unit].y = int16_t(inner(gLoc[unit].y, gMaxY));
        }
    }
    // Only a point with both coordinates -1 counts as empty. If just one is -1, both are folded,
    // and the -1 becomes 2.
    for (auto& formation : gWay)
        for (WayPoint& w : formation)
            if (w.x != -1 || w.y != -1)
                w = {int16_t(inner(w.x, gMaxX)), int16_t(inner(w.y, gMaxY))};
    for (auto& side : gPri)
        for (PriorityTarget& p : side)
            if (p.used == 1) {
                p.x = int16_t(inner(p.x, gMaxX));
                p.y = int16_t(inner(p.y, gMaxY));
            }
}

// The same seed gives the same state, as long as the order of the draws and of the chunk table is
// kept. The assertion on opening a recorder leaves only this function, so a caller carries on
// after a failure.
void FillBattleState(uint32_t seed) {
    std::mt19937 rng(seed);
    for (const SaveChunkDescriptor& d : gSaveChunkTable) {
        if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
        auto* p = static_cast<uint8_t*>(d.address);
        // Mostly runs, with noise, as real tables are.
        int32_t i = 0;
        // Each run is 1 to 300 bytes long, and about one in three draws a new value for every byte
        // instead of repeating one. The last run is cut at the table's end.
        while (i < d.sizeRule) {
            int32_t len = 1 + static_cast<int32_t>(rng() % 300);
            uint8_t b = static_cast<uint8_t>(rng());
            bool noise = rng() % 3 == 0;
            for (int32_t k = 0; k < len && i < d.sizeRule; ++k, ++i)
                p[i] = noise ? static_cast<uint8_t>(rng()) : b;
        }
    }
    // Set after the tables, whose random bytes would otherwise leave an unusable map size: 20 to
    // 160 by 20 to 200.
    gMaxX = 20 + static_cast<int32_t>(rng() % 141);
    gMaxY = 20 + static_cast<int32_t>(rng() % 181);
    // Random bytes make links between records that point anywhere, so they are clamped as a loaded
    // file's would be.
    ClampLoadedLinks();
    std::memset(gEmail.password, 0, sizeof gEmail.password);
    std::memset(gRecChannel, 0, sizeof gRecChannel);
    for (int c = 0; c < 2; ++c) {
        ASSERT_TRUE(OpenRecorderChannel(kRecorderBufferSize, c, 1));
        // 1000 to 50999 bytes are recorded, with the read position halfway, so the two positions
        // differ.
        int32_t n = 1000 + static_cast<int32_t>(rng() % 50000);
        for (int32_t i = 0; i < n; ++i)
            gRecBuffer[c][i] = static_cast<uint8_t>(rng() % 7);
        gRecChannel[c].writePos = n;
        gRecChannel[c].readPos = n / 2;
    }
}

// The list narrows only the tables: the written part of each open recording is added whether or
// not a list is given.
std::vector<uint8_t> SnapshotState(const SaveChunkList* list) {
    std::vector<uint8_t> all;
    all.reserve(6u << 20);
    for (const SaveChunkDescriptor& d : gSaveChunkTable) {
        if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
        if (list && !ChunkInList(*list, d.id)) continue;
        auto* p = static_cast<const uint8_t*>(d.address);
        all.insert(all.end(), p, p + d.sizeRule);
    }
    for (int c = 0; c < 2; ++c) {
        if (!gRecBuffer[c]) continue;
        all.insert(all.end(), gRecBuffer[c], gRecBuffer[c] + gRecChannel[c].writePos);
    }
    return all;
}

// Expects a snapshot taken without a list, since it walks every table and would lose its place in
// a shorter one.
bool StateEquals(const std::vector<uint8_t>& snapshot) {
    std::size_t at = 0;
    auto same = [&](const void* p, std::size_t n) {
        // The bound is tested before the compare, so a state longer than the snapshot fails
        // without reading past its end.
        bool ok = at + n <= snapshot.size() && std::memcmp(snapshot.data() + at, p, n) == 0;
        at += n;
        return ok;
    };
    for (const SaveChunkDescriptor& d : gSaveChunkTable) {
        if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
        if (!same(d.address, static_cast<std::size_t>(d.sizeRule))) return false;
    }
    for (int c = 0; c < 2; ++c)
        if (gRecBuffer[c] &&
            !same(gRecBuffer[c], static_cast<std::size_t>(gRecChannel[c].writePos)))
            return false;
    // Bytes left over mean the state has shrunk: if a channel with 300 recorded bytes has since
    // been closed, the walk stops 300 short.
    return at == snapshot.size();
}

// Gives each side one formation of three units, the first being its headquarters and leader. It
// expects a cleared state. A failed allocation returns at once and leaves the battle half built.
void MakeBattleWithUnits(const zrtest::TempDir& installation) {
    const int nations[2] = {12, 16};
    // The header of a battle set up between those nations.
    ScenarioHeader& h = gScenario;
    h.nation[0] = uint8_t(nations[0]);
    h.nation[1] = uint8_t(nations[1]);
    h.year = 44;
    h.month = 6;
    h.mission[0] = 0;
    h.mission[1] = 3;
    h.gameLength = 12;
    h.visibility = 20;
    h.season = 1;
    h.mapEdge[1] = 1;
    for (int side = 0; side < 2; ++side) {
        // Written before the units, because their records are rebuilt from the order of battle
        // below.
        WriteNationOob(installation.path(), nations[side], *TankAndSquadOob());
        const int f = AllocateFormation(side);
        ASSERT_GE(f, 0);
        gForm[f].inUse = 1;
        for (int i = 0; i < 3; ++i) {
            const int u = AllocateUnit(side);
            ASSERT_GE(u, 0);
            UnitRecord& unit = gUnit[u];
            unit.inUse = 1;
            unit.nation = static_cast<uint8_t>(nations[side]);
            unit.oobType = static_cast<int16_t>(i == 0 ? 10 : 20);
            unit.formation = static_cast<int16_t>(f);
            unit.formPosition = static_cast<uint8_t>(i);
            gLoc[u].side = static_cast<int16_t>(side);
            // Columns 5 to 7, on row 5 for side 0 and row 15 for side 1, which keeps the sides
            // apart and well inside the 100 by 80 starting map.
            gLoc[u].x = static_cast<int16_t>(5 + i);
            gLoc[u].y = static_cast<int16_t>(5 + 10 * side);
            if (i == 0) {
                gForm[f].hq = static_cast<int16_t>(u);
                gForm[f].designatedHq = static_cast<int16_t>(u);
                unit.leader = static_cast<int16_t>(u);
                // The leader takes the same index as its unit, and the links are set both ways so
                // that they agree.
                gLeader[u].inUse = 1;
                gLeader[u].unit = static_cast<int16_t>(u);
                gLeader[u].rank = 3;
            }
            CountUnits(-1);
            // Runs last for each unit, once its nation and type are set, as these say which
            // order-of-battle entry it is.
            RebuildUnitFromOob(u, true, true);
        }
    }
}
