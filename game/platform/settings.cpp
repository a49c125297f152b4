#include "settings.h"

#include "gamefolder.h"
#include "ini.h"
#include "scenario.h"

uint16_t gUnitMoveDelay = 50;
int32_t gGraphDelay = 20;
int16_t gShellExpDelayMulti = 3;
int16_t gDefaultSpeed = 30;
int16_t gDefaultShotDelay = 5;
int16_t gMissilesSpeed = 7;
int16_t gMGSpeed = 45;
int16_t gMGShotDelay = 2;
int32_t gBattleSoundsLevel = -600;
uint8_t gUseWindowsCrossHair = 0;
int32_t gCheckForTaskbar = 1;
int32_t gScreenWidth = 640;
int32_t gDesktopMode = 0;
uint8_t gUseDXInWindows = 0;
uint8_t gFullScreen = 0;
uint8_t gShowIntro = 0;
uint8_t gUseLargeFont = 0;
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

namespace {

constexpr const char* kSettingsFile = "\\game data\\QUILLGAME.INI";

// A flag is on only when its value is exactly 1.
uint8_t Flag(const zr::IniDocument& ini, const char* section, const char* key) {
    return ini.GetInt(section, key, 0) == 1 ? 1 : 0;
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

} // namespace

void LoadDisplaySettings() {
    zr::IniDocument ini = zr::IniLoad(GamePath(kSettingsFile));
    gUnitMoveDelay = static_cast<uint16_t>(ini.GetInt("graphics", "UnitMoveDelay", 50));
    if (gUnitMoveDelay < 5) gUnitMoveDelay = 5;
    gCheckForTaskbar = ini.GetInt("screen", "CheckForTaskbar", 1);
    gGraphDelay = ini.GetInt("graphics", "Graphdelay", 20);
    gShellExpDelayMulti = static_cast<int16_t>(ini.GetInt("graphics", "ShellExpDelayMulti", 3));
    gDefaultSpeed = static_cast<int16_t>(ini.GetInt("graphics", "Defaultspeed", 30));
    gDefaultShotDelay = static_cast<int16_t>(ini.GetInt("graphics", "DefaultshotDelay", 5));
    gMissilesSpeed = static_cast<int16_t>(ini.GetInt("graphics", "MissilesSpeed", 7));
    gMGSpeed = static_cast<int16_t>(ini.GetInt("graphics", "MGspeed", 45));
    gMGShotDelay = static_cast<int16_t>(ini.GetInt("graphics", "MGshotDelay", 2));
    gBattleSoundsLevel = ini.GetInt("graphics", "BattleSoundsLevel", -600);
    gScreenWidth = 640;
    gScreenWidth = ini.GetInt("screen", "ScreenWidth", 640);
    gDesktopMode = gScreenWidth > 9000 ? 2 : 0;
    gUseWindowsCrossHair = Flag(ini, "graphics", "UseWindowsCrossHairIcon");
    gUseDXInWindows = Flag(ini, "screen", "UseDXInWindows");
    gFullScreen = Flag(ini, "screen", "LaunchInFullScreen");
    gShowIntro = Flag(ini, "screen", "ShowIntro");
    gBuildAllTer = Flag(ini, "debug", "FLAGBuildAllTer");
    gDebugFileOn = Flag(ini, "debug", "FLAGDebugFileOn");
    gCheatOn = Flag(ini, "debug", "FLAGCheatOn");
    gUseLargeFont = Flag(ini, "screen", "UseLargeFont");
    LoadGameIniSettings();
}

void LoadGameIniSettings() {
    zr::IniDocument ini = zr::IniLoad(GamePath(kSettingsFile));
    gAIAdjustPercent = static_cast<int16_t>(ini.GetInt("game", "AIAdjustPercent", 0));
    if (gAIAdjustPercent < 0) gAIAdjustPercent = 0;
    gShowBlastCircles = Flag(ini, "game", "ShowBlastCircles");
    gScrollSensitivity = ini.GetInt("game", "ScrollSensitivity", 12);
    gScrollSpeed = ini.GetInt("game", "ScrollSpeed", 500);
    gShotgunPercent = static_cast<int16_t>(ini.GetInt("game", "ZRQShotgunpercent", 50));
    gShowIDNos = Flag(ini, "game", "ZRQShowIDNos");
    gInterfaceClick = static_cast<int16_t>(ini.GetInt("game", "ZRQInterfaceClick", 1));
    gDelayAdjust = ini.GetInt("game", "DelayAdjust", 0);
    gRangeCode = static_cast<int16_t>(ini.GetInt("game", "ZRQRangeCode", 0));
    gScenario.nation[0] = static_cast<uint8_t>(ini.GetInt("game", "ZRQPlayer0", 7));
    gScenario.nation[1] = static_cast<uint8_t>(ini.GetInt("game", "ZRQPlayer1", 11));
    gScenario.month = static_cast<uint8_t>(Clamp(ini.GetInt("game", "ZRQScenarioMonth", 5), 1, 12));
    gScenario.year = static_cast<uint8_t>(Clamp(ini.GetInt("game", "ZRQScenarioYear", 70), 30, 46));
}
