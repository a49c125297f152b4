/*
 * Checks the paths built for help, formation and closing quote texts, and the page history that
 * steps back through a long text. The path checks compare strings; only the existence check looks
 * for a file, in a temporary game folder set just before it. The history tests call the page
 * moves, then read current and index directly.
 */
#include "shell/core/helptexts.h"

#include "common/testsupport/tempdir.h"
#include "platform/gamefolder.h"

#include <gtest/gtest.h>

TEST(HelpTexts, PathsOfTopicsFormationsAndQuotes) {
    EXPECT_EQ(HelpFilePath(0), "game data/text/help000.txt");
    EXPECT_EQ(HelpFilePath(5), "game data/text/help005.txt");
    EXPECT_EQ(HelpFilePath(6), "");
    EXPECT_EQ(HelpFilePath(-1), "");
    EXPECT_EQ(FormationTextPath(12, 45), "game data/text/ft012045.txt");
    // The numbers are padded to three digits but not cut: 1234 keeps all four.
    EXPECT_EQ(FormationTextPath(7, 1234), "game data/text/ft0071234.txt");
    EXPECT_EQ(ClosingQuotePath(100), "game data/text/endquote100.txt");

    zrtest::TempDir dir;
    dir.Write("game data/text/ft012045.txt", "Rifle company");
    SetGameFolder(dir.path());
    EXPECT_TRUE(FormationTextExists(12, 45));
    EXPECT_FALSE(FormationTextExists(12, 46));
}

TEST(PageHistory, MoreMorePreviousShowsTheSecondPage) {
    PageHistory h;
    h.Beginning();
    EXPECT_FALSE(h.ShowsBeginning());
    h.More(1500); // page 2
    h.More(3100); // page 3
    EXPECT_EQ(h.current, 3100);
    h.Previous();
    EXPECT_EQ(h.current, 1500);
    EXPECT_TRUE(h.ShowsBeginning());
    h.Beginning();
    EXPECT_EQ(h.current, 0);
    EXPECT_EQ(h.index, 0);
    h.Previous(); // nothing before the first page
    EXPECT_EQ(h.current, 0);
    // The last page offers no MORE, and MORE then changes nothing.
    EXPECT_FALSE(PageHistory::ShowsMore(kTextEnded));
    EXPECT_FALSE(PageHistory::ShowsMore(-1));
    h.More(kTextEnded);
    EXPECT_EQ(h.current, 0);
    // Another topic starts at its first page.
    h.More(800);
    h.NewTopic();
    EXPECT_EQ(h.current, 0);
}

TEST(PageHistory, ALongTextKeepsTheLatestPagesOnly) {
    PageHistory h;
    // The starts run from 0 to (kPageHistorySize + 10) * 100, but index stops at kPageHistorySize,
    // so 0 to 900 drop out.
    for (int32_t page = 1; page <= kPageHistorySize + 10; ++page)
        h.More(page * 100);
    EXPECT_EQ(h.index, kPageHistorySize);
    EXPECT_EQ(h.current, (kPageHistorySize + 10) * 100);
    h.Previous();
    EXPECT_EQ(h.current, (kPageHistorySize + 9) * 100);
    // One step back is already taken, so kPageHistorySize - 1 more reach index 0.
    for (int i = 1; i < kPageHistorySize; ++i)
        h.Previous();
    EXPECT_EQ(h.index, 0);
    EXPECT_EQ(h.current, 1000); // the ten oldest starts were forgotten
}
