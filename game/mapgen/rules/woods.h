// Woods and orchards of the generated map.
#pragma once

// Lays woods around sector centres; `treeLevel` is the scaled tree level.
void GenerateWoods(int treeLevel);
// The forest floor under a new wood: the woodland ground of the hex's level.
void SetWoodlandGround(int x, int y);
// Lays orchards; `orchardLevel` is the region's orchard level.
void GenerateOrchards(int orchardLevel);
