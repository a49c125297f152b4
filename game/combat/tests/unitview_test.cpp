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
    // From the flat hill top the slopes just below the crest lie in dead
    // ground, the plain beyond them is seen, and so is the near edge of the
    // eastern woods but not what lies deep behind them.
    const struct {
        int x, y, mark;
    } hexes[] = {{21, 14, 0}, {18, 14, 1}, {24, 14, 1}, {10, 14, 0},
                 {33, 14, 0}, {40, 14, 1}, {21, 35, 1}}; // the last beyond visibility 20
    for (const auto& h : hexes)
        EXPECT_EQ(gBlock[h.x * kMapMaxY + h.y].mark, h.mark) << h.x << ", " << h.y;
    SetZoom(4);
    const struct {
        int centreX, centreY;
        const char* name;
    } views[] = {{24, 16, "unit_view_crest_zoom4.png"}, {34, 10, "unit_view_woods_zoom4.png"}};
    const PaneRect& r = gPaneRect[0];
    for (const auto& v : views) {
        CentreMapOn(v.centreX, v.centreY, 1, 0);
        zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(r.x0, r.y0, r.x1, r.y1),
                                    zrtest::SourceDir() / "game/combat/tests/golden" / v.name);
    }
}
