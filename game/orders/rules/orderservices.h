// Services of the orders phase that the unit tables and transports call.
// Each stands here in its smallest working form until the orders phase that
// owns it is built.
#pragma once

#include <cstdint>

// 1 while the deployment screen runs: spotting waits until the battle starts.
extern uint8_t gDeployScreenActive;
// The side giving orders, 0 or 1.
extern int16_t gOrdersSide;
// Clears the mark byte of every hex.
void ClearHexMarks();
// A button's draw callback: the highlight inks of the option buttons in the
// six text colour tables.
struct MenuButton;
void SetOptionButtonInks(MenuButton* button);

// The whole ID-tag layer: a tag on the hex of every unit in play, none for the rest.
void RefreshUnitTagMarkers();
// Every victory objective in the unit's hex becomes its side's.
void CaptureObjectiveAtUnit(int unit);

// The movement cost of the unit entering the hex; 19999 for a hex it cannot
// enter. Stands here as 19999 for an impassable hex or one off the map, else 1.
constexpr int kImpassableCost = 19999;
int MoveCostToHex(int x, int y, int unit, int mode);
// Moves the unit one hex towards (x, y) with every effect of movement;
// non-zero when the move was made. Makes no move for now.
int MoveUnitTowards(int x, int y, int unit, int mode, int a, int b, int c);
// Experience for a shot that hit (large) or any shot (small), shared with
// the unit's leader. Add nothing for now.
void AddExperienceLarge(int unit);
void AddExperienceSmall(int unit);
