/*
 * Drives NationIconIndex from one table of nation, set, date and expected frame. The function
 * takes just the nation and the set; the date reaches it through gScenario, so every row stores
 * its month and year there before the call.
 */
#include "battle/rules/nationicons.h"

#include "data/scenario.h"

#include <gtest/gtest.h>

// The marks by set, with the nations whose marks change with the date at
// both ends of their windows.
TEST(NationIcons, MarksFollowTheNationTheSetAndTheDate) {
    // Rows come in pairs around a change of date: nation 16 in set 1 gives 18 up to 3/33 and 28
    // from 4/33. Sets 0 and 4 lie outside the range and give 65535.
    struct Case {
        int nation, set, month, year;
        int frame;
    } cases[] = {
        {12, 1, 6, 43, 73},    {12, 3, 6, 43, 12},    {12, 2, 6, 43, 9712}, {16, 1, 1, 30, 18},
        {16, 1, 3, 33, 18},    {16, 1, 4, 33, 28},    {16, 3, 8, 35, 3},    {16, 1, 9, 35, 13},
        {16, 3, 9, 35, 0},     {6, 1, 6, 40, 43},     {6, 1, 7, 40, 53},    {6, 3, 6, 44, 8},
        {6, 3, 7, 44, 6},      {20, 1, 5, 41, 213},   {20, 1, 6, 41, 218},  {33, 1, 12, 36, 133},
        {33, 3, 1, 37, 33},    {32, 1, 3, 31, 163},   {32, 1, 4, 31, 173},  {19, 1, 1, 42, 592},
        {30, 3, 1, 42, 104},   {43, 1, 1, 42, 228},   {43, 3, 1, 42, 43},   {43, 2, 1, 42, 9743},
        {51, 1, 1, 42, 228},   {51, 3, 1, 42, 105},   {255, 1, 1, 42, 228}, {-1, 3, 1, 42, 43},
        {12, 0, 1, 42, 65535}, {12, 4, 1, 42, 65535},
    };
    for (const Case& c : cases) {
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        EXPECT_EQ(NationIconIndex(c.nation, c.set), c.frame)
            << c.nation << " set " << c.set << " " << c.month << "/" << c.year;
    }
}
