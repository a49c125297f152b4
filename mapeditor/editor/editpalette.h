// The side panel of the map edit screen: the palette of terrain tool
// buttons on its two pages (shared with the game's MAP EDIT screen), the
// command column, the zone column and the help texts.
#pragma once

#include <cstdint>
#include <vector>

#include "mapgen/screens/mapeditpalette.h"

struct EditPanelContext : PaletteContext {
    bool hasSnapshot = false;
    bool pasteAvailable = false;
    bool zoneComplete = false;
    // A screen too low for the column under the palette: the commands in two
    // columns of seven at the bottom left of the map view.
    bool compact = false;
};

// The text buttons below the palette (in the side panel), or in the map
// view's bottom left corner when compact.
std::vector<PanelButton> CommandButtons(const EditPanelContext& c);
// The zone panel's text buttons while a zone is being selected.
std::vector<PanelButton> ZoneButtons(const EditPanelContext& c);
// Sets the help text of every id the panel offers.
void SetEditHelpTexts(const EditPanelContext& c);
void SetZoneHelpTexts();
