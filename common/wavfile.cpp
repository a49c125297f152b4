/*
 * Puts a WAV file together in memory: 44 header bytes, then the samples as given.
 */
#include "common/wavfile.h"

namespace zr {

namespace {

std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[std::size_t(i)] = char(v >> (8 * i));
    return s;
}

std::string Le16(uint16_t v) {
    return std::string{char(v & 0xFF), char(v >> 8)};
}

} // namespace

std::string EncodeWav8(const std::string& samples, uint32_t rate) {
    const uint32_t size = uint32_t(samples.size());
    // PCM, one channel, one byte a sample.
    const std::string format = Le16(1) + Le16(1) + Le32(rate) + Le32(rate) + Le16(1) + Le16(8);
    // The RIFF length leaves out the first 8 bytes, hence 44 - 8 = 36: 100 samples give 136.
    return "RIFF" + Le32(36 + size) + "WAVEfmt " + Le32(16) + format + "data" + Le32(size) +
           samples;
}

} // namespace zr
