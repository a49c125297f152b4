// The turn recorder: a byte stream per side of everything the screen shows
// during a turn (a snapshot of units, map objects and leaders, then their
// changes, animations, texts, pane fills, map redraws, waits, sounds and
// effects), played back to the other player. A recording may come from the
// opponent's turn file, so a replay checks every field before it acts and
// stops at the first event that does not hold.
#pragma once

#include "platform/recorder.h"

#include <cstdint>

// 1 while a replay runs: nothing is recorded then.
extern uint8_t gReplaying;

// Set or clear the recording byte of an open channel 0-3.
void ResumeRecording(int channel);
void PauseRecording(int channel);
// On an open channel sets the write and the read position; a negative value
// leaves that position as it is. Positions stay inside what was recorded.
void SetRecorderPositions(int channel, int32_t write, int32_t read);
// The computer opponent notes the time; nothing depends on it.
void NoteCurrentTime();

// Replays at most `most` events from the channel's read position; the number
// performed. A type 0 stops; a type above 13, a type 12 (a global table,
// which nothing records) or an event whose fields are out of range stops and
// moves the read position to the end of the recording.
int16_t ReplayEvents(int channel, int32_t most);
// Records every unit in use, every placed map object and every leader in use.
void RecordSnapshot();
// Empties the unit, map-object and leader tables.
void ClearAllUnits();
// Starts recording the side's turn into its channel, dropping its previous
// recording, unless the side's recording is the one started last.
void StartTurnRecording(int side);
// Starts (1) or stops (0) the recording of the texts shown, with the pane
// fills, display refreshes and waits that pace them (the surrender phase's
// messages); the installed recorder answers RecorderTakesTexts with it.
void HookTextRecording(uint8_t on);
// True when the other side's recorded turn can be played back to `side`.
bool PlaybackAvailable(int side);
// Plays the other side's recorded turn to `side`, then puts back the present
// exactly: the unit, map-object and leader tables and the unit count as they
// were. False when there was nothing to play or no room for it.
bool PlaybackLastTurn(int side);

// The recorder as the drawing code and the rules reach it.
RecorderService TurnRecorderService();

// Creates or truncates a text file.
void CreateEmptyFile(const char* path);
// Appends one formatted line (at most 25 + 255 characters) to a text file;
// nothing when it cannot be opened.
void AppendToTextFile(const char* path, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
