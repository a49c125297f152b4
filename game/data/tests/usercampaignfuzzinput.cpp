/*
 * Converts between a sparse fuzz input and the file bytes it describes. The decoder zero-fills the
 * file and copies pieces over it in input order, so a later piece wins where two overlap. The
 * encoder emits ascending, disjoint pieces that decode to the same bytes.
 */
#include "data/tests/usercampaignfuzzinput.h"

#include "common/shapefile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kSizeBytes = 4;
constexpr std::size_t kPieceHeader = 6;
constexpr std::size_t kPieceMax = 0xFFFF;

} // namespace

std::size_t UserCampaignFuzzFile(const uint8_t* data, std::size_t size, uint8_t* file) {
    if (size < kSizeBytes) return 0;
    const std::size_t fileSize = zr::ReadLe32(data) % (kUserCampaignFuzzFileMax + 1);
    std::memset(file, 0, fileSize);
    std::size_t at = kSizeBytes;
    // An empty file would make the modulo below divide by zero.
    while (fileSize > 0 && size - at >= kPieceHeader) {
        const std::size_t start = zr::ReadLe32(data + at) % fileSize;
        const std::size_t length = std::size_t(data[at + 4]) | std::size_t(data[at + 5]) << 8;
        at += kPieceHeader;
        // Capping by `size - at` keeps `at` within `size`, so the unsigned subtraction in the loop
        // condition cannot wrap.
        const std::size_t n = std::min({length, size - at, fileSize - start});
        std::memcpy(file + start, data + at, n);
        at += n;
    }
    return fileSize;
}

std::vector<uint8_t> UserCampaignFuzzInput(const std::vector<uint8_t>& file) {
    std::vector<uint8_t> out;
    zr::AppendLe32(out, uint32_t(file.size()));
    std::size_t at = 0;
    while (true) {
        while (at < file.size() && file[at] == 0)
            ++at;
        if (at == file.size()) break;
        // The piece ends at the first run of zeros that costs more to
        // carry than a new piece's header.
        std::size_t end = at;
        std::size_t zeros = 0;
        while (end + zeros < file.size() && end + zeros - at < kPieceMax && zeros < kPieceHeader) {
            if (file[end + zeros] == 0) {
                ++zeros;
            } else {
                // Only a non-zero byte moves `end`, taking the pending zeros with it: for 7 0 0 9,
                // `end - at` goes from 1 to 4, while trailing zeros stay out.
                end += zeros + 1;
                zeros = 0;
            }
        }
        zr::AppendLe32(out, uint32_t(at));
        out.push_back(uint8_t(end - at));
        out.push_back(uint8_t((end - at) >> 8));
        out.insert(out.end(), file.begin() + std::ptrdiff_t(at),
                   file.begin() + std::ptrdiff_t(end));
        at = end;
    }
    return out;
}
