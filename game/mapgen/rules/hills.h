// The generated map's relief: hills as chains of discs (the first three
// around the first objective, which also gives objective positions), low
// ridges, terraces around hill tops and rough or impassable steep slopes.
#pragma once

void GenerateHills(int hillDensity, int maxHeight, int baseSize);
void RaiseLowRidges(int hillDensity);
void BuildHillTerraces(int hillDensity);
void MarkSteepSlopes();
