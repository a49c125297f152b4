// What the campaign's message and summary pages share: the photographs'
// columns, the one CONTINUE button at the page's foot and the wait for it,
// and text kept clear of the right column of photographs.
#pragma once

#include <cstdint>

// The x of the left and right columns of photographs on a page.
constexpr int16_t kLeftPhotoColumn = 50;
constexpr int16_t kRightPhotoColumn = 430;

// Two different random sets of photographs (drawn by the view's generator),
// one in each column.
void DrawPhotoColumns();
// The button menu at (124, 378) with "CONTINUE" (id 1) at (270, 400) and its
// help, on the page's status line.
void AddContinueButton();
// Shows the page until CONTINUE, another button or Esc is pressed, then
// closes the menu and forgets the clicks.
void WaitForContinue();
// Prints `text` at (x, y) of the page, moved left as far as it must to end
// before the right column of photographs.
void PrintBeforeRightColumn(int16_t x, int16_t y, const char* text);
