// The art of CHOOSE FRONT, the long campaign's screen before each battle:
// the two theatre maps it shows and the small button sheet of its front and
// zone buttons.
#pragma once

#include "install/artcanvas.h"

#include <filesystem>
#include <string>

namespace starter {

// The pictures of the two fronts, drawn in the game's palette from coasts
// of our own drawing: land and sea, a few places to find one's way, and the
// names of the zones where the zones lie.
art::Canvas AsiaTheatreMap(const zr::FontSource& zoneLettering,
                           const zr::FontSource& placeLettering);
art::Canvas EuropeTheatreMap(const zr::FontSource& zoneLettering,
                             const zr::FontSource& placeLettering);

// The maps into OUT/game data/pictures (pm00500.lbm Asia, pm00501.lbm
// Europe) and the button sheet into OUT/game data/graphics/frontbut.shp,
// lettered in the fonts of SOURCE_DIR/fonts.
bool GenerateChooseFrontArt(const std::filesystem::path& sourceDir,
                            const std::filesystem::path& out, std::string& error);

} // namespace starter
