// The land along the water and the sea shore: valleys, mud, marsh, rough
// ground and trees beside rivers, lakes and streams, and a beach strip that
// turns half the map into sea.
#pragma once

// Levels and covers the land up to six hexes from water, then marks steep
// slopes.
void DecorateWaterEdges();
// Turns half the map into sea with a drifting beach band: side -1 decides
// the sea side from the battle, 0 puts it on the left, any other on the right.
void AddBeachStrip(int side);
