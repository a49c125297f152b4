// The game's settings file "\game data\QUILLGAME.INI": installation-wide
// options that the launcher writes and the game only reads (keys, defaults
// and bounds: common/settingskeys.h).
#pragma once

#include <cstdint>

// [graphics]
extern uint16_t gUnitMoveDelay;     // ms between the steps of a moving unit, at least 5
extern int32_t gGraphDelay;         // frame period of sprite animations in ms
extern int16_t gShellExpDelayMulti; // repeats of an explosion animation's frames
extern int16_t gDefaultSpeed;       // speed of the shot animation
extern int16_t gDefaultShotDelay;   // delay of the shot animation
extern int16_t gMissilesSpeed;      // speed of missile shots
extern int16_t gMGSpeed;            // speed of machine-gun bursts
extern int16_t gMGShotDelay;        // delay of machine-gun bursts
extern int32_t gBattleSoundsLevel;  // music volume in hundredths of a decibel
extern uint8_t gUseWindowsCrossHair;
// [screen]
extern int32_t gCheckForTaskbar;
extern int32_t gScreenWidth; // requested screen width
extern int32_t gDesktopMode; // 2: use the desktop's size
extern uint8_t gUseDXInWindows;
extern uint8_t gFullScreen;
extern uint8_t gShowIntro;
extern uint8_t gUseLargeFont;
extern int32_t gWindowScale; // the picture's enlargement: 0 the largest that fits, 1..8 fixed
// [debug]
extern uint8_t gBuildAllTer;
extern uint8_t gDebugFileOn;
extern uint8_t gCheatOn;
// [game]
extern int16_t gAIAdjustPercent;
extern uint8_t gShowBlastCircles;
extern int32_t gScrollSensitivity;
extern int32_t gScrollSpeed;
extern int16_t gShotgunPercent;
extern int16_t gShowIDNos;
extern int16_t gInterfaceClick;
extern int32_t gDelayAdjust;
extern int16_t gRangeCode;
// The nations and date a new battle starts with (the battle state takes them
// from here).
extern uint8_t gSettingsNation[2]; // ZRQPlayer0, ZRQPlayer1
extern int32_t gSettingsMonth;     // ZRQScenarioMonth, 1..12
extern int32_t gSettingsYear;      // ZRQScenarioYear, 30..46

// Reads [graphics], [screen] and [debug], then [game].
void LoadDisplaySettings();
// Reads [game], with the nations and date of a new battle.
void LoadGameIniSettings();
