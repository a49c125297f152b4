// libFuzzer target of the PBEM integrity store and check: the input is a
// byte for the slot, a byte for the battle phase and the security mode, the
// PBEM block a turn file brings (552 bytes), then the slot's record in the
// store "Panevra.dll", which is kept in memory. The store is a new one (made
// once) with that record laid over the slot's; fewer than a record's 1,576
// bytes end the store after them. The full and the basic check run on them,
// then the counters are updated and written back; every result must be one
// of the check's codes, the folders stay terminated (the block's once a
// slot's counters are written into it), and the slot's record read back
// holds the counters of a whole store. A disagreeing check, and only that,
// saves the checked slot's PBEM game: its file is taken away before each
// input and must be there after such a check and only then.
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool KnownCode(int code) {
    return (code >= kPbemOk && code <= kPbemOpponentReloaded) || code == kPbemBasicOk ||
           code == kPbemUnknown;
}

bool Terminated(const char (&folder)[kPbemFolderSize]) {
    return strnlen(folder, kPbemFolderSize) < static_cast<std::size_t>(kPbemFolderSize);
}

// The slot's PBEM game file under the fuzz battle's folder; empty for a
// slot without one.
std::filesystem::path PbemGameFile(const zrtest::TempDir& dir, int slot) {
    std::string path;
    if (slot < 0 || slot >= kPbemSlots || !MakeGameFilePath(path, kSaveKindPbemGame, slot))
        return {};
    return dir.path() / path;
}

// The store kept in memory.
class StoreInMemory final : public PbemStoreMedium {
  public:
    long Read(std::size_t offset, void* out, std::size_t size) override {
        if (!exists) return -1;
        if (offset >= bytes.size()) return 0;
        const std::size_t n = std::min(size, bytes.size() - offset);
        std::memcpy(out, bytes.data() + offset, n);
        return static_cast<long>(n);
    }
    bool Write(const void* data, std::size_t size) override {
        bytes.resize(size);
        std::memcpy(bytes.data(), data, size);
        exists = true;
        return true;
    }
    void ResetTime() override {}
    std::vector<uint8_t> bytes;
    bool exists = false;
};

struct Fixture {
    zrtest::TempDir dir;
    StoreInMemory medium;
    std::vector<uint8_t> store; // a new store, every slot's record as made
    std::vector<uint8_t> image; // the store an input lays its record over
    Fixture() {
        MakeFuzzBattle(dir);
        UsePbemFuzzSides(dir);
        SetPbemStoreMedium(&medium);
        InitPbemSecurityFile();
        if (medium.bytes.size() != sizeof gSecurityTable) std::abort();
        store = medium.bytes;
        image = store;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Fixture f;
    if (size < 2 + sizeof(PbemBlock)) return 0;
    const int slot = data[0] % (kPbemSlots + 2) - 1;
    gScenario.phase = static_cast<uint8_t>(data[1] % 12);
    gPBEMMode = (data[1] & 0x80) ? kPbemModeBasic : 0;
    gEmail.password[0][0] = (data[1] & 0x40) ? 1 : 0;
    gEmail.password[1][0] = 1;
    std::memcpy(&gPbemBlock, data + 2, sizeof gPbemBlock);
    std::memset(&gPbemState, 0, sizeof gPbemState);
    const uint8_t* record = data + 2 + sizeof(PbemBlock);
    const std::size_t given =
        std::min<std::size_t>(size - 2 - sizeof(PbemBlock), kSecurityRecordSize);
    std::size_t storeSize = f.store.size();
    if (slot >= 0 && slot < kPbemSlots) {
        const std::size_t at = std::size_t(slot) * kSecurityRecordSize;
        std::memcpy(f.image.data() + at, record, given);
        if (given < std::size_t(kSecurityRecordSize)) storeSize = at + given;
    }
    f.medium.bytes.resize(storeSize);
    std::memcpy(f.medium.bytes.data(), f.image.data(), storeSize);
    if (slot >= 0 && slot < kPbemSlots) {
        const std::size_t at = std::size_t(slot) * kSecurityRecordSize;
        std::memcpy(f.image.data() + at, f.store.data() + at, given);
    }

    const std::filesystem::path game = PbemGameFile(f.dir, slot);
    std::error_code ignored;
    if (!game.empty()) std::filesystem::remove(game, ignored);
    const int code = CheckPbemSecurity(slot);
    if (!KnownCode(code)) std::abort();
    const bool saved = !game.empty() && std::filesystem::exists(game);
    if (saved != (code == kPbemCountersDisagree)) std::abort();
    PbemCheckMessage(code);
    PbemBasicWarning(code);
    if (!Terminated(gPbemState.folder[0]) || !Terminated(gPbemState.folder[1])) std::abort();
    UpdatePbemCounters(slot, data[1] & 1, 1, 0);
    // The block is the file's own until a slot's counters are written into it
    // (its folders are only ever read up to their size).
    if (slot >= 0 && slot < kPbemSlots &&
        (!Terminated(gPbemBlock.folder1) || !Terminated(gPbemBlock.folder2)))
        std::abort();
    const int read = ReadSecurityRecord(slot);
    if (slot >= 0 && slot < kPbemSlots) {
        // The counters were stored: a whole store, whose record holds them.
        if (f.medium.bytes.size() != sizeof gSecurityTable || read != 1) std::abort();
        const int32_t counted[] = {gPbemState.loads[0], gPbemState.quits[0], gPbemState.loads[1],
                                   gPbemState.quits[1], gPbemState.fails[0], gPbemState.fails[1]};
        const int words[] = {secword::kLoads1, secword::kQuits1, secword::kLoads2,
                             secword::kQuits2, secword::kFails1, secword::kFails2};
        for (int i = 0; i < 6; ++i)
            if (static_cast<int32_t>(gSecurityRecord[words[i]]) != counted[i]) std::abort();
    }
    return 0;
}
