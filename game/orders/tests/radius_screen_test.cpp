// The movement radius drawn on the fixture map's screen: the hexes a unit
// cannot reach this turn are shaded.
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movementradius.h"
#include "orders/rules/moveunit.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBlueTank = 3;  // side 0's tank over the bridge at (15, 11)
constexpr int kBlueSquad = 4; // side 0's infantry beside it at (15, 13)

class RadiusScreen : public zrtest::FixtureScreenTest {
  protected:
    // The fixture unit made a Ready mover of the class, kind and points.
    static void Ready(int unit, int unitClass, int kind, int speed) {
        UnitRecord& u = gUnit[unit];
        u.unitClass = uint8_t(unitClass);
        u.moveClass = uint8_t(kind);
        u.motorised = kind != kMoveFoot;
        u.speed = uint8_t(speed);
        u.movesUsed = 0;
        u.men = 5;
        u.status = kStatusReady;
        u.loadCost = 20;
    }
};

struct RadiusView {
    int unit, unitClass, kind, speed;
    const char* name;
};

TEST_F(RadiusScreen, ShadesWhatTheUnitCannotReach) {
    gPref[kPrefMoveRadius] = 1;
    const RadiusView views[] = {
        {kBlueTank, 13, kMoveTrack, 10, "radius_tank_zoom4.png"},
        {kBlueSquad, 1, kMoveFoot, 4, "radius_squad_zoom4.png"},
    };
    SetZoom(4);
    const PaneRect& r = gPaneRect[0];
    for (const RadiusView& v : views) {
        Ready(v.unit, v.unitClass, v.kind, v.speed);
        ShowMovementRadius(v.unit);
        CentreMapOn(gLoc[v.unit].x, gLoc[v.unit].y, 1, 0);
        zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(r.x0, r.y0, r.x1, r.y1),
                                    zrtest::SourceDir() / "game/orders/tests/golden" / v.name);
    }
}

} // namespace
