// Data files that a battle reads again and again (the sprites of shots in
// flight), read once into the memory pool and kept there. A battle starting
// and a new installation folder let them go, so a file changed between
// battles is read again.
#pragma once

#include <cstdint>

// The file read whole into a pool block, as ReadFileWhole reads it, and kept
// for the next call with the same file; null when the file is missing, empty
// or unreadable (then nothing is kept and the next call tries again). The
// block belongs to the kept list: callers never free it.
void* KeptGameFile(const char* path);

// Gives every kept block back to the pool and resolves the data paths again.
void ReleaseKeptGameFiles();

// Counts the releases: what was read from the kept files or beside them is
// read again when this changes.
uint32_t KeptGameFileReleases();
