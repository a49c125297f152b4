// Writes the seeds of the PBEM store fuzz target into the folder it is
// given: a slot's record of a new store with a block that agrees with it
// (its order-of-battle sums too) and one that does not, for a few slots,
// phases and both security modes.
#include "common/safefile.h"
#include "data/pbemstore.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pbemstore_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    zrtest::TempDir dir;
    MakeFuzzBattle(dir);
    UsePbemFuzzSides(dir);
    InitPbemSecurityFile();
    int32_t oobSum[2] = {};
    if (!OobChecksum(12, oobSum[0]) || !OobChecksum(16, oobSum[1])) return 1;
    const auto store = zr::ReadFileBytes(GamePath(kPbemSecurityFile), 1u << 20);
    if (!store) return 1;
    struct Seed {
        uint8_t slot, phaseAndMode;
        bool agrees;
    } const seeds[] = {{4, 3, true}, {5, 4, false}, {1, 0x80 | 6, true}, {250, 0x40 | 1, false}};
    int n = 0;
    for (const Seed& s : seeds) {
        PbemBlock block{};
        const int slot = s.slot - 1;
        if (s.agrees && slot >= 0 && slot < kPbemSlots) {
            block.slot = slot;
            block.loads1 = static_cast<int32_t>(slot);
            block.quits1 = static_cast<int32_t>(slot + 100);
            block.loads2 = static_cast<int32_t>(slot + 200);
            block.quits2 = static_cast<int32_t>(slot + 300);
            block.oobSum1 = oobSum[0];
            block.oobSum2 = oobSum[1];
        }
        std::strcpy(block.folder1, "/home/one/game");
        std::strcpy(block.folder2, "/home/two/game");
        std::vector<uint8_t> bytes = {s.slot, s.phaseAndMode};
        const auto* b = reinterpret_cast<const uint8_t*>(&block);
        bytes.insert(bytes.end(), b, b + sizeof block);
        // The slot's own record of the new store (none for a slot outside).
        if (slot >= 0 && slot < kPbemSlots && store->size() == sizeof gSecurityTable) {
            const auto at = store->begin() + std::ptrdiff_t(slot) * kSecurityRecordSize;
            bytes.insert(bytes.end(), at, at + kSecurityRecordSize);
        }
        if (!zr::WriteFileAtomic(out / ("store-" + std::to_string(n++)), bytes)) return 1;
    }
    return 0;
}
