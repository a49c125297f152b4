// Speed of the map's two heaviest calls: line of sight between every pair
// of units on a full-size map, and a full redraw of the map view.
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/mapview/groundpicture.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/mapview/tests/fixturemap.h"

#include <benchmark/benchmark.h>

namespace {

// All pairs among 200 units on a 160 x 200 map of hills, woods and smoke.
void BM_LineOfSightAllPairs(benchmark::State& state) {
    zrtest::BuildSightFixture(160, 200, 200, 12345);
    int64_t seen = 0;
    for (auto _ : state) {
        for (int a = 0; a < 200; ++a)
            for (int b = 0; b < 200; ++b) {
                if (a == b) continue;
                const ObjectLocation& p = gLoc[a];
                const ObjectLocation& q = gLoc[b];
                seen += HasLineOfSight(p.x, p.y, q.x, q.y, gBlock[p.x * kMapMaxY + p.y].height + 3,
                                       gBlock[q.x * kMapMaxY + q.y].height + 2, 40, false) >= 0;
            }
    }
    benchmark::DoNotOptimize(seen);
    state.counters["pairs"] = 200 * 199;
    state.counters["seen"] = double(seen) / double(state.iterations());
    ClearBattleState();
}
BENCHMARK(BM_LineOfSightAllPairs)->Unit(benchmark::kMillisecond);

// A full redraw of the view at a zoom level over a 160 x 200 map (the
// fixture map repeated, its units in view), the terrain sets resident in
// the cache; the ground copied from the kept ground (ground:0), drawn tile
// by tile (ground:1), or kept anew at each redraw (ground:2, a view never
// shown before). The memory the kept ground takes is reported.
void BM_RedrawMap(benchmark::State& state) {
    zrtest::TempDir dir;
    zrtest::CopyFixtureInstallation(dir.path());
    zrtest::StartFixtureScreen(dir.path());
    zrtest::RepeatFixtureMap(160, 200);
    SetZoom(int(state.range(0)));
    const int ground = int(state.range(1));
    gKeptGroundOn = ground != 1;
    ForgetKeptGround();
    CentreMapOn(13, 13, 0, 0); // builds and loads the zoom level's sets once
    for (auto _ : state) {
        if (ground == 2) ForgetKeptGround();
        RedrawMap(0, 0);
    }
    state.counters["keptGroundKB"] = double(gKeptGroundCounts.bytes / 1024);
    gKeptGroundOn = true;
    zrtest::StopFixtureScreen();
}
BENCHMARK(BM_RedrawMap)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1, 2}})
    ->ArgNames({"zoom", "ground"})
    ->Unit(benchmark::kMillisecond);

// The memory of the kept ground of the whole 160 x 200 map at a zoom level,
// were every part of it shown.
void BM_KeptGroundOfTheWholeMap(benchmark::State& state) {
    zrtest::TempDir dir;
    zrtest::CopyFixtureInstallation(dir.path());
    zrtest::StartFixtureScreen(dir.path());
    zrtest::RepeatFixtureMap(160, 200);
    SetZoom(int(state.range(0)));
    ForgetKeptGround();
    for (auto _ : state)
        for (int x = 0; x < 160; x += 4)
            for (int y = 0; y < 200; y += 4)
                CentreMapOn(x, y, 0, 0);
    state.counters["keptGroundKB"] = double(gKeptGroundCounts.bytes / 1024);
    zrtest::StopFixtureScreen();
}
BENCHMARK(BM_KeptGroundOfTheWholeMap)
    ->DenseRange(0, 5)
    ->ArgName("zoom")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A drawing of the mini-map over a 160 x 200 map (the fixture map repeated)
// after the ground of a number of columns was written, as a turn's moves
// and fire write a few between two drawings; 160 marks every column, as
// after a load, and costs what a drawing that looks at every hex costs.
void BM_DrawMiniMap(benchmark::State& state) {
    zrtest::TempDir dir;
    zrtest::CopyFixtureInstallation(dir.path());
    zrtest::StartFixtureScreen(dir.path());
    zrtest::RepeatFixtureMap(160, 200);
    gMiniMapOff = 0;
    const int marked = int(state.range(0));
    int column = 0;
    for (auto _ : state) {
        if (marked >= kMapMaxX)
            MarkWholeGroundWritten();
        else
            for (int i = 0; i < marked; ++i, column = (column + 37) % kMapMaxX)
                MarkGroundWrite(HexIndex(column, 100));
        DrawMiniMap(0, 0);
    }
    gMiniMapOff = 1;
    zrtest::StopFixtureScreen();
}
BENCHMARK(BM_DrawMiniMap)
    ->ArgName("marked")
    ->Arg(0)
    ->Arg(4)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
