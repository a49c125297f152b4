// The purchase screen's view of the battle map: looking at it and, before a
// new battle is bought, replacing it (a new map for the same or another
// region, the map generator, the map editor, a custom map), re-placing the
// victory hexes and changing the visibility and the game length.
#include <algorithm>
#include <cstring>

#include "battle/rules/battleconditions.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/rules/objectiveplacement.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/screens/mapeditscreen.h"
#include "mapgen/screens/mapgeneratorscreen.h"
#include "orders/rules/battlesettings.h"
#include "orders/screens/deploymentstate.h"
#include "orders/screens/mapfocus.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "purchase/screens/purchasemode.h"
#include "shell/screens/objectiveseditor.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int16_t kEditMapFrame = 20; // of "menubut1.shp"

// A frame below 0 picks the captioned "Edit Map" button instead of an icon from the button sheet,
// and a null help asks for a text built when the button is added.
struct ViewButton {
    int16_t id, x, y, frame;
    char key;
    const char* help;
};

// The ids are those MapViewButtonAction switches on, so a row added here needs a case there. Zoom
// and exit (9, 10, 21) share their ids with kLookButtons and act in both modes.
constexpr ViewButton kChangeButtons[] = {
    {207, 36, 350, 1026, ')', "Go to the Random Map Generator [)]"},
    {208, 68, 350, 1031, 'c', "Load a Custom Map [c]"},
    {206, 4, 20, 260, '/', "Redraw a new Default Map for the current opponents [/]"},
    {202, 36, 20, 725, '=', nullptr},
    {201, 68, 20, 720, ',', "Change Map ID [,]"},
    {204, 4, 55, 730, '_', "Redraw V-Hexes ONLY [_]"},
    {205, 36, 55, 700, '?', "Goto the HELP screen [?]"},
    {203, 68, 55, 545, '.', "Change Game Length ( 90 turns max ) [.]"},
    {209, 68, 125, 290, '^', "Change Visibility for this game [^]"},
    {33, 4, 350, 445, 'e', "Save the Map [e]"},
    {13, 4, 125, 460, 'z', "Edit Victory Objectives\n"},
    {14, 36, 125, 285, 'o', "Make V hexes visible/invisible\n"},
    {223, 21, 380, -1, '2', "Go to the Map Editor [2]"},
    {9, 4, 90, 300, '+', "Zoom In [+]"},
    {10, 36, 90, 305, '-', "Zoom Out [-]"},
    {21, 68, 90, 440, 'q', "exit viewing/changing the map"},
};
constexpr ViewButton kLookButtons[] = {
    {9, 36, 235, 300, '+', "Zoom In [+]"},
    {10, 68, 235, 305, '-', "Zoom Out [-]"},
    {21, 68, 305, 440, 'q', "exit viewing the map"},
};

void AddViewButton(const ViewButton& b) {
    if (b.frame < 0)
        AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gShapeMenuBut[0], kEditMapFrame, b.key, "%s",
                          "Edit Map");
    else
        AddShapeButtonKey(&gMenu, b.id, b.x, b.y, gButtonSheet, b.frame, b.key, "%s", "");
    // The row without a fixed help is 202: its text carries the battle's location number, which
    // can change while the screen is open, so it is formatted anew here.
    if (b.help)
        SetButtonHelp(b.id, "%s", b.help);
    else
        SetButtonHelp(b.id, "Redraw Map for the current Battle Location ( %d ) [=]",
                      int(gScenario.location));
}

// Messages of the mode stand on a message pane filled with colour 12.
void ViewMessage(const char* format, int id, const char* name) {
    // The format must take an int and then a string, in that order. The colour stays on the pane
    // until EndViewMessage fills it with 0, so every path that shows a message or a prompt here
    // ends with that call.
    FillPaneRecorded(kMessagePane, 12);
    gCurrentPane = kMessagePane;
    PrintAt(3, 3, format, id, name);
}
void EndViewMessage() {
    FillPaneRecorded(kMessagePane, 0);
}

void WriteBackLocation(const LocationCopy& copy) {
    SetLiveGeneratorOptions(copy.options);
}
// Reads the live generator options, whereas TakeLocationCopy reads those of the last generation.
// The last byte of the name is forced to 0, so a name that fills the array still ends; the
// scenario's name field must be at least as long as the copy's.
void TakePendingLocation(LocationCopy& copy) {
    copy.options = LiveGeneratorOptions();
    std::memcpy(copy.name, gScenario.locationName, sizeof copy.name);
    copy.name[sizeof copy.name - 1] = 0;
}

// The copy is taken after the battle conditions are set and before the map is generated, so it
// holds the options the generation starts from.
void NewDefaultMap(LocationCopy& copy) {
    gUrbanisation = -1;
    SetBattleConditions();
    TakePendingLocation(copy);
    GenerateMapForRegion(1);
    ToggleObjectiveFlags(0, 0);
}

// The copy's options go live before generating, so the map is rebuilt from the settings kept on
// this screen. An empty copied name leaves the scenario's name as it is.
void RedrawForLocation(LocationCopy& copy) {
    ViewMessage("Rebuild location ID %d -> %s\n", gScenario.location, copy.name);
    WriteBackLocation(copy);
    if (copy.name[0]) CopyBattleLocationName(copy.name);
    // Reset first, so that a width answered for an earlier map does not carry over to one without
    // a wide river.
    gRiverWidthPreset = -1;
    if (gWideRiver == 1) {
        // Leaves the rebuild message readable for a second before the prompt takes over the same
        // pane.
        WaitMs(1000);
        // A cancelled answer reads as 0, the narrowest river.
        const int16_t width =
            PromptNumber(kMessagePane, " How wide should the river be? (0-9 (x2)) ");
        // The cancel value is tested before clamping; any other answer is held to the range, so 15
        // is stored as 9.
        gRiverWidthPreset = int16_t(std::clamp<int>(width == kPromptCancelled ? 0 : width, 0, 9));
    }
    GenerateMapForRegion(1);
    ToggleObjectiveFlags(0, 0);
    EndViewMessage();
}

void ChangeRegion(LocationCopy& copy) {
    char label[64];
    std::snprintf(label, sizeof label, "Enter map region (0..%d) : ", kHighestRegionId);
    const int16_t answer = PromptNumber(kMessagePane, label);
    // Any negative answer leaves before the region, the options or the copied name have been
    // touched.
    if (answer < 0) {
        EndViewMessage();
        return;
    }
    // Too high a number is not refused but becomes the highest region.
    const int region = std::min<int>(answer, kHighestRegionId);
    SetBattleRegion(region);
    gUrbanisation = -1;
    ViewMessage("using Zr Quill map location ID %d -> %s \n", region, RegionNameOf(region));
    // A new region starts from neutral settings but keeps the ground looks.
    copy.options.deepWinter = 0;
    copy.options.climateCode = 0;
    copy.options.settlementOption = -1;
    copy.options.urbanisation = -1;
    copy.name[0] = 0;
    WriteBackLocation(copy);
    // The record of the last generation gets the same four neutral values as the copy, so the two
    // agree on them when the map is generated.
    gLastGeneration.deepWinter = 0;
    gLastGeneration.climateCode = 0;
    gLastGeneration.settlementOption = -1;
    gLastGeneration.urbanisation = -1;
    GenerateMapForRegion(1);
    // Runs after the generation and refreshes the copy, which until here holds the options written
    // back above.
    RetakeRecordedLooks(copy.options);
    NameBattleAfterRegion(region);
    std::snprintf(copy.name, sizeof copy.name, "%s", RegionNameOf(region));
    ToggleObjectiveFlags(0, 0);
    // Keeps the region message in view for two seconds, since the next call wipes it.
    WaitMs(2000);
    EndViewMessage();
}

void ChangeVisibility() {
    // The answer is passed on as it comes, cancelled or out of range included; the 0 to 90 in the
    // prompt is not checked here.
    StoreVisibilityAnswer(PromptNumber(kMessagePane, "Set Visibility [0..90] : "));
    EndViewMessage();
}

} // namespace

void TakeLocationCopy(LocationCopy& copy) {
    copy.options = OptionsOfLastGeneration();
    std::memcpy(copy.name, gScenario.locationName, sizeof copy.name);
    copy.name[sizeof copy.name - 1] = 0;
}

// The menu is titled VIEW MAP whether or not the map may be changed.
void AddMapViewButtons(const DeployScreenState&) {
    CreateButtonMenu(&gMenu, 4, 1, -1, "    VIEW MAP");
    // MapViewButtonAction tests the same flag, so the buttons offered and the ids accepted stay in
    // step.
    if (gOfferMapGenerator == 1)
        for (const ViewButton& b : kChangeButtons)
            AddViewButton(b);
    else
        for (const ViewButton& b : kLookButtons)
            AddViewButton(b);
}

// True means the id was one of this mode's; false leaves it unhandled and the state unchanged.
// Every handled id asks for a redraw except the exit, which sets the exit flag and returns at
// once.
bool MapViewButtonAction(DeployScreenState& s, int id) {
    const bool changes = gOfferMapGenerator == 1;
    switch (id) {
    case 9:
        ZoomDeploymentMap(1);
        break;
    case 10:
        ZoomDeploymentMap(-1);
        break;
    case 21:
        s.exit = true;
        return true;
    default:
        // Without leave to change the map, an id such as 207 is turned away here even though it
        // has a case below.
        if (!changes) return false;
        switch (id) {
        case 207:
            // The generator screen works on the live options: the copy goes in before it runs, and
            // what the player left there is taken back afterwards.
            WriteBackLocation(s.location);
            RunMapGeneratorScreen();
            TakePendingLocation(s.location);
            break;
        case 208:
            LoadMapScreen();
            // A loaded map makes the old mini-map and victory hexes stale, so both are renewed
            // before the flags are shown.
            MarkMiniMapDirty();
            PlaceObjectives();
            ToggleObjectiveFlags(0, 0);
            break;
        case 206:
            NewDefaultMap(s.location);
            break;
        case 202:
            RedrawForLocation(s.location);
            break;
        case 201:
            ChangeRegion(s.location);
            break;
        case 204:
            PlaceObjectives();
            // Toggle 0 shows the new places without flipping the player's flag preference; button
            // 14 passes 1 to flip it.
            ToggleObjectiveFlags(0, 0);
            break;
        case 205:
            ShowDeploymentHelp();
            break;
        case 203:
            PromptGameLength();
            break;
        case 209:
            ChangeVisibility();
            break;
        case 33:
            SaveMapScreen();
            FillPaneRecorded(1, 0);
            ShowCursorHexOwnSide();
            break;
        case 13:
            EditVictoryObjectives();
            ComputeScreenLayout();
            break;
        case 14:
            ToggleObjectiveFlags(0, 1);
            break;
        case 223:
            ScenarioMapEditScreen();
            MarkMiniMapDirty(); // the mini-map shows the edited map, not the old one
            break;
        default:
            return false;
        }
    }
    s.redraw = true;
    return true;
}
