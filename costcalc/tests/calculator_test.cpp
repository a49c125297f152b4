// The calculator's files: loading, saving the cost column, the batch over a
// nation set, Find and the settings file, in temporary installations.
#include "common/ini.h"
#include "common/oobfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "costcalc/core/calculator.h"
#include "costcalc/core/costrun.h"
#include "costcalc/tests/scriptedcalculatordialogs.h"
#include "costcalc/tests/testoob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>

using namespace tallyon;
using namespace tallyontest;
namespace fs = std::filesystem;

namespace {

// Returns the whole file as one string whose indexes serve as file offsets: CostIn and
// InCostColumn count on that, and the tests compare files by comparing these strings.
std::string Bytes(const fs::path& file) {
    return zrtest::ReadText(file);
}

// Creates the parent folder first, because an ofstream does not make folders and names such as
// "ZROBSET/obat004.obf" need one. Binary mode keeps the bytes as given. The stream is a temporary
// that closes at the end of the statement, so the file is complete when this returns.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads the 16-bit cost of a slot, low byte first: slot 12 is at 72080 + 24 = 72104, and the bytes
// 50, 0 give 50. The casts to uint8_t keep a char above 127 from turning negative. The string must
// reach past the slot, as nothing checks the index here.
uint16_t CostIn(const std::string& bytes, int slot) {
    const std::size_t at = 72080 + 2 * std::size_t(slot);
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

// The column is 2000 bytes, two for each of the slots 0 to 999; the end offset 74080 is already
// outside it.
bool InCostColumn(std::size_t offset) {
    return offset >= 72080 && offset < 74080;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary
// installation and with dialogs that have nothing scripted or recorded yet.
class CalculatorFiles : public testing::Test {
  protected:
    // The folder has to exist before a test copies files into it or lists it.
    // SettingsFileAndDebugLog writes its settings file to the same place by the relative path
    // "game data/oobs".
    void SetUp() override {
        oobs_ = dir_.path() / "game data" / "oobs";
        fs::create_directories(oobs_);
    }
    // Writes a sample image under a name that may include a subfolder, replacing a file already
    // there. The edition of the image is the caller's choice and is not taken from the name, so a
    // test can make the two disagree.
    fs::path Oob(const std::string& name, Edition edition = Edition::Tevor) {
        const fs::path file = oobs_ / name;
        WriteBytes(file, SampleOobImage(edition));
        return file;
    }
    // A calculator with `file` loaded through the dialog.
    Calculator Loaded(const fs::path& file) {
        // The path is queued in the scripted dialogs before LoadOb asks for it. A failed load is
        // reported by EXPECT_TRUE but does not end the test, which then goes on with a calculator
        // that has no file.
        Calculator calculator(dir_.path());
        dialogs_.files.push_back(file.string());
        EXPECT_TRUE(calculator.LoadOb(dialogs_));
        return calculator;
    }

    zrtest::TempDir dir_;
    fs::path oobs_;
    ScriptedCalculatorDialogs dialogs_;
};

// Loads one good file, then offers files of a wrong size, a missing file and a folder. After each
// wrong-sized file the calculator must look exactly as it did after the good one.
TEST_F(CalculatorFiles, OnlyWholeOrdersOfBattleLoad) {
    const fs::path good = Oob("zrob016.obf");
    Calculator calculator = Loaded(good);
    EXPECT_EQ(calculator.fileNameText, "Tevor OOB zrob016.obf");
    EXPECT_EQ(calculator.statusText, "Tevor OOB zrob016.obf loaded");
    EXPECT_EQ(calculator.infoText, "Sample order of battle");
    // Copies, not references: they hold the state after the good load, so a later change to the
    // sheet shows up in the comparison.
    const std::vector<CostRow> grid = calculator.sheet.costGrid;
    const std::vector<uint8_t> image = calculator.sheet.image;

    // The box keeps its words and names the file and the reason below them.
    struct Case {
        const char* name;
        // The sizes are one byte short (191080 - 1), too long, and empty.
        std::size_t size;
        std::string reason;
    } cases[] = {
        {"obat001.obf", 191079, "it has 191079 bytes; an order of battle has 191080"},
        {"obat002.obf", 200000, "it has 200000 bytes; an order of battle has 191080"},
        {"obat003.obf", 0, "it has 0 bytes; an order of battle has 191080"},
    };
    // Builds the whole expected box, so a test of one reason also checks the path before it and
    // the closing sentence after it.
    auto message = [&](const std::string& name, const std::string& reason) {
        return "Could not Load\n" + (oobs_ / name).string() + ": " + reason +
               ". The file loaded before stays loaded.";
    };
    for (const Case& c : cases) {
        // A Vex image under an obat name, while the loaded file is Tevor: a load that failed only
        // after it had set the edition would be caught by the edition check below.
        std::vector<uint8_t> bytes = SampleOobImage(Edition::Vex);
        // Cuts the image for the smaller sizes and fills up with bytes of 7 for the larger one.
        bytes.resize(c.size, 7);
        WriteBytes(oobs_ / c.name, bytes);
        // Without this the errors of earlier cases would still be in the list, which is compared
        // as a whole with a single message.
        dialogs_.errors.clear();
        dialogs_.files.push_back((oobs_ / c.name).string());
        EXPECT_FALSE(calculator.LoadOb(dialogs_)) << c.name;
        EXPECT_EQ(dialogs_.errors, std::vector<std::string>{message(c.name, c.reason)});
        // The earlier file, its name, its edition and the grids stay.
        EXPECT_EQ(calculator.loadedFileName, good);
        EXPECT_EQ(calculator.sheet.edition, Edition::Tevor);
        EXPECT_EQ(calculator.fileNameText, "Tevor OOB zrob016.obf");
        EXPECT_TRUE(calculator.sheet.image == image);
        EXPECT_TRUE(calculator.sheet.costGrid == grid);
        EXPECT_EQ(fs::file_size(oobs_ / c.name), +c.size); // not cut or padded
    }
    dialogs_.files.push_back((oobs_ / "missing.obf").string());
    EXPECT_FALSE(calculator.LoadOb(dialogs_));
    EXPECT_EQ(dialogs_.errors.back(), message("missing.obf", "it does not exist"));
    // A path that exists but is a folder gets its own reason, different from the one for a missing
    // file.
    dialogs_.files.push_back(oobs_.string());
    EXPECT_FALSE(calculator.LoadOb(dialogs_));
    EXPECT_EQ(dialogs_.errors.back(), "Could not Load\n" + oobs_.string() +
                                          ": it is a folder, not a file. The file loaded before "
                                          "stays loaded.");
}

// Each image is written as Tevor, Oob's default, so a Vex result can only come from the path. The
// third case has a Vex file name in a ZROBSET folder and must be Tevor: the folder outranks the
// name. The fourth shows that the case of the letters does not matter.
TEST_F(CalculatorFiles, EditionFromThePath) {
    struct Case {
        const char* relative;
        Edition edition;
    } cases[] = {{"zrob016.obf", Edition::Tevor},
                 {"obat004.obf", Edition::Vex},
                 {"ZROBSET/obat004.obf", Edition::Tevor},
                 {"Vex/OBAT004.OBF", Edition::Vex}};
    for (const Case& c : cases) {
        Calculator calculator = Loaded(Oob(c.relative));
        EXPECT_EQ(calculator.sheet.edition, c.edition) << c.relative;
        // The scale table must be filled with the class names of the edition found, not just the
        // edition field set.
        EXPECT_EQ(calculator.sheet.scales[255].name, ClassName(c.edition, 255));
    }
}

TEST_F(CalculatorFiles, SaveWritesOnlyTheCostColumn) {
    const fs::path file = Oob("zrob016.obf");
    const std::string before = Bytes(file);
    Calculator calculator = Loaded(file);
    // One scripted No for the first save. The second save has no answer queued and is expected to
    // write, so the scripted dialogs have to say Yes by then.
    dialogs_.answers = {false};
    calculator.SaveOob(dialogs_);
    EXPECT_EQ(Bytes(file), before); // No writes nothing
    EXPECT_EQ(dialogs_.questions.back(), "Overwrite this OOB?");

    // A free slot with a stale cost gets 0.
    zr::OobUnitType stale{};
    // The 77 goes into the image in memory after loading, not into the file. A save that copied
    // the image as it stands would therefore write 77 to slot 40.
    stale.cost = 77;
    zr::WriteOobUnitType(calculator.sheet.image.data(), 40, stale);
    calculator.SaveOob(dialogs_);
    EXPECT_EQ(calculator.statusText, "OB File Written OK");
    EXPECT_TRUE(dialogs_.errors.empty());
    const std::string after = Bytes(file);
    ASSERT_EQ(after.size(), zr::kOobFileSize);
    // Row u of the grid belongs to slot u of the file. A free slot has an empty scaled cell, which
    // stands for 0 here and must not reach std::stoi, since that throws on empty text.
    for (int u = 1; u < kCostRows; ++u) {
        const std::string& scaled = calculator.sheet.costGrid[u][kColScaled];
        EXPECT_EQ(CostIn(after, u), scaled.empty() ? 0 : std::stoi(scaled)) << u;
    }
    EXPECT_EQ(CostIn(after, 40), 0);
    // A fixed figure beside the loop: the loop compares the file with the grid and would also pass
    // if both were wrong in the same way.
    EXPECT_EQ(CostIn(after, 12), 50);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // ASSERT stops at the first differing byte; 189080 bytes lie outside the column, and a
        // shifted file would otherwise report a failure for nearly all of them.
        if (!InCostColumn(i)) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
}

TEST_F(CalculatorFiles, FailedSaveLeavesTheFile) {
    const fs::path file = Oob("zrob016.obf");
    const std::string before = Bytes(file);
    Calculator calculator = Loaded(file);
    // The write bits go but the read bits stay, so that Bytes can still read the file for the
    // comparison afterwards.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    calculator.SaveOob(dialogs_);
    EXPECT_EQ(dialogs_.errors,
              std::vector<std::string>{"FILE WRITE ERROR!!\n" + file.string() +
                                       ": the file is read-only. The file on disk was not "
                                       "changed."});
    EXPECT_EQ(Bytes(file), before);
    EXPECT_NE(calculator.statusText, "OB File Written OK");

    // A folder that is gone: the write fails as a whole.
    fs::permissions(file, fs::perms::owner_all);
    calculator.loadedFileName = dir_.path() / "no such folder" / "zrob016.obf";
    std::string reason;
    // Called directly and not through SaveOob: there is no question and no box, and the cause
    // comes back in the string, here in the system's own words for a missing path.
    EXPECT_FALSE(calculator.WriteCostsToOob(&reason));
    EXPECT_EQ(reason, "No such file or directory");
}

// The nations of the starter installation's sources (install/oob/nations.csv:
// one line a nation after its header and comments).
std::size_t StarterNationCount() {
    std::ifstream list(zrtest::SourceDir() / "install" / "oob" / "nations.csv");
    std::size_t lines = 0;
    std::string line;
    // Adds 1 for a line that is neither empty nor a comment. The test for empty comes first, so
    // line[0] is read only where there is a character.
    while (std::getline(list, line))
        lines += !line.empty() && line[0] != '#';
    // If the list cannot be opened, lines is 0 and the unsigned subtraction wraps to a huge
    // number. The size check in the test below then fails and does not pass on an empty set.
    return lines - 1; // the header
}

// Runs the batch on copies of the real starter files with one left out. A missing number must be
// reported at the end without stopping the batch, and the other files must be rewritten.
TEST_F(CalculatorFiles, TevorBatchOverTheStarterSet) {
    const fs::path starter = zrtest::GameDir() / "game data" / "oobs";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(starter)) {
        if (!entry.is_regular_file()) continue;                 // the launcher's set folders
        if (entry.path().filename() == "zrob002.obf") continue; // left out: reported missing
        fs::copy_file(entry.path(), oobs_ / entry.path().filename());
        names.push_back(entry.path().filename().string());
    }
    // One less than the nation list because of the file left out above. ASSERT, since the expected
    // report names that file alone and would be wrong for a set with further gaps.
    ASSERT_EQ(names.size(), StarterNationCount() - 1);
    std::map<std::string, std::string> before;
    for (const std::string& name : names)
        before[name] = Bytes(oobs_ / name);

    Calculator calculator = Loaded(oobs_ / "zrob016.obf");
    dialogs_.answers = {false};
    calculator.BatchCalc(dialogs_);
    EXPECT_TRUE(dialogs_.messages.empty()); // No: nothing done

    calculator.BatchCalc(dialogs_);
    EXPECT_EQ(dialogs_.questions.back(), "Calculate and save entire Tevor OOB set?");
    EXPECT_TRUE(dialogs_.errors.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const std::string& done = dialogs_.messages[0];
    // The whole text is compared, so a second missing name would fail. The report spells the name
    // with a capital Z although the files on disk start with a small one.
    EXPECT_EQ(done, "OOB Batch Calculation - Job Complete\nNo file for: Zrob002.obf");
    // The count still reaches 36 of 36: the missing file does not cut the progress short.
    EXPECT_EQ(dialogs_.progress.back(), std::make_pair(36, 36));
    // The starter files are written in place, under the names they have.
    for (const std::string& name : names) {
        const std::string after = Bytes(oobs_ / name);
        EXPECT_NE(after, before[name]) << name;
        EXPECT_EQ(after.size(), zr::kOobFileSize);
    }
    // As many entries as were copied in: the batch has left no temporary file and no second copy
    // under another spelling.
    EXPECT_EQ(std::distance(fs::directory_iterator(oobs_), fs::directory_iterator()),
              std::ptrdiff_t(names.size()));
    // The batch ends with the last file of the set loaded.
    EXPECT_EQ(calculator.loadedFileName.filename(), *std::max_element(names.begin(), names.end()));
}

TEST_F(CalculatorFiles, VexBatchEndsAtTheFirstMissingNumber) {
    std::vector<fs::path> files;
    for (int n = 1; n <= 5; ++n)
        files.push_back(Oob("obat00" + std::to_string(n) + ".obf", Edition::Vex));
    // The third file is the loaded one, yet file 1 has to change too: the batch starts at the
    // beginning of the set, not at the loaded file.
    Calculator calculator = Loaded(files[2]);
    const std::string untouched = Bytes(files[0]);
    calculator.BatchCalc(dialogs_);
    EXPECT_EQ(dialogs_.questions.back(), "Calculate and save entire Vex OOB set?");
    EXPECT_TRUE(dialogs_.errors.empty());
    // No missing file is named here, unlike in the Tevor batch: the first gap, number 6, is the
    // end of a Vex set and not an omission.
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"OOB Batch Calculation - Job Complete"});
    // The total stays 99 although the set ends after five files.
    EXPECT_EQ(dialogs_.progress.back(), std::make_pair(5, 99));
    EXPECT_NE(Bytes(files[0]), untouched);
    EXPECT_EQ(CostIn(Bytes(files[4]), 12), 50);
    EXPECT_EQ(calculator.loadedFileName.filename(), "obat005.obf");
}

TEST_F(CalculatorFiles, BatchStopsAtAFileThatFails) {
    for (int n : {1, 2, 3})
        Oob("zrob00" + std::to_string(n) + ".obf");
    // File 2 is cut short so that it fails between two good files: file 1 must be rewritten and
    // file 3 must stay as it is.
    fs::resize_file(oobs_ / "zrob002.obf", 1000);
    const std::string third = Bytes(oobs_ / "zrob003.obf");
    Calculator calculator = Loaded(oobs_ / "zrob001.obf");
    calculator.BatchCalc(dialogs_);
    // A failure with the error icon, saying that file 1 was already
    // rewritten.
    EXPECT_EQ(dialogs_.errors,
              std::vector<std::string>{
                  "Couldn't load " + (oobs_ / "zrob002.obf").string() +
                  " - batch operation aborted\nit has 1000 bytes; an order of battle has "
                  "191080.\n1 file of the set had already been written with its new costs."});
    // The closing message is expected after an abort as well; it is the error box that carries the
    // failure.
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"OOB Batch Calculation - Job Complete"});
    EXPECT_EQ(Bytes(oobs_ / "zrob003.obf"), third);
    EXPECT_EQ(calculator.loadedFileName.filename(), "zrob001.obf");

    // A write that fails stops it too.
    fs::resize_file(oobs_ / "zrob002.obf", zr::kOobFileSize);
    fs::permissions(oobs_ / "zrob002.obf", fs::perms::owner_read);
    dialogs_.errors.clear();
    // This run rewrites file 1 once more and still reports 1 file, not 2: the count starts afresh
    // with each batch.
    calculator.BatchCalc(dialogs_);
    EXPECT_EQ(dialogs_.errors,
              std::vector<std::string>{"FILE WRITE ERROR!! - batch operation aborted\n" +
                                       (oobs_ / "zrob002.obf").string() +
                                       ": the file is read-only. The file on disk was not "
                                       "changed.\n1 file of the set had already been written "
                                       "with its new costs."});
    EXPECT_EQ(Bytes(oobs_ / "zrob003.obf"), third);
}

// A batch stopped by a file that does not load says how many files of the
// set it had rewritten before: none, one, or all the files before it.
TEST_F(CalculatorFiles, AStoppedBatchCountsTheFilesItRewrote) {
    const std::vector<int>& set = TevorBatchNumbers();
    const struct Case {
        // The index is also the number of files before the bad one, and so the count the message
        // must give: index 33 means 33 files rewritten.
        int failing; // index in the set of the file cut short
        const char* tail;
    } cases[] = {
        {0, "No file of the set had been written yet."},
        {1, "1 file of the set had already been written with its new costs."},
        {33, "33 files of the set had already been written with their new costs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Clears the folder, so the files of one case cannot take part in the next.
        for (const auto& entry : fs::directory_iterator(oobs_))
            fs::remove(entry.path());
        char name[32];
        for (int i = 0; i <= c.failing; ++i) {
            // Pads the number to three digits, so 2 gives "zrob002.obf". After the loop the buffer
            // still holds the last name, which is the file cut short below.
            std::snprintf(name, sizeof name, "zrob%3.3d.obf", set[std::size_t(i)]);
            Oob(name);
        }
        fs::resize_file(oobs_ / name, 1000);
        dialogs_.errors.clear();
        dialogs_.messages.clear();
        // Nation 10 is no member of the set.
        Calculator calculator = Loaded(Oob("zrob010.obf"));
        calculator.BatchCalc(dialogs_);
        ASSERT_EQ(dialogs_.errors.size(), 1u);
        // The start and the end of the message are checked; the reason between them is covered by
        // BatchStopsAtAFileThatFails.
        EXPECT_TRUE(dialogs_.errors[0].starts_with("Couldn't load " + (oobs_ / name).string() +
                                                   " - batch operation aborted\n"))
            << dialogs_.errors[0];
        EXPECT_TRUE(dialogs_.errors[0].ends_with(std::string("\n") + c.tail)) << dialogs_.errors[0];
    }
}

// Random bytes of an order of battle's size: neither the dialog nor the
// batch takes them, and no cost is written into them.
TEST_F(CalculatorFiles, RandomBytesOfTheRightSizeAreRefusedAndNotWritten) {
    for (int n : {1, 3})
        Oob("zrob00" + std::to_string(n) + ".obf");
    // The seed is fixed and the standard defines the generator's output, so each run tests the
    // same bytes.
    std::mt19937 random(4);
    // Exactly the right size, so that the check of the length passes and the refusal has to come
    // from the content.
    std::vector<uint8_t> noise(zr::kOobFileSize);
    for (uint8_t& b : noise)
        b = uint8_t(random());
    WriteBytes(oobs_ / "zrob002.obf", noise);
    const std::string damaged = Bytes(oobs_ / "zrob002.obf");
    Calculator calculator = Loaded(oobs_ / "zrob001.obf");

    dialogs_.files.push_back((oobs_ / "zrob002.obf").string());
    EXPECT_FALSE(calculator.LoadOb(dialogs_));
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    // The box's first line is the program's own words; the file and the
    // first bad record follow.
    EXPECT_EQ(dialogs_.errors[0].rfind("Could not Load\n", 0), 0u) << dialogs_.errors[0];
    EXPECT_NE(dialogs_.errors[0].find("zrob002.obf is damaged: "), std::string::npos)
        << dialogs_.errors[0];
    EXPECT_EQ(calculator.loadedFileName.filename(), "zrob001.obf");

    const std::string third = Bytes(oobs_ / "zrob003.obf");
    dialogs_.errors.clear();
    calculator.BatchCalc(dialogs_);
    // ASSERT, because errors[0] is read in the next lines.
    ASSERT_FALSE(dialogs_.errors.empty());
    EXPECT_EQ(dialogs_.errors[0].rfind("Couldn't load " + (oobs_ / "zrob002.obf").string() +
                                           " - batch operation aborted\n",
                                       0),
              0u)
        << dialogs_.errors[0];
    EXPECT_NE(dialogs_.errors[0].find("is damaged: "), std::string::npos);
    EXPECT_EQ(Bytes(oobs_ / "zrob002.obf"), damaged);
    EXPECT_EQ(Bytes(oobs_ / "zrob003.obf"), third);
}

TEST_F(CalculatorFiles, CancelStopsAfterTheCurrentFile) {
    for (int n : {1, 2, 3})
        Oob("obat00" + std::to_string(n) + ".obf", Edition::Vex);
    const std::string third = Bytes(oobs_ / "obat003.obf");
    Calculator calculator = Loaded(oobs_ / "obat001.obf");
    // The cancel comes with the second progress step. That file is still completed and stays
    // loaded, and the third is never touched.
    dialogs_.cancelAfter = 2;
    calculator.BatchCalc(dialogs_);
    EXPECT_EQ(dialogs_.progress.back(), std::make_pair(2, 99));
    EXPECT_EQ(Bytes(oobs_ / "obat003.obf"), third);
    EXPECT_EQ(calculator.loadedFileName.filename(), "obat002.obf");
}

TEST_F(CalculatorFiles, SettingsFileAndDebugLog) {
    const fs::path file = Oob("zrob016.obf");
    struct Case {
        // Null means that no settings file exists. The filter index is then 1, the Tevor filter,
        // as with FileMode=0; FileMode=1 selects 0, the Vex filter. The section is found as
        // [Options] and as [options].
        const char* settings;
        int selectedFilter;
        bool log;
    } cases[] = {{nullptr, 1, false},
                 {"[Options]\nFileMode=1\n", 0, false},
                 {"[options]\ndebugtext=1\nFileMode=0\n", 1, true}};
    for (const Case& c : cases) {
        // The three cases share one folder, so a settings file or log left by the case before
        // would decide the result. fs::remove does not fail when the file is absent.
        fs::remove(oobs_ / "Tallyon.INI");
        fs::remove(oobs_ / "ZRQDebug.txt");
        // Written before Loaded, because that call both builds the calculator and opens the dialog
        // whose filter is checked.
        if (c.settings) dir_.Write("game data/oobs/Tallyon.INI", c.settings);
        Calculator calculator = Loaded(file);
        EXPECT_EQ(+dialogs_.selectedFilter, +c.selectedFilter);
        EXPECT_EQ(dialogs_.openFolder, oobs_);
        EXPECT_EQ(dialogs_.filters,
                  (std::vector<std::string>{"Vex OB Files|obat*.obf", "Tevor OB Files|zrob*.obf"}));
        EXPECT_EQ(fs::exists(oobs_ / "ZRQDebug.txt"), +c.log);
        if (c.log) {
            calculator.Recalculate();
            EXPECT_EQ(calculator.statusText, "Points Recalculated");
            // File and memory must match after a second calculation, so the file holds the last
            // run alone and not both.
            EXPECT_EQ(zrtest::ReadText(oobs_ / "ZRQDebug.txt"), calculator.sheet.log.text);
        }
    }
}

// The search starts below the current row and wraps past the end to row 0. From row 5, "tank"
// passes "Name" and finds row 1. The text may stand anywhere in the name, as in "Tankette". A
// match in the current row does not count: from row 2, "squad" gives -1. Empty text gives -1 too,
// and a current row of -1 starts at the top.
TEST(Find, WrapsAndIgnoresCase) {
    const std::vector<std::string> names = {"Name",   "Tiger Tank", "Rifle Squad",
                                            "UNUSED", "Light tank", "Tankette"};
    struct Case {
        int current;
        const char* text;
        int row;
    } cases[] = {
        {0, "tank", 1},  {1, "tank", 4},   {4, "TANK", 5}, {5, "tank", 1}, // wraps
        {1, "squad", 2}, {2, "squad", -1}, {3, "", -1},    {3, "zzz", -1},
        {5, "name", 0},  {-1, "rifle", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNameRow(names, c.current, c.text), +c.row) << c.current << " " << c.text;
}

} // namespace
