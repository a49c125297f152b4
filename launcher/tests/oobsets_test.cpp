// Order-of-battle sets in a temporary tree: which files a set holds and
// installing them over the game's files.
#include "common/testsupport/tempdir.h"
#include "launcher/core/oobsets.h"
#include "launcher/core/texts.h"
#include "launcher/tests/recordinghost.h"

#include <gtest/gtest.h>

using namespace setwick;
using setwick::test::RecordingPrompts;

namespace fs = std::filesystem;

namespace {

// A name counts when it starts with "zrob" and ends in ".obf" in any case, even with nothing
// between; a prefix, a further extension or a leading dot rules it out.
TEST(ListSetFiles, EveryZrobFileOfTheFolderWithoutRegardToCase) {
    zrtest::TempDir dir;
    for (const char* name : {"zrob012.obf", "ZROB016.OBF", "Zrob007.Obf", "zrob.obf", "notes.txt",
                             "zrob011.obf.bak", "xzrob011.obf", ".zrob099.obf"})
        dir.Write(std::string("set/") + name, "x");
    // A folder with a matching name must not be listed, since only files can be copied.
    fs::create_directories(dir.path() / "set/zrob050.obf");
    // The order is by character code: capitals come before small letters, and "zrob.obf" before
    // "zrob012.obf" because '.' sorts below '0'.
    EXPECT_EQ(ListSetFiles(dir.path() / "set"),
              (std::vector<std::string>{"ZROB016.OBF", "Zrob007.Obf", "zrob.obf", "zrob012.obf"}));
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(ListSetFiles(dir.path() / "missing").empty());
}

TEST(CopySetFiles, CopiesAllAndReportsTheCount) {
    zrtest::TempDir dir;
    dir.Write("oobs/zrob012.obf", "old usa");
    dir.Write("oobs/zrob099.obf", "not in the set");
    dir.Write("set/zrob012.obf", "new usa");
    // The set spells this name in capitals while the target folder holds it in small letters; the
    // copy has to land on the existing file, not beside it.
    dir.Write("set/ZROB016.OBF", "new germany");
    dir.Write("oobs/zrob016.obf", "old germany");
    RecordingPrompts prompts;
    std::vector<std::string> progress;
    const int copied =
        CopySetFiles(ListSetFiles(dir.path() / "set"), dir.path() / "set", dir.path() / "oobs",
                     prompts, [&](const std::string& name) { progress.push_back(name); });
    EXPECT_EQ(copied, 2);
    // The callback gets each name as the set spells it, in the order of the list passed in.
    EXPECT_EQ(progress, (std::vector<std::string>{"ZROB016.OBF", "zrob012.obf"}));
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob012.obf"), "new usa");
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob016.obf"), "new germany");
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob099.obf"), "not in the set");
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Files Copied: 2 Files copied to " +
                                                          (dir.path() / "oobs").string()}));
    // Nothing but the set's files is left in the target folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path() / "oobs"))
        ++files;
    // zrob012, zrob016 and zrob099: a fourth file would be a second spelling of zrob016 or a
    // leftover of the copying.
    EXPECT_EQ(files, 3);
}

TEST(CopySetFiles, AFileThatFailsIsReportedAndTheOthersStillCopied) {
    zrtest::TempDir dir;
    dir.Write("oobs/zrob016.obf", "protected");
    // Read-only for its owner, so this target has to be refused and keep its text.
    fs::permissions(dir.path() / "oobs/zrob016.obf", fs::perms::owner_read);
    for (const char* name : {"zrob012.obf", "zrob016.obf", "zrob011.obf"})
        dir.Write(std::string("set/") + name, std::string("set ") + name);
    RecordingPrompts prompts;
    // Written out by hand, not listed from the folder, so that it can name zrob020.obf, which the
    // set lacks. The two failures thus differ: one has a target that is read-only, the other no
    // source.
    const std::vector<std::string> names = {"zrob011.obf", "zrob012.obf", "zrob016.obf",
                                            "zrob020.obf"};
    EXPECT_EQ(CopySetFiles(names, dir.path() / "set", dir.path() / "oobs", prompts,
                           [](const std::string&) {}),
              2);
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob016.obf"), "protected");
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob011.obf"), "set zrob011.obf");
    // Each failure is reported with its source path as it happens, and the total comes last,
    // counting only the successes: 4 names less 2 failures. RecordingPrompts puts errors into
    // messages too, which is what lets this one list check the order.
    EXPECT_EQ(prompts.messages,
              (std::vector<std::string>{
                  "ERROR!: Error copying " + (dir.path() / "set/zrob016.obf").string(),
                  "ERROR!: Error copying " + (dir.path() / "set/zrob020.obf").string(),
                  "Files Copied: 2 Files copied to " + (dir.path() / "oobs").string()}));
}

// The closing message appears even when there was nothing to copy, with a count of 0 and no error
// for the missing set folder.
TEST(CopySetFiles, AnEmptySetReportsNothingCopied) {
    zrtest::TempDir dir;
    RecordingPrompts prompts;
    EXPECT_EQ(CopySetFiles(ListSetFiles(dir.path() / "none"), dir.path() / "none", dir.path(),
                           prompts, [](const std::string&) {}),
              0);
    EXPECT_EQ(prompts.messages,
              (std::vector<std::string>{"Files Copied: 0 Files copied to " + dir.path().string()}));
}

TEST(CopyFileWhole, AFailedCopyLeavesTheTargetAndNoTemporaryFile) {
    zrtest::TempDir dir;
    dir.Write("oobs/zrob012.obf", "good");
    // A source that is a folder cannot be copied.
    fs::create_directories(dir.path() / "set/zrob012.obf");
    EXPECT_FALSE(CopyFileWhole(dir.path() / "set/zrob012.obf", dir.path() / "oobs/zrob012.obf"));
    EXPECT_EQ(zrtest::ReadText(dir.path() / "oobs/zrob012.obf"), "good");
    // A read-only source installs as a file the next set can replace.
    dir.Write("ro/zrob012.obf", "from a read-only set");
    // The copy must not take over this permission: the next set would then meet a read-only
    // target, which CopySetFiles reports as an error.
    fs::permissions(dir.path() / "ro/zrob012.obf", fs::perms::owner_read);
    EXPECT_TRUE(CopyFileWhole(dir.path() / "ro/zrob012.obf", dir.path() / "oobs/zrob012.obf"));
    EXPECT_NE(fs::status(dir.path() / "oobs/zrob012.obf").permissions() & fs::perms::owner_write,
              fs::perms::none);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path() / "oobs"))
        ++files;
    // The same target name was used by the failed and the successful copy, so a second entry could
    // only be a temporary file left behind.
    EXPECT_EQ(files, 1);
}

} // namespace
