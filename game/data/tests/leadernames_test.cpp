/*
 * Feeds short texts held in memory to the leader-name and rank-title readers and checks rows 3 of
 * the global tables they fill, so no game file is needed.
 */
#include "data/leadernames.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

void ReadNames(const std::string& text) {
    // The stream reads the string's own buffer, so the text must outlive it; mode "r" never writes
    // through the cast pointer.
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_NE(f, nullptr);
    ReadLeaderNamesFrom(f, 3);
    std::fclose(f);
}

void ReadTitles(const std::string& text) {
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_NE(f, nullptr);
    ReadRankTitlesFrom(f, 3);
    std::fclose(f);
}

} // namespace

// Each line of a names or ranks file is one name or title, however long: the
// tail of a long line is not taken as the next one.
TEST(LeaderNamesFile, ALongLineIsOneName) {
    // Stored names stop at 15 characters. With their line ends the long lines take 41, 30 and 29
    // bytes, and the last case ends without a newline.
    const struct Case {
        std::string text;
        const char* first;
        const char* second;
    } cases[] = {
        {std::string(40, 'A') + "\nSecond\n", "AAAAAAAAAAAAAAA", "Second"},
        {std::string(28, 'B') + "\r\nSecond\n", "BBBBBBBBBBBBBBB", "Second"},
        {std::string(28, 'C') + "\nSecond\n", "CCCCCCCCCCCCCCC", "Second"},
        {"Short\nSecond", "Short", "Second"},
    };
    for (const Case& c : cases) {
        // Every case expects the same second name, so without this reset one left by the case
        // before could pass for a fresh read.
        std::snprintf(gLeaderNames[3][1], sizeof gLeaderNames[3][1], "Before");
        ReadNames(c.text);
        EXPECT_STREQ(gLeaderNames[3][0], c.first) << c.text;
        EXPECT_STREQ(gLeaderNames[3][1], c.second) << c.text;
    }
}

TEST(LeaderNamesFile, ALongLineIsOneTitle) {
    // Both titles are cut to 8 characters; the second line is 30 bytes with its newline.
    for (const std::string& text :
         {std::string(40, 'm') + "\nMaj\n", std::string(29, 'm') + "\nMaj\n"}) {
        std::snprintf(gRankTitles[3][1], sizeof gRankTitles[3][1], "Before");
        ReadTitles(text);
        EXPECT_STREQ(gRankTitles[3][0], "mmmmmmmm") << text;
        EXPECT_STREQ(gRankTitles[3][1], "Maj") << text;
    }
}
