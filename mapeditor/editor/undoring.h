// The undo ring of the map edit screen: twelve whole copies of the map,
// pushed before every change and walked by Undo and Redo, and the user's
// one snapshot of the map beside it. The smoke layer, the obstacle byte
// layers, the map texts and the scenario header are not copied.
#pragma once

#include <cstdint>

constexpr int kUndoSlots = 12;

// Copies the map into the slot at the push position.
void PushUndoSnapshot();
// Steps back to the previous valid slot and restores it.
void UndoEdit();
// Steps forward to the next valid slot and restores it.
void RedoEdit();
// Copies the map into the user snapshot, or back from it.
void SaveUserSnapshot();
void RestoreUserSnapshot();
// True once a snapshot was saved since the last reset.
bool HasUserSnapshot();
// Empties the ring and forgets the snapshot.
void ResetUndoRing();
// The slot a push writes next and the slot Undo and Redo stand on, 0..11.
int UndoPushPosition();
int UndoCurrentPosition();
