#include "battle/rules/turnrecorder.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/hexorders.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/scrambler.h"
#include "data/stateranges.h"
#include "data/stateservices.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mempool.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

namespace {

std::string gLastNotice;
void RememberNotice(const char* text) {
    gLastNotice = text;
}

class SaveChunks : public GameFilesTest {
  protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        StateServices services;
        services.notice = RememberNotice;
        InstallStateServices(services);
        gLastNotice.clear();
    }
    void TearDown() override {
        InstallStateServices({});
        GameFilesTest::TearDown();
    }
    // A small state: a cleared battle with a few tables filled.
    void FillSmallState(uint32_t seed) {
        std::mt19937 rng(seed);
        for (auto& b : gHQ)
            b = static_cast<uint8_t>(rng());
        for (int i = 0; i < 594; ++i)
            ScenarioHeaderBytes()[i] = static_cast<uint8_t>(rng() % 5);
        for (uint8_t& owner : gScenario.objectiveOwner)
            owner = uint8_t(owner % 3);
        BringHeaderFieldsIn();
        for (int i = 0; i < kPrefSlots; ++i)
            gPref[i] = static_cast<int16_t>(rng() % 100);
        gMaxX = 60;
        gMaxY = 50;
        std::memset(gEmail.password, 0, sizeof gEmail.password);
        std::memset(gEmail.sideIsComputer, 0, sizeof gEmail.sideIsComputer);
    }
};

} // namespace

TEST_F(SaveChunks, TableRowsAndLists) {
    int rows = 0;
    for (const SaveChunkDescriptor& d : gSaveChunkTable)
        rows += d.id != 0;
    EXPECT_EQ(rows, 57);
    EXPECT_EQ(std::string(gSaveChunkTable[FindSaveChunk(61)].name), "PBEM DIGEST");
    for (int id : {44, 45, 46, 47, 0, -3, 62})
        EXPECT_EQ(FindSaveChunk(id), -1) << id;
    EXPECT_EQ(std::string(gSaveChunkTable[FindSaveChunk(55)].name), "PBEM BLOCK");
    EXPECT_EQ(gSaveChunkTable[FindSaveChunk(59)].sizeRule, 986002);
    SaveChunkList d = DefaultChunkList();
    for (uint32_t id = 1; id <= 60; ++id) {
        bool expected = id <= 43 || id == 51 || id == 52 || id == 53 || id == 54 || id == 56 ||
                        id == 57 || id == 59;
        EXPECT_EQ(ChunkInList(d, id), expected) << id;
    }
    SaveChunkList p = PbemGameChunkList();
    for (uint32_t id : {48u, 49u, 50u, 55u, 58u})
        EXPECT_TRUE(ChunkInList(p, id));
}

TEST_F(SaveChunks, FullBattleStateSavedLoadedAndSavedAgainIsIdentical) {
    FillBattleState(20261214);
    BringStateRangesIn();
    SaveChunkList list = PbemGameChunkList();
    ASSERT_EQ(WriteGameFile(5, 1, 2, &list), 1);
    auto before = SnapshotState(&list);
    ClearBattleState();
    ASSERT_NE(SnapshotState(&list), before);
    ASSERT_EQ(ReadGameFile(5, 1, 2, &list), 1);
    EXPECT_TRUE(SnapshotState(&list) == before) << "the loaded state differs";
    ASSERT_EQ(WriteGameFile(5, 1, 3, &list), 1);
    auto first = FileBytes("campaigns/C001s002.dat");
    auto second = FileBytes("campaigns/C001s003.dat");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the second save differs from the first";
    // The large, mostly repeating tables were packed.
    std::size_t full = 0;
    for (const SaveChunkDescriptor& row : gSaveChunkTable)
        full += row.sizeRule > 0 ? row.sizeRule : 0;
    EXPECT_LT(first.size(), full);
}

// Loading a saved game rebuilds its units from their orders of battle; the
// units, formations and leaders come back as they were saved.
TEST_F(SaveChunks, ASavedGameWithUnitsOfBothSidesLoadsAsItWasSaved) {
    MakeBattleWithUnits(dir_);
    const std::vector<uint8_t> units(reinterpret_cast<const uint8_t*>(gUnit),
                                     reinterpret_cast<const uint8_t*>(gUnit + kMaxUnits));
    const std::vector<uint8_t> forms(reinterpret_cast<const uint8_t*>(gForm),
                                     reinterpret_cast<const uint8_t*>(gForm + kMaxFormations));
    const std::vector<uint8_t> leaders(reinterpret_cast<const uint8_t*>(gLeader),
                                       reinterpret_cast<const uint8_t*>(gLeader + kMaxLeaders));
    ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, 1, 0, nullptr), 1);
    ClearBattleState();
    ASSERT_EQ(ReadGameFile(kSaveKindSavedGame, 1, 0, nullptr), 1);
    EXPECT_EQ(std::memcmp(units.data(), gUnit, units.size()), 0) << "the units differ";
    EXPECT_EQ(std::memcmp(forms.data(), gForm, forms.size()), 0) << "the formations differ";
    EXPECT_EQ(std::memcmp(leaders.data(), gLeader, leaders.size()), 0) << "the leaders differ";
    int perSide[2] = {};
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side < 2) {
            ++perSide[gUnit[u].side];
            EXPECT_GE(+gUnit[u].templateSlot, 0) << "unit " << u << " was not rebuilt";
        }
    EXPECT_EQ(perSide[0], 3);
    EXPECT_EQ(perSide[1], 3);
}

// What play set on a unit against its type comes back from a saved or PBEM
// game as the file holds it: an aircraft taken off the map as the battle
// began (off the map by class now, firing indirectly) and a glider's hulk
// that landed (no longer in the air). The load would give them their
// types' flags again, and the battle would go on with other units.
TEST_F(SaveChunks, ASavedGameKeepsWhatPlaySetOnItsUnits) {
    MakeBattleWithUnits(dir_);
    auto oob = TankAndSquadOob();
    oob->units[10].unitClass = 60; // a paratroop transport
    oob->units[20].unitClass = 47; // a glider
    WriteNationOob(dir_.path(), 12, *oob);
    gOobNation = -1;
    ClearOobCaches();
    int aircraft = -1, glider = -1;
    for (int u = 0; u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != 0) continue;
        RebuildUnitFromOob(u, true, true);
        (gUnit[u].oobType == 10 ? aircraft : glider) = u;
    }
    ASSERT_GE(aircraft, 0);
    ASSERT_GE(glider, 0);
    ASSERT_EQ(+gUnit[aircraft].airborne, 1);
    ASSERT_EQ(+gUnit[aircraft].offMapClass, 0);
    gUnit[aircraft].offMapClass = gUnit[aircraft].offMapNow = gUnit[aircraft].indirectFire = 1;
    gLoc[aircraft].x = gLoc[aircraft].y = -1;
    gUnit[glider].airborne = 0;
    gUnit[glider].status = kStatusAbandoned;
    gScenario.turn = 2;
    const std::vector<UnitRecord> units(gUnit, gUnit + kMaxUnits);
    for (int kind : {kSaveKindSavedGame, kSaveKindPbemGame}) {
        const std::vector<uint8_t> image = GameFileImageOf(kind, nullptr);
        ClearBattleState();
        ASSERT_EQ(ReadGameImage(kind, image, nullptr), 1) << kind;
        for (int u : {aircraft, glider}) {
            const UnitRecord& was = units[std::size_t(u)];
            EXPECT_EQ(+gUnit[u].offMapClass, +was.offMapClass) << "kind " << kind << ", unit " << u;
            EXPECT_EQ(+gUnit[u].offMapNow, +was.offMapNow) << "kind " << kind << ", unit " << u;
            EXPECT_EQ(+gUnit[u].indirectFire, +was.indirectFire)
                << "kind " << kind << ", unit " << u;
            EXPECT_EQ(+gUnit[u].airborne, +was.airborne) << "kind " << kind << ", unit " << u;
        }
        EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0) << "kind " << kind;
    }
}

// The file of the benchmark's full battle state has the bytes that every
// earlier writer gave it: its length and its FNV-1a hash were taken from the
// writer that packed byte by byte through a pack buffer of its own.
TEST_F(SaveChunks, FullBattleStateFileKeepsItsBytes) {
    FillBattleState(20261214);
    SaveChunkList list = PbemGameChunkList();
    ASSERT_EQ(WriteGameFile(5, 1, 2, &list), 1);
    auto bytes = FileBytes("campaigns/C001s002.dat");
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    EXPECT_EQ(bytes.size(), 1712952u);
    EXPECT_EQ(hash, 0xe9fd9994b43efde8ull);
}

// A file without a table its kind needs (the map; the scenario header and
// the units of every kind that holds a battle) is refused and changes
// nothing; the smallest is a 12-byte older header and an empty recording.
TEST_F(SaveChunks, FilesWithoutTheTablesTheirKindNeedsAreRefused) {
    using E = GameFileLoadError;
    FillSmallState(16);
    const SaveChunkList saved = SavedGameChunkList();
    const SaveChunkList mapSave = MapSaveChunkList();
    const SaveChunkList mapLoad = MapLoadChunkList();
    const SaveChunkList campaignMap = CampaignMapChunkList();
    const SaveChunkList pbem = PbemGameChunkList();
    auto without = [](SaveChunkList list, uint32_t id) {
        for (uint32_t& entry : list.ids)
            if (entry == id) entry = 0;
        return list;
    };
    std::vector<uint8_t> header(kGameFileHeaderText, kGameFileHeaderText + 15);
    header.resize(kGameFileHeaderSize, 0);
    std::vector<uint8_t> emptyRecording(kOldGameFileHeaderText, kOldGameFileHeaderText + 11);
    emptyRecording.push_back('1');
    for (uint8_t b : {49, 0, 0, 0, 0, 0, 0, 0, 0})
        emptyRecording.push_back(b);
    ASSERT_EQ(emptyRecording.size(), 21u);

    struct Case {
        const char* what;
        int kind, slot;
        const SaveChunkList* list; // read with; also written with unless `bytes`
        std::vector<uint8_t> bytes;
        SaveChunkList written = {};
        std::vector<uint8_t> appended = {}; // after the written file
    };
    const Case cases[] = {
        {"21 bytes: an empty recording", 1, 1, &saved, emptyRecording},
        {"saved game: header only", 1, 2, &saved, header},
        {"scenario: header only", 2, 3, nullptr, header},
        {"map: header only", 3, 4, &mapLoad, header},
        {"campaign battle: header only", 4, 5, nullptr, header},
        {"campaign map: header only", 5, 6, &campaignMap, header},
        {"PBEM game: header only", 6, 7, &pbem, header},
        {"tournament: header only", 7, 8, nullptr, header},
        {"saved game without units", 1, 10, &saved, {}, without(saved, 1)},
        {"saved game whose units are empty",
         1,
         16,
         &saved,
         {},
         without(saved, 1),
         {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"saved game without its header", 1, 11, &saved, {}, without(saved, 37)},
        {"scenario without the map width", 2, 12, nullptr, {}, without(DefaultChunkList(), 38)},
        {"map without hex records", 3, 13, &mapLoad, {}, without(mapSave, 8)},
        {"map without terrain ids", 3, 14, &mapLoad, {}, without(mapSave, 29)},
        {"campaign map without base tiles", 5, 15, &campaignMap, {}, without(campaignMap, 2)},
    };
    for (const Case& c : cases) {
        std::string rel;
        ASSERT_TRUE(MakeGameFilePath(rel, c.kind, c.slot, 1)) << c.what;
        if (c.bytes.empty()) {
            ASSERT_EQ(WriteGameFile(c.kind, c.slot, 1, &c.written), 1) << c.what;
            auto file = FileBytes(rel);
            file.insert(file.end(), c.appended.begin(), c.appended.end());
            WriteBytes(rel, file);
        } else {
            WriteBytes(rel, c.bytes);
        }
    }
    FillSmallState(17);
    const auto before = SnapshotState();
    for (const Case& c : cases) {
        E why = E::None;
        EXPECT_EQ(ReadGameFile(c.kind, c.slot, 1, c.list, &why), 0) << c.what;
        EXPECT_EQ(why, E::MissingChunk) << c.what;
        EXPECT_TRUE(SnapshotState() == before) << c.what;
    }

    // Maps need no battle; a list that asks for none of the needed tables
    // takes a header-only file and changes nothing.
    ASSERT_EQ(WriteGameFile(3, 20, 0, &mapSave), 1);
    EXPECT_EQ(ReadGameFile(3, 20, 0, &mapLoad), 1);
    const SaveChunkList prefsOnly = MakeChunkList({41});
    const auto state = SnapshotState();
    EXPECT_EQ(ReadGameFile(1, 2, 1, &prefsOnly), 1);
    EXPECT_TRUE(SnapshotState() == state);
}

// A recording chunk of no bytes holds no events: the game loads with no
// recording, also while the recorder is off, and nothing is copied from it.
TEST_F(SaveChunks, AnEmptyRecordingChunkIsNoRecording) {
    FillSmallState(18);
    const SaveChunkList saved = SavedGameChunkList();
    ASSERT_EQ(WriteGameFile(1, 4, 0, &saved), 1);
    auto file = FileBytes("saved games/ZrSv004.dat");
    for (uint8_t id : {49, 50})
        for (uint8_t b : {id, uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0), uint8_t(0),
                          uint8_t(0), uint8_t(0), uint8_t(0)})
            file.push_back(b);
    WriteBytes("saved games/ZrSv004.dat", file);
    for (uint8_t recorder : {1, 0}) {
        gRecorderEnabled = recorder;
        ClearBattleState();
        GameFileLoadError why = GameFileLoadError::MissingChunk;
        ASSERT_EQ(ReadGameFile(1, 4, 0, &saved, &why), 1) << int(recorder);
        EXPECT_EQ(why, GameFileLoadError::None);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(gRecBuffer[c], nullptr) << c;
            EXPECT_EQ(int(gRecChannel[c].writePos), 0) << c; // a packed field, read by value
        }
    }
}

// The recordings a file brings are the turns as they were recorded: what
// the load restores afterwards (a scenario's ID tags placed again, units
// rebuilt) is no event of a turn and adds nothing to them, and the channels
// record again after the load as they did before.
TEST_F(SaveChunks, TheLoadAddsNothingToTheRecordingsItBrings) {
    MakeBattleWithUnits(dir_);
    InstallRecorder(TurnRecorderService());
    for (int c = 0; c < 2; ++c)
        ASSERT_TRUE(OpenRecorderChannel(kRecorderBufferSize, c, 1));
    RecordEvent(kEventSound, 7);
    RecordEvent(kEventLocation, 1);
    PauseRecording(1);
    const int32_t written[2] = {gRecChannel[0].writePos, gRecChannel[1].writePos};
    ASSERT_GT(written[0], 0);
    const std::vector<uint8_t> recorded(gRecBuffer[0], gRecBuffer[0] + written[0]);
    const SaveChunkList list = SavedGameChunkList();
    for (int kind : {kSaveKindSavedGame, kSaveKindPbemGame, kSaveKindScenario}) {
        const std::vector<uint8_t> image = GameFileImageOf(kind, &list);
        ClearBattleState();
        ASSERT_EQ(ReadGameImage(kind, image, &list), 1) << kind;
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(+gRecChannel[c].writePos, written[c]) << kind << " channel " << c;
            EXPECT_EQ(+gRecChannel[c].recording, c == 0 ? 1 : 0) << kind << " channel " << c;
        }
        ASSERT_NE(gRecBuffer[0], nullptr);
        EXPECT_TRUE(std::equal(recorded.begin(), recorded.end(), gRecBuffer[0])) << kind;
    }
    InstallRecorder({});
}

// A saved or PBEM game's map objects come back as the battle left them: an
// ID tag the enemy spotted stays shown, a wreck's tag stays off the map and
// a stale stack count is not renumbered. A scenario places its units' tags
// again, hidden until spotted.
TEST_F(SaveChunks, ASavedGameKeepsTheIdTagsOfItsUnits) {
    MakeBattleWithUnits(dir_);
    RefreshUnitTagMarkers();
    const int spotted = 0, wreck = 1;
    gLoc[kIdTagBase + spotted].hidden = 0;
    gUnit[wreck].status = kStatusDestroyed;
    RemoveObject(kIdTagBase + wreck);
    gLoc[2].stackSize = 3;
    const std::vector<ObjectLocation> objects(gLoc, gLoc + kMaxObjects);
    for (int kind : {kSaveKindSavedGame, kSaveKindPbemGame}) {
        const std::vector<uint8_t> image = GameFileImageOf(kind, nullptr);
        ClearBattleState();
        ASSERT_EQ(ReadGameImage(kind, image, nullptr), 1) << kind;
        for (int o = 0; o < kMaxObjects; ++o)
            ASSERT_EQ(std::memcmp(&objects[std::size_t(o)], &gLoc[o], sizeof(ObjectLocation)), 0)
                << "kind " << kind << ", object " << o;
    }
    const std::vector<uint8_t> image = GameFileImageOf(kSaveKindScenario, nullptr);
    ClearBattleState();
    ASSERT_EQ(ReadGameImage(kSaveKindScenario, image, nullptr), 1);
    EXPECT_EQ(+gLoc[kIdTagBase + spotted].hidden, 1);
    EXPECT_EQ(+gLoc[kIdTagBase + wreck].x, +gLoc[wreck].x);
}

TEST_F(SaveChunks, Ids44To47SkippedOnWriteRefusedOnRead) {
    FillSmallState(1);
    SaveChunkList plain = DefaultChunkList();
    SaveChunkList with = plain;
    for (uint32_t id : {44u, 45u, 46u, 47u})
        AddChunkToList(with, id);
    ASSERT_EQ(WriteGameFile(5, 1, 1, &plain), 1);
    ASSERT_EQ(WriteGameFile(5, 1, 2, &with), 1);
    auto file = FileBytes("campaigns/C001s001.dat");
    EXPECT_EQ(file, FileBytes("campaigns/C001s002.dat"));

    // The same file with a chunk id 45 in the middle.
    std::vector<uint8_t> chunk = {45, 0, 0, 0, 1, 0, 0, 0, 0, 9};
    auto bad = file;
    bad.insert(bad.begin() + 20, chunk.begin(), chunk.end());
    WriteBytes("campaigns/C001s003.dat", bad);
    FillSmallState(2);
    auto before = SnapshotState();
    EXPECT_EQ(ReadGameFile(5, 1, 3, nullptr), 0);
    EXPECT_TRUE(SnapshotState() == before);
}

TEST_F(SaveChunks, OlderHeaderIsRead) {
    FillSmallState(3);
    ASSERT_EQ(WriteGameFile(5, 1, 1, nullptr), 1);
    auto file = FileBytes("campaigns/C001s001.dat");
    std::vector<uint8_t> old(file.begin(), file.begin() + 11);
    old.push_back('7');
    old.insert(old.end(), file.begin() + 20, file.end());
    WriteBytes("campaigns/C001s002.dat", old);
    int16_t hq0 = gHQ[0];
    std::memset(gHQ, 0, sizeof gHQ);
    ASSERT_EQ(ReadGameFile(5, 1, 2, nullptr), 1);
    EXPECT_EQ(gHQ[0], hq0);
}

TEST_F(SaveChunks, PreferenceMergeOnLoad) {
    // Which of the file's preference slots stay after the load.
    enum class FromFile { None, BattleSlots, All };
    struct Case {
        const char* what;
        int kind;
        uint8_t computer; // gEmail's computer flag of player 2 in the file
        FromFile kept;
    };
    const Case cases[] = {
        {"saved game of two humans", 1, 0, FromFile::BattleSlots},
        {"saved game against the computer", 1, 1, FromFile::None},
        {"scenario", 2, 0, FromFile::None},
        {"map", 3, 0, FromFile::All},
        {"campaign battle", 4, 0, FromFile::None},
        {"campaign battle's map", 5, 0, FromFile::All},
        {"PBEM game of two humans", 6, 0, FromFile::BattleSlots},
        {"tournament scenario", 7, 0, FromFile::All},
        {"tournament scenario against the computer", 7, 1, FromFile::All},
    };
    for (const Case& c : cases) {
        ClearBattleState();
        FillSmallState(4);
        gEmail.sideIsComputer[1] = c.computer;
        for (int s = 0; s < kPrefSlots; ++s)
            gPref[s] = static_cast<int16_t>(s); // the file's
        ASSERT_EQ(WriteGameFile(c.kind, 3, 1, nullptr), 1) << c.what;
        for (int s = 0; s < kPrefSlots; ++s)
            gPref[s] = static_cast<int16_t>(500 + s); // the player's
        ASSERT_EQ(ReadGameFile(c.kind, 3, 1, nullptr), 1) << c.what;
        for (int s = 0; s < kPrefSlots; ++s) {
            const bool fromFile =
                c.kept == FromFile::All || (c.kept == FromFile::BattleSlots && IsBattlePrefSlot(s));
            ASSERT_EQ(gPref[s], fromFile ? s : 500 + s) << c.what << " slot " << s;
        }
    }
}

TEST_F(SaveChunks, ScenarioLoadClearsTheTurnAndRefusesPasswords) {
    FillSmallState(5);
    ScenarioHeaderBytes()[16] = 7;
    ASSERT_EQ(WriteGameFile(2, 4, 0, nullptr), 1);
    ScenarioHeaderBytes()[16] = 3;
    ASSERT_EQ(ReadGameFile(2, 4, 0, nullptr), 1);
    EXPECT_EQ(ScenarioHeaderBytes()[16], 0);

    // A scenario file that carries a password (a PBEM game put in its place).
    SetPbemPassword(1, "bravo");
    ASSERT_EQ(WriteGameFile(6, 4, 0, nullptr), 1);
    ClearPbemPassword(1);
    auto pbem = FileBytes("PBEM Games/ZrEml004.dat");
    WriteBytes("scenarios/zrscn005.dat", pbem);
    auto before = SnapshotState();
    EXPECT_EQ(ReadGameFile(2, 5, 0, nullptr), 0);
    EXPECT_TRUE(SnapshotState() == before);
}

TEST_F(SaveChunks, RefusedLoadsChangeNothing) {
    FillSmallState(6);
    // A map width outside 20..160.
    gMaxX = 10;
    ASSERT_EQ(WriteGameFile(5, 1, 1, nullptr), 1);
    gMaxX = 60;
    gMaxY = 250;
    ASSERT_EQ(WriteGameFile(5, 1, 2, nullptr), 1);
    gMaxY = 50;
    // A recording while the recorder is off.
    ASSERT_TRUE(OpenRecorderChannel(kRecorderBufferSize, 0, 1));
    gRecChannel[0].writePos = 100;
    SaveChunkList saved = SavedGameChunkList();
    ASSERT_EQ(WriteGameFile(5, 1, 3, &saved), 1);

    FillSmallState(7);
    gRecorderEnabled = 0;
    auto before = SnapshotState();
    EXPECT_EQ(ReadGameFile(5, 1, 1, nullptr), 0);
    EXPECT_EQ(ReadGameFile(5, 1, 2, nullptr), 0);
    EXPECT_EQ(ReadGameFile(5, 1, 3, &saved), 0);
    EXPECT_EQ(ReadGameFile(5, 1, 9, nullptr), 0) << "missing file";
    EXPECT_EQ(ReadGameFile(8, 1, 1, nullptr), 0) << "unknown kind";
    EXPECT_EQ(ReadGameFile(1, -1, 0, nullptr), 0);
    EXPECT_TRUE(SnapshotState() == before);
    gRecorderEnabled = 1;
    EXPECT_EQ(ReadGameFile(5, 1, 3, &saved), 1);
    ASSERT_NE(gRecBuffer[0], nullptr);
    EXPECT_EQ(gRecChannel[0].writePos, 100);
    EXPECT_EQ(WriteGameFile(0, 1, 1, nullptr), 0);
    EXPECT_EQ(WriteGameFile(9, 1, 1, nullptr), 0);
    EXPECT_EQ(WriteGameFile(1, -2, 0, nullptr), 0);
}

TEST_F(SaveChunks, NoRoomForARecordingFailsBeforeAnyTableChanges) {
    FillSmallState(12);
    ASSERT_TRUE(OpenRecorderChannel(kRecorderBufferSize, 1, 1));
    gRecChannel[1].writePos = 5000;
    SaveChunkList saved = SavedGameChunkList();
    ASSERT_EQ(WriteGameFile(5, 1, 1, &saved), 1);
    CloseRecorderChannel(1); // nothing left that a load could free
    FillSmallState(13);
    SaveChunkList tables = DefaultChunkList();
    auto before = SnapshotState(&tables);
    void* hog = PoolAlloc(static_cast<uint32_t>(PoolFreeTotal() - 100000));
    ASSERT_NE(hog, nullptr);
    GameFileLoadError why = GameFileLoadError::None;
    EXPECT_EQ(ReadGameFile(5, 1, 1, &saved, &why), 0);
    EXPECT_EQ(why, GameFileLoadError::NoRecorderMemory);
    EXPECT_TRUE(SnapshotState(&tables) == before);
    PoolFree(hog);
    EXPECT_EQ(ReadGameFile(5, 1, 1, &saved, &why), 1);
    EXPECT_EQ(why, GameFileLoadError::None);
    EXPECT_EQ(int(gRecChannel[1].writePos), 5000);
}

// Each refused file names why it was refused, and leaves every table as it was.
TEST_F(SaveChunks, RefusedFilesNameTheirReason) {
    using E = GameFileLoadError;
    FillSmallState(14);
    const SaveChunkList small = MakeChunkList({10, 12, 13, 16, 30, 31, 33, 36, 37, 38, 39, 41});
    ASSERT_EQ(WriteGameFile(5, 1, 1, &small), 1);
    const auto good = FileBytes("campaigns/C001s001.dat");
    // Files the game writes whole but may not read back.
    gMaxX = 10;
    ASSERT_EQ(WriteGameFile(5, 1, 2, &small), 1);
    gMaxX = 60;
    gMaxY = 250;
    ASSERT_EQ(WriteGameFile(5, 1, 3, &small), 1);
    gMaxY = 50;
    ASSERT_TRUE(OpenRecorderChannel(kRecorderBufferSize, 0, 1));
    gRecChannel[0].writePos = 100;
    const SaveChunkList recorded = MakeChunkList({38, 39, 48, 49});
    ASSERT_EQ(WriteGameFile(5, 1, 4, &recorded), 1);
    SetPbemPassword(1, "bravo");
    ASSERT_EQ(WriteGameFile(6, 4, 0, nullptr), 1);
    WriteBytes("scenarios/zrscn004.dat", FileBytes("PBEM Games/ZrEml004.dat"));
    ClearPbemPassword(1);
    // A finished battle's game file in a scenario slot, and one whose turn
    // ends the battle.
    gScenario.phase = 5;
    ASSERT_EQ(WriteGameFile(2, 5, 0, nullptr), 1);
    gScenario.phase = 3;
    gScenario.turn = 99;
    ASSERT_EQ(WriteGameFile(2, 6, 0, nullptr), 1);
    gScenario.turn = 0;
    WriteBytes("campaigns/C001s005.dat", {});
    std::filesystem::resize_file(dir_.path() / "campaigns/C001s005.dat", 24u * 1000 * 1000 + 1);

    // Damaged copies of the sound file: a chunk is 4 bytes of id, 4 of
    // length and a packed flag, then its bytes (gBeach, id 16, holds one).
    auto inserted = [&](std::vector<uint8_t> chunk) {
        auto v = good;
        v.insert(v.begin() + kGameFileHeaderSize, chunk.begin(), chunk.end());
        return v;
    };
    auto header = good;
    header[0] ^= 0xFF;
    auto cut = good;
    cut.resize(cut.size() - 1);
    auto cutHeader = good;
    cutHeader.resize(kGameFileHeaderSize + 5);

    struct Case {
        const char* what;
        int kind, slot, battle;
        std::vector<uint8_t> bytes; // the slot's file, written first when not empty
        E expect;
        const SaveChunkList* list = nullptr;
    };
    const Case cases[] = {
        {"missing file", 5, 1, 9, {}, E::Missing},
        {"unknown kind", 8, 1, 1, {}, E::BadPath},
        {"negative slot", 1, -1, 0, {}, E::BadPath},
        {"larger than any game file", 5, 1, 5, {}, E::TooLarge},
        {"damaged header", 5, 1, 10, header, E::BadHeader},
        {"cut inside the last chunk", 5, 1, 11, cut, E::ShortRead},
        {"cut inside a chunk header", 5, 1, 12, cutHeader, E::ShortRead},
        {"chunk id 45", 5, 1, 13, inserted({45, 0, 0, 0, 1, 0, 0, 0, 0, 9}), E::UnknownChunk},
        {"5 bytes for gBeach", 5, 1, 14, inserted({16, 0, 0, 0, 5, 0, 0, 0, 0, 1, 2, 3, 4, 5}),
         E::TooLong},
        {"packed run past gBeach", 5, 1, 15, inserted({16, 0, 0, 0, 2, 0, 0, 0, 1, 128 + 9, 7}),
         E::BadPacking},
        {"map width 10", 5, 1, 2, {}, E::MapSizeOutOfRange},
        {"map height 250", 5, 1, 3, {}, E::MapSizeOutOfRange},
        {"recording, recorder off", 5, 1, 4, {}, E::RecordingWithRecorderOff, &recorded},
        {"scenario with a password", 2, 4, 0, {}, E::ScenarioWithPasswords},
        {"scenario of a battle scored", 2, 5, 0, {}, E::BattleOver},
        {"scenario at the turn that ends it", 2, 6, 0, {}, E::BattleOver},
        {"no units and no map", 5, 1, 1, {}, E::MissingChunk},
    };
    FillSmallState(15);
    gRecorderEnabled = 0;
    const auto before = SnapshotState();
    std::set<std::string> texts;
    for (const Case& c : cases) {
        if (!c.bytes.empty()) {
            std::string rel;
            ASSERT_TRUE(MakeGameFilePath(rel, c.kind, c.slot, c.battle)) << c.what;
            WriteBytes(rel, c.bytes);
        }
        E why = E::None;
        EXPECT_EQ(ReadGameFile(c.kind, c.slot, c.battle, c.list, &why), 0) << c.what;
        EXPECT_EQ(why, c.expect) << c.what;
        why = E::None;
        EXPECT_EQ(ReadGameFileTables(c.kind, c.slot, c.battle, c.list, &why), 0) << c.what;
        EXPECT_EQ(why, c.expect) << c.what;
        EXPECT_TRUE(SnapshotState() == before) << c.what;
        texts.insert(GameFileLoadErrorText(c.expect));
    }
    // The log tells every reason apart.
    std::set<E> reasons;
    for (const Case& c : cases)
        reasons.insert(c.expect);
    EXPECT_EQ(texts.size(), reasons.size());
    EXPECT_EQ(texts.count(GameFileLoadErrorText(E::None)), 0u);

    E why = E::Missing;
    ASSERT_EQ(ReadGameFile(5, 1, 1, &small, &why), 1);
    EXPECT_EQ(why, E::None);
}

TEST_F(SaveChunks, LinksOutsideTheirTablesBecomeNone) {
    FillSmallState(8);
    gUnit[3].passenger = 1000;
    gUnit[3].carrier = -7;
    gUnit[4].formation = 400;
    gUnit[5].target = 1005;
    gUnit[6].target = 1500;
    gForm[2].hq = 2000;
    gLeader[9].unit = 1000;
    ASSERT_EQ(WriteGameFile(5, 1, 1, nullptr), 1);
    ClearBattleState();
    ASSERT_EQ(ReadGameFile(5, 1, 1, nullptr), 1);
    EXPECT_EQ(gUnit[3].passenger, -1);
    EXPECT_EQ(gUnit[3].carrier, -1);
    EXPECT_EQ(gUnit[4].formation, -1);
    EXPECT_EQ(int(gUnit[5].target), 1005);
    EXPECT_EQ(gUnit[6].target, -1);
    EXPECT_EQ(gForm[2].hq, -1);
    EXPECT_EQ(gLeader[9].unit, -1);
}

TEST_F(SaveChunks, PbemAndTournamentFilesAreScrambledAndReadWithoutTouchingTheDisk) {
    FillSmallState(9);
    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "bravo");
    SaveChunkList list = PbemGameChunkList();
    ASSERT_EQ(WriteGameFile(6, 2, 0, &list), 1);
    EXPECT_EQ(ScenarioHeaderBytes()[459], 1);
    const char* rel = "PBEM Games/ZrEml002.dat";
    EXPECT_TRUE(IsGameFileScrambled((dir_.path() / rel).c_str()));
    auto onDisk = FileBytes(rel);
    ClearBattleState();
    ASSERT_EQ(ReadGameFile(6, 2, 0, &list), 1);
    EXPECT_TRUE(CheckPbemPassword(0, "alpha"));
    EXPECT_EQ(FileBytes(rel), onDisk) << "a read never changes the file";

    // The writer's refusals while a password is set.
    EXPECT_EQ(WriteGameFile(7, 2, 0, nullptr), 0);
    EXPECT_EQ(gLastNotice, "File save failed!.  Press any key to continue ...");
    EXPECT_EQ(WriteGameFile(1, 2, 0, nullptr), 0);
    EXPECT_EQ(
        gLastNotice,
        "Email Games may only be saved in first 5 slots.  Press any key to continue playing...");

    ClearPbemPassword(0);
    ASSERT_EQ(WriteGameFile(7, 2, 0, nullptr), 1);
    EXPECT_TRUE(IsGameFileScrambled((dir_.path() / "Tournaments/ZrTScn002.dat").c_str()));
    ASSERT_EQ(ReadGameFile(7, 2, 0, nullptr), 1);

    // A PBEM game against the computer is written plain.
    gSideIsComputer[1] = 1;
    SetPbemPassword(0, "alpha");
    ASSERT_EQ(WriteGameFile(6, 3, 0, nullptr), 1);
    EXPECT_EQ(ScenarioHeaderBytes()[459], 0);
    EXPECT_FALSE(IsGameFileScrambled((dir_.path() / "PBEM Games/ZrEml003.dat").c_str()));
}

// Seeded damage to real game files: truncated, oversized and randomly damaged
// files never crash; a refused file leaves every table as it was.
TEST_F(SaveChunks, DamagedFilesNeverCrashOrChangeTheState) {
    FillSmallState(10);
    // The small tables only, so that each round stays quick.
    SaveChunkList small = MakeChunkList({10, 12, 13, 30, 31, 33, 36, 37, 38, 39, 41, 54});
    ASSERT_EQ(WriteGameFile(5, 1, 1, &small), 1);
    auto good = FileBytes("campaigns/C001s001.dat");
    FillSmallState(11);
    auto before = SnapshotState();
    std::mt19937 rng(777);
    for (int round = 0; round < 2000; ++round) {
        auto v = good;
        switch (round % 3) {
        case 0:
            v.resize(21 + rng() % (v.size() - 21));
            break;
        case 1:
            for (int i = 0, n = 1 + static_cast<int>(rng() % 64); i < n; ++i)
                v.push_back(static_cast<uint8_t>(rng()));
            break;
        case 2:
            for (int i = 0, n = 1 + static_cast<int>(rng() % 6); i < n; ++i)
                v[rng() % v.size()] = static_cast<uint8_t>(rng());
            break;
        }
        WriteBytes("campaigns/C001s002.dat", v);
        if (ReadGameFile(5, 1, 2, &small) == 0) {
            ASSERT_TRUE(StateEquals(before)) << "round " << round;
        } else {
            // A damage that left a sound file: take the state it gave as the new reference.
            before = SnapshotState();
        }
    }
}

// A saved game of a campaign in play and a campaign battle file whose field
// lies outside the range the state checker holds it to are refused naming
// the field, and the battle already loaded stays exactly as it was; the
// value at the end of the range loads.
TEST_F(SaveChunks, AFieldOutsideItsRangeRefusesTheFile) {
    MakeBattleWithUnits(dir_);
    gScenario.campaignRunning = 1;
    gScenario.phase = 3;
    gCampNum = 3;
    gCamp = 1;
    int unit = 0;
    while (!gUnit[unit].inUse || gUnit[unit].side != 0)
        ++unit;
    const int form = gUnit[unit].formation;
    const std::string name = StateUnitName(gUnit[unit], unit);
    ASSERT_EQ(gMaxX, 100);
    ASSERT_EQ(gMaxY, 80);
    struct Row {
        const char* what;
        std::function<void(int)> set;
        int outside, inside;
        std::string field; // the refusal's text after "a field is outside its range: "
    };
    const Row rows[] = {
        {"objective owner",
         [](int v) {
             gScenario.objectiveX[3] = 10;
             gScenario.objectiveY[3] = 12;
             gScenario.objectiveOwner[3] = uint8_t(v);
         },
         6, 2, "objective 3 at 10,12 has owner 6 outside 0..2"},
        {"hull facing", [&](int v) { gUnit[unit].hullFacing = int16_t(v); }, 360, 359,
         name + " has hull facing 360 outside 0..359"},
        {"turret facing", [&](int v) { gUnit[unit].turretFacing = int16_t(v); }, -1, 0,
         name + " has turret facing -1 outside 0..359"},
        {"unit on the map's edge", [&](int v) { gLoc[unit].x = int16_t(v); }, 99, 98,
         name + " stands at 99,5 outside the inner hexes 1..98 x 1..78"},
        {"way-point",
         [&](int v) {
             gWay[form][2] = {int16_t(v), 4};
         },
         0, 1,
         "formation " + std::to_string(form) +
             " has 1 way-points neither on the map nor -1,-1, the first (2) at 0,4"},
        {"bombardment hex",
         [&](int v) {
             gUnit[unit].target = kOrderBombard;
             gUnit[unit].missionX = 10;
             gUnit[unit].missionY = uint8_t(v);
         },
         79, 78, name + " has order 1001 at hex 10,79 off the map"},
        {"priority target",
         [](int v) {
             gPri[1][4] = {1, 0, 12, int16_t(v)};
         },
         0, 1, "priority target 4 of side 1 at hex 12,0 lies off the map"},
    };
    const SaveChunkList saved = SavedGameChunkList();
    struct Kind {
        const char* what;
        int kind, slot, battle;
        const SaveChunkList* list;
    } kinds[] = {{"saved campaign game", kSaveKindSavedGame, 2, 0, &saved},
                 {"campaign battle", kSaveKindCampaignBattle, 4, 1, nullptr}};
    using E = GameFileLoadError;
    for (const Kind& k : kinds)
        ASSERT_EQ(WriteGameFile(k.kind, 8, k.battle, k.list), 1) << k.what;
    for (const Kind& k : kinds)
        for (const Row& r : rows) {
            const std::string what = std::string(k.what) + ", " + r.what;
            ASSERT_EQ(ReadGameFile(k.kind, 8, k.battle, k.list), 1) << what;
            r.set(r.outside);
            ASSERT_EQ(WriteGameFile(k.kind, k.slot, k.battle, k.list), 1) << what;
            r.set(r.inside);
            ASSERT_EQ(WriteGameFile(k.kind, 9, k.battle, k.list), 1) << what;
            // Another battle is loaded when the file is read.
            FillSmallState(21);
            const auto before = SnapshotState();
            E why = E::None;
            EXPECT_EQ(ReadGameFile(k.kind, k.slot, k.battle, k.list, &why), 0) << what;
            EXPECT_EQ(why, E::FieldOutOfRange) << what;
            EXPECT_EQ(std::string(GameFileLoadErrorText(why)),
                      "a field is outside its range: " + r.field)
                << what;
            EXPECT_TRUE(StateEquals(before)) << what;
            // At the end of its range the field loads.
            EXPECT_EQ(ReadGameFile(k.kind, 9, k.battle, k.list, &why), 1)
                << what << ": " << GameFileLoadErrorText(why);
        }
}

// A scenario's header field outside its range (a nation without a name, a
// month or mission past the tables that name them, a game of no turns...)
// refuses the scenario and the tournament naming the field, and leaves the
// battle already loaded as it was; the ends of the range load. A game in
// play is not held to them (a finished campaign's year stands past its
// last), nor is a map file's header, which is no battle's.
TEST_F(SaveChunks, AHeaderFieldOutsideItsRangeRefusesTheBattle) {
    MakeBattleWithUnits(dir_);
    BringHeaderFieldsIn();
    struct Row {
        const char* field;
        std::function<void(int)> set;
        int low, high, most; // the range, and the most the field can hold
    };
    ScenarioHeader& h = gScenario;
    const Row rows[] = {
        {"player 1's nation", [&](int v) { h.nation[0] = uint8_t(v); }, 0, 51, 255},
        {"player 2's nation", [&](int v) { h.nation[1] = uint8_t(v); }, 0, 51, 255},
        {"year", [&](int v) { h.year = uint8_t(v); }, 30, 46, 255},
        {"month", [&](int v) { h.month = uint8_t(v); }, 1, 12, 255},
        {"player 1's mission", [&](int v) { h.mission[0] = uint8_t(v); }, 0, 3, 255},
        {"player 2's mission", [&](int v) { h.mission[1] = uint8_t(v); }, 0, 3, 255},
        {"game length", [&](int v) { h.gameLength = uint8_t(v); }, 1, 90, 255},
        {"visibility", [&](int v) { h.visibility = uint8_t(v); }, 0, 99, 255},
        {"location", [&](int v) { h.location = uint16_t(v); }, 0, 999, 65535},
        {"season", [&](int v) { h.season = uint8_t(v); }, 0, 2, 255},
        {"wind", [&](int v) { h.wind = uint8_t(v); }, 0, 5, 255},
        {"player 1's map edge", [&](int v) { h.mapEdge[0] = uint8_t(v); }, 0, 1, 255},
        {"player 2's map edge", [&](int v) { h.mapEdge[1] = uint8_t(v); }, 0, 1, 255},
        {"player 1's deployment line", [&](int v) { h.userCampaignBattle[0] = int16_t(v); }, 0, 159,
         32767},
        {"player 2's deployment line", [&](int v) { h.userCampaignBattle[1] = int16_t(v); }, 0, 159,
         32767},
    };
    struct Kind {
        const char* what;
        int kind;
    } kinds[] = {{"scenario", kSaveKindScenario}, {"tournament", kSaveKindTournament}};
    using E = GameFileLoadError;
    const std::vector<uint8_t> sound(ScenarioHeaderBytes(), ScenarioHeaderBytes() + 594);
    for (const Kind& k : kinds)
        for (const Row& r : rows) {
            std::vector<int> values = {r.low, r.high, r.high + 1, r.most};
            if (r.low > 0) values.insert(values.begin(), {0, r.low - 1});
            if (r.most == 32767) values.push_back(-1); // a signed field
            for (int v : values) {
                const std::string what =
                    std::string(k.what) + ", " + r.field + " " + std::to_string(v);
                std::memcpy(ScenarioHeaderBytes(), sound.data(), sound.size());
                r.set(v);
                ASSERT_EQ(WriteGameFile(k.kind, 6, 0, nullptr), 1) << what;
                // Another battle is loaded when the file is read.
                FillSmallState(22);
                const auto before = SnapshotState();
                E why = E::None;
                const bool inside = v >= r.low && v <= r.high;
                EXPECT_EQ(ReadGameFile(k.kind, 6, 0, nullptr, &why), inside ? 1 : 0) << what;
                if (inside) continue;
                EXPECT_EQ(why, E::FieldOutOfRange) << what;
                EXPECT_EQ(std::string(GameFileLoadErrorText(why)),
                          "a field is outside its range: " + std::string(r.field) + " " +
                              std::to_string(v) + " outside " + std::to_string(r.low) + ".." +
                              std::to_string(r.high))
                    << what;
                EXPECT_TRUE(StateEquals(before)) << what;
            }
        }
    GameFileLoadError why = GameFileLoadError::None;
    std::memcpy(ScenarioHeaderBytes(), sound.data(), sound.size());
    h.year = 47;
    ASSERT_EQ(WriteGameFile(kSaveKindSavedGame, 6, 0, nullptr), 1);
    EXPECT_EQ(ReadGameFile(kSaveKindSavedGame, 6, 0, nullptr, &why), 1)
        << GameFileLoadErrorText(why);
    // A map's header, cleared as a new map's is, loads.
    std::memset(ScenarioHeaderBytes(), 0, 594);
    ASSERT_EQ(WriteGameFile(kSaveKindMap, 6, 0, nullptr), 1);
    EXPECT_EQ(ReadGameFile(kSaveKindMap, 6, 0, nullptr, &why), 1) << GameFileLoadErrorText(why);
}
