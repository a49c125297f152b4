// A contact sheet of every unit icon of an installation: each icon at twice
// its size, its name, and the icon as the map shows it at zoom levels 0 and 1.
#pragma once

#include "common/pngfile.h"

#include <filesystem>
#include <string>

// Nations in the order of the installation's sources; false with a message
// when an icon or an order of battle cannot be read.
bool MakeIconContactSheet(const std::filesystem::path& sourceDir,
                          const std::filesystem::path& gameDir, zr::IndexedImage& sheet,
                          std::string& error);
