// A clear of the battle state: every table that game files carry, found
// through the save-chunk table, and the battle tables beside them go back to
// their starting values; the tables a clear keeps stay as they were.
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/recordertables.h"
#include "data/savechunks.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/unitrecord.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kPattern = 0x5A;

// The bytes a table of `size` bytes holds after a clear.
using StateImage = std::vector<uint8_t> (*)(std::size_t size);

std::vector<uint8_t> Zeros(std::size_t size) {
    return std::vector<uint8_t>(size, 0);
}
// -1 in every field.
std::vector<uint8_t> AllOnes(std::size_t size) {
    return std::vector<uint8_t>(size, 0xFF);
}
// Left as the test filled it.
std::vector<uint8_t> Kept(std::size_t size) {
    return std::vector<uint8_t>(size, kPattern);
}
// Every record of the table as `Make` gives it.
template <typename Record, Record (*Make)()> std::vector<uint8_t> Records(std::size_t size) {
    const Record record = Make();
    std::vector<uint8_t> image(size);
    for (std::size_t at = 0; at + sizeof record <= size; at += sizeof record)
        std::memcpy(image.data() + at, &record, sizeof record);
    return image;
}

FormationRecord EmptyFormation() {
    FormationRecord f{};
    f.higherHq = f.hq = f.designatedHq = -1;
    return f;
}
// A cache slot given up: free, the rest as it was.
template <typename Record> Record FreeSlot() {
    Record r;
    std::memset(&r, kPattern, sizeof r);
    r.inUse = 0;
    return r;
}

// Tables of the save-chunk table that a clear does not leave all zero.
struct ChunkTableStart {
    const char* name;
    const void* table;
    StateImage image;
};
const ChunkTableStart kChunkTablesNotZero[] = {
    {"gLoc", gLoc, AllOnes}, // every object off the map
    {"gWay", gWay, AllOnes}, // every way-point cleared
    {"gForm", gForm, Records<FormationRecord, EmptyFormation>},
    {"gPref", gPref, Kept}, // the player's preferences
    {"gMaxX", &gMaxX, Kept},
    {"gMaxY", &gMaxY, Kept},
    {"gPbemBlock", &gPbemBlock, Kept},
};

// The battle tables that game files do not carry.
struct LoneTable {
    const char* name;
    void* table;
    std::size_t size;
    StateImage image;
};
template <typename T> LoneTable Lone(const char* name, T& table, StateImage image) {
    return {name, &table, sizeof table, image};
}
const LoneTable kLoneTables[] = {
    Lone("gUnitCount", gUnitCount, Zeros),
    Lone("gBatchPhase", gBatchPhase, Zeros),
    Lone("gEditorMode", gEditorMode, Zeros),
    Lone("gOobNation", gOobNation, AllOnes),
    Lone("gUndoMoveUnit", gUndoMoveUnit, AllOnes),
    Lone("gWeaponCache", gWeaponCache, Records<WeaponRecord, FreeSlot<WeaponRecord>>),
    Lone("gTemplateCache", gTemplateCache, Records<UnitTemplate, FreeSlot<UnitTemplate>>),
    Lone("gSideIsComputer", gSideIsComputer, Kept),
    Lone("gCompSide", gCompSide, Kept),
    Lone("gRecorderEnabled", gRecorderEnabled, Kept),
};

// The first byte where a table differs from its image, or -1.
long FirstDifference(const void* table, const std::vector<uint8_t>& image) {
    const auto* bytes = static_cast<const uint8_t*>(table);
    for (std::size_t i = 0; i < image.size(); ++i)
        if (bytes[i] != image[i]) return static_cast<long>(i);
    return -1;
}

class BattleStateClear : public GameFilesTest {
  protected:
    // The lone tables go back to what they held, for the tests that follow.
    void SetUp() override {
        GameFilesTest::SetUp();
        for (const LoneTable& t : kLoneTables) {
            const auto* bytes = static_cast<const uint8_t*>(t.table);
            saved_.emplace_back(bytes, bytes + t.size);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            std::memcpy(kLoneTables[i].table, saved_[i].data(), saved_[i].size());
        GameFilesTest::TearDown();
    }
    std::vector<std::vector<uint8_t>> saved_;
};

} // namespace

TEST_F(BattleStateClear, EveryTableGoesBackToItsStartingValue) {
    // Every byte of every table, each chunk table at its full size.
    for (const SaveChunkDescriptor& row : gSaveChunkTable) {
        if (row.id == 0 || !row.address) continue;
        ASSERT_GT(ChunkLoadCapacity(row), 0) << row.name;
        std::memset(row.address, kPattern, static_cast<std::size_t>(ChunkLoadCapacity(row)));
    }
    for (const LoneTable& t : kLoneTables)
        std::memset(t.table, kPattern, t.size);
    // Recordings on two channels, which a save pointed chunks 49 and 50 at.
    for (int c = 0; c < 2; ++c) {
        ASSERT_TRUE(OpenRecorderChannel(4096, c, 1));
        gRecChannel[c].writePos = 100;
    }
    PrepareRecorderChunks();
    ASSERT_EQ(gSaveChunkTable[FindSaveChunk(49)].address, gRecBuffer[0]);

    ClearBattleState();

    for (int id : {49, 50})
        EXPECT_EQ(gSaveChunkTable[FindSaveChunk(id)].address, nullptr) << id;
    for (uint8_t* buffer : gRecBuffer)
        EXPECT_EQ(buffer, nullptr);
    for (const SaveChunkDescriptor& row : gSaveChunkTable) {
        if (row.id == 0 || !row.address) continue;
        const std::size_t size = static_cast<std::size_t>(ChunkLoadCapacity(row));
        StateImage image = Zeros;
        for (const ChunkTableStart& start : kChunkTablesNotZero)
            if (start.table == row.address) image = start.image;
        EXPECT_EQ(FirstDifference(row.address, image(size)), -1) << row.name;
    }
    for (const ChunkTableStart& start : kChunkTablesNotZero) {
        bool inTable = false;
        for (const SaveChunkDescriptor& row : gSaveChunkTable)
            inTable = inTable || (row.id != 0 && row.address == start.table);
        EXPECT_TRUE(inTable) << start.name << " has no row";
    }
    for (const LoneTable& t : kLoneTables)
        EXPECT_EQ(FirstDifference(t.table, t.image(t.size)), -1) << t.name;
}
