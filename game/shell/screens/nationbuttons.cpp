/*
 * Turns a fixed table of nations into flag buttons on a menu. The adding loop walks the table in
 * order, asks the date test about each row and skips those outside their months. The icon frame is
 * worked out from the nation code on each call, so the table holds no frame numbers.
 */
#include "shell/screens/nationbuttons.h"

#include "battle/rules/nationicons.h"
#include "data/scenario.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/statusline.h"

// Rows that give {} get zeroed windows and so have no date limit. Years are two digits: {10, 43,
// 4, 45} runs from month 10 of 43 to month 4 of 45.
const NationButton kNationButtons[kNationButtonCount] = {
    {14, 12, 75, 78, "USA", {}},
    {15, 13, 120, 78, "USMC", {}},
    {9, 7, 165, 78, "Great Britain", {}},
    {8, 6, 210, 78, "France", {}},
    {2, 16, 255, 78, "Germany", {}},
    {13, 11, 300, 78, "Russia", {}},
    {32, 30, 345, 78, "Canada", {}},
    {43, 20, 390, 78, "Yugoslavia", {}},
    {36, 34, 435, 78, "Italy", {}},
    {6, 4, 480, 78, "Italian Social Republic", {{10, 43, 4, 45}}},
    {41, 39, 525, 78, "Romania", {}},
    {23, 21, 75, 108, "Nationalist China", {}},
    {21, 3, 120, 108, "Manchukuo", {{3, 32, 8, 45}}},
    {17, 15, 165, 108, "ANZAC", {}},
    {10, 8, 210, 108, "Vichy France", {{7, 40, 4, 43}}},
    {29, 27, 255, 108, "Belgium", {}},
    {35, 33, 300, 108, "Nationalist Spain", {{7, 36, 12, 46}}},
    {34, 32, 345, 108, "Republican Spain", {{1, 30, 4, 39}}},
    {4, 2, 390, 108, "Poland", {}},
    {39, 37, 435, 108, "Czechoslovakia", {{1, 30, 3, 39}, {1, 42, 12, 46}}},
    {3, 1, 480, 108, "Slovak Republic", {{4, 39, 10, 43}}},
    {30, 28, 525, 108, "Netherlands", {}},
    {20, 18, 75, 138, "India", {}},
    {7, 5, 120, 138, "Japan", {}},
    {16, 14, 165, 138, "Chinese Communists", {}},
    {55, 41, 210, 138, "Thailand", {}},
    {66, 35, 255, 138, "Finland", {}},
    {67, 36, 300, 138, "Sweden", {}},
    {31, 29, 345, 138, "Norway", {}},
    {88, 19, 390, 138, "Bulgaria", {}},
    {11, 9, 435, 138, "LWP", {{5, 42, 12, 46}}},
    {33, 31, 480, 138, "Greece", {}},
    {40, 38, 525, 138, "Hungary", {}},
    {45, 43, 255, 168, "Red", {}},
    {44, 40, 300, 168, "Green", {}},
    {46, 42, 345, 168, "Blue", {}},
};

bool IsNationButtonShown(const NationButton& b) {
    // Only the first window decides whether a row is limited, so a single window must go in slot
    // 0; one placed in slot 1 alone would be ignored.
    if (b.windows[0].month1 == 0) return true;
    for (const DateWindow& w : b.windows)
        if (w.month1 != 0 && IsDateBetween(w.month1, w.year1, w.month2, w.year2)) return true;
    return false;
}

void AddNationButtons(ButtonMenu* menu, void* sheet) {
    for (const NationButton& b : kNationButtons) {
        // Places are fixed, so a hidden nation leaves a gap and the others stay put.
        if (!IsNationButtonShown(b)) continue;
        AddShapeButtonFrames(menu, b.id, b.x, b.y, sheet, int16_t(NationIconIndex(b.nation, 1)), 0);
        SetButtonHelp(b.id, "%s", b.help);
    }
}
