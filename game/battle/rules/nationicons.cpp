/*
 * Turns a nation code and the battle's date into picture numbers. The dated marks are searched
 * first, then the undated ones, and a code found in neither table keeps the defaults. For a side's
 * insignia, the code to look up comes from InsigniaNation, which may answer with a substitute that
 * has its own undated row.
 */
#include "battle/rules/nationicons.h"

#include "data/scenario.h"

namespace {

// A mark that holds inside a date window (first and last month included).
struct DatedMark {
    int nation;
    int month1, year1, month2, year2;
    uint16_t flag, insignia;
};

// Tested in this order: Germany's first window before its second.
constexpr DatedMark kDatedMarks[] = {
    {6, 7, 40, 6, 44, 53, 8},    {16, 1, 30, 3, 33, 18, 1},   {16, 4, 33, 8, 35, 28, 3},
    {20, 1, 30, 5, 41, 213, 40}, {32, 1, 30, 3, 31, 163, 30}, {33, 1, 37, 12, 46, 178, 33},
};

struct Mark {
    int nation;
    uint16_t flag, insignia;
};

// The marks outside the windows, and of the nations without windows.
constexpr Mark kMarks[] = {
    {1, 300, 45},  {2, 23, 2},    {3, 108, 19},  {4, 33, 4},    {5, 38, 5},     {6, 43, 6},
    {7, 48, 7},    {8, 43, 6},    {9, 58, 9},    {11, 68, 11},  {12, 73, 12},   {13, 78, 13},
    {14, 83, 14},  {15, 88, 15},  {16, 13, 0},   {18, 103, 18}, {19, 592, 103}, {20, 218, 41},
    {21, 118, 21}, {27, 148, 27}, {28, 153, 28}, {29, 158, 29}, {30, 602, 104}, {31, 168, 31},
    {32, 173, 32}, {33, 133, 24}, {34, 183, 34}, {35, 400, 65}, {36, 405, 66},  {37, 198, 37},
    {38, 203, 38}, {39, 208, 39}, {40, 223, 42}, {41, 345, 54}, {42, 295, 44},  {51, 228, 105},
};

constexpr uint16_t kNoFlag = 228, kNoInsignia = 43;
constexpr int kSecondSideOfOneNation = 51;

} // namespace

// Nation 16 in May 1934 falls in its second window: set 1 gives 28, set 2 gives 9703 and set 3
// gives 3.
uint16_t NationIconIndex(int nation, int set) {
    if (set < 1 || set > 3) return 65535;
    uint16_t flag = kNoFlag, insignia = kNoInsignia;
    bool dated = false;
    for (const DatedMark& m : kDatedMarks)
        if (m.nation == nation && IsDateBetween(m.month1, m.year1, m.month2, m.year2)) {
            flag = m.flag;
            insignia = m.insignia;
            dated = true;
            break;
        }
    // Nations with windows have an undated row too, which would overwrite the dated marks without
    // this test.
    if (!dated)
        for (const Mark& m : kMarks)
            if (m.nation == nation) {
                flag = m.flag;
                insignia = m.insignia;
                break;
            }
    if (set == 1) return flag;
    return set == 2 ? uint16_t(9700 + insignia) : insignia;
}

int InsigniaNation(int side) {
    if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) return kSecondSideOfOneNation;
    // Any side other than 1 reads entry 0, so the index stays in range.
    return gScenario.nation[side == 1 ? 1 : 0];
}
