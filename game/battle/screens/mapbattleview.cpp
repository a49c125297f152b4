/*
 * Connects the battle rules to the real screen. InstallMapBattleView fills a BattleView table with
 * functions, some taken straight from the platform and others wrapped here to convert argument
 * types, turn map hexes into screen points or give a negative argument a special meaning. The
 * rules then draw, wait and play sounds through the table alone. The wrappers keep no state of
 * their own; they work on the platform's globals, such as the current pane, the view origin and
 * gFireSound.
 */
#include "battle/screens/mapbattleview.h"

#include "ai/screens/battlehotkeys.h"
#include "campaign/screens/campaignpopups.h"
#include "data/battleview.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "purchase/screens/battleinfopanel.h"
#include "shell/core/soundlist.h"

#include <algorithm>

namespace {

void ClearBattleScreen() {
    // The layout comes first because the pane to be blanked is looked up after it.
    ComputeScreenLayout(1);
    if (gPaneTable[kScreenPane]) GfxFill(gPaneTable[kScreenPane], 0);
}

// The narrow screen shows the action icon; a wide one has a blank there.
void ClearActionIcon(int pane) {
    if (gExtraWidth == 0)
        DrawActionIcon(pane, 0, 1);
    else if (gPaneTable[pane])
        GfxFill(gPaneTable[pane], 0);
}

void StatusOnTopLine() {
    // The rectangle is read at the time of the call, so the layout must have been computed before.
    const PaneRect& r = gPaneRect[kTopLinePane];
    SetStatusPane(r.x0, r.y0, r.x1, r.y1);
}

// Each argument equal to kViewKeep leaves its setting alone, so a caller can change the ink
// without touching pane or background. The ink is stored in entry 9 of the first colour table.
void SetTextStyle(int pane, int ink, int background) {
    if (pane != kViewKeep) gCurrentPane = pane;
    if (ink != kViewKeep) gTextColourTables[0][9] = uint8_t(ink);
    if (background != kViewKeep) gTextBackground = int16_t(background);
}

void ShowText(int x, int y, const char* text) {
    // The text goes through "%s" so that a percent sign in it is printed and not taken as a
    // format.
    PrintAt(x, y, "%s", text);
}

void ContinueText(const char* text) {
    PrintAtCursor("%s", text);
}

void PlaceTextCursor(int x, int y) {
    SetTextCursor(int16_t(x), int16_t(y));
}

void Refresh(int pane) {
    // A negative pane stands for the whole display.
    if (pane < 0)
        RefreshDisplay();
    else
        RefreshDisplayFor(pane);
}

int32_t Wait(int32_t ms) {
    return WaitMs(ms);
}

void WaitForKeyOrDelay(int32_t ms) {
    WaitForInput(ms);
}

void PutCursorOn(int x, int y) {
    gCursorX = int16_t(x);
    gCursorY = int16_t(y);
}

// A negative argument only asks for the present value. The old value is returned in either case,
// so a caller can hide the cursor and later restore what it found; SetDisplayDelays works the same
// way.
int SetCursorHidden(int hidden) {
    const int before = gCursorHidden;
    if (hidden >= 0) gCursorHidden = uint8_t(hidden);
    return before;
}

void ShowCursor(bool ownSide) {
    if (ownSide)
        ShowCursorHexOwnSide();
    else
        ShowCursorHex();
}

void DrawMiniMapOf(int side) {
    DrawMiniMap(int16_t(side), 1);
}

void SetShotSound(int sound) {
    gFireSound = int16_t(sound);
}

// The burst's hex as a point of the map pane, where the explosions draw.
void ExplodeAtHex(int x, int y, int anim, int count, int spread, int wait) {
    int sx, sy;
    // Map coordinates become view coordinates by subtracting the hex at the view's origin: with
    // the origin at column 10, column 14 is column 4 of the view.
    HexCentreToScreen(x - gViewOriginX, y - gViewOriginY, &sx, &sy);
    AnimateExplosion(sx, sy, anim, count, spread, wait);
}

void PlaySound(int effect) {
    PlaySoundEffect(effect);
}

// The bursts start together, each without waiting; the first sound
// chosen among them plays once.
void ShowBursts(const ViewBurst* bursts, int count, bool smoke) {
    StopAllAnimations();
    // Cleared so that a sound left by an earlier shot is not played for these bursts.
    gFireSound = 0;
    for (int i = 0; i < count; ++i) {
        const ViewBurst& b = bursts[i];
        ExplodeAtHex(b.x, b.y, b.anim, b.count, b.spread, 0);
    }
    // One sound serves the whole group. Without bursts, smoke alone plays effect 2, and a call
    // with neither makes no sound.
    if (count > 0)
        PlaySoundEffect(gFireSound);
    else if (smoke)
        PlaySoundEffect(2);
    ClearAnimationQueue();
    ResumeAnimations();
    RunAnimations(0);
}

int SetDisplayDelays(int on) {
    const int before = gDisplayDelays;
    if (on >= 0) gDisplayDelays = uint8_t(on);
    return before;
}

void ShowMissionPanel(int side, int mission) {
    // The panel is reached through a hook that may be unset; the request is then dropped.
    if (gBattleHotkeyScreens.missionPanel)
        gBattleHotkeyScreens.missionPanel(int16_t(side), int16_t(mission));
}

void ShowSmoke() {
    gShowSmoke = 1;
}

int WaitForKey() {
    WaitForKeyOrClick();
    const int key = gLastKey;
    // The key is consumed here, so that a later reader of gLastKey does not act on it a second
    // time.
    gLastKey = 0;
    return key;
}

void LayOutScreen() {
    ComputeScreenLayout(1);
}

// The narrow screen shows the planning picture; a wide one a blank.
void ShowPlanningIcon() {
    if (gScreenWidth == 640)
        DrawActionIcon(kScreenPane, 0, 0);
    else
        FillPaneRecorded(kScreenPane, 0);
}

void BeginComputerTurn() {
    // The hourglass stays until EndComputerTurn puts the arrow back, so the two calls belong
    // together.
    SetMouseCursor(kCursorHourglass);
    ComputeScreenLayout(1);
}

void ReadyComputerTurnButtons() {
    ClearActiveMenus();
    ClearButtonHelp();
    RequireButtonSheet("batbut.shp");
}

void EndComputerTurn() {
    SetMouseCursor(kCursorArrow);
}

// The ring's radius is the blast's hexes plus half a hex, at the current
// zoom, so radius 0 rings the hex itself; a negative radius counts as 0.
void DrawShotCircle(int x, int y, int radius, int colour) {
    const GfxPane* pane = MapPane();
    // Without a map pane there is nothing to draw on, and the call does nothing.
    if (!pane) return;
    radius = std::max(radius, 0);
    // The hex's width and height at the current zoom: the outline's east
    // edge and its lowest point.
    const uint8_t* outline = HexOutline();
    const int w = outline[0], h = outline[7];
    int sx = 0, sy = 0;
    HexToScreen(x - gViewOriginX, y - gViewOriginY, &sx, &sy);
    // With a hex 40 wide, radius 0 gives 20 and radius 2 gives 2 * 40 + 20 = 100. The width serves
    // for both axes, so the ring is a circle even where a hex is not as high as it is wide.
    const int r = radius * w + w / 2;
    // Half the hex's width and height, rounded up, moves the point from HexToScreen to the middle
    // of the hex.
    GfxEllipse(pane, sx + (w + 1) / 2, sy + (h + 1) / 2, r, r, colour);
}

} // namespace

void InstallMapBattleView() {
    // The table is filled on the stack and handed over in one call at the end, so an entry
    // assigned after InstallBattleView would change only this local object. A new wrapper has no
    // effect until it is assigned here.
    BattleView v;
    v.clearBattleScreen = ClearBattleScreen;
    v.clearActionIcon = ClearActionIcon;
    v.statusOnTopLine = StatusOnTopLine;
    v.clearMessages = ClearTextPane;
    v.fillPane = FillPaneRecorded;
    v.setTextStyle = SetTextStyle;
    v.showText = ShowText;
    v.continueText = ContinueText;
    v.placeTextCursor = PlaceTextCursor;
    v.refresh = Refresh;
    v.wait = Wait;
    v.waitForInput = WaitForKeyOrDelay;
    v.putCursorOn = PutCursorOn;
    v.setCursorHidden = SetCursorHidden;
    v.showCursorHex = ShowCursor;
    v.showHex = ShowHex;
    v.centreMapOn = CentreMapOn;
    v.drawMiniMap = DrawMiniMapOf;
    v.setShotSound = SetShotSound;
    v.animateUnitAction = AnimateUnitAction;
    v.animateExplosionAtHex = ExplodeAtHex;
    v.playSound = PlaySound;
    v.showSmoke = ShowSmoke;
    v.showBursts = ShowBursts;
    v.setDisplayDelays = SetDisplayDelays;
    v.showMissionPanel = ShowMissionPanel;
    v.present = PresentBackBuffer;
    v.serveHotkeys = ServeBattleHotkeys;
    v.playUnitSound = PlayUnitSound;
    v.waitForKey = WaitForKey;
    v.layOutScreen = LayOutScreen;
    v.showPlanningIcon = ShowPlanningIcon;
    v.beginComputerTurn = BeginComputerTurn;
    v.readyComputerTurnButtons = ReadyComputerTurnButtons;
    v.endComputerTurn = EndComputerTurn;
    v.drawShotCircle = DrawShotCircle;
    v.showLeaderPromoted = DrawLeaderPromotedPopup;
    v.showUnitImproves = DrawUnitImprovesPopup;
    v.showBattleInfo = ShowBattleInfoPanel;
    InstallBattleView(v);
}
