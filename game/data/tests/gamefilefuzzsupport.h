// What the game-file fuzz target and its seed writer share: the battle both
// start from (units of both sides with formations and leaders, their orders
// of battle in a temporary installation), and how a fuzz input is laid out.
#pragma once

#include "common/savecontainer.h"
#include "common/testsupport/tempdir.h"

#include <cstdint>

// A fuzz input: one byte that chooses the kind of file, whether the
// recorder is on and whether a PBEM game's digest is checked, then the
// file's bytes as they lie on the disk.
struct FuzzLoadCase {
    int kind = 0;             // kSaveKind*
    bool recorderOff = false; // the recorder is off while the file is read
    // A PBEM game's digest is not checked (SetPbemDigestChecked), so that a
    // changed file still reaches the rest of the reader.
    bool digestOff = false;
};
FuzzLoadCase FuzzLoadCaseOf(uint8_t selector);
uint8_t FuzzLoadSelector(const FuzzLoadCase& c);

// The slot and battle number every fuzz input is written to and read from.
constexpr int kFuzzSlot = 3;
constexpr int kFuzzBattle = 2;

// The chunk list the game reads a kind with (none: the default list).
const SaveChunkList* FuzzLoadChunkList(int kind);

// The list (none: the default list) without the chunks of tables that hold
// one byte throughout, except those every file needs: a table a file does
// not bring keeps what it holds, and a seed of such a file costs the load a
// fraction of a whole battle.
SaveChunkList CompactFuzzChunkList(const SaveChunkList* list);

// The game-file tests' starting state in the installation at `dir`, with
// both nations' orders of battle and the battle with units.
void MakeFuzzBattle(const zrtest::TempDir& dir);

// The PBEM store target's two sides, nations 12 and 16, with small
// order-of-battle files of their own in place of the battle's: the store's
// checks only sum those files, and small ones cost nothing to read.
void UsePbemFuzzSides(const zrtest::TempDir& dir);
