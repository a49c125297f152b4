// The nation flags of the battle button sheet, drawn in code from the
// colours and shapes of the nations' flags: each at the frame the game's
// nation icon lookup gives, followed by its four button states.
#pragma once

#include "install/artcanvas.h"

#include <filesystem>
#include <string>
#include <vector>

// Puts every flag into `sheet` (grown as needed); a state frame that
// `keep` says belongs to other art stays as it is.
void DrawNationFlags(std::vector<art::Canvas>& sheet, bool (*keep)(int frame));

// The objective flags of the map, one frame per insignia number (the icon
// lookup's set 3): "icon0095.shp" with frames 0..105 (also the insignia
// sheet of the battle screens) and "icon0096.shp", whose frames 0..5 are
// map sprites 9600..9605. Frame 24 is the flag of an objective nobody owns.
bool GenerateObjectiveFlags(const std::filesystem::path& out, std::string& error);
