// The input state. The main window procedure records keys, the pointer and
// clicks here; screens read and clear it.
#pragma once

#include "platform/sysmsg.h"

#include <cstdint>

// The key the screen has to read: the low byte of a key-down or character; 0
// none. Keys typed faster than the screen reads them wait in a queue behind
// it; each serve of the message queue moves the next one in, so a screen
// that reads once a pass gets every key in order, and a key a screen looked
// at and left gives way to the one typed after it.
extern int16_t gLastKey;
extern int32_t gPointerX; // pointer position in back-buffer pixels
extern int32_t gPointerY;
extern uint8_t gLeftClick; // a button was pressed since the clicks were last cleared
extern uint8_t gRightClick;
extern uint8_t gMiddleClick;
extern int32_t gClickArrived;    // set by every recorded click; readers clear it
extern int32_t gArrowPresses[4]; // presses of left, up, right, down not yet used for scrolling
// Arrow presses since the button menus were last polled: the key of such a
// press is for the map, not for a button. Screens without a map never use
// up gArrowPresses, so the poll reads this count instead.
extern int32_t gArrowPressesSincePoll;

// A left click waiting to be taken by a button menu, with where it happened.
struct FreshClick {
    uint8_t armed;
    int32_t x;
    int32_t y;
};
extern FreshClick gFreshClick;

enum ArrowIndex { kArrowLeft = 0, kArrowUp = 1, kArrowRight = 2, kArrowDown = 3 };

// Records a mouse button with the pointer position already stored: clears the
// three click flags, then sets the given ones.
void RecordMouseButton(bool left, bool right, bool middle);
// Clears the three click flags; an armed fresh click stays armed.
void ClearMouseClicks();
// Clears every field of the input state, queued keys too (start of a run,
// and tests).
void ResetInputState();
// Called as each serve of the message queue begins: the oldest queued key,
// if any, takes gLastKey's place, once the key there was offered to a
// screen (NoteKeySeen) or has waited a while, and not while keys are held.
void AdvanceKeyQueue();
// Whether the key in gLastKey came from a key that types no character (an
// arrow, Home, End, Delete, a function key ...): its code is a key code, not
// a character, even where it equals one. A key set in gLastKey by the game
// itself counts as typed.
bool LastKeyIsEditingKey();
// gLastKey when it is a typed character, else 0.
int16_t TypedLastKey();
// True when a serve's AdvanceKeyQueue would change nothing: no key waits in
// the queue and none is in gLastKey.
bool KeyQueueIdle();

// A screen took the key in gLastKey, or the last click (clearing the clicks
// takes the click too; a key cleared from gLastKey counts as taken).
void NoteKeyTaken();
// A button menu's poll was offered the key in gLastKey and left it.
void NoteKeySeen();
void NoteClickTaken();
// Drops the keys typed before the last key or click a screen took: that
// input opened what asks now, and older keys no screen read were not meant
// for it. Keys typed after it stay in order, the first in gLastKey.
void DropKeysTypedBeforeTaken();

// While one lives, a key waiting in gLastKey keeps its place until it is
// read: a timed wait or a screen being drawn reads no key, and the keys
// typed meanwhile wait behind it in order instead of taking its place.
class KeysHeld {
  public:
    KeysHeld();
    ~KeysHeld();
    KeysHeld(const KeysHeld&) = delete;
    KeysHeld& operator=(const KeysHeld&) = delete;
};

// What opens a prompt or a question: drops the key or click that opened it
// and anything typed before (DropKeysTypedBeforeTaken), and holds the keys
// typed after it for the prompt, so a player who types at once loses none.
class KeyReader : public KeysHeld {
  public:
    KeyReader();
};

// The main window procedure: records input and hands media events to the
// sound channels; every other message gets the default handling.
intptr_t MainWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam);
