#include "platform/toolkit/textviewer.h"

#include "platform/filehelpers.h"
#include "platform/mempool.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

namespace {
constexpr int kTextPane = 6;
}

int32_t NextTextLine(const unsigned char* data, int32_t end, int32_t offset, int32_t boxWidth,
                     char (&line)[kTextLineSize]) {
    int len = 0;
    int32_t width = 0;
    int lastWord = 0;          // where the last word starts in the line
    int32_t lastWordAt = 0;    // and in the file
    bool forced = false;       // a "*" ended the line
    bool newWord = false;      // the next byte starts a word
    bool lastWasSpace = false; // the last byte added shows as a space
    while (offset < end && width < boxWidth && !forced && len < kTextLineSize - 1) {
        const unsigned char c = data[offset];
        const int32_t at = offset++;
        if (c == '*') {
            forced = true;
            lastWord = len;
            lastWordAt = offset;
        } else if (c < '!') {
            if (len > 0 && !lastWasSpace) {
                line[len++] = ' ';
                width += GfxCharWidth(gCurrentFont, ' ');
                lastWasSpace = true;
            }
            newWord = true;
        } else {
            const bool spaceLike = c == '_' || (c == '.' && at > 0 && data[at - 1] == '.');
            if (newWord && len > 0) {
                lastWord = len;
                lastWordAt = at;
            }
            newWord = false;
            // A separator after "_" or after a second "." adds no space of
            // its own: one space shows between the words.
            lastWasSpace = spaceLike;
            const unsigned char shown = spaceLike ? ' ' : c;
            line[len++] = static_cast<char>(shown);
            width += GfxCharWidth(gCurrentFont, shown);
        }
    }
    // A word that crossed the right edge begins the next line; a single
    // word wider than the pane stays.
    const bool ranOut = offset >= end && !forced && width < boxWidth;
    if (lastWord > 0 && !forced && !newWord && !ranOut) {
        len = lastWord;
        offset = lastWordAt;
    }
    line[len] = '\0';
    return offset;
}

int32_t ShowTextFile(const char* path, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int refresh,
                     int32_t start) {
    const int32_t fileSize = path ? GameFileSize(path) : -1;
    void* block = fileSize > 0 ? ReadFileWhole(path) : nullptr;
    if (!block) return -1;
    const auto* data = static_cast<const unsigned char*>(block);
    // The block may hold slack beyond the file: the smaller size bounds the text.
    const int32_t blockSize = PoolBlockSize(block) - kPoolBlockOverhead;
    const int32_t end = fileSize < blockSize ? fileSize : blockSize;

    const int32_t h = GfxFontLineHeight(gCurrentFont);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = kTextPane;
    SetPane(kTextPane, x0, y0, static_cast<int16_t>(x1 + 1), static_cast<int16_t>(y1 + 1));
    const int32_t paneWidth = x1 - x0 + 1;

    int32_t offset = start < 0 ? 0 : start;
    int32_t y = y0;
    char line[kTextLineSize];
    while (offset < end && y + h < y1) {
        offset = NextTextLine(data, end, offset, paneWidth, line);
        DrawTextPlain(0, y - y0, line);
        y += h + 1;
    }
    if (offset >= end) offset = kTextEnded;
    PoolFree(block);
    if (refresh) RefreshDisplayFor(kTextPane);
    gCurrentPane = savedPane;
    return offset;
}
