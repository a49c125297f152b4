/*
 * Fills a GeneratorView with functions that print, wait, ask and recentre through the message
 * pane, the keyboard and the map view, and passes it to InstallGeneratorView.
 */
#include "mapgen/screens/generatorscreenview.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "data/battlecursor.h"
#include "mapgen/rules/generatorview.h"
#include "platform/input.h"
#include "platform/mapview/mapview.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/waits.h"

namespace {

constexpr int kMessageInk = 14;

// The line in the generator's ink; the message window's ink stays as it was.
void ShowMessage(int x, int y, const char* text) {
    gCurrentPane = kMessagePane;
    const uint8_t ink = gTextColourTables[0][9];
    gTextColourTables[0][9] = kMessageInk;
    PrintAt(x, y, "%s", text);
    gTextColourTables[0][9] = ink;
}

void Wait(int ms) {
    WaitMs(ms);
}

int AskKey() {
    RefreshDisplay();
    WaitForKeyOrClick();
    // The mask keeps the argument within 0 to 255, as std::tolower needs; clearing gLastKey
    // afterwards keeps this key from lingering for the next reader.
    const int key = std::tolower(gLastKey & 0xFF);
    gLastKey = 0;
    return key;
}

void AskLine(const char* label, char* line, int limit) {
    if (limit <= 0) return;
    std::memset(line, 0, std::size_t(limit));
    // The prompt is never given more than kPromptBufferSize, so a larger limit fills only the
    // front of the line and the rest keeps the zeros set above.
    const int size = std::min(limit, kPromptBufferSize);
    ClearTextPane();
    char typed[kPromptBufferSize] = {};
    PromptText(kMessagePane, typed, label, 1, size, 2, 2);
    std::memcpy(line, typed, std::size_t(size));
    ClearTextPane();
}

void Recentre() {
    CentreMapOn(gViewOriginX + gViewColumns / 2, gViewOriginY + gViewRows / 2, 1, gViewingSide);
}

} // namespace

void InstallGeneratorScreenView() {
    GeneratorView v;
    v.showMessage = ShowMessage;
    v.wait = Wait;
    v.askKey = AskKey;
    v.askLine = AskLine;
    v.recentre = Recentre;
    InstallGeneratorView(v);
}
