// Fields of crops with tree lines along their edges, and grass patches; the
// roadside trees of the road builders.
#pragma once

// Lays the map's fields and grass patches; `grassLevel` is the percent of
// patches that become grass. Reads gFieldLevel and gTreeLevel.
void GenerateFields(int grassLevel);
// True when no hex of the square x +- (r + 1), y +- (r + 1) on the map is
// water, inside a city grid or already covered in the field layer.
bool IsFieldSiteClear(int x, int y, int r);
// Up to eight tree lines leaving the corners and sides of a field.
void AddTreeLinesAroundField(int x, int y, int r);
// A line of trees from beside the hex in direction d, until it meets the
// map's edge, water or a covered hex.
void LayTreeLine(int x, int y, int d);
// Trees on the free neighbours of a road hex, by the tree level.
void AddTreesAroundHex(int x, int y);
