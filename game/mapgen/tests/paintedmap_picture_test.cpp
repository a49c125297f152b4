// A map painted with the map tools and the line builders, drawn through the
// map view and kept as a golden picture, so a person can tell each terrain:
// two roads joined at a crossing, a stream with a road bridge, woods, a hill
// and a field.
#include <gtest/gtest.h>
#include <string>

#include "common/testsupport/testpaths.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/roadbuilders.h"
#include "mapgen/rules/roadjoins.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/rules/waterfinish.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"

namespace {

using PaintedMapPicture = zrtest::FixtureScreenTest;

TEST_F(PaintedMapPicture, ToolsAndLinesMatchTheGoldenPicture) {
    // The painting starts from the generator's first state and the view from
    // its own, whatever an earlier test left.
    ResetGeneratorState(40, 40, 1, 20261215);
    ResetMapView();
    gScenario.month = 7;
    ClearMap();
    FillAreaWithTool(12, 14, 10, 4); // a level-2 hill
    FillAreaWithTool(12, 14, 29, 2); // its level-3 top
    FillAreaWithTool(27, 10, 13, 4); // woods
    FillAreaWithTool(26, 27, 22, 3); // a wheat field
    BuildStream(30, 1, 22, 38, -1);
    BuildSecondaryRoad(1, 20, 38, 20, -1);
    BuildSecondaryRoad(18, 1, 18, 38, -1);
    FixRoadCrossingTile(18, 20);
    FinishWaterHexes();
    BuildHexEdges();
    SetZoom(4);
    CentreMapOn(20, 20, 1, 0);
    zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                zrtest::SourceDir() / "game/mapgen/tests/golden/painted_map.png");
    SetZoom(1);
    CentreMapOn(20, 20, 1, 0);
    zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                zrtest::SourceDir() /
                                    "game/mapgen/tests/golden/painted_map_whole.png");
}

} // namespace
