// Streams and rivers of the generated map: meandering streams with forks,
// ponds and marsh beside them, and their widening into rivers.
#pragma once

// Lays the map's streams; `level` is the streams/marsh level.
void GenerateStreams(int level);
// Widens every stream into a river of `width` hexes (1..10).
void ConvertStreamsToRivers(int width);
// Gives the neighbours of a stream hex a bank type: swampType lowers them to
// stream-bed height with swamp, roughType makes them rough.
void SpreadTypeAroundHex(int x, int y, int type, int swampType, int roughType);
