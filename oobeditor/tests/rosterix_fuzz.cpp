// libFuzzer target of Rosterix's readers: any bytes are read as a scratchpad
// file, whose lines written again as the scratchpad saves them must read
// back the same; as a unit picture (an ILBM or PBM file); and as an icon
// archive, one of whose first sixteen images is read onto its canvas. A
// picture or icon taken has as many pixels as its size says.
#include "oobeditor/core/scratchpad.h"
#include "oobeditor/core/unitpictures.h"

#include <cstdlib>
#include <string_view>

using namespace rosterix;

namespace {

void CheckPicture(const IndexedPicture& picture) {
    if (picture.width < 0 || picture.height < 0 ||
        picture.pixels.size() != std::size_t(picture.width) * std::size_t(picture.height))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto lines = SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (SplitTextLines(JoinTextLines(lines)) != lines) std::abort();

    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    IndexedPicture picture;
    if (ReadPicture(bytes, picture, error))
        CheckPicture(picture);
    else if (error.empty())
        std::abort();

    IndexedPicture icon;
    error.clear();
    if (ReadShapeIcon(bytes, size > 0 ? data[size - 1] % 16 : 0, 255, icon, error))
        CheckPicture(icon);
    else if (error.empty())
        std::abort();
    return 0;
}
