// The battle view: everything a rule shows or waits for on the battle screen
// goes through this table, in the order the rule shows it: the messages of
// the message pane and the top line, the waits after them, the map cursor
// and the hexes brought into view, shots, explosions and sounds, and the
// hotkeys served while the computer moves. The game installs the map view's
// table at start-up; until then, and in the headless battle and the rules'
// tests, a silent view draws and waits for nothing. What the replay records
// of a shot, and of a text with the pane fills, refreshes and waits that pace
// it, is recorded here as the rule shows it, and the view draws with its own
// texts kept out of the recording, so a turn's recording does not depend on
// the view.
#pragma once

#include <cstdint>

// The panes of the screen's pane table the rules show texts in.
constexpr int kViewMapPane = 0;
constexpr int kViewMessagePane = 3;
constexpr int kViewTopLinePane = 4;
constexpr int kViewScreenPane = 5;
// A text style field that stays as it is.
constexpr int kViewKeep = -99;

// A burst of explosions queued on a hex, to go off with the others.
struct ViewBurst {
    int16_t x, y;   // the hex
    int16_t anim;   // the explosion's animation
    uint8_t count;  // explosions in the burst
    uint8_t spread; // hexes around the hex they fall in
};

struct BattleView {
    // The battle screen laid out again and cleared (a phase's start); the
    // action icon of a pane put back (blank on a wide screen).
    void (*clearBattleScreen)() = nullptr;
    void (*clearActionIcon)(int pane) = nullptr;
    // The status line drawn on the top line (while a unit fires).
    void (*statusOnTopLine)() = nullptr;
    // The message pane cleared (no text background, the pane made current).
    void (*clearMessages)() = nullptr;
    // A pane filled with a colour (recorded for the replay).
    void (*fillPane)(int pane, int colour) = nullptr;
    // The pane, ink and text background the next texts use; kViewKeep
    // leaves a field as it is.
    void (*setTextStyle)(int pane, int ink, int background) = nullptr;
    // A text at (x, y) of the current pane, or at the text cursor.
    void (*showText)(int x, int y, const char* text) = nullptr;
    void (*continueText)(const char* text) = nullptr;
    void (*placeTextCursor)(int x, int y) = nullptr;
    // What was drawn brought to the screen: one pane, or the current one
    // for a negative pane.
    void (*refresh)(int pane) = nullptr;
    // A wait of ms milliseconds, and one a key or click ends early.
    int32_t (*wait)(int32_t ms) = nullptr;
    void (*waitForInput)(int32_t ms) = nullptr;
    // The map cursor put on a hex, the cursor's hex kept in view (of the
    // active side, or of its own side), a hex kept in view.
    void (*putCursorOn)(int x, int y) = nullptr;
    // The map cursor hidden (1) or drawn (0); answers the setting before,
    // and only answers for a negative value.
    int (*setCursorHidden)(int hidden) = nullptr;
    void (*showCursorHex)(bool ownSide) = nullptr;
    void (*showHex)(int x, int y) = nullptr;
    // The map centred on a hex (drawn now when present is 1) for a side,
    // and the mini-map of a side.
    void (*centreMapOn)(int x, int y, int present, int side) = nullptr;
    void (*drawMiniMap)(int side) = nullptr;
    // The sound of the next shot (0: the weapon's own), a shot or a unit's
    // action from one hex to another (negated unit numbers: unit to unit),
    // a burst of explosions around a hex, a sound effect.
    void (*setShotSound)(int sound) = nullptr;
    void (*animateUnitAction)(int x0, int y0, int x1, int y1, int exact, int anim,
                              int weapon) = nullptr;
    void (*animateExplosionAtHex)(int x, int y, int anim, int count, int spread,
                                  int wait) = nullptr;
    void (*playSound)(int effect) = nullptr;
    // The map's smoke layer drawn from now on (smoke was laid).
    void (*showSmoke)() = nullptr;
    // Queued bursts going off together, with their sound (or the smoke
    // sound for smoke alone); the animations run to their end.
    void (*showBursts)(const ViewBurst* bursts, int count, bool smoke) = nullptr;
    // Waits and redraws on (1) or off (0) for the rules' fast artillery;
    // answers the setting before, and only answers for a negative value.
    int (*setDisplayDelays)(int on) = nullptr;
    // The computer's mission panel of a side, and the frame as drawn
    // brought to the screen (while the computer moves).
    void (*showMissionPanel)(int side, int mission) = nullptr;
    void (*present)() = nullptr;
    // The hotkeys a player may press while the computer moves.
    void (*serveHotkeys)() = nullptr;
    // The sound of a unit setting off (its carrier's when it is carried).
    void (*playUnitSound)(int unit) = nullptr;
    // A key or click waited for after a question (the landing craft's):
    // answers the key (0 for a click, or with nobody to ask) and takes it,
    // so no screen sees it again.
    int (*waitForKey)() = nullptr;
    // The screen's panes laid out again (the end of a turn); nothing drawn.
    void (*layOutScreen)() = nullptr;
    // The planning picture while the computer makes its opening plans.
    void (*showPlanningIcon)() = nullptr;
    // The computer's turn: the battle screen laid out again under the
    // hourglass pointer as it starts; the battle's button sheet with no menu
    // and no button help; the arrow pointer back as it ends.
    void (*beginComputerTurn)() = nullptr;
    void (*readyComputerTurnButtons)() = nullptr;
    void (*endComputerTurn)() = nullptr;
    // The ring of a blast round hex (x, y), `radius` hexes out (0 rings the
    // hex itself), in a palette colour. The blast rules call it only when
    // rings are shown, so it needs no switch of its own.
    void (*drawShotCircle)(int x, int y, int radius, int colour) = nullptr;
    // The boxes over the map between two campaign battles, each drawn and
    // brought to the screen (the rule waits after it): a leader's promotion
    // (`unit` the unit he leads, 200 and above his formation), and a core
    // unit that reached an experience band (0 green .. 3 elite).
    void (*showLeaderPromoted)(int leader, int formation, int unit) = nullptr;
    void (*showUnitImproves)(int unit, int band) = nullptr;
    // The battle's particulars for a side (the nations, the date, the
    // location and its mission), shown for their while once a new battle's
    // conditions are decided.
    void (*showBattleInfo)(int side) = nullptr;
};

// Installs a view; an empty field keeps the silent view's operation.
void InstallBattleView(const BattleView& view);
// Puts the silent view back.
void InstallSilentBattleView();
// True while the silent view is installed.
bool BattleViewIsSilent();

// What the rules call: each goes to the installed view.
namespace view {

// What the rules show while one lives is an animation: it is drawn only
// while the animations preference is on; with it off the rules show
// through the silent view, so the turn's recording is the same either way.
class AnimatedOnly {
  public:
    AnimatedOnly();
    ~AnimatedOnly();
    AnimatedOnly(const AnimatedOnly&) = delete;
    AnimatedOnly& operator=(const AnimatedOnly&) = delete;

  private:
    BattleView shown_;
    bool silenced_ = false;
};

void ClearBattleScreen();
void ClearActionIcon(int pane);
void StatusOnTopLine();
void ClearMessages();
void FillPane(int pane, int colour);
void SetTextStyle(int pane, int ink, int background);
void SetTextPane(int pane);
void SetInk(int ink);
void SetTextBackground(int background);
void ShowText(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void ContinueText(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PlaceTextCursor(int x, int y);
// The current pane brought to the screen; RefreshPane one pane.
void Refresh();
void RefreshPane(int pane);
int32_t Wait(int32_t ms);
void WaitForInput(int32_t ms);
void PutCursorOn(int x, int y);
int SetCursorHidden(int hidden);
void ShowCursorHex();
void ShowCursorHexOwnSide();
void ShowHex(int x, int y);
void CentreMapOn(int x, int y, int present, int side);
void DrawMiniMap(int side);
void SetShotSound(int sound);
void AnimateUnitAction(int x0, int y0, int x1, int y1, int exact, int anim, int weapon);
void AnimateExplosionAtHex(int x, int y, int anim, int count, int spread, int wait);
void PlaySound(int effect);
void ShowSmoke();
void ShowBursts(const ViewBurst* bursts, int count, bool smoke);
int SetDisplayDelays(int on);
void ShowMissionPanel(int side, int mission);
void Present();
void ServeHotkeys();
void PlayUnitSound(int unit);
int WaitForKey();
void LayOutScreen();
void ShowPlanningIcon();
void BeginComputerTurn();
void ReadyComputerTurnButtons();
void EndComputerTurn();
void DrawShotCircle(int x, int y, int radius, int colour);
void ShowLeaderPromoted(int leader, int formation, int unit);
void ShowUnitImproves(int unit, int band);
void ShowBattleInfo(int side);

} // namespace view
