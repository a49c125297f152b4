// The turn recorder: a byte stream per side of everything the screen shows
// during a turn (a snapshot of units, map objects and leaders, then their
// changes, animations, texts, pane fills, map redraws, waits, sounds and
// effects), played back to the other player by the turn's replay
// (battle/screens/turnreplay.h).
#pragma once

#include "platform/recorder.h"

#include <cstdint>

// A recorded text names a pane of the first kRecordedPanes of the pane table
// and holds at most kMaxRecordedText characters.
constexpr int kRecordedPanes = 10;
constexpr int kMaxRecordedText = 255;

// 1 while a replay runs: nothing is recorded then.
extern uint8_t gReplaying;

// True for a channel 0-3 that is open and has its buffer.
bool RecorderChannelOpen(int channel);
// Set or clear the recording byte of an open channel 0-3.
void ResumeRecording(int channel);
void PauseRecording(int channel);
// On an open channel sets the write and the read position; a negative value
// leaves that position as it is. Positions stay inside what was recorded.
void SetRecorderPositions(int channel, int32_t write, int32_t read);
// The computer opponent notes the time; nothing depends on it.
void NoteCurrentTime();

// Records every unit in use, every placed map object and every leader in use.
void RecordSnapshot();
// Empties the unit, map-object and leader tables.
void ClearAllUnits();
// Starts recording the side's turn into its channel, dropping its previous
// recording, unless the side's recording is the one started last.
void StartTurnRecording(int side);
// Starts (1) or stops (0) the recording of the texts shown, with the pane
// fills, display refreshes and waits that pace them (the messages of a fire
// order, of explosive charges going off and of the surrender phase); the
// installed recorder answers RecorderTakesTexts with it.
void HookTextRecording(uint8_t on);
// True while the texts shown are recorded.
bool TextRecordingOn();
// Text recording on while the object lives, then back to what it was, so
// that a fire order inside the surrender phase, or an explosive load that a
// fire order blows up, leaves the outer recording on when it ends.
class TextRecordingScope {
  public:
    TextRecordingScope();
    ~TextRecordingScope();
    TextRecordingScope(const TextRecordingScope&) = delete;
    TextRecordingScope& operator=(const TextRecordingScope&) = delete;

  private:
    bool was_;
};
// True when the other side's recorded turn can be played back to `side`.
bool PlaybackAvailable(int side);

// The recorder as the drawing code and the rules reach it.
RecorderService TurnRecorderService();

// Creates or truncates a text file.
void CreateEmptyFile(const char* path);
// Appends one formatted line (at most 25 + 255 characters) to a text file;
// nothing when it cannot be opened.
void AppendToTextFile(const char* path, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
