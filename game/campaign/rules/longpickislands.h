// The island war in the Pacific month by month, as the pickers of the USA
// and the Marines tell it: a table of months, each row the island fought
// over, the mission bias, a place name, the landing the month may bring and
// the month's own draws. The two pickers share the row, its rules and the
// names both of them give (the Solomons landings and the Aleutians).
#pragma once

#include "campaign/rules/longpickers.h"
#include "campaign/rules/pickdraws.h"

#include <cstdint>

// How a month's island is drawn from the row's region.
enum class IslandDraw : uint8_t {
    kFixed,       // the region as it stands
    kOrDie3,      // the other region when RollDie(3) = 1
    kOrDie2,      // the other region when RollDie(2) = 1
    kPlusRandom2, // the region + Random(2)
};

// A bias column that sets nothing: the bias in force stays.
constexpr int16_t kBiasKept = INT16_MIN;
// A landing column of a month without landings.
constexpr int8_t kNoLanding = -1;

// One month (or run of months) of the island war. The row's rules run in
// the order of its columns: the region, the bias (the other bias when
// RollDie(2) = 1), the name, the landing (bias 200 and a beach when more
// than `landingAfter` battles were fought since the last landing) and last
// the month's own draws, told whether the battle became a landing.
struct IslandMonth {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t region;
    IslandDraw draw;
    int16_t otherRegion;
    int16_t bias, otherBias;
    PlaceName name; // "" none
    int8_t landingAfter;
    void (*more)(LongPick& pick, bool landed); // null: none
};

// Applies the row's rules to the pick.
void ApplyIslandMonth(const IslandMonth& row, LongPick& pick);

// The islands the USA and the Marines both fought over.
constexpr int kGuadalcanal = 87, kGuadalcanal2 = 88;
constexpr int kSolomons = 89, kSolomons2 = 91;
constexpr int kAleutians = 90;

// The Russell Islands landing in 2/43: "Banika", or "Pavuvu" when
// RollDie(2) = 1; nothing without a landing.
void RussellIslandsLanding(LongPick& pick, bool landed);
// May 1943 on Attu: "Attu, Aleutians" when RollDie(2) = 1, then "Chicago
// Harbour, Aleutians" when RollDie(2) = 1, then the port itself when
// RollDie(2) = 1 (bias 20, a small town); other months nothing.
void AttuNames(LongPick& pick, bool landed);
// August 1943 in the central Solomons: "New Georgia" when RollDie(firstDie)
// = 1, then "Kolombangara" when RollDie(secondDie) = 1; other months
// nothing.
void NewGeorgiaNames(int firstDie, int secondDie);
