#include "platform/input.h"

#include "platform/entry.h"
#include "platform/sal.h"
#include "platform/sound.h"

#include <deque>

int16_t gLastKey = 0;
int32_t gPointerX = 0;
int32_t gPointerY = 0;
uint8_t gLeftClick = 0;
uint8_t gRightClick = 0;
uint8_t gMiddleClick = 0;
int32_t gClickArrived = 0;
int32_t gArrowPresses[4] = {0, 0, 0, 0};
int32_t gArrowPressesSincePoll = 0;
FreshClick gFreshClick = {0, 0, 0};

namespace {

// A key waiting behind gLastKey; an arrow's key-down counts as an arrow
// press for the button menus when it reaches gLastKey.
struct QueuedKey {
    int16_t key;
    bool arrow;
    uint32_t order; // when it was pressed, counted with the clicks
    bool typed;     // a character, not the key-down of a key that types none
};
// More keys than any prompt holds; a key typed beyond them is dropped, as a
// full keyboard buffer drops it.
constexpr std::size_t kKeyQueueLimit = 256;
std::deque<QueuedKey> gKeyQueue;
// Whether gLastKey got its key in this serve: a second key queues behind it.
bool gSlotFilledThisServe = false;
// Whether the last key message was the key-down of a key that types: its
// character follows and replaces it, one press is one key.
bool gCharMayFollow = false;
// Key presses and clicks are numbered in the order they came.
uint32_t gInputOrder = 0;
// The number of the key in gLastKey, and of the last click.
uint32_t gSlotOrder = 0;
// The key put in gLastKey when it came from a key that types no character
// (an arrow, Home, Delete, F1 ...), else 0: its code may fall among the
// characters ('%' is the left arrow's), yet it types none.
int16_t gSlotEditingKey = 0;
uint32_t gClickOrder = 0;
// The newest key or click a screen took: what opens a prompt or question
// was opened by it, and a key typed before it was not meant for the prompt.
uint32_t gTakenOrder = 0;
// While above 0 a key waiting in gLastKey keeps its place: the keys typed
// after it queue behind it instead of taking its place.
int gKeyHolds = 0;
// Whether a button menu's poll was offered the key in gLastKey, and the
// serves it has waited there. A key no screen has looked at yet (a screen
// that is opening draws and serves before it reads) keeps its place for a
// while; one offered and left gives way to the next at once.
bool gSlotSeen = false;
int gSlotServes = 0;
constexpr int kUnseenKeyServes = 25;

bool SlotMayGiveWay() {
    return gLastKey == 0 || (gKeyHolds == 0 && (gSlotSeen || gSlotServes >= kUnseenKeyServes));
}

bool TypesACharacter(uintptr_t vk) {
    return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == zr::VK_SPACE ||
           vk == zr::VK_RETURN || vk == zr::VK_ESCAPE || vk == zr::VK_BACK || vk == zr::VK_TAB;
}

void PutInSlot(QueuedKey k) {
    gLastKey = k.key;
    gSlotEditingKey = k.typed ? 0 : k.key;
    gSlotOrder = k.order;
    gSlotSeen = false;
    gSlotServes = 0;
    if (k.arrow) ++gArrowPressesSincePoll;
    gSlotFilledThisServe = true;
}

void RecordKey(int16_t key, bool isChar, bool arrow, bool charFollows) {
    if (isChar && gCharMayFollow) {
        gCharMayFollow = false;
        if (!gKeyQueue.empty()) {
            gKeyQueue.back().key = key;
            gKeyQueue.back().arrow = false;
            gKeyQueue.back().typed = true;
        } else {
            gLastKey = key;
            gSlotEditingKey = 0;
        }
        return;
    }
    gCharMayFollow = charFollows;
    // A key-down that types a character counts as typed: its character
    // follows and takes its place.
    const QueuedKey k{key, arrow, ++gInputOrder, isChar || charFollows};
    if (!gSlotFilledThisServe && gKeyQueue.empty() && SlotMayGiveWay())
        PutInSlot(k);
    else if (gKeyQueue.size() < kKeyQueueLimit)
        gKeyQueue.push_back(k);
    else
        gCharMayFollow = false; // the dropped key's character goes with it
}

// The input numbered `order` and everything before it were taken.
void TakeUpTo(uint32_t order) {
    if (order > gTakenOrder) gTakenOrder = order;
}

// A key read and cleared from gLastKey was taken by the screen that read it.
void NoteClearedSlot() {
    if (gLastKey == 0) TakeUpTo(gSlotOrder);
}

// The oldest queued key moves into gLastKey.
void SlotTheOldestKey() {
    PutInSlot(gKeyQueue.front());
    gKeyQueue.pop_front();
}

} // namespace

void AdvanceKeyQueue() {
    gSlotFilledThisServe = false;
    gCharMayFollow = false;
    NoteClearedSlot();
    if (gLastKey != 0) ++gSlotServes;
    if (gKeyQueue.empty() || !SlotMayGiveWay()) return;
    SlotTheOldestKey();
}

bool LastKeyIsEditingKey() {
    return gLastKey != 0 && gLastKey == gSlotEditingKey;
}

int16_t TypedLastKey() {
    return LastKeyIsEditingKey() ? 0 : gLastKey;
}

bool KeyQueueIdle() {
    return gKeyQueue.empty() && gLastKey == 0;
}

void NoteKeyTaken() {
    TakeUpTo(gSlotOrder);
}

void NoteKeySeen() {
    gSlotSeen = true; // the next key put in gLastKey is unseen again
}

void NoteClickTaken() {
    TakeUpTo(gClickOrder);
}

void DropKeysTypedBeforeTaken() {
    NoteClearedSlot();
    if (gLastKey != 0 && gSlotOrder <= gTakenOrder) gLastKey = 0;
    while (!gKeyQueue.empty() && gKeyQueue.front().order <= gTakenOrder)
        gKeyQueue.pop_front();
    // The first key kept waits in gLastKey at once, where a reader looks.
    if (gLastKey == 0 && !gKeyQueue.empty()) SlotTheOldestKey();
}

KeysHeld::KeysHeld() {
    ++gKeyHolds;
}

KeysHeld::~KeysHeld() {
    --gKeyHolds;
}

KeyReader::KeyReader() {
    DropKeysTypedBeforeTaken();
}

void RecordMouseButton(bool left, bool right, bool middle) {
    gLeftClick = left ? 1 : 0;
    gRightClick = right ? 1 : 0;
    gMiddleClick = middle ? 1 : 0;
    gClickOrder = ++gInputOrder;
    if (left && !gFreshClick.armed) gFreshClick = {1, gPointerX, gPointerY};
    gClickArrived = 1;
}

void ClearMouseClicks() {
    NoteClickTaken();
    gLeftClick = 0;
    gRightClick = 0;
    gMiddleClick = 0;
}

void ResetInputState() {
    gLastKey = 0;
    gPointerX = gPointerY = 0;
    ClearMouseClicks();
    gClickArrived = 0;
    for (int32_t& n : gArrowPresses)
        n = 0;
    gArrowPressesSincePoll = 0;
    gFreshClick = {0, 0, 0};
    gKeyQueue.clear();
    gSlotFilledThisServe = false;
    gCharMayFollow = false;
    gInputOrder = gSlotOrder = gClickOrder = gTakenOrder = 0;
    gSlotEditingKey = 0;
    gKeyHolds = 0;
    gSlotSeen = false;
    gSlotServes = 0;
}

intptr_t MainWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    using namespace zr;
    switch (message) {
    case WM_KEYDOWN: {
        const bool arrow = wparam >= VK_LEFT && wparam <= VK_DOWN;
        if (arrow) ++gArrowPresses[wparam - VK_LEFT];
        RecordKey(static_cast<int16_t>(wparam & 0xFF), false, arrow, TypesACharacter(wparam));
        return 0;
    }
    case WM_CHAR:
        RecordKey(static_cast<int16_t>(wparam & 0xFF), true, false, false);
        return 0;
    case WM_CLOSE:
        // The program may keep its window for work not yet saved.
        if (gGameHooks.mayClose && !gGameHooks.mayClose()) return 0;
        break;
    case WM_MOUSEMOVE:
        gPointerX = static_cast<int32_t>(lparam & 0xFFFF);
        gPointerY = static_cast<int32_t>((lparam >> 16) & 0xFFFF);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        gPointerX = static_cast<int32_t>(lparam & 0xFFFF);
        gPointerY = static_cast<int32_t>((lparam >> 16) & 0xFFFF);
        RecordMouseButton(message == WM_LBUTTONDOWN, message == WM_RBUTTONDOWN,
                          message == WM_MBUTTONDOWN);
        break;
    default:
        if (message >= WM_USER + 10 && message <= WM_USER + 30)
            PumpSoundChannelEvents(static_cast<int>(message - (WM_USER + 10)));
        break;
    }
    return SalDefWindowProc(message, wparam, lparam);
}
