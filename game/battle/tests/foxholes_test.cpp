// Foxhole marks stay only under a dug-in marker of a side.
#include "battle/rules/foxholes.h"

#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

// Sets foxhole flags on a row of hexes, puts markers on some of them, sweeps the map once and
// compares the flags left. A flag survives only with a marker owned by side 0 or 1, and the sweep
// must leave other flags on the hex, such as trees, untouched. As one sweep serves all cases, each
// needs a hex of its own.
class Foxholes : public BattleTest {};

TEST_F(Foxholes, OnlyHexesWithAMarkerOfASideKeepTheirFlag) {
    constexpr int kMarker = 2221;
    struct Case {
        const char* what;
        int x, y;
        uint32_t flags;
        int markerSide; // -2: no marker
        uint32_t after;
    };
    const Case cases[] = {
        {"marker of side 0 keeps it", 5, 5, kHexFoxhole, 0, kHexFoxhole},
        {"marker of side 1 keeps it", 6, 5, kHexFoxhole, 1, kHexFoxhole},
        {"marker without a side", 7, 5, kHexFoxhole, -1, 0},
        {"no marker", 8, 5, kHexFoxhole | kHexTrees, -2, kHexTrees},
        {"a vehicle pit stays", 9, 5, kHexFoxhole | kHexVehiclePit, -2, kHexVehiclePit},
        {"last column and row", 39, 39, kHexFoxhole, -2, 0},
    };
    // Each placed marker takes the next number, so the three cases that have one use 2221, 2222
    // and 2223.
    int marker = kMarker;
    for (const Case& c : cases) {
        MutableHex(c.x, c.y).flags = c.flags;
        if (c.markerSide == -2) continue;
        gLoc[marker].side = int16_t(c.markerSide);
        PlaceObject(marker++, c.x, c.y);
    }
    // A marker of the first block (not a dug-in marker) does not count.
    MutableHex(10, 5).flags = kHexFoxhole;
    gLoc[2100].side = 0;
    PlaceObject(2100, 10, 5);
    ClearStaleFoxholeFlags();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(+HexAt(c.x, c.y).flags, c.after);
    }
    EXPECT_EQ(+HexAt(10, 5).flags, 0u);
}

} // namespace
