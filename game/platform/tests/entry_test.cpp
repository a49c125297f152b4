#include "common/pngfile.h"
#include "common/testsupport/failingallocation.h"
#include "common/testsupport/tempdir.h"
#include "platform/backend.h"
#include "platform/backends/null_backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/sal.h"
#include "platform/sysmsg.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/waits.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zr;

namespace {

// Starts the system layer on the scripted back end with the given script.
class ScriptedPlatform : public ::testing::Test {
  protected:
    void Start(const std::string& script, ScriptedOptions options = {}) {
        ResetPlatformState();
        options.script = dir_.Write("script.txt", script);
        SetBackend(MakeScriptedBackend(options));
        ASSERT_EQ(SalStart("test", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("test", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        CreateBackBuffer(640, 480);
        PresentBackBuffer(); // the first screen is up: input may come
    }
    // Runs screen-loop passes: serve the queue, look at the key and leave
    // it, then show the frame.
    void Pump(int passes) {
        for (int i = 0; i < passes; ++i) {
            SalServeQueue();
            NoteKeySeen();
            PresentBackBuffer();
        }
    }
    void TearDown() override {
        SalShutdown();
        SetBackend(nullptr);
    }
    zrtest::TempDir dir_;
};

} // namespace

TEST_F(ScriptedPlatform, ArrowKeysCountAndCharactersSetTheLastKey) {
    Start("key Right\nkey Right\nkey Left\nkey Down\nkey a\n");
    Pump(10);
    EXPECT_EQ(gArrowPresses[kArrowRight], 2);
    EXPECT_EQ(gArrowPresses[kArrowLeft], 1);
    EXPECT_EQ(gArrowPresses[kArrowDown], 1);
    EXPECT_EQ(gArrowPresses[kArrowUp], 0);
    EXPECT_EQ(gLastKey, 'a');
}

TEST_F(ScriptedPlatform, InputWaitsForTheScreenToShowTheLastOne) {
    Start("key x\nkey y\n");
    SalServeQueue();
    SalServeQueue(); // nothing presented since "x": "y" is held back
    EXPECT_EQ(gLastKey, 'x');
    NoteKeySeen(); // the screen looked at it and left it
    PresentBackBuffer();
    SalServeQueue();
    EXPECT_EQ(gLastKey, 'y');
}

TEST_F(ScriptedPlatform, ClicksRecordPositionAndArmAFreshClick) {
    Start("click 100 200\nrclick 5 6\n");
    Pump(1);
    EXPECT_EQ(gPointerX, 100);
    EXPECT_EQ(gPointerY, 200);
    EXPECT_EQ(gLeftClick, 1);
    EXPECT_EQ(gFreshClick.armed, 1);
    Pump(1);
    EXPECT_EQ(gLeftClick, 0);
    EXPECT_EQ(gRightClick, 1);
    EXPECT_EQ(gFreshClick.x, 100); // the armed left click stays until taken
    ClearMouseClicks();
    EXPECT_EQ(gRightClick, 0);
    EXPECT_EQ(gFreshClick.armed, 1);
}

TEST(WindowProc, CharacterMessagesDoNotCount) {
    ResetInputState();
    MainWindowProc(WM_CHAR, 'q', 0);
    MainWindowProc(WM_KEYDOWN, VK_RIGHT, 0);
    MainWindowProc(WM_KEYDOWN, VK_RIGHT, 0); // auto-repeat counts again
    EXPECT_EQ(gArrowPresses[kArrowRight], 2);
    MainWindowProc(WM_KEYDOWN, VK_F1, 0);
    const int16_t keys[] = {'q', VK_RIGHT, VK_RIGHT, 0x70}; // F1: the low byte of the key code
    for (int16_t key : keys) {                              // one a serve, in order
        EXPECT_EQ(gLastKey, key);
        NoteKeySeen(); // offered to the screen and left
        AdvanceKeyQueue();
    }
}

// Keys that arrive in one serve wait in a queue: each serve hands the next
// one to the screen. A key-down and the character it types are one key; a
// key the screen was offered and left gives way to the next.
TEST_F(ScriptedPlatform, KeysTypedInOneServeComeOneAServeInOrder) {
    Start("type Ab1 ,\n");
    SalServeQueue();
    std::string read;
    for (int pass = 0; pass < 8 && gLastKey != 0; ++pass) {
        read += char(gLastKey);
        gLastKey = 0;
        SalServeQueue();
    }
    EXPECT_EQ(read, "Ab1 ,");

    ResetInputState();
    MainWindowProc(WM_KEYDOWN, 'X', 0); // no character follows: stays as typed
    MainWindowProc(WM_KEYDOWN, VK_LEFT, 0);
    MainWindowProc(WM_CHAR, ',', 0); // typed alone, it does not replace the arrow
    EXPECT_EQ(gLastKey, 'X');
    EXPECT_EQ(gArrowPressesSincePoll, 0);
    NoteKeySeen();
    AdvanceKeyQueue(); // 'X' was left unread
    EXPECT_EQ(gLastKey, VK_LEFT);
    EXPECT_EQ(gArrowPressesSincePoll, 1); // the arrow counts when the screen sees it
    NoteKeySeen();
    AdvanceKeyQueue();
    EXPECT_EQ(gLastKey, ',');
    AdvanceKeyQueue(); // nothing more queued: the unread key stays
    EXPECT_EQ(gLastKey, ',');
}

void TypeKeys(const char* text) {
    for (const char* c = text; *c; ++c)
        MainWindowProc(WM_CHAR, uintptr_t(*c), 0);
}

void ClickHere() {
    MainWindowProc(WM_LBUTTONDOWN, 0, 0);
}

// An opening screen draws and serves the queue before it reads a key.
void DrawingServes() {
    for (int i = 0; i < 3; ++i)
        AdvanceKeyQueue();
}

// What opens a prompt or a question took one key or click. The keys typed
// after it, in the same serve and while the prompt was still being drawn
// (the serves of its drawing), reach the prompt in order; the opening key
// and keys typed before the opening click do not.
TEST(KeysTypedAhead, APromptGetsEveryKeyTypedAfterWhatOpenedIt) {
    struct Case {
        const char* name;
        void (*open)(); // the input, what takes it and the drawing
        const char* read;
    };
    const Case cases[] = {
        {"a click that a menu takes, keys in the same serve",
         [] {
             ClickHere();
             TypeKeys("abc");
             NoteClickTaken();
             DrawingServes();
         },
         "abc"},
        {"a key the screen reads and clears, keys in the same serve",
         [] {
             TypeKeys("eabc");
             gLastKey = 0;
             DrawingServes();
         },
         "abc"},
        {"a hotkey a menu takes, keys in the same serve",
         [] {
             TypeKeys("eabc");
             NoteKeyTaken();
             gLastKey = 0;
             DrawingServes();
         },
         "abc"},
        {"a key typed before the click that opens",
         [] {
             TypeKeys("x");
             AdvanceKeyQueue();
             ClickHere();
             TypeKeys("ab");
             ClearMouseClicks(); // the screen took the click itself
             DrawingServes();
         },
         "ab"},
        {"keys typed during a timed wait before the question",
         [] {
             TypeKeys("e");
             gLastKey = 0;
             const KeysHeld held;
             AdvanceKeyQueue();
             TypeKeys("yes");
             for (int i = 0; i < 40; ++i) {
                 NoteKeySeen();
                 AdvanceKeyQueue();
             }
         },
         "yes"},
    };
    for (const Case& c : cases) {
        ResetInputState();
        c.open();
        const KeyReader reader;
        std::string read;
        for (int pass = 0; pass < 8 && gLastKey != 0; ++pass) {
            read += char(gLastKey);
            gLastKey = 0;
            AdvanceKeyQueue();
        }
        EXPECT_EQ(read, c.read) << c.name;
    }
}

// Rules that show the hourglass run in tools and benchmarks without a
// window: setting the cursor then does nothing instead of ending the process.
TEST(MouseCursor, WithoutABackEndNothingIsSet) {
    zr::SetBackend(nullptr);
    for (int kind : {int(kCursorHourglass), int(kCursorArrow), 7})
        SetMouseCursor(kind);
    EXPECT_FALSE(zr::HasBackend());
}

// A shot shows the frame last presented, not what was drawn after it, for
// every shot of the script, also without a log: the back end keeps the
// frame while a shot is still ahead.
TEST_F(ScriptedPlatform, EveryShotShowsTheFrameLastPresented) {
    const auto first = dir_.path() / "first.png", second = dir_.path() / "second.png";
    Start("shot " + first.string() + "\nwait 1\nshot " + second.string() + "\n");
    GfxSetPixel(gScreenPane, 10, 10, 7);
    PresentBackBuffer();
    GfxSetPixel(gScreenPane, 20, 20, 9); // drawn after the present
    SalServeQueue();
    const std::optional<IndexedImage> a = ReadPng(first);
    ASSERT_TRUE(a.has_value()) << "the first shot was written";
    EXPECT_EQ(a->pixels[10 * 640 + 10], 7);
    EXPECT_EQ(a->pixels[20 * 640 + 20], 0) << "what was drawn after the present is not shown";
    PresentBackBuffer();
    GfxSetPixel(gScreenPane, 30, 30, 11);
    SalServeQueue();
    const std::optional<IndexedImage> b = ReadPng(second);
    ASSERT_TRUE(b.has_value()) << "the second shot was written";
    EXPECT_EQ(b->pixels[20 * 640 + 20], 9);
    EXPECT_EQ(b->pixels[30 * 640 + 30], 0);
}

TEST_F(ScriptedPlatform, TimersRunOnTheFakeClock) {
    Start("");
    static int calls;
    calls = 0;
    uintptr_t t = SalSetTimer(8, 1000, [] { ++calls; });
    Backend().SleepMs(999);
    SalServeQueue();
    EXPECT_EQ(calls, 0);
    Backend().SleepMs(2500); // several periods passed: the timer runs once
    SalServeQueue();
    EXPECT_EQ(calls, 1);
    Backend().SleepMs(1000);
    SalServeQueue();
    EXPECT_EQ(calls, 2);
    SalKillTimer(t);
    Backend().SleepMs(5000);
    SalServeQueue();
    EXPECT_EQ(calls, 2);
}

TEST_F(ScriptedPlatform, WaitsRunOnTheFakeClockAndStopWhenDelaysAreOff) {
    Start("");
    uint32_t before = Backend().NowMs();
    EXPECT_GE(WaitMs(750), 750);
    EXPECT_GE(Backend().NowMs() - before, 750u);

    gDisplayDelays = 0;
    gLastKey = 'k';
    gLeftClick = 1;
    before = Backend().NowMs();
    EXPECT_EQ(WaitMs(500), 0);
    EXPECT_EQ(WaitForInput(500), 0);
    EXPECT_EQ(Backend().NowMs(), before);
    EXPECT_EQ(gLastKey, 'k'); // the input state is untouched
    EXPECT_EQ(gLeftClick, 1);
    gDisplayDelays = 1;
}

// What a wait let happen, and when on the clock: messages dispatched and
// timers run.
std::vector<std::string> gWaitEvents;

intptr_t RecordingWindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    gWaitEvents.push_back(std::to_string(Backend().NowMs()) + " message " +
                          std::to_string(message) + " " + std::to_string(wparam));
    return MainWindowProc(message, wparam, lparam);
}
void RecordFirstTimer() {
    gWaitEvents.push_back(std::to_string(Backend().NowMs()) + " timer 1");
}
void RecordSecondTimer() {
    gWaitEvents.push_back(std::to_string(Backend().NowMs()) + " timer 2");
}

// A wait on the fake clock lets the milliseconds in which nothing can
// happen go by at once: the timers run, the script's input comes (a pointer
// move the screen is not ready for after 200 serves, a step after a scripted
// pause) and the wait ends on the same milliseconds as when every
// millisecond of it is served.
TEST_F(ScriptedPlatform, AWaitLetsThroughWhatEveryMillisecondServedWould) {
    struct Case {
        const char* what;
        const char* script;
        uint32_t timer1, timer2; // periods, 0: none
        int32_t ms;
    } cases[] = {
        {"two timers, the script ended", "", 7, 11, 60},
        {"a timer due at the wait's end", "", 30, 0, 30},
        {"a move after 200 serves without a frame", "move 10 10\nmove 20 20\n", 0, 0, 400},
        {"an await that holds, a timer", "await Nothing\n", 50, 0, 300},
        {"a scripted pause, then a key", "wait 40\nkey c\n", 0, 13, 100},
        {"nothing but the end", "", 0, 0, 1000},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seen[2];
        uint32_t ended[2] = {};
        for (int skipping = 0; skipping < 2; ++skipping) {
            Start(c.script);
            SalInstallWindowProc(RecordingWindowProc);
            gWaitEvents.clear();
            if (c.timer1) SalSetTimer(1, c.timer1, RecordFirstTimer);
            if (c.timer2) SalSetTimer(2, c.timer2, RecordSecondTimer);
            const uint32_t start = Backend().NowMs();
            if (skipping) {
                WaitMs(c.ms);
            } else {
                // Every millisecond served, as a wait did before.
                const KeysHeld held;
                int32_t elapsed = 0;
                do {
                    elapsed = static_cast<int32_t>(Backend().NowMs() - start);
                    SalServeQueue();
                    PollMenuInput(0);
                    Backend().SleepMs(1);
                } while (elapsed < c.ms);
            }
            for (std::string& e : gWaitEvents)
                e = std::to_string(std::stoul(e) - start) + e.substr(e.find(' '));
            seen[skipping] = gWaitEvents;
            ended[skipping] = Backend().NowMs() - start;
            TearDown();
        }
        EXPECT_EQ(seen[1], seen[0]) << c.what;
        EXPECT_EQ(ended[1], ended[0]) << c.what;
        EXPECT_FALSE(seen[0].empty() && (c.timer1 || c.timer2 || *c.script)) << c.what;
    }
}

TEST_F(ScriptedPlatform, WaitForInputEndsOnAKeyAndClearsIt) {
    Start("key z\n");
    uint32_t before = Backend().NowMs();
    WaitForInput(10000);
    EXPECT_EQ(gLastKey, 0);
    EXPECT_LT(Backend().NowMs() - before, 10000u);
}

// A notice that stands for a time or until a key, opened by a click or a key
// with two keys typed at once after it: the first ends the notice and is
// taken by it, the second is left for the prompt that follows.
TEST_F(ScriptedPlatform, WaitForInputTakesTheFirstKeyTypedAheadAndLeavesTheRest) {
    struct Case {
        const char* opener;
        std::string script;
    };
    const Case cases[] = {
        {"a click", "click 10 10\nahead key a\nahead key b\n"},
        {"a key the screen read", "key e\nahead key a\nahead key b\n"},
    };
    for (const Case& c : cases) {
        Start(c.script);
        SalServeQueue();
        // The screen takes what opened the notice, and serves again while it
        // draws it.
        ClearMouseClicks();
        if (gLastKey == 'e') gLastKey = 0;
        SalServeQueue();
        const uint32_t before = Backend().NowMs();
        WaitForInput(10000);
        EXPECT_LT(Backend().NowMs() - before, 10000u) << c.opener;
        const KeyReader prompt;
        SalServeQueue();
        EXPECT_EQ(gLastKey, 'b') << c.opener;
        TearDown();
    }
}

namespace {

// Counts how often the system layer closes its window.
class CountingBackend : public zr::NullBackend {
  public:
    explicit CountingBackend(int* closes) : closes_(closes) {}
    void CloseWindow() override { ++*closes_; }

  private:
    int* closes_;
};

} // namespace

TEST(Shutdown, TheSystemLayerIsShutDownExactlyOnce) {
    int closes = 0;
    ResetPlatformState();
    SetBackend(std::make_unique<CountingBackend>(&closes));
    ASSERT_EQ(SalStart("t", nullptr), 1);
    ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
    ShutdownPlatform();
    EXPECT_EQ(closes, 1);
    // Even with the layer running again, a second shut-down does nothing.
    ASSERT_EQ(SalStart("t", nullptr), 1);
    ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
    ShutdownPlatform();
    ShutdownSalOnce();
    EXPECT_EQ(closes, 1);
    SalShutdown();
    SetBackend(nullptr);
}

TEST(Shutdown, ExitCallbackEndsTheProcessWithZero) {
    EXPECT_EXIT(
        {
            ResetPlatformState();
            SalExitCallback();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Startup, CancelledTaskbarWarningEndsBeforeInitialisation) {
    zrtest::TempDir dir;
    static bool initialised;
    initialised = false;
    ScriptedOptions options;
    options.script = dir.Write("s.txt", "answer Cancel\n");
    options.taskbarAutoHide = true;
    options.log = dir.path() / "log.txt";
    ResetPlatformState();
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    SetBackend(MakeScriptedBackend(options));
    gGameHooks.initGame = [] { initialised = true; };
    EXPECT_EQ(WinMain(), 0);
    SetBackend(nullptr);
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(initialised);
    EXPECT_NE(zrtest::ReadText(dir.path() / "log.txt").find("msgbox Auto-Hide Detected!"),
              std::string::npos);
}

// An exception that leaves the game ends the run with its own exit code and
// says what happened: on standard error, in a message box before the window
// closes and in the run's last log line. The main menu stands in for the
// game's code that meets the error.
struct GameError {
    const char* name;
    void (*mainMenu)();
    const char* reason;
};
void PrintTo(const GameError& c, std::ostream* os) {
    *os << c.name;
}
class GameErrorEnding : public ::testing::TestWithParam<GameError> {};

TEST_P(GameErrorEnding, IsSaidAndEndsWithTheErrorsExitCode) {
    const GameError& c = GetParam();
    zrtest::TempDir dir;
    ScriptedOptions options;
    options.log = dir.path() / "log.txt";
    ResetPlatformState();
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    SetBackend(MakeScriptedBackend(options));
    gGameHooks.mainMenu = c.mainMenu;
    ::testing::internal::CaptureStderr();
    const int code = WinMain();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    SetBackend(nullptr);
    std::filesystem::current_path(cwd);
    const std::string said = std::string("the game stopped on an error: ") + c.reason;
    EXPECT_EQ(code, kExitGameError);
    EXPECT_NE(errors.find(said + "\n"), std::string::npos) << errors;
    const std::string log = zrtest::ReadText(dir.path() / "log.txt");
    EXPECT_NE(log.find("msgbox Fatal Error: " + said), std::string::npos) << log;
    EXPECT_NE(log.find("end 6 " + said), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, GameErrorEnding,
    ::testing::Values(
        // Memory that could not be had: an allocation beyond what the
        // allocator can give throws as one the system refuses does.
        GameError{"AllocationFails", zrtest::AllocateBeyondAnyMemory, "out of memory"},
        GameError{"ErrorWithItsText", [] { throw std::runtime_error("cannot read unit.dat"); },
                  "cannot read unit.dat"},
        GameError{"UnknownError", [] { throw 7; }, "an unknown error"}),
    [](const ::testing::TestParamInfo<GameError>& info) { return std::string(info.param.name); });
