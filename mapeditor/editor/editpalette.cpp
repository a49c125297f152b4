/*
 * Builds the text buttons of the map edit side panel as plain lists and sets the help line for
 * their ids. The edit screen asks for the command list while no zone is being selected and for the
 * zone list while one is, and sets the matching help texts after adding the buttons. Which buttons
 * are listed depends only on the context passed in, so a new snapshot, paste buffer or zone shows
 * once the panel is built again.
 */
#include "mapeditor/editor/editpalette.h"

#include "platform/toolkit/statusline.h"

std::vector<PanelButton> CommandButtons(const EditPanelContext& c) {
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
        // The row is counted before hidden commands are skipped, so a hidden one leaves a gap and
        // the others keep their places. Without a snapshot the place of Restore (n 2) stays empty,
        // and Undo (n 3) still stands at y 380 + 45 = 425, or at x 76, y 323 when compact.
        const int n = row++;
        if ((k.shown == 1 && !c.hasSnapshot) || (k.shown == 2 && !c.pasteAvailable)) continue;
        if (c.compact)
            // Rows 16 apart (a button stands 16 high, so one at 15 would
            // lie over the next), the last one where it stood.
            out.push_back({k.id, int16_t(2 + 74 * (n % 2)), int16_t(307 + 16 * (n / 2)), -1, k.key,
                           k.caption});
        else
            out.push_back({k.id, 25, int16_t(380 + 15 * n), -1, k.key, k.caption});
    }
    return out;
}

std::vector<PanelButton> ZoneButtons(const EditPanelContext& c) {
    std::vector<PanelButton> out = {{2, 4, 20, 300, '+', ""},
                                    {3, 36, 20, 305, '-', ""},
                                    {339, 25, 80, -1, 'a', "Mark"},
                                    {340, 25, 100, -1, 's', "Set"},
                                    {341, 25, 120, -1, 'q', "Stop"}};
    // These four work on a finished rectangle, so they are offered only once both corners are set.
    if (c.zoneComplete) {
        out.push_back({342, 25, 160, -1, 'c', "COPY"});
        out.push_back({343, 25, 180, -1, 'v', "CUT"});
        out.push_back({352, 25, 220, -1, 'z', "ZAP"});
        out.push_back({353, 25, 240, -1, 'p', "-DAMAGE"});
    }
    // ALL needs no corners beforehand, so it stands outside the test above.
    out.push_back({344, 25, 400, -1, 'q', "ALL"});
    return out;
}

// Covers the four buttons of a finished zone too, whether or not they are on the panel now.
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

void SetEditHelpTexts(const EditPanelContext& c) {
    SetPaletteHelpTexts(c);
    struct Help {
        int16_t id;
        const char* text;
    };
    static const Help kCommands[] = {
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
    // The text goes through "%s" so that a percent sign in a help line would not be read as a
    // format.
    for (const Help& h : kCommands)
        SetButtonHelp(h.id, "%s", h.text);
}
