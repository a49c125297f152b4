// The PBEM integrity store and check. Every copy of a PBEM game keeps, per
// PBEM slot, a security record in the installation's data file "Panevra.dll"
// (a data file, not a library); the game file carries the same counters,
// order-of-battle checksums and folders in its PBEM block. Loading a PBEM game
// compares the two and reports reloaded turns, changed order-of-battle files
// and moved games.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kPbemSlots = 250;
constexpr int kSecurityRecordWords = 394;
constexpr int kSecurityRecordSize = kSecurityRecordWords * 4; // 1576
constexpr int kPbemFolderSize = 256;

inline constexpr char kPbemSecurityFile[] = "Panevra.dll";
inline constexpr char kPbemPathsLog[] = "PBEMPaths.txt";

// Words of a security record that carry values; all others are noise.
namespace secword {
constexpr int kLoads1 = 0, kQuits1 = 2, kLoads2 = 47, kQuits2 = 135, kFails1 = 136, kFails2 = 269;
}

#pragma pack(push, 1)
// Save chunk 55 "PBEM BLOCK" (552 bytes).
struct PbemBlock {
    int32_t loads1;                // 0
    int32_t loads2;                // 4
    int32_t quits2;                // 8
    int32_t quits1;                // 12
    int32_t slot;                  // 16
    int32_t startKind;             // 20
    int32_t oobSum1;               // 24
    int32_t oobSum2;               // 28
    char folder1[kPbemFolderSize]; // 32
    int32_t fails1;                // 288
    char folder2[kPbemFolderSize]; // 292
    int32_t fails2;                // 548
};
#pragma pack(pop)
static_assert(sizeof(PbemBlock) == 552);
static_assert(offsetof(PbemBlock, quits2) == 8);
static_assert(offsetof(PbemBlock, folder1) == 32);
static_assert(offsetof(PbemBlock, fails1) == 288);
static_assert(offsetof(PbemBlock, folder2) == 292);
static_assert(offsetof(PbemBlock, fails2) == 548);

// The live counters of this machine (index 0 player 1, 1 player 2).
struct PbemState {
    int32_t loads[2];
    int32_t quits[2];
    int32_t fails[2];
    int32_t startKind; // 1 after the start of a two-human scenario or a tournament
    int32_t oobSum[2];
    char folder[2][kPbemFolderSize];
};

extern PbemState gPbemState;
extern PbemBlock gPbemBlock;
extern uint32_t gSecurityRecord[kSecurityRecordWords];
extern uint32_t gSecurityTable[kPbemSlots][kSecurityRecordWords];

// Result codes of CheckPbemSecurity.
enum PbemCheck : int {
    kPbemOk = 0,
    kPbemCountersDisagree = 1,
    kPbemRecordUnreadable = 2,
    kPbemOob1Missing = 3,
    kPbemOob1Changed = 4,
    kPbemOob2Changed = 5,
    kPbemOob2Missing = 6,
    kPbemPath1Changed = 7,
    kPbemPath2Changed = 8,
    kPbemWrongSlot = 9,
    kPbemOpponentReloaded = 10,
    kPbemBasicOk = 998,
    kPbemUnknown = 999,
};

// Where the store is kept: the installation's file "Panevra.dll", or, for a
// test, bytes of its own.
class PbemStoreMedium {
  public:
    virtual ~PbemStoreMedium() = default;
    // Up to `size` bytes of the store from `offset` on into `out`: the number
    // read, or -1 when there is no store.
    virtual long Read(std::size_t offset, void* out, std::size_t size) = 0;
    // Replaces the whole store; false when it could not be written.
    virtual bool Write(const void* data, std::size_t size) = 0;
    // Gives an existing store the fixed time it always shows.
    virtual void ResetTime() = 0;
};
// Keeps the store in `medium` (null: in the installation's file again).
void SetPbemStoreMedium(PbemStoreMedium* medium);

void InitPbemSecurityFile();
int ReadSecurityRecord(int slot);
int WriteSecurityRecord(int slot);
void ResetSecurityFileTime();
// Fills the noise words of a record, keeping its six values.
void FillSecurityNoise(uint32_t* record);

// The checksum of a nation's order-of-battle file; false when it is missing.
bool OobChecksum(int nation, int32_t& sum);

void StorePbemSecurityBlock(int slot);
// Counts loads and quits of a player and records them in the store; a store
// that could not be written is named in a message box.
int UpdatePbemCounters(int slot, int player, int32_t loads, int32_t quits);
// The same count for a PBEM save, in two steps around the game file, which
// carries the counts: staged in memory before it is written, then stored
// (Commit) once it is, or put back as they were (Drop) when it is not, so
// that a failed save leaves the store as it was.
void StagePbemCounters(int slot, int player, int32_t loads, int32_t quits);
void CommitPbemCounters();
void DropPbemCounters();
// Checks the slot's PBEM game against its record in the store. A game whose
// counters disagree with the record (an older copy was loaded) has a failure
// counted in the store and is saved again as the slot's PBEM game.
int CheckPbemSecurity(int slot);

// The message the main menu shows for a result code of the full check (null
// for 0 and 998), and the basic mode's warning (null when none).
const char* PbemCheckMessage(int code);
const char* PbemBasicWarning(int code);

// The folder this copy of the game plays from, as recorded in the block.
void CurrentGameFolder(char (&out)[kPbemFolderSize]);
