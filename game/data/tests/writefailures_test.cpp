// Writes that fail say so: each of the game's writers, given a fault that a
// test can make as any user (a full disk, a file name that is a folder, a
// folder that is a regular file), leaves the old file as it was and names
// the file in one message box.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/preferences.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"
#include "platform/filefailure.h"
#include "platform/gamefolder.h"
#include "platform/tests/messageboxrecorder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

class WriteFailures : public GameFilesTest {
  protected:
    void TearDown() override {
        zr::SimulateWriteError(0);
        GameFilesTest::TearDown();
    }
    std::string Contents(const std::string& rel) const {
        return zrtest::ReadText(dir_.path() / rel);
    }
};

void SetSaveComment(const char* title) {
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, title);
}

} // namespace

TEST(FileFailureText, NamesTheFileUnderTheInstallation) {
    EXPECT_EQ(FileFailureText("write", "\\game data\\Game Preferences.ini"),
              "Could not write game data/Game Preferences.ini");
    EXPECT_EQ(FileFailureText("delete", "saved games/ZrSv012.dat"),
              "Could not delete saved games/ZrSv012.dat");
}

TEST_F(WriteFailures, EachWriterKeepsTheOldFileAndNamesItOnce) {
    struct Case {
        const char* what;
        std::function<void(const zrtest::TempDir&)> fault; // made after the old file
        std::function<bool()> write;                       // true when it wrote
        const char* kept;                                  // the file that must stay as it was
        const char* message;
    };
    const SaveChunkList saved = SavedGameChunkList();
    auto fullDisk = [](const zrtest::TempDir&) { zr::SimulateWriteError(ENOSPC); };
    // A folder, with a file in it, in the place of the file `rel`.
    auto folderNamed = [](std::string rel) {
        return [rel](const zrtest::TempDir& d) {
            std::filesystem::remove(d.path() / rel);
            d.Write(rel + "/inside", "kept");
        };
    };
    auto saveGame = [&] { return WriteGameFile(kSaveKindSavedGame, 3, 0, &saved) == 1; };
    auto saveComment = [] {
        SetSaveComment("new title");
        return WriteCommentFile(kSaveKindSavedGame, 3, gSaveComment, kCommentFileSize);
    };
    const Case cases[] = {
        {"saved game on a full disk", fullDisk, saveGame, "saved games/ZrSv003.dat",
         "File Error: Could not write saved games/ZrSv003.dat"},
        {"saved game whose name is a folder", folderNamed("saved games/ZrSv003.dat"), saveGame,
         "saved games/ZrSv003.dat/inside", "File Error: Could not write saved games/ZrSv003.dat"},
        {"map whose folder is a regular file",
         [](const zrtest::TempDir& d) { d.Write("maps", "a file"); },
         [] {
             const SaveChunkList list = MapSaveChunkList();
             return WriteGameFile(kSaveKindMap, 4, 0, &list) == 1;
         },
         "maps", "File Error: Could not write maps/zrmap04.dat"},
        {"comment file on a full disk", fullDisk, saveComment, "saved games/ZrSv003.cmt",
         "File Error: Could not write saved games/ZrSv003.cmt"},
        {"comment file whose name is a folder", folderNamed("saved games/ZrSv003.cmt"), saveComment,
         "saved games/ZrSv003.cmt/inside", "File Error: Could not write saved games/ZrSv003.cmt"},
        {"preferences on a full disk", fullDisk, [] { return SavePreferences(); },
         "game data/Game Preferences.ini",
         "File Error: Could not write game data/Game Preferences.ini"},
        {"preferences whose name is a folder", folderNamed("game data/Game Preferences.ini"),
         [] { return SavePreferences(); }, "game data/Game Preferences.ini/inside",
         "File Error: Could not write game data/Game Preferences.ini"},
    };
    for (const Case& c : cases) {
        zrtest::TempDir install;
        SetGameFolder(install.path());
        // The old files, written whole.
        ASSERT_TRUE(saveGame()) << c.what;
        ASSERT_TRUE(saveComment()) << c.what;
        ASSERT_TRUE(SavePreferences()) << c.what;
        c.fault(install);
        const std::string before = zrtest::ReadText(install.path() / c.kept);
        ASSERT_FALSE(before.empty()) << c.what;
        gMaxX = 61; // a changed state, so that a write would change the file
        MessageBoxRecorder boxes;
        EXPECT_FALSE(c.write()) << c.what;
        zr::SimulateWriteError(0);
        EXPECT_EQ(zrtest::ReadText(install.path() / c.kept), before) << c.what;
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message}) << c.what;
        gMaxX = 100;
    }
    SetGameFolder(dir_.path());
}
