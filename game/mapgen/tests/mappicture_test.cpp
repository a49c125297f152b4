// Generated maps drawn through the map view, kept as golden pictures so a
// person can judge the relief and the ground covers of a region at a glance.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/input.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/sal.h"

namespace {

using GeneratedMapPicture = zrtest::FixtureScreenTest;

struct PictureCase {
    int region, season, theatre, month;
    const char* name;
    int riverWidth = 0; // a river-crossing map of this width, 0 none
    bool beach = false;
};

// Generates the case's region on a map of W x H hexes from the seed.
void GenerateCase(const PictureCase& c, int w, int h, uint32_t seed) {
    gMaxX = w;
    gMaxY = h;
    gScenario.location = uint16_t(c.region);
    gScenario.season = uint8_t(c.season);
    gScenario.climate = uint8_t(c.theatre);
    gScenario.month = uint8_t(c.month);
    gScenario.mission[0] = gScenario.mission[1] = 1;
    gWideRiver = gBeach = 0;
    gWideRiverRequest = c.riverWidth > 0;
    gRiverWidthPreset = int16_t(c.riverWidth - 1);
    gBeachRequest = c.beach;
    SetRandomSeed(seed);
    GenerateMapForRegion(0);
}

// Each region on an 80 x 80 map from one seed, at the play zoom around the
// first objective (where the first hills stand) and as a whole at zoom 0.
TEST_F(GeneratedMapPicture, RegionsMatchTheirGoldenPictures) {
    const PictureCase cases[] = {
        {248, 1, 1, 7, "mapgen_kalach_steppe"},     {21, 2, 1, 1, "mapgen_poland_january"},
        {3, 0, 0, 6, "mapgen_north_africa"},        {137, 1, 1, 7, "mapgen_forest_river", 5},
        {42, 2, 1, 1, "mapgen_stalingrad_january"}, {87, 1, 3, 8, "mapgen_guadalcanal"},
        {84, 1, 1, 8, "mapgen_dieppe", 0, true},    {0, 1, 1, 7, "mapgen_northern_europe"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        GenerateCase(c, 80, 80, 20261214);
        // The play zoom looks at a road crossing water where there is one,
        // else at the first objective.
        int ox = gScenario.objectiveX[0], oy = gScenario.objectiveY[0], best = 1000;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y)
                if ((HexAt(x, y).flags & (kHexWoodenBridge | kHexStoneBridge)) &&
                    std::abs(x - 40) + std::abs(y - 40) < best) {
                    best = std::abs(x - 40) + std::abs(y - 40);
                    ox = x;
                    oy = y - 3;
                }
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

// The whole map, each hex two by two pixels in its mini-map colour and odd
// columns half a hex lower: the lie of woods, hedgerows, streams, roads and
// villages over a large map at a glance.
zr::IndexedImage WholeMapPicture() {
    zr::IndexedImage image{2 * gMaxX, 2 * gMaxY + 1, {}, {}};
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            for (int p = 0; p < 4; ++p) {
                const int px = 2 * x + p % 2, py = 2 * y + x % 2 + p / 2;
                image.pixels[size_t(py) * size_t(image.width) + size_t(px)] =
                    uint8_t(MiniMapHexColour(x, y));
            }
    image.palette.assign(gPaletteTable, gPaletteTable + 256);
    return image;
}

// Regions of farmland, bocage and forest on the largest map, whole.
TEST_F(GeneratedMapPicture, LargeMapsMatchTheirWholePictures) {
    const PictureCase cases[] = {
        {0, 1, 1, 7, "mapgen_large_northern_europe"},
        {233, 1, 1, 6, "mapgen_large_normandy"},
        {66, 1, 1, 9, "mapgen_large_ardennes"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        GenerateCase(c, 160, 200, 20261216);
        zrtest::ExpectGoldenPicture(WholeMapPicture(), zrtest::SourceDir() /
                                                           "game/mapgen/tests/golden" /
                                                           (std::string(c.name) + ".png"));
    }
}

} // namespace

namespace {

// The river-width prompt on the message line: one key read, then cleared.
TEST_F(GeneratedMapPicture, TheRiverWidthPromptTakesOneKey) {
    struct KeyCase {
        const char* key;
        int width;
    };
    for (const KeyCase& c : {KeyCase{"a", 1}, KeyCase{"7", 8}, KeyCase{"2", 3}}) {
        SCOPED_TRACE(c.key);
        zrtest::TempDir dir;
        std::ofstream(dir.path() / "script.txt") << "key " << c.key << "\n";
        zr::ScriptedOptions options;
        options.script = dir.path() / "script.txt";
        options.log = dir.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(options));
        ASSERT_EQ(SalStart("t", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gMaxX = 80;
        gWideRiver = 1;
        EXPECT_EQ(ChooseRiverWidth(), c.width);
        EXPECT_EQ(gLastKey, 0);
        SalShutdown();
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        const std::string log = zrtest::ReadText(dir.path() / "log.txt");
        EXPECT_NE(log.find("How wide should the river be? (0-9 (x2))"), std::string::npos) << log;
    }
    // Under 50 wide the width is set without asking, with a note.
    zrtest::TempDir dir;
    zr::ScriptedOptions options;
    options.log = dir.path() / "log.txt";
    zr::SetBackend(zr::MakeScriptedBackend(options));
    gMaxX = 45;
    EXPECT_EQ(ChooseRiverWidth(), 3);
    zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    const std::string log = zrtest::ReadText(dir.path() / "log.txt");
    EXPECT_NE(log.find("River width pre-set on maps under 50 hexes wide"), std::string::npos);
    EXPECT_NE(log.find("wait 3000"), std::string::npos) << log;
}

} // namespace
