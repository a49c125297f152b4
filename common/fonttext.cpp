/*
 * Turns the text form of a font into a FontSource and back. Reading goes line by line with a small
 * state: while rows of a glyph are due, a line is taken as pixels whatever it says, otherwise its
 * first word decides what it is. The height and line settings must come before the first glyph,
 * because they fix how many rows follow each char line. Results are gathered in locals and handed
 * over only after the last check. Writing produces lines in the order that reading asks for.
 */
#include "common/fonttext.h"

#include <charconv>

namespace zr {

namespace {

constexpr int kMaxRows = 256; // the font file's limit on glyph and line height
constexpr uint8_t kEdge = 0;

// The next line of the text without its line end; false at the end.
bool NextLine(std::string_view& text, std::string_view& line) {
    // A text that ends in "\n" gives no extra empty line, as nothing is left by then; "a\n\nb"
    // gives three lines, the middle one empty.
    if (text.empty()) return false;
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

// The next space-separated word of `line`, taken off it.
std::string_view Word(std::string_view& line) {
    // Only spaces separate words, so a tab stays part of its word. When no word is left the result
    // is empty, which Number then refuses.
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return line = {};
    line.remove_prefix(start);
    const std::size_t end = line.find(' ');
    const std::string_view word = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    return word;
}

bool Number(std::string_view word, int low, int high, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be digits with at most a minus sign: "12x" stops from_chars before the
    // word's end and is refused. `out` is set only on success.
    if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high) return false;
    out = v;
    return true;
}

} // namespace

bool FontSourceFromText(std::string_view text, FontSource& out, std::string& error,
                        HandDrawnGlyphs* hand) {
    FontSource font;
    HandDrawnGlyphs marks;
    // `current` is used as an index only while rowsLeft is above 0, which a valid char line alone
    // brings about.
    int lineNo = 0, current = -1, rowsLeft = 0;
    bool sawHeight = false, sawLine = false, sawGlyph = false;
    bool given[kFontGlyphs] = {};
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    std::string_view line;
    while (NextLine(text, line)) {
        ++lineNo;
        if (rowsLeft > 0) {
            const int width = font.widths[current];
            // An empty line among the rows fails here too, since rows are due only for a width
            // above 0.
            if (int(line.size()) != width)
                return fail("a row of character " + std::to_string(current) + " is " +
                            std::to_string(line.size()) + " pixels wide, not " +
                            std::to_string(width));
            for (char p : line) {
                if (p != '.' && p != '#' && p != '+')
                    return fail(std::string("'") + p + "' is no pixel ('.', '#' or '+')");
                font.bitmaps[current].push_back(p == '#'   ? kFontInk
                                                : p == '+' ? kEdge
                                                           : uint8_t(font.background));
            }
            --rowsLeft;
            continue;
        }
        // Once a glyph has been read, "#" no longer opens a comment, and such a line between
        // glyphs is refused below.
        if (line.empty() || (!sawGlyph && line[0] == '#')) continue;
        std::string_view rest = line;
        const std::string_view key = Word(rest);
        int value = 0;
        // A height after the first glyph falls through to the error at the end: glyphs already
        // read have their rows counted by the old one.
        if (key == "height" && !sawGlyph) {
            if (!Number(Word(rest), 1, kMaxRows, value)) return fail("a height of 1 to 256");
            font.glyphHeight = value;
            sawHeight = true;
        } else if (key == "line" && !sawGlyph) {
            if (!Number(Word(rest), 0, kMaxRows, value)) return fail("a line height of 0 to 256");
            font.lineHeight = value;
            sawLine = true;
        } else if (key == "char") {
            if (!sawHeight || !sawLine) return fail("a character before the height and line");
            if (!Number(Word(rest), 0, kFontGlyphs - 1, current))
                return fail("a character code of 0 to 127");
            // A second char line for the same code would append its rows to the bitmap already
            // there.
            if (given[current])
                return fail("character " + std::to_string(current) + " given twice");
            given[current] = true;
            int width = 0;
            if (!Number(Word(rest), 0, 255, width)) return fail("a width of 0 to 255");
            font.widths[current] = width;
            // The character itself, shown for the reader, may be any word.
            Word(rest);
            marks.marked[current] = Word(rest) == "hand";
            // A glyph 0 wide has no row lines, so the next line is read as a new setting or char
            // line.
            rowsLeft = width > 0 ? font.glyphHeight : 0;
            sawGlyph = true;
        } else {
            return fail("'" + std::string(line) + "' is not a height, line or char line");
        }
    }
    if (rowsLeft > 0)
        return fail("character " + std::to_string(current) + " lacks " + std::to_string(rowsLeft) +
                    " rows");
    if (!sawHeight || !sawLine) return fail("no height and line");
    out = std::move(font);
    if (hand) *hand = marks;
    return true;
}

std::string FontSourceToText(const FontSource& source, std::string_view comment,
                             const HandDrawnGlyphs& hand) {
    std::string out;
    std::string_view line;
    while (NextLine(comment, line))
        out.append("# ").append(line).append("\n");
    out += "height " + std::to_string(source.glyphHeight) + "\n";
    out += "line " + std::to_string(source.lineHeight) + "\n";
    for (int c = 32; c < 127; ++c) {
        const int width = source.widths[c];
        out += "char " + std::to_string(c) + " " + std::to_string(width) + " ";
        // A bare space would be skipped by Word on reading, which would then take "hand" for the
        // character and lose the mark.
        out += c == ' ' ? std::string("space") : std::string(1, char(c));
        out += hand.marked[c] ? " hand\n" : "\n";
        const std::vector<uint8_t>& b = source.bitmaps[c];
        for (int y = 0; y < source.glyphHeight && width > 0; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = std::size_t(y * width + x);
                // Pixels missing from a short bitmap count as background, the same filling that
                // FontBuild does.
                const uint8_t v = i < b.size() ? b[i] : uint8_t(source.background);
                // Background is tested first, so with a background of 0 a dark edge is written as
                // '.'. Other values all become '#', which reads back as kFontInk.
                out += v == source.background ? '.' : v == kEdge ? '+' : '#';
            }
            out += "\n";
        }
    }
    return out;
}

} // namespace zr
