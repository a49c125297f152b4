// The map in play as it was last read from or written to a map file, or as
// a program set it up afresh: a program that holds a map of the user's asks
// before it would drop one that differs from it.
#pragma once

// Takes the map in play, as a map file would hold it, as the stored one.
void NoteMapStored();
// Whether the map in play differs from the one last noted.
bool MapChangedSinceStored();
