// The controls that the battle set-up screen and the scenario editor share:
// the player flags, the mission slider with its five positions, the
// visibility stepper, the battle date, the map size and the timed-objective
// buttons, and the battle options both screens set on entry and on leaving.
// Each screen places them with its own ids and positions.
#pragma once

#include <cstdint>

// Frames of "Battle.shp" that both screens draw.
constexpr int kSetupPageFrame = 0;
constexpr int kSetupSliderFrame = 1; // + the mission position
constexpr int kSetupCommandFrame = 8;
constexpr int kSetupOptionFrame = 258;
constexpr int kSetupValueFrame = 274;
constexpr int kSetupUpFrame = 275, kSetupDownFrame = 280;
constexpr int kSetupDateFrame = 292;
constexpr int kSetupTimedFrame = 40; // of "menubut1.shp"

constexpr int16_t kSetupHeadingInk = 240, kSetupValueInk = 13, kSetupPlainInk = 10,
                  kSetupNoteInk = 11;

// Ids both screens give these controls.
constexpr int16_t kSetupMissionId = 170; // .. 174, left to right
constexpr int16_t kSetupPreferencesId = 197;
constexpr int16_t kSetupExitId = 198;
constexpr int16_t kSetupMapSizeId = 209;
constexpr int16_t kSetupPlayerFlagId = 1000; // 1001 player 2
constexpr int16_t kSetupMoreVisibilityId = 1900;
constexpr int16_t kSetupLessVisibilityId = 1901;

constexpr int kMissionPositions = 5;
struct MissionPosition {
    const char* label;
    uint8_t missions[2]; // of player 1 and player 2
};
extern const MissionPosition kMissionPositionTable[kMissionPositions];

// The hot area of a mission position on a screen: x0..x1 over y0..y1.
struct MissionArea {
    int16_t x0, x1;
};

// The name of a player's nation in the nation name table ("Unused" for a
// free code).
const char* SetupNationName(int player);
// The side the computer plays from the two-bit play set (bit 0 player 1,
// bit 1 player 2): 0 gives 2 (none), 1 gives 0, 2 gives 1, 3 gives 3.
uint16_t ComputerSideOfPlaySet(int play);

// The middle panel of the set-up and editor pages, inside its frame.
constexpr int16_t kMiddlePanelLeft = 230, kMiddlePanelRight = 408;
// The blank rows a line of the value font keeps below its letters.
constexpr int16_t kRowsBelowLetters = 2;

// A heading in the value font and the heading ink at (x, y), or higher when
// its letters would reach the control below it, which begins at row
// `controlTop`.
void SetupHeading(int16_t x, int16_t y, const char* text, int16_t controlTop);
// An up or down stepper of the sheet.
void AddSetupStepper(int16_t id, int16_t x, int16_t y, int frame);
// Player p's flag button (1000 + p) at (x, 310) with its help text.
void AddPlayerFlagButton(int player, int16_t x);
// The slider's picture, at (233, 268), ends at this row.
constexpr int16_t kMissionSliderBottom = 298;
// The label of the mission position, the slider and the five hot areas
// over (area.x0, y0)-(area.x1, y1) with their help texts.
void DrawMissionSlider(int position, const MissionArea areas[kMissionPositions], int16_t y0,
                       int16_t y1);
// The buttons both screens act on alike: a nation button gives the
// selected side that nation (`nationChanged` then true), a player flag
// selects the side, a mission position sets both missions. False for any
// other id.
bool ActOnSharedSetupButton(int16_t id, int& side, int& mission, bool& nationChanged);
// The missions of both players for a position.
void ApplyMissionPosition(int position);
// The position of the two missions; -1 for a pair no position gives.
int MissionPositionOf(uint8_t mission1, uint8_t mission2);
// "VISIBILITY", its value box and the two steppers 1900 and 1901.
void DrawVisibilityControl();
// 1900: the visibility + 1 while below `limit`; 1901: - 1 unless it is 1.
// True when the value changed.
bool StepVisibility(int16_t id, int limit);
// The date box and the month and year, without steppers.
void DrawBattleDateBox();
// Button 209 at (x, y) showing the map size, with its help.
void AddMapSizeButton(int16_t x, int16_t y);
// The timed-objective button with the given id at (x, y); the value being
// edited is taken from the scenario header first.
void AddTimedObjectivesButton(int16_t id, int16_t x, int16_t y);
// The next timed-objective value (0, 3 .. 30, then 0), into the header too.
void StepTimedObjectives();
// The battle options both screens start from: no ammunition rule, a random
// map, the computer plays, buys and deploys player 2 only, no purchase
// restriction, purchase mode 1, no river or water feature.
void SetSetupEntryOptions();
// The copy of who plays each side in the PBEM block, as both screens leave
// it: the computer side, both computer flags and the player-control mark.
void WriteSetupPlayerControl();
