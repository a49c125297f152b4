// The generators of the starter installation's art.
#pragma once

#include "common/fontfile.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Sprite archives into OUT/game data/graphics, their captions and the title
// in the lettering of SOURCE_DIR/fonts.
bool GenerateSprites(const fs::path& sourceDir, const fs::path& out, std::string& error);
// The terrain tile sets at the full-size zoom into OUT/game data/graphics.
bool GenerateTerrain(const fs::path& out);
// The terrain tile sets of every other zoom level, built from the full-size
// sets that OUT/game data/graphics holds.
bool GenerateZoomedTerrain(const fs::path& out);
// The map editor's palette pictures into OUT/game data/graphics/newbut.shp,
// their faces taken from the terrain tile sets written there before.
bool GenerateEditorButtons(const fs::path& sourceDir, const fs::path& out, std::string& error);
// The palette picture into OUT/game data/pictures/interface/palette.lbm.
bool GeneratePalette(const fs::path& out);
// The eight fonts into OUT/game data/fonts, built from their textual sources
// in SOURCE_DIR/fonts.
bool GenerateFonts(const fs::path& sourceDir, const fs::path& out, std::string& error);
// Reads the textual font source SOURCE_DIR/fonts/NAME.txt; false with the
// file, line and fault in `error`.
bool LoadLettering(const fs::path& sourceDir, const char* name, zr::FontSource& out,
                   std::string& error);
// Each nation's leader names and rank titles (SOURCE_DIR/oob/<nation>/
// leaders.csv and ranks.csv) into OUT/game data/names/ldrNN.dat and
// OUT/game data/ranks/rnkNN.dat, NN the nation code.
bool GenerateLeaderFiles(const fs::path& sourceDir, const fs::path& out, std::string& error);
