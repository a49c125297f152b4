#include "mapeditor/editor/editpalette.h"

#include "platform/toolkit/statusline.h"

namespace {

constexpr int16_t kColumnX[3] = {4, 36, 68};

struct Cell {
    int16_t id, picture;
    char key;
    const char* label = "";
};

bool Winter(const PaletteContext& c) {
    return c.season == 2;
}
bool Desert(const PaletteContext& c) {
    return c.season == 0;
}
bool Summer(const PaletteContext& c) {
    return c.season == 1;
}
bool MidWinterMonth(const PaletteContext& c) {
    return c.month == 1 || c.month == 2 || c.month == 12;
}
// Summer outside the jungle in the cold months: the bare-ground pictures.
bool ColdSummer(const PaletteContext& c, bool theatreBelow3) {
    const bool theatre = theatreBelow3 ? c.theatre < 3 : c.theatre != 3;
    return Summer(c) && !c.jungle && theatre && (c.month <= 3 || c.month >= 11);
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
        const int16_t clearPicture = Winter(c)             ? 946
                                     : Desert(c)           ? 420
                                     : ColdSummer(c, true) ? 996
                                                           : 315;
        cell[0] = {int16_t(p1 ? 77 : 7), clearPicture, 'c'};
        cell[1] = Winter(c) && MidWinterMonth(c) ? Cell{65, 961, 'u'}
                  : c.jungle                     ? Cell{66, 966, 'u'}
                                                 : Cell{8, 320, 'u'};
        cell[2] = p1          ? Cell{69, 991, 'r'}
                  : Summer(c) ? Cell{70, 325, 'r'}
                  : Winter(c) ? Cell{72, 986, 'r'}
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
        if (c.topHillLevel >= 5 && c.topHillLevel <= 15)
            cell[1] = {37, 340, '5', kLevels[c.topHillLevel - 5]};
        cell[2] = {38, 340, 'k', "+"};
        break;
    }
    case 140:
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
                  : p0                           ? Cell{67, 971, 'f'}
                                                 : Cell{68, 976, 'f'};
        cell[1] = Winter(c)   ? Cell{303, 195, 'v'}
                  : Desert(c) ? Cell{57, 936, 'v'}
                              : Cell{28, 365, 'v'};
        cell[2] = p1                                  ? Cell{84, 1066, 'g'}
                  : Winter(c)                         ? Cell{302, 190, 'g'}
                  : Summer(c) && ColdSummer(c, false) ? Cell{19, 1001, 'g'}
                  : Summer(c)                         ? Cell{19, 370, 'g'}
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
        cell[2] = p1          ? Cell{21, 405, 'a'}
                  : c.jungle  ? Cell{304, 880, 'a'}
                  : Winter(c) ? Cell{73, 1006, 'a'}
                  : Desert(c) ? Cell{76, 1021, 'a'}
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
        cell[0] = p1 ? Cell{85, 1071, 'j'} : Cell{121, int16_t(c.jungle ? 660 : 665), 'j'};
        cell[1] = {111, 625, '7'};
        cell[2] = {112, 630, '6'};
        break;
    default:
        cell[0] = {33, 445, 'e'};
        cell[1] = {26, 440, 'q'};
        cell[2] = {300, 850, 'n'};
        break;
    }
    for (int k = 0; k < 3; ++k)
        if (cell[k].id != 0)
            out.push_back({cell[k].id, kColumnX[k], int16_t(y), cell[k].picture, cell[k].key,
                           cell[k].label ? cell[k].label : ""});
}

} // namespace

std::vector<PanelButton> PaletteButtons(const PaletteContext& c) {
    std::vector<PanelButton> out;
    for (int y = 20; y <= 350; y += 30)
        Row(c, y, out);
    return out;
}

std::vector<PanelButton> CommandButtons(const PaletteContext& c) {
    struct Command {
        int16_t id;
        const char* caption;
        char key;
        int shown; // 0 always, 1 with a snapshot, 2 once a copy was made
    };
    static const Command kCommands[] = {
        {333, "Help", '?', 0},    {334, "Snapshot", ':', 0},  {337, "Restore", '@', 1},
        {335, "Undo", '{', 0},    {336, "Redo", '}', 0},      {338, "Load Map", 'l', 0},
        {345, "Select", 'z', 0},  {349, "Paste", ']', 2},     {350, "Clr Cursor", ' ', 0},
        {351, "-DAMAGE", '!', 0}, {354, "Map Gen", '\\', 0},  {348, "Rnd Map", '=', 0},
        {347, "Map Loc", ',', 0}, {346, "QuickSave", '~', 0},
    };
    std::vector<PanelButton> out;
    int row = 0;
    for (const Command& k : kCommands) {
        const int n = row++;
        if ((k.shown == 1 && !c.hasSnapshot) || (k.shown == 2 && !c.pasteAvailable)) continue;
        if (c.compact)
            out.push_back({k.id, int16_t(2 + 74 * (n % 2)), int16_t(313 + 15 * (n / 2)), -1, k.key,
                           k.caption});
        else
            out.push_back({k.id, 25, int16_t(380 + 15 * n), -1, k.key, k.caption});
    }
    return out;
}

std::vector<PanelButton> ZoneButtons(const PaletteContext& c) {
    std::vector<PanelButton> out = {{2, 4, 20, 300, '+', ""},
                                    {3, 36, 20, 305, '-', ""},
                                    {339, 25, 80, -1, 'a', "Mark"},
                                    {340, 25, 100, -1, 's', "Set"},
                                    {341, 25, 120, -1, 'q', "Stop"}};
    if (c.zoneComplete) {
        out.push_back({342, 25, 160, -1, 'c', "COPY"});
        out.push_back({343, 25, 180, -1, 'v', "CUT"});
        out.push_back({352, 25, 220, -1, 'z', "ZAP"});
        out.push_back({353, 25, 240, -1, 'p', "-DAMAGE"});
    }
    out.push_back({344, 25, 400, -1, 'q', "ALL"});
    return out;
}

void SetZoneHelpTexts() {
    SetButtonHelp(2, "Zoom the Map\n");
    SetButtonHelp(3, "Unzoom the Map\n");
    SetButtonHelp(339, "Reset Anchor hex marker [A]");
    SetButtonHelp(340, "Select opposite corner of selection zone [S]");
    SetButtonHelp(341, "Quit Selecting a zone [Q]");
    SetButtonHelp(342, "COPY selection to the paste buffer [C]");
    SetButtonHelp(343, "CUT selection to the paste buffer [V]");
    SetButtonHelp(352, "Clear ALL Terrain from selection [Z]");
    SetButtonHelp(353, "Clear all DAMAGE from selection [P]");
    SetButtonHelp(344, "Select the entire Map [U]");
}

void SetEditHelpTexts(const PaletteContext& c) {
    struct Help {
        int16_t id;
        const char* text;
    };
    static const Help kFixed[] = {
        {2, "Zoom the Map [+]\n"},
        {3, "Unzoom the Map [-]\n"},
        {7, "Clear All Terrain From Hex - Add Level Terrain [C]\n"},
        {77, "Add clear terrain to hex following the contours of the existing map  [C]"},
        {9, "Create a Level 1 Hill in the Hex [1]\n"},
        {10, "Create a Level 2 Hill in the Hex [2]\n"},
        {29, "Create a Level 3 Hill in the Hex [3]\n"},
        {13, "Add Trees to Hex [T]\n"},
        {78, "Add Bare Earth to Hex [9]\n"},
        {79, "Add Beach Sand to Hex [ [ ]\n"},
        {80, "Add Brick Cobblestones to Hex [H] \n"},
        {81, "Add Stone Cobblestones to Hex [B]\n"},
        {82, "Add Short Grass to Hex [T]\n"},
        {83, "Add Short Grass to Hex [L]\n"},
        {84, "Add Forest Ground Cover to Hex [G]\n"},
        {85, "Add Red Earth to Hex [J]\n"},
        {16, "Make a Stream - Set Start and End Points [S]\n"},
        {17, "Add a Wooden Building to Hex [H]\n"},
        {18, "Add a Concrete/Stone Building to Hex [B]\n"},
        {21, "Add a Strip of Beach - Make Half of the Map into Ocean [A]\n"},
        {20, "Convert All Streams into Wide Rivers [O]\n"},
        {23, "Add a Section of City-Grid [8]\n"},
        {27, "Clear the Entire Map and Start Over [X]\n"},
        {28, "Add Green Crops to Hex [V]\n"},
        {30, "Make a Pavement Hex [Y]\n"},
        {31, "Add a Special Building to the Hex [/]\n"},
        {36, "Create a Level 4 Hill in the Hex [4]\n"},
        {38, "Cycle Through Top Hill Levels [K]\n"},
        {101, "Make a Beach Hex [I]\n"},
        {102, "Add Light Damage to Hex [9]\n"},
        {103, "Add Heavy Damage to Hex [0]\n"},
        {300, "Go to the next editor button page [N]\n"},
        {301, "Add Orchards in this hex [O]\n"},
        {302, "Add Winter Grass to hex [G]\n"},
        {303, "Add Winter Snowdrifts to hex [V]\n"},
        {304, "Add Paddy Fields to hex [A]\n"},
        {305, "Add Impassable Terrain to hex [Y]\n"},
        {306, "Add Muddy Terrain to hex [8]\n"},
        {307, "Add Descriptive Text to hex [I]\n"},
        {308, "Add Hedgerows to hex [S]\n"},
        {309, "Add Trench Line to hex [W]\n"},
        {333, "Goto the Help Screen [?]\n"},
        {57, "Add Black Volcanic sand to hex [V]\n"},
        {67, "Add Red sand to hex [F]\n"},
        {68, "Add Grey sand to hex [F]\n"},
        {69, "Add Grey Rough to hex [R]\n"},
        {70, "Add Rough to hex [R]\n"},
        {71, "Add Desert Rough to hex [R]\n"},
        {72, "Add Winter Rough to hex [R]\n"},
        {111, "Fill Area with Current Terrain [7] \n"},
        {112, "Set Terrain Fill Range [6] \n"},
        {26, "Quit the Map Edit Menu [Q]\n"},
        {33, "Save the Current Map to Disk [E]\n"},
        {334, "Save map to undo buffer  [:]"},
        {337, "Restore User Snapshot of the map [@]"},
        {335, "Restore map from undo buffer [{]"},
        {336, "Restore map from undo buffer (in opposite direction) [}]"},
        {338, "Load a custom map [L]"},
        {345, "Start marking a selection area to cut or copy [Z]"},
        {349, "Paste at current X,Y [ ] ]"},
        {350, "Clear Cursor Placement (Select Only) [SPACE]"},
        {351, "Remove ALL damage from MAP [!]"},
        {354, "Go Directly to the Map Generator [\\]"},
        {348, "Generate a Random Map using the current Map Loc Code [=]"},
        {347, "Set Map Location Code, or use Map Generator [,]"},
        {346, "Quick save to Auto-Save Slot 999 [~]"},
    };
    for (const Help& h : kFixed)
        SetButtonHelp(h.id, "%s", h.text);
    if (Winter(c) && MidWinterMonth(c))
        SetButtonHelp(65, "Add Winter Swamp Terrain to hex [U]\n");
    else
        SetButtonHelp(int16_t(c.jungle ? 66 : 8), "Make Swamp Terrain in Hex [U]\n");
    if (Winter(c) && !c.jungle && MidWinterMonth(c)) {
        SetButtonHelp(74, "Add Thick Ice to Hex [W]\n");
        SetButtonHelp(75, "Add Frozen Stream to Hex [S]\n");
    }
    if (!(Winter(c) && !c.jungle && MidWinterMonth(c))) SetButtonHelp(12, "Make a Water Hex [W]\n");
    if (c.page == 1) {
        SetButtonHelp(310, "Make a Railway Line - Set Start and End Points [D]");
        SetButtonHelp(311, "Make a Tramline - Set Start and End Points [P]");
    } else {
        SetButtonHelp(14, "Make a Secondary Road - Set Start and End Points [D]\n");
        SetButtonHelp(15, "Make a Paved Road - Set Start and End Points [P]\n");
        SetButtonHelp(62, "Add Tilled Fields to Hex [A]\n");
        if (Winter(c)) SetButtonHelp(73, "Add Crop Stubble Fields to Hex [A] \n");
        if (Desert(c)) SetButtonHelp(76, "Add Red Sand Rough to Hex [A]\n");
    }
    if (Summer(c)) SetButtonHelp(19, "Add High Grass to Hex [G]\n");
    if (Desert(c)) SetButtonHelp(58, "Add soft sand to Hex [G]\n");
    if (Winter(c) && MidWinterMonth(c))
        SetButtonHelp(63, "Add Mid Winter Cultivated Fields to hex [F]\n");
    if (Winter(c) && !MidWinterMonth(c))
        SetButtonHelp(64, "Add Light Snow Cultivated Fields to hex [F]\n");
    if (!Winter(c)) SetButtonHelp(22, "Add Wheat Crops to Hex [F]\n");
    SetButtonHelp(37, "Create a Level %d Hill in the Hex [5]\n", c.topHillLevel);
    SetButtonHelp(121, "%s",
                  c.jungle ? "Toggle Jungle Terrain Off  [J]\n" : "Toggle Jungle Terrain On [J]\n");
}
