// The previews' view of the game's own tables: the unit-class kinds of the
// data model and the icon slot table of the map view.
#pragma once

#include "oobeditor/core/unitpictures.h"

namespace rosterix {

class GameTables : public GameIconTables {
  public:
    int ClassKind(int unitClass) const override;
    std::array<int, 2> IconSlot(int slot) const override;
};

} // namespace rosterix
