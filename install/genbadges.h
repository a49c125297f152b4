// The experience badges of the action menu's sheet, drawn in code: a shield
// in the band's metal with one chevron more for each band above green, and
// a star over the elite's chevrons.
#pragma once

#include "install/artcanvas.h"

constexpr int kExperienceBands = 4; // green, average, veteran, elite

art::Canvas ExperienceBadge(int band);
