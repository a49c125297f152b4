// The battle's visibility matrix: a byte for each pair of the battle's 1000
// unit slots. The spotting rules write it as units move, fire and come into
// view; saved games carry it whole, so a loaded battle goes on seeing what it
// saw.
#pragma once

#include <cstdint>

extern uint8_t gLosList[1000][1000];
