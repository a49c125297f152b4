#include "platform/backends/scripted_backend.h"

#include "platform/backends/layoutcheck.h"

#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/textutil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zr {

namespace {

// A script held on an await, or a run whose script has ended, stops after
// this many serves of the game's queue.
constexpr uint64_t kServesLimit = 20000000u;
// Input is ready after this many serves without a present at the latest.
constexpr uint32_t kServesBeforeReady = 200;

struct LoggedButton {
    int id, x1, y1, x2, y2, hotkey;
    std::string caption;
};

// The verbs the script reader acts on itself; the others are input.
enum class Verb { kInput, kWait, kShot, kAnswer, kShift, kAwait };

Verb VerbOf(const std::string& verb) {
    if (verb == "wait") return Verb::kWait;
    if (verb == "shot") return Verb::kShot;
    if (verb == "answer") return Verb::kAnswer;
    if (verb == "shift") return Verb::kShift;
    if (verb == "await") return Verb::kAwait;
    return Verb::kInput;
}

struct Command {
    int line;
    std::string verb;
    std::string arg; // the rest of the line
    // Given with the input before it, in the same serve of the game's queue
    // (the `ahead` prefix): typed before the screen it is for is up.
    bool ahead = false;
    // The verb as the reader acts on it, told once when the line is read:
    // the game serves its queue every millisecond of a wait.
    Verb kind = Verb::kInput;
};

// Keys by name: virtual-key code and the character the key types (0 none).
struct NamedKey {
    const char* name;
    uint32_t vk;
    uint32_t ch;
};
constexpr NamedKey kNamedKeys[] = {
    {"Esc", VK_ESCAPE, 27},    {"Escape", VK_ESCAPE, 27}, {"Enter", VK_RETURN, 13},
    {"Return", VK_RETURN, 13}, {"Tab", VK_TAB, 9},        {"Backspace", VK_BACK, 8},
    {"Space", VK_SPACE, ' '},  {"Left", VK_LEFT, 0},      {"Right", VK_RIGHT, 0},
    {"Up", VK_UP, 0},          {"Down", VK_DOWN, 0},      {"Home", VK_HOME, 0},
    {"End", VK_END, 0},        {"PageUp", VK_PRIOR, 0},   {"PageDown", VK_NEXT, 0},
    {"Insert", VK_INSERT, 0},  {"Delete", VK_DELETE, 0},
};

class ScriptedBackend final : public PlatformBackend {
  public:
    explicit ScriptedBackend(const ScriptedOptions& o) : options_(o) {
        if (!o.log.empty()) {
            log_ = std::fopen(o.log.c_str(), "w");
            if (!log_) Fail("cannot write the log " + o.log.string());
        }
        if (!o.script.empty()) LoadScript(o.script);
    }
    ~ScriptedBackend() override {
        if (log_) std::fclose(log_);
    }

    bool OpenWindow(std::string_view title, int width, int height) override {
        windowOpen_ = true;
        Log("window " + std::to_string(width) + " " + std::to_string(height) + " " +
            std::string(title));
        return true;
    }
    void CloseWindow() override { windowOpen_ = false; }
    void SetFullScreen(bool on) override { Log(on ? "display fullscreen" : "display windowed"); }

    bool NextMessage(SysMessage& out) override {
        if (pending_.empty() && windowOpen_) Advance();
        if (pending_.empty()) return false;
        out = pending_.front();
        pending_.pop_front();
        return true;
    }

    void Present(const uint8_t* pixels, int width, int height, int pitch,
                 const PaletteEntry* palette) override {
        frame_.width = width;
        frame_.height = height;
        framePixels_ = pixels;
        if (KeepsFrame()) {
            frame_.pixels.resize(static_cast<std::size_t>(width) * height);
            for (int y = 0; y < height; ++y)
                std::copy(pixels + static_cast<std::size_t>(y) * pitch,
                          pixels + static_cast<std::size_t>(y) * pitch + width,
                          frame_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        }
        Shown(palette);
    }

    void PresentBoxes(const uint8_t* pixels, int width, int height, int pitch,
                      const PaletteEntry* palette, std::span<const ScreenBox> boxes) override {
        // The frame kept stays whole: only the boxes of the pixels it was
        // taken from are copied into it again.
        if (pixels != framePixels_ || frame_.width != width || frame_.height != height) {
            Present(pixels, width, height, pitch, palette);
            return;
        }
        for (const ScreenBox& b : boxes) {
            if (!KeepsFrame()) break;
            const int x0 = std::max(b.x0, 0), x1 = std::min(b.x1, width);
            for (int y = std::max(b.y0, 0); y < std::min(b.y1, height) && x0 < x1; ++y)
                std::copy(pixels + std::size_t(y) * pitch + x0,
                          pixels + std::size_t(y) * pitch + x1,
                          frame_.pixels.begin() + std::ptrdiff_t(y) * width + x0);
        }
        Shown(palette);
    }

    ScreenPixels ShownPixels() const override {
        if (!KeepsFrame()) return {};
        return {frame_.pixels.data(), frame_.width, frame_.height};
    }

    void NoteInputPolled() override {
        // The poll that takes an input: the next click or key waits for a
        // frame shown after it, once the screen has acted on it (or closed).
        if (!polled_) shownSinceTaken_ = false;
        polled_ = true;
        pollingSeen_ = true;
        if (awaiting_) ++pollsAwaiting_;
    }

    uint32_t NowMs() override { return now_; }
    void SleepMs(uint32_t ms) override { now_ += ms; }

    uint32_t QuietServes(uint32_t most) override {
        const Holding holding = HoldingNow();
        if (holding == Holding::kNothing || !pending_.empty()) return 0;
        // Every serve, at now, now + 1, ..., comes before each sound's end.
        for (const auto& [channel, end] : soundEnds_) {
            const int32_t left = static_cast<int32_t>(end - now_);
            if (left <= 0) return 0;
            most = std::min(most, uint32_t(left));
        }
        // ... and stays short of what ends the holding.
        switch (holding) {
        case Holding::kAwait:
            most = uint32_t(
                std::min<uint64_t>(most, kServesLimit - std::min(kServesLimit, servesAwaiting_)));
            break;
        case Holding::kNotReady:
            most = std::min(most, kServesBeforeReady - servesWithoutPresent_);
            break;
        case Holding::kEnded: {
            // The serve at idle time t ends the run when t passes the limit.
            const uint64_t idle = now_ - exhaustedAt_, limit = options_.idleLimitMs;
            most = uint32_t(
                std::min<uint64_t>(most, kServesLimit - std::min(kServesLimit, servesAfterEnd_)));
            most = uint32_t(std::min<uint64_t>(most, idle > limit ? 0 : limit - idle + 1));
            break;
        }
        default:
            break;
        }
        return most;
    }
    void SkipQuietServes(uint32_t n) override {
        // What n serves of Advance count in the holding QuietServes found.
        switch (HoldingNow()) {
        case Holding::kAwait:
            awaiting_ = true;
            servesAwaiting_ += n;
            servesWithoutPresent_ += n;
            break;
        case Holding::kNotReady:
            servesWithoutPresent_ += n;
            break;
        case Holding::kEnded:
            servesAfterEnd_ += n;
            servesWithoutPresent_ += n;
            break;
        default:
            break;
        }
        now_ += n;
    }
    uint32_t ClockSeed() override { return options_.seed; }
    bool IsShiftDown() override { return shiftDown_; }
    bool IsTaskbarAutoHide() override { return options_.taskbarAutoHide; }
    void DesktopSize(int& width, int& height) override {
        width = options_.desktopWidth;
        height = options_.desktopHeight;
    }
    void SetCursor(CursorKind kind) override { cursor_ = kind; }

    MessageBoxResult ShowMessageBox(std::string_view caption, std::string_view text,
                                    MessageBoxKind kind, MessageBoxIcon) override {
        // Unanswered, a question goes on as its first button would (a
        // question about unsaved work: Discard, as a Yes did before).
        MessageBoxResult r = kind == MessageBoxKind::YesNo               ? MessageBoxResult::Yes
                             : kind == MessageBoxKind::SaveDiscardCancel ? MessageBoxResult::Discard
                                                                         : MessageBoxResult::Ok;
        // An "answer" line next in the script answers this box.
        if (answers_.empty() && next_ < script_.size() && script_[next_].kind == Verb::kAnswer)
            answers_.push_back(ParseAnswer(script_[next_++]));
        if (!answers_.empty()) {
            r = answers_.front();
            answers_.pop_front();
        }
        static const char* names[] = {"OK", "Cancel", "Yes", "No", "Save", "Discard"};
        Log("msgbox " + std::string(caption) + ": " + OneLine(text) + " -> " +
            names[static_cast<int>(r)]);
        return r;
    }

    void LogText(int pane, int x, int y, std::string_view text) override {
        Log("text " + std::to_string(pane) + " " + std::to_string(x) + " " + std::to_string(y) +
            " " + std::string(text));
    }
    void LogButton(int id, int x1, int y1, int x2, int y2, int hotkey,
                   std::string_view caption) override {
        buttons_.push_back({id, x1, y1, x2, y2, hotkey, std::string(caption)});
        ++buttonsChanged_;
        std::string hk = hotkey == 0                     ? "-"
                         : (hotkey > 32 && hotkey < 127) ? std::string(1, static_cast<char>(hotkey))
                                                         : "#" + std::to_string(hotkey);
        Log("button " + std::to_string(id) + " " + std::to_string(x1) + " " + std::to_string(y1) +
            " " + std::to_string(x2) + " " + std::to_string(y2) + " " + hk + " " +
            std::string(caption));
    }
    void LogButtonHelp(int id, std::string_view text) override {
        Log("help " + std::to_string(id) + " " + std::string(text));
    }
    // A new menu: the buttons logged before it are gone, and the next input
    // waits until a screen has polled this menu (or shown it for a while), so
    // a click never reaches the screen that is closing or a menu half built.
    // The screen emptied its menus: `await` and `press?` see no button of
    // them (`press` still finds the last menu's buttons, as scripts written
    // before this rely on).
    void LogMenusCleared() override {
        menusCleared_ = true;
        ++buttonsChanged_;
    }
    void LogMenuStart() override {
        menusCleared_ = false;
        buttons_.clear();
        ++buttonsChanged_;
        polled_ = false;
        presentsSinceInput_ = 0;
    }

    // Sounds play nothing: each play is logged and ends after the sound's
    // length on the fake clock.
    bool PlaySound(int channel, const std::string& file, int32_t volume) override {
        // The same few effects play at every shot: each file's length is
        // read once per run.
        auto known = soundLengths_.find(file);
        if (known == soundLengths_.end())
            known = soundLengths_.emplace(file, SoundLengthMs(file)).first;
        const uint32_t length = known->second;
        Log("sound " + std::to_string(channel) + " " +
            std::filesystem::path(file).filename().string() + " " + std::to_string(volume) + " " +
            std::to_string(length));
        soundEnds_[channel] = now_ + length;
        return true;
    }
    void StopSound(int channel) override { soundEnds_.erase(channel); }
    bool TakeSoundEvent(int& channel, int& code) override {
        for (auto it = soundEnds_.begin(); it != soundEnds_.end(); ++it) {
            if (static_cast<int32_t>(now_ - it->second) >= 0) {
                channel = it->first;
                code = kSoundCompleted;
                soundEnds_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool ChecksLayout() const override { return log_ != nullptr; }
    void LayoutDrawing(const ScreenPixels& screen, const ScreenBox& area) override {
        layout_.Drawing(screen, area);
    }
    void LayoutDrawn(const ScreenPixels& screen, const DrawnItem& item) override {
        layout_.Drawn(screen, item);
    }
    void LogWait(uint32_t ms) override { Log("wait " + std::to_string(ms)); }
    void LogLine(std::string_view line) override { Log(std::string(line)); }
    // "end CODE REASON", line breaks of the reason shown as |.
    void LogEnd(int code, std::string_view reason) override {
        Log("end " + std::to_string(code) + " " + OneLine(reason));
    }

  private:
    // The playing time of a WAV file from its header; other files count as
    // one second.
    static uint32_t SoundLengthMs(const std::string& file) {
        auto bytes = ReadFileBytes(file, 1u << 26);
        if (!bytes || bytes->size() < 12 || std::memcmp(bytes->data(), "RIFF", 4) != 0 ||
            std::memcmp(bytes->data() + 8, "WAVE", 4) != 0)
            return 1000;
        auto le32 = [&](std::size_t at) {
            const uint8_t* p = bytes->data() + at;
            return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24;
        };
        uint32_t byteRate = 0, dataSize = 0;
        for (std::size_t at = 12; at + 8 <= bytes->size();) {
            const uint32_t len = le32(at + 4);
            if (std::memcmp(bytes->data() + at, "fmt ", 4) == 0 && at + 20 <= bytes->size())
                byteRate = le32(at + 16);
            if (std::memcmp(bytes->data() + at, "data", 4) == 0) dataSize = len;
            if (len > bytes->size()) break;
            at += 8 + std::size_t(len) + (len & 1);
        }
        if (byteRate == 0) return 1000;
        return uint32_t(uint64_t(dataSize) * 1000 / byteRate);
    }

    // The command whose verb starts at `b` of the line.
    static Command ParseCommand(int lineNo, const std::string& text, std::size_t b) {
        std::size_t e = text.find_first_of(" \t", b);
        Command c{lineNo, text.substr(b, e == std::string::npos ? std::string::npos : e - b), ""};
        if (e != std::string::npos) {
            std::size_t a = text.find_first_not_of(" \t", e);
            if (a != std::string::npos) c.arg = text.substr(a);
            while (!c.arg.empty() && (c.arg.back() == ' ' || c.arg.back() == '\t'))
                c.arg.pop_back();
        }
        return c;
    }

    void LoadScript(const std::filesystem::path& file) {
        std::ifstream in(file);
        if (!in) Fail("cannot read the script " + file.string());
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            std::size_t b = text.find_first_not_of(" \t");
            if (b == std::string::npos || text[b] == '#') continue;
            Command c = ParseCommand(lineNo, text, b);
            if (c.verb == "ahead") {
                const std::size_t inner = text.find_first_not_of(" \t", b + 5);
                c = ParseCommand(lineNo, text, inner == std::string::npos ? text.size() : inner);
                c.ahead = true;
                if (c.verb != "key" && c.verb != "type" && c.verb != "click" && c.verb != "press")
                    Fail("script line " + std::to_string(lineNo) +
                         ": ahead takes key, type, click or press");
            }
            c.kind = VerbOf(c.verb);
            if (c.kind == Verb::kShot) ++shotsAhead_;
            script_.push_back(c);
        }
    }

    // A text on one log line: its line breaks shown as |.
    static std::string OneLine(std::string_view text) {
        std::string flat(text);
        for (char& c : flat)
            if (c == '\n') c = '|';
        return flat;
    }

    [[noreturn]] void Fail(const std::string& why, int code = kExitScriptError) {
        std::fprintf(stderr, "WinZrTevorScripted: %s\n", why.c_str());
        LogEnd(code, why);
        std::fflush(nullptr);
        std::_Exit(code);
    }

    [[noreturn]] void FailAt(const Command& c, const std::string& why) {
        Fail("script line " + std::to_string(c.line) + " (" + c.verb + " " + c.arg + "): " + why);
    }

    void Log(const std::string& line) {
        if (!log_) return;
        std::fputs(line.c_str(), log_);
        std::fputc('\n', log_);
        std::fflush(log_);
    }

    std::string ButtonList() const {
        if (buttons_.empty()) return "(none)";
        std::string s;
        for (const auto& b : buttons_) {
            if (!s.empty()) s += ", ";
            s += "#" + std::to_string(b.id) + (b.caption.empty() ? "" : " \"" + b.caption + "\"");
        }
        return s;
    }

    // What holds the script at the next serve, when the serve would only
    // count: the window closed (the script is not read), an await whose
    // buttons are not on screen, an input or shot the screen is not ready
    // for, or the script's end; kNothing when the serve acts.
    enum class Holding { kNothing, kClosed, kAwait, kNotReady, kEnded };
    Holding HoldingNow() {
        if (!windowOpen_) return Holding::kClosed;
        if (next_ >= script_.size()) return exhausted_ ? Holding::kEnded : Holding::kNothing;
        const Command& c = script_[next_];
        switch (c.kind) {
        case Verb::kAwait:
            return !AwaitedButtonShown(c.arg) && pollsAwaiting_ <= options_.idleLimitMs
                       ? Holding::kAwait
                       : Holding::kNothing;
        case Verb::kShot:
        case Verb::kInput:
            // Ready as soon as the count of serves passes the limit.
            if (servesWithoutPresent_ >= kServesBeforeReady) return Holding::kNothing;
            return !ReadyForInput(c.kind == Verb::kInput && c.verb == "move") ? Holding::kNotReady
                                                                              : Holding::kNothing;
        default:
            return Holding::kNothing;
        }
    }

    // Input waits until the screen has shown what the last input changed, as
    // a player would; a loop that never presents gets it after a while.
    // Once the game polls button menus, a screen gets the next input only
    // after it polled the last one and showed a frame since (a pass may
    // present more than once; a screen may close on it); a loop that reads
    // the input state itself gets it after a few frames.
    // A pointer move is never lost, so it waits only for a frame.
    bool ReadyForInput(bool moveOnly = false) {
        if (servesWithoutPresent_ > kServesBeforeReady) return true;
        return presented_ && (moveOnly || (polled_ && shownSinceTaken_) || !pollingSeen_ ||
                              presentsSinceInput_ >= 3);
    }

    // A frame was shown in `palette`: each frame shown is checked for texts
    // a player would see cut or jumbled (every fault logged once), and the
    // script paces its input on it.
    void Shown(const PaletteEntry* palette) {
        if (KeepsFrame()) frame_.palette.assign(palette, palette + 256);
        if (log_)
            for (const std::string& line :
                 layout_.Check({frame_.pixels.data(), frame_.width, frame_.height}))
                Log(line);
        presented_ = true;
        shownSinceTaken_ = true;
        ++presentsSinceInput_;
        servesWithoutPresent_ = 0;
    }

    void Advance() {
        ++servesWithoutPresent_;
        while (next_ < script_.size()) {
            const Command& c = script_[next_];
            if (c.kind == Verb::kWait) {
                now_ += static_cast<uint32_t>(ParseInt(c));
                ++next_;
                return;
            }
            if (c.kind == Verb::kShot) {
                if (!ReadyForInput()) return;
                if (frame_.pixels.empty()) FailAt(c, "nothing has been shown yet");
                if (!WritePng(c.arg, frame_)) FailAt(c, "cannot write " + c.arg);
                Log("shot " + c.arg);
                --shotsAhead_;
                ++next_;
                continue;
            }
            if (c.kind == Verb::kAnswer) {
                answers_.push_back(ParseAnswer(c));
                ++next_;
                continue;
            }
            if (c.kind == Verb::kShift) {
                shiftDown_ = EqualNoCase(c.arg, "down");
                ++next_;
                continue;
            }
            if (c.kind == Verb::kAwait) {
                // Holds the script until one of the buttons named is on
                // screen. A game that keeps asking for input without
                // showing one of them (the idle limit's number of polls, a
                // millisecond each; a game busy on its own, such as a battle
                // played out, asks for none) ends the run as one waiting
                // after the script's end does.
                if (!AwaitedButtonShown(c.arg)) {
                    awaiting_ = true;
                    if (++servesAwaiting_ > kServesLimit || pollsAwaiting_ > options_.idleLimitMs)
                        Fail("script line " + std::to_string(c.line) + " (await " + c.arg +
                                 "): none of the buttons came on screen within the idle limit; "
                                 "buttons on screen: " +
                                 ButtonList(),
                             kExitScriptRanOut);
                    return;
                }
                awaiting_ = false;
                pollsAwaiting_ = 0;
                servesAwaiting_ = 0;
                Log("input await " + c.arg);
                ++next_;
                continue;
            }
            if (!ReadyForInput(c.verb == "move")) return;
            Deliver(c);
            ++next_;
            // What follows with `ahead` comes in the same serve.
            while (next_ < script_.size() && script_[next_].ahead)
                Deliver(script_[next_++]);
            presented_ = false;
            polled_ = false;
            presentsSinceInput_ = 0;
            servesWithoutPresent_ = 0;
            return;
        }
        // The script ran out: the game may still be finishing on its own; if
        // it keeps waiting for input for long, end the run.
        if (!exhausted_) {
            exhausted_ = true;
            exhaustedAt_ = now_;
        }
        if (++servesAfterEnd_ > kServesLimit || now_ - exhaustedAt_ > options_.idleLimitMs)
            Fail("the script ran out while the game waits for input; last buttons: " + ButtonList(),
                 kExitScriptRanOut);
    }

    int ParseInt(const Command& c) {
        char* end = nullptr;
        long v = std::strtol(c.arg.c_str(), &end, 10);
        if (c.arg.empty() || *end != '\0' || v < 0) FailAt(c, "expected a number of milliseconds");
        return static_cast<int>(v);
    }

    void ParseXY(const Command& c, int& x, int& y) {
        std::istringstream in(c.arg);
        if (!(in >> x >> y)) FailAt(c, "expected X Y");
    }

    MessageBoxResult ParseAnswer(const Command& c) {
        if (EqualNoCase(c.arg, "ok")) return MessageBoxResult::Ok;
        if (EqualNoCase(c.arg, "cancel")) return MessageBoxResult::Cancel;
        if (EqualNoCase(c.arg, "yes")) return MessageBoxResult::Yes;
        if (EqualNoCase(c.arg, "no")) return MessageBoxResult::No;
        if (EqualNoCase(c.arg, "save")) return MessageBoxResult::Save;
        if (EqualNoCase(c.arg, "discard")) return MessageBoxResult::Discard;
        FailAt(c, "expected OK, Cancel, Yes, No, Save or Discard");
    }

    void Push(uint32_t m, uintptr_t w, intptr_t l) { pending_.push_back({m, w, l}); }

    void Click(int x, int y, uint32_t down, uint32_t up) {
        Push(WM_MOUSEMOVE, 0, MakePointParam(x, y));
        Push(down, 0, MakePointParam(x, y));
        Push(up, 0, MakePointParam(x, y));
    }

    void ClickButton(const LoggedButton& b) {
        Click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, WM_LBUTTONDOWN, WM_LBUTTONUP);
    }

    void Deliver(const Command& c) {
        int x = 0, y = 0;
        if (c.verb == "key") {
            DeliverKey(c);
        } else if (c.verb == "type") {
            // Every character at once, before the game serves its queue:
            // keys typed faster than any screen reads them.
            for (const char ch : c.arg)
                DeliverKey({c.line, "key", std::string(1, ch)});
        } else if (c.verb == "click") {
            ParseXY(c, x, y);
            Click(x, y, WM_LBUTTONDOWN, WM_LBUTTONUP);
        } else if (c.verb == "rclick") {
            ParseXY(c, x, y);
            Click(x, y, WM_RBUTTONDOWN, WM_RBUTTONUP);
        } else if (c.verb == "mclick") {
            ParseXY(c, x, y);
            Click(x, y, WM_MBUTTONDOWN, WM_MBUTTONUP);
        } else if (c.verb == "move") {
            ParseXY(c, x, y);
            Push(WM_MOUSEMOVE, 0, MakePointParam(x, y));
        } else if (c.verb == "press") {
            const LoggedButton* hit = FindButton(c.arg);
            if (!hit) FailAt(c, "no such button on screen; buttons: " + ButtonList());
            ClickButton(*hit);
        } else if (c.verb == "press?") {
            // Presses the button when it is on screen, else does nothing.
            if (const LoggedButton* hit = menusCleared_ ? nullptr : FindButton(c.arg))
                ClickButton(*hit);
        } else if (c.verb == "quit") {
            Push(WM_CLOSE, 0, 0);
        } else {
            FailAt(c, "unknown command");
        }
        Log(std::string("input ") + (c.ahead ? "ahead " : "") + c.verb +
            (c.arg.empty() ? "" : " " + c.arg));
    }

    // AnyButtonShown for the await at next_, looked up again only when the
    // buttons on screen changed since: an await holds the script through
    // thousands of serves.
    bool AwaitedButtonShown(const std::string& list) {
        if (awaitLookedAt_ != next_ || awaitButtonsSeen_ != buttonsChanged_) {
            awaitShown_ = AnyButtonShown(list);
            awaitLookedAt_ = next_;
            awaitButtonsSeen_ = buttonsChanged_;
        }
        return awaitShown_;
    }

    // True when a button of the list (alternatives split by "|") is shown.
    bool AnyButtonShown(const std::string& list) const {
        if (menusCleared_) return false;
        std::size_t from = 0;
        while (from <= list.size()) {
            std::size_t bar = list.find('|', from);
            if (bar == std::string::npos) bar = list.size();
            if (FindButton(list.substr(from, bar - from))) return true;
            from = bar + 1;
        }
        return false;
    }

    const LoggedButton* FindButton(const std::string& what) const {
        if (what.size() > 1 && what[0] == '#') {
            int id = std::atoi(what.c_str() + 1);
            for (const auto& b : buttons_)
                if (b.id == id) return &b;
            return nullptr;
        }
        for (const auto& b : buttons_)
            if (b.caption == what) return &b;
        for (const auto& b : buttons_)
            if (EqualNoCase(b.caption, what)) return &b;
        return nullptr;
    }

    void DeliverKey(const Command& c) {
        const std::string& k = c.arg;
        if (k.size() == 1) {
            unsigned char ch = static_cast<unsigned char>(k[0]);
            if (std::isalnum(ch)) Push(WM_KEYDOWN, static_cast<uintptr_t>(std::toupper(ch)), 0);
            Push(WM_CHAR, ch, 0);
            return;
        }
        for (const NamedKey& nk : kNamedKeys) {
            if (EqualNoCase(k, nk.name)) {
                Push(WM_KEYDOWN, nk.vk, 0);
                if (nk.ch) Push(WM_CHAR, nk.ch, 0);
                return;
            }
        }
        if ((k[0] == 'F' || k[0] == 'f') && k.size() <= 3) {
            int n = std::atoi(k.c_str() + 1);
            if (n >= 1 && n <= 12) {
                Push(WM_KEYDOWN, VK_F1 + static_cast<uint32_t>(n - 1), 0);
                return;
            }
        }
        FailAt(c, "unknown key");
    }

    ScriptedOptions options_;
    std::FILE* log_ = nullptr;
    std::vector<Command> script_;
    std::size_t next_ = 0;
    std::deque<SysMessage> pending_;
    std::deque<MessageBoxResult> answers_;
    std::vector<LoggedButton> buttons_;
    // The frame last shown, its pixels and colours kept only while
    // something reads them: a shot still ahead in the script, or the log's
    // layout check; else only its size and where it came from.
    IndexedImage frame_;
    const uint8_t* framePixels_ = nullptr; // the pixels frame_ was last taken from
    std::size_t shotsAhead_ = 0;           // the script's shots not taken yet
    bool KeepsFrame() const { return log_ || shotsAhead_ > 0; }
    LayoutCheck layout_;
    bool windowOpen_ = false;
    bool presented_ = false;
    bool polled_ = true;
    bool shownSinceTaken_ = true;
    bool pollingSeen_ = false;
    uint32_t presentsSinceInput_ = 0;
    bool shiftDown_ = false;
    bool exhausted_ = false;
    uint32_t exhaustedAt_ = 0;
    uint64_t servesAfterEnd_ = 0;
    uint64_t servesAwaiting_ = 0;
    bool awaiting_ = false;      // an await holds the script
    uint64_t pollsAwaiting_ = 0; // the game's input polls while it holds
    bool menusCleared_ = false;
    // Bumped whenever the buttons on screen change; the await's last look.
    uint64_t buttonsChanged_ = 0;
    std::size_t awaitLookedAt_ = std::size_t(-1);
    uint64_t awaitButtonsSeen_ = 0;
    bool awaitShown_ = false;
    uint32_t servesWithoutPresent_ = 0;
    uint32_t now_ = 0;
    CursorKind cursor_ = CursorKind::Arrow;
    std::map<int, uint32_t> soundEnds_;            // channel -> fake time its sound ends
    std::map<std::string, uint32_t> soundLengths_; // file -> its playing time
};

} // namespace

std::unique_ptr<PlatformBackend> MakeScriptedBackend(const ScriptedOptions& options) {
    return std::make_unique<ScriptedBackend>(options);
}

namespace {

bool ParseOptionNumber(const char* s, uint32_t& out) {
    char* end = nullptr;
    unsigned long v = std::strtoul(s, &end, 10);
    if (!*s || *end) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

} // namespace

bool ParseScriptedOptions(int argc, char** argv, ScriptedOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--taskbar-autohide") {
            options.taskbarAutoHide = true;
            continue;
        }
        if (!value) return false;
        ++i;
        if (a == "--script")
            options.script = value;
        else if (a == "--log")
            options.log = value;
        else if (a == "--seed" && ParseOptionNumber(value, options.seed)) {
        } else if (a == "--idle-limit" && ParseOptionNumber(value, options.idleLimitMs)) {
        } else if (a == "--desktop" && std::sscanf(value, "%dx%d", &options.desktopWidth,
                                                   &options.desktopHeight) == 2) {
        } else {
            return false;
        }
    }
    return true;
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

void PrintScriptedUsage(const char* program, std::FILE* out) {
    const std::string pad(std::strlen(program), ' ');
    std::fprintf(out,
                 "usage: %s [--script FILE] [--log FILE] [--seed N]\n"
                 "       %s [--idle-limit MS] [--taskbar-autohide]\n"
                 "       %s [--desktop WxH]\n",
                 program, pad.c_str(), pad.c_str());
}

} // namespace zr
