// The pieces every list of the mission planner's side panel is built from:
// row buttons that follow one another, marked buttons, the row caption
// style, the page buttons and the air entry and exit zone buttons around
// the map pane.
#pragma once

#include <cstdint>

// Frames of "menubut1.shp" and "menubut3.shp" the lists use.
constexpr int16_t kRowCaptionFrame = 40;
constexpr int16_t kShiftFrame = 10;
constexpr int kFirstRowY = 30;
constexpr int kRowX = 14;

int FrameWidth(void* sheet, int16_t frame);
int FrameHeight(void* sheet, int16_t frame);
// The height of a list row: the caption frame's.
int PlannerRowHeight();
// Marks a button of gMenu: style 2 (chosen) or 4 (shown disabled).
void MarkButton(int16_t id, int32_t style);
// Adds a shape button at x and returns where the next one starts.
int AddRowButton(int16_t id, int x, int y, void* sheet, int16_t frame, const char* caption);
// The row captions start a little inside their frame, left aligned.
void UseRowCaptionStyle();
// "First page" below the last row when the list does not start at its
// first unit; "Next page" below that when more units follow.
void AddPageButtons(int rows, int16_t firstRow, bool nextPage);
// The help of a row's shift button: start or cancel the shift.
void SetShiftHelp(int16_t id, bool shifted, const char* letters, int position, const char* name);
// The mission button a unit's order marks: bombard, smoke or cluster
// munitions; 0 for none.
int16_t MissionButtonBase(int16_t target);
// The entry and exit buttons of zones 1, 2, 3, 5, 6 and 7 on the map
// pane's edges, the current ones marked.
void DrawZoneButtons();
