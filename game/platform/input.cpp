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

bool TypesACharacter(uintptr_t vk) {
    return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == zr::VK_SPACE ||
           vk == zr::VK_RETURN || vk == zr::VK_ESCAPE || vk == zr::VK_BACK || vk == zr::VK_TAB;
}

void PutInSlot(QueuedKey k) {
    gLastKey = k.key;
    if (k.arrow) ++gArrowPressesSincePoll;
    gSlotFilledThisServe = true;
}

void RecordKey(int16_t key, bool isChar, bool arrow, bool charFollows) {
    if (isChar && gCharMayFollow) {
        gCharMayFollow = false;
        if (!gKeyQueue.empty())
            gKeyQueue.back() = {key, false};
        else
            gLastKey = key;
        return;
    }
    gCharMayFollow = charFollows;
    if (!gSlotFilledThisServe && gKeyQueue.empty())
        PutInSlot({key, arrow});
    else if (gKeyQueue.size() < kKeyQueueLimit)
        gKeyQueue.push_back({key, arrow});
    else
        gCharMayFollow = false; // the dropped key's character goes with it
}

} // namespace

void AdvanceKeyQueue() {
    gSlotFilledThisServe = false;
    gCharMayFollow = false;
    if (gKeyQueue.empty()) return;
    PutInSlot(gKeyQueue.front());
    gKeyQueue.pop_front();
}

void RecordMouseButton(bool left, bool right, bool middle) {
    gLeftClick = left ? 1 : 0;
    gRightClick = right ? 1 : 0;
    gMiddleClick = middle ? 1 : 0;
    if (left && !gFreshClick.armed) gFreshClick = {1, gPointerX, gPointerY};
    gClickArrived = 1;
}

void ClearMouseClicks() {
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
