#include "combat/rules/hitreport.h"

#include "data/oobcache.h"
#include "platform/gfx.h"
#include "platform/recorder.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "shell/core/soundlist.h"

#include <cstdarg>
#include <cstdio>

namespace {

void PrintFormatted(int ink, int x, int y, const char* format, va_list args) {
    gTextColourTables[0][9] = uint8_t(ink);
    gTextBackground = -1;
    char text[160];
    std::vsnprintf(text, sizeof text, format, args);
    PrintAt(x, y, "%s", text);
}

} // namespace

void HitMessage(int x, int y, const char* format, ...) {
    ClearTextPane();
    va_list args;
    va_start(args, format);
    PrintFormatted(kHitMessageInk, x, y, format, args);
    va_end(args);
    RefreshDisplay();
    gTextColourTables[0][9] = kHitNormalInk;
}

void MessageWindowLine(int x, int y, const char* format, ...) {
    ClearTextPane();
    gCurrentPane = kMessagePane;
    va_list args;
    va_start(args, format);
    PrintFormatted(kHitMessageInk, x, y, format, args);
    va_end(args);
    RefreshDisplayFor(kMessagePane);
}

void HitLine(int ink, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(ink, x, y, format, args);
    va_end(args);
}

void PlayRecordedSound(int effect) {
    PlaySoundEffect(effect);
    RecordEvent(kEventSound, effect);
}

void BeginTopLine() {
    FillPaneRecorded(kTopLinePane, 14);
    gCurrentPane = kTopLinePane;
    gTextColourTables[0][9] = 1;
    gTextBackground = -1;
}

void ShowFiringLine(const WeaponRecord& w) {
    BeginTopLine();
    SetTextCursor(8, 1);
    PrintAtCursor("%s", "");
    PrintAtCursor(w.range < 2 ? "using %.15s ::::::::::::::::::::::::::"
                              : "firing %.15s :::::::::::::::::::::::::",
                  w.name);
    RefreshDisplay();
}

void ShowHitChanceLine(const char* format, int chance) {
    gCurrentPane = kTopLinePane;
    gTextColourTables[0][9] = 1;
    gTextBackground = -1;
    char text[64];
    std::snprintf(text, sizeof text, format, chance);
    PrintAt(320, 1, "%s", text);
    RefreshDisplay();
}

int ShotAnimation(const WeaponRecord& w, int warhead) {
    if (w.weaponClass == 18) return 6400;
    if (w.weaponClass == 8 || w.weaponClass == 9) return 1574;
    if (warhead < 2) return 1561;
    if (warhead <= 4) return 1513;
    if (warhead <= 7) return 1548;
    return 1526;
}
