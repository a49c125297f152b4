/*
 * Checks the textual font format in both directions, with one small font as the common reference.
 * That font is written to text and read back, a hand-written text is read, and faulty texts must
 * be refused. Fonts are compared through the bytes FontBuild makes of them, so a difference counts
 * when it reaches the built font.
 */
#include "common/fonttext.h"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// The characters of the small font, as indices of the glyph tables.
constexpr int kCharA = 'A', kSpace = ' ', kCharI = 'i';

// A font of three rows: "A" with ink and edge, a blank space, "i" one wide.
FontSource SmallFont() {
    FontSource f;
    f.glyphHeight = 3;
    f.lineHeight = 4;
    f.widths[kCharA] = 2;
    // Pixels run row by row, two to a row here and three rows, so six values. In the text kFontInk
    // is '#', 1 is '.' and 0 is '+', which makes these rows "#.", "#+" and ".+".
    f.bitmaps[kCharA] = {kFontInk, 1, kFontInk, 0, 1, 0};
    f.widths[kSpace] = 1;
    f.bitmaps[kSpace] = {1, 1, 1};
    f.widths[kCharI] = 1;
    f.bitmaps[kCharI] = {kFontInk, 1, kFontInk};
    return f;
}

} // namespace

TEST(FontText, WrittenTextReadsBackToTheSameFontBytesAndHandMarks) {
    const FontSource font = SmallFont();
    HandDrawnGlyphs hand;
    hand.marked[kCharI] = true;
    const std::string text = FontSourceToText(font, "A test font\nof three rows", hand);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The line break in the comment must give a second "# " line, or the reader would meet bare
    // text before the height.
    EXPECT_EQ(text.rfind("# A test font\n# of three rows\nheight 3\nline 4\n", 0), 0u) << text;
    EXPECT_NE(text.find("char 65 2 A\n#.\n#+\n.+\n"), std::string::npos) << text;
    EXPECT_NE(text.find("char 105 1 i hand\n#\n.\n#\n"), std::string::npos) << text;
    FontSource back;
    HandDrawnGlyphs backHand;
    std::string error;
    ASSERT_TRUE(FontSourceFromText(text, back, error, &backHand)) << error;
    EXPECT_EQ(FontBuild(back), FontBuild(font));
    // Walks all glyphs, so a mark that spreads to another character fails as well as a lost one.
    for (int c = 0; c < kFontGlyphs; ++c)
        EXPECT_EQ(backHand.marked[c], c == 'i') << c;
}

TEST(FontText, ReadsCarriageReturnsAndBlankLinesBetweenGlyphs) {
    FontSource font;
    std::string error;
    ASSERT_TRUE(FontSourceFromText("# c\r\nheight 3\r\nline 4\r\n\r\nchar 65 2 A\r\n#.\r\n#+\r\n.+"
                                   "\r\n\r\nchar 32 0\r\n",
                                   font, error))
        << error;
    FontSource expected = SmallFont();
    // The text gives the space a width of 0 and leaves out "i". Their old bitmaps stay in the
    // expected font, so the match also needs FontBuild to take no pixels from a glyph without
    // width.
    expected.widths[kSpace] = expected.widths[kCharI] = 0;
    EXPECT_EQ(FontBuild(font), FontBuild(expected));
}

// Each bad source names its line and leaves the font already read alone.
TEST(FontText, RefusesBadSourcesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"line 4\nchar 65 1\n#\n", "line 2: a character before the height and line"},
        {"height 0\nline 4\n", "line 1: a height of 1 to 256"},
        {"height 3\nline x\n", "line 2: a line height of 0 to 256"},
        {"height 3\nline 4\nchar 128 1\n", "line 3: a character code of 0 to 127"},
        {"height 3\nline 4\nchar 65 -1\n", "line 3: a width of 0 to 255"},
        {"height 3\nline 4\nchar 65 2\n#.\n#\n", "line 5: a row of character 65 is 1 pixels"},
        {"height 3\nline 4\nchar 65 2\n#.\n#x\n", "line 5: 'x' is no pixel"},
        {"height 3\nline 4\nchar 65 2\n#.\n#.\n", "line 5: character 65 lacks 1 rows"},
        {"height 3\nline 4\nchar 65 0\nchar 65 0\n", "line 4: character 65 given twice"},
        {"height 3\nline 4\nchar 65 0\n# late comment\n", "line 4: '# late comment' is not"},
        {"height 3\nline 4\nchar 65 0\nheight 5\n", "line 4: 'height 5' is not"},
        {"# only a comment\n", "line 1: no height and line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a filled font, since an empty one could not show that a refused text had
        // cleared or partly overwritten it.
        FontSource font = SmallFont();
        std::string error;
        EXPECT_FALSE(FontSourceFromText(c.text, font, error));
        // Only the start of the message is compared; some cases leave out its ending.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(FontBuild(font), FontBuild(SmallFont()));
    }
}
