/*
 * Turns the last typed key into a changed preference, a display switch or an opened screen.
 * ServeBattleHotkeys first runs the window queue, then takes the key from gLastKey and dispatches
 * on its low byte. Most switches flip a stored 0/1 value, and some confirm it through
 * ShowHotkeyMessage, which waits before control returns. The preferences and the mission panel are
 * reached through the pointers in gBattleHotkeyScreens, so each is tested before its call.
 */
#include "ai/screens/battlehotkeys.h"

#include "combat/rules/messagedelay.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "orders/screens/mapfocus.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/sal.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

#include <cstdio>

uint8_t gSmoothMove = 1;
BattleHotkeyScreens gBattleHotkeyScreens;

namespace {

constexpr int kPrefSound = 2;
constexpr int kHighestDelay = 4;
constexpr int kHighestZoom = 5;

// A switch's message in the message pane, left for the message delay.
void ShowHotkeyMessage(const char* text) {
    ClearTextPane();
    PrintAt(18, 4, "%s", text);
    RefreshDisplay();
    WaitMessageDelay();
}

// Flips a 0/1 value; true when it is now on.
template <typename T> bool Flip(T& value) {
    // The value must be 0 or 1: a 2 held in an int16_t would become -1 and still count as on.
    value = T(1 - value);
    return value != 0;
}

void DrawViewSidePanel() {
    if (gBattleHotkeyScreens.missionPanel)
        gBattleHotkeyScreens.missionPanel(gViewSide, gScenario.mission[gViewSide & 1]);
}

// After the preferences the battle screen is built again around the map's
// middle.
void OpenPreferences() {
    if (gBattleHotkeyScreens.preferences) gBattleHotkeyScreens.preferences(0, 0);
    for (int pane : {3, 1, 2, 4, 5})
        FillPaneRecorded(pane, 0);
    CentreMapOn(gMaxX / 2, gMaxY / 2, 0, gViewSide);
    DrawViewSidePanel();
    DrawMiniMap(gViewSide, 1);
    RequireButtonSheet("batbut.shp");
    const PaneRect& top = gPaneRect[kTopLinePane];
    SetStatusPane(int16_t(top.x0), int16_t(top.y0), int16_t(top.x1), int16_t(top.y1));
}

} // namespace

void ServeBattleHotkeys() {
    SalServeQueue();
    const int16_t key = gLastKey;
    if (key == 0) return;
    // Cleared before acting, so the next call does not serve the same press again.
    gLastKey = 0;
    switch (char(key & 0xFF)) {
    case 'y':
    case ',': {
        int16_t& delay = gPref[kPrefDelay];
        // Steps through 0 to 4 and wraps: 3 gives 4, then 4 + 1 exceeds kHighestDelay and gives 0.
        delay = int16_t(delay + 1 > kHighestDelay ? 0 : delay + 1);
        char text[32];
        std::snprintf(text, sizeof text, "Delay Length %d", delay);
        ShowHotkeyMessage(text);
        break;
    }
    case '[':
        gPref[kPrefFastArt] = 1;
        break;
    case ']':
        Flip(gPref[kPrefIdTags]);
        break;
    case 'a':
        ShowHotkeyMessage(Flip(gPref[kPrefAnimations]) ? "ANIMATIONS ON" : "Animations Off");
        break;
    case 's': {
        const bool on = Flip(gPref[kPrefSound]);
        // Music copies the sound's new value instead of flipping itself, so the two agree
        // afterwards even if they differed before.
        gPref[kPrefMusic] = gPref[kPrefSound];
        ShowHotkeyMessage(on ? "SOUND ON" : "Sound Off");
        break;
    }
    case 'm':
        ShowHotkeyMessage(Flip(gSmoothMove) ? "SMOOTH MOVE ON" : "Smooth Move Off");
        break;
    case 'u':
        Flip(gShowSmoke);
        break;
    case 'o':
        ToggleObjectiveFlags(1, 1);
        break;
    case 'z':
        SetZoom(gZoom >= kHighestZoom ? 0 : gZoom + 1);
        CentreMapOn(gCursorX, gCursorY, 1, 2);
        break;
    case 'p':
        OpenPreferences();
        break;
    default:
        // Letters match in lower case only, so a capital A also lands here.
        gMenuRequested = 1;
        break;
    }
}
