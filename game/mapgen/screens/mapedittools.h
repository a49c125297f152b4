// The terrain tools of the map edit screens (the game's MAP EDIT screen and
// the map editor program's edit screen): the current tool and what each
// palette button selects, the line tools laid between two clicked hexes,
// and the tool applied to the cursor hex by a left click, to it and its six
// neighbours by a right click, or to an area by Fill.
#pragma once

#include <cstdint>

constexpr int16_t kNoTool = 6;
constexpr int16_t kFillId = 111;
constexpr int16_t kFillRangeId = 112;
constexpr int kLineTools = 7;

struct EditTools {
    int16_t tool = kNoTool;
    int16_t fillRange = 5;
    int16_t topHillLevel = 5; // 5..15
    // One start flag per line tool, the start hex they share and the
    // direction one line hands to the next.
    uint8_t lineStarted[kLineTools] = {};
    int16_t startX = 0, startY = 0;
    int16_t direction = -1;
    uint8_t fullRedraw = 0; // the panel redrawn whole in the next pass
    // A click on the map answered the water prompt: the tool takes it too.
    bool mapClickKept = false;
    // The tool acts on a hex the user clicked (not one reached by keys).
    bool appliedByClick = false;
    // Called before a tool changes the map (the map editor keeps an undo
    // ring); none in the game.
    void (*beforeChange)() = nullptr;
    // The game's MAP EDIT screen: a hedgerow line clears the houses of its
    // two end hexes before it is laid, a line cut short keeps its tool,
    // after a paint the buildings are taken from their tiles before the
    // water is finished, a click that answers the water question paints
    // nothing, and the view follows a clicked hex as it follows one reached
    // by keys. The map editor's screen does none of these.
    bool gameScreen = false;
};

// Acts on a button id that selects a tool (or Fill, Fill range); false for
// every other id.
bool SelectToolForId(EditTools& t, int16_t id);
// True for the codes laid between two clicked hexes.
bool IsLineTool(int16_t tool);
// A left click (or Enter) at the cursor hex with the current tool.
void ApplyToolAtCursor(EditTools& t);
// A right click: the cursor hex and its six neighbours; nothing for the
// line tools.
void ApplyToolAroundCursor(const EditTools& t);
// Fill: the tool on every inner hex nearer than the fill range to the
// cursor hex; nothing for roads and streams.
void FillWithCurrentTool(const EditTools& t);
// The fill range prompt; a cancel or a range below 1 keeps the old range.
void PromptFillRange(EditTools& t);
// The caption the panel's header shows for a tool: its name for the codes
// above 6, else nothing.
const char* ToolHeaderName(int16_t tool);
// A pass's map clicks: a left click on a map hex (or Enter: the cursor hex)
// paints with the current tool, else a right click paints the hex and its
// six neighbours. True when a tool acted (the screen redraws).
bool PaintByClicks(EditTools& t, bool enterPressed);
// Whether arrow presses still wait to scroll the map: an edit screen acts
// on no button until they are used.
bool ScrollPending();
// After a key of an edit screen's pass: the scroll it asked for, with the
// map drawn again. True when the map scrolled.
bool ScrollAfterKey(int viewSide);
// The clicks of an edit screen's pass once its buttons and keys are served:
// a click on the mini-map moves the view, else the map's clicks paint with
// the tool. True when the screen redraws.
bool TakeMapClicks(EditTools& t, bool enterPressed, int viewSide);
// While an edit screen runs, where the mouse buttons go down is kept: a
// click is painted on the hex it was made on even when the pointer moved on
// before the screen acted on it.
void WatchButtonDowns(bool on);
// Waits for the answer to a question on the message line, showing the
// frame: a key (lower-cased) or a click (0). A key typed since the button
// or key that asks was chosen answers it, and the keys typed after that one
// wait for what follows; the wait forgets the clicks before it and the keys
// typed before that input (KeyReader).
int WaitForAnswerKey();
