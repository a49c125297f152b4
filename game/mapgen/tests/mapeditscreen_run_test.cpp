// The MAP EDIT screen run whole on the scripted game, opened from the
// scenario editor's EDIT: the buttons of both pages in each season with
// their keys, captions and help texts, Esc and the quit question, the
// special building and top hill buttons, Fill with the road and stream
// tools and after a cancelled fill range, a road laid between two clicked
// hexes, the pictures of both pages, and a map painted, saved and fought
// over headless as a player would.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tilelayers.h"
#include "mapgen/rules/roadjoins.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each line waits for the frames of the redraw before it; the pointer
// rests below the map view, away from the edges that scroll it.
std::string Paced(const std::string& line) {
    return line + "\nmove 500 460\nmove 501 460\n";
}

// The scenario editor with the date moved by `dateSteps` months from June
// 1944 and the season button pressed `seasonPresses` times from summer
// (once: desert, twice: winter), then EDIT.
std::string OpenEdit(int dateSteps, int seasonPresses, bool randomMap = false) {
    // The date button (#201) opens the date screen, where #202 is the next
    // month and #201 the previous one.
    std::string s = "press EDITOR\npress #2\npress #1001\npress #13\npress #201\n";
    for (int i = 0; i < std::abs(dateSteps); ++i)
        s += dateSteps > 0 ? "press #202\n" : "press #201\n";
    s += "press Done\n";
    static const char* const kSeasonButtons[2] = {"press Summer\n", "press Desert\n"};
    for (int i = 0; i < seasonPresses; ++i)
        s += kSeasonButtons[i];
    if (randomMap) s += Paced("press RANDOM");
    return s + Paced("press EDIT");
}

// Leaves the MAP EDIT screen by its quit question, then the editor and the
// game.
const char* const kLeave = "key q\nkey y\nawait EXIT\npress EXIT\nawait SCENARIOS\npress EXIT\n";

struct LoggedButton {
    int id, x, y;
    char key;
    std::string caption;
};

// The buttons of the last MAP EDIT menu in `log` from `from` on (each menu
// starts with the zoom button 2), and the last help text set for each id.
std::vector<LoggedButton> LastPage(const std::string& log, std::size_t from) {
    // The key is logged as itself, or as "#<code>" when it is a blank.
    static const std::regex kButton(R"(button (\d+) (\d+) (\d+) \d+ \d+ (#\d+|.) (.*))");
    std::vector<LoggedButton> page;
    std::istringstream in(log.substr(from));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, kButton)) continue;
        const int id = std::stoi(m[1]);
        if (id == 2) page.clear();
        const std::string key = m[4];
        const char k = key.size() > 1 ? char(std::stoi(key.substr(1))) : key[0];
        page.push_back({id, std::stoi(m[2]), std::stoi(m[3]), k, m[5]});
    }
    return page;
}

std::map<int, std::string> HelpTexts(const std::string& log, std::size_t from) {
    static const std::regex kHelp(R"(help (\d+) (.*))");
    std::map<int, std::string> help;
    std::istringstream in(log.substr(from));
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, kHelp)) help[std::stoi(m[1])] = m[2];
    }
    return help;
}

// The key and help text of each button of the screen's table.
struct TableRow {
    int id;
    char key;
    const char* help;
};
const TableRow kTable[] = {
    {2, '+', "Zoom the Map [+]"},
    {3, '-', "Unzoom the Map [-]"},
    {27, 'x', "Clear the Entire Map and Start Over [X]"},
    {7, 'c', "Clear All Terrain From Hex - Add Level Terrain [C]"},
    {77, 'c', "Add clear terrain to hex following the contours of the existing map  [C]"},
    {65, 'u', "Add Winter Swamp Terrain to hex [U]"},
    {66, 'u', "Make Swamp Terrain in Hex [U]"},
    {8, 'u', "Make Swamp Terrain in Hex [U]"},
    {70, 'r', "Add Rough to hex [R]"},
    {72, 'r', "Add Winter Rough to hex [R]"},
    {71, 'r', "Add Desert Rough to hex [R]"},
    {69, 'r', "Add Grey Rough to hex [R]"},
    {9, '1', "Create a Level 1 Hill in the Hex [1]"},
    {10, '2', "Create a Level 2 Hill in the Hex [2]"},
    {29, '3', "Create a Level 3 Hill in the Hex [3]"},
    {36, '4', "Create a Level 4 Hill in the Hex [4]"},
    {37, '5', "Create a Level 5 Hill in the Hex [5]"},
    {38, 'k', "Cycle Through Top Hill Levels [K]"},
    {75, 's', "Add Frozen Stream to Hex [S]"},
    {16, 's', "Make a Stream - Set Start and End Points [S]"},
    {308, 's', "Add Hedgerows to hex [S]"},
    {74, 'w', "Add Thick Ice to Hex [W]"},
    {12, 'w', "Make a Water Hex [W]"},
    {309, 'w', "Add Trench Line to hex [W]"},
    {13, 'T', "Add Trees to Hex [T]"},
    {82, 'T', "Add Short Grass to Hex [T]"},
    {63, 'f', "Add Mid Winter Cultivated Fields to hex [F]"},
    {64, 'f', "Add Light Snow Cultivated Fields to hex [F]"},
    {22, 'f', "Add Wheat Crops to Hex [F]"},
    {67, 'f', "Add Red sand to hex [F]"},
    {68, 'f', "Add Grey sand to hex [F]"},
    {303, 'v', "Add Winter Snowdrifts to hex [V]"},
    {57, 'v', "Add Black Volcanic sand to hex [V]"},
    {28, 'v', "Add Green Crops to Hex [V]"},
    {302, 'g', "Add Winter Grass to hex [G]"},
    {19, 'g', "Add High Grass to Hex [G]"},
    {58, 'g', "Add soft sand to Hex [G]"},
    {84, 'g', "Add Forest Ground Cover to Hex [G]"},
    {17, 'h', "Add a Wooden Building to Hex [H]"},
    {80, 'h', "Add Brick Cobblestones to Hex [H]"},
    {18, 'b', "Add a Concrete/Stone Building to Hex [B]"},
    {81, 'b', "Add Stone Cobblestones to Hex [B]"},
    {31, '/', "Add a Special Building to the Hex [/]"},
    {83, 'L', "Add Short Grass to Hex [L]"},
    {14, 'd', "Make a Secondary Road - Set Start and End Points [D]"},
    {310, 'd', "Make a Railway Line - Set Start and End Points [D]"},
    {15, 'p', "Make a Paved Road - Set Start and End Points [P]"},
    {311, 'p', "Make a Tramline - Set Start and End Points [P]"},
    {304, 'a', "Add Paddy Fields to hex [A]"},
    {73, 'a', "Add Crop Stubble Fields to Hex [A]"},
    {62, 'a', "Add Tilled Fields to Hex [A]"},
    {76, 'a', "Add Red Sand Rough to Hex [A]"},
    {21, 'a', "Add a Strip of Beach - Make Half of the Map into Ocean [A]"},
    {305, 'y', "Add Impassable Terrain to hex [Y]"},
    {30, 'y', "Make a Pavement Hex [Y]"},
    {301, 'o', "Add Orchards in this hex [O]"},
    {20, 'o', "Convert All Streams into Wide Rivers [O]"},
    {307, 'i', "Add Descriptive Text to hex [I]"},
    {101, 'i', "Make a Beach Hex [I]"},
    {78, '9', "Add Bare Earth to Hex [9]"},
    {102, '9', "Add Light Damage to Hex [9]"},
    {79, '[', "Add Beach Sand to Hex [ [ ]"},
    {103, '0', "Add Heavy Damage to Hex [0]"},
    {306, '8', "Add Muddy Terrain to hex [8]"},
    {23, '8', "Add a Section of City-Grid [8]"},
    {121, 'j', "Toggle Jungle Terrain On [J]"},
    {85, 'j', "Add Red Earth to Hex [J]"},
    {111, '7', "Fill Area with Current Terrain [7] "},
    {312, '\\', "Goto the Map Generator [\\] "},
    {112, '6', "Set Terrain Fill Range [6] "},
    {313, ' ', "Input new Map Region Code [,] "},
    {33, 'e', "Save the Current Map to Disk [E]"},
    {26, 'q', "Quit the Map Edit Menu [Q]"},
    {300, 'n', "Go to the next editor button page [N]"},
    {333, '?', "Goto the Help Screen [?]"},
};

const TableRow* RowOf(int id) {
    for (const TableRow& r : kTable)
        if (r.id == id) return &r;
    return nullptr;
}

// The ids a page shows, row by row; the pictures of the cells whose
// picture follows the season, month or jungle look.
struct PageCase {
    const char* name;
    int dateSteps, seasonPresses, page;
    std::vector<int> ids;
    std::vector<std::pair<int, int>> pictures; // id, frame of newbut.shp
};

const std::vector<int> kSummer0 = {2,   3,  27, 7,   8,   70,  9,   10, 29, 36,  37, 38,  16,
                                   12,  13, 22, 28,  19,  17,  18,  31, 14, 15,  62, 305, 301,
                                   307, 78, 79, 306, 121, 111, 112, 33, 26, 300, 333};
const std::vector<int> kSummer1 = {2,   3,   27,  77, 8,  69,  9,   10, 29,  36,  37, 38, 308,
                                   309, 82,  22,  28, 84, 80,  81,  83, 310, 311, 21, 30, 20,
                                   101, 102, 103, 23, 85, 312, 313, 33, 26,  300, 333};

const PageCase kPages[] = {
    {"summer June, page 0", 0, 0, 0, kSummer0, {{7, 315}, {19, 370}, {13, 355}, {121, 665}}},
    {"summer June, page 1", 0, 0, 1, kSummer1, {{77, 315}, {312, 1026}, {313, 720}}},
    {"summer February, page 0", -4, 0, 0, kSummer0, {{7, 996}, {19, 1001}}},
    {"winter January, page 0",
     -5,
     2,
     0,
     {2,  3,  27, 7,  65, 72,  9,   10,  29, 36, 37,  38,  75,  74,  13, 63, 303, 302, 17,
      18, 31, 14, 15, 73, 305, 301, 307, 78, 79, 306, 121, 111, 112, 33, 26, 300, 333},
     {{7, 946}, {65, 961}, {75, 1016}, {74, 1011}}},
    {"winter December, page 0",
     6,
     2,
     0,
     {2,  3,  27, 7,  65, 72,  9,   10,  29, 36, 37,  38,  16,  12,  13, 63, 303, 302, 17,
      18, 31, 14, 15, 73, 305, 301, 307, 78, 79, 306, 121, 111, 112, 33, 26, 300, 333},
     {{16, 345}, {12, 350}, {63, 956}}},
    {"winter May, page 1",
     -1,
     2,
     1,
     {2,  3,  27,  77,  8,  69, 9,  10,  29,  36,  37, 38, 308, 309, 82, 64, 303, 84, 80,
      81, 83, 310, 311, 21, 30, 20, 101, 102, 103, 23, 85, 312, 313, 33, 26, 300, 333},
     {{64, 185}, {303, 195}}},
    {"desert June, page 0",
     0,
     1,
     0,
     {2,  3,  27, 7,  8,  71,  9,   10,  29, 36, 37,  38,  16,  12,  13, 67, 57,  58, 17,
      18, 31, 14, 15, 76, 305, 301, 307, 78, 79, 306, 121, 111, 112, 33, 26, 300, 333},
     {{7, 420}, {71, 981}, {67, 971}, {58, 941}, {76, 1021}}},
    {"desert June, page 1",
     0,
     1,
     1,
     {2,  3,  27,  77,  8,  69, 9,  10,  29,  36,  37, 38, 308, 309, 82, 68, 57,  84, 80,
      81, 83, 310, 311, 21, 30, 20, 101, 102, 103, 23, 85, 312, 313, 33, 26, 300, 333},
     {{68, 976}, {57, 936}}},
};

TEST(MapEditScreenRun, ButtonsOfBothPagesInEachSeason) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        zrtest::TempDir dir;
        const std::string script =
            OpenEdit(c.dateSteps, c.seasonPresses) + (c.page == 1 ? Paced("key n") : "") + kLeave;
        const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5");
        EXPECT_EQ(r.exitCode, 0) << r.errors
                                 << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
        const std::size_t opened = r.log.find("input press EDIT\n");
        ASSERT_NE(opened, std::string::npos);
        const std::size_t quit = r.log.find("input key q", opened);
        ASSERT_NE(quit, std::string::npos);
        const std::string shown = r.log.substr(0, quit);
        const std::vector<LoggedButton> page = LastPage(shown, opened);
        std::vector<int> ids;
        for (const LoggedButton& b : page)
            ids.push_back(b.id);
        EXPECT_EQ(ids, c.ids);
        ASSERT_FALSE(page.empty());
        const int x0 = page[0].x - 4; // the side panel's left edge
        const std::map<int, std::string> help = HelpTexts(shown, opened);
        for (std::size_t i = 0; i < page.size(); ++i) {
            const LoggedButton& b = page[i];
            SCOPED_TRACE(b.id);
            const TableRow* row = RowOf(b.id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(b.key, row->key);
            ASSERT_TRUE(help.count(b.id));
            EXPECT_EQ(help.at(b.id), row->help);
            if (b.id == 333) { // Help, a button of its own sheet
                EXPECT_EQ(b.x - x0, 25);
                EXPECT_EQ(b.y, 380);
                EXPECT_EQ(b.caption, "Help");
                continue;
            }
            // Three buttons a row at x 4, 36, 68 and y 20, 50, ... 350.
            EXPECT_EQ(b.x - x0, 4 + 32 * int(i % 3));
            EXPECT_EQ(b.y, 20 + 30 * int(i / 3));
        }
        for (const auto& [id, frame] : c.pictures) {
            bool found = false;
            for (const LoggedButton& b : page)
                if (b.id == id) {
                    found = true;
                    EXPECT_EQ(b.caption, "frame " + std::to_string(frame)) << id;
                }
            EXPECT_TRUE(found) << id;
        }
        // The hill buttons carry their levels.
        for (const LoggedButton& b : page) {
            static const std::map<int, std::string> kHills = {{9, "1"},  {10, "2"}, {29, "3"},
                                                              {36, "4"}, {37, "5"}, {38, "+"}};
            if (kHills.count(b.id)) {
                EXPECT_EQ(b.caption, kHills.at(b.id)) << b.id;
            }
        }
    }
}

// The texts printed at (x, y) of pane 3 from `from` on, in order.
std::vector<std::string> MessageTexts(const std::string& log, std::size_t from, int x, int y) {
    const std::string prefix = "text 3 " + std::to_string(x) + " " + std::to_string(y) + " ";
    std::vector<std::string> texts;
    std::istringstream in(log.substr(from));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) texts.push_back(line.substr(prefix.size()));
    return texts;
}

zrtest::RunResult RunInEdit(const zrtest::TempDir& dir, const std::string& steps,
                            const std::filesystem::path& folder = {}) {
    const std::string script = OpenEdit(0, 0) + steps + kLeave;
    zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", folder);
    EXPECT_EQ(r.exitCode, 0) << r.errors
                             << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
    return r;
}

// Each tool button of both pages makes its tool current: the message line
// shows the tool's caption (the house and special building tools with the
// placer's mode beside it).
TEST(MapEditScreenRun, EachToolButtonShowsItsToolsCaption) {
    struct Case {
        int page, id;
        const char* answer; // a key for the button's question
        const char* caption;
    } cases[] = {
        {0, 7, "", "Clear"},
        {0, 8, "", "Swamp"},
        {0, 70, "", "Rough"},
        {0, 9, "", "Level 1 Hill"},
        {0, 10, "", "Level 2 Hill"},
        {0, 29, "", "Level 3 Hill"},
        {0, 36, "", "Level 4 Hill"},
        {0, 37, "", "Level 5 Hill"},
        {0, 38, "", "Level 6 Hill"},
        {0, 16, "", "Stream"},
        {0, 12, "2", "Shallow Water"},
        {0, 12, "1", "Water"},
        {0, 13, "", "Trees"},
        {0, 22, "", "Wheat Field"},
        {0, 28, "", "Crops"},
        {0, 19, "", "Grass Field"},
        {0, 17, "", "Wooden House"},
        {0, 18, "", "Stone Building"},
        {0, 14, "", "Secondary Road"},
        {0, 15, "", "Paved Road"},
        {0, 62, "", "Tilled Field"},
        {0, 305, "", "Impassable"},
        {0, 301, "", "Orchard"},
        {0, 307, "", "Map Text"},
        {0, 78, "", "Bare Earth/Arid Soil"},
        {0, 79, "", "Sand"},
        {0, 306, "", "Mud"},
        {1, 77, "", "Clear"},
        {1, 69, "", " Grey Rough Terrain"},
        {1, 308, "", "Bocage Hedgerow"},
        {1, 309, "", "Trench"},
        {1, 82, "", "Grass"},
        {1, 84, "", "Leaves"},
        {1, 80, "", "Cobblestones"},
        {1, 83, "", "Grass"},
        {1, 310, "", "Railway"},
        {1, 311, "", "Tramlines"},
        {1, 30, "", "Pavement"},
        {1, 101, "", "Beach"},
        {1, 102, "", "Light Damage"},
        {1, 103, "", "Heavy Damage"},
        {1, 85, "", "Earth"},
    };
    std::string steps;
    int page = 0;
    for (const Case& c : cases) {
        if (c.page != page) {
            steps += Paced("key n");
            page = c.page;
        }
        steps += "press #" + std::to_string(c.id) + "\n";
        steps += *c.answer ? Paced(std::string("key ") + c.answer) : Paced("move 499 460");
    }
    zrtest::TempDir dir;
    const zrtest::RunResult r = RunInEdit(dir, steps);
    std::size_t at = r.log.find("input press EDIT\n");
    ASSERT_NE(at, std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.id);
        at = r.log.find("input press #" + std::to_string(c.id) + "\n", at);
        ASSERT_NE(at, std::string::npos);
        const std::vector<std::string> shown = MessageTexts(r.log, at, 16, 12);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.caption);
        ++at;
    }
    const std::size_t wooden = r.log.find("input press #17\n");
    ASSERT_NE(wooden, std::string::npos);
    const std::vector<std::string> mode = MessageTexts(r.log, wooden, 320, 12);
    ASSERT_FALSE(mode.empty());
    EXPECT_EQ(mode.front(), "multiple hex") << "the house tool switches single to multiple";
}

TEST(MapEditScreenRun, TheJungleLookSwitchesItsButtonsOnAndOff) {
    zrtest::TempDir dir;
    const zrtest::RunResult r = RunInEdit(dir, Paced("key j") + Paced("key j"));
    const std::size_t on = r.log.find("input key j");
    ASSERT_NE(on, std::string::npos);
    const std::size_t off = r.log.find("input key j", on + 1);
    ASSERT_NE(off, std::string::npos);
    const std::string jungle = r.log.substr(0, off);
    std::map<int, std::string> pictures;
    for (const LoggedButton& b : LastPage(jungle, on))
        pictures[b.id] = b.caption;
    EXPECT_EQ(pictures[121], "frame 660");
    EXPECT_EQ(pictures[13], "frame 655");
    EXPECT_EQ(pictures[66], "frame 966");
    EXPECT_EQ(pictures[304], "frame 880");
    EXPECT_EQ(pictures.count(8), 0u);
    EXPECT_EQ(HelpTexts(jungle, on).at(121), "Toggle Jungle Terrain Off  [J]");
    std::map<int, std::string> back;
    for (const LoggedButton& b : LastPage(r.log.substr(0, r.log.find("input key q", off)), off))
        back[b.id] = b.caption;
    EXPECT_EQ(back[121], "frame 665");
    EXPECT_EQ(back[8], "frame 320");
    EXPECT_EQ(back[62], "frame 951");
}

TEST(MapEditScreenRun, AfterACityGridNoToolIsCurrent) {
    zrtest::TempDir dir;
    // Trees first, then a city grid of size 2 on page 1 (key 8).
    const zrtest::RunResult r = RunInEdit(
        dir, Paced("key T") + Paced("key n") + "key 8\nkey 2\nkey Enter\n" + Paced("move 499 460"));
    const std::size_t grid = r.log.find("input key 8");
    ASSERT_NE(grid, std::string::npos);
    EXPECT_NE(r.log.find("Enter how large a city grid you want to place: ", grid),
              std::string::npos);
    const std::size_t placed = r.log.find("input key Enter", grid);
    ASSERT_NE(placed, std::string::npos);
    const std::string after = r.log.substr(0, r.log.find("input key q", placed));
    EXPECT_NE(after.find("button 2 ", placed), std::string::npos) << "the screen drawn again";
    EXPECT_TRUE(MessageTexts(after, placed, 16, 12).empty()) << "no tool caption";
    EXPECT_FALSE(MessageTexts(r.log.substr(0, grid), 0, 16, 12).empty()) << "Trees before";
}

TEST(MapEditScreenRun, EscLeavesAtOnceAndQuitAsksFirst) {
    zrtest::TempDir dir;
    const std::string script = OpenEdit(0, 0) + Paced("key q") + Paced("key n") + Paced("key q") +
                               Paced("key Space") + "key Esc\nawait EXIT\npress EXIT\n" +
                               "await SCENARIOS\npress EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    const std::size_t opened = r.log.find("input press EDIT\n");
    ASSERT_NE(opened, std::string::npos);
    const std::size_t esc = r.log.find("input key Esc", opened);
    ASSERT_NE(esc, std::string::npos);
    const std::string before = r.log.substr(0, esc);
    // Each q asked; n and the space bar answered no, and the screen stayed.
    EXPECT_EQ(MessageTexts(before, opened, 2, 2),
              (std::vector<std::string>{"Really exit (have you saved your edits?) Y/N ",
                                        "Really exit (have you saved your edits?) Y/N "}));
    EXPECT_NE(before.find("button 2 ", before.rfind("input key Space")), std::string::npos)
        << "the panel drawn again after the answer";
    // Esc asks nothing: the scenario editor is back.
    EXPECT_TRUE(MessageTexts(r.log, esc, 2, 2).empty());
    EXPECT_NE(r.log.find("button 1402 ", esc), std::string::npos);
}

// The region button of page 1 asks as the , key does: 500 opens the MAP
// GENERATOR, and any other region asks before a new map replaces the one in
// hand ('n' keeps it); no new map is made. The numbers are typed faster
// than the prompt reads them, once it is up.
TEST(MapEditScreenRun, TheRegionButtonAsksBeforeItReplacesTheMap) {
    zrtest::TempDir dir;
    std::string rest;
    for (int i = 0; i < 6; ++i)
        rest += Paced("move 500 461");
    const zrtest::RunResult r =
        RunInEdit(dir, Paced("key n") + Paced("press #313") + rest + "type 137\n" +
                           Paced("key Enter") + rest + Paced("key n") + rest + Paced("press #313") +
                           rest + "type 500\nkey Enter\n" + rest + Paced("press? #5") + rest);
    const std::size_t first = r.log.find("input press #313");
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = r.log.find("input press #313", first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string one = r.log.substr(first, second - first);
    EXPECT_NE(one.find("location ID #137"), std::string::npos);
    EXPECT_EQ(MessageTexts(one, 0, 16, 2),
              std::vector<std::string>{"Do you want to generate a new random map?  Y/N "});
    EXPECT_NE(r.log.find("MAP GENERATOR", second), std::string::npos);
    EXPECT_EQ(r.log.find("Generating map", first), std::string::npos) << "the map was kept";
}

TEST(MapEditScreenRun, SpecialBuildingsComeRoundAndGoOnWhereTheyStopped) {
    zrtest::TempDir dir;
    // Two presses, out and in again, two more: the kind lives on.
    const std::string script = OpenEdit(0, 0) + Paced("key /") + Paced("key /") +
                               "key Esc\nawait EDIT\n" + Paced("press EDIT") + Paced("key /") +
                               Paced("key /") + kLeave;
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    const std::size_t opened = r.log.find("input press EDIT\n");
    ASSERT_NE(opened, std::string::npos);
    const std::vector<std::string> captions = MessageTexts(r.log, opened, 16, 12);
    // The caption is shown again with each redraw: its changes in order.
    std::vector<std::string> changes;
    for (const std::string& c : captions)
        if (changes.empty() || changes.back() != c) changes.push_back(c);
    EXPECT_EQ(changes, (std::vector<std::string>{"Factory", "Airfield Building", "Misc. Building",
                                                 "Government Building"}));
    for (const std::string& mode : MessageTexts(r.log, opened, 320, 12))
        EXPECT_EQ(mode, "multiple hex");
}

TEST(MapEditScreenRun, TopHillButtonComesBackToFiveAfterElevenPresses) {
    zrtest::TempDir dir;
    std::string steps;
    for (int i = 0; i < 11; ++i)
        steps += Paced("press #38");
    const zrtest::RunResult r = RunInEdit(dir, steps);
    const std::size_t opened = r.log.find("input press EDIT\n");
    ASSERT_NE(opened, std::string::npos);
    std::vector<std::string> levels;
    std::istringstream in(r.log.substr(opened));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("button 37 ", 0) == 0) levels.push_back(line.substr(line.rfind(' ') + 1));
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), "5") << "the entry level";
    EXPECT_EQ(levels.back(), "5");
    EXPECT_NE(std::find(levels.begin(), levels.end(), "15"), levels.end());
    const std::vector<std::string> captions = MessageTexts(r.log, opened, 16, 12);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "Level 5 Hill");
    EXPECT_EQ(HelpTexts(r.log, opened).at(37), "Create a Level 5 Hill in the Hex [5]");
}

// The map saved into map slot `slot` of the installation `game`, loaded.
class SavedMap {
  public:
    SavedMap(const std::filesystem::path& game, int slot) {
        SetGameFolder(game);
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        const SaveChunkList list = MapLoadChunkList();
        GameFileLoadError why = GameFileLoadError::None;
        loaded_ = ReadGameFile(kSaveKindMap, slot, 0, &list, &why) == 1;
        error_ = GameFileLoadErrorText(why);
    }
    ~SavedMap() {
        ClearBattleState();
        PoolDestroy();
        SetGameFolder(".");
    }
    SavedMap(const SavedMap&) = delete;
    SavedMap& operator=(const SavedMap&) = delete;
    bool loaded() const { return loaded_; }
    const std::string& error() const { return error_; }

  private:
    bool loaded_ = false;
    std::string error_;
};

// Saves the map into map slot 7 (the list's button 9, an empty slot of the
// starter installation) through the map save screen, with the title it
// offers.
// The script goes on once the MAP EDIT screen is back.
const char* const kSaveInSlot7 =
    "key e\nmove 300 300\npress #9\nmove 301 300\nkey Enter\nawait Help\n";

int CountFlag(uint32_t flag) {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            n += (HexAt(x, y).flags & flag) != 0;
    return n;
}

TEST(MapEditScreenRun, FillDoesNothingWithRoadsAndStreamsAndACancelledRangeStays) {
    zrtest::InstallationCopy game;
    zrtest::TempDir dir;
    // A cleared map; Fill with the secondary road, the paved road and the
    // stream; the range set to 2, then its prompt cancelled; Fill with trees
    // around the cursor hex (50, 40).
    const std::string steps = Paced("key x") + Paced("key y") + Paced("key d") + Paced("key 7") +
                              Paced("key p") + Paced("key 7") + Paced("key s") + Paced("key 7") +
                              "key 6\nkey 2\nkey Enter\n" + Paced("key Space") +
                              "key 6\nkey Esc\n" + Paced("key Space") + Paced("key T") +
                              Paced("key 7") + kSaveInSlot7;
    const zrtest::RunResult r = RunInEdit(dir, steps, game.folder.path());
    ASSERT_TRUE(std::filesystem::exists(game.folder.path() / "maps/zrmap07.dat")) << r.log;
    const SavedMap map(game.folder.path(), 7);
    ASSERT_TRUE(map.loaded()) << map.error();
    EXPECT_EQ(CountFlag(kHexSecondaryRoad | kHexPavedRoad | kHexStream), 0);
    EXPECT_NE(HexAt(50, 40).flags & kHexTrees, 0u);
    EXPECT_NE(HexAt(51, 40).flags & kHexTrees, 0u);
    EXPECT_EQ(HexAt(52, 40).flags & kHexTrees, 0u) << "the range stayed 2";
    EXPECT_LT(CountFlag(kHexTrees), 20);
}

// The hex under the pointer at (x, y), as the status line gives it.
bool HexUnderPointer(const std::string& log, int x, int y, int& hx, int& hy) {
    const std::string move = "input move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    std::size_t at = log.find(move);
    if (at == std::string::npos) return false;
    // The first status line after the move: a help text that a redraw
    // writes in between may name a "Hex" too.
    for (at = log.find("\ntext ", at); at != std::string::npos; at = log.find("\ntext ", at + 1))
        if (std::sscanf(log.c_str() + at, "\ntext %*d %*d %*d Hex %d,%d", &hx, &hy) == 2)
            return true;
    return false;
}

TEST(MapEditScreenRun, ARoadBetweenTwoClickedHexesJoinsAsItsTilesSay) {
    zrtest::InstallationCopy game;
    zrtest::TempDir dir;
    // The two points first shown under the pointer, then clicked.
    const std::string steps =
        Paced("key x") + Paced("key y") + Paced("key d") +
        "move 120 200\nmove 121 200\nmove 122 200\n" + Paced("click 120 200") +
        "move 400 260\nmove 401 260\nmove 402 260\n" + Paced("click 400 260") + kSaveInSlot7;
    const zrtest::RunResult r = RunInEdit(dir, steps, game.folder.path());
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(HexUnderPointer(r.log, 120, 200, x0, y0)) << r.log;
    ASSERT_TRUE(HexUnderPointer(r.log, 400, 260, x1, y1));
    ASSERT_NE(x0, x1);
    const SavedMap map(game.folder.path(), 7);
    ASSERT_TRUE(map.loaded()) << map.error();
    for (const auto& [x, y] : {std::pair<int, int>{x0, y0}, {x1, y1}}) {
        SCOPED_TRACE(testing::Message() << "end hex " << x << "," << y);
        EXPECT_NE(HexAt(x, y).flags & kHexSecondaryRoad, 0u);
        EXPECT_NE(gRoad[HexIndex(x, y)], 0) << "a road tile";
        EXPECT_EQ(HexAt(x, y).mark, 0) << "no start hex left marked";
    }
    // Every hex of the road carries the tile its neighbours' roads give it,
    // and the road is long enough to join the two ends.
    int roadHexes = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            if (!(HexAt(x, y).flags & kHexSecondaryRoad)) continue;
            ++roadHexes;
            int16_t direction = 0;
            EXPECT_EQ(gRoad[HexIndex(x, y)], JoinSecondaryRoadTile(x, y, &direction))
                << x << "," << y;
        }
    EXPECT_GE(roadHexes, std::abs(x1 - x0) + 1);
}

std::string Typed(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == ' ' ? "key Space\n" : std::string("key ") + c + "\n";
    return out + "key Enter\n";
}

// The trees and road flags of every hex of the loaded map.
std::vector<uint32_t> TreesAndRoads() {
    std::vector<uint32_t> flags;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            flags.push_back(HexAt(x, y).flags & (kHexTrees | kHexSecondaryRoad));
    return flags;
}

// As a player edits a battle's map: the scenario editor's RANDOM map, EDIT,
// another region's map, woods and a road painted, the map saved; then a force for each side, the
// scenario saved, and a battle on it played headless with its checks. The
// frames of both button pages are the screen's pictures.
TEST(MapEditScreenRun, AMapPaintedSavedAndFoughtOver) {
    constexpr int kOtherRegion = 248;
    zrtest::InstallationCopy game;
    zrtest::TempDir dir;
    const char* keep = std::getenv("ZR_MAPEDIT_SHOTS");
    const std::filesystem::path shots = keep ? keep : dir.path();
    const char* const kSmallForce = "press INFANTRY\npress #2\npress BUY\npress EXIT\npress DONE\n";
    std::string script = OpenEdit(-1, 0, true);
    script += Paced("shot " + (shots / "mapedit_page0.png").string());
    script += Paced("key n") + Paced("shot " + (shots / "mapedit_page1.png").string());
    // Another region's map from page 1's region button (248, the steppe at Kalach),
    // asked for at its question, answered once it is up, and back to the
    // first page.
    // The pointer rests while the new map is shown for two seconds.
    std::string rest;
    for (int i = 0; i < 12; ++i)
        rest += Paced("move 500 461");
    script +=
        Paced("press #313") + Typed(std::to_string(kOtherRegion)) + rest + Paced("key y") + rest;
    // The MAP GENERATOR screen from page 1's button: a map of its own
    // variables, then back to MAP EDIT, whose status line names the hex
    // under the pointer again.
    script += Paced("press #312") + "await #5\n" + Paced("key g") + rest + Paced("press #5") + rest;
    script += Paced("key n") + rest;
    // Woods: the trees tool with the right button (a hex and its six
    // neighbours), twice; a secondary road between two clicked hexes.
    script += Paced("key T") + "move 150 120\nmove 151 120\nmove 152 120\n" +
              Paced("rclick 150 120") + "move 250 140\nmove 251 140\nmove 252 140\n" +
              Paced("rclick 250 140");
    script += Paced("key d") + "move 100 330\nmove 101 330\nmove 102 330\n" +
              Paced("click 100 330") + "move 440 340\nmove 441 340\nmove 442 340\n" +
              Paced("click 440 340");
    script += Paced("shot " + (shots / "mapedit_painted.png").string());
    script += kSaveInSlot7;
    script += "key q\nkey y\nawait EXIT\n";
    // A force for each side, placed by the computer; the scenario saved
    // into slot 15.
    script += Paced("press #1200") + kSmallForce + Paced("press #1201") + kSmallForce;
    script += Paced("press #1300") + Paced("press #21") + Paced("press #1301") + Paced("press #21");
    script += Paced("press Save") + "await NEXT\npress #17\n" + Typed("Edited map");
    script += Paced("press EXIT") + "await SCENARIOS\npress EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 5", game.folder.path());
    ASSERT_EQ(r.exitCode, 0) << r.errors
                             << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
    for (const char* name : {"mapedit_page0.png", "mapedit_page1.png"}) {
        SCOPED_TRACE(name);
        const auto picture = zr::ReadPng(shots / name);
        ASSERT_TRUE(picture.has_value());
        zrtest::ExpectGoldenPicture(*picture,
                                    zrtest::SourceDir() / "game/mapgen/tests/golden" / name);
    }
    int woods[2][2] = {}, road[2][2] = {};
    ASSERT_TRUE(HexUnderPointer(r.log, 150, 120, woods[0][0], woods[0][1]));
    ASSERT_TRUE(HexUnderPointer(r.log, 250, 140, woods[1][0], woods[1][1]));
    ASSERT_TRUE(HexUnderPointer(r.log, 100, 330, road[0][0], road[0][1]));
    ASSERT_TRUE(HexUnderPointer(r.log, 440, 340, road[1][0], road[1][1]));
    // The other region's map was made before the woods and the road.
    const auto region = r.log.find("input press #313");
    ASSERT_NE(region, std::string::npos);
    EXPECT_NE(r.log.find("location ID #" + std::to_string(kOtherRegion), region),
              std::string::npos);
    const auto generated = r.log.find("Generating map", region);
    EXPECT_NE(generated, std::string::npos);
    EXPECT_LT(generated, r.log.find("input key T", region));
    std::vector<uint32_t> saved;
    {
        const SavedMap map(game.folder.path(), 7);
        ASSERT_TRUE(map.loaded()) << map.error();
        for (const auto& w : woods)
            EXPECT_NE(HexAt(w[0], w[1]).flags & kHexTrees, 0u) << w[0] << "," << w[1];
        for (const auto& e : road)
            EXPECT_NE(HexAt(e[0], e[1]).flags & kHexSecondaryRoad, 0u) << e[0] << "," << e[1];
        saved = TreesAndRoads();
    }
    {
        // The scenario carries the map as it was saved.
        SetGameFolder(game.folder.path());
        if (!PoolExists()) PoolCreate(40000000);
        ClearBattleState();
        GameFileLoadError why = GameFileLoadError::None;
        ASSERT_EQ(ReadGameFile(kSaveKindScenario, 15, 0, nullptr, &why), 1)
            << GameFileLoadErrorText(why);
        EXPECT_EQ(TreesAndRoads(), saved);
        ClearBattleState();
        PoolDestroy();
        SetGameFolder(".");
    }
    // The battle on that map, played headless with the game's checks.
    const auto out = dir.path() / "battle.txt", err = dir.path() / "battle.err";
    const std::string cmd = "cd '" + game.folder.path().string() + "' && '" +
                            zrtest::BinDir().string() +
                            "/WinZrTevorScripted' --scenario 15 --length 3 --seed 1 --check >'" +
                            out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    const std::string played = zrtest::ReadText(out);
    ASSERT_TRUE(WIFEXITED(status)) << played << zrtest::ReadText(err);
    EXPECT_NE(played.find("turn   1  units"), std::string::npos) << played;
    EXPECT_NE(played.find("Victory level"), std::string::npos) << played;
    // The checks find nothing wrong with the map but the two ends of the
    // painted road, whose tiles run on into the field (the road set has no
    // dead end).
    std::vector<std::string> allowed;
    for (const auto& e : road)
        allowed.push_back("unanswered arm at " + std::to_string(e[0]) + ", " +
                          std::to_string(e[1]) + ": road arm");
    std::istringstream findings(played);
    for (std::string line; std::getline(findings, line);) {
        if (line.rfind("state:", 0) != 0 && line.rfind("map:", 0) != 0) continue;
        bool known = false;
        for (const std::string& a : allowed)
            known = known || line.find(a) != std::string::npos;
        EXPECT_TRUE(known) << line;
    }
}

// The deployment screen's map view (VIEW MAP of player 1's purchase in a
// new battle) opens the screen with its Edit Map button; Esc comes back.
TEST(MapEditScreenRun, TheDeploymentScreensEditMapOpensIt) {
    zrtest::TempDir dir;
    const std::string script =
        "press BATTLE\npress CONTINUE\nawait #104\n" + Paced("move 300 300") + Paced("press #104") +
        "press #223\nawait Help\n" + Paced("key Esc") + Paced("press #21") +
        "press DONE\npress QUIT DEPLOY\npress EXIT GAME\nkey y\npress EXIT\n";
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "--seed 11");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    const std::size_t opened = r.log.find("input press #223");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_NE(r.log.find("    MAP EDIT", opened), std::string::npos);
    EXPECT_EQ(r.log.find("is not available yet", opened), std::string::npos);
    const std::size_t back = r.log.find("input key Esc", opened);
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(r.log.find("button 223 ", back), std::string::npos) << "the map view again";
}

} // namespace
