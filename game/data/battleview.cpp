#include "data/battleview.h"

#include "data/battlecursor.h"
#include "data/preferences.h"
#include "platform/recorder.h"
#include "platform/text.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The silent view draws and waits for nothing. It keeps the few things the
// replay takes from a shown rule: the pane and ink a text is recorded with,
// and the sound of the next shot.
struct SilentState {
    int pane = kViewMessagePane;
    int ink = 10;
    int displayDelays = 1;
    int cursorHidden = 0;
};
SilentState gSilent;

void SilentClearBattleScreen() {}
void SilentClearActionIcon(int) {}
void SilentStatusOnTopLine() {}

// While the surrender messages are recorded, their pane fills, refreshes
// and waits are recorded with them, as the map view records them.
bool Pacing() {
    return gSilent.displayDelays != 0 && RecorderTakesTexts();
}

void SilentFillPane(int pane, int colour) {
    if (pane >= 0 && pane < 10 && RecorderTakesTexts())
        RecordEventValues(kEventFill, {pane, colour});
}

void SilentClearMessages() {
    SilentFillPane(kViewMessagePane, 0);
    gSilent.pane = kViewMessagePane;
}

void SilentSetTextStyle(int pane, int ink, int) {
    if (pane != kViewKeep) gSilent.pane = pane;
    if (ink != kViewKeep) gSilent.ink = ink;
}

// A text shown while the turn is recorded goes into the recording as the
// map view's text would; a test's text hook sees it as on the map view.
void SilentShowText(int x, int y, const char* text) {
    if (gSilent.pane < 0 || gSilent.pane >= kPaneCount) return;
    uint8_t table[256] = {};
    table[9] = uint8_t(gSilent.ink);
    if (RecorderTakesTexts()) RecordShownText(gPaneTable[gSilent.pane], x, y, table, text);
    if (gTextHook) gTextHook(gPaneTable[gSilent.pane], x, y, table, text);
}

void SilentContinueText(const char*) {}
void SilentPlaceTextCursor(int, int) {}
void SilentRefresh(int pane) {
    if (Pacing()) RecordEvent(kEventRefresh, pane < 0 ? gSilent.pane : pane);
}

int32_t SilentWait(int32_t ms) {
    if (Pacing()) RecordEvent(kEventDelay, ms);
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
void SilentShowShotCircle(int, int, int, int) {}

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
    .showShotCircle = SilentShowShotCircle,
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
    Keep(gView.showShotCircle, kSilentView.showShotCircle);
    gSilentInstalled = false;
}

void InstallSilentBattleView() {
    gView = kSilentView;
    gSilent = SilentState{};
    gSilentInstalled = true;
}

bool BattleViewIsSilent() {
    return gSilentInstalled;
}

namespace {

int gShotSound = 0; // the sound of the next shot, recorded with it (0: the weapon's)

} // namespace

namespace view {

AnimatedOnly::AnimatedOnly() : shown_(gView), silenced_(gPref[kPrefAnimations] == 0) {
    if (silenced_) gView = kSilentView;
}

AnimatedOnly::~AnimatedOnly() {
    if (silenced_) gView = shown_;
}

void ClearBattleScreen() {
    gView.clearBattleScreen();
}

void ClearActionIcon(int pane) {
    gView.clearActionIcon(pane);
}

void StatusOnTopLine() {
    gView.statusOnTopLine();
}

void ClearMessages() {
    gView.clearMessages();
}

void FillPane(int pane, int colour) {
    gView.fillPane(pane, colour);
}

void SetTextStyle(int pane, int ink, int background) {
    gView.setTextStyle(pane, ink, background);
}

void SetTextPane(int pane) {
    gView.setTextStyle(pane, kViewKeep, kViewKeep);
}

void SetInk(int ink) {
    gView.setTextStyle(kViewKeep, ink, kViewKeep);
}

void SetTextBackground(int background) {
    gView.setTextStyle(kViewKeep, kViewKeep, background);
}

void ShowText(int x, int y, const char* format, ...) {
    char text[622];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    gView.showText(x, y, text);
}

void ContinueText(const char* format, ...) {
    char text[622];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    gView.continueText(text);
}

void PlaceTextCursor(int x, int y) {
    gView.placeTextCursor(x, y);
}

void Refresh() {
    gView.refresh(-1);
}

void RefreshPane(int pane) {
    gView.refresh(pane);
}

int32_t Wait(int32_t ms) {
    return gView.wait(ms);
}

void WaitForInput(int32_t ms) {
    gView.waitForInput(ms);
}

void PutCursorOn(int x, int y) {
    gView.putCursorOn(x, y);
}

int SetCursorHidden(int hidden) {
    return gView.setCursorHidden(hidden);
}

void ShowCursorHex() {
    gView.showCursorHex(false);
}

void ShowCursorHexOwnSide() {
    gView.showCursorHex(true);
}

void ShowHex(int x, int y) {
    gView.showHex(x, y);
}

void CentreMapOn(int x, int y, int present, int side) {
    gView.centreMapOn(x, y, present, side);
}

void DrawMiniMap(int side) {
    gView.drawMiniMap(side);
}

void SetShotSound(int sound) {
    gShotSound = sound;
    gView.setShotSound(sound);
}

// A unit's action goes into the recording whether or not animations show
// it: the replay shows it as the replaying player's preferences say.
void AnimateUnitAction(int x0, int y0, int x1, int y1, int exact, int anim, int weapon) {
    RecordEventValues(kEventUnitAction, {x0, y0, x1, y1, exact, anim, weapon, gShotSound});
    const RecorderMute mute;
    gView.animateUnitAction(x0, y0, x1, y1, exact, anim, weapon);
}

void AnimateExplosionAtHex(int x, int y, int anim, int count, int spread, int wait) {
    gView.animateExplosionAtHex(x, y, anim, count, spread, wait);
}

void PlaySound(int effect) {
    gView.playSound(effect);
}

void ShowSmoke() {
    gView.showSmoke();
}

void ShowBursts(const ViewBurst* bursts, int count, bool smoke) {
    gView.showBursts(bursts, count, smoke);
}

int SetDisplayDelays(int on) {
    return gView.setDisplayDelays(on);
}

void ShowMissionPanel(int side, int mission) {
    gView.showMissionPanel(side, mission);
}

void Present() {
    gView.present();
}

void ServeHotkeys() {
    gView.serveHotkeys();
}

void PlayUnitSound(int unit) {
    gView.playUnitSound(unit);
}

int WaitForKey() {
    return gView.waitForKey();
}

void LayOutScreen() {
    gView.layOutScreen();
}

void ShowPlanningIcon() {
    gView.showPlanningIcon();
}

void BeginComputerTurn() {
    gView.beginComputerTurn();
}

void ReadyComputerTurnButtons() {
    gView.readyComputerTurnButtons();
}

void EndComputerTurn() {
    gView.endComputerTurn();
}

void ShowShotCircle(int x, int y, int radius, int colour) {
    gView.showShotCircle(x, y, radius, colour);
}

} // namespace view
