// The side panel of the map edit screen: the palette of terrain tool
// buttons on its two pages, the command column, the zone column and the
// help texts, each worked out from the season, month, theatre and jungle
// switch of the map being edited.
#pragma once

#include <cstdint>
#include <vector>

struct PaletteContext {
    int page = 0;    // 0 or 1
    int season = 1;  // 0 desert, 1 summer, 2 winter
    int month = 6;   // 1..12
    int theatre = 0; // 3 jungle
    bool jungle = false;
    int topHillLevel = 5;
    bool hasSnapshot = false;
    bool pasteAvailable = false;
    bool zoneComplete = false;
    // A screen too low for the column under the palette: the commands in two
    // columns of seven at the bottom left of the map view.
    bool compact = false;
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
// The text buttons below the palette (in the side panel), or in the map
// view's bottom left corner when compact.
std::vector<PanelButton> CommandButtons(const PaletteContext& c);
// The zone panel's text buttons while a zone is being selected.
std::vector<PanelButton> ZoneButtons(const PaletteContext& c);
// Sets the help text of every id the panel offers.
void SetEditHelpTexts(const PaletteContext& c);
void SetZoneHelpTexts();
