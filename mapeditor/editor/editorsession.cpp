#include "mapeditor/editor/editorsession.h"

#include <cstdio>
#include <cstring>

#include "common/ini.h"
#include "common/safefile.h"
#include "common/settingskeys.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "mapeditor/editor/undoring.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/palcycle.h"
#include "platform/settings.h"
#include "platform/toolkit/startup.h"

namespace {

constexpr int kLocationNameBytes = 30;

int WithinOr(int value, int lo, int hi, int otherwise) {
    return value < lo || value > hi ? otherwise : value;
}

} // namespace

void ReadEditorGameSettings() {
    LoadGameIniSettings();
    // The editor scrolls by keys of its own: its edge band defaults to 10
    // pixels, and its pause after a scroll step is "gScrollSpeed" (100 ms),
    // not the game's ScrollSpeed. The month and year are whole numbers here,
    // held to their bounds, not the game's bytes.
    const zr::IniDocument ini = zr::IniLoad(GamePath(zr::kSettingsFile));
    gScrollSensitivity = ini.GetInt("game", "ScrollSensitivity", 10);
    gScrollSpeed = ini.GetInt("game", "gScrollSpeed", 100);
    const int month = ini.GetInt("game", "ZRQScenarioMonth", 5);
    const int year = ini.GetInt("game", "ZRQScenarioYear", 70);
    gScenario.nation[0] = gSettingsNation[0];
    gScenario.nation[1] = gSettingsNation[1];
    gScenario.month = uint8_t(WithinOr(month, 1, 12, month < 1 ? 1 : 12));
    gScenario.year = uint8_t(WithinOr(year, 30, 46, year < 30 ? 30 : 46));
}

void SetEditorMapSizeFromPreferences() {
    gMaxX = WithinOr(gPref[kEditorMapWidthPref], 20, kMapMaxX, kMapMaxX);
    gMaxY = WithinOr(gPref[kEditorMapHeightPref], 20, kMapMaxY, kMapMaxY);
}

void ResetEditorSession() {
    gUrbanisation = -1;
    gUrbanisationOverride = -1;
    gRoadCode = 0;
    gTerrainModCode = 0;
    gEditorMode = 0;
    gTournamentGame = 0;
    std::memset(gScenario.locationName, 0, kLocationNameBytes);
    ResetLastGenerationRecord();
    ResetUndoRing();
    // With the diagnostic file on, each run starts it empty: what an earlier
    // run of the game or the editor wrote there goes.
    // The empty file is made beside it and renamed into place: a link
    // planted there is replaced, never written through.
    if (gDebugFileOn == 1) zr::WriteFileAtomic(GamePath("debug.txt"), "", 0);
    // Fonts, sprite archives, palette, preferences, leader names and rank
    // titles; a failure ends the process.
    LoadStartupResources();
    StartPaletteCycleTimer();
    SalApplySetting();
    SetEditorMapSizeFromPreferences();
    ResetMapView();
    LoadNationOob(12);
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    gBaseGroundType = 1;
    gScenario.season = 1;
    ClearMap();
    SetEditorMapSizeFromPreferences();
    ReadEditorGameSettings();
    gShowMapTexts = 1;
    LoadColourCycleTable();
}
