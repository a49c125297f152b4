/*
 * Holds the installation's options in global variables and fills them from the settings file.
 * Every value passes through one reader and is then narrowed to its variable's type.
 * LoadDisplaySettings finishes by calling LoadGameIniSettings, which can also run alone to refresh
 * just the [game] values. Loading only stores numbers; the screen and its buffers change when the
 * layout code runs afterwards.
 */
#include "platform/settings.h"

#include "common/ini.h"
#include "common/settingskeys.h"
#include "platform/gamefolder.h"

// The values given here and below stand until the first load replaces them.
uint16_t gUnitMoveDelay = 50;
int32_t gGraphDelay = 20;
int16_t gShellExpDelayMulti = 3;
int16_t gDefaultSpeed = 30;
int16_t gDefaultShotDelay = 5;
int16_t gMissilesSpeed = 7;
int16_t gMGSpeed = 45;
int16_t gMGShotDelay = 2;
// Serves as the base that SoundVolume lowers: at volume level 2 the music plays at -600 - 450 * 2
// = -1500.
int32_t gBattleSoundsLevel = -600;
uint8_t gUseWindowsCrossHair = 0;
int32_t gCheckForTaskbar = 1;
int32_t gScreenWidth = 640;
int32_t gDesktopMode = 0;
uint8_t gUseDXInWindows = 0;
uint8_t gFullScreen = 0;
uint8_t gShowIntro = 0;
uint8_t gUseLargeFont = 0;
int32_t gWindowScale = 0;
uint8_t gBuildAllTer = 0;
uint8_t gDebugFileOn = 0;
uint8_t gCheatOn = 0;
int16_t gAIAdjustPercent = 0;
uint8_t gShowBlastCircles = 0;
int32_t gScrollSensitivity = 12;
int32_t gScrollSpeed = 500;
int16_t gShotgunPercent = 50;
int16_t gShowIDNos = 0;
int16_t gInterfaceClick = 1;
int32_t gDelayAdjust = 0;
int16_t gRangeCode = 0;

uint8_t gSettingsNation[2] = {7, 11};
int32_t gSettingsMonth = 5;
int32_t gSettingsYear = 46;

namespace {

// The casts in the loaders do not check ranges, so the bounds of a key must fit its variable: 300
// stored in a uint8_t would become 44.
int32_t Read(const zr::IniDocument& ini, const char* section, const char* key) {
    return zr::ReadSetting(ini, section, key);
}

} // namespace

void LoadDisplaySettings() {
    zr::IniDocument ini = zr::IniLoad(GamePath(zr::kSettingsFile));
    gUnitMoveDelay = static_cast<uint16_t>(Read(ini, "graphics", "UnitMoveDelay"));
    gCheckForTaskbar = Read(ini, "screen", "CheckForTaskbar");
    gGraphDelay = Read(ini, "graphics", "Graphdelay");
    gShellExpDelayMulti = static_cast<int16_t>(Read(ini, "graphics", "ShellExpDelayMulti"));
    gDefaultSpeed = static_cast<int16_t>(Read(ini, "graphics", "Defaultspeed"));
    gDefaultShotDelay = static_cast<int16_t>(Read(ini, "graphics", "DefaultshotDelay"));
    gMissilesSpeed = static_cast<int16_t>(Read(ini, "graphics", "MissilesSpeed"));
    gMGSpeed = static_cast<int16_t>(Read(ini, "graphics", "MGspeed"));
    gMGShotDelay = static_cast<int16_t>(Read(ini, "graphics", "MGshotDelay"));
    gBattleSoundsLevel = Read(ini, "graphics", "BattleSoundsLevel");
    // ComputeScreenLayout overwrites this variable with gRequestedWidth, so the width read here
    // affects the layout only if it is copied there first.
    gScreenWidth = Read(ini, "screen", "ScreenWidth");
    // Derived from the width just read, so it must follow that line: 9001 gives 2 and the
    // desktop's size is used, while 9000 gives 0 and is an ordinary request, held to the largest
    // width allowed.
    gDesktopMode = gScreenWidth > 9000 ? 2 : 0;
    gUseWindowsCrossHair = static_cast<uint8_t>(Read(ini, "graphics", "UseWindowsCrossHairIcon"));
    gUseDXInWindows = static_cast<uint8_t>(Read(ini, "screen", "UseDXInWindows"));
    gFullScreen = static_cast<uint8_t>(Read(ini, "screen", "LaunchInFullScreen"));
    gShowIntro = static_cast<uint8_t>(Read(ini, "screen", "ShowIntro"));
    gBuildAllTer = static_cast<uint8_t>(Read(ini, "debug", "FLAGBuildAllTer"));
    gDebugFileOn = static_cast<uint8_t>(Read(ini, "debug", "FLAGDebugFileOn"));
    gCheatOn = static_cast<uint8_t>(Read(ini, "debug", "FLAGCheatOn"));
    gUseLargeFont = static_cast<uint8_t>(Read(ini, "screen", "UseLargeFont"));
    gWindowScale = Read(ini, "screen", "WindowScale");
    LoadGameIniSettings();
}

void LoadGameIniSettings() {
    // The file is loaded again instead of being handed over by LoadDisplaySettings, so a call on
    // its own picks up what the file holds now.
    zr::IniDocument ini = zr::IniLoad(GamePath(zr::kSettingsFile));
    gAIAdjustPercent = static_cast<int16_t>(Read(ini, "game", "AIAdjustPercent"));
    gShowBlastCircles = static_cast<uint8_t>(Read(ini, "game", "ShowBlastCircles"));
    gScrollSensitivity = Read(ini, "game", "ScrollSensitivity");
    gScrollSpeed = Read(ini, "game", "ScrollSpeed");
    gShotgunPercent = static_cast<int16_t>(Read(ini, "game", "ZRQShotgunpercent"));
    gShowIDNos = static_cast<int16_t>(Read(ini, "game", "ZRQShowIDNos"));
    gInterfaceClick = static_cast<int16_t>(Read(ini, "game", "ZRQInterfaceClick"));
    gDelayAdjust = Read(ini, "game", "DelayAdjust");
    gRangeCode = static_cast<int16_t>(Read(ini, "game", "ZRQRangeCode"));
    // The index is the player's number in the key, so the order of the two entries matters.
    gSettingsNation[0] = static_cast<uint8_t>(Read(ini, "game", "ZRQPlayer0"));
    gSettingsNation[1] = static_cast<uint8_t>(Read(ini, "game", "ZRQPlayer1"));
    gSettingsMonth = Read(ini, "game", "ZRQScenarioMonth");
    gSettingsYear = Read(ini, "game", "ZRQScenarioYear");
}
