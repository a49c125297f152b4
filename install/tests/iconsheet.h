// A contact sheet of every unit icon of an installation: each icon at twice
// its size, its name, and the icon as the map shows it at zoom levels 0 and 1.
#pragma once

#include "common/pngfile.h"
#include "install/artcanvas.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Nations in the order of the installation's sources; false with a message
// when an icon or an order of battle cannot be read.
bool MakeIconContactSheet(const std::filesystem::path& sourceDir,
                          const std::filesystem::path& gameDir, zr::IndexedImage& sheet,
                          std::string& error);

// Frame k of a sprite archive's bytes on a canvas of the frame's own size,
// clear (255) where it draws nothing.
std::optional<art::Canvas> DecodeArchiveFrame(const std::vector<uint8_t>& archive, int k,
                                              std::string& error);

// Icon `icon` of an installation as the unit types name it (archive icon /
// 100, frame icon % 100 + 1); the archives read so far are kept in `archives`.
std::optional<art::Canvas> InstalledIcon(const std::filesystem::path& gameDir, int icon,
                                         std::map<int, std::vector<uint8_t>>& archives,
                                         std::string& error);

// The picture scaled by num/den with the nearest pixel, as the map draws
// icons at its zoom levels.
art::Canvas ScaledPicture(const art::Canvas& picture, int num, int den);
