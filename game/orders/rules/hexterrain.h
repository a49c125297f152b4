// The words that describe a hex's ground, works and value on the status line.
#pragma once

#include <string>

// The terrain words of the hex, one after another, each with its own
// trailing spaces; an empty text outside the map.
std::string HexTerrainText(int x, int y);
