// Generated maps drawn through the map view, kept as golden pictures so a
// person can judge the relief and the ground covers of a region at a glance.
#include <gtest/gtest.h>
#include <string>

#include "common/testsupport/testpaths.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"

namespace {

using GeneratedMapPicture = zrtest::FixtureScreenTest;

struct PictureCase {
    int region, season, theatre, month;
    const char* name;
};

// Each region on an 80 x 80 map from one seed, at the play zoom around the
// first objective (where the first hills stand) and as a whole at zoom 0.
TEST_F(GeneratedMapPicture, RegionsMatchTheirGoldenPictures) {
    const PictureCase cases[] = {
        {248, 1, 1, 7, "mapgen_kalach_steppe"},
        {21, 2, 1, 1, "mapgen_poland_january"},
        {3, 0, 0, 6, "mapgen_north_africa"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        gMaxX = 80;
        gMaxY = 80;
        gScenario.location = uint16_t(c.region);
        gScenario.season = uint8_t(c.season);
        gScenario.climate = uint8_t(c.theatre);
        gScenario.month = uint8_t(c.month);
        gScenario.mission[0] = gScenario.mission[1] = 1;
        SetRandomSeed(20261214);
        GenerateMapForRegion(0);
        const int ox = gScenario.objectiveX[0], oy = gScenario.objectiveY[0];
        SetZoom(4);
        CentreMapOn(ox < 12 ? 12 : ox, oy + 3, 1, 0);
        zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(), zrtest::SourceDir() /
                                                                  "game/mapgen/tests/golden" /
                                                                  (std::string(c.name) + ".png"));
        SetZoom(0);
        CentreMapOn(40, 40, 1, 0);
        zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                    zrtest::SourceDir() / "game/mapgen/tests/golden" /
                                        (std::string(c.name) + "_whole.png"));
    }
}

} // namespace
