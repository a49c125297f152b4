// libFuzzer target of the order-of-battle record codec and its range check:
// the input's first byte chooses a weapon, a unit type or a formation type,
// the next two its number, and the rest are the record's fields as they lie
// in memory (cut or padded with zeros to the record's size). The record is
// written into a nation's file (read once from the starter installation),
// read back, written again into a second copy of the file, which must come
// out the same byte for byte, and its fields' ranges checked; both copies
// are then put back as they were. A file of any other size is refused.
#include "common/oobcheck.h"
#include "common/oobfile.h"
#include "common/safefile.h"
#include "common/testsupport/testpaths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

struct Fixture {
    std::vector<uint8_t> base;
    std::vector<uint8_t> image, again;
    Fixture() {
        const auto read =
            zr::ReadFileBytes(zrtest::GameDir() / "game data/oobs/zrob012.obf", zr::kOobFileSize);
        base = read && read->size() == zr::kOobFileSize ? *read
                                                        : std::vector<uint8_t>(zr::kOobFileSize);
        image = again = base;
    }
};

// One kind of record: how it is read, written and checked.
template <typename Record, Record (*Read)(const uint8_t*, int),
          void (*Write)(uint8_t*, int, const Record&), std::string (*Problem)(const Record&, int)>
void RoundTrip(Fixture& f, int number, const uint8_t* bytes, std::size_t size) {
    Record record{};
    std::memcpy(&record, bytes, std::min(size, sizeof record));
    Write(f.image.data(), number, record);
    const Record read = Read(f.image.data(), number);
    Write(f.again.data(), number, read);
    if (f.image != f.again) std::abort();
    Problem(read, number);
    const Record original = Read(f.base.data(), number);
    Write(f.image.data(), number, original);
    Write(f.again.data(), number, original);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Fixture f;
    if (size < 3) return 0;
    const int number = data[1] | data[2] << 8;
    switch (data[0] % 3) {
    case 0:
        RoundTrip<zr::OobWeapon, zr::ReadOobWeapon, zr::WriteOobWeapon, zr::OobWeaponProblem>(
            f, number % zr::kOobWeapons, data + 3, size - 3);
        break;
    case 1:
        RoundTrip<zr::OobUnitType, zr::ReadOobUnitType, zr::WriteOobUnitType,
                  zr::OobUnitTypeProblem>(f, number % zr::kOobUnitTypes, data + 3, size - 3);
        break;
    default:
        RoundTrip<zr::OobFormationType, zr::ReadOobFormationType, zr::WriteOobFormationType,
                  zr::OobFormationTypeProblem>(f, number % zr::kOobFormationTypes, data + 3,
                                               size - 3);
        break;
    }
    // Any size but the one is refused; entries outside their ranges read as
    // nothing.
    static zr::OobFile scratch;
    if (zr::DecodeOobFile(f.image.data(), size % zr::kOobFileSize, scratch)) std::abort();
    unsigned sum = 0;
    for (int k : {INT_MIN, -1, INT_MAX, number + zr::kOobUnitTypes}) {
        sum += zr::ReadOobWeapon(f.image.data(), k).accuracy;
        sum += zr::ReadOobUnitType(f.image.data(), k).cost;
        sum += zr::ReadOobFormationType(f.image.data(), k).buyPage;
    }
    sum += zr::ReadOobWeapon(f.image.data(), zr::kOobWeapons).accuracy;
    if (sum != 0) std::abort();
    return 0;
}
