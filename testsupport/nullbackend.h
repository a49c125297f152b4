// A back end that does nothing: no window events, a clock that stands still,
// and every default answer. Tests derive from it to watch one call.
#pragma once

#include "backend.h"

namespace zrtest {

class NullBackend : public zr::PlatformBackend {
  public:
    bool OpenWindow(std::string_view, int, int) override { return true; }
    void CloseWindow() override {}
    void SetFullScreen(bool) override {}
    bool NextMessage(zr::SysMessage&) override { return false; }
    void Present(const uint8_t*, int, int, int, const zr::PaletteEntry*) override {}
    uint32_t NowMs() override { return 0; }
    void SleepMs(uint32_t) override {}
    uint32_t ClockSeed() override { return 1; }
    bool IsShiftDown() override { return false; }
    bool IsTaskbarAutoHide() override { return false; }
    void DesktopSize(int& w, int& h) override { w = 640, h = 480; }
    void SetCursor(zr::CursorKind) override {}
    zr::MessageBoxResult ShowMessageBox(std::string_view, std::string_view, zr::MessageBoxKind,
                                        zr::MessageBoxIcon) override {
        return zr::MessageBoxResult::Ok;
    }
};

} // namespace zrtest
