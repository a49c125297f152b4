// The Unit View on the fixture map's screen: the hexes a unit cannot see
// are drawn shaded.
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/text.h"

namespace {

constexpr int kVillageDefender = 6; // side 1's infantry on the hill top at (21, 14)

class UnitView : public zrtest::FixtureScreenTest {};

} // namespace

TEST_F(UnitView, ShadesWhatTheVillageCannotSee) {
    gScenario.visibility = 20;
    for (int y = 0; y < gMaxY; ++y) {
        gBlock[0 * kMapMaxY + y].mark = 7;
        gBlock[(gMaxX - 1) * kMapMaxY + y].mark = 7;
    }
    MarkVisibleHexes(kVillageDefender);
    // The edge columns keep their marks.
    for (int y = 0; y < gMaxY; ++y) {
        EXPECT_EQ(gBlock[0 * kMapMaxY + y].mark, 7) << y;
        EXPECT_EQ(gBlock[(gMaxX - 1) * kMapMaxY + y].mark, 7) << y;
    }
    // The hill top sees down the open slope to the west, not into the woods
    // at (32..40, 5..14) nor past the far side of the bare hill.
    EXPECT_EQ(gBlock[18 * kMapMaxY + 14].mark, 0);
    EXPECT_EQ(gBlock[36 * kMapMaxY + 9].mark, 1);
    EXPECT_EQ(gBlock[41 * kMapMaxY + 36].mark, 1);
    EXPECT_EQ(gBlock[21 * kMapMaxY + 14].mark, 0); // its own hex
    SetZoom(4);
    CentreMapOn(24, 16, 1, 0);
    const PaneRect& r = gPaneRect[0];
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(r.x0, r.y0, r.x1, r.y1),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/unit_view_zoom4.png");
}
