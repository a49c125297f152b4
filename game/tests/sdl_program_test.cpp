// Starts the playing program on SDL's window-less driver in a copy of the
// starter installation, lets it reach the main menu and closes it as the
// window system would.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The frames SDL's window-less driver saved (SDL_windowN-00000001.bmp, ...),
// the last one last.
std::set<fs::path> SavedFrames(const fs::path& folder) {
    std::set<fs::path> frames;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("SDL_window", 0) == 0 && e.path().extension() == ".bmp")
            frames.insert(e.path());
    }
    return frames;
}

struct Bitmap {
    int32_t width = 0, height = 0;
    std::set<uint32_t> colours;
};

// The size and colours of an uncompressed 24- or 32-bit BMP file.
Bitmap ReadBitmap(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), {});
    Bitmap b;
    if (data.size() < 54) return b;
    auto u32 = [&](std::size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<uint8_t>(data[at + i]);
        return v;
    };
    b.width = static_cast<int32_t>(u32(18));
    b.height = std::abs(static_cast<int32_t>(u32(22)));
    const std::size_t bytes = (u32(28) & 0xFFFF) / 8;
    if (bytes != 3 && bytes != 4) return b;
    const std::size_t stride = (b.width * bytes + 3) / 4 * 4;
    for (int32_t y = 0; y < b.height; ++y)
        for (int32_t x = 0; x < b.width; ++x) {
            const std::size_t at = u32(10) + y * stride + x * bytes;
            if (at + 4 <= data.size()) b.colours.insert(u32(at) & 0xFFFFFF);
        }
    return b;
}

// Waits for the child to end; -1 when it is still running after `seconds`.
int WaitForExit(pid_t pid, int seconds, int& status) {
    for (int i = 0; i < seconds * 20; ++i) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return 0;
        if (r < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

// Runs the SDL program in a fresh copy of the installation with these
// [screen] settings until its frames settle (the main menu, which presents
// no new picture while idle), then asks it to close; returns the last frame.
Bitmap RunToMainMenuAndClose(const std::string& screenSettings) {
    zrtest::TempDir folder;
    fs::copy(zrtest::GameDir(), folder.path(), fs::copy_options::recursive);
    folder.Write("game data/QUILLGAME.INI", "[Screen]\n" + screenSettings);
    const std::string program = (zrtest::BinDir() / "WinZrTevor").string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.path().c_str()) != 0) _exit(90);
        const int out = open("output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, 1), dup2(out, 2);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(91);
    }
    EXPECT_GT(pid, 0);
    if (pid <= 0) return {};
    // Up once a frame is saved; settled once no new frame came for a second
    // (or, should every pass show a new one, after a hundred frames).
    std::size_t seen = 0;
    int quiet = 0, status = 0;
    for (int i = 0; i < 600 && quiet < 20 && seen < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ADD_FAILURE() << "the program ended by itself: "
                          << zrtest::ReadText(folder.path() / "output.txt");
            return {};
        }
        const std::size_t now = SavedFrames(folder.path()).size();
        quiet = now > 0 && now == seen ? quiet + 1 : 0;
        seen = now;
    }
    EXPECT_GT(seen, 0u) << "no frame shown";
    kill(pid, SIGTERM); // what closing the window does
    if (WaitForExit(pid, 20, status) != 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not end when asked to close";
        return {};
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ": " << zrtest::ReadText(folder.path() / "output.txt");
    const std::set<fs::path> frames = SavedFrames(folder.path());
    return frames.empty() ? Bitmap{} : ReadBitmap(*frames.rbegin());
}

} // namespace

// The window-less driver has a 1024 x 768 desktop: a window shows the
// 640 x 480 screen unenlarged, full screen fills the desktop with a screen of
// its size. Either way the picture is drawn, not a blank window.
TEST(SdlProgram, StartsShowsTheMainMenuAndClosesWithZero) {
    struct Case {
        const char* settings;
        int32_t width, height;
    } cases[] = {
        {"LaunchInFullScreen=0\n", 640, 480},
        {"LaunchInFullScreen=1\nWindowScale=0\n", 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const Bitmap last = RunToMainMenuAndClose(c.settings);
        EXPECT_EQ(last.width, c.width);
        EXPECT_EQ(last.height, c.height);
        EXPECT_GT(last.colours.size(), 8u);
    }
}
