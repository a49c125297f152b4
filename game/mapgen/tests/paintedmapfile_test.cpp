// A generated map painted with the tools, written to a map slot by the
// game's writer and read back by the game's reader: every map table comes
// back as it was painted.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/testsupport/tempdir.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/gamefolder.h"

namespace {

// The map tables, the labels and the map size as one byte image.
std::vector<uint8_t> PaintedTables() {
    std::vector<uint8_t> image = MapTablesImage();
    image.insert(image.end(), gMapText, gMapText + sizeof gMapText);
    image.push_back(uint8_t(gMaxX));
    image.push_back(uint8_t(gMaxY));
    return image;
}

using PaintedMapFile = MapGenTest;

TEST_F(PaintedMapFile, APaintedMapComesBackFromItsSlotAsPainted) {
    zrtest::TempDir dir;
    dir.Write("maps/keep", "");
    const std::string folderBefore = gGameFolder;
    SetGameFolder(dir.path());
    ResetGeneratorState(60, 50, 2);
    gScenario.month = 1;
    GenerateMapForRegion(0);
    // One of each kind of tool, and a label.
    for (int tool = kFirstToolCode; tool <= kLastToolCode; ++tool)
        if (tool != kToolMapText)
            FillAreaWithTool(int16_t(4 + (tool % 10) * 5), int16_t(4 + (tool / 10) * 5),
                             int16_t(tool), 2);
    std::memcpy(&gMapText[5 * kMapTextSlotSize], "Hill 112", 9);
    gBlock[20 * kMapMaxY + 20].mapText = 5;
    const std::vector<uint8_t> painted = PaintedTables();

    const SaveChunkList save = MapSaveChunkList();
    ASSERT_EQ(WriteGameFile(kSaveKindMap, 12, 0, &save), 1);
    ResetGeneratorState(40, 40);
    ASSERT_NE(PaintedTables(), painted);
    const SaveChunkList load = MapLoadChunkList();
    GameFileLoadError why = GameFileLoadError::None;
    ASSERT_EQ(ReadGameFile(kSaveKindMap, 12, 0, &load, &why), 1) << GameFileLoadErrorText(why);
    EXPECT_TRUE(PaintedTables() == painted);
    SetGameFolder(folderBefore);
}

} // namespace
