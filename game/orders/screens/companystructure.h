// The company structure screen: one company with its headquarters platoon
// and its platoons, and moving a platoon under another company.
#pragma once

#include <cstdint>

void CompanyStructureScreen(int formation, int side);
// 0 when the platoon was attached (or on Esc), 1 when cancelled.
uint8_t CrossAttachScreen(int platoon, int platoonHq, int company, int side);
