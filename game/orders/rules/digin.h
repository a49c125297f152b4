// Digging a side's units in before the first turn.
#pragma once

void DigInAtSetup(int side);
