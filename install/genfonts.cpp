// The eight fonts of the game, rendered with FreeType from the DejaVu fonts
// into our bitmap font files (fontfile.h): ink where the rendered coverage
// is at least half, and a dark edge below and right of the ink on the fonts
// drawn over pictures.
#include "common/fontfile.h"
#include "common/safefile.h"
#include "install/generators.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

namespace {

struct FontSpec {
    const char* file; // written under game data/fonts
    const char* face; // DejaVu file
    int pixels;       // FreeType pixel size
    bool edge;        // dark edge around the ink
};

constexpr FontSpec kFonts[] = {
    {"font1.dat", "DejaVuSans-Bold.ttf", 12, true},   {"font2.dat", "DejaVuSans.ttf", 11, false},
    {"zrfont1.dat", "DejaVuSans-Bold.ttf", 10, true}, {"zrfont4.dat", "DejaVuSans.ttf", 10, false},
    {"zrfont6.dat", "DejaVuSansMono.ttf", 10, false}, {"zrfont7.dat", "DejaVuSerif.ttf", 12, false},
    {"zrfont8.dat", "DejaVuSans.ttf", 9, false},      {"zrfont9.dat", "DejaVuSans.ttf", 13, false},
};

constexpr uint8_t kBackground = 1;
constexpr uint8_t kEdge = 0;

bool RenderFont(FT_Library lib, const FontSpec& spec, const fs::path& fontDir,
                std::vector<uint8_t>& out) {
    FT_Face face;
    const std::string path = (fontDir / spec.face).string();
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "zr_mkinstall: cannot open the font %s\n", path.c_str());
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(spec.pixels));
    const int ascender = int(face->size->metrics.ascender >> 6);
    const int descender = int(-(face->size->metrics.descender >> 6));
    zr::FontSource src;
    src.background = kBackground;
    src.glyphHeight = ascender + descender + (spec.edge ? 1 : 0);
    src.lineHeight = src.glyphHeight + 1;
    for (int c = 32; c < 127; ++c) {
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const int width = int(g->advance.x >> 6) + (spec.edge ? 1 : 0);
        std::vector<uint8_t> bmp(std::size_t(width * src.glyphHeight), kBackground);
        auto ink = [&](int x, int y) {
            const int bx = x - g->bitmap_left, by = y - (ascender - g->bitmap_top);
            if (bx < 0 || by < 0 || bx >= int(g->bitmap.width) || by >= int(g->bitmap.rows))
                return false;
            return g->bitmap.buffer[by * g->bitmap.pitch + bx] >= 128;
        };
        for (int y = 0; y < src.glyphHeight; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t& p = bmp[std::size_t(y * width + x)];
                if (ink(x, y))
                    p = zr::kFontInk;
                else if (spec.edge && (ink(x - 1, y - 1) || ink(x - 1, y) || ink(x, y - 1)))
                    p = kEdge;
            }
        src.widths[c] = width;
        src.bitmaps[c] = std::move(bmp);
    }
    FT_Done_Face(face);
    out = zr::FontBuild(src);
    return true;
}

} // namespace

bool GenerateFonts(const fs::path& out, const fs::path& fontDir) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) return false;
    bool ok = true;
    for (const FontSpec& spec : kFonts) {
        std::vector<uint8_t> bytes;
        if (!RenderFont(lib, spec, fontDir, bytes) ||
            !zr::WriteFileAtomic(out / "game data/fonts" / spec.file, bytes)) {
            ok = false;
            break;
        }
    }
    FT_Done_FreeType(lib);
    return ok;
}
