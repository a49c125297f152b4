// Which formations and units of a side are in contact with their
// headquarters at the end of its turn: in contact (near, or in sight of it),
// by radio, or out of contact; off-map units and demolition charges by their
// own rules. Morale recovery, rally and the fire rules read the links.
#pragma once

#include <cstdint>

enum CommandLink : uint8_t {
    kOutOfContact = 0,
    kRadioContact = 1,
    kInContact = 2,
};

// The artillery support chosen at purchase: 0 under command, 1 direct
// support, 2 general support.
extern int16_t gArtySupportMode;

void UpdateCommandLinks(int side);
