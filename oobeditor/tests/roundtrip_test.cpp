// An edit made in the editor reaches the game: the game's own reader returns
// the new values, and every byte no edit touched is as it was.
#include "data/oobcache.h"
#include "oobeditor/tests/testinstall.h"
#include "platform/gamefolder.h"

#include <gtest/gtest.h>

using namespace rosterix;
using namespace rosterixtest;

TEST(RoundTrip, GameReadsTheEditedUnit) {
    zrtest::TempDir dir;
    CopyStarterFiles(dir.path());
    const std::filesystem::path file = dir.path() / "game data/oobs/zrob016.obf";
    const std::vector<uint8_t> before = zr::ReadFileBytes(file, 1 << 20).value();

    RecordingUi ui;
    RosterixEditor editor(dir.path(), ui);
    const auto at = std::find(editor.ListNation.begin(), editor.ListNation.end(), 16);
    ASSERT_NE(at, editor.ListNation.end());
    ASSERT_TRUE(editor.OpenListEntry(int(at - editor.ListNation.begin())));
    int unit = 1;
    while (unit < kLastUnit && editor.store.Record().units[unit].name[0] == 0)
        ++unit;
    editor.SelectSlot(unit);
    editor.unitPage.name = "Tiger Ausf E";
    editor.unitPage.Edit("UnitSteelHFEdit") = "102";
    editor.unitPage.Edit("UnitSteelTopEdit") = "28";
    editor.Commit();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    editor.Save();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();

    SetGameFolder(dir.path());
    gOobNation = -1;
    const uint8_t* image = LoadNationOob(16);
    ASSERT_NE(image, nullptr) << OobLoadError();
    const zr::OobUnitType read = zr::ReadOobUnitType(image, unit);
    EXPECT_EQ(std::string(read.name, 12), "Tiger Ausf E");
    EXPECT_EQ(read.armour[0], 102);
    EXPECT_EQ(read.armour[6], 28);

    // The bytes of the name and of the two armour values changed; the rest is
    // the file as read, which the starter installation stores tidied.
    std::vector<std::size_t> touched;
    for (std::size_t i = 0; i < 15; ++i)
        touched.push_back(10080 + 15 * std::size_t(unit) + i);
    touched.push_back(42080 + 14 * std::size_t(unit));
    touched.push_back(42080 + 14 * std::size_t(unit) + 6);
    for (std::size_t i = 0; i < zr::kOobFileSize; ++i)
        if (std::find(touched.begin(), touched.end(), i) == touched.end()) {
            ASSERT_EQ(image[i], before[i]) << "byte " << i;
        }
}
