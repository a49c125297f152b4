// The generator under the silent view, as the tools that build maps without
// a window run it: no question waits for the player and no key is taken.
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/generatorview.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/screens/generatorscreenview.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/input.h"

namespace {

class SilentGenerator : public MapGenTest {
  protected:
    void SetUp() override {
        MapGenTest::SetUp();
        InstallSilentGeneratorView();
    }
    void TearDown() override {
        InstallGeneratorScreenView();
        gLastKey = 0;
        MapGenTest::TearDown();
    }
};

// A river-crossing map whose width would be asked comes out as the map of
// the narrowest preset width, and the key waiting stays for whoever reads
// it next.
TEST_F(SilentGenerator, TheRiverWidthQuestionAnswersNoKey) {
    auto generate = [](int preset) {
        ResetGeneratorState(80, 80, 1, 20261215);
        gWideRiverRequest = 1;
        gRiverWidthPreset = int16_t(preset);
        GenerateMapForRegion(0);
        return MapTablesImage();
    };
    const std::vector<uint8_t> narrowest = generate(0);
    gLastKey = '7';
    const std::vector<uint8_t> asked = generate(-1);
    EXPECT_EQ(gLastKey, '7');
    EXPECT_EQ(gRiverWidthKey, 0);
    EXPECT_TRUE(asked == narrowest);
}

// The map-text tool gets an empty line: the hex keeps no label and takes
// no slot.
TEST_F(SilentGenerator, TheMapTextToolLabelsNothing) {
    gMapText[1 * kMapTextSlotSize] = 'X';
    gLastKey = 'a';
    SetHexTerrain(5, 5, kToolMapText);
    EXPECT_EQ(+gBlock[5 * kMapMaxY + 5].mapText, 0);
    EXPECT_EQ(FirstFreeMapTextSlot(), 2);
    EXPECT_EQ(gMapText[2 * kMapTextSlotSize], 0);
    EXPECT_EQ(gLastKey, 'a');
}

} // namespace
