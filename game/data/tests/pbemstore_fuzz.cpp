// libFuzzer target of the PBEM integrity store and check: the input is a
// byte for the slot, a byte for the battle phase and the security mode, the
// PBEM block a turn file brings (552 bytes), then the slot's record in the
// store file "Panevra.dll". The store on the disk is a new one (made once)
// with that record laid over the slot's; fewer than a record's 1,576 bytes
// end the store after them. The full and the basic check run on them, then
// the counters are updated and written back; every result must be one of
// the check's codes and the folders stay terminated.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

bool KnownCode(int code) {
    return (code >= kPbemOk && code <= kPbemOpponentReloaded) || code == kPbemBasicOk ||
           code == kPbemUnknown;
}

bool Terminated(const char (&folder)[kPbemFolderSize]) {
    return strnlen(folder, kPbemFolderSize) < static_cast<std::size_t>(kPbemFolderSize);
}

struct Fixture {
    zrtest::TempDir dir;
    std::vector<uint8_t> store; // a new store, every slot's record as made
    std::vector<uint8_t> image; // the store an input lays its record over
    Fixture() {
        MakeFuzzBattle(dir);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        InitPbemSecurityFile();
        const auto bytes = zr::ReadFileBytes(GamePath(kPbemSecurityFile), 1u << 20);
        if (!bytes || bytes->size() != sizeof gSecurityTable) std::abort();
        store = *bytes;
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
    f.dir.Write(kPbemSecurityFile,
                std::string_view(reinterpret_cast<const char*>(f.image.data()), storeSize));
    if (slot >= 0 && slot < kPbemSlots) {
        const std::size_t at = std::size_t(slot) * kSecurityRecordSize;
        std::memcpy(f.image.data() + at, f.store.data() + at, given);
    }

    const int code = CheckPbemSecurity(slot);
    if (!KnownCode(code)) std::abort();
    PbemCheckMessage(code);
    PbemBasicWarning(code);
    if (!Terminated(gPbemState.folder[0]) || !Terminated(gPbemState.folder[1])) std::abort();
    UpdatePbemCounters(slot, data[1] & 1, 1, 0);
    if (!Terminated(gPbemBlock.folder1) || !Terminated(gPbemBlock.folder2)) std::abort();
    ReadSecurityRecord(slot);
    return 0;
}
