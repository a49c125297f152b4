// The starter installation: the generated files against the rules that read
// them, the generator's determinism, and its refusal of bad sources.
#include "combat/rules/strengthicons.h"
#include "data/rules/rebuild.h"
#include "install/starter.h"
#include "install/tests/iconsheet.h"

#include "common/ilbm.h"
#include "common/ini.h"
#include "common/oobcheck.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/leadernames.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "install/oobsource.h"
#include "install/photoart.h"
#include "install/unitlooks.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/terraintypes.h"
#include "platform/random.h"
#include "platform/toolkit/startup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

constexpr std::size_t kMaxFile = 64 << 20;

namespace {

fs::path InstallSources() {
    return zrtest::SourceDir() / "install";
}

std::vector<starter::NationSource> Nations() {
    std::vector<starter::NationSource> nations;
    std::string error;
    EXPECT_TRUE(starter::ReadNationList(InstallSources(), nations, error)) << error;
    return nations;
}

std::unique_ptr<zr::OobFile> InstalledOob(int code) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", code);
    std::string error;
    auto file = zr::LoadOobFile(zrtest::GameDir() / name, &error);
    EXPECT_TRUE(file) << error;
    return file;
}

std::string StarterName(const char* field) {
    return std::string(field, strnlen(field, zr::kOobNameLength));
}

// Months since 1900 of a month and two-digit year.
int Months(int month, int year) {
    return year * 12 + month - 1;
}

TEST(StarterInstallation, HoldsTheFourNationsOrdersOfBattle) {
    std::map<int, bool> seen;
    for (const auto& n : Nations()) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", n.code);
        EXPECT_EQ(fs::file_size(zrtest::GameDir() / name), zr::kOobFileSize) << name;
        seen[n.code] = true;
    }
    for (int code : {12, 16, 11, 7})
        EXPECT_TRUE(seen[code]) << "nation " << code;
}

TEST(StarterInstallation, EveryOrderOfBattleFileHasItsFieldsInRange) {
    int files = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(zrtest::GameDir() / "game data/oobs")) {
        if (entry.path().extension() != ".obf") continue;
        ++files;
        const auto bytes = zr::ReadFileBytes(entry.path(), kMaxFile);
        ASSERT_TRUE(bytes) << entry.path();
        EXPECT_EQ(zr::OobImageProblem(bytes->data(), bytes->size()), "") << entry.path();
    }
    EXPECT_GT(files, 4);
}

// Every unit type built as a unit by the game's own reader, and checked
// against the rules that read it.
class InstalledUnits : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearBattleState();
        std::memset(gPref, 0, sizeof gPref);
        SetGameFolder(zrtest::GameDir());
        SetRandomSeed(5);
        gOobNation = -1;
    }
    void TearDown() override { ClearBattleState(); }
};

TEST_F(InstalledUnits, EveryUnitTypeBuildsWithinRange) {
    for (const auto& n : Nations()) {
        SCOPED_TRACE(n.name);
        auto file = InstalledOob(n.code);
        ASSERT_TRUE(file);
        ASSERT_NE(LoadNationOob(n.code), nullptr) << OobLoadError();
        for (int t : starter::UnitTypesInUse(*file)) {
            const zr::OobUnitType& type = file->units[t];
            SCOPED_TRACE(StarterName(type.name));
            ClearOobCaches();
            const int u = AllocateUnit(0);
            ASSERT_GE(u, 0);
            gUnit[u].inUse = 1;
            gUnit[u].nation = uint8_t(n.code);
            gUnit[u].oobType = int16_t(t);
            gUnit[u].formPosition = 1;
            CountUnits(-1);
            RebuildUnitFromOob(u, true, true);
            const UnitRecord& unit = gUnit[u];
            ASSERT_GE(int(unit.templateSlot), 0);
            EXPECT_EQ(+unit.unitClass, +type.unitClass);
            EXPECT_NE(+type.unitClass, 0);
            EXPECT_EQ(StarterName(unit.name), StarterName(type.name));
            if (ClassIn(type.unitClass, {10, 31, 155, 156})) {
                EXPECT_EQ(+unit.size, 0) << "off-map artillery is stored without a size";
            } else {
                EXPECT_GE(+unit.size, 1);
                EXPECT_LE(+unit.size, 6);
            }
            EXPECT_LE(+unit.moveClass, 8);
            EXPECT_EQ(+unit.men, +type.crew);
            EXPECT_TRUE(unit.men > 0 || t == 246) << "only the raft starts empty";
            if (t < 246) {
                EXPECT_GT(+unit.cost, 0) << "only the fixed types are free";
            }
            for (int s = 0; s < 4; ++s) {
                if (type.weapon[s] == 0) {
                    EXPECT_EQ(+unit.weapon[s], -1);
                    continue;
                }
                const WeaponRecord* w = WeaponAt(unit.weapon[s]);
                ASSERT_NE(w, nullptr) << "slot " << s;
                EXPECT_GE(+w->weaponClass, 1) << "slot " << s << " points at an empty weapon";
                EXPECT_GT(+w->range, 0);
                EXPECT_GE(+w->warhead, 1);
                EXPECT_NE(+w->name[0], 0);
                EXPECT_GT(unit.ammo[s][0] + unit.ammo[s][1], 0) << "slot " << s << " has no rounds";
                if (w->pen[1] == 222) {
                    EXPECT_GT(+unit.ammo[s][1], 0) << "hollow charges fire AP rounds";
                }
            }
            // Classes the rules single out.
            const int c = type.unitClass;
            if (ClassIn(c, {47, 50, 60, 61})) {
                EXPECT_EQ(+type.weapon[0], 0) << "unarmed aircraft";
            }
            if (unit.airborne) {
                EXPECT_EQ(+unit.moveClass, kMobAir);
                EXPECT_GT(+unit.armour[0][0], 0) << "aircraft hit points";
            }
            if (unit.offMapClass && unit.weapon[0] >= 0 && !unit.airborne) {
                EXPECT_GE(WeaponAt(unit.weapon[0])->range, 100) << "off-map fire reaches the map";
            }
            if (unit.indirectFire && !unit.airborne) {
                EXPECT_GE(+unit.weapon[0], 0);
            }
            if (ClassCategoryOf(c) == kCatArmour && !unit.airborne) {
                EXPECT_GT(+unit.armour[0][1], 0) << "an armoured vehicle has hull armour";
            }
            if (unit.liftCapacity) {
                EXPECT_GT(unit.liftCapacity % 100, 0) << "a carrier carries weight";
            }
            if (ClassIn(c, {23, 24, 26, 27, 28, 32, 33, 41, 180})) {
                EXPECT_GT(+unit.liftCapacity, 0) << "a transport class carries";
            }
            RemoveUnitFromMap(u);
            gUnit[u].inUse = 0;
            CountUnits(-1);
        }
    }
}

TEST(StarterInstallation, FixedTypesAndDatesFollowTheRules) {
    for (const auto& n : Nations()) {
        SCOPED_TRACE(n.name);
        auto file = InstalledOob(n.code);
        ASSERT_TRUE(file);
        EXPECT_EQ(+file->units[249].unitClass, 54) << "type 249 is the crew";
        EXPECT_EQ(+file->units[246].unitClass, 42) << "type 246 is the raft";
        EXPECT_EQ(+file->units[247].unitClass, 41) << "type 247 is the barge";
        EXPECT_GE(+file->units[247].liftCapacity, 200) << "the barge takes vehicles";
        for (int t : starter::UnitTypesInUse(*file)) {
            const zr::OobUnitType& u = file->units[t];
            SCOPED_TRACE(StarterName(u.name));
            EXPECT_GE(+u.firstYear, 30);
            EXPECT_LE(+u.lastYear, 46);
            EXPECT_GE(+u.firstMonth, 1);
            EXPECT_LE(+u.lastMonth, 12);
            EXPECT_LE(Months(u.firstMonth, u.firstYear), Months(u.lastMonth, u.lastYear));
            EXPECT_EQ(+u.nation, +n.code);
            // Vision 40 and more is a thermal sight, which no army of the war had.
            EXPECT_LT(+u.vision, 40);
        }
        // Slot 1 of every nation is the force headquarters.
        const zr::OobFormationType& hq = file->formations[1];
        EXPECT_EQ(+hq.formType, 5);
        EXPECT_EQ(+hq.buyPage, 10);
        ASSERT_GT(+hq.subunit[0], 0);
        ASSERT_LT(+hq.subunit[0], 1000);
        EXPECT_EQ(file->units[hq.subunit[0]].unitClass, 55);
        // A formation holds only what exists while the formation does: a
        // listed type stands for its class, and the purchase takes the type
        // of that class in service at the battle date, so some type of the
        // class serves at every month of the formation's window.
        const std::vector<int> inUse = starter::UnitTypesInUse(*file);
        auto classServes = [&](int unitClass, int at) {
            for (int t : inUse) {
                const zr::OobUnitType& u = file->units[t];
                if (u.unitClass == unitClass && Months(u.firstMonth, u.firstYear) <= at &&
                    at <= Months(u.lastMonth, u.lastYear))
                    return true;
            }
            return false;
        };
        for (int f = 1; f < zr::kOobFormationTypes; ++f) {
            const zr::OobFormationType& form = file->formations[f];
            if (form.name[0] == 0) continue;
            SCOPED_TRACE(StarterName(form.name));
            EXPECT_LT(+form.subunit[0], 1000) << "slot 1 is the formation's headquarters";
            const int first = Months(form.firstMonth, form.firstYear);
            const int last = Months(form.lastMonth, form.lastYear);
            for (uint16_t v : form.subunit) {
                if (v == 0) continue;
                if (v < 1000) {
                    for (int at = first; at <= last; ++at)
                        if (!classServes(file->units[v].unitClass, at)) {
                            ADD_FAILURE() << "no type of the class of slot " << v << " serves in "
                                          << at % 12 + 1 << "/" << at / 12;
                            break;
                        }
                    continue;
                }
                const zr::OobFormationType& s = file->formations[v - 1000];
                EXPECT_LE(Months(s.firstMonth, s.firstYear), first) << "slot " << v;
                EXPECT_GE(Months(s.lastMonth, s.lastYear), last) << "slot " << v;
            }
        }
    }
}

// The header of frame `frame` of the installed sprite archive `name` (in
// the graphics folder), each archive read once; none when the archive or the
// frame is missing.
std::optional<zr::ShapeImageHeader> InstalledFrame(const std::string& name, int frame) {
    static std::map<std::string, std::vector<uint8_t>> archives;
    if (!archives.count(name)) {
        auto bytes = zr::ReadFileBytes(zrtest::GameDir() / "game data/graphics" / name, kMaxFile);
        archives[name] = bytes ? std::move(*bytes) : std::vector<uint8_t>{};
    }
    std::string error;
    auto shapes = zr::ShapeArchive::Parse(archives[name], error);
    if (!shapes || frame >= shapes->FrameCount()) return std::nullopt;
    return shapes->FrameHeader(frame, error);
}

std::optional<zr::ShapeImageHeader> InstalledIconFrame(int archive, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "icon%4.4d.shp", archive);
    return InstalledFrame(name, frame);
}

// A picture, not a speck: its drawn box spans at least (width, height).
void ExpectIconPicture(int archive, int frame, int width, int height) {
    const auto header = InstalledIconFrame(archive, frame);
    ASSERT_TRUE(header) << "archive " << archive << " frame " << frame;
    EXPECT_GE(header->right - header->left, width) << "archive " << archive << " frame " << frame;
    EXPECT_GE(header->bottom - header->top, height) << "archive " << archive << " frame " << frame;
}

TEST(StarterInstallation, EveryUnitTypesIconIsInTheArchives) {
    for (const auto& n : Nations()) {
        auto file = InstalledOob(n.code);
        ASSERT_TRUE(file);
        for (int t : starter::UnitTypesInUse(*file)) {
            const int icon = file->units[t].icon;
            SCOPED_TRACE(n.name + " " + StarterName(file->units[t].name));
            ASSERT_GE(icon, 0);
            ASSERT_LT(icon, kIconSlots);
            const int s = gIconSlotTable[icon][0];
            // The map reads archive (s + 1) / 100, frame (s + 1) % 100; the
            // panels archive s / 100, frame s % 100 + 1: both must agree.
            ASSERT_NE(s % 100, 99);
            ASSERT_EQ((s + 1) / 100, s / 100);
            ASSERT_EQ((s + 1) % 100, s % 100 + 1);
            const int archive = s / 100, frame = s % 100 + 1;
            // Archives the map's markers and effects use stay free.
            EXPECT_FALSE((archive >= 14 && archive <= 18) || archive == 39 ||
                         (archive >= 95 && archive <= 98));
            // Most of the icon's box is drawn.
            ExpectIconPicture(archive, frame, 12, 9);
        }
    }
}

// The installed icon slot table gives every unit type its own hull picture,
// and a turret picture of its own exactly to the types the turret source
// names: real pictures, in the archives 100 above the hulls', and a
// Sherman's turret unlike a Panther's. Turretless types have none (-1).
TEST(StarterInstallation, TurretedTypesAndOnlyTheyHaveATurretPicture) {
    int16_t saved[kIconSlots][2];
    std::memcpy(saved, gIconSlotTable, sizeof saved);
    std::string error;
    ASSERT_TRUE(LoadIconSlotTable(zrtest::GameDir() / kIconSlotTablePath, error)) << error;
    std::vector<starter::BuiltOob> built;
    for (const auto& n : Nations())
        built.push_back({n.code, InstalledOob(n.code)});
    starter::TurretTypes turrets;
    ASSERT_TRUE(starter::ReadTurretTypes(InstallSources(), built, turrets, error)) << error;
    std::map<int, std::set<std::string>> withTurret; // by class
    int turreted = 0;
    for (const auto& b : built)
        for (int t : starter::UnitTypesInUse(*b.file)) {
            const zr::OobUnitType& u = b.file->units[t];
            const std::string name = StarterName(u.name);
            SCOPED_TRACE(std::to_string(b.code) + " " + name);
            EXPECT_EQ(gIconSlotTable[u.icon][0], u.icon);
            const int turret = gIconSlotTable[u.icon][1];
            if (!turrets.count({b.code, t})) {
                EXPECT_EQ(turret, -1);
                continue;
            }
            ++turreted;
            withTurret[u.unitClass].insert(name);
            EXPECT_TRUE(UnitClassHasTurret[u.unitClass]);
            ASSERT_EQ(turret, u.icon + 10000);
            ExpectIconPicture(turret / 100, turret % 100 + 1, 8, 6);
        }
    std::memcpy(gIconSlotTable, saved, sizeof saved);
    // Every tank of a tank class has one; assault guns and tank destroyers
    // with a fixed gun, carriers and half-tracks have none.
    EXPECT_TRUE(withTurret[13].count("M4 Sherman") && withTurret[13].count("Panther A"));
    EXPECT_TRUE(withTurret[19].count("M10 Wolverine"));
    EXPECT_FALSE(withTurret[19].count("Jagdpanther") || withTurret[19].count("Hetzer"));
    EXPECT_TRUE(withTurret[24].empty() && withTurret[32].empty());
    EXPECT_GT(turreted, 300);
    std::printf("%d unit types have a turret picture\n", turreted);

    std::map<int, std::vector<uint8_t>> archives;
    auto turretOf = [&](int code, const char* name) {
        for (const auto& b : built)
            for (int t : starter::UnitTypesInUse(*b.file))
                if (b.code == code && StarterName(b.file->units[t].name) == name) {
                    auto picture = InstalledIcon(zrtest::GameDir(), b.file->units[t].icon + 10000,
                                                 archives, error);
                    EXPECT_TRUE(picture) << error;
                    // Its outline, whatever the paint.
                    std::vector<uint8_t> shape;
                    for (uint8_t p : picture ? picture->px : std::vector<uint8_t>{})
                        shape.push_back(p != art::kClear);
                    return shape;
                }
        ADD_FAILURE() << name;
        return std::vector<uint8_t>{};
    };
    EXPECT_NE(turretOf(12, "M4 Sherman"), turretOf(16, "Panther A"));
}

// Whatever figure set a side draws with and however many men are left, the
// pictures the strength rules give a squad, a team, mounted troops and a
// gun's crew are in the installed archives.
TEST(StarterInstallation, EveryFigureAndGunCrewPictureIsInTheArchives) {
    const std::pair<int, const char*> kinds[] = {
        {67, "rifle squad"}, {2, "anti-tank team"}, {4, "machine-gun team"},
        {3, "cavalry"},      {6, "anti-tank gun"},
    };
    gUnitCount = 1;
    for (int alignment = 0; alignment < 5; ++alignment)
        for (const auto& [unitClass, what] : kinds)
            for (int men = 1; men <= 19; ++men) {
                SCOPED_TRACE(std::string(what) + " of figure set " + std::to_string(alignment) +
                             " with " + std::to_string(men) + " men");
                gSideAlignment[0] = uint8_t(alignment);
                gUnit[0] = UnitRecord{};
                gUnit[0].inUse = 1;
                gUnit[0].unitClass = uint8_t(unitClass);
                gUnit[0].men = uint8_t(men);
                gLoc[0].sprite[0] = gLoc[0].sprite[1] = -1;
                UpdateUnitDamageIcon(0);
                // A gun keeps its own picture; its crew is the second sprite.
                const int s = gLoc[0].sprite[ClassCategoryOf(unitClass) == kCatGun ? 1 : 0];
                ASSERT_GE(s, 0);
                // At least one whole figure.
                ExpectIconPicture((s + 1) / 100, (s + 1) % 100, 4, 8);
            }
    gUnitCount = 0;
}

// Every tile a terrain type gives has a picture in the installed full-size
// sets: a ground tile at index 31 and on, a tree or orchard overlay from
// index 0; and no type's tiles fall among the smoke and fires of set 32.
TEST(StarterInstallation, EveryTerrainTypesTilesHaveTheirPictures) {
    const std::set<int> overlays = {17, 52, 53, 262, 263, 382, 516, 517};
    for (int id = 0; id < kTerrainTypesUsed; ++id) {
        const TerrainType& t = TerrainTypeOf(id);
        if (t.tileCount <= 0) continue;
        EXPECT_NE(t.tileSet, 32) << "terrain type " << id;
        char name[32];
        std::snprintf(name, sizeof name, "ter%2.2dz4.shp", t.tileSet);
        const int first = overlays.count(id) ? 0 : 31;
        for (int k = first; k < first + t.tileCount; ++k) {
            const auto header = InstalledFrame(name, k);
            ASSERT_TRUE(header) << "terrain type " << id << ": " << name << " frame " << k;
            EXPECT_GT(header->StoredRows(), 0)
                << "terrain type " << id << ": " << name << " frame " << k;
        }
    }
}

// Photograph `number` is installed as a 160 x 80 picture.
void ExpectPhotograph(int number) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", number);
    SCOPED_TRACE(name);
    auto bytes = zr::ReadFileBytes(zrtest::GameDir() / name, kMaxFile);
    ASSERT_TRUE(bytes);
    zr::IlbmInfo info;
    ASSERT_TRUE(zr::IlbmReadInfo(bytes->data(), bytes->size(), info));
    EXPECT_EQ(+info.width, 160);
    EXPECT_EQ(+info.height, 80);
}

// Every unit type has its own photograph, and no two types of a nation are
// drawn alike: two tanks of one nation never share a picture.
TEST(StarterInstallation, EveryUnitTypeShowsAPhotographOfItsOwn) {
    for (const auto& n : Nations()) {
        auto file = InstalledOob(n.code);
        ASSERT_TRUE(file);
        std::map<std::vector<uint8_t>, std::string> subjects;
        for (int t : starter::UnitTypesInUse(*file)) {
            const zr::OobUnitType& u = file->units[t];
            const std::string who = n.name + " " + StarterName(u.name);
            SCOPED_TRACE(who);
            EXPECT_EQ(+u.picture, starter::PhotoNumberFor(n.code, t));
            ExpectPhotograph(u.picture);
            const art::Canvas subject = starter::PhotoSubject(*file, t, n.code);
            const auto [it, fresh] = subjects.emplace(subject.px, who);
            EXPECT_TRUE(fresh) << "drawn as " << it->second;
        }
    }
}

// What a photograph shows follows the unit type: the nation's paint covers
// much of the picture and its marking shows on the vehicles.
TEST(StarterInstallation, PhotographsShowTheNationsPaintAndMarking) {
    const struct {
        int code;
        const char* unit; // a tank
        uint8_t marking;  // a colour of the marking
    } cases[] = {{16, "PzKpfw IV H", art::kWhite},
                 {11, "T-34/76", art::kRed},
                 {12, "M4 Sherman", art::kWhite},
                 {7, "Cromwell IV", art::kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        auto file = InstalledOob(c.code);
        ASSERT_TRUE(file);
        int type = 0;
        for (int t : starter::UnitTypesInUse(*file))
            if (StarterName(file->units[t].name) == c.unit) type = t;
        ASSERT_NE(type, 0);
        const art::Canvas subject = starter::PhotoSubject(*file, type, c.code);
        const uint8_t ramp = starter::PaintOf(c.code).ramp;
        int paint = 0, marking = 0, drawn = 0;
        for (uint8_t v : subject.px) {
            drawn += v != art::kClear;
            paint += v >= ramp && v < ramp + 8;
            marking += v == c.marking;
        }
        EXPECT_GT(drawn, subject.w * subject.h / 8); // a vehicle, not a speck
        EXPECT_GT(paint, drawn / 3);
        EXPECT_GT(marking, 2);
    }
}

TEST(StarterInstallation, EveryPhotographTheSaveAndLoadListsShowIsThere) {
    for (int set = 0; set < kListPhotoSets; ++set) {
        int32_t numbers[3];
        ListPhotoSet(set, numbers);
        for (int32_t number : numbers)
            ExpectPhotograph(number);
    }
}

TEST(StarterInstallation, TheEffectArchivesHoldEveryFrameTheBurstsShow) {
    struct Archive {
        const char* name;
        int first, count; // frames of one effect
    } archives[] = {
        {"anim0000.shp", 0, 3},   // shell, machine-gun tracer, missile
        {"icon0015.shp", 26, 13}, // shell burst (anim 1526)
        {"icon0015.shp", 61, 13}, // machine-gun hits (1561)
        {"icon0015.shp", 74, 13}, // large burst (1574)
        {"icon0064.shp", 15, 30}, // burning wreck (6415)
        {"icon0014.shp", 67, 3},  // fire over a burning wreck (1467..1469)
        {"icon0014.shp", 83, 1},  // smoke over a stopped or wrecked unit (1483)
        {"icon0021.shp", 30, 3},  // parachutes (unit sprites 2129..2131)
    };
    for (const Archive& a : archives) {
        SCOPED_TRACE(a.name);
        auto bytes = zr::ReadFileBytes(zrtest::GameDir() / "game data/graphics" / a.name, kMaxFile);
        ASSERT_TRUE(bytes);
        std::string error;
        auto shapes = zr::ShapeArchive::Parse(*bytes, error);
        ASSERT_TRUE(shapes) << error;
        for (int f = a.first; f < a.first + a.count; ++f) {
            auto header = shapes->FrameHeader(f, error);
            ASSERT_TRUE(header) << f << ": " << error;
            EXPECT_GE(header->right - header->left, 2) << f;
        }
    }
}

// The game draws from every sprite archive of the installation: none claims
// more rows or columns than its data holds.
// Sprite 1483 stands over an immobilised vehicle as over a crash-landed
// glider, an abandoned vehicle or rubble: it shows smoke, which leaves the
// picture beneath it to be seen, and no object of its own. At most a quarter
// of the middle of the hex, where the unit stands, is covered.
TEST(StarterInstallation, TheSmokeOverAStoppedUnitLeavesTheUnitToBeSeen) {
    auto bytes = zr::ReadFileBytes(zrtest::GameDir() / "game data/graphics/icon0014.shp", kMaxFile);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto smoke = DecodeArchiveFrame(*bytes, 83, error);
    ASSERT_TRUE(smoke) << error;
    ASSERT_EQ(smoke->w, 48);
    ASSERT_EQ(smoke->h, 48);
    int covered = 0, drawn = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            if (smoke->Get(x, y) == art::kClear) continue;
            ++drawn;
            if (x >= 12 && x < 36 && y >= 12 && y < 36) ++covered;
        }
    EXPECT_GT(drawn, 40);
    EXPECT_LE(covered, 24 * 24 / 4);
}

// The map screens' exit button (the mission planner, the op-fire filter,
// the rally point screen) carries its caption in each of its five states,
// and the mission planner's marks stand in archive 18: a bombard and a smoke
// mission, the ten priority target hexes, an air transport's drop and a
// light aircraft's area, each a picture of its own.
TEST(StarterInstallation, TheExitButtonIsCaptionedAndTheTargetMarksAreDrawn) {
    const fs::path graphics = zrtest::GameDir() / "game data/graphics";
    auto buttons = zr::ReadFileBytes(graphics / "newbut.shp", kMaxFile);
    ASSERT_TRUE(buttons);
    std::string error;
    for (int state = 0; state < 5; ++state) {
        SCOPED_TRACE(state);
        const auto exit = DecodeArchiveFrame(*buttons, 485 + state, error);
        ASSERT_TRUE(exit) << error;
        int lettering = 0;
        for (int y = 0; y < exit->h; ++y)
            for (int x = 0; x < exit->w; ++x)
                lettering += exit->Get(x, y) == art::kValueYellow;
        EXPECT_GT(lettering, 10);
    }
    auto marks = zr::ReadFileBytes(graphics / "icon0018.shp", kMaxFile);
    ASSERT_TRUE(marks);
    for (int frame : {0, 3, 6, 15, 16, 17}) {
        SCOPED_TRACE(frame);
        const auto mark = DecodeArchiveFrame(*marks, frame, error);
        ASSERT_TRUE(mark) << error;
        int drawn = 0, middle = 0;
        for (int y = 0; y < mark->h; ++y)
            for (int x = 0; x < mark->w; ++x) {
                if (mark->Get(x, y) == art::kClear) continue;
                ++drawn;
                middle += std::abs(x - mark->w / 2) < 6 && std::abs(y - mark->h / 2) < 6;
            }
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(middle, 0) << "the hex's middle stays seen";
    }
}

TEST(StarterInstallation, EverySpriteArchiveIsOneTheGameDrawsFrom) {
    int archives = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(zrtest::GameDir())) {
        std::string extension = entry.path().extension().string();
        for (char& ch : extension)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (!entry.is_regular_file() || extension != ".shp") continue;
        auto bytes = zr::ReadFileBytes(entry.path(), kMaxFile);
        ASSERT_TRUE(bytes) << entry.path();
        std::string error;
        EXPECT_TRUE(zr::ShapeArchive::ParseDrawable(*bytes, error))
            << entry.path() << ": " << error;
        ++archives;
    }
    EXPECT_GT(archives, 100);
}

TEST(StarterInstallation, LeaderNamesRankTitlesPreferencesAndFolders) {
    SetGameFolder(zrtest::GameDir());
    LoadLeaderNames();
    LoadRankTitles();
    EXPECT_STREQ(gLeaderNames[12][0], "Adams");
    EXPECT_STREQ(gLeaderNames[16][0], "Albrecht");
    EXPECT_STREQ(gLeaderNames[11][0], "Abramov");
    EXPECT_STREQ(gLeaderNames[7][0], "Allen");
    EXPECT_STREQ(gRankTitles[16][10], "General");
    EXPECT_STREQ(gRankTitles[11][3], "Serzhant");
    EXPECT_STREQ(gRankTitles[7][1], "Pte");
    EXPECT_STREQ(gRankTitles[12][6], "Capt");
    for (int nation : {7, 11, 12, 16})
        for (int k = 0; k < kLeaderNamesPerNation; ++k)
            EXPECT_NE(gLeaderNames[nation][k][0], 0) << nation << " " << k;

    const zr::IniDocument prefs = zr::IniLoad(zrtest::GameDir() / "game data/Game Preferences.ini");
    EXPECT_EQ(prefs.Keys(kPreferencesSection).size(), 42u);
    for (const PrefKey& k : kPrefKeys)
        EXPECT_EQ(prefs.GetInt(kPreferencesSection, k.key, -12345), +k.defaultValue) << k.key;
    EXPECT_EQ(
        zr::IniReadInt(zrtest::GameDir() / "game data/QUILLGAME.INI", "game", "ZRQPlayer0", 0), 12);

    for (const char* folder :
         {"saved games", "scenarios", "maps", "campaigns", "PBEM Games", "Tournaments"})
        EXPECT_TRUE(fs::is_directory(zrtest::GameDir() / folder)) << folder;
}

std::map<std::string, std::vector<uint8_t>> FilesBelow(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).generic_string()] =
                *zr::ReadFileBytes(e.path(), kMaxFile);
    return files;
}

TEST(StarterGenerator, TwoRunsGiveTheSameBytes) {
    zrtest::TempDir a, b;
    std::string error;
    ASSERT_TRUE(starter::BuildStarterInstallation(InstallSources(), a.path(), error)) << error;
    ASSERT_TRUE(starter::BuildStarterInstallation(InstallSources(), b.path(), error)) << error;
    const auto first = FilesBelow(a.path()), second = FilesBelow(b.path());
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(bytes == second.at(name)) << name;
    }
    // The build's installation came from the same sources.
    for (const char* file : {"game data/oobs/zrob012.obf", "game data/oobs/zrob016.obf",
                             "game data/fonts/zrfont1.dat", "game data/graphics/BIGLCD6.SHP"})
        EXPECT_TRUE(first.at(file) == *zr::ReadFileBytes(zrtest::GameDir() / file, kMaxFile))
            << file;
}

// A copy of the sources with one table line replaced.
struct BadSource {
    const char* file;
    const char* line;    // the start of the line to replace
    const char* newLine; // its replacement
    const char* message; // expected in the error
};

TEST(StarterGenerator, RefusesBadSourcesWithTheirPlace) {
    const BadSource cases[] = {
        {"oob/usa/units.csv", "1,Rifle Squad,", "1,Rifle Squad,1,12,4,99:80:0,-,01/41,12/45,30,",
         "weapon 99 is not in weapons.csv"},
        {"oob/usa/units.csv", "1,Rifle Squad,",
         "1,A Very Long Unit Name,1,12,4,-,-,01/41,12/45,30,", "name longer than 15"},
        {"oob/usa/units.csv", "1,Rifle Squad,", "1,Rifle Squad,1,12,4,-,-,01/28,12/45,30,", "from"},
        {"oob/usa/units.csv", "1,Rifle Squad,", "1,Rifle Squad,1,12,4,-,5 5,01/41,12/45,30,",
         "armour needs seven faces"},
        {"oob/usa/formations.csv", "1,Battalion HQ,", "1,Battalion HQ,1,10,01/41,12/45,0,0,u3",
         "formation 1 must be the battalion HQ"},
        {"oob/usa/formations.csv", "223,Rifle Platoon,",
         "223,Rifle Platoon,1,3,12/41,08/45,0,0,f4 u1", "slot 1 must be a unit"},
        {"oob/usa/formations.csv", "223,Rifle Platoon,",
         "223,Rifle Platoon,1,3,12/41,08/45,0,0,u3 f4", "may not hold formation 4"},
        {"oob/usa/weapons.csv", "1,M1 Garand,", "1,M1 Garand,1,0,1,1,1,6,1,22,9,0,0", "cells"},
        {"oob/usa/leaders.csv", "Adams", "Adamsonwhitfield-Jones", "longer than 15"},
        {"oob/usa/leaders.csv", "Adams", "", "99 rows, not 100"},
        {"oob/usa/ranks.csv", "0,Rct", "0,Recruit Private", "longer than 8"},
        {"oob/usa/ranks.csv", "1,Pvt", "2,Pvt", "ranks run 0 to 10 in order"},
        {"oob/iconarchives.csv", "12,52", "12,84", "archive \"84\" is not a number in 1..83"},
        {"oob/iconarchives.csv", "12,52", "11,52", "nation 11 given twice"},
        {"fonts/zrfont4.txt", "char 65 ", "char 65 7 A", "a row of character 65 is 6 pixels"},
        {"fonts/title.txt", "height ", "height 0", "a height of 1 to 256"},
    };
    for (const BadSource& bad : cases) {
        SCOPED_TRACE(bad.message);
        zrtest::TempDir dir;
        fs::copy(InstallSources(), dir.path() / "install", fs::copy_options::recursive);
        const fs::path file = dir.path() / "install" / bad.file;
        std::string text = zrtest::ReadText(file);
        const auto at = text.find(std::string("\n") + bad.line);
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, bad.newLine);
        std::ofstream(file, std::ios::binary) << text;
        std::string error;
        EXPECT_FALSE(
            starter::BuildStarterInstallation(dir.path() / "install", dir.path() / "out", error));
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
        EXPECT_NE(error.find(bad.file), std::string::npos) << error;
    }
}

// Writes the contact sheet of all unit icons beside the build's installation
// for a person to look at.
TEST(StarterInstallation, IconContactSheet) {
    zr::IndexedImage sheet;
    std::string error;
    ASSERT_TRUE(MakeIconContactSheet(InstallSources(), zrtest::GameDir(), sheet, error)) << error;
    EXPECT_GT(+sheet.width, 0);
    ASSERT_TRUE(zr::WritePng(zrtest::GameDir().parent_path() / "unit_icons.png", sheet));
}

// The units the air missions need, in each of the four starter nations: a
// transport that drops paratroops, a glider (and for Britain a heavy glider
// that takes vehicles), paratroops that fit into them, and a level bomber
// with bombs; each aircraft can be bought in a formation of its own.
TEST(StarterInstallation, TheFourNationsFlyTheAirMissions) {
    const struct {
        int code;
        const char* nation;
        bool heavyGlider;
    } nations[] = {{16, "Germany", false},
                   {7, "Britain", true},
                   {12, "USA", false},
                   {11, "Soviet Union", false}};
    for (const auto& n : nations) {
        SCOPED_TRACE(n.nation);
        auto file = InstalledOob(n.code);
        ASSERT_TRUE(file);
        // The types of a class, and whether a formation offers the type.
        auto ofClass = [&](std::initializer_list<int> classes) {
            std::vector<int> types;
            for (int t : starter::UnitTypesInUse(*file))
                if (ClassIn(file->units[t].unitClass, classes)) types.push_back(t);
            return types;
        };
        auto inFormation = [&](int type) {
            for (const zr::OobFormationType& f : file->formations)
                if (f.name[0])
                    for (uint16_t v : f.subunit)
                        if (v == type) return true;
            return false;
        };
        const std::vector<int> paratroops = ofClass({96});
        ASSERT_FALSE(paratroops.empty()) << "no paratroops";
        int squad = 0;
        for (int t : paratroops)
            squad = std::max(squad, int(file->units[t].crew));

        const struct {
            std::initializer_list<int> classes;
            const char* what;
            bool wanted;
            int loadKind; // the heaviest cargo kind: 0 men, 1 weapons, 2 vehicles
        } kinds[] = {{{60, 61}, "transport", true, 1},
                     {{47}, "glider", true, 1},
                     {{255}, "heavy glider", n.heavyGlider, 2}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.what);
            const std::vector<int> types = ofClass(k.classes);
            EXPECT_EQ(!types.empty(), k.wanted);
            for (int t : types) {
                const zr::OobUnitType& u = file->units[t];
                SCOPED_TRACE(StarterName(u.name));
                EXPECT_GE(u.liftCapacity % 100, squad) << "a paratroop squad fits";
                EXPECT_GE(u.liftCapacity / 100, k.loadKind);
                EXPECT_TRUE(inFormation(t));
            }
        }
        const std::vector<int> bombers = ofClass({62});
        ASSERT_FALSE(bombers.empty()) << "no level bomber";
        for (int t : bombers) {
            const zr::OobUnitType& u = file->units[t];
            SCOPED_TRACE(StarterName(u.name));
            EXPECT_GE(+file->weapons[u.weapon[0]].warhead, 6) << "the first slot drops bombs";
            EXPECT_TRUE(inFormation(t));
        }
    }
}

} // namespace
