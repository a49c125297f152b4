// libFuzzer target of the textual font reader: any text is read as a font
// source; a refused text leaves the source as it was, and a read one builds
// a valid font and is written and read back with the same printable glyphs.
#include "common/fontfile.h"
#include "common/fonttext.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zr::FontSource source;
    source.lineHeight = 3;
    zr::HandDrawnGlyphs hand;
    std::string error;
    if (!zr::FontSourceFromText(text, source, error, &hand)) {
        if (source.lineHeight != 3 || source.glyphHeight != 0 || error.empty()) std::abort();
        for (bool marked : hand.marked)
            if (marked) std::abort();
        return 0;
    }
    const std::vector<uint8_t> font = zr::FontBuild(source);
    if (!zr::FontIsValid(font.data(), font.size())) std::abort();
    const std::string written = zr::FontSourceToText(source, "again", hand);
    zr::FontSource reread;
    zr::HandDrawnGlyphs rereadHand;
    if (!zr::FontSourceFromText(written, reread, error, &rereadHand)) std::abort();
    if (reread.lineHeight != source.lineHeight || reread.glyphHeight != source.glyphHeight)
        std::abort();
    for (int c = 32; c < 127; ++c)
        if (reread.widths[c] != source.widths[c] || reread.bitmaps[c] != source.bitmaps[c] ||
            rereadHand.marked[c] != hand.marked[c])
            std::abort();
    return 0;
}
