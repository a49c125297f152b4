/*
 * Shows a timed panel with the battle's nations, date, location and mission, and works out the
 * wording of the mission line from both sides' missions and the terrain flags. The panel borrows a
 * shared pane and changes the current pane, so both are saved before drawing and put back after
 * the wait.
 */
#include "purchase/screens/battleinfopanel.h"

#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/missionpanel.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kPanelPane = 6;
constexpr int kPanelWidth = 360, kPanelHeight = 110;

} // namespace

// The order of the tests decides: with both gBeach and gWideRiver set, an attacker gets the
// landing. A side whose mission is kMissionDelay or higher skips both terrain names and, on such
// ground, gets its own mission name even when the missions are equal.
const char* BattleMissionText(int side) {
    const int own = gScenario.mission[side & 1], other = gScenario.mission[(side & 1) ^ 1];
    const bool attacks = own < kMissionDelay;
    if (gBeach && attacks) return "Amphibious Landing";
    if (gWideRiver && attacks) return "River Crossing";
    if (!gBeach && !gWideRiver && own == other) return "Meeting Engagement";
    return kMissionNames[own & 3];
}

void ShowBattleInfoPanel(int side) {
    GfxPane* pane = gPaneTable[kPanelPane];
    if (!pane) return;
    // A copy, not a pointer, because SetPane is about to change this pane's bounds.
    const GfxPane saved = *pane;
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // Centred in 640 columns: (640 - 360) / 2 = 140, so the panel runs from ox + 140 to ox + 499
    // inclusive.
    const int x0 = ox + (640 - kPanelWidth) / 2, y0 = oy + 150;
    SetPane(kPanelPane, int16_t(x0), int16_t(y0), int16_t(x0 + kPanelWidth - 1),
            int16_t(y0 + kPanelHeight - 1));
    const int32_t savedPane = gCurrentPane;
    FillPaneRecorded(kPanelPane, 0);
    gCurrentPane = kPanelPane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(15);
    const int own = side & 1;
    PrintAt(16, 16, "%s vs %s", NationName(gScenario.nation[own]),
            NationName(gScenario.nation[own ^ 1]));
    const int year = gScenario.year;
    // Years count from 1900: 94 prints as 1994, and 105 as 2005 with the zero kept by %.2d.
    if (year >= 100)
        PrintAt(16, 32, "Date: %d/20%.2d", int(gScenario.month), year - 100);
    else
        PrintAt(16, 32, "Date: %d/19%.2d", int(gScenario.month), year);
    PrintAt(16, 48, "Battle Location: %d %.30s", int(gScenario.location), gScenario.locationName);
    PrintAt(16, 64, "Mission: %s", BattleMissionText(side));
    FrameRect(gPaneTable[kPanelPane], 0, 0, kPanelWidth - 1, kPanelHeight - 1, 14);
    FrameRect(gPaneTable[kPanelPane], 3, 3, kPanelWidth - 4, kPanelHeight - 4, 10);
    SetDefaultTextColours();
    RefreshDisplayFor(kPanelPane);
    WaitMs(3000);
    // A click made while the panel stood (to close it) is the panel's.
    ForgetClicks();
    SetPane(kPanelPane, int16_t(saved.x0), int16_t(saved.y0), int16_t(saved.x1), int16_t(saved.y1));
    gCurrentPane = savedPane;
}
