#include "install/genscenarios.h"

#include "common/oobfile.h"
#include "data/battlestate.h"
#include "data/commentfile.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "purchase/rules/formationbuy.h"
#include "shell/core/headlessgame.h"

#include <cstring>

namespace starter {

namespace {

enum Mission : uint8_t { kAssault = 0, kAdvance = 1, kDefend = 3 };
enum Water : uint8_t { kDryLand = 0, kRiverCrossing = 1, kBeachLanding = 2 };
constexpr int kUnitsPerSide = 6;

struct StarterBattle {
    int slot;
    const char* title;
    uint8_t nation[2];
    uint8_t mission[2];
    uint8_t month, year, season;
    uint16_t region; // row of the map region table
    Water water;
    uint8_t gameLength;
    // Each side's unit types, its headquarters first.
    int16_t force[2][kUnitsPerSide];
    const char* briefing; // null: none
};

// Nations 7 GB, 11 Russia, 12 USA, 16 Germany. The towns of the map
// generator and the placing of objectives are not built yet, so the maps
// are open country and the objectives stand on the map's middle line.
const StarterBattle kBattles[] = {
    {1,
     "Elbe Meeting Engagement",
     {12, 11},
     {kAdvance, kAdvance},
     5,
     45,
     1,
     0,
     kDryLand,
     16,
     {{3, 2, 2, 22, 23, 29}, {3, 2, 1, 25, 25, 31}},
     "May 1945, a battle that never was. An American armoured column and\r\n"
     "a Soviet tank brigade both make for the same crossroads on the Elbe\r\n"
     "plain, and neither expected to meet the other.\r\n"
     "Take and hold the crossroads.\r\n"},
    {2,
     "Vistula Advance 1944",
     {11, 16},
     {kAdvance, kDefend},
     8,
     44,
     1,
     21,
     kDryLand,
     18,
     {{3, 1, 2, 24, 25, 28}, {4, 2, 5, 17, 28, 32}},
     nullptr},
    {3,
     "Rhine River Crossing 1945",
     {7, 16},
     {kAssault, kDefend},
     3,
     45,
     1,
     136,
     kRiverCrossing,
     20,
     {{2, 1, 1, 9, 246, 28}, {4, 1, 5, 17, 6, 34}},
     nullptr},
    {4,
     "Normandy Beach Assault",
     {12, 16},
     {kAssault, kDefend},
     6,
     44,
     1,
     62,
     kBeachLanding,
     20,
     {{3, 1, 1, 10, 247, 22}, {4, 1, 5, 17, 8, 28}},
     nullptr},
};

constexpr int kMapWidth = 60, kMapHeight = 40;

bool MakeSide(const StarterBattle& b, int side, int& nextUnit, std::string& error) {
    const uint8_t* image = LoadNationOob(b.nation[side]);
    for (int16_t type : b.force[side])
        if (!image || zr::ReadOobUnitType(image, type).name[0] == 0) {
            error = "no unit type " + std::to_string(type) + " of nation " +
                    std::to_string(b.nation[side]);
            return false;
        }
    const int formation = AllocateFormation(side);
    if (formation < 0) {
        error = "no formation slot";
        return false;
    }
    FormationRecord& f = gForm[formation];
    f.inUse = 1;
    for (int i = 0; i < kUnitsPerSide; ++i) {
        const int unit = nextUnit++;
        gUnitCount = static_cast<int16_t>(nextUnit);
        InitUnitFromOob(unit, b.force[side][i], side, true);
        UnitRecord& u = gUnit[unit];
        u.side = static_cast<uint8_t>(side);
        u.formation = static_cast<int16_t>(formation);
        u.formPosition = static_cast<uint8_t>(i);
        if (i == 0) f.hq = f.designatedHq = static_cast<int16_t>(unit);
    }
    return true;
}

bool WriteBattle(const StarterBattle& b, std::string& error) {
    gMaxX = kMapWidth;
    gMaxY = kMapHeight;
    gScenario.nation[0] = b.nation[0];
    gScenario.nation[1] = b.nation[1];
    gScenario.mission[0] = b.mission[0];
    gScenario.mission[1] = b.mission[1];
    gScenario.month = b.month;
    gScenario.year = b.year;
    gScenario.season = b.season;
    gScenario.location = b.region;
    gScenario.gameLength = b.gameLength;
    gScenario.turn = 0;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.visibility = 20;
    gWideRiver = b.water == kRiverCrossing ? 1 : 0;
    gBeach = b.water == kBeachLanding ? 1 : 0;
    gRiverWidthPreset = 2;
    GenerateMapForRegion(0);
    // Three objectives down the middle of the map, held by the defender
    // (the second player; nobody in a meeting engagement).
    const uint8_t owner = b.mission[1] == kDefend ? b.nation[1] : 0;
    for (int i = 0; i < 3; ++i) {
        gScenario.objectiveX[i] = static_cast<uint8_t>(kMapWidth / 2);
        gScenario.objectiveY[i] = static_cast<uint8_t>(kMapHeight / 4 * (i + 1));
        gScenario.objectiveValue[i] = static_cast<uint8_t>(i == 1 ? 100 : 50);
        gScenario.objectiveOwner[i] = owner;
    }
    int nextUnit = 0;
    if (!MakeSide(b, 0, nextUnit, error) || !MakeSide(b, 1, nextUnit, error)) return false;
    if (WriteGameFile(kSaveKindScenario, b.slot, 0, nullptr) != 1) {
        error = std::string("cannot write the scenario ") + b.title;
        return false;
    }
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::strncpy(gScenarioComment, b.title, sizeof gScenarioComment - 1);
    if (!WriteCommentFile(kSaveKindScenario, b.slot, gScenarioComment, kCommentFileSize)) {
        error = std::string("cannot write the title of ") + b.title;
        return false;
    }
    if (b.briefing) {
        std::string rel;
        MakeGameFilePath(rel, kSaveKindScenario, b.slot);
        rel.replace(rel.size() - 3, 3, "txt");
        if (!WriteInstallationFile(GamePath(rel), b.briefing, std::strlen(b.briefing))) {
            error = "cannot write " + rel;
            return false;
        }
    }
    return true;
}

} // namespace

bool GenerateStarterScenarios(const std::filesystem::path& game, std::string& error) {
    // The game writes back its preferences and makes its PBEM store when it
    // starts: it runs in a copy, and only the scenario slots come back.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path work = fs::path(game.string() + ".scenarios");
    fs::remove_all(work, ec);
    fs::copy(game, work, fs::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy the installation to " + work.string();
        return false;
    }
    bool ok = true;
    for (const StarterBattle& b : kBattles) {
        // Each battle starts from the idle game, with a fixed seed so that
        // the installation comes out the same every time.
        if (!StartHeadlessGame(work, "zr_mkinstall")) {
            error = "the game does not start in " + work.string();
            ok = false;
            break;
        }
        SetRandomSeed(static_cast<uint32_t>(1944 + b.slot));
        ok = WriteBattle(b, error);
        StopHeadlessGame();
        if (!ok) break;
    }
    for (const auto& entry : fs::directory_iterator(work / "scenarios", ec)) {
        if (!ok) break;
        const std::string name = entry.path().filename().string();
        if (name.rfind("zrscn", 0) != 0) continue;
        fs::copy_file(entry.path(), game / "scenarios" / name, fs::copy_options::overwrite_existing,
                      ec);
        if (ec) {
            error = "cannot copy " + name;
            ok = false;
        }
    }
    fs::remove_all(work, ec);
    return ok;
}

} // namespace starter
