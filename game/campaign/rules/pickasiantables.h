// The month-by-month lists of the war against Japan: where Japan fought
// each of its opponents, month by month, and the steps of the Australian
// campaigns in New Guinea and Borneo. The pickers of pickasian.cpp read
// them; each list reads like the war's chronology, one row a window.
#pragma once

#include "campaign/rules/pickdraws.h"

#include <cstddef>
#include <cstdint>

namespace asianpicks {

// Burma and Malaya against the British and the Indians (first row that
// holds; any other month keeps Far East Asia).
inline constexpr MonthPick kBritishFront[] = {
    {12, 41, 12, 41, 105}, // Hong Kong
    {1, 42, 2, 42, 74},    // Malaya and Singapore
    {3, 42, 8, 42, 75},    // the retreat from Burma
    {9, 42, 12, 42, 76},   // the first Arakan
    {1, 43, 6, 43, 80},    // the Chindits and Arakan
    {7, 43, 12, 43, 81},   // the second Arakan
    {1, 44, 5, 44, 82},    // Imphal and Kohima
    {6, 44, 10, 45, 83},   // the reconquest of Burma
};

// The Americans: the Philippines, the South Pacific, New Guinea and
// Okinawa (any other month keeps the Central Pacific).
inline constexpr MonthPick kAmericanFront[] = {
    {1, 30, 12, 41, 11}, {1, 42, 1, 42, 115},  {2, 42, 3, 42, 116}, {4, 42, 5, 42, 117},
    {6, 42, 10, 42, 5},  {11, 42, 12, 42, 77}, {1, 43, 5, 43, 78},  {6, 43, 12, 43, 79},
    {1, 44, 5, 44, 85},  {6, 44, 6, 44, 96},   {7, 44, 9, 44, 85},  {10, 44, 12, 44, 86},
    {1, 45, 3, 45, 11},  {4, 45, 6, 45, 101},  {7, 45, 10, 45, 11},
};

// The Marines' island war (any other month, such as 4/45, keeps Far East
// Asia).
inline constexpr MonthPick kMarineFront[] = {
    {1, 30, 11, 41, 11},  {12, 41, 12, 41, 90}, {1, 42, 7, 42, 4},   {8, 42, 12, 42, 87},
    {1, 43, 2, 43, 88},   {3, 43, 3, 43, 89},   {4, 43, 4, 43, 90},  {5, 43, 10, 43, 91},
    {11, 43, 11, 43, 92}, {12, 43, 12, 43, 93}, {1, 44, 1, 44, 94},  {2, 44, 6, 44, 96},
    {7, 44, 8, 44, 97},   {9, 44, 9, 44, 98},   {10, 44, 1, 45, 99}, {2, 45, 3, 45, 100},
    {5, 45, 6, 45, 101},  {7, 45, 10, 45, 102},
};

// Thailand by a roll of RollDie (16): the roll's region, index roll - 1.
inline constexpr int16_t kThaiRegionByRoll[16] = {134, 83, 86, 81, 81, 82, 82, 82,
                                                  74,  74, 74, 11, 11, 11, 6,  6};

// A step of a list that applies every row whose window holds, in order,
// each replacing what the rows before it set. A step may be gated: it then
// runs only when its die roll or draw passes, and an "otherwise" step runs
// when the gate of the step before it failed.
enum class StepGate : uint8_t {
    kAlways,
    kDieIsOne,  // RollDie (value) = 1
    kDrawAbove, // d > value
    kDrawBelow, // d < value
    kOtherwise, // the step before held its window and its gate failed
};

struct Window {
    uint8_t fromMonth, fromYear, toMonth, toYear;
};

inline constexpr int16_t kKeepRegion = -1;
inline constexpr int8_t kKeepUrbanisation = -1;

struct MonthStep {
    Window when;
    StepGate gate = StepGate::kAlways;
    uint8_t gateValue = 0;
    int16_t region = kKeepRegion; // kKeepRegion: unchanged
    uint8_t regionSpread = 0;     // region + Random (spread) when above 0
    PlaceName name = "";          // "": unchanged
    int8_t urbanisation = kKeepUrbanisation;
    uint8_t urbanSpread = 0; // urbanisation + Random (spread) when above 0
    uint8_t climate = 0;     // 0: unchanged
};

using enum StepGate;

// The Canadians: Hong Kong, the Aleutians, else the South Pacific.
inline constexpr MonthStep kCanadianSteps[] = {
    {.when = {12, 41, 12, 41}, .region = 105},
    {.when = {12, 41, 12, 41},
     .gate = kDrawAbove,
     .gateValue = 50,
     .region = 238,
     .name = "Nai Chong Gap, Hong Kong",
     .urbanisation = 5},
    {.when = {1, 42, 10, 45}, .region = 5},
    {.when = {1, 43, 8, 43}, .region = 90},
    {.when = {8, 43, 8, 43}, .name = "Kiska, Aleutians"},
};

// The Australians and New Zealanders before and beside the month steps:
// Malaya, Rabaul, Singapore and New Guinea.
inline constexpr MonthStep kAnzacSteps[] = {
    {.when = {1, 42, 2, 42}, .region = 74},
    {.when = {1, 42, 1, 42},
     .gate = kDrawAbove,
     .gateValue = 60,
     .region = 238,
     .name = "Rabaul, New Britain",
     .urbanisation = 1},
    {.when = {2, 42, 2, 42},
     .gate = kDrawAbove,
     .gateValue = 50,
     .region = 74,
     .name = "Singapore",
     .urbanisation = 7,
     .urbanSpread = 2},
    {.when = {11, 42, 12, 44}, .region = 77},
    {.when = {11, 42, 12, 44}, .gate = kDrawAbove, .gateValue = 66, .region = 78},
    {.when = {11, 42, 12, 44}, .gate = kDrawAbove, .gateValue = 66, .region = 79},
    {.when = {11, 42, 12, 44}, .gate = kDrawAbove, .gateValue = 66, .region = 85},
};

// The months of 6/42..9/45 that have a battle of their own: Kokoda, Milne
// Bay, Buna and Wau, the Salamaua ridges, the Ramu valley, the islands and
// Borneo.
inline constexpr Window kAnzacMonthStepWindow = {6, 42, 9, 45};
inline constexpr MonthStep kAnzacMonthSteps[] = {
    {.when = {7, 42, 7, 42}, .region = 250, .name = "Kokoda", .urbanisation = 3, .urbanSpread = 2},
    {.when = {8, 42, 8, 42}, .region = 238, .name = "Milne Bay", .urbanisation = 1},
    {.when = {9, 42, 9, 42},
     .gate = kDrawAbove,
     .gateValue = 50,
     .name = "Port Moresby",
     .urbanisation = 4,
     .urbanSpread = 2},
    {.when = {10, 42, 10, 42}, .region = 250, .name = "Kokoda Trail"},
    {.when = {11, 42, 11, 42}, .region = 250, .name = "Kokoda Trail"},
    {.when = {11, 42, 11, 42},
     .gate = kDieIsOne,
     .gateValue = 3,
     .name = "Kokoda",
     .urbanisation = 3,
     .urbanSpread = 2},
    {.when = {12, 42, 1, 43}, .region = 77, .regionSpread = 2, .name = "Buna"},
    {.when = {1, 43, 1, 43}, .region = 77, .regionSpread = 2, .name = "Wau"},
    {.when = {4, 43, 8, 43}, .region = 238, .urbanisation = 1},
    {.when = {4, 43, 4, 43}, .name = "Pimple/Green Hill, Papua", .urbanisation = 1},
    {.when = {5, 43, 5, 43},
     .gate = kDrawBelow,
     .gateValue = 51,
     .name = "Komiatum Ridge, Papua",
     .urbanisation = 1},
    {.when = {5, 43, 5, 43}, .gate = kOtherwise, .name = "Bobdubi Ridge, Papua", .urbanisation = 0},
    {.when = {6, 43, 6, 43}, .name = "Lababia Ridge, Papua", .urbanisation = 1},
    {.when = {7, 43, 7, 43},
     .region = 239,
     .name = "Mount Tambu, Papua",
     .urbanisation = 0,
     .climate = 99},
    {.when = {8, 43, 8, 43}, .name = "Bobdubi-Salamaua track, Papua", .urbanisation = 2},
    {.when = {1, 44, 1, 44},
     .region = 239,
     .name = "Shaggy Ridge, Ramu Valley",
     .urbanisation = 0,
     .climate = 99},
    {.when = {2, 44, 2, 44},
     .gate = kDieIsOne,
     .gateValue = 3,
     .region = 93,
     .name = "Bougainville - Green Islands"},
    {.when = {1, 45, 2, 45}, .region = 93},
    {.when = {1, 45, 2, 45}, .gate = kDrawAbove, .gateValue = 50, .region = 94},
    {.when = {1, 45, 2, 45}, .gate = kDrawAbove, .gateValue = 70, .region = 91},
    {.when = {3, 45, 3, 45}, .region = 87, .name = "Tarakan Island, Borneo"},
    {.when = {3, 45, 3, 45},
     .gate = kDrawAbove,
     .gateValue = 75,
     .name = "Tarakan township, Borneo",
     .urbanisation = 5},
    {.when = {4, 45, 10, 45}, .region = 73},
    {.when = {6, 45, 6, 45},
     .gate = kDieIsOne,
     .gateValue = 3,
     .region = 73,
     .name = "Borneo - Brunei Bay"},
    {.when = {7, 45, 7, 45}, .gate = kDieIsOne, .gateValue = 3, .region = 73, .name = "Balikpapan"},
};

// Runs the steps whose window holds the battle date, in order, and returns
// the region as the last of them left it (`region` when none set one).
int ApplyMonthSteps(const MonthStep* steps, size_t count, int region);
template <size_t N> int ApplyMonthSteps(const MonthStep (&steps)[N], int region) {
    return ApplyMonthSteps(steps, N, region);
}

} // namespace asianpicks
