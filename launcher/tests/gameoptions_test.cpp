// The launcher's options against seed settings files: what start-up shows
// and leaves in the file, the edits, the range cycle, the factory reset and
// the forced values.
#include "common/ini.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "launcher/core/gameoptions.h"
#include "launcher/core/texts.h"
#include "launcher/tests/recordinghost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

using namespace setwick;
using setwick::test::RecordingPrompts;
using setwick::test::RecordingSystem;

namespace {

// Relative to the installation folder: tests join it to the temporary folder's path, both to write
// the seed and to read the file back from disk.
constexpr const char* kSettings = "game data/QUILLGAME.INI";

// An installation folder with a seed settings file (none when null) and a
// settings file of the order-of-battle editor naming a few nations.
struct Launcher {
    // The order of these members matters. options is initialised from dir, nations, prompts and
    // system, so they must be declared above it; they are then also destroyed after it.
    zrtest::TempDir dir;
    NationTable nations;
    RecordingPrompts prompts;
    RecordingSystem system;
    // Built before the constructor body writes any file, so construction cannot have seen the
    // seed. A test has to call StartUp() before it looks at captions or makes changes.
    GameOptions options{dir.path(), nations, prompts, system};

    // A null seed leaves the settings file absent, while "" writes an empty one. In these tests
    // version 0 stands for no Windows version found, 1 for XP, 2 for Vista or 7 and 3 for Windows
    // 8 or later.
    explicit Launcher(const char* seed, int screenWidth = 1280, int version = 0) {
        std::filesystem::create_directories(dir.path() / "game data");
        if (seed) dir.Write(kSettings, seed);
        // The number after "ryq" is the number the settings file stores for a player:
        // ZRQPlayer0=16 is captioned "Germany". Numbers without a line here, such as 91, have an
        // empty caption.
        dir.Write("rosterix/qztevor.ini", "[NationNames]\nryq7=Britain\nryq11=Soviet Union\n"
                                          "ryq12=USA\nryq16=Germany\nryq20=Unused\n");
        // Set after options already exists, which works because the tests call StartUp() later.
        // Anything else a test wants on system, such as the environment or the system name, has to
        // be set before StartUp() as well.
        system.screenWidth = screenWidth;
        system.version = version;
    }
    // Reads the file itself and not the options object, so a test can tell a shown value from a
    // stored one. A missing file, section or key gives -12345. The section name matches in either
    // case: a value seeded under [Screen] is found through "screen".
    int File(const char* section, const char* key) const {
        return zr::IniReadInt(dir.path() / kSettings, section, key, -12345);
    }
    // The recorder keeps a message as title, colon and text in one string, so the whole string is
    // compared and other messages are not counted.
    long SmallDesktopMessages() const {
        return std::count(prompts.messages.begin(), prompts.messages.end(),
                          std::string(texts::kInformationTitle) + ": " + texts::kSmallDesktop);
    }
};

struct KeyValue {
    const char* section;
    const char* key;
    int value; // -12345: not in the file
};

// One start of the launcher. The seed, screen width and version are the input; the captions, file
// values, message count and button state are what must hold after StartUp(). A caption and a file
// value for the same option may differ on purpose.
struct StartCase {
    const char* name;
    // Null means that no settings file exists before the start.
    const char* seed;
    int screenWidth;
    int version;
    std::vector<std::pair<Option, std::string>> captions;
    std::vector<KeyValue> file;
    int smallDesktopMessages;
    bool dxEnabled;
};

// GoogleTest finds this overload through the parameter's namespace and uses it in failure output,
// where it would otherwise dump the struct's raw bytes. It has to stay in the same namespace as
// StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty because the Launcher needs values from the parameter and is therefore built in the test
// body.
class StartUpTest : public ::testing::TestWithParam<StartCase> {};

// A start shows the normalised values and leaves the file as it was; only
// the small-desktop rule, which says so, and version keys that differ are
// written.
TEST_P(StartUpTest, ShowsTheNormalisedValuesAndLeavesTheFile) {
    const StartCase& c = GetParam();
    Launcher l(c.seed, c.screenWidth, c.version);
    l.options.StartUp();
    // The option is printed as its number, which identifies the failing row of the caption list.
    for (const auto& [option, caption] : c.captions)
        EXPECT_EQ(l.options.Caption(option), caption) << int(option);
    // A value of -12345 in the table asserts that the start did not create the key.
    for (const KeyValue& kv : c.file)
        EXPECT_EQ(l.File(kv.section, kv.key), kv.value) << kv.key;
    EXPECT_EQ(l.SmallDesktopMessages(), c.smallDesktopMessages);
    // The line before counts the small-desktop message alone. Comparing the total as well makes
    // any other message, such as a report of an unreadable file, fail the case.
    EXPECT_EQ(l.prompts.messages.size(), std::size_t(c.smallDesktopMessages));
    EXPECT_EQ(l.options.DirectXButtonEnabled(), c.dxEnabled);
    // The whole text is compared only where no write is expected. A small-desktop correction
    // changes the width or mode, and a non-zero version may add the two version keys, so those
    // cases rely on the single values checked above.
    if (c.smallDesktopMessages == 0 && c.version == 0) {
        if (c.seed)
            EXPECT_EQ(zrtest::ReadText(l.dir.path() / kSettings), c.seed);
        else
            EXPECT_FALSE(std::filesystem::exists(l.dir.path() / kSettings));
    }
}

// Several rows show one value and keep another. Year 50 is captioned 1946, the last in the list,
// and month 14 becomes December, but the file still holds 50 and 14. Version 2 shows GDI although
// UseDXInWindows stays 1. The version keys exclude each other: version 2 gives
// WindowsVistaOrHigher=1 and Windows8=0, version 3 the reverse, and version 0 creates neither. A
// range code of 5 shows "Hexes", whereas a missing one shows "Yards". The last lambda turns the
// row name into the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SeedFiles, StartUpTest,
    ::testing::Values(
        StartCase{"OddWidthBecomes640",
                  "[Screen]\nScreenWidth=700\n",
                  1280,
                  0,
                  {{Option::ScreenWidth, "640 x 480"}},
                  {{"screen", "ScreenWidth", 700}},
                  0,
                  true},
        StartCase{"DesktopKept",
                  "[Screen]\nScreenWidth=9999\n",
                  1280,
                  0,
                  {{Option::ScreenWidth, "Desktop"}},
                  {{"screen", "ScreenWidth", 9999}},
                  0,
                  true},
        StartCase{"SmallDesktopForces640FullScreen",
                  "[Screen]\nScreenWidth=800\nLaunchInFullScreen=0\n",
                  640,
                  0,
                  {{Option::ScreenWidth, "640 x 480"}, {Option::LaunchInFullScreen, "Full Screen"}},
                  {{"Screen", "ScreenWidth", 640}, {"Screen", "LaunchInFullScreen", 1}},
                  1,
                  true},
        StartCase{"SmallDesktopAlreadySatisfied",
                  "[Screen]\nScreenWidth=640\nLaunchInFullScreen=1\n",
                  640,
                  0,
                  {},
                  {{"Screen", "ScreenWidth", 640}},
                  0,
                  true},
        StartCase{"Vista7ForcesGdi",
                  "[Screen]\nUseDXInWindows=1\n",
                  1280,
                  2,
                  {{Option::UseDXInWindows, "GDI"}},
                  {{"Screen", "UseDXInWindows", 1},
                   {"Screen", "WindowsVistaOrHigher", 1},
                   {"Screen", "Windows8", 0}},
                  0,
                  false},
        StartCase{"Windows8LeavesDirectXFree",
                  "[Screen]\nUseDXInWindows=1\n",
                  1280,
                  3,
                  {{Option::UseDXInWindows, "DirectX"}},
                  {{"Screen", "UseDXInWindows", 1},
                   {"Screen", "WindowsVistaOrHigher", 0},
                   {"Screen", "Windows8", 1}},
                  0,
                  true},
        StartCase{"FailedVersionQuerySetsNoFlag",
                  "[Screen]\nUseDXInWindows=1\n",
                  1280,
                  0,
                  {{Option::UseDXInWindows, "DirectX"}},
                  {{"Screen", "WindowsVistaOrHigher", -12345}, {"Screen", "Windows8", -12345}},
                  0,
                  true},
        StartCase{"RangeCodeOutsideTheCycleShowsHexesAndStays",
                  "[game]\nZRQRangeCode=5\n",
                  1280,
                  0,
                  {{Option::RangeCode, "Hexes"}},
                  {{"game", "ZRQRangeCode", 5}},
                  0,
                  true},
        StartCase{"NationBeyondTheTableShowsEntry91AndStays",
                  "[game]\nZRQPlayer0=95\nZRQPlayer1=16\n",
                  1280,
                  0,
                  {{Option::Player0, ""}, {Option::Player1, "Germany"}},
                  {{"game", "ZRQPlayer0", 95}, {"game", "ZRQPlayer1", 16}},
                  0,
                  true},
        StartCase{"YearOutsideTheListShownAsTheGameHoldsIt",
                  "[game]\nZRQScenarioMonth=3\nZRQScenarioYear=50\n",
                  1280,
                  0,
                  {{Option::ScenarioYear, "March 1946"}},
                  {{"game", "ZRQScenarioYear", 50}},
                  0,
                  true},
        StartCase{"NumbersOutOfRangeHeldToTheirRange",
                  "[game]\nScrollSpeed=40000\nAIAdjustPercent=0\nZRQShotgunpercent=-5\n"
                  "ScrollSensitivity=abc\n[graphics]\nUnitMoveDelay=99999\n",
                  1280,
                  0,
                  {{Option::ScrollSpeed, "32000"},
                   {Option::AIAdjustPercent, "100"},
                   {Option::UnitMoveDelay, "32000"}},
                  {{"game", "ScrollSpeed", 40000},
                   {"game", "AIAdjustPercent", 0},
                   {"game", "ZRQShotgunpercent", -5},
                   {"graphics", "UnitMoveDelay", 99999}},
                  0,
                  true},
        // The window shows what the game will read: a flag is on only for 1,
        // a number is held to the game's bounds as well.
        StartCase{"ValuesShownAsTheGameReadsThem",
                  "[Screen]\nShowIntro=2\nLaunchInFullScreen=-1\n[graphics]\nUnitMoveDelay=0\n"
                  "[game]\nAIAdjustPercent=-7\nZRQScenarioMonth=14\n",
                  1280,
                  0,
                  {{Option::ShowIntro, "No"},
                   {Option::LaunchInFullScreen, "Windowed"},
                   {Option::UnitMoveDelay, "5"},
                   {Option::AIAdjustPercent, "100"},
                   {Option::ScenarioMonth, "December 1946"}},
                  {{"graphics", "UnitMoveDelay", 0}, {"game", "ZRQScenarioMonth", 14}},
                  0,
                  true},
        StartCase{"MissingFileShowsTheGamesDefaultsAndStaysMissing",
                  nullptr,
                  1280,
                  0,
                  {{Option::Player0, "Britain"},
                   {Option::Player1, "Soviet Union"},
                   {Option::ScenarioMonth, "May 1946"},
                   {Option::LaunchInFullScreen, "Windowed"},
                   {Option::ShowIntro, "No"},
                   {Option::ScrollSpeed, "500"},
                   {Option::Graphdelay, "20"},
                   {Option::AIAdjustPercent, "100"},
                   {Option::RangeCode, "Yards"}},
                  {{"screen", "CheckForTaskbar", -12345},
                   {"Screen", "ShowIntro", -12345},
                   {"Screen", "LaunchInFullScreen", -12345},
                   {"Screen", "ScreenWidth", -12345},
                   {"Screen", "UseDXInWindows", -12345},
                   {"screen", "UseLargeFont", -12345},
                   {"game", "ZRQPlayer0", -12345},
                   {"game", "ZRQPlayer1", -12345},
                   {"game", "ZRQScenarioMonth", -12345},
                   {"game", "ZRQScenarioYear", -12345},
                   {"game", "ScrollSensitivity", -12345},
                   {"game", "ScrollSpeed", -12345},
                   {"game", "ZRQShowIDNos", -12345},
                   {"game", "ZRQRangeCode", -12345},
                   {"game", "ZRQShotgunpercent", -12345},
                   {"game", "ZRQInterfaceClick", -12345},
                   {"game", "AIAdjustPercent", -12345},
                   {"graphics", "Graphdelay", -12345},
                   {"graphics", "UnitMoveDelay", -12345}},
                  0,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// One text typed into a number box. shown is what EditChanged() returns for the box to display,
// and written is what the file holds afterwards, which for refused text is the seeded number.
struct EditCase {
    const char* name;
    Option option;
    const char* typed;
    std::string shown;
    const char* section;
    const char* key;
    int written;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditTest : public ::testing::TestWithParam<EditCase> {};

// Two outcomes are told apart: text that is not a usable number keeps the old value, while a
// number outside the range moves to the nearest bound and is stored.
TEST_P(EditTest, TypedTextIsHeldToANumberInRange) {
    const EditCase& c = GetParam();
    // UnitMoveDelay and Graphdelay are left out of the seed, so their rows also show that an edit
    // creates a missing [graphics] section and key.
    Launcher l("[game]\nScrollSpeed=250\nAIAdjustPercent=120\nScrollSensitivity=12\n");
    l.options.StartUp();
    EXPECT_EQ(l.options.EditChanged(c.option, c.typed), c.shown);
    EXPECT_EQ(l.File(c.section, c.key), c.written);
}

// "12x" is refused as a whole and not read as 12. "99999999999" does not fit a 32-bit int and so
// counts as no number, keeping 250, whereas "40000" can be read and is held to 32000. A typed 0
// for the AI percentage becomes 1, unlike a 0 found in the file at start-up, which is shown as
// 100.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    ::testing::Values(EditCase{"LettersKeepTheOldNumber", Option::ScrollSpeed, "abc", "250", "game",
                               "ScrollSpeed", 250},
                      EditCase{"DigitsThenLettersKeepTheOldNumber", Option::ScrollSpeed, "12x",
                               "250", "game", "ScrollSpeed", 250},
                      EditCase{"EmptyKeepsTheOldNumber", Option::ScrollSpeed, "", "250", "game",
                               "ScrollSpeed", 250},
                      EditCase{"AboveTheRange", Option::ScrollSpeed, "40000", "32000", "game",
                               "ScrollSpeed", 32000},
                      EditCase{"TooLargeForANumber", Option::ScrollSpeed, "99999999999", "250",
                               "game", "ScrollSpeed", 250},
                      EditCase{"AIAdvantageZeroBecomesOne", Option::AIAdjustPercent, "0", "1",
                               "game", "AIAdjustPercent", 1},
                      EditCase{"MoveDelayHeldToTheGamesLeast", Option::UnitMoveDelay, "0", "5",
                               "graphics", "UnitMoveDelay", 5},
                      EditCase{"AIAdvantageAbove500", Option::AIAdjustPercent, "501", "500", "game",
                               "AIAdjustPercent", 500},
                      EditCase{"NegativeSensitivity", Option::ScrollSensitivity, "-3", "0", "game",
                               "ScrollSensitivity", 0},
                      EditCase{"InRange", Option::Graphdelay, "75", "75", "graphics", "Graphdelay",
                               75}),
    [](const auto& info) { return std::string(info.param.name); });

// The step works on the stored code and not on the caption. Both 5 and 2 show "Hexes" and go to 0,
// while -4 simply goes up by one to -3, which is outside 0 to 2 and so still reads "Hexes".
TEST(RangeCode, CyclesThroughTheThreeUnitsFromAnyValue) {
    struct Case {
        int seed;
        int written;
        const char* caption;
    };
    for (const Case c : {Case{5, 0, "Yards"}, Case{2, 0, "Yards"}, Case{0, 1, "Metres"},
                         Case{1, 2, "Hexes"}, Case{-4, -3, "Hexes"}}) {
        // The joined string is a temporary, but it lives until the constructor has returned, and
        // by then the seed is on disk.
        Launcher l(("[game]\nZRQRangeCode=" + std::to_string(c.seed) + "\n").c_str());
        l.options.StartUp();
        l.options.CycleRangeCode();
        EXPECT_EQ(l.File("game", "ZRQRangeCode"), c.written) << c.seed;
        EXPECT_EQ(l.options.Caption(Option::RangeCode), c.caption) << c.seed;
    }
}

// Each value that the reset replaces differs here from its factory value, for example width 1280
// against 800 and ScrollSpeed 9 against 250. A key the reset forgot would therefore show up as a
// mismatch.
constexpr const char* kUnusualSettings =
    "[screen]\nCheckForTaskbar=0\nUseLargeFont=1\nShowIntro=0\n"
    "ScreenWidth=1280\nLaunchInFullScreen=0\nUseDXInWindows=0\n"
    "[game]\nAIAdjustPercent=300\nZRQPlayer0=7\nZRQPlayer1=12\n"
    "ZRQScenarioMonth=11\nZRQScenarioYear=44\nScrollSpeed=9\n"
    "ZRQRangeCode=2\n[graphics]\nGraphdelay=5\n";

TEST(FactoryReset, WritesTheFactoryValuesAndLeavesTheThreeUserKeys) {
    Launcher l(kUnusualSettings);
    l.options.StartUp();
    // No answer is queued in the prompts, so this relies on the recorder agreeing by default. The
    // declined case below queues false.
    ASSERT_TRUE(l.options.FactoryReset());
    ASSERT_EQ(l.prompts.questions,
              std::vector<std::string>{std::string("Reset: ") + texts::kResetQuestion});
    // The first three rows are the keys that must survive with their seeded values; the rest are
    // factory values. These are not the defaults shown for a missing file: the factory ScrollSpeed
    // is 250 and the date March 1942, against 500 and May 1946 without a file.
    const KeyValue expected[] = {
        {"screen", "CheckForTaskbar", 0},    {"screen", "UseLargeFont", 1},
        {"game", "AIAdjustPercent", 300},    {"Screen", "ShowIntro", 1},
        {"Screen", "LaunchInFullScreen", 1}, {"Screen", "ScreenWidth", 800},
        {"Screen", "UseDXInWindows", 1},     {"game", "ZRQPlayer0", 16},
        {"game", "ZRQPlayer1", 11},          {"game", "ZRQScenarioMonth", 3},
        {"game", "ZRQScenarioYear", 42},     {"game", "ScrollSpeed", 250},
        {"game", "ZRQRangeCode", 1},         {"graphics", "Graphdelay", 40},
    };
    for (const KeyValue& kv : expected)
        EXPECT_EQ(l.File(kv.section, kv.key), kv.value) << kv.key;
    // Captions are checked after the file to show that the object took over the new values without
    // a second StartUp().
    EXPECT_EQ(l.options.DateCaption(), "March 1942");
    EXPECT_EQ(l.options.Caption(Option::Player0), "Germany");
}

TEST(FactoryReset, DeclinedChangesNothingAndForcedValuesStillApply) {
    {
        // The inner block ends this Launcher, and its temporary folder with it, before the second
        // one is made.
        Launcher l(kUnusualSettings);
        l.options.StartUp();
        // Taken after StartUp(), so that the comparison covers the declined reset and nothing
        // else.
        const std::string before = zrtest::ReadText(l.dir.path() / kSettings);
        l.prompts.answers = {false};
        EXPECT_FALSE(l.options.FactoryReset());
        EXPECT_EQ(zrtest::ReadText(l.dir.path() / kSettings), before);
    }
    // Under Vista or 7 the factory DirectX value is forced off again, and on
    // a 640-pixel desktop the factory width of 800 becomes 640.
    Launcher l(kUnusualSettings, 640, 2);
    // The start already corrects the seeded width of 1280 and windowed mode, so what is read below
    // has to come from the reset that follows.
    l.options.StartUp();
    l.options.FactoryReset();
    // Unlike a plain start, which shows GDI and leaves a stored 1 alone, the reset must end with 0
    // in the file.
    EXPECT_EQ(l.File("Screen", "UseDXInWindows"), 0);
    EXPECT_EQ(l.File("Screen", "ScreenWidth"), 640);
}

TEST(SmallDesktop, RunsAfterEachChangeOfModeOrWidth) {
    // The seed already satisfies the rule, so the start is silent and the counts below belong to
    // the changes alone.
    Launcher l("[Screen]\nScreenWidth=640\nLaunchInFullScreen=1\n", 640);
    l.options.StartUp();
    EXPECT_EQ(l.SmallDesktopMessages(), 0);
    l.options.Toggle(Option::LaunchInFullScreen); // windowed is refused
    EXPECT_EQ(l.SmallDesktopMessages(), 1);
    EXPECT_EQ(l.File("Screen", "LaunchInFullScreen"), 1);
    // The rule answers a width change in the same way: 1024 is put back to 640 in the file, with a
    // second message.
    l.options.SetScreenWidth(1024);
    EXPECT_EQ(l.SmallDesktopMessages(), 2);
    EXPECT_EQ(l.File("Screen", "ScreenWidth"), 640);
    // An option that is neither mode nor width must not run the rule, so the count stays at 2.
    l.options.Toggle(Option::ShowIntro);
    EXPECT_EQ(l.SmallDesktopMessages(), 2);
}

// The seeds mix 0 and 1 so that both directions of the inversion are seen. The caption words
// depend on the option: a set flag reads "On" for the large font but "Yes" for the ID numbers.
TEST(Toggles, WriteTheInvertedFlagUnderTheirSection) {
    Launcher l("[screen]\nUseLargeFont=0\nCheckForTaskbar=1\n[game]\nZRQShowIDNos=0\n");
    l.options.StartUp();
    l.options.Toggle(Option::UseLargeFont);
    l.options.Toggle(Option::CheckForTaskbar);
    l.options.Toggle(Option::ShowIDNos);
    EXPECT_EQ(l.File("screen", "UseLargeFont"), 1);
    EXPECT_EQ(l.File("screen", "CheckForTaskbar"), 0);
    EXPECT_EQ(l.File("game", "ZRQShowIDNos"), 1);
    EXPECT_EQ(l.options.Caption(Option::UseLargeFont), "On");
    EXPECT_EQ(l.options.Caption(Option::ShowIDNos), "Yes");
    // The section keeps the spelling the file already has.
    EXPECT_EQ(zr::IniLoad(l.dir.path() / kSettings).Sections().front(), "screen");
}

TEST(BattleDate, StoresPickedItemsAndKeepsTheDateWithoutASelection) {
    Launcher l("[game]\nZRQScenarioMonth=6\nZRQScenarioYear=50\n");
    l.options.StartUp();
    // The game holds a year past the list to its last, 1946.
    EXPECT_EQ(l.options.YearIndex(), 16);
    EXPECT_EQ(l.options.MonthIndex(), 5);
    // An index of -1 means that nothing is selected in that list. Nothing may be written then: the
    // file keeps its 50 although the window shows 1946, so the held value does not leak into the
    // file.
    l.options.SetBattleDate(5, -1);
    EXPECT_EQ(l.File("game", "ZRQScenarioYear"), 50);
    // Index 0 is stored as month 0 + 1 = 1, and index 16 as the two-digit year 30 + 16 = 46.
    l.options.SetBattleDate(0, 16);
    EXPECT_EQ(l.File("game", "ZRQScenarioMonth"), 1);
    EXPECT_EQ(l.File("game", "ZRQScenarioYear"), 46);
    EXPECT_EQ(l.options.DateCaption(), "January 1946");
}

// The second argument of SetNation() is the number that goes into the file, so 7 is stored as 7
// and captioned "Britain". A value of -1 stands for no selection and leaves the stored 12 in
// place.
TEST(Nations, PickOfNoneKeepsTheOldNation) {
    Launcher l("[game]\nZRQPlayer0=12\nZRQPlayer1=11\n");
    l.options.StartUp();
    l.options.SetNation(0, -1);
    l.options.SetNation(1, 7);
    EXPECT_EQ(l.File("game", "ZRQPlayer0"), 12);
    EXPECT_EQ(l.File("game", "ZRQPlayer1"), 7);
    EXPECT_EQ(l.options.Caption(Option::Player1), "Britain");
}

// Both conditions are needed. Versions 2 and 3 warn when the installation lies below the named
// folder; versions 0 and 1 do not, even there. An empty variable or a folder elsewhere gives no
// warning.
TEST(DirectoryWarning, DueOnlyUnderVistaOrLaterInsideTheProgramFilesFolder) {
    struct Case {
        int version;
        const char* programFiles; // null: the installation's parent folder
        bool due;
    };
    for (const Case c :
         {Case{2, nullptr, true}, Case{3, nullptr, true}, Case{1, nullptr, false},
          Case{0, nullptr, false}, Case{2, "", false}, Case{2, "/no/such/folder", false}}) {
        Launcher l(nullptr, 1280, c.version);
        // The test folder's parent plays the Program Files folder, which puts the installation
        // inside it. The variable is looked up under its lower-case name.
        l.system.environment["programfiles"] =
            c.programFiles ? c.programFiles : l.dir.path().parent_path().string();
        l.options.StartUp();
        EXPECT_EQ(l.options.NeedsDirectoryWarning(), c.due)
            << c.version << " " << (c.programFiles ? c.programFiles : "parent");
    }
}

// A folder the user cannot write: every change says it was not stored and
// the window keeps showing what the file holds. Here the settings file's
// folder is a regular file, which refuses writes even to root; then an
// existing file refuses them through the writer's failure seam.
TEST(SettingsWrite, EveryFailedWriteIsReportedAndNotShown) {
    {
        Launcher l(nullptr);
        std::filesystem::remove_all(l.dir.path() / "game data");
        // The file takes the folder's name, so the settings path now runs through something that
        // is not a folder, and creating the settings file fails.
        l.dir.Write("game data", "not a folder");
        l.options.StartUp();
        // Reading such a path counts as a missing file, so the start itself reports nothing; the
        // first failed write does.
        EXPECT_TRUE(l.prompts.messages.empty());
        // Two rounds show that a failure is not remembered as a change: the caption is still "No"
        // after the first, so the second toggle attempts the same write and reports again.
        for (int i = 0; i < 2; ++i) {
            l.options.Toggle(Option::ShowIntro);
            ASSERT_EQ(l.prompts.messages.size(), std::size_t(i + 1));
            EXPECT_EQ(l.prompts.messages[std::size_t(i)],
                      "Settings: " + Format(texts::kSettingsWriteFailed,
                                            l.options.SettingsFile().string(), "Not a directory"));
            EXPECT_EQ(l.options.Caption(Option::ShowIntro), "No");
        }
        EXPECT_EQ(zrtest::ReadText(l.dir.path() / "game data"), "not a folder");
    }
    Launcher l("[game]\nScrollSpeed=250\n");
    l.options.StartUp();
    // The failure setting is not tied to this Launcher, so it stays on until it is set back to 0
    // below. Reads are not affected.
    zr::SimulateWriteError(EACCES);
    // The returned text goes back to 250, since the box must show what the file holds and not what
    // was typed.
    EXPECT_EQ(l.options.EditChanged(Option::ScrollSpeed, "100"), "250");
    l.options.SetBattleDate(0, 10);
    // The reset changes many keys but reports one failure, which makes three messages with the
    // edit and the date.
    l.options.FactoryReset();
    // Switched off before the ASSERT below, because a failed ASSERT leaves the test at once and
    // would carry the failure over into later tests.
    zr::SimulateWriteError(0);
    ASSERT_EQ(l.prompts.messages.size(), 3u);
    for (const std::string& m : l.prompts.messages)
        EXPECT_NE(m.find("(Permission denied); it keeps its previous contents"), std::string::npos)
            << m;
    // Index pair 0 and 10 would have been January 1940 and the factory date March 1942. Neither
    // was stored, so the default for absent date keys is still shown.
    EXPECT_EQ(l.options.DateCaption(), "May 1946");
    EXPECT_EQ(zrtest::ReadText(l.dir.path() / kSettings), "[game]\nScrollSpeed=250\n");
}

// A settings file of random bytes is not a settings file: start-up says so,
// shows the defaults, and no change is ever written over it.
TEST(SettingsWrite, AFileThatCannotBeReadIsLeftAsItIsAndSaysSo) {
    std::string garbage;
    for (int i = 0; i < 300; ++i)
        garbage += char((i * 151 + 7) % 256);
    // The second content has two valid lines before the bad one: a single line that cannot be
    // understood makes the whole file unreadable, and the reason names that line.
    struct Case {
        std::string content, reason;
    } cases[] = {
        {garbage, "line 1 holds control bytes, not text"},
        {"[Screen]\nShowIntro=0\nthis is not a setting\n",
         "line 3 is not a section, a key or a comment"},
    };
    for (const Case& c : cases) {
        // Started without a seed because the garbage holds a zero byte, at which a const char*
        // seed would end. The content is written as a std::string instead.
        Launcher l(nullptr);
        l.dir.Write(kSettings, c.content);
        l.options.StartUp();
        const std::string file = l.options.SettingsFile().string();
        ASSERT_EQ(l.prompts.messages,
                  std::vector<std::string>{"Settings: " +
                                           Format(texts::kSettingsUnreadable, file, c.reason)});
        EXPECT_FALSE(l.options.SettingsReadable());
        EXPECT_EQ(l.options.Caption(Option::ShowIntro), "No");
        // Both changes are refused with their own message, which gives three with the one from the
        // start. The text is the "not stored" one and repeats the reason found at start-up.
        l.options.Toggle(Option::ShowIntro);
        l.options.SetNation(0, 7);
        EXPECT_EQ(l.prompts.messages.size(), 3u);
        EXPECT_EQ(l.prompts.messages.back(),
                  "Settings: " + Format(texts::kSettingsNotStored, file, c.reason));
        EXPECT_EQ(l.options.Caption(Option::ShowIntro), "No");
        // Compared byte for byte: a file the launcher cannot understand must not lose anything to
        // a change made in the window.
        EXPECT_EQ(zrtest::ReadText(l.dir.path() / kSettings), c.content);
    }
}

TEST(SettingsWrite, OtherSectionsAndCommentsOfTheFileStay) {
    Launcher l("; the game's settings\n[debug]\nFLAGDebugFileOn=1\n[Screen]\nWindowScale=3\n");
    l.options.StartUp();
    l.options.Toggle(Option::ShowIntro);
    const std::string text = zrtest::ReadText(l.dir.path() / kSettings);
    // rfind with position 0 can match at the very start only, so this checks that the text begins
    // with the comment and the [debug] section, unchanged and in place.
    EXPECT_EQ(text.rfind("; the game's settings\n[debug]\nFLAGDebugFileOn=1\n", 0), 0u) << text;
    // WindowScale stands in the section that receives the new ShowIntro key, so a writer that
    // rebuilt the section from the changed key alone would lose it.
    EXPECT_EQ(l.File("Screen", "WindowScale"), 3);
    EXPECT_EQ(l.File("Screen", "ShowIntro"), 1);
}

// Where no Windows version was found, the label names the system.
TEST(VersionLabel, NamesTheSystemWhenItIsNotWindows) {
    // The system name is used for version 0 only. When that name is empty too, the label falls
    // back to the XP text; for versions 1 to 3 the name has no influence.
    struct Case {
        int version;
        const char* name;
        const char* label;
    } cases[] = {{0, "Debian GNU/Linux 12 (bookworm)", "Debian GNU/Linux 12 (bookworm)"},
                 {0, "", texts::kVersionXp},
                 {1, "Windows XP", texts::kVersionXp},
                 {2, "Windows 7", texts::kVersionVista7},
                 {3, "Windows 10", texts::kVersion8}};
    for (const Case& c : cases) {
        Launcher l("", 1280, c.version);
        l.system.systemName = c.name;
        l.options.StartUp();
        EXPECT_EQ(l.options.VersionLabel(), c.label) << c.version << " " << c.name;
    }
}

} // namespace
