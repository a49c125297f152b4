#include "install/genscenarios.h"

#include "install/genmaps.h"
#include "install/workcopy.h"

#include "battle/rules/battleconditions.h"
#include "battle/rules/computerdeployment.h"
#include "campaign/rules/battlelocation.h"
#include "common/oobfile.h"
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
#include "data/rules/objectiveplacement.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/rules/autodeploy.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"
#include "shell/core/headlessgame.h"
#include "shell/screens/scenarioeditorcommands.h"

#include <algorithm>
#include <cstring>

namespace starter {

namespace {

// The slot file and its comment file, relative to the installation folder.
void NoteSlotFiles(int kind, int slot, std::vector<std::string>& written) {
    std::string rel;
    if (MakeGameFilePath(rel, kind, slot)) written.push_back(rel);
    if (MakeCommentFilePath(rel, kind, slot)) written.push_back(rel);
}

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

// Each nation has its order of battle and fought at the battle's date.
bool CheckNations(const ScenarioSource& s, std::string& error) {
    for (int side = 0; side < 2; ++side) {
        const std::string nation = "nation " + std::to_string(s.nation[side]);
        if (!LoadNationOob(s.nation[side])) {
            error = At(s, s.line[0]) + nation + " has no order-of-battle file";
            return false;
        }
        if (!IsNationAvailableAt(s.nation[side], s.month, s.year % 100)) {
            error = At(s, s.line[2]) + nation + " does not fight in " + std::to_string(s.month) +
                    "/" + std::to_string(s.year);
            return false;
        }
    }
    return true;
}

const MapSource* FindMap(const std::vector<MapSource>& maps, int slot) {
    for (const MapSource& m : maps)
        if (m.slot == slot) return &m;
    return nullptr;
}

// The visibility and location name the source fixes over the rolled
// visibility and the region's name.
void SetSourceConditions(const ScenarioSource& s) {
    if (s.visibility > 0) gScenario.visibility = uint8_t(s.visibility);
    if (!s.location.empty()) std::snprintf(gScenario.locationName, 31, "%s", s.location.c_str());
}

// The map: the generator over the region row, or the saved map slot. The
// battle's region, location name, season and theatre are those of the
// source's region row (or of the saved map's), not the ones the battle
// conditions pick for the nations and the date.
bool MakeMap(const ScenarioSource& s, const std::vector<MapSource>& maps, std::string& error) {
    gMaxX = s.width;
    gMaxY = s.height;
    DecideMapSides();
    SetBattleConditions();
    if (s.region >= 0) {
        // Nothing of the location the battle conditions picked reaches the
        // source's region.
        ResetBattleLocation();
        gDesertBuildings = 0;
        SetRegionConditions(s.region, s.month, s.season);
        SetSourceConditions(s);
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
    if (gMaxX != s.width || gMaxY != s.height) {
        error = At(s, s.line[1]) + "map slot " + std::to_string(s.mapSlot) + " is " +
                std::to_string(gMaxX) + " x " + std::to_string(gMaxY) + ", not " +
                std::to_string(s.width) + " x " + std::to_string(s.height);
        return false;
    }
    SetHeader(s);
    if (const MapSource* map = FindMap(maps, s.mapSlot)) SetMapRegionConditions(*map, s.season);
    SetSourceConditions(s);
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

// Writes the battle into its scenario or tournament slot with its title
// and, for a scenario, its briefing; notes each file written.
bool WriteSlotFiles(const ScenarioSource& s, std::vector<std::string>& written,
                    std::string& error) {
    // The main menu's list shows the title whole in its row.
    char shown[kCommentFileSize] = {};
    std::snprintf(shown, sizeof shown, "%s", s.title.c_str());
    SetCurrentFont(gFontButton);
    FitRowText(shown, kMenuListRight - kMenuListTitleX);
    if (s.title != shown) {
        error =
            At(s, s.line[3]) + "the title is wider than the list's row (\"" + shown + "\" shows)";
        return false;
    }
    const bool tournament = s.kind == SourceKind::kTournament;
    const int kind = tournament ? kSaveKindTournament : kSaveKindScenario;
    if (WriteGameFile(kind, s.slot, 0, nullptr) != 1) {
        error = s.file + ": cannot write the " + (tournament ? "tournament" : "scenario") +
                " of slot " + std::to_string(s.slot);
        return false;
    }
    char* comment = tournament ? gTournamentComment : gScenarioComment;
    std::memset(comment, 0, kCommentFileSize);
    std::strncpy(comment, s.title.c_str(), kCommentFileSize - 1);
    if (!WriteCommentFile(kind, s.slot, comment, kCommentFileSize)) {
        error = s.file + ": cannot write the title";
        return false;
    }
    NoteSlotFiles(kind, s.slot, written);
    if (tournament || s.briefing.empty()) return true;
    char name[32];
    std::snprintf(name, sizeof name, "scenarios/zrscn%3.3d.txt", s.slot);
    const std::string text = PagedBriefing(s.briefing);
    if (!WriteInstallationFile(GamePath(name), text.data(), text.size())) {
        error = s.file + ": cannot write " + name;
        return false;
    }
    written.push_back(name);
    return true;
}

bool BuildScenario(const ScenarioSource& s, const std::vector<MapSource>& maps,
                   std::vector<std::string>& written, std::string& error) {
    // Every table starts cleared and nobody is chosen to play yet (the main
    // menu's START chooses): set before the battle is built, as the
    // purchase and the deployment read them, so that what ran before in the
    // process changes neither the forces nor the file.
    ClearBattleState();
    gCompSide = 2;
    gSideIsComputer[0] = gSideIsComputer[1] = 0;
    std::memset(&gEmail, 0, sizeof gEmail);
    gEmail.compSide = 2;
    SetRandomSeed(s.seed);
    ResetPurchaseState();
    SetHeader(s);
    if (!CheckNations(s, error) || !MakeMap(s, maps, error)) return false;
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
    PrepareScenarioSave();
    return WriteSlotFiles(s, written, error);
}

} // namespace

bool BuildStarterContent(const StarterContent& content, const std::filesystem::path& game,
                         std::string& error) {
    // The game writes back its preferences and makes its PBEM store when it
    // starts: it runs in a copy, and only the files it built come back.
    const auto build = [&](const std::filesystem::path& work, std::vector<std::string>& written,
                           std::string& why) {
        // Each map or battle starts from the idle game, with the source's
        // seed so that the installation comes out the same every time.
        const auto inGame = [&](const auto& make) {
            if (!StartHeadlessGame(work, "zr_mkinstall")) {
                why = "the game does not start in " + work.string();
                return false;
            }
            const bool built = make();
            StopHeadlessGame();
            return built;
        };
        for (const MapSource& m : content.maps)
            if (!inGame([&] {
                    if (!BuildSavedMap(m, why)) return false;
                    NoteSlotFiles(kSaveKindMap, m.slot, written);
                    return true;
                }))
                return false;
        for (const auto* list : {&content.scenarios, &content.tournaments})
            for (const ScenarioSource& s : *list)
                if (!inGame([&] { return BuildScenario(s, content.maps, written, why); }))
                    return false;
        return true;
    };
    return BuildInWorkCopy(game, ".scenarios", {"maps", "scenarios", "Tournaments"}, build, error);
}

bool BuildScenarios(const std::vector<ScenarioSource>& sources, const std::filesystem::path& game,
                    std::string& error) {
    return BuildStarterContent({{}, sources, {}}, game, error);
}

bool GenerateStarterScenarios(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error) {
    StarterContent content;
    return ReadMapSources(sourceDir / "maps", content.maps, error) &&
           ReadScenarioSources(sourceDir / "scenarios", content.scenarios, error) &&
           ReadScenarioSources(sourceDir / "tournaments", content.tournaments, error,
                               SourceKind::kTournament) &&
           BuildStarterContent(content, game, error);
}

} // namespace starter
