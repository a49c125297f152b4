// Renders the starter installation's lettering with FreeType from free
// typefaces made for small sizes (Debian's fonts-terminus-otb,
// fonts-dejavu-core and fonts-liberation2) into the textual font sources of
// install/fonts/ (common/fonttext.h). Built with the rest but run only on
// purpose (`cmake --build build --target regenerate_fonts`): the committed
// sources, not the system's fonts, make the installation, so its pictures
// stay the same when FreeType or a font package changes.
//
// usage: zr_renderfonts OUTPUT_DIR [FONT_ROOT]   (FONT_ROOT: /usr/share/fonts)
#include "common/fonttext.h"
#include "common/safefile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FontSpec {
    const char* file; // written as OUTPUT_DIR/<file>.txt
    const char* role; // what the game draws with it
    const char* face; // under the font root
    int pixels;       // FreeType pixel size
    bool edge;        // a dark edge below and right of the ink
    int leading;      // rows between lines beyond the glyph height
};

constexpr const char* kTerminus = "opentype/terminus/terminus-normal.otb";
constexpr const char* kTerminusBold = "opentype/terminus/terminus-bold.otb";
constexpr const char* kSansBold = "truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kSerif = "truetype/liberation2/LiberationSerif-Regular.ttf";
constexpr const char* kMono = "truetype/liberation2/LiberationMono-Regular.ttf";

constexpr FontSpec kFonts[] = {
    {"font1", "the label font, light inks over pictures and panels", kTerminusBold, 14, true, 1},
    {"font2", "the map's unit labels", kTerminusBold, 14, false, 0},
    {"zrfont4", "the value font, the current font of most screens", kTerminus, 12, false, 0},
    {"zrfont6", "the fixed-pitch font", kMono, 10, false, 0},
    {"zrfont1", "the button caption and list font, also drawn into the button sprites", kSansBold,
     11, false, 0},
    {"zrfont7", "the quotation font of the closing screen", kSerif, 14, false, 0},
    {"zrfont8", "the small notice font of the closing screen", kSerif, 12, false, 0},
    {"zrfont9", "the large font", kTerminusBold, 16, false, 0},
    {"title", "the lettering of the game's title on the main menu's backdrop", kSansBold, 20, false,
     0},
};

constexpr uint8_t kBackground = 1;
constexpr uint8_t kEdge = 0;

bool RenderFont(FT_Library lib, const FontSpec& spec, const fs::path& root, zr::FontSource& src) {
    FT_Face face;
    const std::string path = (root / spec.face).string();
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "zr_renderfonts: cannot open the typeface %s\n", path.c_str());
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(spec.pixels)) != 0) {
        std::fprintf(stderr, "zr_renderfonts: %s has no %d pixel size\n", path.c_str(),
                     spec.pixels);
        FT_Done_Face(face);
        return false;
    }
    const int ascender = int(face->size->metrics.ascender >> 6);
    const int descender = int(-(face->size->metrics.descender >> 6));
    src.background = kBackground;
    src.glyphHeight = ascender + descender + (spec.edge ? 1 : 0);
    src.lineHeight = src.glyphHeight + spec.leading;
    std::string clipped; // the characters whose ink the cells cut off
    for (int c = 32; c < 127; ++c) {
        // One bit a pixel, hinted for it: sharp strokes at the sizes used.
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        // The cell holds the advance and any ink reaching past it on either
        // side (a J's hook, a k's leg), so no stroke is cut off.
        const int shift = std::max(0, -g->bitmap_left);
        const int right = std::max(int(g->advance.x >> 6), g->bitmap_left + int(bm.width));
        const int width = shift + right + (spec.edge ? 1 : 0);
        auto bit = [&](int bx, int by) {
            const uint8_t* row = bm.buffer + by * bm.pitch;
            return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[bx / 8] >> (7 - bx % 8)) & 1) != 0
                                                       : row[bx] >= 128;
        };
        auto ink = [&](int x, int y) {
            const int bx = x - shift - g->bitmap_left, by = y - (ascender - g->bitmap_top);
            if (bx < 0 || by < 0 || bx >= int(bm.width) || by >= int(bm.rows)) return false;
            return bit(bx, by);
        };
        int inside = 0, total = 0;
        std::vector<uint8_t> bmp(std::size_t(width * src.glyphHeight), kBackground);
        for (int y = 0; y < src.glyphHeight; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t& p = bmp[std::size_t(y * width + x)];
                if (ink(x, y))
                    p = zr::kFontInk, ++inside;
                else if (spec.edge && (ink(x - 1, y - 1) || ink(x - 1, y) || ink(x, y - 1)))
                    p = kEdge;
            }
        for (unsigned by = 0; by < bm.rows; ++by)
            for (unsigned bx = 0; bx < bm.width; ++bx)
                total += bit(int(bx), int(by));
        if (total > inside) clipped += char(c);
        src.widths[c] = width;
        src.bitmaps[c] = std::move(bmp);
    }
    FT_Done_Face(face);
    if (!clipped.empty())
        std::fprintf(stderr, "zr_renderfonts: %s: the glyph cells cut off ink of %s\n", spec.file,
                     clipped.c_str());
    return true;
}

// Keeps the glyphs drawn by hand in the font's source as it was: at small
// sizes a typeface may draw a look-alike pair (B and 8, O and Q, i and l) too
// close, and we draw those apart ourselves. A source of another glyph height
// loses them, with a warning.
bool KeepHandDrawnGlyphs(const fs::path& file, zr::FontSource& src, zr::HandDrawnGlyphs& hand) {
    const auto bytes = zr::ReadFileBytes(file, std::size_t(1) << 20);
    if (!bytes) return true;
    zr::FontSource old;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!zr::FontSourceFromText(text, old, error, &hand)) {
        std::fprintf(stderr, "zr_renderfonts: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    for (int c = 0; c < zr::kFontGlyphs; ++c) {
        if (!hand.marked[c]) continue;
        if (old.glyphHeight != src.glyphHeight) {
            std::fprintf(stderr, "zr_renderfonts: %s: the glyph of %c drawn by hand is dropped\n",
                         file.c_str(), char(c));
            hand.marked[c] = false;
            continue;
        }
        src.widths[c] = old.widths[c];
        src.bitmaps[c] = old.bitmaps[c];
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: zr_renderfonts OUTPUT_DIR [FONT_ROOT]\n", stderr);
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path root = argc == 3 ? fs::path(argv[2]) : fs::path("/usr/share/fonts");
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) return 1;
    int failed = 0;
    for (const FontSpec& spec : kFonts) {
        zr::FontSource src;
        if (!RenderFont(lib, spec, root, src)) {
            ++failed;
            continue;
        }
        char comment[512];
        std::snprintf(comment, sizeof comment,
                      "%s: %s.\nRendered by zr_renderfonts from %s at %d pixels, one bit a "
                      "pixel%s.\nThe build reads only this file. Glyphs marked \"hand\" are our "
                      "own drawing,\nkept when the font is rendered again on purpose.",
                      spec.file, spec.role, fs::path(spec.face).filename().c_str(), spec.pixels,
                      spec.edge ? ", with a dark edge below and right of the ink" : "");
        const fs::path file = out / (std::string(spec.file) + ".txt");
        zr::HandDrawnGlyphs hand;
        if (!KeepHandDrawnGlyphs(file, src, hand)) {
            ++failed;
            continue;
        }
        const std::string text = zr::FontSourceToText(src, comment, hand);
        if (!zr::WriteFileAtomic(file, text.data(), text.size())) {
            std::fprintf(stderr, "zr_renderfonts: cannot write %s\n", file.c_str());
            ++failed;
        }
    }
    FT_Done_FreeType(lib);
    return failed ? 1 : 0;
}
