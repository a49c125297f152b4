// The path search by budget left alone, hex by hex: the answers the directed
// search must give.
#pragma once

struct PathRule;

// FindPathByRule as the search that takes every hex in the order of budget
// left (the earliest admitted of equals) until the target leaves; writes
// gPath, gPathDir and gPathCost along the path as FindPathByRule does.
int ReferenceFindPathByRule(int unit, int budget, int x0, int y0, int x1, int y1,
                            const PathRule& rule);
