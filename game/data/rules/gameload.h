// Loading a game file of any kind: the tables are read whole and checked
// (ReadGameFileTables), then each kind restores what it needs: units rebuilt
// from their orders of battle, a scenario's formations and way-points, a campaign battle's
// side alignment, a PBEM game's security block, and for saved and PBEM
// games the battle state no file carries (battle/rules/unsavedstate.h).
#pragma once

#include "common/savecontainer.h"
#include "data/savechunks.h"

// 1 when the file was read and restored; 0, every table as it was, when it
// was refused (see ReadGameFileTables). `why`, when given, receives the
// reason (None on success).
int ReadGameFile(int kind, int slot, int battle, const SaveChunkList* list,
                 GameFileLoadError* why = nullptr);
// The same load over the bytes of the file of that kind and slot as they lie
// on the disk, read by the caller (ReadGameFileBytesTables): ReadGameFile is
// this load of the bytes it read.
int ReadGameFileBytes(int kind, int slot, std::span<const uint8_t> bytes, const SaveChunkList* list,
                      GameFileLoadError* why = nullptr);
// The same load over an image in memory that is not scrambled (a PBEM
// game's security block is not stored: the image has no slot).
int ReadGameImage(int kind, std::span<const uint8_t> image, const SaveChunkList* list,
                  GameFileLoadError* why = nullptr);
// The game's generator seeded afresh from the clock (a fixed seed under the
// scripted back end), as each save or load list opens and before a saved or
// PBEM game is loaded.
void SeedBeforeGameFile();
