#include "common/safefile.h"
#include "common/testsupport/tempdir.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The names in a folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The descriptors the program holds open.
int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

} // namespace

// Each write over a file hands the replaced file to a helper thread to let
// go of; many writes in a row (more than it holds at once) leave the last
// contents and, once it is done, no replaced file still open.
TEST(WriteFileAtomic, ReplacedFilesAreAllLetGoOf) {
    zrtest::TempDir dir;
    const std::filesystem::path file = dir.path() / "store.dat";
    ASSERT_TRUE(zr::WriteFileAtomic(file, std::vector<uint8_t>{'0'}));
    zr::WaitForReplacedFiles();
    const int before = OpenDescriptors();
    for (int i = 1; i <= 100; ++i) {
        const std::string text = std::to_string(i);
        ASSERT_TRUE(zr::WriteFileAtomic(file, text.data(), text.size())) << i;
    }
    zr::WaitForReplacedFiles();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(zrtest::ReadText(file), "100");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"store.dat"});
}

// A child forked after the helper thread started writes over a file and
// lets go of every replaced file itself (the thread stays in the parent).
TEST(WriteFileAtomic, AForkedChildLetsGoOfItsReplacedFiles) {
    zrtest::TempDir dir;
    const std::filesystem::path file = dir.path() / "store.dat";
    ASSERT_TRUE(zr::WriteFileAtomic(file, std::vector<uint8_t>{'0'}));
    ASSERT_TRUE(zr::WriteFileAtomic(file, std::vector<uint8_t>{'1'}));
    zr::WaitForReplacedFiles();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int before = OpenDescriptors();
        bool ok = true;
        for (int i = 0; i < 20; ++i)
            ok = zr::WriteFileAtomic(file, std::vector<uint8_t>{'2'}) && ok;
        zr::WaitForReplacedFiles();
        ::_exit(ok && OpenDescriptors() == before ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(zrtest::ReadText(file), "2");
}

// A write that cannot be made leaves the old file as it was and no temporary
// file behind; the faults are ones a test can make as any user (root too).
TEST(WriteFileAtomic, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        const char* target; // under the folder
        int simulatedError;
        int reason; // errno after the failure, for the message
    };
    const Case cases[] = {
        {"the target is a folder", "folder", 0, EISDIR},
        {"the folder is a regular file", "plain/x", 0, ENOTDIR},
        {"the folder is missing", "missing/x", 0, ENOENT},
        {"the disk is full", "old.txt", ENOSPC, ENOSPC},
        {"an I/O error", "old.txt", EIO, EIO},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        dir.Write("old.txt", "old contents");
        dir.Write("plain", "a file");
        dir.Write("folder/inside", "kept");
        const auto before = Names(dir.path());
        zr::SimulateWriteError(c.simulatedError);
        const bool ok = zr::WriteFileAtomic(dir.path() / c.target, std::vector<uint8_t>{1, 2, 3});
        const int reason = errno;
        zr::SimulateWriteError(0);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(zr::FileErrorText(reason), zr::FileErrorText(c.reason)) << c.what;
        EXPECT_EQ(Names(dir.path()), before) << c.what;
        EXPECT_EQ(zrtest::ReadText(dir.path() / "old.txt"), "old contents") << c.what;
        EXPECT_EQ(zrtest::ReadText(dir.path() / "folder/inside"), "kept") << c.what;
    }
}

// The starter installation's maker writes every file again on each run: with
// KeepUnchangedFiles on, a file that holds the bytes already keeps its inode
// (it was not replaced); any difference, or the switch off, replaces it.
TEST(WriteFileAtomic, KeepUnchangedFilesReplacesOnlyFilesThatDiffer) {
    struct Case {
        const char* what;
        bool keep;
        std::string before, written;
        bool replaced;
    };
    const Case cases[] = {
        {"the same bytes", true, "abc", "abc", false},
        {"an empty file written empty", true, "", "", false},
        {"one byte differs", true, "abc", "abd", true},
        {"a byte more", true, "abc", "abcd", true},
        {"the switch off", false, "abc", "abc", true},
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        dir.Write("f", c.before);
        const auto inode = [&] {
            struct stat st {};
            ::stat((dir.path() / "f").c_str(), &st);
            return st.st_ino;
        };
        const auto was = inode();
        zr::KeepUnchangedFiles(c.keep);
        const bool ok = zr::WriteFileAtomic(dir.path() / "f", c.written.data(), c.written.size());
        zr::KeepUnchangedFiles(false);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(zrtest::ReadText(dir.path() / "f"), c.written) << c.what;
        EXPECT_EQ(inode() != was, c.replaced) << c.what;
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"f"}) << c.what;
    }
}

// Why a read found nothing, in the words a message gives the user.
TEST(ReadFailureText, NamesTheReason) {
    zrtest::TempDir dir;
    dir.Write("plain", "a file");
    dir.Write("big", std::string(100, 'x'));
    dir.Write("folder/inside", "kept");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "device");
    struct Case {
        const char* name;
        std::string reason;
    } cases[] = {
        {"missing", "it does not exist"},         {"plain/x", "it does not exist"},
        {"folder", "it is a folder, not a file"}, {"pipe", "it is a pipe, not a file"},
        {"device", "it is a device, not a file"}, {"big", "it is larger than 99 bytes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::ReadFailureText(dir.path() / c.name, 99), c.reason) << c.name;
}
