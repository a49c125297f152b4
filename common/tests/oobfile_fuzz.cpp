// libFuzzer target of the order-of-battle codec and its range check: every
// run reads a file of the one size. The input's first three bytes choose a
// place in a nation's file (read once from the starter installation), the
// rest of it overwrites the file from there. The file is read, written back
// byte for byte, its fields' ranges checked, and put back as it was for the
// next run; a file of any other size is refused.
#include "common/oobcheck.h"
#include "common/oobfile.h"
#include "common/safefile.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Fixture {
    std::vector<uint8_t> base;
    std::vector<uint8_t> image;
    std::unique_ptr<zr::OobFile> file = std::make_unique<zr::OobFile>();
    Fixture() {
        const auto read =
            zr::ReadFileBytes(ZR_TEST_GAME_DIR "/game data/oobs/zrob012.obf", zr::kOobFileSize);
        base = read && read->size() == zr::kOobFileSize ? *read
                                                        : std::vector<uint8_t>(zr::kOobFileSize);
        image = base;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Fixture f;
    if (size < 3) return 0;
    const std::size_t at =
        (data[0] | std::size_t(data[1]) << 8 | std::size_t(data[2]) << 16) % zr::kOobFileSize;
    const std::size_t n = std::min(size - 3, zr::kOobFileSize - at);
    std::memcpy(f.image.data() + at, data + 3, n);

    if (zr::DecodeOobFile(f.image.data(), zr::kOobFileSize - 1, *f.file) ||
        zr::DecodeOobFile(f.image.data(), at + n, *f.file) != (at + n == zr::kOobFileSize))
        std::abort();
    if (!zr::DecodeOobFile(f.image.data(), zr::kOobFileSize, *f.file)) std::abort();
    const std::vector<uint8_t> written = zr::EncodeOobFile(*f.file);
    if (written != f.image) std::abort();
    zr::OobFileProblem(*f.file);
    // Entries outside their ranges read as nothing.
    unsigned sum = 0;
    for (int k : {INT_MIN, -1, INT_MAX}) {
        sum += zr::ReadOobWeapon(f.image.data(), k).accuracy;
        sum += zr::ReadOobUnitType(f.image.data(), k).cost;
        sum += zr::ReadOobFormationType(f.image.data(), k).buyPage;
    }
    sum += zr::ReadOobWeapon(f.image.data(), zr::kOobWeapons).accuracy;
    sum += zr::ReadOobUnitType(f.image.data(), zr::kOobUnitTypes).cost;
    sum += zr::ReadOobFormationType(f.image.data(), zr::kOobFormationTypes).buyPage;
    if (sum != 0) std::abort();
    std::memcpy(f.image.data() + at, f.base.data() + at, n);
    return 0;
}
