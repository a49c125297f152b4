// WAV files of 8-bit mono samples: the starter installation's generated
// sounds and the sound tests write them.
#pragma once

#include <cstdint>
#include <string>

namespace zr {

// A RIFF WAV file of unsigned 8-bit mono samples at `rate` samples a second.
std::string EncodeWav8(const std::string& samples, uint32_t rate);

} // namespace zr
