/*
 * Puts the global battle state into a known condition for movement tests and captures the text
 * printed while they run. Each SetUp runs its base first and then overwrites the globals it needs,
 * so a further fixture must call it before making its own changes. Printed text goes through the
 * hook to CollectLine, which fills one shared list that Printed searches.
 */
#include "orders/tests/movetestsupport.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/movecost.h"
#include "orders/rules/occupancy.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapview/mapcursor.h"
#include "platform/text.h"

void MoveTest::SetUp() {
    BattleTest::SetUp();
    std::fill(std::begin(gTerrain), std::end(gTerrain), int16_t(1));
    std::fill(std::begin(gOccupancy), std::end(gOccupancy), uint8_t(0));
    NoteOccupancyWritten();
    gRadiusOrigin = {0, -1, -1};
    // Matches neither side 0 nor side 1, so a test that wants a computer player sets this itself.
    gCompSide = 2;
    gActiveSide = 0;
    gScenario.season = 1;
    gScenario.climate = 1;
    gScenario.month = 6;
}

int MoveTest::Mover(int side, int unitClass, int kind, int x, int y, int loadCost) {
    const int u = MakeUnit(side, unitClass, x, y);
    UnitRecord& r = gUnit[u];
    r.side = uint8_t(side);
    r.moveClass = uint8_t(kind);
    r.motorised = kind != 0 ? 1 : 0;
    r.speed = 10;
    r.loadCost = uint8_t(loadCost);
    r.carrier = -1;
    r.passenger = -1;
    r.leader = -1;
    r.target = -1;
    r.status = kStatusReady;
    return u;
}

HexRecord& MoveTest::Hex(int x, int y) {
    return gBlock[Index(x, y)];
}

int MoveTest::Index(int x, int y) {
    // Column by column: (10, 11) directly follows (10, 10), and nothing checks the range.
    return x * kMapMaxY + y;
}

void MoveTest::Close(int x, int y) {
    // Adds to the hex's flags, so assigning new flags afterwards opens it again.
    Hex(x, y).flags |= kHexImpassable;
}

namespace {

std::vector<std::string> gPrintedLines;

void CollectLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    // Stores a copy, so the caller may reuse its buffer.
    if (text && *text) gPrintedLines.emplace_back(text);
}

} // namespace

void MoveScreenTest::SetUp() {
    MoveTest::SetUp();
    std::fill(std::begin(gRoad), std::end(gRoad), int16_t(-1));
    std::fill(std::begin(gPaved), std::end(gPaved), int16_t(-1));
    // TearDown keeps the lines, so they are dropped here before the hook can add new ones.
    gPrintedLines.clear();
    SetTextHook(CollectLine);
    zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
}

void MoveScreenTest::TearDown() {
    zr::SetBackend(nullptr);
    SetTextHook(nullptr);
    MoveTest::TearDown();
}

int MoveScreenTest::Make(int unitClass, int kind, int x, int y) {
    const int u = Mover(0, unitClass, kind, x, y);
    gUnit[u].men = 10;
    gUnit[u].experience = 50;
    return u;
}

const std::vector<std::string>& MoveScreenTest::Lines() {
    return gPrintedLines;
}

void MoveScreenTest::ClearLines() {
    gPrintedLines.clear();
}

bool MoveScreenTest::Printed(const std::string& text) {
    // Looks within one line at a time; text split over two prints is not found.
    for (const std::string& line : gPrintedLines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
