// The backdrops of the unit information screens, drawn in code in the
// game's palette: the encyclopaedia's list page, the page of six
// photographs behind its sort screen and the save and load lists, and the
// unit type's information page.
#pragma once

#include "install/artcanvas.h"

#include <vector>

// A steel page with a data-page display on the left, the photograph's
// frame and the nation plate in the middle, the list column on the right
// and the comment strip and button strip at the foot.
art::Canvas EncyclopaediaBackdrop();
// A display framed in steel with three photograph frames down each side.
art::Canvas PhotoColumnsBackdrop();
// The campaign summary's page: a display with three etched photograph
// frames down each side, the tallies' panel between them, and the strip of
// the CONTINUE button below.
art::Canvas CampaignSummaryBackdrop();
// A display for the page's lines with the photograph's frame at the top
// right and the description's box below it.
art::Canvas UnitInfoBackdrop();
// The command buttons of "menubut1.shp" (frames 5..9) cut to the 96
// pixels that let four stand side by side 100 pixels apart.
void NarrowCommandButtons(std::vector<art::Canvas>& menuFrames);
