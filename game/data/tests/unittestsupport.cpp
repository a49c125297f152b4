/*
 * Builds the battles and order-of-battle files that the unit tests work on. SetUp clears the
 * shared global tables before each test and points the game at the fixture's temporary folder, and
 * TearDown clears the tables again so no units leak into the next test. The file builders start
 * from zeroed records and fill in only what a test needs, and the writer saves them where the
 * installation keeps them.
 */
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
    // With all preferences at 0, a test has to switch on any option it relies on, such as the
    // spotter rule.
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
    // A full side passes the -1 on before any table is indexed with it.
    if (u < 0) return u;
    gUnit[u].inUse = 1;
    gUnit[u].unitClass = static_cast<uint8_t>(unitClass);
    // The class was written straight into the record, so the kept list of demolition charges must
    // be told.
    NoteUnitClassesWritten();
    gLoc[u].side = static_cast<int16_t>(side);
    gLoc[u].hidden = 0;
    gLoc[u].altitude = 0;
    // Recounting brings the new slot below gUnitCount before the unit is placed.
    CountUnits(-1);
    PlaceObject(u, x, y);
    return u;
}

void BattleTest::WriteOob(int nation, const zr::OobFile& file) {
    WriteNationOob(dir_.path(), nation, file);
}

std::unique_ptr<zr::OobFile> BattleTest::EmptyOob() {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    return file;
}

std::unique_ptr<zr::OobFile> TankAndSquadOob() {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    auto& gun = file->weapons[3];
    // Copies the eight letters without a terminator; bytes after them stay zero from the memset.
    std::memcpy(gun.name, "75mm Gun", 8);
    gun.weaponClass = 6;
    gun.warhead = 5;
    gun.range = 20;
    gun.pen[1] = 90;
    auto& tank = file->units[10];
    std::memcpy(tank.name, "M4 Sherman", 10);
    tank.unitClass = 13;
    tank.crew = 5;
    tank.speed = 20;
    // Refers to the gun filled in above as weapon 3.
    tank.weapon[0] = 3;
    tank.rounds[0][0] = 30;
    tank.rounds[0][1] = 40;
    tank.sabotRounds = 4;
    tank.cost = 120;
    tank.icon = 300;
    tank.radioChance = 100;
    tank.armour[0] = 60;  // steel hull front
    tank.armour[7] = 0;   // HEAT hull front: none, steel counts
    tank.armour[3] = 50;  // steel turret front
    tank.armour[10] = 80; // HEAT turret front
    tank.era[6] = 9;
    auto& squad = file->units[20]; // four empty weapons
    squad.unitClass = 1;
    squad.crew = 9;
    return file;
}

void WriteNationOob(const std::filesystem::path& folder, int nation, const zr::OobFile& file) {
    char name[64];
    // Pads the nation to three digits: 12 becomes zrob012.obf.
    std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", nation);
    std::filesystem::path p = folder / name;
    std::filesystem::create_directories(p.parent_path());
    // A failed save ends this function and marks the test failed, but the caller carries on.
    ASSERT_TRUE(zr::SaveOobFile(p, file));
}
