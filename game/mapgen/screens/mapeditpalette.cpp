/*
 * Decides which buttons the map editing palette offers and puts them, their help texts and the
 * tool header on the screen. PaletteButtons turns a context of page, season, month, jungle,
 * theatre and screen kind into a flat list, and AddPanelButtons places such a list relative to a
 * screen region. The help texts are keyed by button id and repeat much of the choice by season and
 * page, so a change to the conditions of a cell can need a matching change there. The context is
 * not kept between calls, so it has to be passed again after a page or season change.
 */
#include "mapgen/screens/mapeditpalette.h"

#include <string>

#include "mapgen/rules/mapgenstate.h"
#include "mapgen/screens/mapedittools.h"
#include "platform/filehelpers.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

namespace {

// Offsets from the left edge of the panel, 32 apart; AddPanelButtons adds the corner of the
// region.
constexpr int16_t kColumnX[3] = {4, 36, 68};

// An id of 0 marks an empty cell, which Row leaves out of the list, so no real button may use that
// id.
struct Cell {
    int16_t id, picture;
    char key;
    const char* label = "";
};

// The season byte is 0 for desert, 1 for summer and 2 for winter; a larger value matches none of
// the three tests.
bool Winter(const PaletteContext& c) {
    return c.season == 2;
}
bool Desert(const PaletteContext& c) {
    return c.season == 0;
}
bool Summer(const PaletteContext& c) {
    return c.season == 1;
}
// December counts here but not in IceMonths, so a December winter shows the mid-winter swamp and
// field buttons together with the ordinary water and stream ones.
bool MidWinterMonth(const PaletteContext& c) {
    return c.month == 1 || c.month == 2 || c.month == 12;
}
// Summer outside the jungle in the cold months: the bare-ground pictures.
bool ColdSummer(const PaletteContext& c, bool theatreBelow3) {
    // The two theatre tests differ only above 3: theatre 4 fails the first but passes the second.
    const bool theatre = theatreBelow3 ? c.theatre < 3 : c.theatre != 3;
    return Summer(c) && !c.jungle && theatre && (c.month <= 3 || c.month >= 11);
}
// The game's screen leaves the cells whose button depends on the season
// alone empty for a season byte above 2.
bool NoSeasonCell(const PaletteContext& c) {
    // The map editor program gets no gap for such a season; its cells fall through to the last
    // branch of their chain.
    return c.gameScreen && c.season > 2;
}
bool IceMonths(const PaletteContext& c) {
    return Winter(c) && !c.jungle && (c.month == 1 || c.month == 2);
}

// The three cells of a palette row; the first condition that holds picks
// the button of a cell.
void Row(const PaletteContext& c, int y, std::vector<PanelButton>& out) {
    const bool p0 = c.page == 0, p1 = !p0;
    Cell cell[3] = {};
    switch (y) {
    case 20:
        cell[0] = {2, 300, '+'};
        cell[1] = {3, 305, '-'};
        cell[2] = {27, 310, 'x'};
        break;
    case 50: {
        // Winter and desert are tested first and win whatever the month. A summer map outside the
        // jungle in theatre 1 gets picture 996 in November and 315 in May.
        const int16_t clearPicture = Winter(c)             ? 946
                                     : Desert(c)           ? 420
                                     : ColdSummer(c, true) ? 996
                                                           : 315;
        cell[0] = {int16_t(p1 ? 77 : 7), clearPicture, 'c'};
        // Mid-winter wins over jungle: a January winter map with jungle on shows button 65, not
        // 66. SetPaletteHelpTexts tests in the same order.
        cell[1] = Winter(c) && MidWinterMonth(c) ? Cell{65, 961, 'u'}
                  : c.jungle                     ? Cell{66, 966, 'u'}
                                                 : Cell{8, 320, 'u'};
        cell[2] = p1                ? Cell{69, 991, 'r'}
                  : NoSeasonCell(c) ? Cell{}
                  : Summer(c)       ? Cell{70, 325, 'r'}
                  : Winter(c)       ? Cell{72, 986, 'r'}
                                    : Cell{71, 981, 'r'};
        break;
    }
    case 80:
        cell[0] = {9, 330, '1', "1"};
        cell[1] = {10, 335, '2', "2"};
        cell[2] = {29, 340, '3', "3"};
        break;
    case 110: {
        static const char* const kLevels[11] = {"5",  "6",  "7",  "8",  "9", "10",
                                                "11", "12", "13", "14", "15"};
        cell[0] = {36, 340, '4', "4"};
        // Level 12 takes index 7, the label "12". Outside 5 to 15 the middle cell stays empty,
        // which also keeps the index within the eleven labels.
        if (c.topHillLevel >= 5 && c.topHillLevel <= 15)
            cell[1] = {37, 340, '5', kLevels[c.topHillLevel - 5]};
        cell[2] = {38, 340, 'k', "+"};
        break;
    }
    case 140:
        // On page 0 the frozen stream and thick ice replace the stream and water buttons in the
        // ice months; the other page shows 308 and 309 whatever the season.
        cell[0] = p0 && IceMonths(c) ? Cell{75, 1016, 's'}
                  : p0               ? Cell{16, 345, 's'}
                                     : Cell{308, 560, 's'};
        cell[1] = p0 && IceMonths(c) ? Cell{74, 1011, 'w'}
                  : p0               ? Cell{12, 350, 'w'}
                                     : Cell{309, 565, 'w'};
        cell[2] = p1 ? Cell{82, 1056, 'T'} : Cell{13, int16_t(c.jungle ? 655 : 355), 'T'};
        break;
    case 170:
        cell[0] = Winter(c) && MidWinterMonth(c) ? Cell{63, 956, 'f'}
                  : Winter(c)                    ? Cell{64, 185, 'f'}
                  : Summer(c)                    ? Cell{22, 360, 'f'}
                  : NoSeasonCell(c)              ? Cell{}
                  : p0                           ? Cell{67, 971, 'f'}
                                                 : Cell{68, 976, 'f'};
        cell[1] = Winter(c)         ? Cell{303, 195, 'v'}
                  : Desert(c)       ? Cell{57, 936, 'v'}
                  : NoSeasonCell(c) ? Cell{}
                                    : Cell{28, 365, 'v'};
        // Cold and warm summers share id 19 and differ only in the picture. On page 0, outside the
        // jungle, theatre 4 in December gives 370 on the game's screen but 1001 in the map editor
        // program, because gameScreen picks the theatre test.
        cell[2] = p1                                         ? Cell{84, 1066, 'g'}
                  : Winter(c)                                ? Cell{302, 190, 'g'}
                  : Summer(c) && ColdSummer(c, c.gameScreen) ? Cell{19, 1001, 'g'}
                  : Summer(c)                                ? Cell{19, 370, 'g'}
                  : NoSeasonCell(c)                          ? Cell{}
                                                             : Cell{58, 941, 'g'};
        break;
    case 200:
        cell[0] = p1 ? Cell{80, 1046, 'h'} : Cell{17, 375, 'h'};
        cell[1] = p1 ? Cell{81, 1051, 'b'} : Cell{18, 380, 'b'};
        cell[2] = p1 ? Cell{83, 1061, 'L'} : Cell{31, 385, '/'};
        break;
    case 230:
        cell[0] = p0 ? Cell{14, 395, 'd'} : Cell{310, 575, 'd'};
        cell[1] = p0 ? Cell{15, 400, 'p'} : Cell{311, 570, 'p'};
        // Jungle is tested before the season here, so a jungle map gets 304 even in winter, unlike
        // the swamp cell above.
        cell[2] = p1                ? Cell{21, 405, 'a'}
                  : c.jungle        ? Cell{304, 880, 'a'}
                  : Winter(c)       ? Cell{73, 1006, 'a'}
                  : Desert(c)       ? Cell{76, 1021, 'a'}
                  : NoSeasonCell(c) ? Cell{}
                                    : Cell{62, 951, 'a'};
        break;
    case 260:
        cell[0] = p1 ? Cell{30, 620, 'y'} : Cell{305, 885, 'y'};
        cell[1] = p1 ? Cell{20, 410, 'o'} : Cell{301, 895, 'o'};
        cell[2] = p1 ? Cell{101, 420, 'i'} : Cell{307, 675, 'i'};
        break;
    case 290:
        cell[0] = p1 ? Cell{102, 425, '9'} : Cell{78, 1036, '9'};
        cell[1] = p1 ? Cell{103, 430, '0'} : Cell{79, 1041, '['};
        cell[2] = p1 ? Cell{23, 390, '8'} : Cell{306, 890, '8'};
        break;
    case 320:
        // One button switches jungle both ways, so its id stays 121 and only the picture follows
        // the current state.
        cell[0] = p1 ? Cell{85, 1071, 'j'} : Cell{121, int16_t(c.jungle ? 660 : 665), 'j'};
        // The game's page 1: the map generator and the map region prompt.
        cell[1] = p1 && c.gameScreen ? Cell{312, 1026, '\\'} : Cell{111, 625, '7'};
        cell[2] = p1 && c.gameScreen ? Cell{313, 720, ' '} : Cell{112, 630, '6'};
        break;
    // PaletteButtons comes here only with y 350, its last step, so save, quit and next page stand
    // on every page.
    default:
        cell[0] = {33, 445, 'e'};
        cell[1] = {26, 440, 'q'};
        cell[2] = {300, 850, 'n'};
        break;
    }
    // An empty cell leaves a gap instead of moving its neighbours, since x comes from the column
    // and not from the number of buttons added.
    for (int k = 0; k < 3; ++k)
        if (cell[k].id != 0)
            out.push_back({cell[k].id, kColumnX[k], int16_t(y), cell[k].picture, cell[k].key,
                           cell[k].label ? cell[k].label : ""});
}

const char* BuildingSizeWord() {
    static const char* const kWords[3] = {"random size", "single hex", "multiple hex"};
    // A mode outside 0 to 2 gives an empty word, so the table is not read beyond its three
    // entries.
    return gBuildingPlacerMode >= 0 && gBuildingPlacerMode <= 2 ? kWords[gBuildingPlacerMode] : "";
}

bool ShowsBuildingSize(int16_t tool) {
    return tool == 17 || tool == 18 || (tool >= 31 && tool <= 34);
}

} // namespace

std::vector<PanelButton> PaletteButtons(const PaletteContext& c) {
    std::vector<PanelButton> out;
    // Twelve rows, from 20 to 350 in steps of 30. The values must match the case labels in Row, as
    // a y not listed there gets the buttons of the last row.
    for (int y = 20; y <= 350; y += 30)
        Row(c, y, out);
    return out;
}

namespace {

// A help text as the map editor program shows it (ending in a line break);
// the game's screen shows it without the break, or its own text when one is
// given.
void Help(const PaletteContext& c, int16_t id, const char* text, const char* gameText = nullptr) {
    if (!c.gameScreen) {
        SetButtonHelp(id, "%s", text);
        return;
    }
    if (gameText) {
        SetButtonHelp(id, "%s", gameText);
        return;
    }
    std::string shown = text;
    // Only the line break goes, not a space before it: "[H] \n" would become "[H] ", while the
    // separate game text of button 80 ends at the bracket.
    if (!shown.empty() && shown.back() == '\n') shown.pop_back();
    SetButtonHelp(id, "%s", shown.c_str());
}

} // namespace

void SetPaletteHelpTexts(const PaletteContext& c) {
    struct Fixed {
        int16_t id;
        const char* text;
        const char* gameText;
    };
    // Both pages can share one table because their ids differ: 7 and 77, for example, are the
    // clear-terrain buttons of page 0 and page 1.
    static const Fixed kFixed[] = {
        {2, "Zoom the Map [+]\n", nullptr},
        {3, "Unzoom the Map [-]\n", nullptr},
        {7, "Clear All Terrain From Hex - Add Level Terrain [C]\n", nullptr},
        {77, "Add clear terrain to hex following the contours of the existing map  [C]", nullptr},
        {9, "Create a Level 1 Hill in the Hex [1]\n", nullptr},
        {10, "Create a Level 2 Hill in the Hex [2]\n", nullptr},
        {29, "Create a Level 3 Hill in the Hex [3]\n", nullptr},
        {13, "Add Trees to Hex [T]\n", nullptr},
        {78, "Add Bare Earth to Hex [9]\n", nullptr},
        {79, "Add Beach Sand to Hex [ [ ]\n", nullptr},
        {80, "Add Brick Cobblestones to Hex [H] \n", "Add Brick Cobblestones to Hex [H]"},
        {81, "Add Stone Cobblestones to Hex [B]\n", nullptr},
        {82, "Add Short Grass to Hex [T]\n", nullptr},
        {83, "Add Short Grass to Hex [L]\n", nullptr},
        {84, "Add Forest Ground Cover to Hex [G]\n", nullptr},
        {85, "Add Red Earth to Hex [J]\n", nullptr},
        {16, "Make a Stream - Set Start and End Points [S]\n", nullptr},
        {17, "Add a Wooden Building to Hex [H]\n", nullptr},
        {18, "Add a Concrete/Stone Building to Hex [B]\n", nullptr},
        {21, "Add a Strip of Beach - Make Half of the Map into Ocean [A]\n", nullptr},
        {20, "Convert All Streams into Wide Rivers [O]\n", nullptr},
        {23, "Add a Section of City-Grid [8]\n", nullptr},
        {27, "Clear the Entire Map and Start Over [X]\n", nullptr},
        {28, "Add Green Crops to Hex [V]\n", nullptr},
        {30, "Make a Pavement Hex [Y]\n", nullptr},
        {31, "Add a Special Building to the Hex [/]\n", nullptr},
        {36, "Create a Level 4 Hill in the Hex [4]\n", nullptr},
        {38, "Cycle Through Top Hill Levels [K]\n", nullptr},
        {101, "Make a Beach Hex [I]\n", nullptr},
        {102, "Add Light Damage to Hex [9]\n", nullptr},
        {103, "Add Heavy Damage to Hex [0]\n", nullptr},
        {300, "Go to the next editor button page [N]\n", nullptr},
        {301, "Add Orchards in this hex [O]\n", nullptr},
        {302, "Add Winter Grass to hex [G]\n", nullptr},
        {303, "Add Winter Snowdrifts to hex [V]\n", nullptr},
        {304, "Add Paddy Fields to hex [A]\n", nullptr},
        {305, "Add Impassable Terrain to hex [Y]\n", nullptr},
        {306, "Add Muddy Terrain to hex [8]\n", nullptr},
        {307, "Add Descriptive Text to hex [I]\n", nullptr},
        {308, "Add Hedgerows to hex [S]\n", nullptr},
        {309, "Add Trench Line to hex [W]\n", nullptr},
        {333, "Goto the Help Screen [?]\n", nullptr},
        {57, "Add Black Volcanic sand to hex [V]\n", nullptr},
        {67, "Add Red sand to hex [F]\n", nullptr},
        {68, "Add Grey sand to hex [F]\n", nullptr},
        {69, "Add Grey Rough to hex [R]\n", nullptr},
        {70, "Add Rough to hex [R]\n", nullptr},
        {71, "Add Desert Rough to hex [R]\n", nullptr},
        {72, "Add Winter Rough to hex [R]\n", nullptr},
        {111, "Fill Area with Current Terrain [7] \n", nullptr},
        {112, "Set Terrain Fill Range [6] \n", nullptr},
        {26, "Quit the Map Edit Menu [Q]\n", nullptr},
        {33, "Save the Current Map to Disk [E]\n", nullptr},
    };
    for (const Fixed& h : kFixed)
        Help(c, h.id, h.text, h.gameText);
    // Ids 312 and 313 appear only on the game's screen, where they take the cells of 111 and 112
    // on page 1.
    if (c.gameScreen) {
        SetButtonHelp(312, "Goto the Map Generator [\\] ");
        SetButtonHelp(313, "Input new Map Region Code [,] ");
    }
    if (Winter(c) && MidWinterMonth(c))
        Help(c, 65, "Add Winter Swamp Terrain to hex [U]\n");
    else
        Help(c, int16_t(c.jungle ? 66 : 8), "Make Swamp Terrain in Hex [U]\n");
    // Thick ice and the frozen stream take the water and stream cells in
    // January and February only; in December those show with their help.
    if (IceMonths(c)) {
        Help(c, 74, "Add Thick Ice to Hex [W]\n");
        Help(c, 75, "Add Frozen Stream to Hex [S]\n");
    } else {
        Help(c, 12, "Make a Water Hex [W]\n");
    }
    // This tests for page 1 exactly, while Row treats every page other than 0 as the second one;
    // the two agree as long as the page is 0 or 1.
    if (c.page == 1) {
        Help(c, 310, "Make a Railway Line - Set Start and End Points [D]");
        Help(c, 311, "Make a Tramline - Set Start and End Points [P]");
    } else {
        Help(c, 14, "Make a Secondary Road - Set Start and End Points [D]\n");
        Help(c, 15, "Make a Paved Road - Set Start and End Points [P]\n");
        Help(c, 62, "Add Tilled Fields to Hex [A]\n");
        if (Winter(c))
            Help(c, 73, "Add Crop Stubble Fields to Hex [A] \n",
                 "Add Crop Stubble Fields to Hex [A]");
        if (Desert(c)) Help(c, 76, "Add Red Sand Rough to Hex [A]\n");
    }
    if (Summer(c)) Help(c, 19, "Add High Grass to Hex [G]\n");
    if (Desert(c)) Help(c, 58, "Add soft sand to Hex [G]\n");
    if (Winter(c) && MidWinterMonth(c))
        Help(c, 63, "Add Mid Winter Cultivated Fields to hex [F]\n");
    if (Winter(c) && !MidWinterMonth(c))
        Help(c, 64, "Add Light Snow Cultivated Fields to hex [F]\n");
    if (!Winter(c)) Help(c, 22, "Add Wheat Crops to Hex [F]\n");
    // The text carries a %d for the level, so it goes straight to SetButtonHelp; Help would pass
    // it through "%s" and leave the %d unfilled.
    SetButtonHelp(37,
                  c.gameScreen ? "Create a Level %d Hill in the Hex [5]"
                               : "Create a Level %d Hill in the Hex [5]\n",
                  c.topHillLevel);
    // The text names what a press will do, not the present state, so it reads Off while jungle is
    // on.
    Help(c, 121, c.jungle ? "Toggle Jungle Terrain Off  [J]\n" : "Toggle Jungle Terrain On [J]\n");
}

void AddPanelButtons(const std::vector<PanelButton>& buttons, int region) {
    // Button positions count from the corner of the region: with x0 at 100, a button of the second
    // column lands at 136.
    const int16_t ox = int16_t(gScreenRegions[region].x0), oy = int16_t(gScreenRegions[region].y0);
    // Captions in the button font's own widths, centred on their bevels.
    gButtonStyleTemplate = {1, 0, 1, 1, 0, 0, nullptr};
    for (const PanelButton& b : buttons) {
        const int16_t x = int16_t(ox + b.x), y = int16_t(oy + b.y);
        // A negative picture number asks for a text button. The call for those takes no hotkey, so
        // the key is set afterwards on the button found by its id, and left out if none is found.
        if (b.picture >= 0) {
            AddShapeButtonKey(&gMenu, b.id, x, y, gButtonSheet, b.picture, b.key, "%s", b.label);
            continue;
        }
        AddTextButtonAt(b.id, x, y, &gMenu, "%s", b.label);
        if (MenuButton* added = FindButton(&gMenu, b.id)) added->hotkey = b.key;
    }
    // The template is a global, so it goes back to its defaults here; otherwise buttons added
    // later would take on this panel's style.
    gButtonStyleTemplate = {};
}

void DrawToolHeader(int16_t tool, bool mapTextRedraw) {
    // Clearing comes before the test, so a call without a tool wipes the previous header. With
    // mapTextRedraw set, a header is printed even then.
    ClearTextPane();
    if (tool <= kNoTool && !mapTextRedraw) return;
    SetTextInk(14);
    PrintAt(16, 12, "%s", ToolHeaderName(tool));
    if (ShowsBuildingSize(tool)) PrintAt(320, 12, "%s", BuildingSizeWord());
}
