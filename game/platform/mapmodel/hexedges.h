// Transition overlays where two kinds of terrain meet: the higher-ranked
// neighbour's terrain spills over the shared hex sides of the lower-ranked
// hex. Also the tile codes of the line builders turned into tiles of the
// season's tile set. This pass is the whole rebuild of the edge and
// transition overlays after an edit: there is no second overlay pass.
#pragma once

// Recomputes gEdge for the whole map; a hex that borders a higher terrain
// level is raised to just below that level and flagged as a slope.
void BuildHexEdges();

// Stream, hedgerow and trench codes 133..168 and road codes 936..1037 as
// tile values (set x 250 + index) of the battle's season.
int TileOfSeasonSet(int code);
int TileOfSet24(int code);
int TileOfSet50(int code);
// Also sets the plain-text ink to stand out on the season's ground.
int TileOfSet52(int code);
