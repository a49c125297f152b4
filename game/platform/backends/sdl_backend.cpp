#include "platform/backends/sdl_backend.h"

#include "platform/screensize.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zr {

namespace {

// The virtual-key code of an SDL key, 0 for keys the game does not know.
uint32_t VirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + static_cast<uint32_t>(k - SDLK_F1);
    switch (k) {
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_KP_PLUS:
        return 0x6B;
    case SDLK_KP_MINUS:
        return 0x6D;
    default:
        return 0;
    }
}

// Keys that type a control character as well as going down.
uint32_t ControlChar(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
        return 27;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    default:
        return 0;
    }
}

// Set by the mixer's thread when a channel's sound ends; the game's thread
// takes them in TakeSoundEvent. Nothing else is shared.
std::array<std::atomic<bool>, 21> gChannelDone{};
// The event type that wakes the game's pause when a sound ended (0: none).
std::atomic<uint32_t> gWakeEvent{0};

void ChannelDone(int channel) {
    if (channel >= 0 && channel < int(gChannelDone.size())) gChannelDone[channel] = true;
    if (uint32_t type = gWakeEvent) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
}

// Whether SDL can sleep on the video driver's event queue until something
// arrives; with other drivers its wait polls every millisecond, so an idle
// pause sleeps in slices of kPollSliceMs instead.
bool DriverCanWait() {
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* d : {"x11", "wayland"})
        if (driver && std::strcmp(driver, d) == 0) return true;
    return false;
}
constexpr uint32_t kPollSliceMs = 20;
// How long the game must have been quiet before its pauses count as idle.
constexpr uint32_t kQuietBeforeIdleMs = 100;

// Hundredths of a decibel to the mixer's 0..128.
int MixerVolume(int32_t centiDb) {
    double v = 128.0 * std::pow(10.0, centiDb / 2000.0);
    return v >= 128.0 ? 128 : v <= 0.0 ? 0 : int(v);
}

// While one lives, what is written to the standard error goes nowhere.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        kept_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (kept_ < 0) return;
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int kept_ = -1;
};

class SdlBackend final : public PlatformBackend {
  public:
    explicit SdlBackend(const SdlOptions& options) : options_(options) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        else
            videoReady_ = true;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        const uint32_t wake = SDL_RegisterEvents(1);
        if (wake != uint32_t(-1)) gWakeEvent = wake;
        canWait_ = videoReady_ && DriverCanWait();
    }
    ~SdlBackend() override {
        if (audioReady_) {
            Mix_HaltChannel(-1);
            for (Mix_Chunk*& c : chunks_)
                if (c) Mix_FreeChunk(c), c = nullptr;
            Mix_CloseAudio();
        }
        CloseWindow();
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        SDL_Quit();
    }

    bool OpenWindow(std::string_view title, int width, int height) override {
        if (!videoReady_) return false;
        std::string t(title);
        window_ = SDL_CreateWindow(t.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width * scale_, height * scale_, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            return false;
        }
        frameW_ = width;
        frameH_ = height;
        FitWindow();
        SDL_StartTextInput();
        return true;
    }

    void CloseWindow() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        shownPixels_.clear();
        fittedW_ = fittedH_ = fittedScale_ = 0;
    }

    void SetFullScreen(bool on) override {
        if (!window_) return;
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        fullScreen_ = on;
        // Back in a window, it takes the enlarged frame's size again.
        fittedW_ = fittedH_ = fittedScale_ = 0;
        FitWindow();
        shownPixels_.clear();
    }

    bool NextMessage(SysMessage& out) override {
        SDL_Event e;
        while (pending_.empty() && SDL_PollEvent(&e))
            Translate(e);
        if (pending_.empty()) return false;
        out = pending_.front();
        pending_.pop_front();
        busy_ = true;
        return true;
    }

    void Present(const uint8_t* pixels, int width, int height, int pitch,
                 const PaletteEntry* palette) override {
        if (!renderer_) return;
        if (!texture_ || frameW_ != width || frameH_ != height) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
            frameW_ = width;
            frameH_ = height;
            shownPixels_.clear();
        }
        FitWindow();
        if (!texture_) return;
        shownFrom_ = pixels;
        // Idle screens present the same picture on every pass of their loop;
        // it is converted and drawn only when it changed. A change of the
        // colours alone is the water's colour cycling, run by its window
        // timer: it leaves a waiting screen idle.
        const bool samePixels = ShowsPixels(pixels, pitch);
        if (samePixels && ShowsPalette(palette)) return;
        KeepShown(pixels, pitch, palette);
        if (!samePixels) busy_ = true;
        uint32_t lut[256];
        ColourTable(palette, lut);
        void* dst = nullptr;
        int dstPitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &dst, &dstPitch) != 0) return;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) +
                                                    static_cast<std::ptrdiff_t>(y) * dstPitch);
            const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int x = 0; x < width; ++x)
                row[x] = lut[src[x]];
        }
        SDL_UnlockTexture(texture_);
        Draw();
    }

    void PresentBoxes(const uint8_t* pixels, int width, int height, int pitch,
                      const PaletteEntry* palette, std::span<const ScreenBox> boxes) override {
        const std::size_t w = static_cast<std::size_t>(width);
        if (!renderer_ || !texture_ || pixels != shownFrom_ || frameW_ != width ||
            frameH_ != height || shownPixels_.size() != w * static_cast<std::size_t>(height) ||
            !ShowsPalette(palette)) {
            Present(pixels, width, height, pitch, palette);
            return;
        }
        FitWindow();
        // Only the boxes whose pixels differ from those on screen are
        // converted into the texture; nothing new leaves the screen idle.
        uint32_t lut[256];
        bool changed = false;
        for (const ScreenBox& b : boxes) {
            const int x0 = std::max(b.x0, 0), x1 = std::min(b.x1, width);
            const int y0 = std::max(b.y0, 0), y1 = std::min(b.y1, height);
            if (x0 >= x1 || y0 >= y1) continue;
            const std::size_t n = std::size_t(x1 - x0);
            bool differs = false;
            for (int y = y0; y < y1 && !differs; ++y)
                differs = std::memcmp(shownPixels_.data() + std::size_t(y) * w + std::size_t(x0),
                                      pixels + std::ptrdiff_t(y) * pitch + x0, n) != 0;
            if (!differs) continue;
            if (!changed) ColourTable(palette, lut);
            changed = true;
            const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            void* dst = nullptr;
            int dstPitch = 0;
            if (SDL_LockTexture(texture_, &rect, &dst, &dstPitch) != 0) return;
            for (int y = y0; y < y1; ++y) {
                const uint8_t* src = pixels + std::ptrdiff_t(y) * pitch + x0;
                std::memcpy(shownPixels_.data() + std::size_t(y) * w + std::size_t(x0), src, n);
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) +
                                                        std::ptrdiff_t(y - y0) * dstPitch);
                for (std::size_t x = 0; x < n; ++x)
                    row[x] = lut[src[x]];
            }
            SDL_UnlockTexture(texture_);
        }
        if (!changed) return;
        busy_ = true;
        Draw();
    }

    uint32_t NowMs() override {
        busy_ = true;
        return SDL_GetTicks();
    }
    uint32_t TimerNowMs() override { return SDL_GetTicks(); }
    void SetTimerDeadline(bool any, uint32_t dueMs) override {
        timerSet_ = any;
        timerDue_ = dueMs;
    }

    // A busy game gets the pause it asked for. An idle screen's loop (see
    // PlatformBackend::NowMs) sleeps until input arrives, a sound ends or the
    // next window timer is due, instead of waking every few milliseconds.
    void SleepMs(uint32_t ms) override {
        const uint32_t start = SDL_GetTicks();
        if (busy_) lastBusy_ = start;
        busy_ = false;
        // Idle only after a quiet moment: a screen may pause a few times
        // between taking a message and showing what it did.
        if (start - lastBusy_ < kQuietBeforeIdleMs || !videoReady_ || !window_ ||
            !NothingWaiting()) {
            SDL_Delay(ms);
            return;
        }
        const uint32_t length = IdlePauseMs(ms, timerSet_, timerDue_, start);
        for (uint32_t elapsed = 0; elapsed < length; elapsed = SDL_GetTicks() - start) {
            const uint32_t left = length - elapsed;
            SDL_Event e;
            if (!canWait_)
                SDL_Delay(std::min(left, kPollSliceMs));
            else if (SDL_WaitEventTimeout(&e, static_cast<int>(left)) == 1)
                Translate(e);
            if (!NothingWaiting(!canWait_)) break;
        }
    }
    uint32_t ClockSeed() override { return static_cast<uint32_t>(std::time(nullptr)); }
    bool IsShiftDown() override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
    bool IsTaskbarAutoHide() override { return false; }

    void DesktopSize(int& width, int& height) override {
        SDL_DisplayMode mode;
        if (videoReady_ && SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) {
            width = mode.w;
            height = mode.h;
        } else {
            width = 640;
            height = 480;
        }
    }

    void WorkAreaSize(int& width, int& height) override {
        DesktopSize(width, height); // unless the usable part is known
        SDL_Rect r;
        if (!videoReady_ || SDL_GetDisplayUsableBounds(DisplayIndex(), &r) != 0) return;
        width = r.w;
        height = r.h;
    }

    int WindowFrameWidth() override {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (window_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0)
            return left;
        return 0;
    }

    void SetWindowScale(int scale) override { scale_ = scale < 1 ? 1 : scale; }

    void SetCursor(CursorKind kind) override {
        if (!videoReady_) return;
        static const SDL_SystemCursor ids[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_CROSSHAIR,
                                               SDL_SYSTEM_CURSOR_WAIT};
        int i = static_cast<int>(kind);
        if (!cursors_[i]) cursors_[i] = SDL_CreateSystemCursor(ids[i]);
        if (cursors_[i]) SDL_SetCursor(cursors_[i]);
    }

    bool PlaySound(int channel, const std::string& file, int32_t volume) override {
        if (channel < 0 || channel >= int(chunks_.size()) || !OpenAudio()) return false;
        StopSound(channel);
        chunks_[channel] = Mix_LoadWAV(file.c_str());
        if (!chunks_[channel]) return false;
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunks_[channel], 0) < 0) {
            Mix_FreeChunk(chunks_[channel]);
            chunks_[channel] = nullptr;
            return false;
        }
        return true;
    }

    void StopSound(int channel) override {
        if (!audioReady_ || channel < 0 || channel >= int(chunks_.size())) return;
        Mix_HaltChannel(channel); // runs ChannelDone at once
        gChannelDone[channel] = false;
        if (chunks_[channel]) Mix_FreeChunk(chunks_[channel]);
        chunks_[channel] = nullptr;
    }

    void SetSoundVolume(int channel, int32_t volume) override {
        if (audioReady_ && channel >= 0 && channel < int(chunks_.size()))
            Mix_Volume(channel, MixerVolume(volume));
    }

    bool TakeSoundEvent(int& channel, int& code) override {
        for (int c = 0; c < int(chunks_.size()); ++c) {
            if (gChannelDone[c].exchange(false)) {
                if (chunks_[c]) Mix_FreeChunk(chunks_[c]);
                chunks_[c] = nullptr;
                channel = c;
                code = kSoundCompleted;
                busy_ = true;
                return true;
            }
        }
        return false;
    }

    MessageBoxResult ShowMessageBox(std::string_view caption, std::string_view text,
                                    MessageBoxKind kind, MessageBoxIcon icon) override {
        std::string c(caption), t(text);
        std::vector<SDL_MessageBoxButtonData> buttons;
        switch (kind) {
        case MessageBoxKind::Ok:
            buttons = {
                {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                 0, "OK"}};
            break;
        case MessageBoxKind::OkCancel:
            buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "OK"},
                       {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "Cancel"}};
            break;
        case MessageBoxKind::YesNo:
            buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 2, "Yes"},
                       {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 3, "No"}};
            break;
        case MessageBoxKind::SaveDiscardCancel:
            buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 4, "Save"},
                       {0, 5, "Discard"},
                       {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "Cancel"}};
            break;
        }
        Uint32 flags = icon == MessageBoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                       : icon == MessageBoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                         : SDL_MESSAGEBOX_INFORMATION;
        SDL_MessageBoxData data{
            flags,          window_, c.c_str(), t.c_str(), static_cast<int>(buttons.size()),
            buttons.data(), nullptr};
        int hit = -1;
        if (SDL_ShowMessageBox(&data, &hit) != 0 || hit < 0) {
            std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
            return kind == MessageBoxKind::YesNo ? MessageBoxResult::No
                   : kind == MessageBoxKind::OkCancel || kind == MessageBoxKind::SaveDiscardCancel
                       ? MessageBoxResult::Cancel
                       : MessageBoxResult::Ok;
        }
        return static_cast<MessageBoxResult>(hit);
    }
    void LogLine(std::string_view line) override {
        // The lines are for whoever follows a game from the terminal; a
        // player sees the game in its window only.
        if (options_.logToTerminal)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

  private:
    int DisplayIndex() const {
        const int i = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        return i < 0 ? 0 : i;
    }

    // In a window, the frame enlarged by the chosen scale; never smaller than
    // the frame itself. Sized again only when the frame or the scale changes,
    // so a size the user dragged the window to stays.
    void FitWindow() {
        if (!window_ || fullScreen_ || frameW_ <= 0 || frameH_ <= 0) return;
        if (fittedW_ == frameW_ && fittedH_ == frameH_ && fittedScale_ == scale_) return;
        SDL_SetWindowMinimumSize(window_, frameW_, frameH_);
        SDL_SetWindowSize(window_, frameW_ * scale_, frameH_ * scale_);
        fittedW_ = frameW_;
        fittedH_ = frameH_;
        fittedScale_ = scale_;
    }

    // Where the picture stands in the window's drawing area.
    PicturePlace Place() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return PlacePicture(w, h, frameW_, frameH_);
    }

    // Draws the last converted frame, enlarged and centred on black.
    void Draw() {
        if (!renderer_ || !texture_) return;
        const PicturePlace p = Place();
        const SDL_Rect dst{p.x, p.y, p.width, p.height};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
    }

    static void ColourTable(const PaletteEntry* palette, uint32_t* lut) {
        for (int i = 0; i < 256; ++i)
            lut[i] = 0xFF000000u | (uint32_t(palette[i].r) << 16) | (uint32_t(palette[i].g) << 8) |
                     palette[i].b;
    }

    // Whether this frame's pixels, and this palette, are the ones on screen.
    bool ShowsPixels(const uint8_t* pixels, int pitch) const {
        const std::size_t w = static_cast<std::size_t>(frameW_);
        if (shownPixels_.size() != w * static_cast<std::size_t>(frameH_)) return false;
        for (int y = 0; y < frameH_; ++y) {
            const uint8_t* row = pixels + std::ptrdiff_t(y) * pitch;
            if (std::memcmp(shownPixels_.data() + y * w, row, w) != 0) return false;
        }
        return true;
    }
    bool ShowsPalette(const PaletteEntry* palette) const {
        return std::memcmp(shownPalette_.data(), palette, sizeof shownPalette_) == 0;
    }

    void KeepShown(const uint8_t* pixels, int pitch, const PaletteEntry* palette) {
        const std::size_t w = static_cast<std::size_t>(frameW_);
        shownPixels_.resize(w * static_cast<std::size_t>(frameH_));
        for (int y = 0; y < frameH_; ++y)
            std::memcpy(shownPixels_.data() + y * w, pixels + std::ptrdiff_t(y) * pitch, w);
        std::memcpy(shownPalette_.data(), palette, sizeof shownPalette_);
    }

    // A point of the window as the game pixel under it.
    intptr_t PointParam(int x, int y) const {
        if (!window_ || !renderer_) return MakePointParam(x, y);
        // Window points and drawing pixels differ on high-density displays.
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        if (ww > 0 && wh > 0) {
            x = x * ow / ww;
            y = y * oh / wh;
        }
        int32_t gx = 0, gy = 0;
        AreaToGamePoint(Place(), x, y, gx, gy);
        return MakePointParam(gx, gy);
    }

    // Whether no input and no ended sound waits for the game; first takes
    // what SDL has queued (when `take`), so only new events end a wait.
    bool NothingWaiting(bool take = true) {
        SDL_Event e;
        while (take && SDL_PollEvent(&e))
            Translate(e);
        if (!pending_.empty()) return false;
        for (const std::atomic<bool>& done : gChannelDone)
            if (done) return false;
        return true;
    }

    // Opens the audio device on the first sound; a machine without one plays
    // nothing.
    bool OpenAudio() {
        if (audioReady_ || audioFailed_) return audioReady_;
        bool opened = false;
        {
            // The sound drivers SDL tries write their own lines to the
            // terminal when they find no device; the game says it once.
            const QuietStandardError quiet;
            opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                     Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        }
        if (!opened) {
            std::fprintf(stderr, "No sound: %s\n", Mix_GetError());
            audioFailed_ = true;
            return false;
        }
        Mix_AllocateChannels(int(chunks_.size()));
        Mix_ChannelFinished(ChannelDone);
        audioReady_ = true;
        return true;
    }

    void Push(uint32_t m, uintptr_t w, intptr_t l) { pending_.push_back({m, w, l}); }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            Push(WM_CLOSE, 0, 0);
            break;
        case SDL_KEYDOWN: {
            uint32_t vk = VirtualKey(e.key.keysym.sym);
            if (vk) Push(WM_KEYDOWN, vk, 0);
            if (uint32_t ch = ControlChar(e.key.keysym.sym)) Push(WM_CHAR, ch, 0);
            break;
        }
        case SDL_TEXTINPUT:
            // The game's texts are 8-bit: ASCII passes, other characters are dropped.
            for (const char* p = e.text.text; *p; ++p)
                if (static_cast<unsigned char>(*p) < 0x80)
                    Push(WM_CHAR, static_cast<uint8_t>(*p), 0);
            break;
        case SDL_MOUSEMOTION:
            Push(WM_MOUSEMOVE, 0, PointParam(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            uint32_t m = 0;
            if (e.button.button == SDL_BUTTON_LEFT)
                m = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                m = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                m = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
            if (m) Push(m, 0, PointParam(e.button.x, e.button.y));
            break;
        }
        case SDL_WINDOWEVENT:
            // Uncovered or resized: the picture is drawn again where it now
            // stands, without waiting for the game to present a new one.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Draw();
            break;
        default:
            break;
        }
    }

    bool videoReady_ = false;
    bool audioReady_ = false;
    bool audioFailed_ = false;
    std::array<Mix_Chunk*, 21> chunks_{};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int frameW_ = 0, frameH_ = 0; // the game's frame
    int scale_ = 1;               // a window's enlargement of it
    bool fullScreen_ = false;
    // Whether the game read the clock, took a message or showed a new
    // picture since its last pause, and the pause when it last did; the
    // nearest window timer.
    bool busy_ = true;
    uint32_t lastBusy_ = 0;
    bool timerSet_ = false;
    uint32_t timerDue_ = 0;
    bool canWait_ = false;                            // the video driver's queue can be waited on
    int fittedW_ = 0, fittedH_ = 0, fittedScale_ = 0; // what the window was sized for
    // The picture on screen, to skip presenting it again.
    std::vector<uint8_t> shownPixels_;
    const uint8_t* shownFrom_ = nullptr; // the pixels shownPixels_ were last taken from
    std::array<PaletteEntry, 256> shownPalette_{};
    SDL_Cursor* cursors_[3] = {};
    std::deque<SysMessage> pending_;
    SdlOptions options_;
};

} // namespace

SdlOptions SdlOptionsFromArguments(int argc, char** argv) {
    SdlOptions options;
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], "--log") == 0) options.logToTerminal = true;
    return options;
}

std::unique_ptr<PlatformBackend> MakeSdlBackend(const SdlOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

} // namespace zr
