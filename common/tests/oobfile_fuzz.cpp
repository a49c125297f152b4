// libFuzzer target of the order-of-battle codec: a file of any bytes is
// refused unless it has the one size; one that is read is written back byte
// for byte, and every entry, in range or not, reads without fault.
#include "common/oobfile.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zr::OobFile file;
    if (!zr::DecodeOobFile(data, size, file)) {
        if (size == zr::kOobFileSize) std::abort();
        return 0;
    }
    const std::vector<uint8_t> written = zr::EncodeOobFile(file);
    if (written.size() != size || std::memcmp(written.data(), data, size) != 0) std::abort();
    unsigned sum = 0;
    for (int n = -1; n <= zr::kOobUnitTypes; ++n) {
        sum += zr::ReadOobWeapon(data, n).accuracy;
        sum += zr::ReadOobUnitType(data, n).cost;
        sum += zr::ReadOobFormationType(data, n).buyPage;
    }
    return sum == 0x7FFFFFFF;
}
