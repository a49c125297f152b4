/*
 * Draws text into panes and keeps the state that goes with it: the current pane and font, the
 * cursor, the margin, the pitch and the colour tables. The formatted print calls fill one shared
 * buffer and pass it down to a single drawing routine, which also informs the hook, the recorder
 * and the back end's log. When the back end checks layout, that routine measures each line before
 * drawing it and reports the inked pixels afterwards. Measuring, line breaking and cursor
 * prediction draw nothing but use the same font and pitch, so these must be set first.
 */
#include "platform/text.h"

#include "common/fontfile.h"
#include "common/shapefile.h"
#include "platform/backend.h"
#include "platform/brokentextlines.h"
#include "platform/framebuffer.h"
#include "platform/mempool.h"
#include "platform/recorder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The table owns its panes: SetPane destroys the old one in a slot before making the new, so a
// pointer kept from before is no longer valid. Slots start out null.
GfxPane* gPaneTable[kPaneCount] = {};
// The 640 x 480 layout is in the table before the program's entry runs.
PaneRect gPaneRect[kPaneCount] = {
    {0, 18, 534, 438}, {534, 0, 640, 480}, {300, 18, 532, 438}, {0, 438, 534, 480},
    {1, 2, 534, 16},   {0, 0, 640, 480},   {0, 0, 64, 480},     {538, 399, 638, 479},
};
// Holds the right and bottom edges inclusive, while gPaneRect has them exclusive: pane 0's 534 and
// 438 become 533 and 437.
GfxPane gPaneDescriptor[kPaneCount] = {};

int32_t gCurrentPane = 0;
GfxFont gCurrentFont;
int16_t gTextCursorX = 0;
int16_t gTextCursorY = 0;
int16_t gLeftMargin = 0;
uint8_t gFixedPitch = 0;
// A negative value draws glyphs over what is there; from 0 up it is the colour filled in behind
// each character.
int16_t gTextBackground = -1;
// Each table turns a font pixel value into a screen colour, where 255 leaves the screen pixel
// untouched.
uint8_t gTextColourTables[6][256] = {};
// The states do not follow table order: state 2 uses table 4, state 3 table 5 and state 4 table 3.
uint8_t* gButtonStateColours[5] = {gTextColourTables[1], gTextColourTables[2], gTextColourTables[4],
                                   gTextColourTables[5], gTextColourTables[3]};
// Shared by the formatted print calls, so each one overwrites the text of the last.
char gPrintBuffer[622] = {};
TextHook gTextHook = nullptr;

namespace {

// While set, text still moves the cursor and is still reported, but no glyph or background pixel
// is drawn.
bool gGlyphsHeld = false;
bool gBrokenTextLines = false;

// Longer text is cut to 621 characters and the terminator. The arguments must not point into
// gPrintBuffer, since source and target may not overlap.
void FormatInto(const char* format, va_list args) {
    std::vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
}

// A line of text as the layout check sees it: the pixels its drawing may
// touch, and the line without its outer spaces with the box its glyphs ink.
struct DrawnLine {
    zr::ScreenBox area;
    zr::DrawnItem item;
    std::string trimmed;
    // Offsets into the window's pixels, counted as row times window width plus column.
    std::vector<uint32_t> glyphPixels;
};

// Adds the screen offsets of the pixels that drawing character c at pane
// point (x, y) through `table` sets, as GfxDrawChar sets them.
void AddGlyphPixels(const GfxPane* pane, int32_t x, int32_t y, int32_t c, const uint8_t* table,
                    std::vector<uint32_t>& out) {
    zr::FontGlyph g;
    int32_t x0, y0, x1, y1;
    if (!table || !zr::FontGetGlyph(gCurrentFont.data, gCurrentFont.size, c, g) ||
        !GfxClipRect(pane, x0, y0, x1, y1))
        return;
    for (int32_t j = 0; j < g.height; ++j)
        for (int32_t i = 0; i < g.width; ++i) {
            // Summed in 64 bits so that far-off coordinates cannot overflow before the clip test,
            // whose edges are inclusive.
            const int64_t wx = int64_t(pane->x0) + x + i, wy = int64_t(pane->y0) + y + j;
            if (wx < x0 || wx > x1 || wy < y0 || wy > y1) continue;
            if (table[g.pixels[std::size_t(j) * g.width + i]] != 255)
                out.push_back(uint32_t(wy * pane->window->width + wx));
        }
}

// The box of a glyph's inked pixels (those not of the font's background)
// relative to where it is drawn; empty for a blank glyph. The boxes of the
// font seen last are kept.
zr::ScreenBox GlyphInk(GfxFont font, int32_t c) {
    // Boxes are held for one font at a time, so going back and forth between two fonts measures
    // all glyphs again at each change.
    static GfxFont cachedFont;
    static zr::ScreenBox boxes[zr::kFontGlyphs];
    if (c < 0 || c >= zr::kFontGlyphs) return {};
    if (cachedFont.data != font.data || cachedFont.size != font.size) {
        cachedFont = font;
        const int32_t background = GfxFontBackground(font);
        for (int32_t g = 0; g < zr::kFontGlyphs; ++g) {
            // Starts inside out so that the first inked pixel sets all four edges; a glyph without
            // ink stays inside out and is stored as an empty box.
            zr::ScreenBox b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
            zr::FontGlyph glyph;
            if (zr::FontGetGlyph(font.data, font.size, g, glyph))
                for (int32_t j = 0; j < glyph.height; ++j)
                    for (int32_t i = 0; i < glyph.width; ++i)
                        if (glyph.pixels[std::size_t(j) * glyph.width + i] != background) {
                            b.x0 = std::min(b.x0, i);
                            b.y0 = std::min(b.y0, j);
                            // The right and bottom edges are exclusive: ink in column 3 alone
                            // gives 3 to 4.
                            b.x1 = std::max(b.x1, i + 1);
                            b.y1 = std::max(b.y1, j + 1);
                        }
            boxes[g] = b.x0 < b.x1 ? b : zr::ScreenBox{};
        }
    }
    return boxes[c];
}

// Walks the line with the same skipping, centring and advance as DrawTextRaw; a change to one has
// to be made in the other, or the reported boxes no longer match the pixels.
void MeasureLine(const GfxPane* pane, int32_t x, int32_t y, std::string_view line, DrawnLine& d) {
    const int32_t cell = GfxCharWidth(gCurrentFont, 'W');
    const int32_t lineHeight = GfxFontLineHeight(gCurrentFont);
    zr::FontHeader header;
    const int32_t glyphHeight =
        zr::FontReadHeader(gCurrentFont.data, gCurrentFont.size, header) ? header.glyphHeight : 0;
    int32_t at = x;
    zr::ScreenBox ink{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    // These starting values leave first past last when the line has only spaces, and the trimmed
    // text then stays empty. For "  ab " they end as 2 and 4.
    std::size_t first = line.size(), last = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<signed char>(line[i]);
        if (c < 32) continue;
        const int32_t w = GfxCharWidth(gCurrentFont, c);
        const int32_t offset = gFixedPitch && w < cell ? (cell - w) / 2 : 0;
        const zr::ScreenBox g = GlyphInk(gCurrentFont, c);
        if (g.x0 < g.x1) {
            ink.x0 = std::min(ink.x0, at + offset + g.x0);
            ink.x1 = std::max(ink.x1, at + offset + g.x1);
            ink.y0 = std::min(ink.y0, y + g.y0);
            ink.y1 = std::max(ink.y1, y + g.y1);
        }
        if (c != ' ') {
            first = std::min(first, i);
            last = i + 1;
        }
        at += gFixedPitch ? cell : w;
    }
    // The height is the larger of line spacing and glyph height, because a glyph may reach below
    // the spacing.
    d.area = {pane->x0 + x, pane->y0 + y, pane->x0 + at,
              pane->y0 + y + std::max(lineHeight, glyphHeight)};
    if (first < last) d.trimmed = std::string(line.substr(first, last - first));
    d.item.text = d.trimmed;
    d.item.pane = PaneIndexAnywhere(pane);
    d.item.x = x;
    d.item.y = y;
    if (ink.x0 < ink.x1)
        d.item.box = {pane->x0 + ink.x0, pane->y0 + ink.y0, pane->x0 + ink.x1, pane->y0 + ink.y1};
    else
        d.item.box = {pane->x0 + x, pane->y0 + y, pane->x0 + x, pane->y0 + y};
    d.item.paneBox = PaneScreenBox(pane);
    d.item.wordGap = gFixedPitch ? cell : GfxCharWidth(gCurrentFont, ' ');
}

} // namespace

// Searches the whole table, unlike FindPaneIndex, which knows only the first ten slots. Null gives
// -1 even though empty slots are null too.
int PaneIndexAnywhere(const GfxPane* pane) {
    for (int i = 0; i < kPaneCount; ++i)
        if (pane && gPaneTable[i] == pane) return i;
    return -1;
}

// An empty result switches the layout reports off for the caller. Only panes on the back buffer
// count, and only when the back end asks for the check.
zr::ScreenPixels LayoutScreen(const GfxPane* pane) {
    if (!pane || !pane->window || pane->window != gBackBufferWindow || !zr::HasBackend() ||
        !zr::Backend().ChecksLayout())
        return {};
    return {pane->window->pixels.data(), pane->window->width, pane->window->height};
}

zr::ScreenBox PaneScreenBox(const GfxPane* pane) {
    return {pane->x0, pane->y0, pane->x1 + 1, pane->y1 + 1};
}

int FindPaneIndex(const GfxPane* pane) {
    for (int i = 0; i < 10; ++i)
        if (pane && gPaneTable[i] == pane) return i;
    return -1;
}

// Takes exclusive right and bottom edges and stores them that way in gPaneRect, but the pane
// itself gets them less one. The returned pane still belongs to the table.
GfxPane* SetPane(int n, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (n < 0 || n >= kPaneCount) return nullptr;
    gPaneRect[n] = {x0, y0, x1, y1};
    gPaneDescriptor[n] = GfxPane{gBackBufferWindow, x0, y0, x1 - 1, y1 - 1};
    GfxDestroyPane(gPaneTable[n]);
    gPaneTable[n] = GfxCreatePane(gBackBufferWindow, x0, y0, x1 - 1, y1 - 1);
    return gPaneTable[n];
}

// Takes one turn of the outer loop per line. A text ending in a newline gets a last empty turn,
// which leaves the cursor at the margin one line down.
void DrawTextRaw(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                 const char* text) {
    // The hook and the recorder are told even when text is null; in that case only the vertical
    // cursor changes.
    if (gTextHook) gTextHook(pane, x, y, table, text);
    RecordShownText(pane, x, y, table, text);
    gTextCursorY = static_cast<int16_t>(y);
    if (!text) return;
    if (zr::HasBackend()) zr::Backend().LogText(PaneIndexAnywhere(pane), x, y, text);
    const zr::ScreenPixels screen = LayoutScreen(pane);
    const int32_t cell = gFixedPitch ? GfxCharWidth(gCurrentFont, 'W') : 0;
    const int32_t height = GfxFontLineHeight(gCurrentFont);
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0;;) {
        std::size_t end = i;
        while (end < length && text[end] != '\n')
            ++end;
        // The layout check hears of each line: where it goes before it is
        // drawn, what it took after.
        DrawnLine line;
        if (screen.pixels) {
            MeasureLine(pane, x, y, std::string_view(text + i, end - i), line);
            zr::Backend().LayoutDrawing(screen, line.area);
        }
        for (; i < end; ++i) {
            // As a signed char, a byte of 128 or above is negative (0xE9 is -23), so one test
            // skips both these and the control characters.
            const auto c = static_cast<signed char>(text[i]);
            if (c < 32) continue;
            const int32_t w = GfxCharWidth(gCurrentFont, c);
            int32_t offset = 0;
            if (gFixedPitch && w < cell) offset = (cell - w) / 2;
            if (!gGlyphsHeld) {
                // The background goes down first, row by row over the line height, so that it does
                // not cover the glyph.
                if (gTextBackground >= 0)
                    for (int32_t j = 0; j < height; ++j)
                        GfxLine(pane, x, y + j, x + w - 1, y + j, gTextBackground);
                GfxDrawChar(pane, x + offset, y, gCurrentFont, c, table);
            }
            if (screen.pixels) AddGlyphPixels(pane, x + offset, y, c, table, line.glyphPixels);
            x += gFixedPitch ? cell : w;
        }
        if (screen.pixels) {
            line.item.ink = line.glyphPixels;
            zr::Backend().LayoutDrawn(screen, line.item);
        }
        if (end >= length) break;
        gTextCursorY = static_cast<int16_t>(gTextCursorY + height);
        // A new line starts at the margin, not where the text began: "A\nB" at x 20 with margin 5
        // puts B at 5.
        x = gLeftMargin;
        y = gTextCursorY;
        i = end + 1;
    }
    gTextCursorX = static_cast<int16_t>(x);
}

// The earlier value is kept and put back by the destructor, so these objects can be nested as long
// as they end in reverse order.
BrokenTextLines::BrokenTextLines(bool broken) : before_(gBrokenTextLines) {
    gBrokenTextLines = broken;
}

BrokenTextLines::~BrokenTextLines() {
    gBrokenTextLines = before_;
}

bool DrawingBrokenTextLines() {
    return gBrokenTextLines;
}

TextGlyphsHeld::TextGlyphsHeld() : before_(gGlyphsHeld) {
    gGlyphsHeld = true;
}

TextGlyphsHeld::~TextGlyphsHeld() {
    gGlyphsHeld = before_;
}

namespace {

template <typename T> void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// Gathers what the drawing of a text depends on, so that equal keys stand for the same call under
// the same state. The pane and font go in by address, so a key has meaning only within one run.
// Null and empty text give the same key.
std::string TextDrawingKey(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                           const char* text) {
    // The text first: keys compared differ there most often.
    std::string key = text ? text : "";
    // Marks where the text ends, so that its last characters cannot be mistaken for the binary
    // fields that follow.
    key += '\0';
    for (const void* p :
         {static_cast<const void*>(pane), static_cast<const void*>(pane ? pane->window : nullptr),
          static_cast<const void*>(gCurrentFont.data)})
        AppendBytes(key, p);
    AppendBytes(key, gCurrentFont.size);
    if (pane)
        for (int32_t v : {pane->x0, pane->y0, pane->x1, pane->y1, int32_t(pane->held), pane->heldX0,
                          pane->heldY0, pane->heldX1, pane->heldY1})
            AppendBytes(key, v);
    for (int32_t v : {x, y, int32_t(gFixedPitch), int32_t(gTextBackground), int32_t(gLeftMargin)})
        AppendBytes(key, v);
    // The contents go in rather than the address, so a colour changed in place changes the key.
    if (table) key.append(reinterpret_cast<const char*>(table), 256);
    return key;
}

void DrawTextColoured(int32_t x, int32_t y, const uint8_t* table, const char* text) {
    const GfxPane* pane =
        gCurrentPane >= 0 && gCurrentPane < kPaneCount ? gPaneTable[gCurrentPane] : nullptr;
    DrawTextRaw(pane, x, y, table, text);
}

void DrawTextPlain(int32_t x, int32_t y, const char* text) {
    DrawTextColoured(x, y, gTextColourTables[0], text);
}

void PrintAt(int32_t x, int32_t y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextPlain(x, y, gPrintBuffer);
}

void PrintInWindow(int32_t x, int32_t y, const uint8_t* table, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextColoured(x, y, table, gPrintBuffer);
}

// Each axis is decided by itself: a negative first corner is a fixed position, so -40 means x =
// 40, and otherwise the text is centred between the two. With corners 1 and 260 and a width of
// 100, x is (261 - 100) / 2 = 80.
void PrintCentred(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    const int32_t x = x0 < 0 ? -int32_t(x0) : (int32_t(x0) + x1 - TextWidth(gPrintBuffer)) / 2;
    const int32_t y =
        y0 < 0 ? -int32_t(y0) : (int32_t(y0) + y1 - GfxFontLineHeight(gCurrentFont)) / 2;
    DrawTextPlain(x, y, gPrintBuffer);
}

void PrintAtCursor(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextPlain(gTextCursorX, gTextCursorY, gPrintBuffer);
}

void SetTextCursor(int16_t x, int16_t y) {
    gTextCursorX = x;
    gTextCursorY = y;
}

// Repeats the advance of DrawTextRaw without drawing or touching the globals; null text gives back
// the starting point.
void TextCursorAfter(int32_t x, int32_t y, const char* text, int32_t& cursorX, int32_t& cursorY) {
    const int32_t cell = gFixedPitch ? GfxCharWidth(gCurrentFont, 'W') : 0;
    for (const char* p = text; p && *p; ++p) {
        const auto c = static_cast<signed char>(*p);
        if (c == '\n') {
            y += GfxFontLineHeight(gCurrentFont);
            x = gLeftMargin;
        } else if (c >= 32) {
            x += gFixedPitch ? cell : GfxCharWidth(gCurrentFont, c);
        }
    }
    cursorX = x;
    cursorY = y;
}

// Adds the text up as a single line, without starting again at a newline, and narrows the sum to
// 16 bits.
int16_t TextWidth(const char* text) {
    if (!text) return 0;
    const int32_t cell = GfxCharWidth(gCurrentFont, 'W');
    int32_t sum = 0;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        sum += gFixedPitch ? cell : GfxCharWidth(gCurrentFont, c);
    }
    return static_cast<int16_t>(sum);
}

std::vector<std::string> BreakTextLines(const char* text, int32_t width) {
    std::vector<std::string> lines;
    const int32_t cell = GfxCharWidth(gCurrentFont, 'W');
    auto charWidth = [&](char c) {
        return gFixedPitch ? cell : GfxCharWidth(gCurrentFont, static_cast<unsigned char>(c));
    };
    const std::string all = text ? text : "";
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = std::min(all.find('\n', start), all.size());
        // Lines of the paragraph [start, stop), each as long as fits.
        std::size_t at = start;
        // Runs at least once, so an empty paragraph still gives an empty line, as does a newline
        // at the very end of the text.
        do {
            std::size_t end = at;
            int32_t used = 0;
            // The first character is taken even if it is too wide; otherwise a width of 1 would
            // never get past the first letter of "mm".
            while (end < stop && (end == at || used + charWidth(all[end]) <= width))
                used += charWidth(all[end++]);
            std::size_t next = end;
            // In "aa bb cc" with room for "aa bb", end stops at 5, which is itself a space; the
            // line ends there and the next one starts at 6.
            if (end < stop) {
                // Back to the last space that lets the line end there.
                const std::size_t space = all.find_last_of(' ', end);
                // A space at or before the line's start cannot be a break, as the line would come
                // out empty; such a word is cut where the room ran out.
                if (space != std::string::npos && space > at) end = next = space;
                while (end > at && all[end - 1] == ' ')
                    --end;
                while (next < stop && all[next] == ' ')
                    ++next;
            }
            lines.push_back(all.substr(at, end - at));
            at = next;
        } while (at < stop);
        if (stop >= all.size()) break;
        start = stop + 1;
    }
    return lines;
}

void SetCurrentFont(GfxFont font) {
    gCurrentFont = font;
}
void SetTextHook(TextHook hook) {
    gTextHook = hook;
}

void DrawShapeFrame(const GfxPane* pane, const void* shape, int32_t frame, int32_t x, int32_t y) {
    GfxDrawFrame(pane, ShapeOfBlock(shape), frame, x, y);
}

// -32768 has no positive counterpart in 16 bits and comes back unchanged.
int16_t AbsShort(int16_t v) {
    return v < 0 ? static_cast<int16_t>(-v) : v;
}

// A null or damaged block gives an empty shape. The pool's size includes its own overhead, which
// is taken off to leave the usable bytes.
GfxShape ShapeOfBlock(const void* block) {
    if (!block || !PoolBlockIntact(block)) return {};
    return {static_cast<const uint8_t*>(block),
            static_cast<std::size_t>(PoolBlockSize(block) - kPoolBlockOverhead)};
}

GfxShape ShapeOfArchive(const zr::ShapeArchive* archive) {
    if (!archive) return {};
    return {archive->Bytes().data(), archive->Bytes().size(), archive};
}

// The font only points into the block, so the block must stay allocated while the font is in use.
GfxFont FontOfBlock(const void* block) {
    GfxShape s = ShapeOfBlock(block);
    return {s.data, s.size};
}
