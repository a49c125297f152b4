// libFuzzer target of the ILBM reader: any bytes are read as a picture; a
// picture that decodes has the size its header gives, and written again it
// decodes to the same pixels and palette.
#include "common/ilbm.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    zr::IlbmInfo info;
    const bool hasInfo = zr::IlbmReadInfo(data, size, info);
    zr::IlbmInfo decoded;
    std::vector<uint8_t> pixels;
    if (!zr::IlbmDecode(data, size, decoded, pixels)) return 0;
    if (!hasInfo || decoded.width != info.width || decoded.height != info.height) std::abort();
    if (decoded.width <= 0 || decoded.height <= 0 || decoded.width > zr::kIlbmMaxSide ||
        decoded.height > zr::kIlbmMaxSide)
        std::abort();
    if (pixels.size() != std::size_t(decoded.width) * std::size_t(decoded.height)) std::abort();
    const std::vector<uint8_t> again =
        zr::IlbmEncode(decoded.width, decoded.height, pixels, decoded.palette);
    zr::IlbmInfo reread;
    std::vector<uint8_t> rereadPixels;
    if (!zr::IlbmDecode(again.data(), again.size(), reread, rereadPixels)) std::abort();
    if (rereadPixels != pixels) std::abort();
    if (std::memcmp(reread.palette, decoded.palette, sizeof reread.palette) != 0) std::abort();
    return 0;
}
