#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kOwn = 12, kForeign = 16;

class OobCache : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        SetRandomSeed(7);
        own_ = TankAndSquadOob();
        WriteOob(kOwn, *own_);
        auto foreign = EmptyOob();
        foreign->weapons[7].weaponClass = 2;
        foreign->weapons[7].range = 3;
        WriteOob(kForeign, *foreign);
    }

    int NewUnit(int type) {
        int u = MakeUnit(0, 0);
        gUnit[u].nation = kOwn;
        gUnit[u].oobType = static_cast<int16_t>(type);
        return u;
    }

    std::unique_ptr<zr::OobFile> own_;
};

} // namespace

TEST_F(OobCache, TheSameNationIsReadFromDiskOnce) {
    const int before = gOobDiskReads;
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    EXPECT_EQ(CacheOobUnit(-1, kOwn, 10), 0);
    EXPECT_EQ(CacheOobWeapon(kOwn, 3), 0);
    EXPECT_EQ(gOobDiskReads - before, 1);
    ASSERT_NE(LoadNationOob(kForeign), nullptr);
    EXPECT_EQ(gOobDiskReads - before, 2);
}

// Inside a read scope the nations taking turns are each read from disk once
// and the image is the file's as a read from disk gives it; once the scope
// ends, a file changed on disk is read again.
TEST_F(OobCache, AReadScopeReadsEachNationOnce) {
    LoadNationOob(kForeign);
    const std::vector<uint8_t> foreign(gOobImage, gOobImage + zr::kOobFileSize);
    LoadNationOob(kOwn);
    const std::vector<uint8_t> own(gOobImage, gOobImage + zr::kOobFileSize);
    const int before = gOobDiskReads;
    {
        const OobReadScope outer;
        const OobReadScope inner; // scopes nest
        for (int turn = 0; turn < 3; ++turn) {
            ASSERT_NE(LoadNationOob(kForeign), nullptr);
            EXPECT_EQ(gOobNation, kForeign);
            EXPECT_EQ(std::vector<uint8_t>(gOobImage, gOobImage + zr::kOobFileSize), foreign);
            ASSERT_NE(LoadNationOob(kOwn), nullptr);
            EXPECT_EQ(gOobNation, kOwn);
            EXPECT_EQ(std::vector<uint8_t>(gOobImage, gOobImage + zr::kOobFileSize), own);
        }
        // The own nation was held when the scope began: only the first
        // return to it reads its file.
        EXPECT_EQ(gOobDiskReads - before, 2);
    }
    own_->units[30].speed = uint8_t(own_->units[30].speed + 1);
    WriteOob(kOwn, *own_);
    ASSERT_NE(LoadNationOob(kForeign), nullptr);
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    EXPECT_EQ(gOobDiskReads - before, 4);
    EXPECT_EQ(+zr::ReadOobUnitType(gOobImage, 30).speed, +own_->units[30].speed);
}

TEST_F(OobCache, AFailedReadChangesNothing) {
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    std::vector<uint8_t> image(gOobImage, gOobImage + zr::kOobFileSize);
    dir_.Write("game data/oobs/zrob020.obf", std::string(5000, 'x'));                 // truncated
    dir_.Write("game data/oobs/zrob022.obf", std::string(zr::kOobFileSize + 1, 'x')); // too long
    std::mt19937 random(3);
    std::string noise(zr::kOobFileSize, 0);
    for (char& c : noise)
        c = static_cast<char>(random());
    dir_.Write("game data/oobs/zrob023.obf", noise); // the right size, fields out of range
    for (int nation : {20, 21, 22, 23, -1}) {
        EXPECT_EQ(LoadNationOob(nation), nullptr) << nation;
        EXPECT_NE(std::string(OobLoadError()), "") << nation;
        if (nation == 23) {
            EXPECT_NE(std::string(OobLoadError()).find("zrob023.obf\" is damaged: "),
                      std::string::npos)
                << OobLoadError();
        }
        EXPECT_EQ(gOobNation, kOwn);
        EXPECT_EQ(std::memcmp(image.data(), gOobImage, image.size()), 0);
        // The caches answer none rather than copying another nation's entries.
        EXPECT_EQ(CacheOobUnit(-1, nation, 10), -1);
        EXPECT_EQ(CacheOobWeapon(nation, 3), -1);
    }
    // A unit of a nation that cannot be loaded is left as it was.
    int u = NewUnit(10);
    gUnit[u].nation = 21;
    gUnit[u].men = 3;
    gUnit[u].cost = 77;
    UnitRecord before = gUnit[u];
    RebuildUnitFromOob(u, true, true);
    EXPECT_EQ(+gUnit[u].templateSlot, -1);
    before.templateSlot = -1;
    EXPECT_EQ(std::memcmp(&before, &gUnit[u], sizeof before), 0);
}

// A file of the wrong size is refused with one message that names the size
// found and the size of an order of battle, whether it is a byte short or a
// byte too long; a file that is not there says why it cannot be read.
TEST_F(OobCache, AFileOfTheWrongSizeIsNamedWithItsSize) {
    const std::string whole = "191080 bytes";
    struct Case {
        int nation;
        std::size_t size; // 0: no file
        std::string error;
    } cases[] = {
        {30, zr::kOobFileSize - 1, "zrob030.obf\" is 191079 bytes; an order of battle is " + whole},
        {31, zr::kOobFileSize + 1, "zrob031.obf\" is 191081 bytes; an order of battle is " + whole},
        {32, 5000, "zrob032.obf\" is 5000 bytes; an order of battle is " + whole},
        {33, 0, "zrob033.obf\" cannot be read: it does not exist"},
    };
    for (const Case& c : cases) {
        char name[48];
        std::snprintf(name, sizeof name, "game data/oobs/zrob%03d.obf", c.nation);
        if (c.size > 0) dir_.Write(name, std::string(c.size, 'x'));
        EXPECT_EQ(LoadNationOob(c.nation), nullptr) << c.nation;
        EXPECT_EQ(OobLoadError(), "Order of battle file \"game data/oobs/" + c.error);
    }
}

TEST_F(OobCache, AFileDamagedAfterItLoadedIsRefusedAndLoadsAgainOnceMended) {
    // The nations take turns, so each read is of a file that loaded well before.
    std::mt19937 random(5);
    std::string noise(zr::kOobFileSize, 0);
    for (char& c : noise)
        c = static_cast<char>(random());
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    ASSERT_NE(LoadNationOob(kForeign), nullptr);
    dir_.Write("game data/oobs/zrob012.obf", noise);
    EXPECT_EQ(LoadNationOob(kOwn), nullptr);
    EXPECT_NE(std::string(OobLoadError()).find("zrob012.obf\" is damaged: "), std::string::npos)
        << OobLoadError();
    EXPECT_EQ(gOobNation, kForeign);
    own_->units[10].speed = 9;
    WriteOob(kOwn, *own_);
    ASSERT_NE(LoadNationOob(kOwn), nullptr);
    EXPECT_EQ(+zr::ReadOobUnitType(gOobImage, 10).speed, 9);
}

TEST_F(OobCache, AFullBuildTakesTheTypesValues) {
    const int u = NewUnit(10);
    RebuildUnitFromOob(u, true, true);
    const UnitRecord& unit = gUnit[u];
    EXPECT_STREQ(std::string(unit.name, 15).c_str(), "M4 Sherman");
    EXPECT_EQ(+unit.unitClass, 13);
    EXPECT_EQ(+unit.men, 5);
    EXPECT_EQ(+unit.cost, 120);
    EXPECT_EQ(+unit.icon, 300);
    EXPECT_EQ(+unit.ammo[0][kAmmoHe], 30);
    EXPECT_EQ(+unit.ammo[0][kAmmoAp], 40);
    EXPECT_EQ(+unit.ammo[0][kAmmoSabot], 4);
    EXPECT_EQ(+unit.maxFireRange, 20);
    EXPECT_EQ(+unit.radio, 1);
    EXPECT_EQ(+unit.vehicle, 1);
    EXPECT_EQ(+unit.motorised, 1);
    // Armour: HEAT falls back to steel where the type has none.
    EXPECT_EQ(+unit.armour[0][kAmmoAp], 60);
    EXPECT_EQ(+unit.armour[0][kAmmoHeat], 60);
    EXPECT_EQ(+unit.armour[4][kAmmoAp], 50);
    EXPECT_EQ(+unit.armour[4][kAmmoHeat], 80);
    EXPECT_EQ(+unit.era[8], 9);
    const WeaponRecord* gun = WeaponAt(unit.weapon[0]);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(+gun->key, kOwn * 1000 + 3);
    EXPECT_EQ(+gun->pen[kAmmoAp], 90);
    EXPECT_EQ(+gun->kill[kAmmoHeat], 5); // the warhead
    // A tank with a 5-size warhead carries smoke: two dice of three.
    EXPECT_GE(+unit.smokeRounds, 2);
    EXPECT_LE(+unit.smokeRounds, 6);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(+unit.weapon[i], -1);
}

TEST_F(OobCache, FourEmptyWeaponsGiveEmptySlots) {
    const int u = NewUnit(20);
    RebuildUnitFromOob(u, true, true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+gUnit[u].weapon[i], -1) << i;
    EXPECT_EQ(+gUnit[u].vehicle, 0);
    EXPECT_EQ(+gUnit[u].maxFireRange, 0);
}

TEST_F(OobCache, AForeignWeaponIsKept) {
    const int u = NewUnit(10);
    gUnit[u].weaponNation[1] = kForeign;
    gUnit[u].weaponNumber[1] = 7;
    ASSERT_GE(CacheOobUnit(u, -1, -1), 0);
    const WeaponRecord* kept = WeaponAt(gUnit[u].weapon[1]);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(+kept->key, kForeign * 1000 + 7);
    EXPECT_EQ(gOobNation, kOwn); // the unit's own nation is loaded again
    EXPECT_EQ(+gUnit[u].weaponNation[0], kOwn);
    EXPECT_EQ(+gUnit[u].weaponNumber[0], 3);
}

TEST_F(OobCache, MovementClassIds) {
    const struct {
        int id, unitClass, expected;
    } cases[] = {
        {1, 13, 0}, {2, 13, 1},           {4, 13, 3},           {7, 13, 6},
        {8, 13, 8}, {0, 13, kMobTracked}, {0, 27, kMobWheeled}, {0, 1, kMobFoot},
    };
    for (const auto& c : cases) {
        own_->units[30].moveClass = static_cast<uint8_t>(c.id);
        own_->units[30].unitClass = static_cast<uint8_t>(c.unitClass);
        WriteOob(kOwn, *own_);
        gOobNation = -1; // read the changed file
        const int u = NewUnit(30);
        RebuildUnitFromOob(u, true, true);
        EXPECT_EQ(+gUnit[u].moveClass, c.expected) << "id " << c.id << " class " << c.unitClass;
        EXPECT_EQ(+gUnit[u].motorised, c.expected != 0);
    }
}

TEST_F(OobCache, AnEditedUnitOfAPreparedScenarioKeepsItsLooks) {
    own_->units[10].desertIcon = 0;
    own_->units[10].winterIcon = 0;
    WriteOob(kOwn, *own_);
    gScenario.preparedScenario = 1;
    const int u = NewUnit(10);
    gUnit[u].edited = 1;
    gUnit[u].icon = 0;
    gUnit[u].weapon[0] = -1; // its gun was taken out in the editor
    gUnit[u].cost = 99;
    RebuildUnitFromOob(u, true, true);
    EXPECT_EQ(+gUnit[u].icon, 300);
    EXPECT_EQ(+gUnit[u].desertIcon, 300);
    EXPECT_EQ(+gUnit[u].winterIcon, 300);
    EXPECT_EQ(+gUnit[u].weapon[0], -1);
    EXPECT_EQ(+gUnit[u].ammo[0][kAmmoHe], 0);
    EXPECT_EQ(+gUnit[u].cost, 99);
}

TEST_F(OobCache, SmokeByClass) {
    const struct {
        int unitClass;
        bool hasSmoke;
    } cases[] = {{1, true}, {49, false}, {3, false}, {27, false}, {13, true}};
    for (const auto& c : cases) {
        own_->units[40].unitClass = static_cast<uint8_t>(c.unitClass);
        own_->units[40].weapon[0] = 3;
        WriteOob(kOwn, *own_);
        gOobNation = -1;
        const int u = NewUnit(40);
        RebuildUnitFromOob(u, true, true);
        EXPECT_EQ(+gUnit[u].smokeRounds > 0, c.hasSmoke) << c.unitClass;
    }
}

TEST_F(OobCache, AFullTemplateCacheAnswersNone) {
    for (int i = 0; i < kTemplateCacheSize; ++i) {
        gTemplateCache[i].inUse = 1;
        gTemplateCache[i].key = -5;
    }
    const int u = NewUnit(10);
    EXPECT_EQ(CacheOobUnit(u, -1, -1), -1);
    EXPECT_EQ(+gUnit[u].templateSlot, -1);
}

TEST_F(OobCache, RebuildingAfterALoadRefillsTheCachesAndKeepsAmmunition) {
    const int a = NewUnit(10), b = NewUnit(10);
    RebuildUnitFromOob(a, true, true);
    RebuildUnitFromOob(b, true, true);
    EXPECT_EQ(+gUnit[a].templateSlot, gUnit[b].templateSlot);
    gUnit[a].ammo[0][kAmmoHe] = 3; // rounds spent in the battle
    gUnit[a].men = 2;
    ClearOobCaches();
    RebuildUnitsFromOob(false);
    EXPECT_EQ(+gUnit[a].templateSlot, 0);
    EXPECT_EQ(+gUnit[a].ammo[0][kAmmoHe], 3);
    EXPECT_EQ(+gUnit[a].men, 2);
    ASSERT_NE(WeaponAt(gUnit[a].weapon[0]), nullptr);
    // A unit that left the map stays off it; one on the map stays on it.
    gUnit[b].offMapNow = 1;
    RebuildUnitsFromOob(false);
    EXPECT_EQ(+gUnit[b].offMapNow, 1);
    EXPECT_EQ(+gUnit[a].offMapNow, 0);
    // The template goes with the last unit that uses it.
    RemoveUnitFromMap(a);
    EXPECT_NE(TemplateAt(gUnit[b].templateSlot), nullptr);
    RemoveUnitFromMap(b);
    EXPECT_EQ(TemplateAt(0), nullptr);
}

// A load takes the smoke rounds the file holds, also of the reserve and
// militia classes whose few rounds are rolled when they are bought, and
// draws no random number, so that the battle goes on as it was saved.
TEST_F(OobCache, ALoadKeepsTheSmokeRoundsAndDrawsNothing) {
    for (const int unitClass : {160, 190, 49, 1}) {
        own_->units[40].unitClass = static_cast<uint8_t>(unitClass);
        own_->units[40].weapon[0] = 3;
        WriteOob(kOwn, *own_);
        gOobNation = -1;
        const int u = NewUnit(40);
        RebuildUnitFromOob(u, true, true);
        gUnit[u].smokeRounds = 1; // what the file holds
        ResetRandomDrawCount();
        RebuildUnitsFromOob(false);
        EXPECT_EQ(+gUnit[u].smokeRounds, 1) << unitClass;
        EXPECT_EQ(RandomDrawCount(), 0u) << unitClass;
        RemoveUnitFromMap(u);
    }
}

// The caches as a battle leaves them: types cached in the order they were
// bought, not in slot order, and a slot freed when the last unit of its type
// left. A load rebuilds every unit with the template and weapon slots its
// record names, so the saved game comes back byte for byte.
TEST_F(OobCache, RebuildingAfterALoadKeepsTheSlotsTheUnitsWereSavedWith) {
    auto foreign = TankAndSquadOob();
    foreign->weapons[5] = foreign->weapons[3];
    foreign->units[10].weapon[0] = 5;
    WriteOob(kForeign, *foreign);
    const int gone = NewUnit(20), squad = NewUnit(20), tank = NewUnit(10), other = NewUnit(10);
    gUnit[other].nation = kForeign;
    for (int u : {gone, other, tank, squad})
        RebuildUnitFromOob(u, true, true);
    // The squad type was cached after a type since gone.
    RemoveUnitFromMap(gone);
    RemoveUnitFromMap(squad);
    const int late = NewUnit(20);
    RebuildUnitFromOob(late, true, true);
    ASSERT_EQ(+gUnit[late].templateSlot, 0) << "the slot freed by the squads is taken again";
    const int units[] = {tank, other, late};
    std::vector<UnitRecord> before;
    for (int u : units)
        before.push_back(gUnit[u]);
    ASSERT_NE(+gUnit[tank].weapon[0], +gUnit[other].weapon[0]);
    ClearOobCaches();
    RebuildUnitsFromOob(false);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int u = units[i];
        EXPECT_EQ(std::memcmp(&before[i], &gUnit[u], sizeof(UnitRecord)), 0) << "unit " << u;
        EXPECT_EQ(+gUnit[u].templateSlot, +before[i].templateSlot) << "unit " << u;
        EXPECT_EQ(+gUnit[u].weapon[0], +before[i].weapon[0]) << "unit " << u;
        ASSERT_NE(TemplateAt(gUnit[u].templateSlot), nullptr) << "unit " << u;
    }
    EXPECT_EQ(TemplateAt(gUnit[tank].templateSlot)->crew, 5);
    EXPECT_EQ(WeaponAt(gUnit[other].weapon[0])->range, 20);
    // Slots a damaged record names twice, or past the cache, are given anew.
    gUnit[other].templateSlot = gUnit[tank].templateSlot;
    gUnit[late].templateSlot = kTemplateCacheSize + 4;
    ClearOobCaches();
    RebuildUnitsFromOob(false);
    EXPECT_NE(+gUnit[other].templateSlot, +gUnit[tank].templateSlot);
    EXPECT_GE(+gUnit[late].templateSlot, 0);
    EXPECT_LT(+gUnit[late].templateSlot, kTemplateCacheSize);
}

// The attacker's foot troops of a river battle start in boats; one that
// launched its raft stays ashore when the game is loaded in play.
TEST_F(OobCache, ABoatIsGivenOnlyBeforeTheBattleBegins) {
    gWideRiver = 1;
    gScenario.mission[0] = 0; // Assault
    const int squad = NewUnit(20);
    RebuildUnitFromOob(squad, true, true);
    EXPECT_EQ(+gUnit[squad].boatBorne, 1);
    gUnit[squad].boatBorne = 0; // landed
    struct Case {
        int turn, boatBorne;
    } const cases[] = {{0, 1}, {5, 0}};
    for (const Case& c : cases) {
        gUnit[squad].boatBorne = 0;
        gScenario.turn = static_cast<uint8_t>(c.turn);
        RebuildUnitsFromOob(false); // as a load does
        EXPECT_EQ(+gUnit[squad].boatBorne, c.boatBorne) << "turn " << c.turn;
    }
    gWideRiver = 0;
}
