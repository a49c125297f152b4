#include "data/tests/unittestsupport.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/mapobjects.h"

#include <cstdio>
#include <cstring>

void BattleTest::SetUp() {
    ClearBattleState();
    std::memset(gPref, 0, sizeof gPref);
    gMaxX = 40;
    gMaxY = 40;
    SetGameFolder(dir_.path());
}

void BattleTest::TearDown() {
    ClearBattleState();
}

int BattleTest::MakeUnit(int side, int unitClass, int x, int y) {
    const int u = AllocateUnit(side);
    if (u < 0) return u;
    gUnit[u].inUse = 1;
    gUnit[u].unitClass = static_cast<uint8_t>(unitClass);
    gLoc[u].side = static_cast<int16_t>(side);
    gLoc[u].hidden = 0;
    gLoc[u].altitude = 0;
    CountUnits(-1);
    PlaceObject(u, x, y);
    return u;
}

void BattleTest::WriteOob(int nation, const zr::OobFile& file) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", nation);
    std::filesystem::path p = dir_.path() / name;
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(zr::SaveOobFile(p, file));
}

std::unique_ptr<zr::OobFile> BattleTest::EmptyOob() {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    return file;
}
