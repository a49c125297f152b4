#include "platform/input.h"

#include "platform/sal.h"
#include "platform/sound.h"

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
}

intptr_t MainWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    using namespace zr;
    switch (message) {
    case WM_KEYDOWN:
        if (wparam >= VK_LEFT && wparam <= VK_DOWN) {
            ++gArrowPresses[wparam - VK_LEFT];
            ++gArrowPressesSincePoll;
        }
        [[fallthrough]];
    case WM_CHAR:
        gLastKey = static_cast<int16_t>(wparam & 0xFF);
        return 0;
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
