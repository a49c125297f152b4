/*
 * Checks the INI document in memory, the helpers that read and write single values in a file, and
 * the checked load. Look-ups ignore case and fall back to the caller's default, an update must
 * leave unrelated lines as they were, and the checked load gives either a document or a reason,
 * never both.
 */
#include "common/ini.h"
#include "common/testsupport/tempdir.h"

#include <gtest/gtest.h>

using zr::IniDocument;

TEST(Ini, SectionsAndKeysMatchWithoutCase) {
    IniDocument doc("[Screen]\nScreenWidth=800\n[GAME]\nzrqPlayer0 = 16\n");
    EXPECT_EQ(doc.GetInt("screen", "screenwidth", 640), 800);
    EXPECT_EQ(doc.GetInt("game", "ZRQPlayer0", 7), 16);
    EXPECT_EQ(doc.GetInt("game", "ZRQPlayer1", 11), 11);
    EXPECT_EQ(doc.GetInt("nosuch", "ScreenWidth", 5), 5);
}

// A number is read as far as its digits go, so "12abc" gives 12 and "1.9" gives 1, and text
// without digits gives 0. "4294967295" is 2^32 - 1, which wraps to -1 in 32 bits.
TEST(Ini, ProfileIntegerParse) {
    struct Case {
        const char* value;
        int32_t expected;
    } cases[] = {
        {"42", 42},   {"-600", -600}, {"  +7 ", 7}, {"12abc", 12},      {"abc", 0},
        {"0x1F", 31}, {"-", 0},       {"1.9", 1},   {"4294967295", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::ParseProfileInt(c.value), c.expected) << c.value;
    // An empty value gives the default; a missing key too.
    IniDocument doc("[a]\nk=\nq=\"5\"\n");
    EXPECT_EQ(doc.GetInt("a", "k", 9), 9);
    // The quotes around the value are dropped before the number is parsed; otherwise the result
    // would be 0.
    EXPECT_EQ(doc.GetInt("a", "q", 9), 5);
}

TEST(Ini, UpdateKeepsTheRestOfTheFile) {
    const char* text = "; options\r\n[Screen]\r\nScreenWidth=640 \r\n\r\n[game]\r\nA=1\r\n";
    IniDocument doc(text);
    doc.Set("SCREEN", "screenwidth", "1024");
    doc.Set("game", "B", "2");
    doc.Set("graphics", "Graphdelay", "40");
    // A replaced line takes the key's new spelling and loses its trailing space, while the section
    // keeps its old name. B goes directly after the last key of its section, and the new section
    // follows a blank line at the end. Added lines end in CR LF like the rest.
    EXPECT_EQ(doc.Serialize(), "; options\r\n[Screen]\r\nscreenwidth=1024\r\n\r\n[game]\r\nA=1\r\n"
                               "B=2\r\n\r\n[graphics]\r\nGraphdelay=40\r\n");
    EXPECT_EQ(IniDocument(doc.Serialize()).GetInt("Screen", "ScreenWidth", 0), 1024);
}

TEST(Ini, FileReadsAndWrites) {
    zrtest::TempDir dir;
    auto file = dir.path() / "x.ini";
    EXPECT_EQ(zr::IniReadInt(file, "s", "k", 3), 3); // missing file: defaults
    ASSERT_TRUE(zr::IniWriteInt(file, "s", "k", 12));
    ASSERT_TRUE(zr::IniWriteString(file, "s", "name", "a long name"));
    // Read after the second write, so it also shows that storing "name" kept "k".
    EXPECT_EQ(zr::IniReadInt(file, "S", "K", 3), 12);
    EXPECT_EQ(zr::IniReadString(file, "s", "name", "", 7), "a long"); // bounded copy
    EXPECT_EQ(zr::IniReadString(file, "s", "none", "dflt"), "dflt");
    // A write into a folder that does not exist fails and reports it.
    EXPECT_FALSE(zr::IniWriteInt(dir.path() / "no/such/x.ini", "s", "k", 1));
}

// A file that a program would write back is loaded only when it reads as an
// INI file; anything else is named with its reason and left alone.
TEST(IniLoadChecked, RefusesWhatIsNotIniText) {
    using namespace std::string_literals;
    // The "s" suffix on the case with a zero byte keeps the whole literal; as a plain C string it
    // would end at that byte and the case would lose its control character.
    zrtest::TempDir dir;
    struct Case {
        bool present;
        std::string content;
        std::string error; // empty: loads
    } cases[] = {
        {false, "", ""},
        {true, "", ""},
        {true, "; comment\r\n[Screen]\r\nShowIntro=1\r\n\r\n# note\r\n  key = v\r\n", ""},
        {true, "[game]\nScrollSpeed=250\nfree text\n",
         "line 3 is not a section, a key or a comment"},
        {true, "[game]\nA=1\0\nB=2\n"s, "line 2 holds control bytes, not text"},
        {true, "\x01\x7f\xfe", "line 1 holds control bytes, not text"},
    };
    const std::filesystem::path file = dir.path() / "s.ini";
    for (const Case& c : cases) {
        // Removes the previous case's file, so that a case with present false really meets a
        // missing one. A missing file and an empty one both load as a document.
        std::filesystem::remove(file);
        if (c.present) dir.Write("s.ini", c.content);
        std::string error;
        const std::optional<zr::IniDocument> doc = zr::IniLoadChecked(file, error);
        EXPECT_EQ(doc.has_value(), c.error.empty()) << c.error;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(zr::IniLoadChecked(dir.path(), error));
    EXPECT_EQ(error, "it is a folder, not a file");
}
