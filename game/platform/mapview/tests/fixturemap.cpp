/*
 * Builds a repeatable battle for map view tests straight in the game's global arrays, and opens a
 * 640 by 480 screen on a scripted backend to draw it. BuildFixtureMap paints in layers: ground
 * overwrites a hex's flags while woods, lines and buildings add to them, so the order of its steps
 * decides the result. PlaceFixtureUnits then stands units on that map, with sprites numbered to
 * match the pictures WriteFixtureIcons draws. StartFixtureScreen sets up screen, map and units in
 * that order; StartScriptedScreen opens a window with a script but no map. Each has a matching
 * stop function.
 */
#include "platform/mapview/tests/fixturemap.h"

#include "common/shapefile.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "install/artcanvas.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace zrtest {

namespace {

// Columns lie one after another with kMapMaxY entries each, whatever gMaxY is: hex (2, 3) is entry
// 2 * kMapMaxY + 3.
int Index(int x, int y) {
    return x * kMapMaxY + y;
}

// Replaces height and flags outright but leaves the other layers, so ground laid over a road keeps
// the road's tile and loses its flag. The coordinates are mixed into the variant to vary
// neighbouring tiles: (2, 6) adds 14 + 18 = 32 before TerrainTile wraps it.
void SetGround(int x, int y, int type, int height, uint32_t flags = 0, int variant = 0) {
    const int i = Index(x, y);
    gTerId[i] = int16_t(type);
    gTerrain[i] = int16_t(TerrainTile(type, variant + x * 7 + y * 3));
    gBlock[i].height = int16_t(height);
    gBlock[i].flags = flags;
}

// A road, stream or railway piece (set x 250 + index) in a layer.
void SetLine(int16_t* layer, int x, int y, int set, int index, uint32_t flags) {
    layer[Index(x, y)] = int16_t(set * 250 + index);
    gBlock[Index(x, y)].flags |= flags;
}

// Needs a variant of 0 or more, which wraps after 18 tiles. The first wood's corner (2, 14) passes
// 2 * 5 + 14 = 24, which becomes 6, so with set 9 the tile is 2256.
void SetWoods(int x, int y, int set, int variant) {
    const int i = Index(x, y);
    gField[i] = int16_t(set * 250 + variant % 18); // tree tiles from index 0
    gBlock[i].flags |= kHexTrees;
    gBlock[i].obstacleHeight = 6;
    gBlock[i].density = 8;
}

// Buildings share gPaved with the paved roads, so one replaces a road piece on its hex. Set 27
// with variant 2 gives 6750 + 33 = 6783.
void SetBuilding(int x, int y, int set, int variant, uint32_t flag) {
    const int i = Index(x, y);
    gPaved[i] = int16_t(set * 250 + 31 + variant);
    gBlock[i].flags |= flag;
    gBlock[i].obstacleHeight = 8;
    gBlock[i].density = 12;
}

// Road set 24 pieces by their arms.
constexpr int kRoadEW = 0, kRoadNwSe = 16, kRoadBridgeEW = 38, kRoadBridgeNwSe = 40,
              kRoadCross = 17, kPaved = 52;
constexpr uint32_t kFlagRailway = 0x8000000;

// The clear ground of a height level: rows 1..4 for levels 0..3, 57.. above.
int ClearOfLevel(int level) {
    // Level 3 gives type 4 and level 4 gives 57. The bare hill climbs from level 1 at ring 4 to
    // level 5 at its centre, so its types go 2, 3, 4, 57, 58.
    return level <= 3 ? 1 + level : 57 + level - 4;
}

// Fills the record and its location before PlaceObject puts the unit on the map. Carrier,
// passenger and formation get -1 for none, as 0 is a real unit slot; a turret of -1 goes to units
// drawn without one.
void Unit(int slot, int side, int x, int y, int unitClass, int hull, int turret, int facing,
          bool hidden = false) {
    UnitRecord& u = gUnit[slot];
    u.inUse = 1;
    u.side = uint8_t(side);
    u.unitClass = uint8_t(unitClass);
    u.carrier = -1;
    u.passenger = -1;
    u.formation = -1;
    u.hullFacing = int16_t(facing);
    u.turretFacing = int16_t(facing);
    ObjectLocation& loc = gLoc[slot];
    loc.sprite[0] = int16_t(hull);
    loc.sprite[1] = int16_t(turret);
    loc.side = int16_t(side);
    loc.hidden = hidden ? 1 : 0;
    loc.altitude = 0;
    if (gUnitCount <= slot) gUnitCount = int16_t(slot + 1);
    PlaceObject(slot, x, y);
}

} // namespace

int FixtureSprite(int frame) {
    // Frame 1 gives exactly kFixtureIconArchive * 100, so the archive's blank frame 0 has no
    // sprite number here.
    return kFixtureIconArchive * 100 + frame - 1;
}

int TerrainTile(int type, int variant) {
    const TerrainType& t = TerrainTypeOf(type);
    // A type without tiles counts as having one, which keeps the remainder below from dividing by
    // zero.
    const int count = t.tileCount > 0 ? t.tileCount : 1;
    return t.tileSet * 250 + 31 + variant % count;
}

void BuildFixtureMap() {
    gMaxX = kFixtureWidth;
    gMaxY = kFixtureHeight;
    for (int i = 0; i < kMapHexes; ++i)
        gTerrain[i] = gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = gSmoke[i] = -1;
    for (int x = 0; x < kFixtureWidth; ++x)
        for (int y = 0; y < kFixtureHeight; ++y)
            SetGround(x, y, 1, 1);

    // The sampler: every family's level-0 ground, two rows deep, and the
    // single grounds after them.
    const int sampler[] = {1,   5,   9,   12,  18,  22,  26,  31,  32,  36,  55,  153, 214, 230,
                           246, 264, 285, 301, 317, 334, 350, 366, 383, 399, 415, 434, 450, 466,
                           484, 500, 518, 534, 10,  30,  333, 47,  482, 483, 431, 433, 56};
    int k = 0;
    for (int type : sampler) {
        SetGround(1 + k, 1, type, 1);
        // Asks for another tile of the same type: in column x the variant comes to 7x + 7 against
        // 7x + 3 in row 1, four further on before wrapping.
        SetGround(1 + k, 2, type, 1, 0, 1);
        ++k;
    }

    auto block = [](int x0, int y0, int x1, int y1, auto paint) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                paint(x, y);
    };
    auto ground = [&](int x0, int y0, int x1, int y1, int type, int height, uint32_t flags) {
        block(x0, y0, x1, y1, [&](int x, int y) { SetGround(x, y, type, height, flags); });
    };
    auto woods = [&](int x0, int y0, int x1, int y1, int set) {
        block(x0, y0, x1, y1, [&](int x, int y) { SetWoods(x, y, set, x * 5 + y); });
    };
    // Fields: crops, wheat and tilled earth; woods; an orchard; rough; marsh.
    ground(2, 6, 4, 8, 9, 1, kHexFields);
    ground(5, 6, 7, 8, 55, 1, kHexFields);
    ground(16, 8, 18, 10, 301, 1, kHexFields);
    ground(30, 20, 32, 23, 9, 1, kHexFields);
    ground(33, 20, 35, 23, 55, 1, kHexFields);
    ground(36, 20, 38, 23, 415, 1, kHexFields);
    ground(39, 20, 41, 23, 301, 1, kHexFields);
    woods(2, 14, 6, 19, 9);
    woods(15, 14, 17, 16, 9);
    woods(32, 5, 40, 14, 9);
    woods(11, 16, 12, 17, 46);
    ground(7, 19, 8, 21, 5, 1, kHexRough);
    ground(15, 19, 16, 21, 10, -1, kHexSwamp);
    // A winter corner and a desert corner.
    ground(20, 46, 30, 56, 18, 1, 0);
    woods(22, 48, 25, 51, 30);
    ground(34, 46, 46, 56, 36, 1, 0);
    ground(38, 49, 41, 52, 26, 1, 0);
    woods(43, 47, 44, 48, 31);

    // The river runs down column 14, deep in its middle rows, into a lake.
    for (int y = 6; y <= 36; ++y) {
        const bool deep = y >= 9 && y <= 30;
        SetGround(14, y, 40, deep ? -3 : -1, kHexWater);
        // Swaps the tile chosen by SetGround for one of set 22: 33 to 35 where deep, 31 or 32
        // where shallow. Row 10 gives 5500 + 33 + 1 = 5534.
        gTerrain[Index(14, y)] = int16_t(22 * 250 + (deep ? 33 + y % 3 : 31 + y % 2));
    }
    block(8, 36, 18, 44, [&](int x, int y) {
        // The distance cuts the square block down to a lake of radius 4: up to 2 from the centre
        // it is deep at -3, at 3 and 4 shallow at -1.
        const int d = HexDistance(x, y, 13, 40);
        if (d > 4) return;
        SetGround(x, y, 40, d < 3 ? -3 : -1, kHexWater);
        gTerrain[Index(x, y)] = int16_t(22 * 250 + (d < 3 ? 33 + (x + y) % 3 : 31 + (x + y) % 2));
    });
    // Ice on the lake's northern shore.
    SetGround(12, 36, 431, -2, kHexWater);
    SetGround(13, 36, 431, -2, kHexWater);

    // The secondary road along row 12, over the river by a wooden bridge.
    for (int x = 1; x <= 48; ++x)
        SetLine(gRoad, x, 12, 24, kRoadEW, kHexSecondaryRoad);
    SetLine(gRoad, 14, 12, 24, kRoadBridgeEW, kHexWoodenBridge);
    // The paved road runs north-west to south-east and crosses it.
    int px = 6, py = 6;
    // Walks hex by hex from (6, 6) until it passes row 58. The river and lake must be painted by
    // now, as the water flag decides where a bridge goes.
    while (py <= 58) {
        if (py == 12) {
            // The crossing is a single piece in gPaved, so the secondary road's tile goes while
            // its flag stays.
            gRoad[Index(px, py)] = -1;
            SetLine(gPaved, px, py, 24, kRoadCross + kPaved, kHexPavedRoad);
        } else if (gBlock[Index(px, py)].flags & kHexWater) {
            SetLine(gPaved, px, py, 24, kRoadBridgeNwSe + kPaved, kHexPavedRoad | kHexStoneBridge);
        } else {
            SetLine(gPaved, px, py, 24, kRoadNwSe + kPaved, kHexPavedRoad);
        }
        StepHex(1, 1, &px, &py);
    }

    // The railway along row 18 east of the river.
    for (int x = 15; x <= 48; ++x)
        SetLine(gRoad, x, 18, 57, kRoadEW, kFlagRailway);
    // A stream from the north-east down to the river (arms NE and SW).
    int sx = 20, sy = 6;
    while (sx > 14) {
        SetLine(gRiver, sx, sy, 6, 14, kHexStream);
        StepHex(2, 1, &sx, &sy);
    }

    // The village on a hill: the top at level 3, rings at levels 2 and 1.
    const int hx = 21, hy = 14;
    // Ring 3 gets type 2 and height 10, ring 2 type 3 and 20, ring 1 type 4 and 30. The centre
    // matches ring 1, so the top is seven level hexes.
    for (int ring = 3; ring >= 1; --ring)
        for (int x = hx - ring; x <= hx + ring; ++x)
            for (int y = hy - ring; y <= hy + ring; ++y)
                if (HexDistance(hx, hy, x, y) == ring) SetGround(x, y, 5 - ring, (4 - ring) * 10);
    SetGround(hx, hy, 4, 30);
    // The rings rewrote the flags of the hexes they cover in row 12, though gRoad kept its tiles;
    // laying the road again brings the flag back.
    for (int x = hx - 3; x <= hx + 3; ++x)
        SetLine(gRoad, x, 12, 24, kRoadEW, kHexSecondaryRoad);
    for (int x = hx - 3; x <= hx + 3; ++x)
        SetLine(gRoad, x, 18, 57, kRoadEW, kFlagRailway);
    SetBuilding(hx, hy, 27, 2, kHexStoneBuilding);
    SetBuilding(hx + 1, hy, 27, 5, kHexStoneBuilding);
    SetBuilding(hx - 1, hy - 1, 26, 3, kHexWoodenBuilding);
    SetBuilding(hx, hy + 1, 26, 1, kHexWoodenBuilding);
    SetBuilding(hx, hy - 1, 29, 7, kHexStoneBuilding);
    gBlock[Index(hx, hy)].mapText = 1;
    std::memset(gMapText, 0, sizeof gMapText);
    std::strcpy(reinterpret_cast<char*>(gMapText) + 64, "Hollin");
    // A bare hill to the south-east.
    for (int ring = 4; ring >= 0; --ring)
        for (int x = 38 - ring; x <= 38 + ring; ++x)
            for (int y = 34 - ring; y <= 34 + ring; ++y)
                if (HexDistance(38, 34, x, y) == ring)
                    SetGround(x, y, ClearOfLevel(5 - ring), (5 - ring) * 10);

    BuildHexEdges();
}

// Repeats the fixture over a larger map: column kFixtureWidth + 3 copies column 3. It needs
// BuildFixtureMap first, and a height of no more than kMapMaxY. Whole hex records are copied, so
// the village's label number repeats too.
void RepeatFixtureMap(int width, int height) {
    gMaxX = width;
    gMaxY = height;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const int to = Index(x, y), from = Index(x % kFixtureWidth, y % kFixtureHeight);
            if (to == from) continue; // the original itself
            for (int16_t* layer : {gTerId, gTerrain, gRiver, gRoad, gPaved, gField, gSmoke})
                layer[to] = layer[from];
            gBlock[to] = gBlock[from];
        }
    BuildHexEdges();
}

// Facings are degrees with 0 east, as the icons are drawn, and 180 west. Unit raises gUnitCount
// again from 0, ending at 11 after slot 10.
void PlaceFixtureUnits() {
    const int blueHull = FixtureSprite(1), blueTurret = FixtureSprite(2);
    const int redHull = FixtureSprite(3), redTurret = FixtureSprite(4);
    const int blueFoot = FixtureSprite(5), redFoot = FixtureSprite(6);
    gUnitCount = 0;
    // Side 0 from the west: a stack of three at the crossing, a tank and
    // infantry over the bridge.
    Unit(0, 0, 9, 12, 17, blueHull, blueTurret, 0);
    Unit(1, 0, 9, 12, 0, blueFoot, -1, 0);
    Unit(2, 0, 9, 12, 17, blueHull, blueTurret, 63);
    Unit(3, 0, 15, 11, 17, blueHull, blueTurret, 0);
    Unit(4, 0, 15, 13, 0, blueFoot, -1, 297);
    // Side 1 holds the village, facing west; one tank still hidden.
    Unit(5, 1, 17, 12, 17, redHull, redTurret, 180);
    Unit(6, 1, 21, 14, 0, redFoot, -1, 180);
    Unit(7, 1, 20, 13, 17, redHull, redTurret, 243);
    Unit(8, 1, 19, 15, 17, redHull, redTurret, 180, true);
    Unit(9, 1, 17, 10, 0, redFoot, -1, 117);
    // A helicopter of side 0 aloft over the woods.
    Unit(10, 0, 16, 15, 47, FixtureSprite(7), -1, 0);
    // Set after the call to Unit, which writes altitude 0.
    gLoc[10].altitude = 40;
}

// Makes the same terrain and positions for the same arguments. Each roll advances one shared
// state, so adding, dropping or moving a roll changes what follows it. Units get only a position
// in gLoc, without PlaceObject.
void BuildSightFixture(int width, int height, int units, uint32_t seed) {
    ClearBattleState();
    gMaxX = width;
    gMaxY = height;
    uint32_t s = seed;
    auto roll = [&](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) % uint32_t(n));
    };
    // Rolling hills from a few bumps, woods on a quarter of the map and
    // drifting smoke here and there.
    int bumps[12][3];
    for (auto& b : bumps)
        b[0] = roll(width), b[1] = roll(height), b[2] = 10 + roll(40);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            int h = 0;
            for (auto& b : bumps) {
                const int d = HexDistance(x, y, b[0], b[1]);
                // A bump of size 20 adds 10 at its centre and one less per hex, down to nothing at
                // distance 10; overlapping bumps add up.
                if (d < b[2] / 2) h += b[2] / 2 - d;
            }
            HexRecord& hex = gBlock[Index(x, y)];
            hex.height = int16_t(h);
            if (roll(4) == 0) {
                hex.obstacleHeight = 6;
                hex.density = 6;
            }
            if (roll(40) == 0) hex.smoke = uint8_t(roll(3) == 0 ? 101 : 20 + roll(40));
        }
    gUnitCount = int16_t(units);
    for (int u = 0; u < units; ++u) {
        gUnit[u].inUse = 1;
        gUnit[u].carrier = -1;
        // Gives 1 to width - 2, off the map's outer ring, so width and height must be at least 3
        // for roll to have a range.
        gLoc[u].x = int16_t(1 + roll(width - 2));
        gLoc[u].y = int16_t(1 + roll(height - 2));
    }
}

bool CopyFixtureInstallation(const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::copy(GameDir(), to, std::filesystem::copy_options::recursive, ec);
    return !ec && WriteFixtureIcons(to / "game data/graphics");
}

void OpenFixtureScreen() {
    gScreenWidth = 640;
    gScreenHeight = 480;
    gBuildAllTer = 0;
    gUseLargeFont = 0;
    gPoolCeiling = 0x7FFFFFFF;
    ComputeScreenLayout();
    CreateScreenBuffers();
    LoadStartupResources();
}

bool StartScriptedScreen(const std::filesystem::path& installation, const std::string& script) {
    ResetPlatformState();
    ResetButtonMenus();
    SetGameFolder(installation);
    zr::ScriptedOptions options;
    options.script = installation / "script.txt";
    {
        // The enclosing block closes the file, so the script is written out before a backend is
        // given its path.
        std::ofstream out(options.script, std::ios::binary);
        out << script;
    }
    options.log = installation / "log.txt";
    zr::SetBackend(zr::MakeScriptedBackend(options));
    if (SalStart("t", nullptr) != 1 || SalCreateMainWindow("t", 640, 480) == 0) return false;
    SalInstallWindowProc(MainWindowProc);
    OpenFixtureScreen();
    return true;
}

// Resources and buffers go in the reverse of the order OpenFixtureScreen made them, and
// ShutdownPlatform runs while the backend is still set.
void StopScriptedScreen() {
    ReleaseStartupResources();
    DestroyScreenBuffers();
    ShutdownPlatform();
    zr::SetBackend(nullptr);
    ClearBattleState();
}

// Opens no window and runs no script. The state is cleared before the map is built, and the units
// follow the map since they are placed on its hexes.
void StartFixtureScreen(const std::filesystem::path& installation) {
    SetGameFolder(installation);
    zr::ScriptedOptions options;
    options.log = installation / "log.txt";
    zr::SetBackend(zr::MakeScriptedBackend(options));
    OpenFixtureScreen();
    ClearBattleState();
    BuildFixtureMap();
    ResetMapView();
    PlaceFixtureUnits();
    gPref[kPrefHexGrid] = 1;
    gViewingSide = 0;
    gCursorX = 9;
    gCursorY = 12;
}

void StopFixtureScreen() {
    ReleaseStartupResources();
    DestroyScreenBuffers();
    zr::SetBackend(nullptr);
    ClearBattleState();
}

// Draws nine 40 by 40 pictures whose order is their frame number, facing east to match facing 0.
// Hull and turret are separate frames, so each can be turned by its own angle.
bool WriteFixtureIcons(const std::filesystem::path& graphicsDir) {
    using art::Canvas;
    const int size = 40;
    std::vector<Canvas> frames(9, Canvas(size, size));
    auto hull = [&](Canvas& c, uint8_t ramp) {
        c.Fill(6, 11, 33, 14, art::kDarkGrey); // tracks
        c.Fill(6, 25, 33, 28, art::kDarkGrey);
        c.Fill(8, 14, 32, 25, uint8_t(ramp + 9));
        c.Frame(8, 14, 32, 25, art::kBlack);
        c.Line(30, 15, 30, 24, uint8_t(ramp + 4)); // the front plate
    };
    auto turret = [&](Canvas& c, uint8_t ramp) {
        c.Disc(18, 20, 5, uint8_t(ramp + 12));
        c.Circle(18, 20, 5, art::kBlack);
        c.Fill(22, 19, 38, 20, art::kBlack); // the gun points east
    };
    auto foot = [&](Canvas& c, uint8_t ramp) {
        for (int i = 0; i < 3; ++i) {
            const int x = 11 + 8 * i, y = 14 + (i % 2) * 8;
            c.Disc(x, y, 3, uint8_t(ramp + 10));
            c.Circle(x, y, 3, art::kBlack);
            c.Line(x + 3, y, x + 7, y - 1, art::kBlack);
        }
    };
    hull(frames[1], art::kRampBlue);
    turret(frames[2], art::kRampBlue);
    hull(frames[3], art::kRampRed);
    turret(frames[4], art::kRampRed);
    foot(frames[5], art::kRampBlue);
    foot(frames[6], art::kRampRed);
    Canvas& heli = frames[7];
    heli.Fill(10, 17, 30, 23, art::Colour(art::kRampBlue + 7));
    heli.Fill(30, 19, 38, 20, art::kDarkGrey);
    heli.Line(2, 8, 38, 32, art::kBlack);
    heli.Line(2, 32, 38, 8, art::kBlack);
    Canvas& glider = frames[8]; // long straight wings, a slim fuselage, the nose east
    glider.Fill(6, 18, 35, 21, art::Colour(art::kRampBlue + 8));
    glider.Frame(6, 18, 35, 21, art::kBlack);
    glider.Fill(20, 3, 24, 36, art::Colour(art::kRampBlue + 11));
    glider.Frame(20, 3, 24, 36, art::kBlack);
    glider.Fill(4, 14, 7, 25, art::Colour(art::kRampBlue + 9)); // tailplane
    glider.Frame(4, 14, 7, 25, art::kBlack);
    std::vector<zr::ShapeFrame> out;
    for (const Canvas& c : frames)
        out.push_back(zr::EncodeShapeFrame(c.px.data(), c.w, c.h));
    std::string error;
    // FixtureSprite derives its numbers from kFixtureIconArchive, so the number in this name must
    // agree with it. The error text is dropped; only success or failure is returned.
    return zr::WriteShapeArchive(graphicsDir / "icon0299.shp", out, {}, error);
}

} // namespace zrtest
