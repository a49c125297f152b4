// The boundary between the game and the machine. Game code never talks to a
// window system, a clock or a sound device directly: the system layer and the
// screen go through one back end, chosen when the program starts.
//   - the SDL back end opens a real window and plays;
//   - the scripted back end reads input from a script, keeps time on a fake
//     clock, writes frames as PNG and logs what the screens offer.
#pragma once

#include "platform/sysmsg.h"

#include "common/paletteentry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zr {

// SaveDiscardCancel asks before work not saved is dropped: Enter picks Save,
// Esc Cancel; only Discard drops the work.
enum class MessageBoxKind { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class MessageBoxIcon { None, Information, Warning, Error, Question };
enum class MessageBoxResult { Ok, Cancel, Yes, No, Save, Discard };

enum class CursorKind { Arrow = 0, Gunsight = 1, Hourglass = 2 };

// How a sound ended, as TakeSoundEvent reports it.
constexpr int kSoundCompleted = 1;
constexpr int kSoundAborted = 2;

// A rectangle of screen pixels, right and bottom exclusive.
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The back buffer as the layout check reads it: `width` bytes a row.
struct ScreenPixels {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// One line of text or one button the game has just drawn into the back
// buffer, as the layout check of the scripted runner is told of it.
struct DrawnItem {
    bool button = false;
    int id = 0;            // a button's id
    int pane = -1;         // the pane table entry it was drawn in, -1 another pane
    int x = 0, y = 0;      // where it was drawn, in the pane's coordinates
    std::string_view text; // the line, or the button's caption
    ScreenBox box;     // what it takes on screen: a line's extent in its font, a button's rectangle
    ScreenBox paneBox; // the pane's rectangle on screen
    // A text's space width in its font: the glyphs of two texts closer than
    // that on one line read as one word.
    int wordGap = 0;
    // A text's pixels: the screen offsets (y * width + x) its glyphs set.
    std::span<const uint32_t> ink;
    // A hot area: a button that draws nothing over the picture drawn there
    // for it, so what its box holds is its picture.
    bool hotArea = false;
};

class PlatformBackend {
  public:
    virtual ~PlatformBackend() = default;

    // Opens the game's window at the given frame size; false on failure.
    virtual bool OpenWindow(std::string_view title, int width, int height) = 0;
    virtual void CloseWindow() = 0;
    virtual void SetFullScreen(bool on) = 0;

    // Collects what the user did since the last call, as window messages in
    // the order they happened; false when there is nothing.
    virtual bool NextMessage(SysMessage& out) = 0;

    // Shows an 8-bit frame (`pitch` bytes per row) through a 256-colour palette.
    virtual void Present(const uint8_t* pixels, int width, int height, int pitch,
                         const PaletteEntry* palette) = 0;
    // The same frame, of which only the boxes changed since it was last
    // shown from these pixels: a back end that keeps the picture it shows
    // may take just them. Pixels it did not show last go whole.
    virtual void PresentBoxes(const uint8_t* pixels, int width, int height, int pitch,
                              const PaletteEntry* palette, std::span<const ScreenBox> boxes) {
        (void)boxes;
        Present(pixels, width, height, pitch, palette);
    }
    // The picture last shown, as the back end keeps it; none where it keeps
    // no picture.
    virtual ScreenPixels ShownPixels() const { return {}; }

    // A monotonic millisecond clock, and a pause on it. A back end may let the
    // pause of an idle screen run on until input arrives, a sound ends or the
    // next window timer is due, up to IdlePauseMs (the SDL back end does):
    // idle meaning that for a moment (0.1 s) the game has not read NowMs,
    // taken a message or sound event, or shown a new picture (new colours on
    // the same pixels, as colour cycling gives, do not count). Code that
    // times something reads NowMs and so gets exact pauses.
    virtual uint32_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // The same clock as the system layer's timers read it: reading it does
    // not count as the game timing something.
    virtual uint32_t TimerNowMs() { return NowMs(); }
    // The nearest window-timer deadline on that clock (`any` false: no timer
    // runs); an idle pause ends there at the latest.
    virtual void SetTimerDeadline(bool any, uint32_t dueMs) { (void)any, (void)dueMs; }
    // How many of the next serves of the game's queue, one a millisecond
    // from now on, would take nothing from the back end (no message, no
    // sound event, no script step) and change nothing but its counts of
    // serves; at most `most`. A back end on a real clock answers 0.
    virtual uint32_t QuietServes(uint32_t most) {
        (void)most;
        return 0;
    }
    // Lets that many quiet serves pass at once: their counts, and a
    // millisecond of the clock each.
    virtual void SkipQuietServes(uint32_t n) { (void)n; }
    // The seed that "seed from the clock" uses.
    virtual uint32_t ClockSeed() = 0;

    virtual bool IsShiftDown() = 0;
    virtual bool IsTaskbarAutoHide() = 0;
    virtual void DesktopSize(int& width, int& height) = 0;
    // The part of the desktop a window may take (without panels and task
    // bars); the whole desktop unless the back end knows better.
    virtual void WorkAreaSize(int& width, int& height) { DesktopSize(width, height); }
    // The width of the frame the window system draws on each side of the
    // game's window; 0 where none is drawn or it is not known yet.
    virtual int WindowFrameWidth() { return 0; }
    // The whole number a window enlarges the game's picture by, chosen by the
    // screen-size service before the window opens and at every layout; a back
    // end without a window ignores it.
    virtual void SetWindowScale(int scale) { (void)scale; }
    virtual void SetCursor(CursorKind kind) = 0;

    virtual MessageBoxResult ShowMessageBox(std::string_view caption, std::string_view text,
                                            MessageBoxKind kind, MessageBoxIcon icon) = 0;

    // Sound on channels 0..20: plays a file at a volume in hundredths of a
    // decibel (0 full, negative quieter); false when it cannot play.
    virtual bool PlaySound(int channel, const std::string& file, int32_t volume) {
        (void)channel, (void)file, (void)volume;
        return false;
    }
    // Stops a channel without reporting an event for it.
    virtual void StopSound(int channel) { (void)channel; }
    virtual void SetSoundVolume(int channel, int32_t volume) { (void)channel, (void)volume; }
    // The next sound that ended (kSoundCompleted, or kSoundAborted when it
    // failed while playing); false when none. Called on the game's thread.
    virtual bool TakeSoundEvent(int& channel, int& code) {
        (void)channel, (void)code;
        return false;
    }

    // What the screens show, for the scripted runner's log; a playing back end
    // ignores it.
    virtual void LogText(int pane, int x, int y, std::string_view text) {
        (void)pane, (void)x, (void)y, (void)text;
    }
    virtual void LogButton(int id, int x1, int y1, int x2, int y2, int hotkey,
                           std::string_view caption) {
        (void)id, (void)x1, (void)y1, (void)x2, (void)y2, (void)hotkey, (void)caption;
    }
    // The mouse-over help text registered for a button id.
    virtual void LogButtonHelp(int id, std::string_view text) { (void)id, (void)text; }
    // A new button menu begins: the buttons logged before it are no longer on
    // screen.
    virtual void LogMenuStart() {}
    // Every menu left the screen: no button is on screen until the next one.
    virtual void LogMenusCleared() {}
    // A screen has taken (polled) the input state with `take` set: scripted
    // input paces itself on it, so no input is given twice before a screen
    // looked at the first.
    virtual void NoteInputPolled() {}
    // The layout check of the scripted runner: true when the back end wants
    // the two calls below (a playing one does not, and the game skips them).
    virtual bool ChecksLayout() const { return false; }
    // Something is about to be drawn into `area` of the back buffer.
    virtual void LayoutDrawing(const ScreenPixels& screen, const ScreenBox& area) {
        (void)screen, (void)area;
    }
    // It was drawn: one call for each line of a text, and one for a button
    // after the caption it holds, each closing the LayoutDrawing before it.
    virtual void LayoutDrawn(const ScreenPixels& screen, const DrawnItem& item) {
        (void)screen, (void)item;
    }
    // A timed wait of the game, logged by the scripted back end.
    virtual void LogWait(uint32_t ms) { (void)ms; }
    // A line of its own, such as why a game file was refused: the scripted
    // back end writes it to its log as it is, the playing one to stderr.
    virtual void LogLine(std::string_view line) { (void)line; }
    // The run ends with this exit code, for this reason: the scripted back
    // end writes its last log line, a playing one nothing (the reason of a
    // failure has gone to stderr).
    virtual void LogEnd(int code, std::string_view reason) { (void)code, (void)reason; }
};

// The longest an idle screen's pause of `ms` sleeps at `now`: to the window
// timer deadline `dueMs` when `timerSet`, and at most the longer of `ms` and
// 100 ms, so whatever a back end cannot see (a picture drawn but not shown)
// still gets its turn. A pause of 0 does not wait.
uint32_t IdlePauseMs(uint32_t ms, bool timerSet, uint32_t dueMs, uint32_t now);

// The back end in use; the program's entry sets it before anything else runs.
PlatformBackend& Backend();
void SetBackend(std::unique_ptr<PlatformBackend> backend);
bool HasBackend();

} // namespace zr
