// The computer's path search: the movement rules' search with road hexes
// priced higher, so that the computer's units keep off the roads.
#pragma once

// The number of steps from (x0, y0) to (x1, y1) for the unit, filling gPath
// as FindPath does (entry 0 the target); 0 when start and target are one
// hex, -1 when there is no path. Every road or paved-road hex it plans
// through costs 1 more, and 2 more while gMech is set for gActiveSide.
int AiFindPath(int unit, int budget, int x0, int y0, int x1, int y1);

// How the computer's searches went since the last SetAiPathMemoCheck: paths
// searched and kept paths given back, and (while every hit is also searched)
// kept paths that differed from the search.
struct AiPathMemoCounts {
    long searched = 0, kept = 0, wrong = 0;
};
AiPathMemoCounts AiPathMemoCountsSoFar();
// With `searchEveryHit` a kept path is searched again and compared instead
// of being given back (for tests); clears the counts.
void SetAiPathMemoCheck(bool searchEveryHit);
