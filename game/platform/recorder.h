// The turn recorder as the drawing code and the rules reach it. The
// recorder belongs to the battle's rules, above the drawing code that feeds
// it, so the calls point up through one table: the program installs it at
// start-up (InstallGameServices). Until it is installed every event is
// dropped and answers 0.
#pragma once

#include <cstdint>
#include <initializer_list>

// Event types of the turn recorder, as a recording stores them.
constexpr int kEventEnd = 0;        // ends a replay
constexpr int kEventText = 1;       // a text drawn on a pane
constexpr int kEventUnitAction = 2; // a unit-action animation
constexpr int kEventUnit = 3;       // a unit record
constexpr int kEventLocation = 4;   // the map location of an object
constexpr int kEventLeader = 5;     // a leader record
constexpr int kEventRefresh = 6;    // a display refresh
constexpr int kEventIcon = 7;       // an action-menu icon
constexpr int kEventMapRedraw = 8;  // a full map redraw
constexpr int kEventFill = 9;       // a pane filled with a colour
constexpr int kEventDelay = 10;     // a timed wait
constexpr int kEventEffect = 11;    // the map centred on a unit's effect
constexpr int kEventTable = 12;     // a global table (never recorded)
constexpr int kEventSound = 13;     // a sound effect
constexpr int kEventShowHex = 14;   // a hex brought into view, or centred on
constexpr int kEventTypes = 15;

struct GfxPane;

struct RecorderService {
    // Records an event of one value (an index, a duration, a sound) for the
    // replay of the turn and returns its result.
    int32_t (*recordEvent)(int type, int32_t value) = nullptr;
    // Records an event of several values (a pane fill, an animation); when
    // null, the first value goes to recordEvent.
    void (*recordValues)(int type, const int32_t* values, int count) = nullptr;
    // Records a text drawn on a pane (its index in the pane table, -1 for a
    // pane outside it), in the ink given.
    void (*recordText)(int pane, int32_t x, int32_t y, int ink, const char* text) = nullptr;
    // True while the recorder takes the texts shown, with the pane fills,
    // display refreshes and waits that pace them (while a unit fires, say).
    bool (*takesTexts)() = nullptr;
};

// Installs the recorder (a default service uninstalls it).
void InstallRecorder(const RecorderService& service);
bool RecorderInstalled();
bool RecorderTakesTexts();
// Records an event; 0 while no recorder is installed.
int32_t RecordEvent(int type, int32_t value);
void RecordEventValues(int type, std::initializer_list<int32_t> values);
// Records a text drawn on a pane, in the ink of the colour table, while the
// recorder takes texts.
void RecordShownText(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                     const char* text);
// Records a text shown on a pane given by its index in the pane table, in
// that ink, while the recorder takes texts.
void RecordPaneText(int pane, int32_t x, int32_t y, int ink, const char* text);

// While one lives, nothing is recorded: the battle view records what a rule
// shows once, whichever view shows it, and mutes what the view draws for it.
class RecorderMute {
  public:
    RecorderMute();
    ~RecorderMute();
    RecorderMute(const RecorderMute&) = delete;
    RecorderMute& operator=(const RecorderMute&) = delete;
};

// While one lives the recorder takes no texts, nor the pane fills, refreshes
// and waits that pace them: the battle view records the texts a rule shows
// as the rule shows them, and what the view then draws for them, or around
// them on its own (a mini-map brought to the screen), stays out.
class RecorderTextMute {
  public:
    RecorderTextMute();
    ~RecorderTextMute();
    RecorderTextMute(const RecorderTextMute&) = delete;
    RecorderTextMute& operator=(const RecorderTextMute&) = delete;
};
