#include "install/genscenarios.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/computerdeployment.h"
#include "common/oobfile.h"
#include "common/safefile.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/autodeploy.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"
#include "shell/core/headlessgame.h"
#include "shell/core/objectiveplacement.h"
#include "shell/screens/scenarioeditorcommands.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace starter {

namespace {

std::string At(const ScenarioSource& s, int line) {
    return s.file + ":" + std::to_string(line) + ": ";
}

// The header fields the source fixes; a saved map's load brings its own
// header, so they are set again after it.
void SetHeader(const ScenarioSource& s) {
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = gOwnNation[side] = gHomeNation[side] = uint8_t(s.nation[side]);
        gScenario.mission[side] = uint8_t(s.mission[side]);
    }
    gScenario.month = uint8_t(s.month);
    gScenario.year = uint8_t(s.year % 100);
    gScenario.gameLength = uint8_t(s.gameLength);
    gScenario.turn = 0;
}

bool CheckNations(const ScenarioSource& s, std::string& error) {
    for (int side = 0; side < 2; ++side)
        if (!LoadNationOob(s.nation[side])) {
            error = At(s, s.line[0]) + "nation " + std::to_string(s.nation[side]) +
                    " has no order-of-battle file";
            return false;
        }
    return true;
}

// The map: the generator over the region row, or the saved map slot.
bool MakeMap(const ScenarioSource& s, std::string& error) {
    gMaxX = s.width;
    gMaxY = s.height;
    DecideMapSides();
    SetBattleConditions();
    if (s.region >= 0) {
        gScenario.location = uint16_t(s.region);
        gWideRiver = s.water == ScenarioWater::kRiverCrossing ? 1 : 0;
        gBeach = s.water == ScenarioWater::kBeachLanding ? 1 : 0;
        // A fixed river width: the generator would otherwise ask the player.
        gRiverWidthPreset = 2;
        gScenario.preparedScenario = 0;
        GenerateMapForRegion(0);
        return true;
    }
    std::string rel;
    MakeGameFilePath(rel, kSaveKindMap, s.mapSlot);
    std::error_code ec;
    if (!std::filesystem::exists(GamePath(rel), ec) ||
        ReadGameFile(kSaveKindMap, s.mapSlot, 0, nullptr) != 1) {
        error = At(s, s.line[1]) + "map slot " + std::to_string(s.mapSlot) + " (" + rel +
                ") is missing or unreadable";
        return false;
    }
    SetHeader(s);
    PlaceObjectives();
    return true;
}

// A fixed force: one formation per side, its first unit the headquarters,
// every unit on its hex.
bool MakeFixedForce(const ScenarioSource& s, int side, std::string& error) {
    int formation = -1;
    int position = 0;
    for (const FixedUnit& fixed : s.units) {
        if (fixed.side != side) continue;
        const uint8_t* image = LoadNationOob(s.nation[side]);
        if (!image || zr::ReadOobUnitType(image, fixed.type).name[0] == 0) {
            error = At(s, fixed.line) + "nation " + std::to_string(s.nation[side]) +
                    " has no unit type " + std::to_string(fixed.type);
            return false;
        }
        if (formation < 0) formation = AllocateFormation(side);
        const int unit = gUnitCount;
        if (formation < 0 || unit >= kMaxUnits) {
            error = At(s, fixed.line) + "too many units";
            return false;
        }
        gForm[formation].inUse = 1;
        gUnitCount = int16_t(unit + 1);
        InitUnitFromOob(unit, fixed.type, side, true);
        UnitRecord& u = gUnit[unit];
        u.side = uint8_t(side);
        u.formation = int16_t(formation);
        u.formPosition = uint8_t(position);
        if (position++ == 0) gForm[formation].hq = gForm[formation].designatedHq = int16_t(unit);
        gLoc[unit].side = int16_t(side);
        PlaceObject(unit, fixed.x, fixed.y);
    }
    return true;
}

void BuyForce(const ScenarioSource& s, int side) {
    gCompBuy[side] = 1;
    gAirControl[side] = 1;
    gAllowed = uint16_t(s.points[side]);
    gSpent = 0;
    gMineBuy = 0;
    AiPurchase(side);
    gMineBuy2[side] = int16_t(gMineBuy);
}

// The purchase state of a game just started: a nation's script leaves its
// last garrison flag and modifiers behind, which the next scenario built in
// the same process would otherwise give its first units.
void ResetPurchaseState() {
    gBuyGarrison = 0;
    gBuyExperienceMod = gBuyMoraleMod = 0;
    gCapturedMode = gSupportDiscount = gSkipAntiAircraft = 0;
    gArtilleryCommandMode = 0;
}

bool BuildScenario(const ScenarioSource& s, std::string& error) {
    SetRandomSeed(s.seed);
    ResetPurchaseState();
    SetHeader(s);
    if (!CheckNations(s, error) || !MakeMap(s, error)) return false;
    ShowObjectiveFlags();
    // A side without fixed units is bought by its nation's script and
    // deployed by the computer.
    bool bought[2];
    for (int side = 0; side < 2; ++side) {
        bought[side] = std::none_of(s.units.begin(), s.units.end(),
                                    [side](const FixedUnit& u) { return u.side == side; });
        if (bought[side])
            BuyForce(s, side);
        else if (!MakeFixedForce(s, side, error))
            return false;
    }
    gCompDeploy[0] = uint8_t(bought[0]);
    gCompDeploy[1] = uint8_t(bought[1]);
    if (bought[0] || bought[1])
        AutoDeployBothSides(bought[0] && bought[1] ? -1 : bought[0] ? 0 : 1);
    for (int side : {1, 0})
        if (bought[side]) AiDeploySide(side);
    // Nobody is chosen to play yet: the main menu's START chooses. Set here,
    // so that what ran before in the process leaves no trace in the file.
    gCompSide = 2;
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    std::memset(&gEmail, 0, sizeof gEmail);
    gEmail.compSide = 2;
    PrepareScenarioSave();
    if (WriteGameFile(kSaveKindScenario, s.slot, 0, nullptr) != 1) {
        error = s.file + ": cannot write the scenario of slot " + std::to_string(s.slot);
        return false;
    }
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::strncpy(gScenarioComment, s.title.c_str(), sizeof gScenarioComment - 1);
    if (!WriteCommentFile(kSaveKindScenario, s.slot, gScenarioComment, kCommentFileSize)) {
        error = s.file + ": cannot write the title";
        return false;
    }
    if (!s.briefing.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "scenarios/zrscn%3.3d.txt", s.slot);
        if (!WriteInstallationFile(GamePath(name), s.briefing.data(), s.briefing.size())) {
            error = s.file + ": cannot write " + name;
            return false;
        }
    }
    return true;
}

} // namespace

bool BuildScenarios(const std::vector<ScenarioSource>& sources, const std::filesystem::path& game,
                    std::string& error) {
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
    fs::remove_all(work / "scenarios", ec);
    fs::create_directories(work / "scenarios", ec);
    bool ok = true;
    for (const ScenarioSource& s : sources) {
        // Each battle starts from the idle game, with the source's seed so
        // that the installation comes out the same every time.
        if (!StartHeadlessGame(work, "zr_mkinstall")) {
            error = "the game does not start in " + work.string();
            ok = false;
            break;
        }
        ok = BuildScenario(s, error);
        StopHeadlessGame();
        if (!ok) break;
    }
    for (const auto& entry : fs::directory_iterator(work / "scenarios", ec)) {
        if (!ok) break;
        const std::string name = entry.path().filename().string();
        if (name.rfind("zrscn", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (!in.good() && !in.eof()) ok = false;
        if (!ok || !zr::WriteFileAtomic(game / "scenarios" / name, bytes.data(), bytes.size())) {
            error = "cannot copy " + name;
            ok = false;
        }
    }
    fs::remove_all(work, ec);
    return ok;
}

bool GenerateStarterScenarios(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error) {
    std::vector<ScenarioSource> sources;
    return ReadScenarioSources(sourceDir / "scenarios", sources, error) &&
           BuildScenarios(sources, game, error);
}

} // namespace starter
