#include "shell/core/initgame.h"

#include "common/safefile.h"
#include "data/aitables.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/filekeys.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/uniticons.h"
#include "data/usercampaign.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapstatusline.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/palcycle.h"
#include "platform/settings.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/core/soundlist.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int32_t PreferredMapWidth() {
    const int16_t w = gPref[kPrefMapWidth];
    return w >= 20 && w <= 160 ? w : 160;
}

int32_t PreferredMapHeight() {
    const int16_t h = gPref[kPrefMapHeight];
    return h >= 20 && h <= 200 ? h : 200;
}

void StartDebugLog() {
    // The line, then an empty line; the file is made afresh beside and
    // renamed into place, so a link planted there is replaced, never written
    // through (unsafe input otherwise).
    static constexpr char kStarted[] = "Debug run started\n\n";
    zr::WriteFileAtomic(GamePath("debug.txt"), kStarted, sizeof kStarted - 1);
}

void EnsurePbemSecurityFile() {
    std::FILE* f = zr::OpenOwnRegularFile(GamePath(kPbemSecurityFile));
    if (f) {
        std::fclose(f);
        ResetSecurityFileTime();
        return;
    }
    InitPbemSecurityFile();
    ResetSecurityFileTime();
}

namespace {

void InitGameSteps(bool makeSecurityFile) {
    // The whole battle state idle: units, formations, leaders, map objects,
    // hexes, caches, the scenario header and the battle work block.
    ClearBattleState();
    gShowUnitLabels = 1;
    gMiniMapOff = 0;
    gPBEMMode = 0;
    gUrbanisation = -1;
    if (gDebugFileOn == 1) StartDebugLog();

    gScenario.preparedScenario = 0;
    gScenario.header472 = 0;
    gScenario.mapBattlesFought = 0;
    gScenario.artilleryPenalty[0] = gScenario.artilleryPenalty[1] = 0;
    gScenario.timedObjective = 0;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    gSidesLocked = 0;
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gEditorPurchase = 0;

    // Fonts, sprite archives, palette, preferences (read and written back),
    // leader names and rank titles; a failure ends the process.
    LoadStartupResources();
    // The hull and turret sprites of every icon slot, which units are drawn
    // with and which the rules read for a turret; the game cannot place a
    // unit without them.
    std::string iconTableError;
    if (!LoadInstalledIconSlotTable(iconTableError))
        FatalExit(4, (std::string("Icon slot table not loaded: ") + kIconSlotTablePath + ": " +
                      iconTableError + "\n")
                         .c_str());
    LoadFileKeySettings();
    StartPaletteCycleTimer();
    SalApplySetting();

    gMaxX = PreferredMapWidth();
    gMaxY = PreferredMapHeight();
    ResetMapView();
    InstallMapStatusLine();

    // One order of battle in the caches. A missing or damaged file leaves
    // the caches empty; the battle set-up loads its nations again.
    LoadNationOob(12);

    // Defaults of a new battle.
    gAlliedBuy = 0;
    gWideRiver = 0;
    gBeach = 0;
    gEditorMode = 0;
    gBatchPhase = 0;
    gPreviewPanelX = 210;
    gPreviewPanelY = 120;
    gPreviewPhotoX = 240;
    gPreviewPhotoY = 40;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 16;
    gScenario.season = 1;
    gBaseGroundType = 1;
    gPbemState = PbemState{};
    std::memset(gEmail.password, 0, sizeof gEmail.password);
    gTournamentGame = 0;
    gRangeCode = 0;
    gShowIDNos = 0;
    std::memset(gScenario.locationName, 0, 30);
    ClearUserCampaign();
    gUsrCampNum = 0;
    gMiniOriginX = 0;
    gMiniOriginY = 0;

    // The map and both sides empty, every op-fire filter cleared.
    ClearAllOpFireFilters();

    gRandomRiver = 0;
    gWaterCondition = 0;
    gTimeOfDay = 5;
    gUrbanisationOverride = -1;
    gUrbanisation = -1;
    gBogDivisor = 60;

    if (makeSecurityFile) EnsurePbemSecurityFile();
    gMaxX = PreferredMapWidth();

    // The configured nations and date of the next battle, and the
    // interface options.
    LoadGameIniSettings();
    SetBattleDefaultsFromSettings();
    gShowMapTexts = 1;
    LoadColourCycleTable();
    gMech[0] = gMech[1] = 0;

    InstallSoundListHooks();
}

} // namespace

void InitGame() {
    InitGameSteps(true);
}

void InitGameWithoutSecurityFile() {
    InitGameSteps(false);
}
