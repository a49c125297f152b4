#include "data/savechunks.h"
#include "data/groundwrites.h"

#include "common/safefile.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/battleworkblock.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/pbemdigest.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/scrambler.h"
#include "data/stateranges.h"
#include "data/stateservices.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/backend.h"
#include "platform/filefailure.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <cstring>
#include <string>

namespace {

// A row that writes a table whole.
template <typename T> SaveChunkDescriptor Table(uint32_t id, T& table, const char* name) {
    return MakeChunkRow(id, &table, static_cast<int32_t>(sizeof(T)), name);
}

// Rows of the recorder's recorded events.
constexpr uint32_t kChunkRecording0 = 49;
constexpr uint32_t kChunkRecording1 = 50;
constexpr uint32_t kChunkEmail = 33;
constexpr uint32_t kChunkMaxX = 38;
constexpr uint32_t kChunkMaxY = 39;
constexpr uint32_t kChunkUnits = 1;
constexpr uint32_t kChunkPlaces = 17;
constexpr uint32_t kChunkWayPoints = 18;
constexpr uint32_t kChunkHeader = 37;
constexpr uint32_t kChunkPriorityTargets = 40;

// The chunks without which a file is no file of its kind: every kind holds a
// map (its size, base tiles, hex records and terrain ids); every kind but
// the maps also holds a battle (the scenario header and the units).
constexpr uint32_t kMapChunks[] = {2, 8, 29, kChunkMaxX, kChunkMaxY};
constexpr uint32_t kBattleChunks[] = {1, 37};

// Points the row of recorder channel c's chunk (49 or 50) at nothing, with
// room to read a whole recording; null when the table has no such row.
SaveChunkDescriptor* ClearRecordingRow(int c) {
    int row = FindSaveChunk(static_cast<int>(kChunkRecording0) + c);
    if (row < 0) return nullptr;
    SaveChunkDescriptor& d = gSaveChunkTable[row];
    d.address = nullptr;
    d.sizeRule = kChunkSizeNothing;
    d.loadCapacity = kRecorderBufferSize;
    return &d;
}

// The image of the last file written: its room is kept for the next save.
GameFileImage gSaveImage;
// The last file read and its chunks: their room is kept for the next load.
std::vector<uint8_t> gLoadImage;
std::vector<StagedChunk> gLoadStaging;

bool TwoHumansWithPassword() {
    return gSideIsComputer[0] == 0 && gSideIsComputer[1] == 0 && PbemPasswordSet(0);
}

} // namespace

// Each table has the size its chunk has in every game file.
static_assert(sizeof gUnit == 261000);
static_assert(sizeof gTerrain == 64000);
static_assert(sizeof gRiver == 64000);
static_assert(sizeof gRoad == 64000);
static_assert(sizeof gPaved == 64000);
static_assert(sizeof gField == 64000);
static_assert(sizeof gSmoke == 64000);
static_assert(sizeof gBlock == 480000);
static_assert(sizeof gMine == 32000);
static_assert(sizeof gMineBuy2 == 4);
static_assert(sizeof gLosList == 1000000);
static_assert(sizeof gMineBuy == 2);
static_assert(sizeof gAllowed == 2);
static_assert(sizeof gSpent == 2);
static_assert(sizeof gCamp == 2);
static_assert(sizeof gBeach == 1);
static_assert(sizeof gLoc == 608000);
static_assert(sizeof gWay == 200000);
static_assert(sizeof gFormCon == 400);
static_assert(sizeof gWideRiver == 1);
static_assert(sizeof gCampNum == 1);
static_assert(sizeof gMech == 2);
static_assert(sizeof gNameUsed == 9900);
static_assert(sizeof gLeadExp == 4000);
static_assert(sizeof gUnitExp == 1000);
static_assert(sizeof gMoney == 4);
static_assert(sizeof gSpecialBattle == 2);
static_assert(sizeof gEdge == 416000);
static_assert(sizeof gTerId == 64000);
static_assert(sizeof gMapName == 100);
static_assert(sizeof gScenName == 100);
static_assert(sizeof gScenNotes == 2);
static_assert(sizeof gEmail == 27);
static_assert(sizeof gLeader == 40000);
static_assert(sizeof gForm == 24000);
static_assert(sizeof gHQ == 780);
static_assert(sizeof gScenario == 594);
static_assert(sizeof gMaxX == 4);
static_assert(sizeof gMaxY == 4);
static_assert(sizeof gPri == 120);
static_assert(sizeof gPref == 200);
static_assert(sizeof gCompDeploy == 2);
static_assert(sizeof gCompBuy == 2);
static_assert(sizeof gRecChannel == 72);
static_assert(sizeof gAirControl == 2);
static_assert(sizeof gDragon == 32000);
static_assert(sizeof gUsrCampNum == 2);
static_assert(sizeof gMapText == 6400);
static_assert(sizeof gPbemBlock == 552);
static_assert(sizeof gWire == 32000);
static_assert(sizeof gMineDetect == 32000);
static_assert(sizeof gPBEMMode == 4);
static_assert(sizeof gExtraBlock == 986002);
static_assert(sizeof gMoney2 == 8);

// clang-format off
SaveChunkDescriptor gSaveChunkTable[kSaveChunkSlots] = {
    Table(1, gUnit, "gUnit"),
    Table(2, gTerrain, "gTerrain"),
    Table(3, gRiver, "gRiver"),
    Table(4, gRoad, "gRoad"),
    Table(5, gPaved, "gPaved"),
    Table(6, gField, "gField"),
    Table(7, gSmoke, "gSmoke"),
    Table(8, gBlock, "gBlock"),
    Table(9, gMine, "gMine"),
    Table(10, gMineBuy2, "gMineBuy2"),
    Table(11, gLosList, "gLosList"),
    Table(12, gMineBuy, "gMineBuy"),
    Table(13, gAllowed, "gAllowed"),
    Table(14, gSpent, "gSpent"),
    Table(15, gCamp, "gCamp"),
    Table(16, gBeach, "gBeach"),
    Table(17, gLoc, "gLoc"),
    Table(18, gWay, "gWay"),
    Table(19, gFormCon, "gFormCon"),
    Table(20, gWideRiver, "gWideRiver"),
    Table(21, gCampNum, "gCampNum"),
    Table(22, gMech, "gMech"),
    Table(23, gNameUsed, "gNameUsed"),
    Table(24, gLeadExp, "gLeadExp"),
    Table(25, gUnitExp, "gUnitExp"),
    Table(26, gMoney, "gMoney"),
    Table(27, gSpecialBattle, "gSpecialBattle"),
    Table(28, gEdge, "gEdge"),
    Table(29, gTerId, "gTerId"),
    Table(30, gMapName, "gMapName"),
    Table(31, gScenName, "gScenName"),
    Table(32, gScenNotes, "gScenNotes"),
    Table(33, gEmail, "gEmail"),
    Table(34, gLeader, "gLeader"),
    Table(35, gForm, "gForm"),
    Table(36, gHQ, "gHQ"),
    Table(37, gScenario, "gScenario"),
    Table(38, gMaxX, "gMaxX"),
    Table(39, gMaxY, "gMaxY"),
    Table(40, gPri, "gPri"),
    Table(41, gPref, "gPref"),
    Table(42, gCompDeploy, "gCompDeploy"),
    Table(43, gCompBuy, "gCompBuy"),
    Table(48, gRecChannel, "gRecChannel"),
    MakeChunkRow(49, nullptr, kChunkSizeNothing, "NULL"),
    MakeChunkRow(50, nullptr, kChunkSizeNothing, "NULL-2"),
    Table(51, gAirControl, "gAirControl"),
    Table(52, gDragon, "gDragon"),
    Table(53, gUsrCampNum, "gUsrCampNum"),
    Table(54, gMapText, "gMapText"),
    Table(55, gPbemBlock, "PBEM BLOCK"),
    Table(56, gWire, "gWire"),
    Table(57, gMineDetect, "gMineDetect"),
    Table(58, gPBEMMode, "gPBEMMode"),
    Table(59, gExtraBlock, "gExtraBlock"),
    Table(60, gMoney2, "gMoney2"),
    MakeChunkRow(kChunkPbemDigest, nullptr, kChunkSizeNothing, "PBEM DIGEST", kPbemDigestSize),
};
// clang-format on

SaveChunkList DefaultChunkList() {
    // Made once: every load of a kind without a list of its own reads by it.
    static const SaveChunkList list = [] {
        SaveChunkList l;
        for (uint32_t id = 1; id <= 43; ++id)
            AddChunkToList(l, id);
        for (uint32_t id : {51u, 52u, 53u, 54u, 56u, 57u, 59u})
            AddChunkToList(l, id);
        return l;
    }();
    return list;
}

SaveChunkList SavedGameChunkList() {
    SaveChunkList list = DefaultChunkList();
    for (uint32_t id : {48u, 49u, 50u})
        AddChunkToList(list, id);
    return list;
}

SaveChunkList PbemGameChunkList() {
    SaveChunkList list = SavedGameChunkList();
    for (uint32_t id : {55u, 58u})
        AddChunkToList(list, id);
    return list;
}

SaveChunkList MapSaveChunkList() {
    return MakeChunkList({2, 3, 4, 5, 6, 7, 8, 16, 20, 28, 29, 38, 39, 47, 48, 54});
}

SaveChunkList MapLoadChunkList() {
    return MakeChunkList({2, 3, 4, 5, 6, 7, 8, 16, 17, 20, 28, 29, 38, 39, 47, 48, 54});
}

SaveChunkList CampaignMapChunkList() {
    return MakeChunkList({2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 20, 28, 29, 38, 39, 46, 47, 52});
}

int FindSaveChunk(int id) {
    if (id <= 0) return -1;
    return FindChunkRow(gSaveChunkTable, static_cast<uint32_t>(id));
}

void PrepareRecorderChunks() {
    for (int c = 0; c < 2; ++c) {
        if (!gRecBuffer[c]) gRecChannel[c].writePos = 0;
        SaveChunkDescriptor* d = ClearRecordingRow(c);
        if (!d) continue;
        const RecorderChannel& ch = gRecChannel[c];
        if (ch.writePos > 0 && ch.open && gRecBuffer[c]) {
            int32_t size = ch.writePos;
            if (ch.capacity > 0 && size > ch.capacity) size = ch.capacity;
            d->address = gRecBuffer[c];
            d->sizeRule = size;
        }
    }
}

void ResetRecorderForLoad() {
    if (!gRecorderEnabled) return;
    for (int c = 0; c < kRecorderChannels; ++c)
        CloseRecorderChannel(c);
    for (uint8_t*& buffer : gRecBuffer)
        buffer = nullptr;
}

int32_t GameFileHeaderLength(const char* path) {
    uint8_t head[kGameFileHeaderSize];
    int n = ReadGameFileHead(path, head);
    if (n < 0) return -1;
    return GameFileHeaderLengthOf(std::span<const uint8_t>(head, static_cast<std::size_t>(n)));
}

namespace {

// The image of a file of that kind before scrambling: the recordings' rows
// set, the header's scrambled flag set for a PBEM game of two humans with
// player 1's password, the listed chunks (none: the default list) packed,
// and a PBEM game's digest after them.
bool BuildImageOfKind(int kind, const SaveChunkList* list, GameFileImage& image) {
    PrepareRecorderChunks();
    gScenario.scrambled = kind == kSaveKindPbemGame && TwoHumansWithPassword() ? 1 : 0;
    SaveChunkList chunks = list ? *list : DefaultChunkList();
    // The digest is made of the finished image, never from a table.
    for (uint32_t& id : chunks.ids)
        if (id == kChunkPbemDigest) id = 0;
    if (!BuildGameFileImage(gSaveChunkTable, chunks, image)) return false;
    if (kind == kSaveKindPbemGame && !AppendPbemDigest(image)) {
        image.size = 0;
        return false;
    }
    return true;
}

} // namespace

std::vector<uint8_t> GameFileImageOf(int kind, const SaveChunkList* list) {
    GameFileImage image;
    if (!BuildImageOfKind(kind, list, image)) return {};
    const std::span<uint8_t> bytes = image.Bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

int WriteGameFile(int kind, int slot, int battle, const SaveChunkList* list) {
    if (PbemPasswordSet(0) || PbemPasswordSet(1)) {
        const char* refusal = nullptr;
        if (kind == kSaveKindTournament && PbemPasswordSet(0))
            refusal = "File save failed!.  Press any key to continue ...";
        else if (kind != kSaveKindPbemGame && kind != kSaveKindTournament)
            refusal = "Email Games may only be saved in first 5 slots.  Press any key to continue "
                      "playing...";
        if (refusal) {
            ShowNotice(refusal);
            return 0;
        }
    }
    if (slot < 0) return 0;
    std::string rel;
    if (!MakeGameFilePath(rel, kind, slot, battle)) return 0;
    if (!BuildImageOfKind(kind, list, gSaveImage)) {
        ReportFileNotWritten(rel);
        return 0;
    }
    std::span<uint8_t> image = gSaveImage.Bytes();
    // Scrambled in memory, so the file on disk is never half-coded.
    if (gScenario.scrambled == 1 || kind == kSaveKindTournament)
        ScrambleBytes(image, static_cast<int16_t>(slot));

    if (!WriteInstallationFile(GamePath(rel), image.data(), image.size())) {
        ReportFileNotWritten(rel);
        return 0;
    }
    return 1;
}

void ClampLoadedLinks() {
    // Fields of packed records are read and written by value.
    auto unitLink = [](int16_t v) -> int16_t { return v < 0 || v >= kMaxUnits ? -1 : v; };
    for (UnitRecord& u : gUnit) {
        if (u.formation < 0 || u.formation >= kMaxFormations) u.formation = -1;
        u.passenger = unitLink(u.passenger);
        u.carrier = unitLink(u.carrier);
        u.leader = unitLink(u.leader);
        u.spotter = unitLink(u.spotter);
        u.pickupPartner = unitLink(u.pickupPartner);
        // A target is a unit slot, one of the orders 1001-1006, or the
        // order 1100 that the mission planner leaves.
        const bool order = (u.target > 1000 && u.target <= 1006) || u.target == 1100;
        if (!((u.target >= 0 && u.target < kMaxUnits) || order)) u.target = -1;
    }
    for (FormationRecord& f : gForm) {
        f.higherHq = unitLink(f.higherHq);
        f.hq = unitLink(f.hq);
        f.designatedHq = unitLink(f.designatedHq);
    }
    for (LeaderRecord& l : gLeader)
        l.unit = unitLink(l.unit);
}

namespace {

// The recorded events a file brings for recorder channel c (0 or 1); null
// when it brings none (an empty recording chunk holds nothing to restore).
const StagedChunk* StagedRecording(std::span<const StagedChunk> staged, int c) {
    const StagedChunk* s = FindStagedChunk(staged, kChunkRecording0 + static_cast<uint32_t>(c));
    return s && s->produced > 0 ? s : nullptr;
}

// The first field outside its range of the last file refused for it.
std::string gLoadFieldProblem;

// A table as the staged file will leave it, or null when the file does not
// bring it.
template <typename T> const T* StagedTable(std::span<const StagedChunk> staged, uint32_t id) {
    const StagedChunk* s = FindStagedChunk(staged, id);
    if (!s || s->produced == 0 || s->bytes.size() < sizeof(T)) return nullptr;
    return reinterpret_cast<const T*>(s->bytes.data());
}

// The battle state's range checks on the tables the file brings, with the
// map's size it will have; a unit's place is the file's or, when it brings
// none, the one it keeps. False, with the first field outside its range in
// gLoadFieldProblem, when one is.
bool StagedRangesSound(std::span<const StagedChunk> staged, int kind) {
    StateTables t;
    t.header = StagedTable<ScenarioHeader>(staged, kChunkHeader);
    const auto* units = StagedTable<decltype(gUnit)>(staged, kChunkUnits);
    t.units = units ? *units : nullptr;
    const auto* places = StagedTable<decltype(gLoc)>(staged, kChunkPlaces);
    t.places = places ? *places : gLoc;
    const auto* way = StagedTable<decltype(gWay)>(staged, kChunkWayPoints);
    t.wayPoints = way ? *way : nullptr;
    const auto* priority = StagedTable<decltype(gPri)>(staged, kChunkPriorityTargets);
    t.priority = priority ? *priority : nullptr;
    const auto* maxX = StagedTable<int32_t>(staged, kChunkMaxX);
    const auto* maxY = StagedTable<int32_t>(staged, kChunkMaxY);
    t.maxX = maxX ? *maxX : gMaxX;
    t.maxY = maxY ? *maxY : gMaxY;
    t.unsetWayPointsClear = kind == kSaveKindScenario || kind == kSaveKindTournament;
    StateBreaches out;
    // A scenario (a tournament is one) brings a battle as it was set up:
    // its header holds what the set-up screens let a player choose. A game
    // in play may hold more (a finished campaign's date stands past its last
    // year), and a map's header is no battle's.
    if (t.header && (kind == kSaveKindScenario || kind == kSaveKindTournament))
        CheckHeaderFields(*t.header, out);
    CheckStateRanges(t, out);
    if (out.Empty()) return true;
    gLoadFieldProblem = out.Lines().front();
    return false;
}

// A battle that has ended: scored (phase 5), a PBEM battle's scoring or its
// end (8, 9), a PBEM campaign's end (13), or a turn that ends the battle.
bool BattleHasEnded(const ScenarioHeader& h) {
    return h.phase == 5 || h.phase == 8 || h.phase == 9 || h.phase == 13 || h.turn == 99;
}

// The checks a staged file must pass before it may replace the tables: the
// first that fails, or None.
GameFileLoadError StagedValuesSound(std::span<const StagedChunk> staged, int kind,
                                    const SaveChunkList& list) {
    if (const StagedChunk* s = FindStagedChunk(staged, kChunkMaxX)) {
        int32_t x;
        std::memcpy(&x, s->bytes.data(), sizeof x);
        if (x < 20 || x > kMapMaxX) return GameFileLoadError::MapSizeOutOfRange;
    }
    if (const StagedChunk* s = FindStagedChunk(staged, kChunkMaxY)) {
        int32_t y;
        std::memcpy(&y, s->bytes.data(), sizeof y);
        if (y < 20 || y > kMapMaxY) return GameFileLoadError::MapSizeOutOfRange;
    }
    if (kind == kSaveKindScenario) {
        EmailBlock email = gEmail;
        if (const StagedChunk* s = FindStagedChunk(staged, kChunkEmail))
            std::memcpy(&email, s->bytes.data(), sizeof email);
        if (email.password[0][0] != 0 || email.password[1][0] != 0)
            return GameFileLoadError::ScenarioWithPasswords;
    }
    // A scenario is a battle still to be fought. A finished battle's file
    // copied into a scenario slot would load with its turn cleared and end
    // at once, scored with no turn played: it is refused (a plainly wrong
    // result otherwise).
    if (kind == kSaveKindScenario || kind == kSaveKindTournament)
        if (const ScenarioHeader* header = StagedTable<ScenarioHeader>(staged, kChunkHeader);
            header && BattleHasEnded(*header))
            return GameFileLoadError::BattleOver;
    if ((StagedRecording(staged, 0) || StagedRecording(staged, 1)) && !gRecorderEnabled)
        return GameFileLoadError::RecordingWithRecorderOff;
    // Of the chunks the kind needs, those the caller asked for must be there
    // and bring bytes.
    auto lacks = [&](uint32_t id) {
        const StagedChunk* s = FindStagedChunk(staged, id);
        return ChunkInList(list, id) && (!s || s->produced == 0);
    };
    for (uint32_t id : kMapChunks)
        if (lacks(id)) return GameFileLoadError::MissingChunk;
    if (kind != kSaveKindMap && kind != kSaveKindCampaignBattleMap)
        for (uint32_t id : kBattleChunks)
            if (lacks(id)) return GameFileLoadError::MissingChunk;
    if (!StagedRangesSound(staged, kind)) return GameFileLoadError::FieldOutOfRange;
    return GameFileLoadError::None;
}

// Takes the buffers of the recordings a file brings before anything else
// changes. When the pool has no room with the present recordings held, they
// are closed and the buffers asked for again; false when even then there is
// none (the channel is left closed and empty, the other tables untouched).
// The buffers are not cleared: a load fills the recorded bytes, and those
// past the write position are written before the recorder counts them.
bool TakeRecordingBuffers(std::span<const StagedChunk> staged, uint8_t* (&fresh)[2]) {
    auto take = [&] {
        bool all = true;
        for (int c = 0; c < 2; ++c) {
            if (fresh[c] || !StagedRecording(staged, c)) continue;
            fresh[c] = static_cast<uint8_t*>(PoolAlloc(kRecorderBufferSize));
            all = all && fresh[c];
        }
        return all;
    };
    if (take()) return true;
    ResetRecorderForLoad();
    if (take()) return true;
    for (int c = 0; c < 2; ++c) {
        if (!fresh[c] && StagedRecording(staged, c)) {
            gRecChannel[c].writePos = 0;
            gRecChannel[c].open = 0;
        }
        PoolFree(fresh[c]);
        fresh[c] = nullptr;
    }
    return false;
}

// Gives the loaded recordings their buffers; channels without one hold nothing.
void RestoreRecordings(std::span<const StagedChunk> staged, uint8_t* const (&fresh)[2]) {
    for (int c = 0; c < kRecorderChannels; ++c) {
        if (gRecBuffer[c] && (c >= 2 || gRecBuffer[c] != fresh[c])) CloseRecorderChannel(c);
        RecorderChannel& ch = gRecChannel[c];
        ch.buffer = 0;
        const StagedChunk* s = c < 2 ? StagedRecording(staged, c) : nullptr;
        if (!s || !fresh[c]) {
            gRecBuffer[c] = nullptr;
            ch.open = 0;
            ch.writePos = 0;
            ch.readPos = 0;
            continue;
        }
        std::memcpy(fresh[c], s->bytes.data(), static_cast<std::size_t>(s->produced));
        gRecBuffer[c] = fresh[c];
        ch.capacity = kRecorderBufferSize;
        ch.open = 1;
        // Positions from the file stay inside what was recorded.
        if (ch.writePos < 0 || ch.writePos > s->produced) ch.writePos = s->produced;
        if (ch.readPos < 0 || ch.readPos > ch.writePos) ch.readPos = 0;
    }
}

// The reason a file that gave no image was refused.
GameFileLoadError UnreadableFileError(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > kLargestGameFile ? GameFileLoadError::TooLarge
                                          : GameFileLoadError::Missing;
}

GameFileLoadError ReadImage(int kind, std::span<const uint8_t> image, const SaveChunkList* list);

// The reader of a file's bytes in gLoadImage as they lie on the disk: a
// scrambled PBEM or tournament file is unscrambled in place with its slot.
GameFileLoadError ReadLoadImage(int kind, int slot, const SaveChunkList* list) {
    std::vector<uint8_t>& image = gLoadImage;
    const bool pbemOrTournament = kind == kSaveKindPbemGame || kind == kSaveKindTournament;
    if (pbemOrTournament && GameFileHeaderLengthOf(image) < 0)
        ScrambleBytes(image, static_cast<int16_t>(slot));
    return ReadImage(kind, image, list);
}

// The reader of a file; ReadGameFileTables hands its reason on.
GameFileLoadError ReadTables(int kind, int slot, int battle, const SaveChunkList* list) {
    if (slot < 0) return GameFileLoadError::BadPath;
    std::string rel;
    if (!MakeGameFilePath(rel, kind, slot, battle)) return GameFileLoadError::BadPath;
    const auto path = GamePath(rel);
    if (!zr::ReadFileBytesInto(path, kLargestGameFile, gLoadImage))
        return UnreadableFileError(path);
    return ReadLoadImage(kind, slot, list);
}

// The reader over an image that is not scrambled.
GameFileLoadError ReadImage(int kind, std::span<const uint8_t> image, const SaveChunkList* list) {
    const bool pbemOrTournament = kind == kSaveKindPbemGame || kind == kSaveKindTournament;
    SaveChunkList chunks = list ? *list : DefaultChunkList();
    // Recordings are read into fresh buffers, never over the live ones.
    for (int c = 0; c < 2; ++c)
        ClearRecordingRow(c);
    std::vector<StagedChunk>& staged = gLoadStaging;
    if (GameFileReadError e = StageGameFileImage(image, gSaveChunkTable, chunks, staged);
        e != GameFileReadError::None)
        return LoadErrorOf(e);
    if (kind == kSaveKindPbemGame)
        if (GameFileLoadError e = PbemDigestError(image); e != GameFileLoadError::None) return e;
    if (GameFileLoadError e = StagedValuesSound(staged, kind, chunks); e != GameFileLoadError::None)
        return e;

    // The file is sound: it replaces the tables.
    int16_t ownPref[kPrefSlots];
    std::memcpy(ownPref, gPref, sizeof ownPref);
    uint8_t* fresh[2] = {};
    if (!TakeRecordingBuffers(staged, fresh)) return GameFileLoadError::NoRecorderMemory;
    ResetRecorderForLoad();
    if (pbemOrTournament) std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
    CommitStagedChunks(staged, gSaveChunkTable);
    MarkWholeGroundWritten();
    NoteUnitClassesWritten();
    RestoreRecordings(staged, fresh);
    ClampLoadedLinks();

    // The player's own preferences after the load, by kind: a saved or PBEM
    // game of two human players keeps its battle slots and gives the rest
    // back; one against the computer, a scenario and a whole campaign battle
    // give them back whole; a map, a campaign battle's map and a tournament
    // scenario keep what the file brought.
    switch (kind) {
    case kSaveKindSavedGame:
    case kSaveKindPbemGame:
        MergeLoadedPreferences(ownPref,
                               gEmail.sideIsComputer[0] == 0 && gEmail.sideIsComputer[1] == 0);
        break;
    case kSaveKindScenario:
    case kSaveKindCampaignBattle:
        MergeLoadedPreferences(ownPref, false);
        break;
    default:
        break;
    }
    return GameFileLoadError::None;
}

} // namespace

GameFileLoadError LoadErrorOf(GameFileReadError e) {
    switch (e) {
    case GameFileReadError::None:
        return GameFileLoadError::None;
    case GameFileReadError::BadHeader:
        return GameFileLoadError::BadHeader;
    case GameFileReadError::ShortRead:
        return GameFileLoadError::ShortRead;
    case GameFileReadError::UnknownChunk:
        return GameFileLoadError::UnknownChunk;
    case GameFileReadError::TooLong:
        return GameFileLoadError::TooLong;
    case GameFileReadError::BadPacking:
        return GameFileLoadError::BadPacking;
    }
    return GameFileLoadError::BadHeader;
}

const char* GameFileLoadErrorText(GameFileLoadError why) {
    switch (why) {
    case GameFileLoadError::None:
        return "the file was loaded";
    case GameFileLoadError::BadPath:
        return "there is no such kind of file or slot";
    case GameFileLoadError::Missing:
        return "the file is missing or cannot be read";
    case GameFileLoadError::TooLarge:
        return "the file is larger than any game file";
    case GameFileLoadError::BadHeader:
        return "the file does not start with a game file header";
    case GameFileLoadError::ShortRead:
        return "the file ends inside a chunk";
    case GameFileLoadError::UnknownChunk:
        return "a chunk has an id without a table";
    case GameFileLoadError::TooLong:
        return "a chunk is longer than its table";
    case GameFileLoadError::BadPacking:
        return "a packed chunk does not unpack";
    case GameFileLoadError::MapSizeOutOfRange:
        return "the map size is out of range";
    case GameFileLoadError::RecordingWithRecorderOff:
        return "the file holds a recording but the recorder is off";
    case GameFileLoadError::ScenarioWithPasswords:
        return "the scenario carries PBEM passwords";
    case GameFileLoadError::NoRecorderMemory:
        return "there is no memory for the file's recordings";
    case GameFileLoadError::MissingChunk:
        return "the file lacks a table its kind needs";
    case GameFileLoadError::DigestMissing:
        return "the PBEM campaign file lacks its digest";
    case GameFileLoadError::DigestMismatch:
        return "the file was changed after it was saved";
    case GameFileLoadError::BattleOver:
        return "the file holds a battle that has ended, not a scenario";
    case GameFileLoadError::FieldOutOfRange: {
        static std::string text;
        text = "a field is outside its range: " + gLoadFieldProblem;
        return text.c_str();
    }
    }
    return "the file was refused";
}

int ReadGameFileTables(int kind, int slot, int battle, const SaveChunkList* list,
                       GameFileLoadError* why) {
    const GameFileLoadError e = ReadTables(kind, slot, battle, list);
    if (why) *why = e;
    return e == GameFileLoadError::None ? 1 : 0;
}

int ReadGameFileBytesTables(int kind, int slot, std::span<const uint8_t> bytes,
                            const SaveChunkList* list, GameFileLoadError* why) {
    GameFileLoadError e = GameFileLoadError::TooLarge;
    if (slot < 0) {
        e = GameFileLoadError::BadPath;
    } else if (bytes.size() <= kLargestGameFile) {
        gLoadImage.assign(bytes.begin(), bytes.end());
        e = ReadLoadImage(kind, slot, list);
    }
    if (why) *why = e;
    return e == GameFileLoadError::None ? 1 : 0;
}

int ReadGameImageTables(int kind, std::span<const uint8_t> image, const SaveChunkList* list,
                        GameFileLoadError* why) {
    const GameFileLoadError e = ReadImage(kind, image, list);
    if (why) *why = e;
    return e == GameFileLoadError::None ? 1 : 0;
}
