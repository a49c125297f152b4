// A back end that does nothing: no window, no events, a clock that stands
// still, and every default answer. Programs that run game code without a
// window use it; tests derive from it to watch one call.
#pragma once

#include "platform/backend.h"

#include <memory>

namespace zr {

class NullBackend : public PlatformBackend {
  public:
    bool OpenWindow(std::string_view, int, int) override { return true; }
    void CloseWindow() override {}
    void SetFullScreen(bool) override {}
    bool NextMessage(SysMessage&) override { return false; }
    void Present(const uint8_t*, int, int, int, const PaletteEntry*) override {}
    uint32_t NowMs() override { return 0; }
    void SleepMs(uint32_t) override {}
    uint32_t ClockSeed() override { return 1; }
    bool IsShiftDown() override { return false; }
    bool IsTaskbarAutoHide() override { return false; }
    void DesktopSize(int& w, int& h) override { w = 640, h = 480; }
    void SetCursor(CursorKind) override {}
    MessageBoxResult ShowMessageBox(std::string_view, std::string_view, MessageBoxKind,
                                    MessageBoxIcon) override {
        return MessageBoxResult::Ok;
    }
};

inline std::unique_ptr<PlatformBackend> MakeNullBackend() {
    return std::make_unique<NullBackend>();
}

} // namespace zr
