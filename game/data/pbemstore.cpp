#include "data/pbemstore.h"

#include "common/safefile.h"
#include "common/textutil.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/playercontrol.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "platform/filefailure.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

PbemState gPbemState;
PbemBlock gPbemBlock;
uint32_t gSecurityRecord[kSecurityRecordWords];
uint32_t gSecurityTable[kPbemSlots][kSecurityRecordWords];

namespace {

// The fixed addend of the order-of-battle checksum; every copy of the game
// uses the same.
constexpr int32_t kOobChecksumAddend = 0x5EED;

// The store in the installation's file.
class StoreFile final : public PbemStoreMedium {
  public:
    // A link in the store's place is no store: it is not read through, and
    // the store written anew replaces it (unsafe input otherwise).
    long Read(std::size_t offset, void* out, std::size_t size) override {
        std::FILE* f = zr::OpenOwnRegularFile(Path());
        if (!f) return -1;
        long n = 0;
        if (std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0)
            n = static_cast<long>(std::fread(out, 1, size, f));
        std::fclose(f);
        return n;
    }
    bool Write(const void* data, std::size_t size) override {
        return zr::WriteFileAtomic(Path(), data, size);
    }
    void ResetTime() override {
        // Only an existing store gets its time set; a missing one stays missing
        // (an empty file made here would keep the next start from writing
        // the store's 250 records), and a link in its place is not followed:
        // the time of whatever it leads to stays as it is.
        std::FILE* f = zr::OpenOwnRegularFile(Path());
        if (!f) return;
        std::tm when{};
        when.tm_year = 2005 - 1900;
        when.tm_mon = 2;
        when.tm_mday = 9;
        when.tm_hour = 11;
        when.tm_min = 27;
        when.tm_sec = 20;
        when.tm_isdst = -1;
        std::time_t t = std::mktime(&when);
        const struct timespec times[2] = {{t, 0}, {t, 0}};
        futimens(fileno(f), times);
        std::fclose(f);
    }

  private:
    static std::filesystem::path Path() { return GamePath(kPbemSecurityFile); }
};

StoreFile gStoreFile;
PbemStoreMedium* gStore = &gStoreFile;

bool AnyPassword() {
    return PbemPasswordSet(0) || PbemPasswordSet(1);
}

// Copies a folder name into a fixed field, cut to fit and always terminated.
void CopyFolder(char (&to)[kPbemFolderSize], const char* from) {
    std::size_t n = strnlen(from, kPbemFolderSize - 1);
    std::memcpy(to, from, n);
    std::memset(to + n, 0, kPbemFolderSize - n);
}

void InitialRecord(uint32_t* record, int n) {
    std::memset(record, 0, kSecurityRecordSize);
    record[secword::kLoads1] = n;
    record[secword::kQuits1] = n + 100;
    record[secword::kLoads2] = n + 200;
    record[secword::kQuits2] = n + 300;
    record[secword::kFails1] = n + 500;
    record[secword::kFails2] = n + 400;
    FillSecurityNoise(record);
}

bool WriteSecurityTable() {
    return gStore->Write(gSecurityTable, sizeof gSecurityTable);
}

void StateToRecord(uint32_t* r) {
    r[secword::kLoads1] = static_cast<uint32_t>(gPbemState.loads[0]);
    r[secword::kQuits1] = static_cast<uint32_t>(gPbemState.quits[0]);
    r[secword::kLoads2] = static_cast<uint32_t>(gPbemState.loads[1]);
    r[secword::kQuits2] = static_cast<uint32_t>(gPbemState.quits[1]);
    r[secword::kFails1] = static_cast<uint32_t>(gPbemState.fails[0]);
    r[secword::kFails2] = static_cast<uint32_t>(gPbemState.fails[1]);
}

void StateToBlock() {
    gPbemBlock.loads1 = gPbemState.loads[0];
    gPbemBlock.loads2 = gPbemState.loads[1];
    gPbemBlock.quits1 = gPbemState.quits[0];
    gPbemBlock.quits2 = gPbemState.quits[1];
    gPbemBlock.fails1 = gPbemState.fails[0];
    gPbemBlock.fails2 = gPbemState.fails[1];
    gPbemBlock.startKind = gPbemState.startKind;
    gPbemBlock.oobSum1 = gPbemState.oobSum[0];
    gPbemBlock.oobSum2 = gPbemState.oobSum[1];
    CopyFolder(gPbemBlock.folder1, gPbemState.folder[0]);
    CopyFolder(gPbemBlock.folder2, gPbemState.folder[1]);
}

// The order-of-battle tests of both modes: 0 when both files agree with the block.
int CheckOobFiles() {
    int32_t sum = 0;
    if (!OobChecksum(gScenario.nation[0], sum)) return kPbemOob1Missing;
    if (sum != gPbemBlock.oobSum1) return kPbemOob1Changed;
    if (!OobChecksum(gScenario.nation[1], sum)) return kPbemOob2Missing;
    if (sum != gPbemBlock.oobSum2) return kPbemOob2Changed;
    return 0;
}

const char* NationNameOf(int nation) {
    const char* name = NationName(nation);
    return name ? name : "";
}

void WritePathsLog(int slot) {
    char current[kPbemFolderSize];
    CurrentGameFolder(current);
    std::string text;
    char line[400];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        text += line;
    };
    add("Game         save slot : %d\n", slot);
    add("Game         Turn      : %d\n", gScenario.turn);
    add(gScenario.phase == 4 ? "Current Player         : Player 2\n"
                             : "Current Player         : Player 1\n");
    // The folders come from the other player's file: printed with their bound.
    add("Current Game directory : %.255s\n", current);
    add("Player 1     directory : %.255s\n", gPbemBlock.folder1);
    add("Player 2     directory : %.255s\n", gPbemBlock.folder2);
    add("Player 1 nation        : %d %.40s\n", gScenario.nation[0],
        NationNameOf(gScenario.nation[0]));
    add("Player 2 nation        : %d %.40s\n", gScenario.nation[1],
        NationNameOf(gScenario.nation[1]));
    if (!zr::WriteFileAtomic(GamePath(kPbemPathsLog), text.data(), text.size()))
        ReportFileNotWritten(kPbemPathsLog);
}

bool SaveCheckedGame(int slot) {
    SaveChunkList list = PbemGameChunkList();
    return WriteGameFile(kSaveKindPbemGame, slot, 0, &list) == 1;
}

} // namespace

void CurrentGameFolder(char (&out)[kPbemFolderSize]) {
    CopyFolder(out, gGameFolder);
}

void FillSecurityNoise(uint32_t* r) {
    r[1] = Random(99) < 78 ? static_cast<uint32_t>(Random(87)) : 199u;
    RandomFill(r + 3, 43, 1000);
    SeedRandom();
    RandomFill(r + 46, 1, 8);
    RandomFill(r + 48, 87, 255);
    RandomFill(r + 137, 132, 127);
    RandomFill(r + 270, kSecurityRecordWords - 270, 128);
}

void SetPbemStoreMedium(PbemStoreMedium* medium) {
    gStore = medium ? medium : &gStoreFile;
}

void ResetSecurityFileTime() {
    gStore->ResetTime();
}

void InitPbemSecurityFile() {
    for (int n = 0; n < kPbemSlots; ++n)
        InitialRecord(gSecurityTable[n], n);
    if (gStore->Read(0, nullptr, 0) < 0) WriteSecurityTable();
    ResetSecurityFileTime();
}

int ReadSecurityRecord(int slot) {
    std::memset(gSecurityRecord, 0, sizeof gSecurityRecord);
    if (slot < 0 || slot >= kPbemSlots) return 0;
    const long n =
        gStore->Read(std::size_t(slot) * kSecurityRecordSize, gSecurityRecord, kSecurityRecordSize);
    if (n < 0) return 0;
    // A record is read only when it is there whole: a store cut short gives
    // the same answer as a missing one.
    const bool ok = n == kSecurityRecordSize;
    if (!ok) std::memset(gSecurityRecord, 0, sizeof gSecurityRecord);
    ResetSecurityFileTime();
    return ok ? 1 : 0;
}

int WriteSecurityRecord(int slot) {
    if (slot < 0 || slot >= kPbemSlots) return 0;
    // The records the store lacks are zero.
    const long read = gStore->Read(0, gSecurityTable, sizeof gSecurityTable);
    const std::size_t have = read > 0 ? static_cast<std::size_t>(read) : 0;
    if (have < sizeof gSecurityTable)
        std::memset(reinterpret_cast<uint8_t*>(gSecurityTable) + have, 0,
                    sizeof gSecurityTable - have);
    std::memcpy(gSecurityTable[slot], gSecurityRecord, sizeof gSecurityRecord);
    for (auto& record : gSecurityTable)
        FillSecurityNoise(record);
    bool ok = WriteSecurityTable();
    ResetSecurityFileTime();
    return ok ? 1 : 0;
}

bool OobChecksum(int nation, int32_t& sum) {
    std::FILE* f = OpenGameDataFile("game data/OObs/zrob%.3d.obf", nation);
    if (!f) return false;
    uint32_t total = kOobChecksumAddend;
    uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        for (std::size_t i = 0; i < n; ++i)
            total += buffer[i];
    std::fclose(f);
    sum = static_cast<int32_t>(total);
    return true;
}

void StorePbemSecurityBlock(int slot) {
    if (!AnyPassword() || slot < 0 || slot >= kPbemSlots) return;
    gPbemState.loads[0] = gPbemBlock.loads1;
    gPbemState.loads[1] = gPbemBlock.loads2;
    gPbemState.quits[0] = gPbemBlock.quits1;
    gPbemState.quits[1] = gPbemBlock.quits2;
    gPbemState.fails[0] = gPbemBlock.fails1;
    gPbemState.fails[1] = gPbemBlock.fails2;
    gPbemState.startKind = gPbemBlock.startKind;
    gPbemState.oobSum[0] = gPbemBlock.oobSum1;
    gPbemState.oobSum[1] = gPbemBlock.oobSum2;
    // The block comes from the other player's file: bounded and terminated.
    gPbemBlock.folder1[kPbemFolderSize - 1] = '\0';
    gPbemBlock.folder2[kPbemFolderSize - 1] = '\0';
    CopyFolder(gPbemState.folder[0], gPbemBlock.folder1);
    CopyFolder(gPbemState.folder[1], gPbemBlock.folder2);
}

namespace {

// The counters of a PBEM save staged in memory: the game file carries the
// block they change, so they are counted before it is written, and stored
// only once it is; a dropped stage puts the state and block kept here back.
struct StagedCounters {
    bool pending = false;
    int slot = -1;
    PbemState state{};
    PbemBlock block{};
};
StagedCounters gStaged;

// The counts and the block of the slot in memory; false when there is
// nothing to record (no password, or no PBEM slot).
bool CountInMemory(int slot, int player, int32_t loads, int32_t quits) {
    if (!AnyPassword() || slot < 0 || slot >= kPbemSlots) return false;
    int p = player & 1;
    gPbemState.loads[p] += loads;
    gPbemState.quits[p] += quits;
    uint8_t phase = gScenario.phase;
    if (phase == 6 || phase == 11) {
        gPbemBlock.slot = slot;
        for (int side = 0; side < 2; ++side) {
            int32_t sum = 1;
            if (!OobChecksum(gScenario.nation[side], sum)) sum = 1;
            gPbemState.oobSum[side] = sum;
        }
        CurrentGameFolder(gPbemState.folder[0]);
        std::memset(gPbemState.folder[1], 0, kPbemFolderSize);
    } else if (phase == 1) {
        CurrentGameFolder(gPbemState.folder[1]);
    }
    StateToBlock();
    return true;
}

// The slot's record written with the counts in memory; false when the
// store could not be written.
bool StoreCounters(int slot) {
    ReadSecurityRecord(slot);
    StateToRecord(gSecurityRecord);
    const bool stored = WriteSecurityRecord(slot) != 0;
    ResetSecurityFileTime();
    return stored;
}

// UpdatePbemCounters without its message: false when the store could not be
// written (nothing to record, without a password or slot, is no failure).
bool RecordPbemCounters(int slot, int player, int32_t loads, int32_t quits) {
    return !CountInMemory(slot, player, loads, quits) || StoreCounters(slot);
}

} // namespace

int UpdatePbemCounters(int slot, int player, int32_t loads, int32_t quits) {
    if (!AnyPassword()) return 0;
    if (slot < 0 || slot >= kPbemSlots) return slot;
    if (!RecordPbemCounters(slot, player, loads, quits)) ReportFileNotWritten(kPbemSecurityFile);
    return slot;
}

void StagePbemCounters(int slot, int player, int32_t loads, int32_t quits) {
    const PbemState state = gPbemState;
    const PbemBlock block = gPbemBlock;
    if (!CountInMemory(slot, player, loads, quits)) return;
    gStaged = {true, slot, state, block};
}

void CommitPbemCounters() {
    if (gStaged.pending && !StoreCounters(gStaged.slot)) ReportFileNotWritten(kPbemSecurityFile);
    gStaged.pending = false;
}

void DropPbemCounters() {
    if (gStaged.pending) {
        gPbemState = gStaged.state;
        gPbemBlock = gStaged.block;
    }
    gStaged.pending = false;
}

int CheckPbemSecurity(int slot) {
    if (slot < 0 || slot >= kPbemSlots) return kPbemUnknown;
    if (gPBEMMode == kPbemModeBasic) {
        int code = CheckOobFiles();
        return code ? code : kPbemBasicOk;
    }
    if (!ReadSecurityRecord(slot)) return kPbemUnknown;
    StorePbemSecurityBlock(slot);
    if (gPbemBlock.slot != slot) return kPbemWrongSlot;

    if (!ReadSecurityRecord(slot)) {
        SeedRandom();
        return kPbemRecordUnreadable;
    }
    uint8_t phase = gScenario.phase;
    if (phase == 3 || phase == 4) {
        int p = phase == 3 ? 0 : 1;
        int loadsWord = p == 0 ? secword::kLoads1 : secword::kLoads2;
        int quitsWord = p == 0 ? secword::kQuits1 : secword::kQuits2;
        int failsWord = p == 0 ? secword::kFails1 : secword::kFails2;
        if (static_cast<int32_t>(gSecurityRecord[loadsWord]) != gPbemState.loads[p] ||
            static_cast<int32_t>(gSecurityRecord[quitsWord]) != gPbemState.quits[p]) {
            // An older copy of the turn was loaded: count it on both sides.
            gSecurityRecord[failsWord] += 1;
            gPbemState.fails[p] = static_cast<int32_t>(gSecurityRecord[failsWord]);
            bool stored = WriteSecurityRecord(slot) != 0;
            gPbemState.loads[0] = static_cast<int32_t>(gSecurityRecord[secword::kLoads1]);
            gPbemState.quits[0] = static_cast<int32_t>(gSecurityRecord[secword::kQuits1]);
            gPbemState.loads[1] = static_cast<int32_t>(gSecurityRecord[secword::kLoads2]);
            gPbemState.quits[1] = static_cast<int32_t>(gSecurityRecord[secword::kQuits2]);
            stored = RecordPbemCounters(slot, 0, 0, 0) && stored;
            stored = RecordPbemCounters(slot, 1, 0, 0) && stored;
            // One message for the store, however many of its writes failed;
            // the game file's writer names its own file.
            if (!stored) ReportFileNotWritten(kPbemSecurityFile);
            SaveCheckedGame(slot);
            SeedRandom();
            return kPbemCountersDisagree;
        }
    }
    int code = CheckOobFiles();
    if (code == 0) {
        WritePathsLog(slot);
        char current[kPbemFolderSize];
        CurrentGameFolder(current);
        if (phase == 3 && !zr::EqualNoCase(current, gPbemState.folder[0])) code = kPbemPath1Changed;
        if (phase == 4 && !zr::EqualNoCase(current, gPbemState.folder[1])) code = kPbemPath2Changed;
    }
    if (code == 0 && (phase == 3 || phase == 4)) {
        ReadSecurityRecord(slot);
        if (phase == 4 &&
            static_cast<int32_t>(gSecurityRecord[secword::kFails1]) != gPbemState.fails[0])
            return kPbemOpponentReloaded;
        if (phase == 3 &&
            static_cast<int32_t>(gSecurityRecord[secword::kFails2]) != gPbemState.fails[1])
            return kPbemOpponentReloaded;
    }
    SeedRandom();
    return code;
}

const char* PbemCheckMessage(int code) {
    switch (code) {
    case kPbemCountersDisagree:
        return "Security - Quits and Saves do not agree!\n";
    case kPbemRecordUnreadable:
        return "Security - Executable corrupt - Reinstall Game\n";
    case kPbemOob1Missing:
        return "Security - Player 1 Obat file not found\n";
    case kPbemOob1Changed:
        return "Security - Player 1 Obat file different or corrupt\n";
    case kPbemOob2Changed:
        return "Security - Player 2 Obat file different or corrupt\n";
    case kPbemOob2Missing:
        return "Security - Player 2 Obat file not found\n";
    case kPbemPath1Changed:
        return "Security - Player 1 - Path to Game has Changed!\n";
    case kPbemPath2Changed:
        return "Security - Player 2 - Path to Game has Changed!\n";
    case kPbemWrongSlot:
        return "Security - Wrong Savegame Slot!\n";
    case kPbemOpponentReloaded:
        return "Security - Has opponent reloaded?\n";
    case kPbemUnknown:
        return "Security - Cause unknown\n";
    default:
        return nullptr;
    }
}

const char* PbemBasicWarning(int code) {
    if (code == kPbemOob1Changed)
        return "SECURITY WARNING! - Changes have been detected in Player 1's Obat file.\n Press "
               "any key to continue\n";
    if (code == kPbemOob2Changed)
        return "SECURITY WARNING! - Changes have been detected in Player 2's Obat file.\n Press "
               "any key to continue\n";
    return nullptr;
}
