#include "platform/text.h"

#include "common/shapefile.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/mempool.h"
#include "platform/recorder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

GfxPane* gPaneTable[kPaneCount] = {};
// The 640 x 480 layout is in the table before the program's entry runs.
PaneRect gPaneRect[kPaneCount] = {
    {0, 18, 534, 438}, {534, 0, 640, 480}, {300, 18, 532, 438}, {0, 438, 534, 480},
    {1, 2, 534, 16},   {0, 0, 640, 480},   {0, 0, 64, 480},     {538, 399, 638, 479},
};
GfxPane gPaneDescriptor[kPaneCount] = {};

int32_t gCurrentPane = 0;
GfxFont gCurrentFont;
int16_t gTextCursorX = 0;
int16_t gTextCursorY = 0;
int16_t gLeftMargin = 0;
uint8_t gFixedPitch = 0;
int16_t gTextBackground = -1;
uint8_t gTextColourTables[6][256] = {};
uint8_t* gButtonStateColours[5] = {gTextColourTables[1], gTextColourTables[2], gTextColourTables[4],
                                   gTextColourTables[5], gTextColourTables[3]};
char gPrintBuffer[622] = {};
TextHook gTextHook = nullptr;

namespace {

int PaneIndexAnywhere(const GfxPane* pane) {
    for (int i = 0; i < kPaneCount; ++i)
        if (pane && gPaneTable[i] == pane) return i;
    return -1;
}

void FormatInto(const char* format, va_list args) {
    std::vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
}

} // namespace

int FindPaneIndex(const GfxPane* pane) {
    for (int i = 0; i < 10; ++i)
        if (pane && gPaneTable[i] == pane) return i;
    return -1;
}

GfxPane* SetPane(int n, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (n < 0 || n >= kPaneCount) return nullptr;
    gPaneRect[n] = {x0, y0, x1, y1};
    gPaneDescriptor[n] = GfxPane{gBackBufferWindow, x0, y0, x1 - 1, y1 - 1};
    GfxDestroyPane(gPaneTable[n]);
    gPaneTable[n] = GfxCreatePane(gBackBufferWindow, x0, y0, x1 - 1, y1 - 1);
    return gPaneTable[n];
}

void DrawTextRaw(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                 const char* text) {
    if (gTextHook) gTextHook(pane, x, y, table, text);
    RecordShownText(pane, x, y, table, text);
    gTextCursorY = static_cast<int16_t>(y);
    if (!text) return;
    if (zr::HasBackend()) zr::Backend().LogText(PaneIndexAnywhere(pane), x, y, text);
    const int32_t cell = gFixedPitch ? GfxCharWidth(gCurrentFont, 'W') : 0;
    const int32_t height = GfxFontLineHeight(gCurrentFont);
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < length; ++i) {
        const auto c = static_cast<signed char>(text[i]);
        if (c >= 32) {
            const int32_t w = GfxCharWidth(gCurrentFont, c);
            int32_t offset = 0;
            if (gFixedPitch && w < cell) offset = (cell - w) / 2;
            if (gTextBackground >= 0)
                for (int32_t j = 0; j < height; ++j)
                    GfxLine(pane, x, y + j, x + w - 1, y + j, gTextBackground);
            GfxDrawChar(pane, x + offset, y, gCurrentFont, c, table);
            x += gFixedPitch ? cell : w;
        } else if (c == 10) {
            gTextCursorY = static_cast<int16_t>(gTextCursorY + height);
            x = gLeftMargin;
            y = gTextCursorY;
        }
    }
    gTextCursorX = static_cast<int16_t>(x);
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
        do {
            std::size_t end = at;
            int32_t used = 0;
            while (end < stop && (end == at || used + charWidth(all[end]) <= width))
                used += charWidth(all[end++]);
            std::size_t next = end;
            if (end < stop) {
                // Back to the last space that lets the line end there.
                const std::size_t space = all.find_last_of(' ', end);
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

int16_t AbsShort(int16_t v) {
    return v < 0 ? static_cast<int16_t>(-v) : v;
}

GfxShape ShapeOfBlock(const void* block) {
    if (!block || !PoolBlockIntact(block)) return {};
    return {static_cast<const uint8_t*>(block),
            static_cast<std::size_t>(PoolBlockSize(block) - kPoolBlockOverhead)};
}

GfxShape ShapeOfArchive(const zr::ShapeArchive* archive) {
    if (!archive) return {};
    return {archive->Bytes().data(), archive->Bytes().size(), archive};
}

GfxFont FontOfBlock(const void* block) {
    GfxShape s = ShapeOfBlock(block);
    return {s.data, s.size};
}
