/*
 * Prints the messages of a shot and picks its animation and sounds. The message functions format
 * through PrintFormatted and differ in what they clear, refresh and leave set. Ink and text pane
 * are shared view state, so a caller that continues a line depends on the last function used.
 */
#include "combat/rules/hitreport.h"

#include "data/battleview.h"
#include "data/oobcache.h"
#include "platform/recorder.h"

#include <cstdarg>
#include <cstdio>

namespace {

void PrintFormatted(int ink, int x, int y, const char* format, va_list args) {
    view::SetInk(ink);
    view::SetTextBackground(-1);
    char text[160];
    std::vsnprintf(text, sizeof text, format, args);
    // The finished text goes through "%s", so a percent sign in a name is not read as a format.
    // Text beyond 159 characters is cut.
    view::ShowText(x, y, "%s", text);
}

} // namespace

void HitMessage(int x, int y, const char* format, ...) {
    view::ClearMessages();
    va_list args;
    va_start(args, format);
    PrintFormatted(kHitMessageInk, x, y, format, args);
    va_end(args);
    view::Refresh();
    view::SetInk(kHitNormalInk);
}

void MessageWindowLine(int x, int y, const char* format, ...) {
    view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    va_list args;
    va_start(args, format);
    // The ink stays at 14 and the message pane stays selected afterwards, unlike HitMessage, which
    // puts the ink back.
    PrintFormatted(kHitMessageInk, x, y, format, args);
    va_end(args);
    view::RefreshPane(kViewMessagePane);
}

void HitLine(int ink, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFormatted(ink, x, y, format, args);
    va_end(args);
}

void PlayRecordedSound(int effect) {
    view::PlaySound(effect);
    RecordEvent(kEventSound, effect);
}

void BeginTopLine() {
    view::FillPane(kViewTopLinePane, 14);
    view::SetTextPane(kViewTopLinePane);
    view::SetInk(1);
    view::SetTextBackground(-1);
}

void ShowFiringLine(const WeaponRecord& w) {
    BeginTopLine();
    view::PlaceTextCursor(8, 1);
    view::ContinueText("%s", "");
    view::ContinueText(w.range < 2 ? "using %.15s ::::::::::::::::::::::::::"
                                   : "firing %.15s :::::::::::::::::::::::::",
                       w.name);
    view::Refresh();
}

void ShowHitChanceLine(const char* format, int chance) {
    // The pane is selected again but not filled, so the firing line already there remains.
    view::SetTextPane(kViewTopLinePane);
    view::SetInk(1);
    view::SetTextBackground(-1);
    char text[64];
    std::snprintf(text, sizeof text, format, chance);
    view::ShowText(320, 1, "%s", text);
    view::Refresh();
}

int ShotAnimation(const WeaponRecord& w, int warhead) {
    // The weapon class decides before the warhead does. For other classes the size picks the
    // picture: 4 gives 1513, 5 gives 1548 and 8 gives 1526.
    if (w.weaponClass == 18) return 6400;
    if (w.weaponClass == 8 || w.weaponClass == 9) return 1574;
    if (warhead < 2) return 1561;
    if (warhead <= 4) return 1513;
    if (warhead <= 7) return 1548;
    return 1526;
}
