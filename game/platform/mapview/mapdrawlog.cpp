/*
 * Collects one hashed entry per drawn picture and works out from two such logs which boxes of the
 * map differ. LogMapPicture builds each entry from shared state that must be set beforehand: the
 * mode, the corner of the view and the current item. A finished log is read in place or taken
 * away; MapLogChanges then compares two of them, and JoinMapBoxes reduces the resulting boxes to a
 * few.
 */
#include "platform/mapview/mapdrawlog.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

MapLogMode gMode = MapLogMode::kOff;
std::vector<MapLogEntry> gLog;
uint64_t gItem = 0;
int gCornerX = 0, gCornerY = 0;

// Depends on order, so swapped values give another key. The shift brings high bits down, which the
// multiplication alone only carries upwards.
uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + (h >> 29);
}

MapPaneBox Joined(const MapPaneBox& a, const MapPaneBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

int64_t Area(const MapPaneBox& b) {
    return int64_t(b.x1 - b.x0 + 1) * int64_t(b.y1 - b.y0 + 1);
}

// Corners are inclusive, so boxes ending at 9 and starting at 10 need a gap of 1 to count as near.
bool Near(const MapPaneBox& a, const MapPaneBox& b, int gap) {
    return a.x0 <= b.x1 + gap && b.x0 <= a.x1 + gap && a.y0 <= b.y1 + gap && b.y0 <= a.y1 + gap;
}

} // namespace

void StartMapLog(MapLogMode mode) {
    gMode = mode;
    // Switching off keeps the entries, so the log can still be read or taken afterwards.
    if (mode != MapLogMode::kOff) gLog.clear();
}

MapLog TakeMapLog() {
    const std::size_t size = gLog.size();
    MapLog taken = std::make_shared<const std::vector<MapLogEntry>>(std::move(gLog));
    gLog = {};
    gLog.reserve(size);
    return taken;
}

MapLogMode MapLogModeNow() {
    return gMode;
}

MapLogPaused::MapLogPaused() : mode_(gMode) {
    gMode = MapLogMode::kOff;
}

MapLogPaused::~MapLogPaused() {
    gMode = mode_;
}

void SetMapLogCorner(int x, int y) {
    gCornerX = x;
    gCornerY = y;
}

uint64_t MapLogPoint(int x, int y) {
    // The casts to 32 bits keep a negative y from spilling into the half that holds x.
    return uint64_t(uint32_t(x + gCornerX)) << 32 | uint32_t(y + gCornerY);
}

bool LogMapPicture(std::initializer_list<uint64_t> key, const MapPaneBox& box) {
    if (gMode == MapLogMode::kOff) return false;
    // Starting from the item makes equal pictures of different things get different keys.
    uint64_t h = gItem;
    for (uint64_t v : key)
        h = Mix(h, v);
    const MapPaneBox onMap{box.x0 + gCornerX, box.y0 + gCornerY, box.x1 + gCornerX,
                           box.y1 + gCornerY};
    for (int v : {onMap.x0, onMap.y0, onMap.x1, onMap.y1})
        h = Mix(h, uint64_t(uint32_t(v)));
    gLog.push_back({h, onMap});
    return gMode == MapLogMode::kMeasure;
}

MapLogItem::MapLogItem(int pass, int thing) : before_(gItem) {
    // Passes start at 1, so no item equals the 0 that stands outside all items.
    gItem = uint64_t(uint32_t(pass)) << 32 | uint32_t(thing + 1);
}

MapLogItem::~MapLogItem() {
    gItem = before_;
}

uint64_t MapTextKey(const char* text) {
    uint64_t h = 0;
    for (const char* c = text; *c; ++c)
        h = Mix(h, uint8_t(*c));
    return h;
}

const std::vector<MapLogEntry>& MapLogNow() {
    return gLog;
}

// Merges the two sorted lists: keys 3, 5, 5 against 5, 7 pair one 5 and report 3, the other 5 and
// 7. The order of logging plays no part.
std::vector<MapPaneBox> MapLogChanges(const std::vector<MapLogEntry>& before,
                                      const std::vector<MapLogEntry>& after) {
    // Both logs by key; equal keys pair off, the rest changed.
    const auto byKey = [](const MapLogEntry* a, const MapLogEntry* b) { return a->key < b->key; };
    std::vector<const MapLogEntry*> a, b;
    a.reserve(before.size());
    b.reserve(after.size());
    for (const MapLogEntry& e : before)
        a.push_back(&e);
    for (const MapLogEntry& e : after)
        b.push_back(&e);
    std::sort(a.begin(), a.end(), byKey);
    std::sort(b.begin(), b.end(), byKey);
    std::vector<MapPaneBox> changed;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i]->key < b[j]->key)) {
            changed.push_back(a[i++]->box);
        } else if (i == a.size() || b[j]->key < a[i]->key) {
            changed.push_back(b[j++]->box);
        } else {
            ++i;
            ++j;
        }
    }
    return changed;
}

std::vector<MapPaneBox> JoinMapBoxes(std::vector<MapPaneBox> boxes, std::size_t most, int gap) {
    // Boxes that touch (or nearly) are joined until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (Near(boxes[i], boxes[j], gap)) {
                    boxes[i] = Joined(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    joined = true;
                    // The grown box may now reach boxes already passed over, so the scan restarts
                    // just after i.
                    j = i;
                }
    }
    // Then the pair whose joining adds the least area, until few enough.
    while (boxes.size() > most) {
        std::size_t bi = 0, bj = 1;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const int64_t added =
                    Area(Joined(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
                if (added < least) {
                    least = added;
                    bi = i;
                    bj = j;
                }
            }
        boxes[bi] = Joined(boxes[bi], boxes[bj]);
        // bj is always above bi, so erasing it leaves the joined box in place.
        boxes.erase(boxes.begin() + std::ptrdiff_t(bj));
    }
    return boxes;
}
