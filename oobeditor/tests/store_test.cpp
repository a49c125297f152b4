// The store: a load then a save gives the same bytes but for the tidy cases;
// damaged files change nothing; a failed save keeps the file and the record.
#include "oobeditor/core/oobstore.h"
#include "oobeditor/tests/testinstall.h"

#include <gtest/gtest.h>

using namespace rosterix;
using namespace rosterixtest;

namespace {

// Offsets come out in ascending order, so a result can be compared directly with a list built in
// file order. The two buffers are meant to be of one size: bytes past the end of the shorter one
// are not looked at.
std::vector<std::size_t> DifferingOffsets(const std::vector<uint8_t>& a,
                                          const std::vector<uint8_t>& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out.push_back(i);
    return out;
}

// The save goes to the folder the load read from and replaces the file there, so a test that wants
// the earlier bytes must read them first. A failed load returns before the save, and the error
// text is dropped.
bool LoadAndSave(OobStore& store, int nation) {
    std::string title, error;
    if (!store.LoadOobFile(nation, title, error)) return false;
    return store.SaveOobFile(nation, store.OobDir, error);
}

} // namespace

// The starter's files are stored tidied: tidying one changes no byte, a save
// without edits gives the file back byte for byte, and a save after one edit
// differs from it only in that edit's bytes.
TEST(OobStore, StarterFilesComeBackByteForByte) {
    zrtest::TempDir dir;
    CopyStarterFiles(dir.path());
    OobStore store;
    store.OobDir = dir.path() / "game data" / "oobs";
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(store.OobDir)) {
        const std::string name = e.path().filename().string();
        // The three digits after "zrob" are the nation: "zrob016.obf" gives "016", which stoi
        // reads as decimal 16. A name without digits there makes stoi throw, so the folder may
        // hold only files named this way.
        const int nation = std::stoi(name.substr(4, 3));
        // The bytes are read before the first save overwrites the file. Both later comparisons,
        // after the plain save and after the edited one, are made against them.
        const auto before = zr::ReadFileBytes(e.path(), 1 << 20).value();
        EXPECT_EQ(
            DifferingOffsets(zr::EncodeOobFile(TidiedForSave(Decode(before), nation)), before),
            std::vector<std::size_t>{})
            << name << " is not stored tidied";
        ASSERT_TRUE(LoadAndSave(store, nation)) << name;
        EXPECT_EQ(DifferingOffsets(before, zr::ReadFileBytes(e.path(), 1 << 20).value()),
                  std::vector<std::size_t>{})
            << name;

        // One edit: the first unit type's cost becomes 300.
        int unit = 1;
        // The search starts at slot 1, as the tidying in TidiedForSave does, and ends at kLastUnit
        // even if that slot has no name.
        while (unit < kLastUnit && store.Record().units[unit].name[0] == 0)
            ++unit;
        // A cost that is already 300 would make the edit change nothing, and the comparison below
        // would then prove nothing.
        ASSERT_NE(store.Record().units[unit].cost, 300) << name;
        store.Record().units[unit].cost = 300;
        std::string error;
        ASSERT_TRUE(store.SaveOobFile(nation, store.OobDir, error)) << error;
        // Costs are two bytes per unit type, low byte first. For unit 1 they lie at 72082 and
        // 72083, and 300 is stored as 44 and 1, since 1 * 256 + 44 = 300.
        const std::size_t cost = 72080 + 2 * std::size_t(unit);
        std::vector<std::size_t> edited;
        // A byte that already holds its new value is left out, because DifferingOffsets will not
        // report it. An old cost of 44 has the bytes 44 and 0, so only the second offset is
        // expected.
        for (std::size_t at : {cost, cost + 1})
            if (before[at] != (at == cost ? 300 % 256 : 300 / 256)) edited.push_back(at);
        EXPECT_EQ(DifferingOffsets(before, zr::ReadFileBytes(e.path(), 1 << 20).value()), edited)
            << name;
        ++files;
    }
    // An empty folder would pass the loop without a single check, so a least number of files is
    // required.
    EXPECT_GE(files, 4);
}

TEST(OobStore, SeededFileDiffersOnlyInTheTidyCases) {
    TestInstall install;
    std::vector<uint8_t> bytes = SeededOobBytes(42, 7);
    zr::OobFile file = Decode(bytes);
    SetName(file.units[3].name, "  Tiger  "); // trimmed
    // The slot counts as the nation's own because SeededOobBytes gave every unit nation 7, the
    // nation being saved. The empty name, that nation and class 0 are all needed for the tidying.
    SetName(file.units[4].name, "");          // an empty own slot: tidied
    file.units[4].unitClass = 0;
    file.units[4].firstYear = 40;
    file.units[5].firstYear = 0;   // written as 1
    file.units[6].lastMonth = 13;  // written as 12
    file.units[7].unitClass = 155; // Size 0
    file.units[7].size = 9;
    file.formations[8].lastMonth = 0;           // written as 12
    file.formations[9].firstYear = 200;         // written as 120
    SetName(file.weapons[10].name, "Gun\0xyz"); // bytes after the zero: zeros
    // SetName measures its text with strlen and stores only "Gun". Copying seven bytes over it
    // puts "xyz" behind the zero, which the save has to clear.
    std::memcpy(file.weapons[10].name, "Gun\0xyz", 7);
    bytes = zr::EncodeOobFile(file);
    install.WriteOob(7, bytes);

    OobStore store;
    store.OobDir = install.OobDir();
    ASSERT_TRUE(LoadAndSave(store, 7));
    const zr::OobFile saved = Decode(install.ReadOob(7));

    zr::OobFile expected = file;
    SetName(expected.units[3].name, "Tiger");
    expected.units[4].nation = 0;
    // An emptied slot ends with ones and not zeros in its dates: they are cleared first and then
    // raised to the lowest year and month a save writes. The nation has no such lower limit and
    // stays 0.
    expected.units[4].firstYear = expected.units[4].lastYear = 1;
    expected.units[4].firstMonth = expected.units[4].lastMonth = 1;
    expected.units[5].firstYear = 1;
    expected.units[6].lastMonth = 12;
    expected.units[7].size = 0;
    expected.formations[8].lastMonth = 12;
    expected.formations[9].firstYear = 120;
    SetName(expected.weapons[10].name, "Gun");
    // Comparing the encoded forms covers the whole file, so a change in any field not listed above
    // also shows up, as its byte offset.
    EXPECT_EQ(DifferingOffsets(zr::EncodeOobFile(expected), zr::EncodeOobFile(saved)),
              std::vector<std::size_t>{});
    // The record keeps the values as typed; only the file is clamped.
    EXPECT_EQ(store.Record().units[5].firstYear, 0);
    EXPECT_EQ(store.Record().formations[8].lastMonth, 0);
}

// A name field is 15 bytes long, so a name of 15 characters fills it and leaves no room for a
// terminator. Code that reads names must stop at the field's length.
TEST(OobStore, FifteenCharacterNameHasNoZeroByteAndReadsBackWhole) {
    TestInstall install;
    install.WriteOob(7, SeededOobBytes(1, 7));
    OobStore store;
    store.OobDir = install.OobDir();
    std::string title, error;
    ASSERT_TRUE(store.LoadOobFile(7, title, error));
    SetNameText(store.Record().units[12].name, "ABCDEFGHIJKLMNO");
    ASSERT_TRUE(store.SaveOobFile(7, install.OobDir(), error));
    const std::vector<uint8_t> bytes = install.ReadOob(7);
    // Unit 12's name starts at 10080 + 15 * 12 = 10260, and the next name follows at 10275. The
    // length is given because no zero byte ends the text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[10080 + 15 * 12]), 15),
              "ABCDEFGHIJKLMNO");
    // A second store has to take the name from disk, so the check cannot be met by the record the
    // first one still holds.
    OobStore again;
    again.OobDir = install.OobDir();
    ASSERT_TRUE(again.LoadOobFile(7, title, error));
    EXPECT_EQ(NameText(again.Record().units[12].name), "ABCDEFGHIJKLMNO");
}

TEST(OobStore, FileNameRule) {
    TestInstall install;
    OobStore store;
    store.OobDir = install.OobDir();
    // Asking about a file sets OobFileName even when the answer is no, and the number is padded to
    // three digits.
    EXPECT_FALSE(store.OobFileExists(5));
    EXPECT_EQ(store.OobFileName, "zrob005.obf");
    EXPECT_EQ(OobFileNameFor(123), "zrob123.obf");
}

// Truncated, oversized, empty and random files: a message with the size, and
// the record, `OobNation` and the file name stay those of the good load.
TEST(OobStore, DamagedFilesChangeNothing) {
    TestInstall install;
    install.WriteOob(7, SeededOobBytes(3, 7));
    // At full length these bytes load without complaint, so in the cases cut from them or extended
    // by a byte the size is the only reason to refuse.
    std::vector<uint8_t> random = SeededOobBytes(9, 8);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Text the error must contain. The blanks around the 0 of the empty case keep it from
        // matching the zeros in "zrob008.obf"; the last case passes the size check, so it looks
        // for the damage message instead.
        const char* size;
    } cases[] = {
        {"truncated", std::vector<uint8_t>(random.begin(), random.begin() + 191079), "191079"},
        {"oversized",
         [&] {
             auto b = random;
             b.push_back(1);
             return b;
         }(),
         "191081"},
        {"empty", {}, " 0 "},
        {"short random", std::vector<uint8_t>(random.begin(), random.begin() + 1000), "1000"},
        {"random of the right size",
         [] {
             std::mt19937 bytes(11);
             std::vector<uint8_t> b(zr::kOobFileSize);
             for (uint8_t& v : b)
                 v = uint8_t(bytes());
             return b;
         }(),
         "zrob008.obf is damaged: "},
    };
    OobStore store;
    store.OobDir = install.OobDir();
    std::string title, error;
    ASSERT_TRUE(store.LoadOobFile(7, title, error));
    const std::vector<uint8_t> before = zr::EncodeOobFile(store.Record());
    for (const Case& c : cases) {
        install.WriteOob(8, c.bytes);
        EXPECT_FALSE(store.LoadOobFile(8, title, error)) << c.what;
        EXPECT_EQ(title, "File Load Error");
        EXPECT_NE(error.find(c.size), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(store.OobNation, 7) << c.what;
        EXPECT_EQ(store.OobFileName, "zrob007.obf") << c.what;
        EXPECT_TRUE(zr::EncodeOobFile(store.Record()) == before) << c.what;
    }
    EXPECT_FALSE(store.LoadOobFile(9, title, error));
    EXPECT_EQ(error, "Unable to find zrob009.obf");
}

TEST(OobStore, FailedSaveReportsAndKeepsTheFile) {
    TestInstall install;
    const std::vector<uint8_t> original = SeededOobBytes(5, 7);
    install.WriteOob(7, original);
    OobStore store;
    store.OobDir = install.OobDir();
    std::string title, error;
    ASSERT_TRUE(store.LoadOobFile(7, title, error));
    SetNameText(store.Record().units[1].name, "Changed");
    // The file's name is taken by a folder: the rename over it fails.
    std::filesystem::create_directories(install.dir.path() / "blocked" / "zrob007.obf");
    // Neither failing save targets the installation's own folder, so its file must still hold the
    // original bytes at the end, while the edited name stays in the record for another try.
    EXPECT_FALSE(store.SaveOobFile(7, install.dir.path() / "blocked", error));
    EXPECT_NE(error.find("Unable to write"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(install.dir.path() / "blocked" / "zrob007.obf"));
    EXPECT_FALSE(store.SaveOobFile(7, install.dir.path() / "missing", error));
    EXPECT_EQ(install.ReadOob(7), original);
    EXPECT_EQ(NameText(store.Record().units[1].name), "Changed");
}
