// Water painted onto a stream, beside its road bridge and further down, in
// every season whose banks look different: the map is drawn through the map
// view and no hex may show the black of the empty map pane where its ground
// should be. The hexes beside the new water become river banks, whose tile
// keeps the stream's piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/roadbuilders.h"
#include "mapgen/rules/streamline.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/rules/waterfinish.h"
#include "mapgen/tests/mapgentestsupport.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"

namespace {

using WaterBanksPicture = zrtest::FixtureScreenTest;

constexpr int kMapSize = 20;
constexpr int kBridgeRow = 7;
constexpr int kWaterTool = 12;

struct BankSeason {
    const char* name;
    int season, month;
};

// The first stream hex of the row, -1 when the stream does not cross it.
int StreamColumn(int y) {
    for (int x = 1; x < kMapSize - 1; ++x)
        if (HexAt(x, y).flags & kHexStream) return x;
    return -1;
}

// A stream from top to bottom with a road bridge over it, then water on the
// stream just below the bridge (the bridge hex becomes a bank) and again
// further down (a bank on each side of the new water).
void PaintStreamIntoWater(const BankSeason& c) {
    ResetGeneratorState(kMapSize, kMapSize, c.season, 20261216);
    ResetMapView();
    gScenario.month = uint8_t(c.month);
    ClearMap();
    BuildStream(11, 1, 8, kMapSize - 2, -1);
    BuildSecondaryRoad(1, kBridgeRow, kMapSize - 2, kBridgeRow, -1);
    for (int y : {kBridgeRow + 2, 14}) {
        const int x = StreamColumn(y);
        ASSERT_GE(x, 0) << "row " << y;
        FillAreaWithTool(int16_t(x), int16_t(y), kWaterTool, 2);
    }
    FinishWaterHexes();
    BuildHexEdges();
}

// The pixels of the map pane's palette colour 0 within `radius` of the
// centre of every view hex on the map, by hex.
struct BlackHex {
    int x, y, pixels;
};
std::vector<BlackHex> BlackHexesInView(int radius, int limit) {
    const zr::IndexedImage picture = zrtest::MapPanePicture();
    std::vector<BlackHex> found;
    for (int vx = 0; vx < gViewColumns; ++vx)
        for (int vy = 0; vy < gViewRows; ++vy) {
            int x, y, sx, sy;
            if (!ViewHexToMap(vx, vy, &x, &y, &sx, &sy) || IsOffMap(x, y)) continue;
            const int cx = sx + CentreOffset(), cy = sy + CentreOffset();
            int black = 0;
            for (int py = cy - radius; py <= cy + radius; ++py)
                for (int px = cx - radius; px <= cx + radius; ++px) {
                    const bool inside =
                        px >= 0 && py >= 0 && px < picture.width && py < picture.height &&
                        (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
                    if (inside && picture.pixels[std::size_t(py) * picture.width + px] == 0)
                        ++black;
                }
            if (black > limit) found.push_back({x, y, black});
        }
    return found;
}

TEST_F(WaterBanksPicture, NoHexBesideNewWaterDrawsBlack) {
    const BankSeason seasons[] = {
        {"summer", 1, 7},
        {"desert", 0, 7},
        {"December, the streams open and the banks snow", 2, 12},
        {"January, the streams frozen", 2, 1},
        {"March, a winter map with summer banks", 2, 3},
    };
    // At the full size a hex's middle disc of radius 12 holds some 450
    // pixels; the art draws black only in thin lines.
    constexpr int kRadius = 12, kLimit = 40;
    for (const BankSeason& c : seasons) {
        SCOPED_TRACE(c.name);
        PaintStreamIntoWater(c);
        SetZoom(kFullSizeZoom);
        // Four views cover the whole map at this zoom.
        for (int cx : {5, 14})
            for (int cy : {5, 14}) {
                CentreMapOn(cx, cy, 1, 0);
                for (const BlackHex& h : BlackHexesInView(kRadius, kLimit))
                    ADD_FAILURE() << "hex " << h.x << "," << h.y << " (terrain type "
                                  << gTerId[h.x * kMapMaxY + h.y] << ", tile "
                                  << gTerrain[h.x * kMapMaxY + h.y] << ") draws " << h.pixels
                                  << " black pixels in its middle";
            }
    }
}

} // namespace
