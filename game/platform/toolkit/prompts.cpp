#include "platform/toolkit/prompts.h"

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kClearColour = 12;
constexpr int kMaxLine = kPromptBufferSize - 1;

void FillCurrentPane() {
    if (gCurrentPane >= 0 && gCurrentPane < kPaneCount && gPaneTable[gCurrentPane])
        GfxFill(gPaneTable[gCurrentPane], kClearColour);
}

// The edit loop; with a label each pass prints "label line". A masked line
// shows one asterisk per character instead of the text. True on Enter.
bool EditLoop(char* buffer, const char* label, int clear, int limit, int16_t x, int16_t y,
              bool masked = false) {
    // The key or click that opened the line is not typed into it; keys typed
    // after it, even before the line was drawn, are.
    const KeyReader reader;
    if (clear) buffer[0] = '\0';
    buffer[kMaxLine] = '\0';
    int16_t length = static_cast<int16_t>(std::strlen(buffer));
    int16_t key = 0;
    char stars[kPromptBufferSize];
    // Its own loop: the line editor reads keys rather than the menu, and
    // serves the queue only while no key is waiting.
    do {
        const char* shown = buffer;
        if (masked) {
            std::memset(stars, '*', static_cast<std::size_t>(length));
            stars[length] = '\0';
            shown = stars;
        }
        if (label)
            PrintAt(x, y, "%s %s", label, shown);
        else
            PrintAt(x, y, "%s", shown);
        // A key already waiting (typed while the label was shown) is taken
        // before the queue is served again, so no key replaces it in the
        // last-key slot; one serve a pass.
        if (gLastKey == 0)
            RefreshDisplay();
        else
            PresentBackBuffer();
        zr::Backend().SleepMs(5);
        // An arrow, Home, End, Delete or a function key types nothing: their
        // key codes fall among the characters (the left arrow's is '%').
        key = TypedLastKey();
        gLastKey = 0;
        if (key >= 32 && key <= 122) {
            if (length < kMaxLine && length < limit - 1) {
                buffer[length++] = static_cast<char>(key);
                buffer[length] = '\0';
            }
        } else if (key == 8 && length > 0) {
            buffer[--length] = '\0';
            FillCurrentPane();
        } else if (key == 27) {
            length = 0;
            buffer[0] = '\0';
        }
        PresentBackBuffer();
        // A closed window ends the edit as a cancel.
        if (!SalIsStarted()) {
            buffer[0] = '\0';
            return false;
        }
    } while (key != 13 && key != 27);
    return key == 13;
}

void PrepareValuePane(int pane) {
    gLeftMargin = 1;
    gCurrentPane = pane;
    FillCurrentPane();
}

int32_t EditValue(int pane, const char* label, const char* start, bool* cancelled) {
    const KeyReader reader; // the keys typed at once wait while the label is shown
    PrepareValuePane(pane);
    PrintAt(3, 3, "%s", label ? label : "");
    RefreshDisplay();
    char buffer[kPromptBufferSize];
    std::snprintf(buffer, sizeof buffer, "%s", start);
    EditLine(pane, buffer, 0, kPromptBufferSize, cancelled);
    return ParseLong(buffer);
}

} // namespace

int32_t ParseLong(const char* text) {
    if (!text) return 0;
    errno = 0;
    long v = std::strtol(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

char* EditLineAt(int, char* buffer, int clear, int limit, int16_t x, int16_t y, bool* cancelled) {
    if (!buffer) return buffer;
    const bool entered = EditLoop(buffer, nullptr, clear, limit, x, y);
    if (cancelled) *cancelled = !entered;
    return buffer;
}

bool EditMaskedLineAt(int, char* buffer, int clear, int limit, int16_t x, int16_t y) {
    if (!buffer) return false;
    return EditLoop(buffer, nullptr, clear, limit, x, y, true);
}

char* EditLine(int pane, char* buffer, int clear, int limit, bool* cancelled) {
    return EditLineAt(pane, buffer, clear, limit, gTextCursorX, gTextCursorY, cancelled);
}

int PromptText(int, char* buffer, const char* label, int clear, int limit, int16_t x, int16_t y) {
    if (!buffer) return 0;
    return EditLoop(buffer, label ? label : "", clear, limit, x, y) ? 1 : 0;
}

int16_t PromptNumber(int pane, const char* label) {
    PrepareValuePane(pane);
    char buffer[kPromptBufferSize] = {};
    if (!PromptText(pane, buffer, label, 1, kPromptBufferSize, 3, 3)) return kPromptCancelled;
    return static_cast<int16_t>(ParseLong(buffer));
}

bool PromptLong(int pane, const char* label, int digits, int32_t* value) {
    PrepareValuePane(pane);
    char buffer[kPromptBufferSize] = {};
    if (!PromptText(pane, buffer, label, 1, digits + 1, 3, 3)) return false;
    if (value) *value = ParseLong(buffer);
    return true;
}

uint16_t PromptUnsigned(int pane, const char* label) {
    PrepareValuePane(pane);
    char buffer[kPromptBufferSize] = {};
    if (!PromptText(pane, buffer, label, 1, kPromptBufferSize, 3, 3)) return 0;
    const int32_t v = ParseLong(buffer);
    return static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
}

uint16_t EditUnsignedValue(int pane, const char* label, uint16_t value, bool* cancelled) {
    char start[16];
    std::snprintf(start, sizeof start, "%u", static_cast<unsigned>(value));
    return static_cast<uint16_t>(EditValue(pane, label, start, cancelled));
}

int16_t EditSignedValue(int pane, const char* label, int16_t value, bool* cancelled) {
    char start[16];
    std::snprintf(start, sizeof start, "%d", static_cast<int>(value));
    return static_cast<int16_t>(EditValue(pane, label, start, cancelled));
}

uint8_t EditByteValue(int pane, const char* label, uint8_t value, bool* cancelled) {
    char start[16];
    std::snprintf(start, sizeof start, "%u", static_cast<unsigned>(value));
    const int32_t v = EditValue(pane, label, start, cancelled);
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}
