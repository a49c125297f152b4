// The loss categories of the battle report: each unit class counts its
// losses in one of ten categories (1 AFVs, 2 APCs, 3 artillery, 4 infantry,
// 5 infantry support weapons, 6 soft vehicles, 7 off-board artillery and
// boats, 8 aircraft, 9 air transports and helicopters).
#pragma once

#include "data/unitclass.h"

#include <array>
#include <cstdint>

constexpr int kLossCategories = 10;
enum LossCategory : uint8_t {
    kLossAfv = 1,
    kLossApc = 2,
    kLossArtillery = 3,
    kLossInfantry = 4,
    kLossSupportWeapon = 5,
    kLossSoftVehicle = 6,
    kLossOffBoard = 7,
    kLossAircraft = 8,
    kLossAirTransport = 9,
};

// The category of each unit class before the air classes are sorted out.
extern const std::array<uint8_t, kUnitClasses> gClassLossCategory;

// The category a unit of the class is counted in: the class table, then the
// fighting aircraft (classes 44, 62 and 243) as aircraft and every other
// class that moves by air as an air transport. A class outside 0..255 is
// infantry.
int LossCategoryOfClass(int unitClass);
