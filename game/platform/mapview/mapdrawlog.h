// The map redraw's log: one entry for each picture it draws, a key of all
// that decides the picture's pixels (what is drawn, how and where, by which
// pass and for which thing) and the box of the map it may cover. Places
// and boxes are logged in map pixels, where the picture lies on the whole
// map, so two logs of views of the same zoom tell which parts show
// something else, however far apart the views lie: the boxes of the
// entries found in one log only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// A box of pane pixels (or of map pixels, in a log), corners inclusive.
struct MapPaneBox {
    int x0, y0, x1, y1;
};

enum class MapLogMode {
    kOff,     // pictures are drawn, nothing is logged
    kLog,     // pictures are drawn and logged
    kMeasure, // pictures are logged and not drawn
};

// Sets the mode of the pictures to come; the log is emptied when logging
// starts.
void StartMapLog(MapLogMode mode);
MapLogMode MapLogModeNow();
// While it lives the pictures are drawn and not logged, the log kept as it
// is (a picture drawn elsewhere than on the map pane).
class MapLogPaused {
  public:
    MapLogPaused();
    ~MapLogPaused();
    MapLogPaused(const MapLogPaused&) = delete;
    MapLogPaused& operator=(const MapLogPaused&) = delete;

  private:
    MapLogMode mode_;
};
// The map pixel of the pane's top-left corner in the view drawn next: what
// LogMapPicture is given in pane pixels it logs in map pixels.
void SetMapLogCorner(int x, int y);
// Pane point (x, y) in map pixels, packed, for a picture's key.
uint64_t MapLogPoint(int x, int y);
// Logs a picture of the redraw when logging, its box given in pane pixels;
// true when it must not be drawn.
bool LogMapPicture(std::initializer_list<uint64_t> key, const MapPaneBox& box);
// The passes of the redraw that draw things rather than hexes.
enum MapLogPass {
    kMapTextPass = 1,
    kUnitShadowPass,
    kMapObjectPass,
    kUnitPass,
    kUnitEffectPass,
    kFireMarkerPass,
    kPriorityTargetPass,
    kIdTagPass,
    kAircraftShadowPass,
    kAircraftPass,
    kCursorPass,
};

// While it lives, the pictures logged belong to thing `thing` of pass
// `pass` (a unit, a map object, a place name): the same pictures of other
// things, or of the thing in another pass, are drawn in another order.
class MapLogItem {
  public:
    MapLogItem(int pass, int thing);
    ~MapLogItem();
    MapLogItem(const MapLogItem&) = delete;
    MapLogItem& operator=(const MapLogItem&) = delete;

  private:
    uint64_t before_;
};
// The key of a text.
uint64_t MapTextKey(const char* text);

// The log made since logging started.
struct MapLogEntry {
    uint64_t key; // the picture's key and its box together
    MapPaneBox box;
};
const std::vector<MapLogEntry>& MapLogNow();
// The log made, taken away (to be kept with the picture it drew); the log
// is empty after.
using MapLog = std::shared_ptr<const std::vector<MapLogEntry>>;
MapLog TakeMapLog();

// The boxes of the entries found in one of the logs and not the other, as
// many times as they are found.
std::vector<MapPaneBox> MapLogChanges(const std::vector<MapLogEntry>& before,
                                      const std::vector<MapLogEntry>& after);
// The boxes joined into at most `most` boxes covering them all: boxes that
// overlap or lie closer than `gap` pixels are joined first.
std::vector<MapPaneBox> JoinMapBoxes(std::vector<MapPaneBox> boxes, std::size_t most, int gap);
