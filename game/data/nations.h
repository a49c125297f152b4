// The nation name table: the name of every nation code, as titles, help
// texts and reports show it ("Germany", "GB", "RSI", "Thai"). Codes that
// name no nation read "Unused".
#pragma once

#include "data/fieldranges.h"

extern const char* const gNationNames[kNationCodes];

// The name of a nation code; null for a code outside the table.
const char* NationNameOfCode(int nation);
// The name of a nation code, "Unused" for a code outside the table.
const char* NationNameOrUnused(int nation);
