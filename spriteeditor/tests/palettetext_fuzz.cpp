// libFuzzer target of Glyptor's text palettes: any bytes are read as a
// palette text over the start-up palette; an entry that no line of the text
// could give (past the lines after the count's) stays as it was.
#include "spriteeditor/core/bitmapfiles.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace glyptor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Palette startup = StartupPalette();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    Palette palette = startup;
    ReadPaletteLines(in, palette);
    const long lines = std::count(text.begin(), text.end(), '\n') + 1;
    for (long i = std::max(0L, lines - 3); i < 256; ++i) {
        const PaletteEntry& now = palette[std::size_t(i)];
        const PaletteEntry& was = startup[std::size_t(i)];
        if (now.r != was.r || now.g != was.g || now.b != was.b) std::abort();
    }
    return 0;
}
