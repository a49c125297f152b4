// The starter installation's lettering read as a player sees it: every font
// the game loads, and the title lettering of the main menu's backdrop (the
// captions drawn into the button sprites use the button font, zrfont1). A
// glyph is the set of pixels it inks, ink and dark edge alike: on the main
// menu's buttons both are black.
#include "common/fontfile.h"
#include "common/safefile.h"
#include "common/testsupport/testpaths.h"
#include "install/generators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Glyph {
    int width = 0;
    std::vector<bool> ink; // width x the lettering's height, row by row
};

struct Lettering {
    std::string name;
    int height = 0;
    Glyph glyphs[zr::kFontGlyphs];
};

// A font file of the installation, read as the game reads it.
Lettering InstalledFont(const char* name) {
    Lettering l;
    l.name = name;
    const auto bytes =
        zr::ReadFileBytes(zrtest::GameDir() / "game data/fonts" / (l.name + ".dat"), 1 << 20);
    zr::FontHeader header;
    EXPECT_TRUE(bytes && zr::FontReadHeader(bytes->data(), bytes->size(), header)) << name;
    if (!bytes || !zr::FontReadHeader(bytes->data(), bytes->size(), header)) return l;
    l.height = header.glyphHeight;
    for (int c = 0; c < zr::kFontGlyphs; ++c) {
        zr::FontGlyph g;
        if (!zr::FontGetGlyph(bytes->data(), bytes->size(), c, g)) continue;
        l.glyphs[c].width = g.width;
        for (int i = 0; i < g.width * g.height; ++i)
            l.glyphs[c].ink.push_back(g.pixels[i] != header.background);
    }
    return l;
}

// A lettering drawn only into sprites, read from its source.
Lettering SourceLettering(const char* name) {
    Lettering l;
    l.name = name;
    zr::FontSource source;
    std::string error;
    EXPECT_TRUE(LoadLettering(zrtest::SourceDir() / "install", name, source, error)) << error;
    l.height = source.glyphHeight;
    for (int c = 0; c < zr::kFontGlyphs; ++c) {
        l.glyphs[c].width = source.widths[c];
        for (uint8_t v : source.bitmaps[c])
            l.glyphs[c].ink.push_back(v != source.background);
    }
    return l;
}

std::vector<Lettering> AllLettering() {
    std::vector<Lettering> all;
    for (const char* font :
         {"font1", "font2", "zrfont1", "zrfont4", "zrfont6", "zrfont7", "zrfont8", "zrfont9"})
        all.push_back(InstalledFont(font));
    all.push_back(SourceLettering("title"));
    return all;
}

bool Inked(const Lettering& l, int c, int x, int y) {
    const Glyph& g = l.glyphs[c];
    const std::size_t i = std::size_t(y * g.width + x);
    return x < g.width && i < g.ink.size() && g.ink[i];
}

// The pixels one glyph inks and the other does not, both drawn at one place.
int Difference(const Lettering& l, int a, int b) {
    const int width = std::max(l.glyphs[a].width, l.glyphs[b].width);
    int n = 0;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < width; ++x)
            n += Inked(l, a, x, y) != Inked(l, b, x, y);
    return n;
}

int InkOf(const Lettering& l, int c) {
    int n = 0;
    for (bool p : l.glyphs[c].ink)
        n += p;
    return n;
}

const std::string kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

TEST(Lettering, EveryLetterAndDigitDrawsAShapeOfItsOwn) {
    for (const Lettering& l : AllLettering()) {
        SCOPED_TRACE(l.name);
        for (std::size_t i = 0; i < kLettersAndDigits.size(); ++i) {
            const int a = kLettersAndDigits[i];
            EXPECT_GT(InkOf(l, a), 0) << char(a) << " draws nothing";
            for (std::size_t j = i + 1; j < kLettersAndDigits.size(); ++j) {
                const int b = kLettersAndDigits[j];
                EXPECT_GT(Difference(l, a, b), 0) << char(a) << " and " << char(b) << " look alike";
            }
        }
    }
}

// Pairs that small lettering tends to blur into one another must stay
// apart by a few pixels at least.
TEST(Lettering, LookAlikePairsDifferByAFewPixels) {
    constexpr int kFewest = 4;
    const char* const pairs[] = {"S8", "B8", "WH", "NH", "ce", "il", "OQ", "0O", "1l", "rn"};
    for (const Lettering& l : AllLettering()) {
        SCOPED_TRACE(l.name);
        for (const char* p : pairs)
            EXPECT_GE(Difference(l, p[0], p[1]), kFewest) << p[0] << " and " << p[1];
    }
}
