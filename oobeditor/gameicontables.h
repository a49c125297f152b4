// The previews' view of the game's own tables: the unit-class kinds of the
// data model and the icon slot table of the map view.
#pragma once

#include "oobeditor/core/unitpictures.h"

#include <filesystem>

namespace rosterix {

class GameTables : public GameIconTables {
  public:
    int ClassKind(int unitClass) const override;
    std::array<int, 2> IconSlot(int slot) const override;
};

// Loads the game's icon slot table from the graphics folder (beside the icon
// archives). Without a readable table no slot has a picture, so the hull and
// turret previews stay hidden.
void LoadGameIconSlots(const std::filesystem::path& graphicsDir);

} // namespace rosterix
