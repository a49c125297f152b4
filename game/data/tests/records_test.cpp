/*
 * Pins down the byte layout of the game's records as they reach a file, and the contents of the
 * unit class tables. The layout test fills global tables with marker values, saves them as a game,
 * then reads the raw file and unpacks its chunks into separate buffers. What it compares therefore
 * comes from the file and not from the tables, which still hold the markers. The class table test
 * touches no file and reads the lookup tables directly.
 */
#include "common/safefile.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A byte range of one chunk of a game file and what it must hold.
struct FileBytesCase {
    const char* what;
    uint32_t chunk;
    std::size_t at; // record number x record size + field offset
    std::vector<uint8_t> bytes;
};

// A table chunk of a game file and the bytes it must unpack to.
struct ChunkLengthCase {
    uint32_t chunk;
    int32_t length;
};

// Adds nothing to BattleTest; it only gives the layout test a suite name of its own.
class RecordsInAGameFile : public BattleTest {};

} // namespace

// Known records written to a saved game through the game's file writer come
// back from the file at the byte offsets the file layout gives them, numbers
// little-endian and nothing aligned.
TEST_F(RecordsInAGameFile, LandAtTheirFileOffsets) {
    // The two bytes of each wide marker differ, so a swapped byte order shows. Records other than
    // 0 are used because a wrong record size would shift them: one extra byte per unit moves unit
    // 7 by seven bytes.
    UnitRecord& u = gUnit[7];
    // Seven bytes leave out the terminator, and the name case below compares just those seven.
    std::memcpy(u.name, "Sherman", 7);
    u.unitClass = 13;
    u.weapon[1] = 0x0102;
    u.armour[2][1] = 0x33;
    u.men = 5;
    u.passenger = 0x0304;
    u.leader = 0x0506;
    u.templateSlot = 0x0708;
    u.carrier = 0x090A;
    u.inUse = 1;
    u.crewLink = 0x0B0C;
    u.weaponNation[3] = 0x44;
    u.winterIcon = 0x0D0E;
    gForm[3].hq = 0x1112;
    gForm[3].number = 0x1314;
    gForm[3].inUse = 1;
    gLeader[7].kills = 0x1516;
    gLeader[7].inUse = 1;
    gLoc[7].x = 0x1718;
    gLoc[7].hidden = 1;
    gLoc[7].side = 0x191A;
    gBlock[9].flags = 0x1B1C1D1E;
    gBlock[9].smoke = 0x55;
    gEdge[9].tile[0] = 0x2122;
    gScenario.mission[1] = 3;
    gScenario.turn = 12;
    gScenario.preparedScenario = 1;

    // Every chunk looked up below has to be in this list, which steers both the writing and the
    // unpacking.
    const SaveChunkList list = MakeChunkList({1, 8, 17, 28, 34, 35, 37});
    ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, 4, 0, &list), 1);
    std::string rel;
    ASSERT_TRUE(MakeGameFilePath(rel, kSaveKindSavedGame, 4));
    // The limit is 25,165,824 bytes, while these seven tables come to 1,829,594 bytes unpacked.
    const auto image = zr::ReadFileBytes(dir_.path() / rel, 24u << 20);
    ASSERT_TRUE(image);
    std::vector<StagedChunk> staged;
    ASSERT_EQ(StageGameFileImage(*image, gSaveChunkTable, list, staged), GameFileReadError::None);

    // Each length is record count times record size, except chunk 37, which is a single header of
    // 594 bytes.
    const ChunkLengthCase lengths[] = {
        {1, 1000 * 261}, {8, 32000 * 15}, {17, 32000 * 19}, {28, 32000 * 13},
        {34, 1000 * 40}, {35, 400 * 60},  {37, 594},
    };
    for (const ChunkLengthCase& c : lengths) {
        const StagedChunk* chunk = FindStagedChunk(staged, c.chunk);
        ASSERT_NE(chunk, nullptr) << c.chunk;
        EXPECT_EQ(chunk->produced, c.length) << c.chunk;
    }

    // Unit 7 starts at 7 * 261 = 1827, so its second weapon lies at 1827 + 28 = 1855, stored as 02
    // 01. Armour has rows of four one-byte entries, which puts [2][1] at 62 + 2 * 4 + 1 = 71
    // within the record. Some cases span neighbouring fields to fix their order too. The zeros in
    // them are bytes this test never sets, so they count on tables that start out cleared.
    const FileBytesCase cases[] = {
        {"unit name", 1, 7 * 261 + 0, {'S', 'h', 'e', 'r', 'm', 'a', 'n'}},
        {"unit class", 1, 7 * 261 + 16, {13}},
        {"unit weapon 2", 1, 7 * 261 + 28, {0x02, 0x01}},
        {"unit armour 3, AP", 1, 7 * 261 + 62 + 2 * 4 + 1, {0x33}},
        {"unit men", 1, 7 * 261 + 116, {5}},
        {"unit passenger", 1, 7 * 261 + 129, {0x04, 0x03}},
        {"unit leader", 1, 7 * 261 + 136, {0x06, 0x05}},
        {"unit template", 1, 7 * 261 + 165, {0x08, 0x07}},
        {"unit carrier", 1, 7 * 261 + 175, {0x0A, 0x09, 1}},
        {"unit crew link", 1, 7 * 261 + 190, {0x0C, 0x0B}},
        {"unit weapon nation 4", 1, 7 * 261 + 207, {0x44}},
        {"unit winter icon", 1, 7 * 261 + 248, {0x0E, 0x0D}},
        {"hex flags and smoke", 8, 9 * 15 + 7, {0x1E, 0x1D, 0x1C, 0x1B, 0, 0, 0x55}},
        {"location", 17, 7 * 19 + 0, {0x18, 0x17}},
        {"location hidden and side", 17, 7 * 19 + 14, {1, 0x1A, 0x19}},
        {"hex edge tile", 28, 9 * 13 + 1, {0x22, 0x21}},
        {"leader kills and in use", 34, 7 * 40 + 27, {0x16, 0x15, 1}},
        {"formation hq", 35, 3 * 60 + 20, {0x12, 0x11}},
        {"formation number", 35, 3 * 60 + 30, {0x14, 0x13}},
        {"formation in use", 35, 3 * 60 + 35, {1}},
        {"scenario missions and turn", 37, 13, {0, 3, 0, 12}},
        {"scenario prepared", 37, 471, {1}},
    };
    for (const FileBytesCase& c : cases) {
        const StagedChunk* chunk = FindStagedChunk(staged, c.chunk);
        ASSERT_NE(chunk, nullptr) << c.what;
        std::vector<uint8_t> got; // shorter when the chunk ends early
        // The second bound turns a chunk that is too short into a failed comparison instead of a
        // read past its end.
        for (std::size_t i = c.at; i < c.at + c.bytes.size() && i < chunk->bytes.size(); ++i)
            got.push_back(chunk->bytes[i]);
        EXPECT_EQ(got, c.bytes) << c.what;
    }
}

// An entry inserted into or dropped from a table shifts all later ones, so the names are sampled
// from index 0 up to 255.
TEST(Records, ClassTables) {
    EXPECT_STREQ(UnitClassName[0], "Fortifications");
    EXPECT_STREQ(UnitClassName[55], "HQ");
    EXPECT_STREQ(UnitClassName[126], "Gun APC");
    EXPECT_STREQ(UnitClassName[255], "Heavy Glider");
    // Demolition (228) counts with the armoured vehicles, not as foot
    // soldiers, in every rule of the game and in the tools alike.
    const struct {
        // The three properties are independent of each other: class 53 counts as armour yet moves
        // by air, and 228 is armour that moves on foot.
        int unitClass, category, turret, mobility;
    } cases[] = {
        {0, kCatArmour, 1, kMobFoot},       {13, kCatArmour, 1, kMobTracked},
        {27, kCatSoft, 0, kMobWheeled},     {1, kCatInfantry, 0, kMobFoot},
        {2, kCatSupport, 0, kMobFoot},      {6, kCatGun, 0, kMobFoot},
        {10, kCatArtillery, 0, kMobFoot},   {24, kCatCarrier, 1, kMobTracked},
        {42, kCatSoft, 0, kMobAssaultBoat}, {34, kCatCarrier, 1, kMobAmphibious},
        {53, kCatArmour, 0, kMobAir},       {198, kCatArtillery, 1, kMobBoat},
        {228, kCatArmour, 0, kMobFoot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitClassCategory[c.unitClass], c.category) << c.unitClass;
        EXPECT_EQ(UnitClassHasTurret[c.unitClass], c.turret) << c.unitClass;
        EXPECT_EQ(UnitClassMobility[c.unitClass], c.mobility) << c.unitClass;
    }
    // Covers the classes not sampled above. A class left without a category would read 0 and fail
    // the lower bound.
    for (int c = 0; c < kUnitClasses; ++c) {
        EXPECT_GE(UnitClassCategory[c], 1) << c;
        EXPECT_LE(UnitClassCategory[c], 7) << c;
    }
}
