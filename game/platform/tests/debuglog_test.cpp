// The lines the game adds to "debug.txt" and the loop caps that write them.
#include "platform/debuglog.h"

#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

class DebugLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(dir_.path());
        ResetLoopCapsReached();
    }
    void TearDown() override { gDebugFileOn = 0; }
    std::filesystem::path Log() const { return dir_.path() / "debug.txt"; }
    zrtest::TempDir dir_;
};

} // namespace

// With the setting on, lines go below what game initialisation wrote; with
// it off no file is made.
TEST_F(DebugLogTest, LinesAreAddedOnlyWhenTheDebugFileIsOn) {
    gDebugFileOn = 0;
    WriteDebugLine("not kept");
    EXPECT_FALSE(std::filesystem::exists(Log()));

    dir_.Write("debug.txt", "Debug run started\n\n");
    gDebugFileOn = 1;
    WriteDebugLine("first");
    WriteDebugLine("second");
    EXPECT_EQ(zrtest::ReadText(Log()), "Debug run started\n\nfirst\nsecond\n");
}

// Below the cap the loop goes on; the pass at the cap stops it and writes
// one line with the routine's name; passes after it stop without a line.
TEST_F(DebugLogTest, ACapReachedWritesOneLineWithItsRoutine) {
    gDebugFileOn = 1;
    int passes = 0;
    while (!LoopCapReached("SpinForEver", passes, 5))
        ++passes;
    EXPECT_EQ(passes, 5);
    EXPECT_TRUE(LoopCapReached("SpinForEver", 6, 5));
    EXPECT_EQ(zrtest::ReadText(Log()), "loop cap reached: SpinForEver after 5 passes\n");
    EXPECT_EQ(LoopCapsReached(), std::vector<std::string>{"SpinForEver"});
}

// The diagnostic file is the game's own: a link planted in its place is not
// written through (what it leads to keeps its bytes), and a pipe there
// takes no line and does not hold the game up.
TEST_F(DebugLogTest, NothingIsWrittenThroughALinkOrIntoAPipe) {
    gDebugFileOn = 1;
    const std::filesystem::path victim = dir_.Write("victim.txt", "kept");
    std::filesystem::create_symlink(victim, Log());
    WriteDebugLine("planted");
    EXPECT_EQ(zrtest::ReadText(victim), "kept");
    std::filesystem::remove(Log());
    ASSERT_EQ(::mkfifo(Log().c_str(), 0600), 0);
    WriteDebugLine("piped");
    EXPECT_TRUE(std::filesystem::is_fifo(Log()));
}
