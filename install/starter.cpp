#include "install/starter.h"

#include "common/ini.h"
#include "common/safefile.h"
#include "data/preferences.h"
#include "install/genchoosefront.h"
#include "install/generators.h"
#include "install/genflags.h"
#include "install/genlaunchfiles.h"
#include "install/genunittexts.h"
#include "install/oobsource.h"
#include "install/photoart.h"
#include "install/uniticonart.h"
#include "platform/gamefolder.h"

#include <cstring>

namespace starter {

namespace {

// The folders a new installation has, even when empty: the data folders and
// one folder for each kind of game file the players make.
constexpr const char* kFolders[] = {
    "game data",
    "game data/oobs",
    "game data/graphics",
    "game data/pictures",
    "game data/pictures/interface",
    "game data/fonts",
    "game data/text",
    "game data/sounds",
    "game data/names",
    "game data/ranks",
    "saved games",
    "scenarios",
    "maps",
    "campaigns",
    "PBEM Games",
    "Tournaments",
};

bool CopyIni(const fs::path& from, const fs::path& to, std::string& error) {
    if (!fs::exists(from)) {
        error = "missing " + from.string();
        return false;
    }
    // Read and written through the INI module, so the file the game reads is
    // one our own writer produced.
    if (!zr::IniSave(to, zr::IniLoad(from))) {
        error = "cannot write " + to.string();
        return false;
    }
    return true;
}

// The preferences file as the game leaves it on its first start: every key
// at its default, written by the game's own writer.
bool WriteDefaultPreferences(const fs::path& out, std::string& error) {
    char previous[sizeof gGameFolder];
    std::memcpy(previous, gGameFolder, sizeof previous);
    int16_t prefs[kPrefSlots];
    std::memcpy(prefs, gPref, sizeof prefs);
    SetGameFolder(out);
    std::error_code ec;
    fs::remove(GamePath(kPreferencesFile), ec);
    LoadPreferences();
    const bool ok = SavePreferences();
    std::memcpy(gGameFolder, previous, sizeof previous);
    std::memcpy(gPref, prefs, sizeof prefs);
    if (!ok) error = "cannot write the preferences file";
    return ok;
}

} // namespace

bool BuildStarterInstallation(const fs::path& sourceDir, const fs::path& outDir,
                              std::string& error) {
    std::error_code ec;
    for (const char* folder : kFolders) {
        fs::create_directories(outDir / folder, ec);
        if (ec) {
            error = "cannot create " + (outDir / folder).string();
            return false;
        }
    }
    // The orders of battle first: their tables are the sources most often edited.
    std::vector<BuiltOob> built;
    if (!GenerateOobs(sourceDir, outDir, built, error)) return false;
    if (!GenerateUnitDescriptions(sourceDir, outDir, built, error)) return false;
    if (!CopyIni(sourceDir / "game_data/QUILLGAME.INI", outDir / "game data/QUILLGAME.INI",
                 error) ||
        !WriteDefaultPreferences(outDir, error) || !GenerateLeaderFiles(sourceDir, outDir, error))
        return false;
    // The art the game loads at start: palette, fonts and interface sprites.
    if (!GeneratePalette(outDir)) {
        error = "cannot generate the palette";
        return false;
    }
    if (!GenerateFonts(sourceDir, outDir, error) || !GenerateSprites(sourceDir, outDir, error))
        return false;
    // The terrain tile sets the map is drawn from, at every zoom level.
    if (!GenerateTerrain(outDir) || !GenerateZoomedTerrain(outDir)) {
        error = "cannot generate the terrain tile sets";
        return false;
    }
    // The map editor's tool pictures read the terrain sets and the craters of
    // the effects.
    if (!GenerateEffects(outDir)) {
        error = "cannot generate the effect animations";
        return false;
    }
    if (!GenerateEditorButtons(sourceDir, outDir, error)) return false;
    std::vector<NationOob> nations;
    for (const BuiltOob& b : built)
        nations.push_back({b.code, b.file.get()});
    // Each unit type's photograph.
    if (!GeneratePhotos(outDir, nations)) {
        error = "cannot generate the unit photographs";
        return false;
    }
    // The theatre maps and the front buttons of the long campaign's CHOOSE
    // FRONT.
    if (!GenerateChooseFrontArt(sourceDir, outDir, error)) return false;
    // Which unit types carry a turret of their own picture.
    TurretTypes turrets;
    if (!ReadTurretTypes(sourceDir, built, turrets, error)) return false;
    if (!GenerateFootUnitIcons(outDir, error) ||
        !GenerateUnitIcons(nations, turrets, outDir, error) ||
        !GenerateObjectiveFlags(outDir, error))
        return false;
    // What the launcher reads: nation names, the factory set of orders of
    // battle, its tab pictures and manual pages.
    return GenerateLauncherFiles(sourceDir, outDir, error);
}

} // namespace starter
