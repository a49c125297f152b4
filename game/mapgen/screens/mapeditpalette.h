// The terrain tool buttons of the map edit screens on their two pages (the
// game's MAP EDIT screen and the map editor program's edit screen share
// them) and their help texts, each worked out from the season, month,
// terrain class and jungle look of the map being edited.
#pragma once

#include <cstdint>
#include <vector>

struct PaletteContext {
    int page = 0;    // 0 or 1
    int season = 1;  // 0 desert, 1 summer, 2 winter
    int month = 6;   // 1..12
    int theatre = 0; // the terrain class; 3 jungle
    bool jungle = false;
    int topHillLevel = 5;
    // The game's MAP EDIT screen: page 1 ends with the map generator and
    // map region buttons in place of Fill and Fill range, the cells whose
    // button depends on the season alone stay empty outside the three
    // seasons, and the help texts end without a line break.
    bool gameScreen = false;
};

struct PanelButton {
    int16_t id;
    int16_t x, y;
    int16_t picture; // newbut.shp frame; -1 a text button
    char key;        // 0 none
    const char* label;
};

// The palette buttons of the page, row by row, left to right.
std::vector<PanelButton> PaletteButtons(const PaletteContext& c);
// Sets the help text of every palette button id.
void SetPaletteHelpTexts(const PaletteContext& c);
// The buttons into the open menu (gMenu), placed from the origin of screen
// region `region` (1 the side panel), with their captions centred.
void AddPanelButtons(const std::vector<PanelButton>& buttons, int region);
// The message line's header: the caption of a tool above 6 (or, after the
// map text tool, of any) and, for the house and special building tools, the
// building placer's mode.
void DrawToolHeader(int16_t tool, bool mapTextRedraw);
