// The window's commands on the core: the file list, renationalise,
// reclassify, search and replace, copy, paste and move, find, save and the
// CSV dump.
#include "oobeditor/core/bulkedits.h"
#include "oobeditor/core/csvdump.h"
#include "oobeditor/tests/testinstall.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace rosterix;
using namespace rosterixtest;

namespace {

// Each test gets its own temporary installation, a recording user interface and an editor working
// on both. Tests queue replies in ui.picks and ui.answers before a command, then check the record,
// the messages and the files. The editor is declared last, so it is destroyed before the interface
// and the folder it was built with.
class CommandsTest : public ::testing::Test {
  protected:
    // The file has to be written before the editor is built, because the constructor lists the
    // folder. The entry is looked up by nation, since its position depends on which files exist.
    // The closing check also catches a nation that the list left out.
    void Open(int nation, const zr::OobFile& file) {
        install.WriteOob(nation, zr::EncodeOobFile(file));
        editor = std::make_unique<RosterixEditor>(install.dir.path(), ui);
        for (std::size_t p = 0; p < editor->ListNation.size(); ++p) {
            if (editor->ListNation[p] == nation) {
                ASSERT_TRUE(editor->OpenListEntry(int(p)));
            }
        }
        ASSERT_EQ(editor->store.OobNation, nation);
    }
    // Gives the live record in memory, not the saved file. A test that needs earlier values must
    // copy them before running a command.
    OobRecord& Record() { return editor->store.Record(); }

    TestInstall install;
    RecordingUi ui;
    std::unique_ptr<RosterixEditor> editor;
};

} // namespace

TEST(FileList, StarterInstallationListsItsNamedNations) {
    zrtest::TempDir dir;
    CopyStarterFiles(dir.path());
    RecordingUi ui;
    RosterixEditor editor(dir.path(), ui);
    // A reference into the first editor. The second editor below builds its own list, so this one
    // keeps its old size and the final comparison with size() - 1 holds.
    const auto& list = editor.fileList;
    EXPECT_NE(std::find(list.begin(), list.end(), "zrob12 - USA"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "zrob16 - Germany"), list.end());
    for (const std::string& entry : list)
        EXPECT_EQ(entry.find("Unused"), std::string::npos) << entry;
    // A nation named "Unused" is left out although its file is there.
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "game data/oobs/zrob007.obf"));
    // The list shows two digits, zrob07, while the file name has three. Setting this key to
    // "Unused" must remove exactly that entry.
    zr::IniWriteString(dir.path() / kSettingsFile, "NationNames", "RYQ7", "Unused");
    RosterixEditor again(dir.path(), ui);
    EXPECT_EQ(std::find_if(again.fileList.begin(), again.fileList.end(),
                           [](const std::string& e) { return e.rfind("zrob07", 0) == 0; }),
              again.fileList.end());
    EXPECT_EQ(again.fileList.size(), list.size() - 1);
}

TEST(FileList, UnusedNationsAreSkippedAndNoSettingsNamesNone) {
    // Nation 12 has a file but is left out while the settings exist. Once they are deleted nothing
    // marks it as unused, so it turns up in the second list.
    TestInstall install(true, {12});
    install.WriteOob(1, SeededOobBytes(1, 1));
    install.WriteOob(12, SeededOobBytes(2, 12));
    install.WriteOob(16, SeededOobBytes(3, 16));
    RecordingUi ui;
    RosterixEditor editor(install.dir.path(), ui);
    EXPECT_EQ(editor.fileList,
              (std::vector<std::string>{"zrob01 - Nation 1", "zrob16 - Nation 16"}));

    std::filesystem::remove(install.dir.path() / kSettingsFile);
    RosterixEditor bare(install.dir.path(), ui);
    EXPECT_EQ(bare.fileList,
              (std::vector<std::string>{"zrob01 - *NO INI FILE!*", "zrob12 - *NO INI FILE!*",
                                        "zrob16 - *NO INI FILE!*"}));
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(NationName(bare.settings, n), "*NO INI FILE!*");
}

TEST_F(CommandsTest, OpeningAFileOfTheWrongSizeKeepsTheLoadedOne) {
    Open(7, Decode(SeededOobBytes(4, 7)));
    const std::string caption = editor->Caption();
    // The size is wrong for an order of battle file, so the load must refuse it. SetList is needed
    // because the file was added after the editor had listed the folder.
    install.WriteOob(9, std::vector<uint8_t>(5000, 1));
    editor->SetList();
    ASSERT_EQ(editor->ListNation.back(), 9);
    EXPECT_FALSE(editor->OpenListEntry(int(editor->ListNation.size()) - 1));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message has to give the size found. The nation and the caption stay those of the file
    // opened earlier.
    EXPECT_NE(ui.messages[0].find("5000"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(editor->store.OobNation, 7);
    EXPECT_EQ(editor->Caption(), caption);
}

TEST_F(CommandsTest, RenationaliseAndReclassify) {
    zr::OobFile file = Decode(SeededOobBytes(5, 9));
    // One formation and one unit are moved to nation 3. That leaves 998 of each for nation 9, and
    // exactly one of each for the second call.
    file.formations[4].country = 3;
    file.units[8].nation = 3;
    Open(9, file);
    const std::vector<uint8_t> before = zr::EncodeOobFile(Record());
    // Renaming a nation to itself still counts what it matches, but must not change a byte.
    EXPECT_EQ(editor->RenationaliseNations("9", "9"), "Processed : 998 Units, 998 Formations");
    EXPECT_TRUE(zr::EncodeOobFile(Record()) == before);
    // The numbers come as typed text, and the leading zero in "07" does no harm.
    EXPECT_EQ(editor->RenationaliseNations("3", "07"), "Processed : 1 Units, 1 Formations");
    EXPECT_EQ(Record().units[8].nation, 7);
    EXPECT_EQ(Record().formations[4].country, 7);

    // The generated units may already include class 254. Moving them to class 1 first makes the
    // counts below exact: none, then two.
    for (int u = 1; u <= kLastUnit; ++u)
        if (Record().units[u].unitClass == 254) Record().units[u].unitClass = 1;
    EXPECT_EQ(editor->ReclassifyUnits("254", "3"), "Reclassified : 0");
    Record().units[10].unitClass = 254;
    Record().units[11].unitClass = 254;
    // Text that is not a number is read as 0, so both units end up in class 0.
    EXPECT_EQ(editor->ReclassifyUnits("254", "abc"), "Reclassified : 2 Units");
    EXPECT_EQ(Record().units[11].unitClass, 0);
}

// The keys are given in capitals and match names in any case. Only the first match is replaced,
// and the result is cut to 15 characters: "Sherman Firefly VC Mk.I" ends as "Sherman Firefly".
// Without the substring option the whole name must match, so "Tiger II" stays. An empty key
// changes nothing in substring mode.
TEST(SearchAndReplace, NameRules) {
    struct Case {
        const char* name;
        const char* key;
        const char* with;
        bool subString;
        const char* expected;
    } cases[] = {
        {"Pz IV", "PZ", "tank", true, "tank IV"},
        {"Pz IV Pz", "PZ", "x", true, "x IV Pz"},
        {"Sherman Firefly", "FIREFLY", "Firefly VC Mk.I", true, "Sherman Firefly"},
        {"M4 Sherman", "M4", "Medium Tank M4A3", true, "Medium Tank M4A"},
        {"Tiger", "TIGER", "Tiger I", false, "Tiger I"},
        {"Tiger II", "TIGER", "Tiger I", false, "Tiger II"},
        {"Tiger", "", "x", true, "Tiger"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceInName(c.name, c.key, c.with, c.subString), c.expected) << c.name;
}

// A whole-name replace of the empty name is how free slots get a name.
TEST_F(CommandsTest, WholeNameReplaceWithNoSearchTextNamesTheFreeSlots) {
    zr::OobFile file = Decode(SeededOobBytes(6, 7));
    SetName(file.units[20].name, "");
    SetName(file.units[21].name, "Pz IV");
    Open(7, file);
    // Both texts are trimmed. The search text becomes empty and matches slot 20, whose name is
    // empty, while "Pz IV" in slot 21 is not a whole-name match.
    editor->SearchAndReplace("  ", " Filler ", false);
    EXPECT_EQ(NameText(Record().units[20].name), "Filler");
    EXPECT_EQ(NameText(Record().units[21].name), "Pz IV");
    EXPECT_TRUE(ui.messages.empty());
    editor->SearchAndReplace("pz", "tank", true);
    EXPECT_EQ(NameText(Record().units[21].name), "tank IV");
}

TEST_F(CommandsTest, PasteOptionsShapeAUnitPaste) {
    zr::OobFile file = Decode(SeededOobBytes(7, 7));
    // Both units get the same class but different slopes, 10 to 15 and 20 to 25, so a pasted slope
    // can be told from one left alone.
    for (int u : {10, 20}) {
        file.units[u].unitClass = 13;
        for (int k = 0; k < 6; ++k)
            file.units[u].slope[k] = int8_t(u + k);
    }
    Open(7, file);
    editor->SelectSlot(10);
    editor->Copy();
    // The transfer was copied from the open file. Making it look like nation 3 gives the nation
    // option at the end something to decide.
    editor->unitTransfer.sourceNation = 3;
    editor->unitTransfer.record.nation = 3;
    editor->SelectSlot(20);
    // Both pages are copies, taken before the paste changes the live page. The source is built
    // straight from record 10, so texts are compared with texts.
    const UnitPage target = editor->unitPage;
    const UnitPage source = ShowUnit(Record().units[10]);

    editor->paste.options.PasteArmourOnly = true;
    editor->PasteTransferToPage();
    const std::vector<FieldSpec>& fields = UnitFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The era fields travel with the armour group. Every other edit must still show the
        // target's text, and the name is checked separately.
        const bool armour =
            fields[i].group == FieldGroup::Armour || fields[i].group == FieldGroup::Era;
        EXPECT_EQ(editor->unitPage.edits[i], armour ? source.edits[i] : target.edits[i])
            << fields[i].edit;
    }
    EXPECT_EQ(editor->unitPage.name, target.name);
    // The slopes are kept as six bytes beside the text edits, so the loop above does not cover
    // them.
    EXPECT_EQ(std::memcmp(editor->unitPage.slope, source.slope, 6), 0);

    editor->Restore();
    editor->paste.options = PasteOptions{};
    // With the option on, the pasted unit takes the open file's nation, 7. With it off, it keeps
    // nation 3 from the transfer.
    editor->paste.options.PasteAsTargetNation = true;
    editor->PasteTransferToPage();
    EXPECT_EQ(editor->unitPage.Edit("UnitNationEdit"), "7");
    editor->paste.options.PasteAsTargetNation = false;
    editor->PasteTransferToPage();
    EXPECT_EQ(editor->unitPage.Edit("UnitNationEdit"), "3");
}

TEST_F(CommandsTest, MoveEmptiesTheSourceAndKeepsSlotBytes) {
    zr::OobFile file = Decode(SeededOobBytes(8, 7));
    file.units[10].unitClass = 13;
    for (int k = 0; k < 6; ++k)
        file.units[10].slope[k] = int8_t(-k - 1);
    // The two slots get different values here to show that this byte belongs to the slot and does
    // not travel with the unit. The extra byte set on unit 20 is tested the same way.
    file.units[10].electronicWarfare = 5;
    file.units[20].electronicWarfare = 6;
    file.units[20].extra100080 = 7;
    // Points at the unit about to be moved. The move does not follow such references, so this slot
    // must still say 10 afterwards.
    file.formations[2].subunit[0] = 10;
    Open(7, file);
    // A copy, because the move empties the source slot that the target is compared with.
    const OobUnit moved = Record().units[10];
    editor->SelectSlot(10);
    // Queues the answer to the list in which the user picks the target slot.
    ui.picks = {20};
    ASSERT_TRUE(editor->Move());
    EXPECT_EQ(editor->CurrentUnit, 20);
    const OobUnit& source = Record().units[10];
    EXPECT_EQ(source.name[0], 0);
    EXPECT_EQ(source.nation, 0);
    // An emptied slot is not all zeros: its first year is 1 and its last month is 12.
    EXPECT_EQ(source.firstYear, 1);
    EXPECT_EQ(source.lastMonth, 12);
    EXPECT_EQ(source.electronicWarfare, 5);
    const OobUnit& target = Record().units[20];
    EXPECT_EQ(NameText(target.name), NameText(moved.name));
    EXPECT_EQ(std::memcmp(target.armour, moved.armour, 14), 0);
    EXPECT_EQ(std::memcmp(target.slope, moved.slope, 6), 0);
    EXPECT_EQ(target.electronicWarfare, 6);
    EXPECT_EQ(target.extra100080, 7);
    EXPECT_EQ(Record().formations[2].subunit[0], 10);

    // To itself, or cancelled: nothing.
    const std::vector<uint8_t> before = zr::EncodeOobFile(Record());
    ui.picks = {20};
    // After the move, slot 20 is the current one, so picking 20 means moving the unit onto itself.
    // The second call finds no pick left, which counts as cancelling.
    EXPECT_FALSE(editor->Move());
    EXPECT_FALSE(editor->Move());
    EXPECT_TRUE(zr::EncodeOobFile(Record()) == before);
}

TEST_F(CommandsTest, RefusedMoveChangesNothing) {
    zr::OobFile file = Decode(SeededOobBytes(9, 7));
    // A weapon on this class makes the unit invalid. The move must be refused before anything is
    // written, so the encoded record is compared as a whole, source and target alike.
    file.units[10].unitClass = 60; // a spotter plane: no weapons
    file.units[10].weapon[0] = 5;
    file.units[10].weapon[1] = file.units[10].weapon[2] = file.units[10].weapon[3] = 0;
    Open(7, file);
    const std::vector<uint8_t> before = zr::EncodeOobFile(Record());
    editor->SelectSlot(10);
    ui.picks = {20};
    EXPECT_FALSE(editor->Move());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(zr::EncodeOobFile(Record()) == before);
}

TEST_F(CommandsTest, APastedFormationTypeRulesTheSlotsAtOnce) {
    zr::OobFile file = Decode(SeededOobBytes(11, 7));
    file.formations[12].formType = 1; // a platoon
    file.formations[20].formType = 2; // a company holding that platoon
    // Slot value 1012 stands for formation 12, the platoon set above.
    file.formations[20].subunit[1] = 1012;
    file.formations[30].formType = 1; // the platoon pasted over
    Open(7, file);
    editor->ViewerChange(kPageFormations);
    editor->SelectSlot(20);
    editor->Copy();
    editor->SelectSlot(30);
    editor->PasteTransferToPage();
    // Nothing has been committed yet. The pasted type must already be in force on the page, or
    // slot 2 would still be judged by the rules for a platoon and its entry 1012 would not be
    // described as one.
    EXPECT_EQ(editor->CurrentFormationType, 2);
    EXPECT_EQ(editor->FormationSlotLabel(2).type, FormTypeName(1));
}

TEST_F(CommandsTest, PasteBufferManager) {
    Open(7, Decode(SeededOobBytes(10, 7)));
    PasteBuffers& p = editor->paste;
    // The buffers are longer than the 249 weapons of a file. CopyAll fills entries up to 249 and
    // must leave this later one untouched.
    p.weapons[300].used = true;
    SetNameText(p.weapons[300].record.name, "Kept");
    p.CopyAll(kPasteWeapons, Record(), 7);
    EXPECT_TRUE(p.weapons[249].used);
    EXPECT_EQ(NameText(p.weapons[300].record.name), "Kept");
    // Lines are indexed from 0 but numbered from 1, so entry 401 is found at index 400. The number
    // in brackets is the nation copied from.
    EXPECT_EQ(PasteBufferLines(p.weapons, editor->settings)[0],
              "001: Gun 1            [07]  Nation 7");
    EXPECT_EQ(PasteBufferLines(p.weapons, editor->settings)[400],
              "401: *Unused*         [..]  ...");

    p.CopyAll(kPasteUnits, Record(), 7);
    // Clear marks the entries as unused, so they are listed that way, but their records stay
    // behind.
    p.Clear();
    EXPECT_EQ(PasteBufferLines(p.units, editor->settings)[2], "003: *Unused*         [..]  ...");
    OobRecord& r = Record();
    const std::string copied = NameText(r.units[3].name);
    // An empty name would make the comparison after PasteAll prove very little.
    ASSERT_FALSE(copied.empty());
    SetNameText(r.units[3].name, "Renamed");
    p.PasteAll(kPasteUnits, r);
    EXPECT_EQ(NameText(r.units[3].name), copied) << "All after Clear pastes the records kept";

    WeaponTransfer t;
    SetNameText(t.record.name, "Mine");
    PasteFromEntry(p.weapons, 5, t); // an unused entry: the transfer stays
    EXPECT_EQ(NameText(t.record.name), "Mine");
    EXPECT_EQ(PasteStatusLabel(kPasteUnits, kActionCopy), "Select unit buffer to COPY to");
}

TEST_F(CommandsTest, FindWrapsToTheStart) {
    zr::OobFile file = Decode(SeededOobBytes(12, 7));
    SetName(file.units[12].name, "Tiger I");
    SetName(file.units[730].name, "King Tiger");
    SetName(file.units[1].name, "Panther");
    Open(7, file);
    // Starting at 500, the search meets slot 730 first. The next call runs off the end and wraps
    // to 12, and the third returns to 730.
    editor->SelectSlot(500);
    EXPECT_TRUE(editor->Find("tiger"));
    EXPECT_EQ(editor->CurrentUnit, 730);
    EXPECT_TRUE(editor->Find(" TIGER "));
    EXPECT_EQ(editor->CurrentUnit, 12);
    // " TIGER " is the same search as "tiger" once trimmed and compared without case, so the
    // history keeps one entry, in the spelling typed first.
    EXPECT_EQ(editor->findHistory, std::vector<std::string>{"tiger"});
    EXPECT_TRUE(editor->Find("tiger"));
    EXPECT_EQ(editor->CurrentUnit, 730);

    // The sole match is the slot already shown, and that does not count as a find. The slot stays
    // selected and the message gives the text in capitals.
    editor->SelectSlot(1);
    EXPECT_FALSE(editor->Find("panther"));
    EXPECT_EQ(editor->CurrentUnit, 1);
    EXPECT_EQ(ui.messages.back(), "Rosterix: Could not find a unit name containing PANTHER");
}

TEST_F(CommandsTest, SaveStatusAndFailure) {
    Open(7, Decode(SeededOobBytes(13, 7)));
    editor->Save();
    EXPECT_EQ(ui.LastStatus(), "Saved " + (install.OobDir() / "zrob007.obf").string());
    // The two commands write different names: Save uses zrob007.obf, while SaveCurrentFile uses
    // zrob07 without an extension.
    editor->SaveCurrentFile();
    EXPECT_EQ(ui.LastStatus(), "Saved " + (install.OobDir() / "zrob07").string());

    // Save As cuts the name to 12 characters and lists the folder again.
    ASSERT_TRUE(editor->SaveAs(install.OobDir() / "zrob0123456789.obf"));
    EXPECT_TRUE(std::filesystem::exists(install.OobDir() / "zrob01234567"));
    EXPECT_EQ(editor->store.OobNation, 7);

    // A save that cannot write says so, keeps the record and sets no status.
    SetNameText(Record().units[2].name, "Kept");
    std::filesystem::remove(install.OobDir() / "zrob007.obf");
    // A folder with the file's name makes the write fail without relying on access rights.
    std::filesystem::create_directory(install.OobDir() / "zrob007.obf");
    const std::size_t statuses = ui.statuses.size();
    editor->Save();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("File Save Error: Unable to write", 0), 0u) << ui.messages[0];
    EXPECT_EQ(ui.errors, ui.messages); // with the error icon
    EXPECT_EQ(ui.statuses.size(), statuses);
    EXPECT_EQ(NameText(Record().units[2].name), "Kept");
}

TEST_F(CommandsTest, DumpAllComesBackToTheOpenFile) {
    Open(7, Decode(SeededOobBytes(14, 7)));
    install.WriteOob(12, SeededOobBytes(15, 12));
    install.WriteOob(16, std::vector<uint8_t>(100, 0)); // damaged: too short
    // This change exists in memory alone. Dumping all nations loads other files on the way, so the
    // test shows that the open record comes back with its unsaved edit.
    SetNameText(Record().units[5].name, "Unsaved");
    // Yes means all nations. A single nation's dump, as in the golden test below, answers no.
    ui.answers = {true};
    editor->DumpCsv();
    EXPECT_TRUE(std::filesystem::exists(install.OobDir() / "zrobDUMP12unit.csv"));
    EXPECT_TRUE(std::filesystem::exists(install.OobDir() / "zrobDUMP07fmns.csv"));
    EXPECT_FALSE(std::filesystem::exists(install.OobDir() / "zrobDUMP01unit.csv"));
    EXPECT_FALSE(std::filesystem::exists(install.OobDir() / "zrobDUMP16unit.csv"));
    // Every file that does not load is reported as a load reports it, all
    // 48 in one box.
    ASSERT_EQ(ui.errors.size(), 1u);
    const std::string& box = ui.errors.front();
    EXPECT_EQ(box.rfind("File Load Error: Unable to find zrob001.obf\n", 0), 0u) << box;
    // Of 50 nations, 7 and 12 load, which leaves 48 lines joined by 47 line breaks.
    EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 47) << box;
    EXPECT_NE(box.find("\nzrob016.obf is 100 bytes long; an order of battle file is " +
                       std::to_string(zr::kOobFileSize) + " bytes. Nothing was loaded.\n"),
              std::string::npos)
        << box;
    EXPECT_EQ(editor->store.OobNation, 7);
    EXPECT_EQ(NameText(Record().units[5].name), "Unsaved");
    // Saving must go to nation 7's file. The last two checks would show it if the record had ended
    // up in nation 12's file.
    editor->Save();
    EXPECT_EQ(NameText(Decode(install.ReadOob(7)).units[5].name), "Unsaved");
    EXPECT_EQ(Decode(install.ReadOob(12)).units[5].nation, 12);
}

// Nation 7's dump against golden files; ZR_UPDATE_GOLDEN=1 rewrites them.
TEST_F(CommandsTest, CsvDumpMatchesGoldenFiles) {
    // Starts from zeros, not from seeded content, so the golden files contain nothing but the
    // values set here.
    zr::OobFile file{};
    // The comma and the quotes force the CSV writer to quote and escape this field.
    SetName(file.weapons[1].name, "7.92mm MG, \"42\"");
    file.weapons[1].weaponClass = 2;
    file.weapons[1].pen[1] = 3;
    SetName(file.units[1].name, "Pz IV F2");
    file.units[1].nation = 7;
    file.units[1].unitClass = 13;
    file.units[1].weapon[0] = 1;
    file.units[1].rounds[0][0] = 60;
    file.units[1].armour[0] = 50;
    file.units[1].cost = 120;
    file.units[1].icon = 1234;
    SetName(file.units[3].name, "");
    file.units[3].crew = 4; // no name: the unused line
    SetName(file.formations[2].name, "Pz Zug");
    file.formations[2].country = 7;
    file.formations[2].formType = 1;
    // The modifiers are stored as bytes, so -5 is kept as 251 and -25 as 231. The dump must cope
    // with negative values.
    file.formations[2].expMod = uint8_t(-5);
    file.formations[2].morMod = uint8_t(-25);
    file.formations[2].subunit[0] = 1;
    file.formations[2].subunit[1] = 1002;
    Open(7, file);
    ui.answers = {false};
    editor->DumpCsv();
    const std::filesystem::path golden = zrtest::SourceDir() / "oobeditor/tests/golden";
    const char* update = std::getenv("ZR_UPDATE_GOLDEN");
    for (const char* suffix : {"unit.csv", "wpns.csv", "fmns.csv"}) {
        const std::string name = CsvDumpFileName(7, suffix);
        const std::string text = zrtest::ReadText(install.OobDir() / name);
        // The update writes before the comparison below, so such a run compares each file with
        // itself. Look through the changed files before keeping them.
        if (update && std::string(update) == "1") {
            std::filesystem::create_directories(golden);
            zr::WriteFileAtomic(golden / name, text.data(), text.size());
        }
        EXPECT_EQ(text, zrtest::ReadText(golden / name)) << name;
    }
    EXPECT_EQ(ui.LastStatus(), "Text files written to " + install.OobDir().string());
}

// Steps behave differently at the two ends. Going up stops at the last slot, so 995 + 10 gives
// 999. Going down past slot 1 does nothing, so 7 - 10 stays at 7, while 11 - 10 reaches 1.
TEST_F(CommandsTest, ArrowsStepWithinTheSlots) {
    Open(7, Decode(SeededOobBytes(16, 7)));
    struct Case {
        int page, from, step, to;
    } cases[] = {
        {kPageUnits, 995, 10, 999},  {kPageUnits, 7, -10, 7},         {kPageUnits, 11, -10, 1},
        {kPageUnits, 999, 1, 999},   {kPageUnits, 1, -1, 1},          {kPageWeapons, 245, 10, 249},
        {kPageWeapons, 248, 1, 249}, {kPageFormations, 500, -1, 499},
    };
    for (const Case& c : cases) {
        editor->ViewerChange(c.page);
        editor->SelectSlot(c.from);
        editor->Step(c.step);
        EXPECT_EQ(editor->CurrentSlot(), c.to) << c.page << ": " << c.from << " " << c.step;
    }
    // The load page has no slots to step through. The last unit row left unit 1 selected, and it
    // must still be selected.
    editor->ViewerChange(kPageLoad);
    editor->Step(1);
    EXPECT_EQ(editor->CurrentUnit, 1);
}

TEST_F(CommandsTest, MarkedDeleteAndIconReset) {
    zr::OobFile file = Decode(SeededOobBytes(17, 7));
    // Unit 30 and formation 40 are the records marked for deletion. Unit 31 keeps its own nation
    // and serves as the one that must survive.
    file.units[30].nation = 3;
    file.units[30].electronicWarfare = 4;
    file.units[30].extra26080 = 5;
    file.units[30].extra100080 = 6;
    file.formations[40].country = 3;
    Open(7, file);
    editor->DeleteAllMarked("3", true, false);
    const OobUnit& u = Record().units[30];
    EXPECT_EQ(u.name[0], 0);
    EXPECT_EQ(u.crew, 0);
    EXPECT_EQ(u.icon, 0);
    // These three bytes belong to the slot and survive the deletion, while name, crew and icon are
    // wiped.
    EXPECT_EQ(u.electronicWarfare, 4);
    EXPECT_EQ(u.extra26080, 5);
    EXPECT_EQ(u.extra100080, 6);
    EXPECT_NE(Record().formations[40].name[0], 0) << "formations were not chosen";
    // The text "x3" still selects nation 3. The flags are the other way round this time, so
    // formations are deleted and units are left alone.
    editor->DeleteAllMarked("x3", false, true);
    EXPECT_EQ(Record().formations[40].name[0], 0);
    EXPECT_EQ(Record().formations[40].subunit[0], 0);
    EXPECT_NE(Record().units[31].name[0], 0);

    // The command asks first. A refusal must leave the winter icon different from the summer one,
    // which also shows that the second run really changed something.
    ui.answers = {false};
    editor->ResetAllIconsToSummer();
    EXPECT_NE(Record().units[31].winterIcon, Record().units[31].icon);
    ui.answers = {true};
    editor->ResetAllIconsToSummer();
    EXPECT_EQ(Record().units[31].winterIcon, Record().units[31].icon);
    EXPECT_EQ(Record().units[31].desertIcon, Record().units[31].icon);
}

// Whole files of random bytes, brought into the ranges a load takes: every
// slot of every page shows, describes and commits, and the file saves and
// dumps.
TEST(RandomFiles, EveryPageShowsAndCommits) {
    // Fixed seeds give the same bytes on every run, so a failure can be repeated. mt19937 yields
    // the same sequence on all platforms.
    for (unsigned seed : {21u, 22u, 23u}) {
        TestInstall install;
        std::mt19937 random(seed);
        std::vector<uint8_t> bytes(zr::kOobFileSize);
        for (uint8_t& b : bytes)
            b = uint8_t(random());
        zr::OobFile file = Decode(bytes);
        // Without this step the random values would lie outside what a load accepts, and the pages
        // would not be tested with a file as the editor holds it.
        BringIntoRange(file);
        install.WriteOob(7, zr::EncodeOobFile(file));
        RecordingUi ui;
        RosterixEditor editor(install.dir.path(), ui);
        ASSERT_TRUE(editor.OpenListEntry(0));
        for (int page : {kPageUnits, kPageWeapons, kPageFormations}) {
            editor.ViewerChange(page);
            for (int slot = 1; slot <= editor.LastSlot(); ++slot) {
                editor.SelectSlot(slot);
                if (page == kPageUnits) editor.UnitPageLabels();
                if (page == kPageFormations) {
                    for (int j = 1; j <= kFormationSlots; ++j)
                        editor.FormationSlotLabel(j);
                    // The result is not used. The call is there to show that the sum copes with
                    // any sub-unit numbers the random slots contain.
                    TotalCrew(editor.formationPage, editor.store.Record());
                }
                // Commits the page just shown, before the next slot is selected. Checks that fail
                // on valid but odd values would show up here.
                editor.Commit();
            }
        }
        editor.Save();
        ui.answers = {false};
        editor.DumpCsv();
        EXPECT_TRUE(std::filesystem::exists(install.OobDir() / "zrobDUMP07fmns.csv"));
        // Committing every slot must not change the file's length, which is fixed.
        EXPECT_EQ(install.ReadOob(7).size(), zr::kOobFileSize);
    }
}

TEST_F(CommandsTest, PickButtonsFillTheirEdits) {
    zr::OobFile file = Decode(SeededOobBytes(18, 7));
    file.formations[12].formType = 1; // a platoon: a valid sub-formation
    file.formations[20].formType = 2; // a company
    file.formations[21].formType = 1; // a platoon
    Open(7, file);
    struct Case {
        int page, slot;
        const char* edit;
        int kind;
        bool subFormation;
        int pick; // the index the list answers, or kPickCancelled
        const char* shown;
    } cases[] = {
        {kPageUnits, 5, "UnitWpn2Edit", kPickWeapon, false, 0, "0"},
        {kPageUnits, 5, "UnitWpn2Edit", kPickWeapon, false, 17, "17"},
        {kPageUnits, 5, "UnitClassEdit", kPickUnitClass, false, 44, "44"},
        {kPageWeapons, 3, "WeaponClassEdit", kPickWeaponClass, false, 11, "11"},
        {kPageFormations, 20, "FormSlot4Edit", kPickFormation, true, 12, "1012"},
        {kPageFormations, 20, "FormSlot4Edit", kPickUnit, false, 33, "33"},
        {kPageFormations, 21, "FormSlot4Edit", kPickFormation, true, 12, "unchanged"},
        {kPageFormations, 20, "FormTypeEdit", kPickFormationType, false, 3, "3"},
        {kPageFormations, 1, "FormTypeEdit", kPickFormationType, false, 2, "5"},
    };
    for (const Case& c : cases) {
        editor->ViewerChange(c.page);
        editor->SelectSlot(c.slot);
        // Refers to the live edit of the page, so it sees what PickInto writes. It is fetched
        // after SelectSlot, when the page shows the right record.
        std::string& text = c.page == kPageUnits     ? editor->unitPage.Edit(c.edit)
                            : c.page == kPageWeapons ? editor->weaponPage.Edit(c.edit)
                                                     : editor->formationPage.Edit(c.edit);
        const std::string before = text;
        ui.picks = {c.pick};
        editor->PickInto(c.edit, c.kind, c.subFormation);
        EXPECT_EQ(text, std::string(c.shown) == "unchanged" ? before : c.shown)
            << c.edit << " on slot " << c.slot;
        // A cancelled pick changes nothing.
        const std::string picked = text;
        ui.picks = {kPickCancelled};
        editor->PickInto(c.edit, c.kind, c.subFormation);
        // Formation 1 is left out of the comparison after a cancel, because its type is governed
        // by its own rule.
        if (c.slot != 1) {
            EXPECT_EQ(text, picked) << c.edit;
        }
    }
    // The last row worked on formation 1, so the type in force must be 5 as well, not merely the
    // text in the edit.
    EXPECT_EQ(editor->CurrentFormationType, 5);
}
