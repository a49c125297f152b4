// A fixture for the game-file tests: a fresh installation folder, a memory
// pool and a cleared battle state; and a seeded filler of the whole state.
#pragma once

#include "common/savecontainer.h"
#include "common/testsupport/tempdir.h"
#include "data/scenario.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GameFilesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A file of the installation as bytes (empty when missing).
    std::vector<uint8_t> FileBytes(const std::string& rel) const;
    void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) const;
    zrtest::TempDir dir_;
};

// The state every game-file test starts from: the installation folder, a
// memory pool, a cleared battle state (its header's fields in their ranges)
// on a 100 x 80 map, no preferences, PBEM counters or passwords, the
// recorder on, two human players and the default scrambler key. False when
// there is no memory for the pool.
bool StartGameFileState(const std::filesystem::path& installation);

// The scenario header as the bytes a game file holds.
inline uint8_t* ScenarioHeaderBytes() {
    return reinterpret_cast<uint8_t*>(&gScenario);
}

// Fills every table of the save-chunk table from a seeded generator, with
// links, map size and recordings that a loaded file would hold, no passwords
// (a file of it loads once BringStateRangesIn has brought its fields into
// their ranges).
void FillBattleState(uint32_t seed);
// Brings the fields a load holds to their ranges (data/stateranges.h) into
// them for the present map size: the battle's header fields, objectives'
// owners, bearings, where units stand, mission hexes, way-points and
// priority targets.
void BringStateRangesIn();
// The header's part of that: a field outside its range moved into it, one
// inside kept.
void BringHeaderFieldsIn();
// Every byte of the state that game files carry (only the listed chunks'
// tables when a list is given), recordings included.
std::vector<uint8_t> SnapshotState(const SaveChunkList* list = nullptr);
// True when the state holds exactly the bytes of a snapshot.
bool StateEquals(const std::vector<uint8_t>& snapshot);

// A battle in progress that a saved game holds: on each side a formation of
// three units made from their nation's order of battle (written into
// `installation`), its headquarters led by a leader, the units standing on
// the map.
void MakeBattleWithUnits(const zrtest::TempDir& installation);
