// The turn recorder as the drawing code and the rules reach it. The battle
// flow owns the recorder and installs it at start; until it is installed
// every event is dropped and answers 0.
#pragma once

#include <cstdint>

// Event types of the turn recorder.
constexpr int kEventUnitAction = 2; // a unit-action animation
constexpr int kEventLocation = 4;   // the map location of an object
constexpr int kEventMapRedraw = 8;  // a full map redraw
constexpr int kEventDelay = 10;     // a timed wait
constexpr int kEventClearPane = 11; // a recorded pane fill

struct RecorderService {
    // Records an event for the replay of the turn and returns its result.
    int32_t (*recordEvent)(int type, int32_t value) = nullptr;
};

// Installs the recorder (a default service uninstalls it).
void InstallRecorder(const RecorderService& service);
bool RecorderInstalled();
// Records an event; 0 while no recorder is installed.
int32_t RecordEvent(int type, int32_t value);
