// Which unit classes are armoured: tanks, assault guns, tank destroyers,
// self-propelled guns, armoured cars, armoured carriers and bunkers.
#pragma once

#include <cstdint>

#include "data/unitclass.h"

// 1 for an armoured class, 0 otherwise; every armoured class is of class
// category 1 or 2, and no class that flies is armoured.
extern const uint8_t gClassArmoured[kUnitClasses];
