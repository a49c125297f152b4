// The shell's screens on the scripted back end in a copy of the starter
// installation: the help screen's pages, the main menu's slot list, the save
// list and its picture, the Set Date steps and the mission panel's insignia.
#include "battle/rules/nationicons.h"
#include "common/pngfile.h"
#include "common/savecontainer.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/rowclicks.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/keptpicture.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapview.h"
#include "platform/palcycle.h"
#include "platform/sal.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/core/initgame.h"
#include "shell/screens/helpscreen.h"
#include "shell/screens/mainmenu.h"
#include "shell/screens/mainmenulists.h"
#include "shell/screens/missionpanel.h"
#include "shell/screens/setdatescreen.h"
#include "shell/screens/shellscreens.h"
#include "shell/tests/shelltestsupport.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class ShellScreens : public ShellGame {};

// Each string drawn, with the rectangle of the pane it was drawn in
// (window pixels, corners inclusive) and its place in that pane.
struct DrawnLine {
    GfxPane pane;
    int32_t x, y, width;
    std::string text;
};
std::vector<DrawnLine> gDrawnLines;

void RecordLine(const GfxPane* pane, int32_t x, int32_t y, const uint8_t*, const char* text) {
    gDrawnLines.push_back({*pane, x, y, TextWidth(text), text});
}

// The lines the text viewer drew (pane 6) after the n-th input line of the
// log that starts with `input`, up to the next input.
std::vector<std::string> PageAfter(const std::string& log, const std::string& input, int n = 1) {
    std::istringstream in(log);
    std::string line;
    std::vector<std::string> page;
    int seen = 0;
    bool collecting = false;
    while (std::getline(in, line)) {
        if (line.rfind("input ", 0) == 0) {
            if (collecting) break;
            if (line == "input " + input && ++seen == n) collecting = true;
            continue;
        }
        if (collecting && line.rfind("text 6 ", 0) == 0) page.push_back(line);
    }
    return page;
}

} // namespace

TEST_F(ShellScreens, HelpMoreMorePreviousShowsThePageTwoAgain) {
    // A help text of many numbered lines, one forced break each.
    std::string text;
    for (int i = 1; i <= 200; ++i)
        text += "Line_" + std::to_string(i) + " of the main help.*";
    Start("press MORE\npress MORE\npress PREVIOUS\npress BEGINNING\npress EXIT\n");
    { std::ofstream(dir_.path() / "game data/text/help000.txt") << text; }
    ShowHelpScreen(0);
    const std::string log = Log();
    const auto page2 = PageAfter(log, "press MORE", 1);
    const auto page3 = PageAfter(log, "press MORE", 2);
    const auto back = PageAfter(log, "press PREVIOUS");
    const auto first = PageAfter(log, "press BEGINNING");
    ASSERT_FALSE(page2.empty()) << log;
    EXPECT_EQ(back, page2);
    EXPECT_NE(page3, page2);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.front().find("Line 1 of"), std::string::npos) << first.front();
    EXPECT_EQ(page2.front().find("Line 1 of"), std::string::npos);
    // The first page offers neither BEGINNING nor PREVIOUS; the help title stands.
    EXPECT_NE(log.find(" WinZrTevor HELP"), std::string::npos);
    EXPECT_GT(log.find("button 702 "), log.find("input press MORE"));
}

// A game file that came without its comment file (a PBEM game mailed alone,
// as the note after its save asks) is listed by its file name, in the main
// menu's list and in the save list, and so is not taken for an empty slot;
// a slot with neither file is empty, and a comment file's title wins.
TEST_F(ShellScreens, AGameFileWithoutItsCommentIsListedByItsFileName) {
    Start("press EXIT\n");
    dir_.Write("PBEM Games/ZrEml001.dat", "game");
    dir_.Write("saved games/ZrSv006.dat", "game");
    dir_.Write("PBEM Games/ZrEml003.dat", "game");
    dir_.Write("PBEM Games/ZrEml003.cmt", std::string("T0, Rus vs Ger, 3/1944\x01", 23));
    struct Case {
        int list, slot;
        const char* row;
    };
    const Case cases[] = {
        {kListPbemGames, 1, "ZrEml001.dat (no title)"},
        {kListSavedGames, 6, "ZrSv006.dat (no title)"},
        {kListPbemGames, 2, "-- Empty PBEM Game --"},
        {kListSavedGames, 7, "-- Empty Save Game --"},
        {kListPbemGames, 3, "T0, Rus vs Ger, 3/1944\x01"},
    };
    char row[kCommentFileSize];
    for (const Case& c : cases) {
        MenuListRowText(c.list, c.slot, row, sizeof row);
        EXPECT_STREQ(row, c.row) << c.slot;
    }
    // The PBEM save list: its rows are buttons 2 + slot.
    gCurrentPane = 5;
    SetCurrentFont(gFontButton);
    SaveGameScreen(1);
    const std::string log = Log();
    for (const char* line : {"button 3 333 84 600 98 - ZrEml001.dat (no title)\n",
                             "button 4 333 98 600 112 - -- Empty --\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(ShellScreens, SlotListNeverReadsPastTheCommentOrPrintsPastItsField) {
    Start("");
    // A comment file of 300 bytes without an end, and a short one.
    {
        std::ofstream(dir_.path() / "saved games/ZrSv003.cmt", std::ios::binary)
            << std::string(300, 'W');
        std::ofstream(dir_.path() / "saved games/ZrSv004.cmt", std::ios::binary) << "Short";
    }
    char row[400];
    MenuListRowText(kListSavedGames, 3, row, sizeof row);
    EXPECT_EQ(std::strlen(row), std::size_t(kCommentFileSize - 1));
    MenuListRowText(kListSavedGames, 4, row, sizeof row);
    EXPECT_STREQ(row, "Short");
    MenuListRowText(kListSavedGames, 5, row, sizeof row);
    EXPECT_STREQ(row, "-- Empty Save Game --");
    MenuListRowText(kListPbemGames, 250, row, sizeof row);
    EXPECT_STREQ(row, "");

    gCurrentPane = 5;
    SetCurrentFont(gFontButton);
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 210, 330, -1, "");
    SlotListScreen(kListSavedGames, 0);
    const MenuButton* longest = FindButton(&gMenu, int16_t(kMenuFirstEntryId + 3));
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->x0, kMenuListTitleX);
    EXPECT_LE(longest->x1, kMenuListRight);
    EXPECT_GT(std::strlen(longest->caption), 5u);
    // The first page has NEXT but no PREVIOUS.
    EXPECT_NE(FindButton(&gMenu, kMenuNextPageId), nullptr);
    EXPECT_EQ(FindButton(&gMenu, kMenuPreviousPageId), nullptr);
    CloseButtonMenu(&gMenu);
}

TEST(SetDate, StepsWrapWithinTheMonthsAndTheYears1930To1946) {
    struct Case {
        int id, month, year, wantMonth, wantYear;
    } cases[] = {
        {237, 5, 35, 5, 46},  // previous decade: 1925 comes round to 1946
        {238, 5, 40, 5, 30},  // next decade: 1950 comes round to 1930
        {202, 12, 41, 1, 41}, // next month from December: January, same year
        {201, 1, 41, 12, 41}, {239, 5, 30, 5, 46}, {240, 5, 46, 5, 30}, {240, 5, 44, 5, 45},
    };
    for (const Case& c : cases) {
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        EXPECT_TRUE(StepBattleDate(c.id));
        EXPECT_EQ(+gScenario.month, c.wantMonth) << c.id << " " << c.month << "/" << c.year;
        EXPECT_EQ(+gScenario.year, c.wantYear) << c.id << " " << c.month << "/" << c.year;
    }
    EXPECT_FALSE(StepBattleDate(1));
}

TEST(MissionPanel, Side1ShowsInsignia51WhenBothSidesShareTheNation) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 12;
    EXPECT_EQ(InsigniaNation(0), 12);
    EXPECT_EQ(InsigniaNation(1), 51);
    gScenario.nation[1] = 16;
    EXPECT_EQ(InsigniaNation(1), 16);
    EXPECT_STREQ(kMissionNames[3], "Defend");
}

// The 32 x 32 pixels of the side panel where the insignia stands, after
// `draw` on a cleared panel.
template <typename Draw> std::vector<int32_t> InsigniaBox(Draw draw) {
    GfxFill(gPaneTable[1], 0);
    draw();
    std::vector<int32_t> box;
    for (int y = 25; y < 25 + 32; ++y)
        for (int x = 38; x < 38 + 32; ++x)
            box.push_back(GfxGetPixel(gPaneTable[1], x, y));
    return box;
}

// The panel shows the insignia of the side's nation at the battle's date,
// as the orders phase does: for every nation code, at each end of the
// windows in which a nation's insignia changes, for either side, and with
// the substitute insignia for the second side of one nation (Germany from
// 9/35 on is frame 0, not frame 16).
TEST_F(ShellScreens, TheMissionPanelShowsTheInsigniaOfTheSidesNationAtTheDate) {
    Start("");
    const struct {
        int month, year;
    } dates[] = {{1, 30}, {3, 31}, {4, 31}, {3, 33}, {4, 33}, {8, 35}, {9, 35}, {12, 36},
                 {1, 37}, {6, 40}, {7, 40}, {5, 41}, {6, 41}, {6, 44}, {7, 44}, {12, 46}};
    for (int nation = 0; nation < 52; ++nation)
        for (const auto& d : dates)
            for (int side = 0; side < 2; ++side)
                for (const bool twin : {false, true}) {
                    gScenario.month = uint8_t(d.month);
                    gScenario.year = uint8_t(d.year);
                    gScenario.nation[side] = uint8_t(nation);
                    gScenario.nation[1 - side] = uint8_t(twin ? nation : (nation + 1) % 52);
                    const int shown = side == 1 && twin ? 51 : nation;
                    const int frame = NationIconIndex(shown, 3);
                    const auto panel = InsigniaBox([&] { DrawMissionPanel(int16_t(side), 0); });
                    const auto expected = InsigniaBox([&] {
                        ASSERT_TRUE(UseButtonSheet("Icon0095.shp"));
                        DrawShapeFrame(gPaneTable[1], gButtonSheet, frame, 38, 25);
                    });
                    if (panel != expected) // one line a failing case, not 1024 pixels
                        ADD_FAILURE() << "nation " << nation << " side " << side
                                      << (twin ? " against itself" : "") << " at " << d.month << "/"
                                      << d.year << ": not frame " << frame;
                }
}

// The panel the computer's turn shows every ten units, drawn again over
// itself, over a pixel of its insignia or its text written over, and for
// another turn, mission or side, leaves the back buffer as drawing it in
// full does (which the check does, comparing each drawing it spares with
// what was kept).
TEST_F(ShellScreens, TheMissionPanelDrawnAgainLeavesWhatAFullDrawingLeaves) {
    logged_ = false;
    Start("");
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    // A pixel the panel draws in the box (x0, y0) - (x1, y1) of the pane.
    const auto drawnPixel = [](int x0, int y0, int x1, int y1) {
        GfxFill(gPaneTable[1], 0);
        gScenario.turn = 1;
        DrawMissionPanel(0, 3);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (GfxGetPixel(gPaneTable[1], x, y) != 0) return std::pair{x, y};
        ADD_FAILURE() << "nothing drawn in " << x0 << "," << y0 << " - " << x1 << "," << y1;
        return std::pair{0, 0};
    };
    const auto insignia = drawnPixel(38, 25, 69, 56), text = drawnPixel(25, 70, 100, 85);
    const std::pair<int, int> none{-1, -1}, away{90, 200};
    const struct {
        int side, mission, turn;
        std::pair<int, int> written; // a pixel of the side pane written first
    } steps[] = {
        {0, 3, 1, none},     {0, 3, 1, none}, {0, 3, 1, insignia}, {0, 3, 1, text},
        {0, 3, 1, away},     {0, 3, 2, none}, {0, 1, 2, none},     {1, 1, 2, none},
        {1, 1, 2, insignia}, {1, 1, 2, none}, {0, 3, 1, none},
    };
    const auto run = [&](bool checked) {
        SetKeptPanelsChecked(checked);
        GfxFill(gPaneTable[1], 0);
        std::vector<std::vector<uint8_t>> shown;
        for (const auto& s : steps) {
            gScenario.turn = uint8_t(s.turn);
            if (s.written != none)
                GfxSetPixel(gPaneTable[1], s.written.first, s.written.second, 77);
            DrawMissionPanel(int16_t(s.side), int16_t(s.mission));
            shown.push_back(gBackBufferWindow->pixels);
        }
        SetKeptPanelsChecked(false);
        return shown;
    };
    const auto full = run(true);
    const uint64_t spared = gKeptPanelCounts.spared;
    const auto kept = run(false);
    EXPECT_GT(gKeptPanelCounts.spared, spared);
    ASSERT_EQ(full.size(), kept.size());
    for (std::size_t i = 0; i < full.size(); ++i)
        EXPECT_TRUE(full[i] == kept[i]) << "step " << i;
}

TEST_F(ShellScreens, SavingAnEmptySlotProposesTheGeneratedTitle) {
    // Slot 3 empty; slot 4 with a title the player typed.
    Start("press #5\nkey Enter\n");
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, "Typed by me");
    WriteSaveComment(4, 0);
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    gScenario.month = 6;
    gScenario.year = 44;
    gScenario.turn = 5;
    char generated[80];
    MakeSaveGameName(generated, sizeof generated);
    SaveGameScreen(0);
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "saved games/ZrSv003.dat")) << Log();
    ReadSaveComment(3, 0);
    EXPECT_STREQ(gSaveComment, generated);
    EXPECT_EQ(gGameSlot, 3);
    EXPECT_NE(Log().find("INPUT A NAME FOR YOUR SAVE FILE"), std::string::npos);
}

TEST_F(ShellScreens, ATypedTitleIsProposedUnchanged) {
    Start("press #6\nkey Enter\n");
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, "Typed by me");
    WriteSaveComment(4, 0);
    SaveGameScreen(0);
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "saved games/ZrSv004.dat")) << Log();
    ReadSaveComment(4, 0);
    EXPECT_STREQ(gSaveComment, "Typed by me");
}

// The save-game list as the player sees it: the title, slot numbers, a typed
// title among the empty rows and the page buttons, all legible and inside
// their boxes, compared with its golden picture (ZR_UPDATE_GOLDEN=1 rewrites
// it).
TEST_F(ShellScreens, TheSaveGameListMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "save_game_list.png";
    Start("shot " + shot.string() + "\npress EXIT\n");
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, "Typed by me");
    WriteSaveComment(4, 0);
    SaveGameScreen(0);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << Log();
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/shell/tests/golden/save_game_list.png");
}

TEST_F(ShellScreens, ThePbemListEndsAtSlot249) {
    // NEXT through the pages: the last page starts at 225 and has no NEXT.
    std::string script;
    for (int i = 0; i < 9; ++i)
        script += "press NEXT\n";
    Start(script + "press EXIT\n");
    SaveGameScreen(1);
    const std::string log = Log();
    EXPECT_NE(log.find(" 249\n"), std::string::npos);
    EXPECT_EQ(log.find(" 250\n"), std::string::npos);
    EXPECT_NE(log.find(" PBEM GAME LIST"), std::string::npos);
}

// A PBEM game written from the list names the file to send and its folder
// and stays until the player has read it (the key after the title's Enter).
TEST_F(ShellScreens, APbemSaveNamesTheFileToSendAndItsFolder) {
    Start("press #5\nkey Enter\nkey Enter\n");
    SaveGameScreen(1);
    ASSERT_TRUE(std::filesystem::exists(dir_.path() / "PBEM Games/ZrEml003.dat")) << Log();
    // The message's lines, drawn in a temporary pane after the title's Enter.
    const std::string log = Log();
    const auto entered = log.find("input key Enter");
    ASSERT_NE(entered, std::string::npos) << log;
    std::istringstream in(log.substr(entered, log.find("input key Enter", entered + 1) - entered));
    std::string line, said;
    while (std::getline(in, line)) {
        int pane = 0, x = 0, y = 0, used = 0;
        if (std::sscanf(line.c_str(), "text %d %d %d %n", &pane, &x, &y, &used) == 3 &&
            pane >= 10 && used > 0)
            said += (said.empty() ? "" : " ") + line.substr(std::size_t(used));
    }
    const std::string folder = (dir_.path() / "PBEM Games").string();
    EXPECT_NE(said.find("PBEM game saved. Send the file ZrEml003.dat to your opponent. It is in "
                        "the folder " +
                        folder),
              std::string::npos)
        << said;
}

// A PBEM save whose game file cannot be written leaves the security store
// as it was: the exchange is counted only once the file is there. Nor is
// its slot the game's: the PBEM campaign tells the player to send the file
// of that slot.
TEST_F(ShellScreens, AFailedPbemSaveLeavesTheSecurityStoreAndTheGameSlotAsTheyWere) {
    Start("press #5\nkey Enter\nkey Enter\nkey Esc\nkey Esc\nkey Esc\n");
    SetPbemPassword(0, "fuchs");
    gScenario.phase = 6;
    gGameSlot = -1;
    // A folder where the game file would go: the file cannot take its place.
    std::filesystem::create_directories(dir_.path() / "PBEM Games/ZrEml003.dat/kept");
    const std::filesystem::path store = dir_.path() / kPbemSecurityFile;
    const std::string before = std::filesystem::exists(store) ? zrtest::ReadText(store) : "";
    const PbemBlock block = gPbemBlock;
    SaveGameScreen(1);
    EXPECT_EQ(std::filesystem::exists(store) ? zrtest::ReadText(store) : "", before);
    EXPECT_EQ(std::memcmp(&block, &gPbemBlock, sizeof block), 0);
    EXPECT_EQ(gGameSlot, -1);
    SetPbemPassword(0, "");
}

TEST_F(ShellScreens, APbemSaveCountsTheExchangeOnceItsFileIsWritten) {
    Start("press #5\nkey Enter\nkey Enter\n");
    SetPbemPassword(0, "fuchs");
    gScenario.phase = 6;
    const std::filesystem::path store = dir_.path() / kPbemSecurityFile;
    const std::string before = std::filesystem::exists(store) ? zrtest::ReadText(store) : "";
    SaveGameScreen(1);
    ASSERT_TRUE(std::filesystem::exists(dir_.path() / "PBEM Games/ZrEml003.dat"));
    EXPECT_NE(zrtest::ReadText(store), before);
    EXPECT_EQ(gPbemBlock.slot, 3);
    SetPbemPassword(0, "");
}

TEST_F(ShellScreens, ARefusedLoadKeepsItsMessageAndLogsWhy) {
    // The map list's third row (slot 2) is a text file; saved game 7 ends
    // inside its first chunk's header; saved game 9 is 21 bytes, an older
    // header and an empty recording; scenario 18 does not exist.
    Start("press #4\n");
    dir_.Write("saved games/ZrSv009.dat", std::string("ZRQTS_SAVE_1\x31\0\0\0\0\0\0\0\0", 21));
    { std::ofstream(dir_.path() / "maps/zrmap02.dat", std::ios::binary) << "not a game file"; }
    {
        std::ofstream out(dir_.path() / "saved games/ZrSv007.dat", std::ios::binary);
        out.write(kGameFileHeaderText, sizeof kGameFileHeaderText);
        out << std::string(kGameFileHeaderSize - sizeof kGameFileHeaderText + 5, '\0');
    }
    EXPECT_EQ(LoadMapScreen(), 0);
    EXPECT_EQ(LoadSavedGame(7, 0), 0);
    EXPECT_EQ(LoadSavedGame(9, 0), 0);
    EXPECT_EQ(LoadScenarioFile(18), 0);
    const std::string log = Log();
    for (const char* line :
         {"\nload-error map 2: the file does not start with a game file header\n",
          "\nload-error saved-game 7: the file ends inside a chunk\n",
          "\nload-error saved-game 9: the file lacks a table its kind needs\n",
          "\nload-error scenario 18: the file is missing or cannot be read\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    // The message the player sees is unchanged, once for each loader.
    std::size_t shown = 0;
    for (std::size_t at = log.find("Save game failed to load !!!"); at != std::string::npos;
         at = log.find("Save game failed to load !!!", at + 1))
        ++shown;
    EXPECT_EQ(shown, 3u) << log;
}

// A click on a save or load list belongs to the row whose band (14 pixels
// from the row's slot number down) holds it: the top, middle and bottom pixel
// of each row of the map list choose that row's slot, on the row's title
// (x 345) as on the empty part of the row right of it (x 590).
TEST_F(ShellScreens, AClickChoosesTheSlotRowUnderIt) {
    for (const int x : {345, 590}) {
        SCOPED_TRACE(x);
        const zrtest::RowClicks clicks = zrtest::ClickEveryRow(x, kSlotListTop, kSlotListRowSpacing,
                                                               kSlotRows, "", "load-error map ");
        Start(clicks.script);
        // Every slot empty, so each chosen row names itself in a refused load.
        std::filesystem::remove_all(dir_.path() / "maps");
        std::filesystem::create_directories(dir_.path() / "maps");
        for (int i = 0; i < 3 * kSlotRows; ++i)
            EXPECT_EQ(LoadMapScreen(), 0);
        EXPECT_EQ(zrtest::ChosenRows(Log(), "load-error map "), clicks.expected);
        TearDown();
    }
}

TEST(ListPhotoSets, TheLastSetsAreThreeConsecutiveNumbers) {
    int32_t p[3];
    ListPhotoSet(0, p);
    EXPECT_EQ(p[0], 16);
    EXPECT_EQ(p[2], 50);
    ListPhotoSet(22, p);
    EXPECT_EQ(p[0], 24000);
    EXPECT_EQ(p[2], 24002);
    ListPhotoSet(32, p);
    EXPECT_EQ(p[0], 24030);
    EXPECT_EQ(p[2], 24032);
    ListPhotoSet(33, p);
    EXPECT_EQ(p[0], 0);
}

TEST_F(ShellScreens, SetDateStepsTheDateUntilDone) {
    Start("press #240\npress #202\npress Done\n");
    gScenario.month = 12;
    gScenario.year = 43;
    EXPECT_EQ(SetDateScreen(), 1);
    EXPECT_EQ(+gScenario.year, 44);
    EXPECT_EQ(+gScenario.month, 1);
    EXPECT_NE(Log().find("January 1944"), std::string::npos) << Log();
}

// Done is the captioned button of the menu sheet, not a plain button of the
// small sheet: its rectangle is the size of that frame.
TEST_F(ShellScreens, SetDateDoneIsTheCaptionedMenuButton) {
    Start("press Done\n");
    ASSERT_EQ(SetDateScreen(), 1);
    const std::string log = Log();
    const auto at = log.find("button 1 ");
    ASSERT_NE(at, std::string::npos) << log;
    std::istringstream line(log.substr(at + 9));
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    line >> x1 >> y1 >> x2 >> y2;
    const GfxFrameSize size = GfxShapeFrameSize(ShapeOfBlock(gShapeMenuBut[0]), 20);
    EXPECT_EQ(x2 - x1, size.width);
    EXPECT_EQ(y2 - y1, size.height);
}

// The save list shows a photo set of three pictures in the column left of
// its rows.
TEST_F(ShellScreens, TheSaveListShowsAPhotoSetBesideItsRows) {
    const std::filesystem::path shot = dir_.path() / "save_list.png";
    Start("shot " + shot.string() + "\npress EXIT\n");
    SaveGameScreen(0);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << Log();
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/shell/tests/golden/save_list.png");
}

// A message wider than its pane takes the lines it needs, each centred as
// one line alone is (or from the pane's left edge), in a pane that grows
// down for them and moves up to stay on the screen; a message that fits is
// drawn as before. The first pane is compared with its golden picture
// (ZR_UPDATE_GOLDEN=1 rewrites it).
TEST_F(ShellScreens, AMessageWiderThanItsPaneBreaksIntoLinesInsideIt) {
    const auto shot = dir_.path() / "long_message_pane.png";
    Start("shot " + shot.string() + "\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n");
    const struct Case {
        int16_t x0, y0, x1, y1;
        const char* text;
        bool centred;
        int lines;
    } cases[] = {
        {190, 41, 450, 55,
         "Security - Player 1 - Path to Game has Changed! Loads: 003, "
         "Quits: 002 Fails: 000 - the game may not go on\n",
         true, 3},
        {190, 41, 450, 55, "Security - Quits and Saves do not agree!\n", true, 2},
        {20, 462, 200, 478,
         "Delete this save game file? Slot 17 \"A very long title of a "
         "battle\" Y/N",
         false, 3},
        {150, 41, 490, 57, "This saved game belongs to no campaign this game plays.", true, 2},
    };
    // The font the main menu leaves current when it shows its messages.
    SetCurrentFont(gFontButton);
    gDrawnLines.clear();
    SetTextHook(RecordLine);
    for (const Case& c : cases)
        ShowMessagePane(c.x0, c.y0, c.x1, c.y1, c.text, c.centred);
    SetTextHook(nullptr);
    const int32_t lineHeight = GfxFontLineHeight(gCurrentFont);
    std::string drawn = "lines drawn:";
    for (const DrawnLine& l : gDrawnLines)
        drawn += "\n(" + std::to_string(l.pane.x0) + "," + std::to_string(l.pane.y0) + ")-(" +
                 std::to_string(l.pane.x1) + "," + std::to_string(l.pane.y1) + ") " +
                 std::to_string(l.x) + "," + std::to_string(l.y) + " " + l.text;
    SCOPED_TRACE(drawn);
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_LE(at + std::size_t(c.lines), gDrawnLines.size());
        const GfxPane& pane = gDrawnLines[at].pane;
        const int32_t w = pane.x1 - pane.x0 + 1, h = pane.y1 - pane.y0 + 1;
        EXPECT_EQ(pane.x0, c.x0);
        EXPECT_EQ(w, c.x1 - c.x0);
        EXPECT_GE(h, c.y1 - c.y0);
        EXPECT_GE(pane.y0, 0);
        EXPECT_LT(pane.y1, gScreenHeight);
        if (c.lines == 1) { // unchanged: the pane as asked, the line centred in it
            EXPECT_EQ(pane.y0, c.y0);
            EXPECT_EQ(h, c.y1 - c.y0);
            EXPECT_EQ(gDrawnLines[at].y, (h - lineHeight) / 2);
        }
        for (int i = 0; i < c.lines; ++i, ++at) {
            const DrawnLine& line = gDrawnLines[at];
            EXPECT_EQ(line.pane.y0, pane.y0);
            EXPECT_GE(line.x, 4) << line.text;
            EXPECT_LE(line.x + line.width, w - 4) << line.text;
            if (c.centred) {
                EXPECT_LE(std::abs(line.x - (w - line.width - line.x)), 1) << line.text;
            }
            EXPECT_GE(line.y, 1);
            EXPECT_LE(line.y + lineHeight, h - 1) << line.text;
            if (i > 0) {
                EXPECT_EQ(line.y, gDrawnLines[at - 1].y + lineHeight);
            }
        }
    }
    EXPECT_EQ(at, gDrawnLines.size());
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << Log();
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/shell/tests/golden/long_message_pane.png");
}

// A message that stands for a time or until a key gives the key that closed
// it; the key typed with it is left for what asks next.
TEST_F(ShellScreens, ATimedMessageGivesTheKeyThatClosedItAndLeavesTheNext) {
    Start("key a\nahead key b\n");
    EXPECT_EQ(ShowMessagePane(190, 41, 450, 55, "Map failed to load !!!\n", false, 1000), 'a');
    const KeyReader next;
    SalServeQueue();
    EXPECT_EQ(gLastKey, 'b');
}

// A save that cannot be written says so in a message box, keeps what stood
// in the slot, writes no title and leaves the list open (EXIT closes it).
TEST_F(ShellScreens, ASaveThatCannotBeWrittenSaysSoAndKeepsTheListOpen) {
    Start("press #5\nkey Enter\npress EXIT\n");
    std::filesystem::create_directories(dir_.path() / "saved games/ZrSv003.dat/inside");
    SaveGameScreen(0);
    const std::string log = Log();
    const auto box = log.find("msgbox File Error: Could not write saved games/ZrSv003.dat -> OK");
    ASSERT_NE(box, std::string::npos) << log;
    EXPECT_NE(log.find(" SAVE GAME LIST", box), std::string::npos) << "the list is drawn again";
    EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "saved games/ZrSv003.dat/inside"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "saved games/ZrSv003.cmt"));
}

// A save given an empty name writes nothing and says why, once; Esc in the
// name box leaves as quietly as the player meant. The list stays open.
TEST_F(ShellScreens, AnEmptyNameSavesNothingAndSaysWhy) {
    // Slot 10 is empty (the starter scenarios fill 1..9): its name box
    // starts empty.
    Start("press #12\nkey Enter\npress #12\nkey Esc\npress EXIT\n");
    SaveScenarioScreen();
    const std::string log = Log();
    const std::string told = "Nothing saved: the name was empty.";
    const auto at = log.find(told);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_LT(at, log.find("input key Esc")) << "said after Enter, not after Esc";
    EXPECT_EQ(log.find(told, at + 1), std::string::npos) << log;
    EXPECT_NE(log.find(" SCENARIO SAVE LIST", at), std::string::npos) << "the list stays";
    ReadScenarioComment(10);
    EXPECT_STREQ(gScenarioComment, "");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "scenarios/zrscn010.dat"));
}

// A title of bytes the font cannot show (0xFF, control characters) shows as
// '?' in the rows of both lists, so that its row has a width and can be
// chosen; the generated title's end mark shows as nothing; the comment file
// keeps its bytes.
TEST_F(ShellScreens, UnprintableTitlesShowAsQuestionMarks) {
    struct Case {
        int slot;
        std::string comment, shown;
    };
    const Case cases[] = {
        {3, "\xFF\xFF\xFF", "???"},
        {4, "\x02\x07\x1B", "???"},
        {5, "Ok\x7F\x80Ok", "Ok??Ok"},
        {6, "T5, Ger vs Rus, 6/1944\x01", "T5, Ger vs Rus, 6/1944"},
    };
    std::string script = "press EXIT\n";
    Start(script);
    for (const Case& c : cases)
        dir_.Write("saved games/ZrSv00" + std::to_string(c.slot) + ".cmt", c.comment);

    gCurrentPane = 5;
    SetCurrentFont(gFontButton);
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 210, 330, -1, "");
    SlotListScreen(kListSavedGames, 0);
    for (const Case& c : cases) {
        const MenuButton* row = FindButton(&gMenu, int16_t(kMenuFirstEntryId + c.slot));
        ASSERT_NE(row, nullptr) << c.slot;
        EXPECT_EQ(std::string(row->caption), c.shown) << c.slot;
        EXPECT_GT(row->x1, row->x0 + 8) << c.slot;
    }
    CloseButtonMenu(&gMenu);

    SaveGameScreen(0); // its rows are buttons 2 + slot
    const std::string log = Log();
    for (const Case& c : cases) {
        const auto at = log.find("button " + std::to_string(2 + c.slot) + " ");
        ASSERT_NE(at, std::string::npos) << c.slot;
        const std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_EQ(line.substr(line.size() - c.shown.size()), c.shown) << line;
        EXPECT_EQ(zrtest::ReadText(dir_.path() /
                                   ("saved games/ZrSv00" + std::to_string(c.slot) + ".cmt")),
                  c.comment);
    }
}

// The DELETE question names the slot and its title as the list shows it; a
// slot without a title is named by its number; a long title is cut so that
// the question fits its pane.
TEST_F(ShellScreens, TheDeleteQuestionNamesTheSlotAndItsTitle) {
    Start("");
    SetCurrentFont(gFontButton);
    dir_.Write("saved games/ZrSv012.cmt", "Bridge at Arnhem");
    dir_.Write("PBEM Games/ZrEml007.cmt", std::string("T5, Ger vs Rus, 6/1944\x01", 23));
    dir_.Write("saved games/ZrSv013.cmt", "\xFF\xFF");
    dir_.Write("saved games/ZrSv014.cmt", std::string(150, 'W'));
    struct Case {
        int slot, kind;
        const char* question;
    };
    const Case cases[] = {
        {12, 1, "Delete this save game file (slot 12, Bridge at Arnhem)? Y/N"},
        {7, 2, "Delete this PBEM game file (slot 7, T5, Ger vs Rus, 6/1944)? Y/N"},
        {13, 1, "Delete this save game file (slot 13, ?\?)? Y/N"},
        {15, 1, "Delete this save game file (slot 15)? Y/N"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteQuestion(c.slot, c.kind, 1000), c.question) << c.slot;
    const std::string cut = DeleteQuestion(14, 1, 432);
    EXPECT_LE(TextWidth(cut.c_str()), 432);
    EXPECT_EQ(cut.rfind("Delete this save game file (slot 14, WWW", 0), 0u) << cut;
    EXPECT_EQ(cut.substr(cut.size() - 7), "W)? Y/N") << cut;
}

// The main menu forgets the leader names given in the last game, so a new
// game may give them again; the rows of nation codes past 17 keep theirs.
TEST_F(ShellScreens, TheMainMenuForgetsTheLeaderNamesOfTheLastGame) {
    Start("press EXIT\n");
    std::memset(gNameUsed, 0, sizeof gNameUsed);
    gNameUsed[0][0] = gNameUsed[16][5] = gNameUsed[17][99] = 1;
    gNameUsed[18][5] = 1;
    MainMenu();
    EXPECT_EQ(+gNameUsed[0][0], 0);
    EXPECT_EQ(+gNameUsed[16][5], 0);
    EXPECT_EQ(+gNameUsed[17][99], 0);
    EXPECT_EQ(+gNameUsed[18][5], 1);
}

// A summer battle in climate 0 gives every later placement the desert icon
// only until the main menu is shown again.
TEST_F(ShellScreens, TheMainMenuEndsTheDesertLookOfTheLastBattle) {
    Start("press EXIT\n");
    gScenario.climate = 0;
    gScenario.season = 1;
    SetUnitSideAndIcons(0, 0);
    gScenario.climate = 2;
    ASSERT_EQ(SeasonIcon(10, 0, 20), 20);
    MainMenu();
    gScenario.climate = 2;
    gScenario.season = 1;
    EXPECT_EQ(SeasonIcon(10, 0, 20), 10);
}

// What the last battle left behind goes with the rest of the battle state:
// the desert look of the unit icons, the timed objective being edited, the
// mini-map's corner and the op-fire filters, fresh again without an
// overwatch hex.
TEST_F(ShellScreens, TheMainMenuClearsWhatTheLastBattleLeft) {
    Start("press EXIT\n");
    OpFireFilterOf(7)->overwatchX = OpFireFilterOf(7)->overwatchY = 12;
    gDesertLook = 1;
    gTimedObjectiveValue = 40;
    gMiniOriginX = 30;
    gMiniOriginY = 12;
    MainMenu();
    EXPECT_EQ(+gDesertLook, 0);
    EXPECT_EQ(+gTimedObjectiveValue, 0);
    EXPECT_EQ(gMiniOriginX, 0);
    EXPECT_EQ(gMiniOriginY, 0);
    EXPECT_EQ(OpFireFilterOf(7)->overwatchX, -1);
    EXPECT_EQ(OpFireFilterOf(7)->overwatchY, -1);
}

// A tournament starts as a scenario does: a unit that arrives later waits
// off the map, hidden, while the others stand where they were placed.
TEST_F(ShellScreens, ATournamentHoldsItsReinforcementsOffTheMap) {
    Start("");
    gUnitCount = 2;
    for (int u = 0; u < 2; ++u) {
        gUnit[u].inUse = 1;
        gUnit[u].side = uint8_t(u);
        gUnit[u].carrier = gUnit[u].passenger = -1;
        PlaceObject(u, 10 + u, 10);
    }
    gUnit[1].reinforceTurn = 3;
    gUnit[1].reinforceChance = 100;
    PrepareTournamentStart();
    EXPECT_EQ(gLoc[0].x, 10);
    EXPECT_EQ(gLoc[1].x, -1);
    EXPECT_EQ(+gUnit[1].offMapNow, 1);
    EXPECT_EQ(+gLoc[1].hidden, 1);
}
