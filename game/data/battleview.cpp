#include "data/battleview.h"

#include "data/battlecursor.h"
#include "data/preferences.h"
#include "platform/recorder.h"
#include "platform/text.h"

#include <cstdarg>
#include <cstdio>

namespace {

// What the rules show goes into the turn's recording here, as they show it,
// whichever view draws it: the text, the pane and ink it is shown in, where
// a text continues (the text cursor after the last one, in the game's font),
// the pane fills, and the refreshes and waits that pace them while the
// display delays are on. The view then draws under a RecorderTextMute, so
// what it draws itself (the map view's mini-map refreshed, its status line)
// is not recorded as well.
struct Shown {
    int pane = kViewMessagePane;
    int ink = 10;
    int32_t cursorX = 0, cursorY = 0;
    int displayDelays = 1;
};
Shown gShown;

// The silent view draws and waits for nothing. A test's text hook sees its
// texts in the pane and ink the rules set (kept in gShown); it keeps the
// display delays setting and the cursor's hiding.
struct SilentState {
    int displayDelays = 1;
    int cursorHidden = 0;
};
SilentState gSilent;

void SilentClearBattleScreen() {}
void SilentClearActionIcon(int) {}
void SilentStatusOnTopLine() {}
void SilentFillPane(int, int) {}

void SilentClearMessages() {}
void SilentSetTextStyle(int, int, int) {}

// A test's text hook sees a text as on the map view.
void SilentShowText(int x, int y, const char* text) {
    if (gShown.pane < 0 || gShown.pane >= kPaneCount || !gTextHook) return;
    uint8_t table[256] = {};
    table[9] = uint8_t(gShown.ink);
    gTextHook(gPaneTable[gShown.pane], x, y, table, text);
}

void SilentContinueText(const char*) {}
void SilentPlaceTextCursor(int, int) {}
void SilentRefresh(int) {}

int32_t SilentWait(int32_t) {
    return 0;
}

void SilentWaitForInput(int32_t) {}
// The deployment rules still place units at the cursor's hex.
void SilentPutCursorOn(int x, int y) {
    gCursorX = int16_t(x);
    gCursorY = int16_t(y);
}
int SilentSetCursorHidden(int hidden) {
    const int before = gSilent.cursorHidden;
    if (hidden >= 0) gSilent.cursorHidden = hidden;
    return before;
}

// A hex brought into view goes into the recording as the map view records
// it (while the map is drawn at all): the replay brings the hex into view on
// its own screen.
void RecordShownHex(int x, int y, bool centre) {
    if (gSilent.displayDelays != 0) RecordEventValues(kEventShowHex, {x, y, centre ? 1 : 0});
}

void SilentShowCursorHex(bool) {
    RecordShownHex(gCursorX, gCursorY, false);
}

void SilentShowHex(int x, int y) {
    RecordShownHex(x, y, false);
}

void SilentCentreMapOn(int x, int y, int, int) {
    RecordShownHex(x, y, true);
}
void SilentDrawMiniMap(int) {}

void SilentSetShotSound(int) {}
void SilentAnimateUnitAction(int, int, int, int, int, int, int) {}
void SilentAnimateExplosionAtHex(int, int, int, int, int, int) {}
void SilentPlaySound(int) {}
void SilentShowSmoke() {}
void SilentShowBursts(const ViewBurst*, int, bool) {}

// The silent view has no waits to switch, but keeps the setting the rules
// hand back.
int SilentSetDisplayDelays(int on) {
    const int before = gSilent.displayDelays;
    if (on >= 0) gSilent.displayDelays = on;
    return before;
}

void SilentShowMissionPanel(int, int) {}
void SilentPresent() {}
void SilentServeHotkeys() {}
void SilentPlayUnitSound(int) {}
// Nobody is asked: the answer is no key, which a question takes as yes.
int SilentWaitForKey() {
    return 0;
}
void SilentLayOutScreen() {}
void SilentShowPlanningIcon() {}
void SilentBeginComputerTurn() {}
void SilentReadyComputerTurnButtons() {}
void SilentEndComputerTurn() {}
void SilentDrawShotCircle(int, int, int, int) {}
void SilentShowLeaderPromoted(int, int, int) {}
void SilentShowUnitImproves(int, int) {}
void SilentShowBattleInfo(int) {}

constexpr BattleView kSilentView{
    .clearBattleScreen = SilentClearBattleScreen,
    .clearActionIcon = SilentClearActionIcon,
    .statusOnTopLine = SilentStatusOnTopLine,
    .clearMessages = SilentClearMessages,
    .fillPane = SilentFillPane,
    .setTextStyle = SilentSetTextStyle,
    .showText = SilentShowText,
    .continueText = SilentContinueText,
    .placeTextCursor = SilentPlaceTextCursor,
    .refresh = SilentRefresh,
    .wait = SilentWait,
    .waitForInput = SilentWaitForInput,
    .putCursorOn = SilentPutCursorOn,
    .setCursorHidden = SilentSetCursorHidden,
    .showCursorHex = SilentShowCursorHex,
    .showHex = SilentShowHex,
    .centreMapOn = SilentCentreMapOn,
    .drawMiniMap = SilentDrawMiniMap,
    .setShotSound = SilentSetShotSound,
    .animateUnitAction = SilentAnimateUnitAction,
    .animateExplosionAtHex = SilentAnimateExplosionAtHex,
    .playSound = SilentPlaySound,
    .showSmoke = SilentShowSmoke,
    .showBursts = SilentShowBursts,
    .setDisplayDelays = SilentSetDisplayDelays,
    .showMissionPanel = SilentShowMissionPanel,
    .present = SilentPresent,
    .serveHotkeys = SilentServeHotkeys,
    .playUnitSound = SilentPlayUnitSound,
    .waitForKey = SilentWaitForKey,
    .layOutScreen = SilentLayOutScreen,
    .showPlanningIcon = SilentShowPlanningIcon,
    .beginComputerTurn = SilentBeginComputerTurn,
    .readyComputerTurnButtons = SilentReadyComputerTurnButtons,
    .endComputerTurn = SilentEndComputerTurn,
    .drawShotCircle = SilentDrawShotCircle,
    .showLeaderPromoted = SilentShowLeaderPromoted,
    .showUnitImproves = SilentShowUnitImproves,
    .showBattleInfo = SilentShowBattleInfo,
};

BattleView gView = kSilentView;
bool gSilentInstalled = true;

template <typename Op> void Keep(Op& field, Op silent) {
    if (!field) field = silent;
}

} // namespace

void InstallBattleView(const BattleView& view) {
    gView = view;
    Keep(gView.clearBattleScreen, kSilentView.clearBattleScreen);
    Keep(gView.clearActionIcon, kSilentView.clearActionIcon);
    Keep(gView.statusOnTopLine, kSilentView.statusOnTopLine);
    Keep(gView.clearMessages, kSilentView.clearMessages);
    Keep(gView.fillPane, kSilentView.fillPane);
    Keep(gView.setTextStyle, kSilentView.setTextStyle);
    Keep(gView.showText, kSilentView.showText);
    Keep(gView.continueText, kSilentView.continueText);
    Keep(gView.placeTextCursor, kSilentView.placeTextCursor);
    Keep(gView.refresh, kSilentView.refresh);
    Keep(gView.wait, kSilentView.wait);
    Keep(gView.waitForInput, kSilentView.waitForInput);
    Keep(gView.putCursorOn, kSilentView.putCursorOn);
    Keep(gView.setCursorHidden, kSilentView.setCursorHidden);
    Keep(gView.showCursorHex, kSilentView.showCursorHex);
    Keep(gView.showHex, kSilentView.showHex);
    Keep(gView.centreMapOn, kSilentView.centreMapOn);
    Keep(gView.drawMiniMap, kSilentView.drawMiniMap);
    Keep(gView.setShotSound, kSilentView.setShotSound);
    Keep(gView.animateUnitAction, kSilentView.animateUnitAction);
    Keep(gView.animateExplosionAtHex, kSilentView.animateExplosionAtHex);
    Keep(gView.playSound, kSilentView.playSound);
    Keep(gView.showSmoke, kSilentView.showSmoke);
    Keep(gView.showBursts, kSilentView.showBursts);
    Keep(gView.setDisplayDelays, kSilentView.setDisplayDelays);
    Keep(gView.showMissionPanel, kSilentView.showMissionPanel);
    Keep(gView.present, kSilentView.present);
    Keep(gView.serveHotkeys, kSilentView.serveHotkeys);
    Keep(gView.playUnitSound, kSilentView.playUnitSound);
    Keep(gView.waitForKey, kSilentView.waitForKey);
    Keep(gView.layOutScreen, kSilentView.layOutScreen);
    Keep(gView.showPlanningIcon, kSilentView.showPlanningIcon);
    Keep(gView.beginComputerTurn, kSilentView.beginComputerTurn);
    Keep(gView.readyComputerTurnButtons, kSilentView.readyComputerTurnButtons);
    Keep(gView.endComputerTurn, kSilentView.endComputerTurn);
    Keep(gView.drawShotCircle, kSilentView.drawShotCircle);
    Keep(gView.showLeaderPromoted, kSilentView.showLeaderPromoted);
    Keep(gView.showUnitImproves, kSilentView.showUnitImproves);
    Keep(gView.showBattleInfo, kSilentView.showBattleInfo);
    gSilentInstalled = false;
    gShown = Shown{};
}

void InstallSilentBattleView() {
    gView = kSilentView;
    gSilent = SilentState{};
    gSilentInstalled = true;
    gShown = Shown{};
}

bool BattleViewIsSilent() {
    return gSilentInstalled;
}

namespace {

int gShotSound = 0; // the sound of the next shot, recorded with it (0: the weapon's)

bool Pacing() {
    return gShown.displayDelays != 0 && RecorderTakesTexts();
}

void RecordText(int x, int y, const char* text) {
    if (*text) RecordPaneText(gShown.pane, x, y, gShown.ink, text);
    TextCursorAfter(x, y, text, gShown.cursorX, gShown.cursorY);
}

void RecordFill(int pane, int colour) {
    if (pane >= 0 && pane < 10 && RecorderTakesTexts())
        RecordEventValues(kEventFill, {pane, colour});
}

// The installed view's operation, its own texts kept out of the recording.
template <typename R, typename... Params, typename... Args>
R Draw(R (*op)(Params...), Args... args) {
    const RecorderTextMute mute;
    return op(args...);
}

} // namespace

namespace view {

AnimatedOnly::AnimatedOnly() : shown_(gView), silenced_(gPref[kPrefAnimations] == 0) {
    if (silenced_) gView = kSilentView;
}

AnimatedOnly::~AnimatedOnly() {
    if (silenced_) gView = shown_;
}

void ClearBattleScreen() {
    Draw(gView.clearBattleScreen);
}

void ClearActionIcon(int pane) {
    Draw(gView.clearActionIcon, pane);
}

void StatusOnTopLine() {
    Draw(gView.statusOnTopLine);
}

void ClearMessages() {
    RecordFill(kViewMessagePane, 0);
    gShown.pane = kViewMessagePane;
    Draw(gView.clearMessages);
}

void FillPane(int pane, int colour) {
    RecordFill(pane, colour);
    Draw(gView.fillPane, pane, colour);
}

void SetTextStyle(int pane, int ink, int background) {
    if (pane != kViewKeep) gShown.pane = pane;
    if (ink != kViewKeep) gShown.ink = ink;
    Draw(gView.setTextStyle, pane, ink, background);
}

void SetTextPane(int pane) {
    SetTextStyle(pane, kViewKeep, kViewKeep);
}

void SetInk(int ink) {
    SetTextStyle(kViewKeep, ink, kViewKeep);
}

void SetTextBackground(int background) {
    SetTextStyle(kViewKeep, kViewKeep, background);
}

void ShowText(int x, int y, const char* format, ...) {
    char text[622];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    RecordText(x, y, text);
    Draw(gView.showText, x, y, static_cast<const char*>(text));
}

void ContinueText(const char* format, ...) {
    char text[622];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    RecordText(gShown.cursorX, gShown.cursorY, text);
    Draw(gView.continueText, static_cast<const char*>(text));
}

void PlaceTextCursor(int x, int y) {
    gShown.cursorX = x;
    gShown.cursorY = y;
    Draw(gView.placeTextCursor, x, y);
}

void Refresh() {
    RefreshPane(-1);
}

void RefreshPane(int pane) {
    if (Pacing()) RecordEvent(kEventRefresh, pane < 0 ? gShown.pane : pane);
    Draw(gView.refresh, pane);
}

int32_t Wait(int32_t ms) {
    if (Pacing()) RecordEvent(kEventDelay, ms);
    return Draw(gView.wait, ms);
}

void WaitForInput(int32_t ms) {
    Draw(gView.waitForInput, ms);
}

void PutCursorOn(int x, int y) {
    Draw(gView.putCursorOn, x, y);
}

int SetCursorHidden(int hidden) {
    return Draw(gView.setCursorHidden, hidden);
}

void ShowCursorHex() {
    Draw(gView.showCursorHex, false);
}

void ShowCursorHexOwnSide() {
    Draw(gView.showCursorHex, true);
}

void ShowHex(int x, int y) {
    Draw(gView.showHex, x, y);
}

void CentreMapOn(int x, int y, int present, int side) {
    Draw(gView.centreMapOn, x, y, present, side);
}

void DrawMiniMap(int side) {
    Draw(gView.drawMiniMap, side);
}

void SetShotSound(int sound) {
    gShotSound = sound;
    Draw(gView.setShotSound, sound);
}

// A unit's action goes into the recording whether or not animations show
// it: the replay shows it as the replaying player's preferences say.
void AnimateUnitAction(int x0, int y0, int x1, int y1, int exact, int anim, int weapon) {
    RecordEventValues(kEventUnitAction, {x0, y0, x1, y1, exact, anim, weapon, gShotSound});
    const RecorderMute mute;
    Draw(gView.animateUnitAction, x0, y0, x1, y1, exact, anim, weapon);
}

void AnimateExplosionAtHex(int x, int y, int anim, int count, int spread, int wait) {
    Draw(gView.animateExplosionAtHex, x, y, anim, count, spread, wait);
}

void PlaySound(int effect) {
    Draw(gView.playSound, effect);
}

void ShowSmoke() {
    Draw(gView.showSmoke);
}

void ShowBursts(const ViewBurst* bursts, int count, bool smoke) {
    Draw(gView.showBursts, bursts, count, smoke);
}

int SetDisplayDelays(int on) {
    if (on >= 0) gShown.displayDelays = on;
    return Draw(gView.setDisplayDelays, on);
}

void ShowMissionPanel(int side, int mission) {
    Draw(gView.showMissionPanel, side, mission);
}

void Present() {
    Draw(gView.present);
}

void ServeHotkeys() {
    Draw(gView.serveHotkeys);
}

void PlayUnitSound(int unit) {
    Draw(gView.playUnitSound, unit);
}

int WaitForKey() {
    return Draw(gView.waitForKey);
}

void LayOutScreen() {
    Draw(gView.layOutScreen);
}

void ShowPlanningIcon() {
    Draw(gView.showPlanningIcon);
}

void BeginComputerTurn() {
    Draw(gView.beginComputerTurn);
}

void ReadyComputerTurnButtons() {
    Draw(gView.readyComputerTurnButtons);
}

void EndComputerTurn() {
    Draw(gView.endComputerTurn);
}

void DrawShotCircle(int x, int y, int radius, int colour) {
    Draw(gView.drawShotCircle, x, y, radius, colour);
}

void ShowLeaderPromoted(int leader, int formation, int unit) {
    Draw(gView.showLeaderPromoted, leader, formation, unit);
}

void ShowUnitImproves(int unit, int band) {
    Draw(gView.showUnitImproves, unit, band);
}

void ShowBattleInfo(int side) {
    Draw(gView.showBattleInfo, side);
}

} // namespace view
