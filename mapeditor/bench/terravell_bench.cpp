// The map editor's speed: the part of a click that copies the map into the
// undo ring and applies a tool, and one 640 x 480 frame presented and
// painted by the Qt window (offscreen, into an image of the window).
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "mapeditor/editor/undoring.h"
#include "mapeditor/qt/qtbackend.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/terraintools.h"
#include "mapgen/screens/mapedittools.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"

namespace {

void BM_ClickUndoCopyAndTool(benchmark::State& state) {
    zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    SetRandomSeed(5);
    ClearMap();
    ResetUndoRing();
    int k = 0;
    for (auto _ : state) {
        PushUndoSnapshot();
        SetHexTerrain(int16_t(10 + k % 100), int16_t(10 + k % 150), int16_t(7 + k % 80));
        ++k;
    }
    zr::SetBackend(nullptr);
}
BENCHMARK(BM_ClickUndoCopyAndTool)->Unit(benchmark::kMillisecond);

// A whole click of the edit screen on the largest map: the undo copy, the
// tool, and the edge overlay, water and hex edges rebuilt for the map.
void BM_EditScreenClick(benchmark::State& state) {
    zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    ClearBattleState();
    gMaxX = 160;
    gMaxY = 200;
    gEditorMode = 1;
    SetRandomSeed(5);
    ClearMap();
    ResetUndoRing();
    EditTools tools;
    tools.beforeChange = PushUndoSnapshot;
    static const int16_t kTools[] = {13, 17, 9, 8, 22, 12, 7};
    int k = 0;
    for (auto _ : state) {
        gCursorX = int16_t(10 + k % 140);
        gCursorY = int16_t(10 + (k * 7) % 180);
        tools.tool = kTools[k % 7];
        ApplyToolAtCursor(tools);
        ++k;
    }
    zr::SetBackend(nullptr);
}
BENCHMARK(BM_EditScreenClick)->Unit(benchmark::kMillisecond);

void BM_FramePresentedThroughQt(benchmark::State& state) {
    auto backend = terravell::MakeQtBackend();
    backend->OpenWindow("bench", 640, 480);
    backend->SetWindowScale(int(state.range(0)));
    std::vector<uint8_t> pixels(640 * 480);
    zr::PaletteEntry palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
    int k = 0;
    for (auto _ : state) {
        for (std::size_t p = 0; p < pixels.size(); p += 97)
            pixels[p] = uint8_t(k + p);
        backend->Present(pixels.data(), 640, 480, 640, palette);
        // Painted into an image of the window: the colour table applied and
        // the frame enlarged, as the screen would get it.
        benchmark::DoNotOptimize(terravell::WidgetOf(*backend)->grab());
        ++k;
    }
}
BENCHMARK(BM_FramePresentedThroughQt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
