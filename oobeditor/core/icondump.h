// "Dump Icon Bitmaps [F5]": the unit page's icon previews written as 24-bit
// Windows bitmaps for a paint program, their background in the key colour
// red 255, green 225, blue 225.
#pragma once

#include "oobeditor/core/unitpictures.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rosterix {

// The bitmap file of one preview at the picture's own size: every pixel of
// the colour of its bottom-left pixel is written in the key colour.
std::vector<uint8_t> IconDumpBitmap(const IndexedPicture& picture);

// Writes "hullimage.bmp", "TurretImage.bmp" and "BigImage.bmp" into `folder`,
// in this order, each only for a preview shown, overwriting any file of that
// name. Stops at the first file that cannot be written (the files written
// before it stay) with the reason in `error`.
bool WriteIconBitmaps(const std::filesystem::path& folder,
                      const std::optional<IndexedPicture>& hull,
                      const std::optional<IndexedPicture>& turret,
                      const std::optional<IndexedPicture>& big, std::string& error);

} // namespace rosterix
