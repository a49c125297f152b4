// The generator's railway: one line from the top row to the bottom row.
#pragma once

// Lays the railway by the urbanisation level and the railway chance; true
// when one was laid.
bool GenerateRailway(int level);
