// Covering a wide screen with a background tile, and turning frames whose
// canvases are far larger than what they show.
#include "common/shapefile.h"
#include "common/testsupport/shapebytes.h"
#include "platform/gfx.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// A 3840 x 2160 screen.
struct Screen {
    GfxWindow* window = GfxCreateWindow(3840, 2160);
    GfxPane* pane = GfxCreatePane(window, 0, 0, 3839, 2159);
    ~Screen() {
        GfxDestroyPane(pane);
        GfxDestroyWindow(window);
    }
};

std::vector<uint8_t> Tile(int side) {
    std::vector<uint8_t> px(std::size_t(side) * side);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t(40 + i % 60);
    std::string error;
    return *zr::BuildShapeArchive({zr::EncodeShapeFrame(px.data(), side, side)}, {}, error);
}

// The screen covered with a tile of range(0) x range(0) pixels.
void BM_TileWideScreen(benchmark::State& state) {
    Screen s;
    const auto bytes = Tile(int(state.range(0)));
    for (auto _ : state) {
        GfxFillTiled(s.pane, 0, {bytes.data(), bytes.size()}, 0);
        benchmark::DoNotOptimize(s.window->pixels.data());
    }
}
BENCHMARK(BM_TileWideScreen)->Arg(1)->Arg(3)->Arg(64)->Unit(benchmark::kMillisecond);

// For comparison: the frame drawn once for every tile, from an archive read
// once.
void BM_DrawEveryTileOfWideScreen(benchmark::State& state) {
    Screen s;
    const auto bytes = Tile(int(state.range(0)));
    std::string error;
    const auto archive = zr::ShapeArchive::ParseDrawable(bytes, error);
    const GfxShape shape{bytes.data(), bytes.size(), &*archive};
    const int side = int(state.range(0));
    for (auto _ : state) {
        GfxFill(s.pane, 0);
        for (int y = 0; y < 2160; y += side)
            for (int x = 0; x < 3840; x += side)
                GfxDrawFrame(s.pane, shape, 0, x, y);
        benchmark::DoNotOptimize(s.window->pixels.data());
    }
}
BENCHMARK(BM_DrawEveryTileOfWideScreen)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

// A frame of range(0) x range(0) visible pixels on a canvas of range(1)
// pixels a side, turned 45 degrees onto the screen.
void BM_TurnedDraw(benchmark::State& state) {
    Screen s;
    const int side = int(state.range(0)), canvas = int(state.range(1));
    const int at = (canvas - side) / 2;
    std::vector<uint8_t> codes, row(std::size_t(side), 77);
    for (int r = 0; r < side; ++r)
        zr::EncodeShapeRow(row.data(), side, codes);
    const auto bytes = zrtest::OneImageArchive(
        zrtest::ShapeHeader(canvas, canvas, at, at, at + side - 1, at + side - 1), codes);
    uint8_t work[16];
    for (auto _ : state) {
        GfxDrawFrameScaled(s.pane, {bytes.data(), bytes.size()}, 0, 1900 - canvas / 2,
                           1000 - canvas / 2, work, 450, 65536, 65536, 0);
        benchmark::DoNotOptimize(s.window->pixels.data());
    }
}
BENCHMARK(BM_TurnedDraw)
    ->Args({40, 40})
    ->Args({40, 4000})
    ->Args({4, 65536})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
