// The generators of the starter installation's art.
#pragma once

#include <filesystem>

namespace fs = std::filesystem;

// Sprite archives into OUT/game data/graphics.
bool GenerateSprites(const fs::path& out);
// The terrain tile sets at the full-size zoom into OUT/game data/graphics.
bool GenerateTerrain(const fs::path& out);
// The terrain tile sets of every other zoom level, built from the full-size
// sets that OUT/game data/graphics holds.
bool GenerateZoomedTerrain(const fs::path& out);
// The palette picture into OUT/game data/pictures/interface/palette.lbm.
bool GeneratePalette(const fs::path& out);
// The eight fonts into OUT/game data/fonts, rendered from `fontDir`.
bool GenerateFonts(const fs::path& out, const fs::path& fontDir);
