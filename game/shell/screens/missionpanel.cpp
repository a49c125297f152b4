#include "shell/screens/missionpanel.h"

#include "battle/rules/nationicons.h"
#include "data/scenario.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/keptpicture.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

#include <optional>
#include <string>

const char* const kMissionNames[8] = {"Assault",    "Advance",    "Delay",      "Defend",
                                      "East Front", "West Front", "Asia Front", "Pacific Front"};

namespace {

// The panel as last drawn: the computer's turn shows it again every ten
// units, mostly unchanged.
KeptPicture gKeptPanel;

// Everything the panel's pixels are made from: the texts' pane, font and
// ink, the turn, the sheet and the insignia's frame.
std::string PanelKey(const GfxPane* pane, const char* name, const void* sheet, int32_t frame) {
    std::string key = TextDrawingKey(pane, 0, 0, gTextColourTables[0], name);
    const std::size_t sheetSize = sheet ? ShapeOfBlock(sheet).size : 0;
    const int32_t turn = gScenario.turn;
    key.append(reinterpret_cast<const char*>(&sheet), sizeof sheet);
    key.append(reinterpret_cast<const char*>(&sheetSize), sizeof sheetSize);
    key.append(reinterpret_cast<const char*>(&frame), sizeof frame);
    key.append(reinterpret_cast<const char*>(&turn), sizeof turn);
    return key;
}

} // namespace

void DrawMissionPanel(int16_t side, int16_t mission) {
    // The battle screens' panes, at the screen's corner.
    ComputeScreenLayout();
    gTextBackground = -1;
    gCurrentPane = 1;
    SetTextInk(10);
    SetCurrentFont(gFontButton);
    // A code outside the table names nothing rather than reading past it.
    const char* name = mission >= 0 && mission < 8 ? kMissionNames[mission] : "";
    // The insignia sheet holds one frame per insignia, which nations share
    // and some change with the battle's date.
    const bool sheet = UseButtonSheet("Icon0095.shp");
    const int32_t frame = sheet ? NationIconIndex(InsigniaNation(side), 3) : -1;
    GfxPane* pane = gPaneTable[1];
    // The layout check reads what each text draws: it sees the panel drawn.
    const bool keeps = pane && pane->window && !(zr::HasBackend() && zr::Backend().ChecksLayout());
    const std::string key =
        keeps ? PanelKey(pane, name, sheet ? gButtonSheet : nullptr, frame) : "";
    const bool kept = keeps && gKeptPanel.Holds(pane->window, key);
    std::optional<TextGlyphsHeld> held;
    if (kept)
        held.emplace();
    else if (keeps)
        gKeptPanel.BeginDrawing(pane->window);
    PrintAt(25, 58, "MISSION\n");
    PrintAt(25, 70, "%s", name);
    PrintAt(25, 90, "Turn %2d", gScenario.turn);
    if (kept) {
        gKeptPanel.MarkAgain(pane->window);
    } else {
        if (sheet) DrawShapeFrame(pane, gButtonSheet, frame, 38, 25);
        if (keeps) gKeptPanel.EndDrawing(pane->window, key);
    }
    held.reset();
    RefreshDisplay();
    SetCurrentFont(gFontValue);
}
