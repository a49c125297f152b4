/*
 * Moves units and other map objects between hexes and keeps the stack numbers of units in step
 * with where they stand. A single placement writes the location in gLoc first, then renumbers the
 * hex entered and the hex left by walking the unit slots. A batch moves objects other than units,
 * collects the hexes touched and renumbers them together when it is destroyed.
 */
#include "platform/mapmodel/mapobjects.h"
#include "platform/recorder.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <iterator>

void PlaceObject(int index, int x, int y) {
    if (!IsObjectIndex(index)) return;
    ObjectLocation& loc = gLoc[index];
    // Read before loc is overwritten, since the stack left behind must close its gap.
    const int oldX = loc.x, oldY = loc.y;
    loc.x = static_cast<int16_t>(x);
    loc.y = static_cast<int16_t>(y);
    NoteUnitPlaced(index);
    RenumberStack(x, y);
    RenumberStack(oldX, oldY);
    RecordEvent(kEventLocation, index);
    // A unit that still fights carries its ID tag along, and a landed
    // helicopter lifts off when it moves.
    if (index < kMaxUnits && gUnit[index].status <= kStatusRouted) {
        ObjectLocation& tag = gLoc[kIdTagBase + index];
        tag.x = loc.x;
        tag.y = loc.y;
        tag.hidden = loc.hidden;
        tag.side = loc.side;
        // Comes after loc is written, because the altitude is taken from the ground of the new
        // hex.
        SetHelicopterAltitude(index, true);
        RecordEvent(kEventLocation, kIdTagBase + index);
    }
}

// Renumbering skips the off-map place, so a removed unit keeps its last stackIndex and stackSize.
void RemoveObject(int index) {
    PlaceObject(index, -1, -1);
}

namespace {

// The place is tested before the record is read: the locations lie close
// together, the records far apart, and few slots stand on the hex.
bool StandsIn(int unit, int x, int y) {
    return gLoc[unit].x == x && gLoc[unit].y == y && gUnit[unit].inUse;
}

} // namespace

// Numbers follow slot order, not arrival: units 4, 9 and 12 on one hex get 0, 1 and 2, each with
// stackSize 3.
void RenumberStack(int x, int y) {
    if (IsOffMap(x, y)) return;
    static int stack[kMaxUnits];
    int n = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (StandsIn(u, x, y)) stack[n++] = u;
    for (int k = 0; k < n; ++k) {
        gLoc[stack[k]].stackIndex = static_cast<uint8_t>(k);
        gLoc[stack[k]].stackSize = static_cast<uint8_t>(n);
    }
}

int HexOccupancy(int x, int y) {
    int n = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (StandsIn(u, x, y)) ++n;
    return n;
}

void ObjectPlacementBatch::Place(int index, int x, int y) {
    if (!IsObjectIndex(index) || index < kMaxUnits) return;
    ObjectLocation& loc = gLoc[index];
    // Old and new hex go in as two x, y pairs, which the destructor reads back two values at a
    // time.
    hexes_.insert(hexes_.end(), {loc.x, loc.y, x, y});
    loc.x = static_cast<int16_t>(x);
    loc.y = static_cast<int16_t>(y);
    RecordEvent(kEventLocation, index);
}

ObjectPlacementBatch::~ObjectPlacementBatch() {
    // Per hex of the batch: the stamp of this batch, the units counted in
    // the first walk and numbered in the second.
    static uint32_t batchOf[kMapHexes];
    static int16_t count[kMapHexes], next[kMapHexes];
    static uint32_t batch = 0;
    // The stamp spares clearing the tables for each batch. Zero means never stamped, so on
    // wrap-around old stamps are wiped and counting restarts at 1.
    if (++batch == 0) {
        std::fill(std::begin(batchOf), std::end(batchOf), 0u);
        batch = 1;
    }
    bool any = false;
    for (std::size_t i = 0; i + 1 < hexes_.size(); i += 2) {
        if (IsOffMap(hexes_[i], hexes_[i + 1])) continue;
        const int at = HexIndex(hexes_[i], hexes_[i + 1]);
        batchOf[at] = batch;
        // A hex listed twice is merely zeroed again, as counting starts after this loop.
        count[at] = next[at] = 0;
        any = true;
    }
    if (!any) return;
    auto inBatch = [](int u) {
        const ObjectLocation& loc = gLoc[u];
        return gUnit[u].inUse && !IsOffMap(loc.x, loc.y) &&
               batchOf[HexIndex(loc.x, loc.y)] == batch;
    };
    const int units = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < units; ++u)
        if (inBatch(u)) ++count[HexIndex(gLoc[u].x, gLoc[u].y)];
    // A second walk, because stackSize needs the finished count.
    for (int u = 0; u < units; ++u)
        if (inBatch(u)) {
            const int at = HexIndex(gLoc[u].x, gLoc[u].y);
            gLoc[u].stackIndex = static_cast<uint8_t>(next[at]++);
            gLoc[u].stackSize = static_cast<uint8_t>(count[at]);
        }
}

void SetHelicopterAltitude(int unit, bool liftOff) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    UnitRecord& u = gUnit[unit];
    ObjectLocation& loc = gLoc[unit];
    if (u.unitClass != 53 || IsOffMap(loc.x, loc.y)) return;
    const HexRecord& hex = HexAt(loc.x, loc.y);
    const int e = std::max<int>(hex.height, hex.obstacleHeight);
    switch (u.flightState) {
    case 0:
        loc.altitude = static_cast<int16_t>(e + 3);
        if (liftOff) {
            loc.altitude = static_cast<int16_t>(e + 9);
            u.flightState = 1;
            // Speed 31 adds 15, and the sum stops at 255 to fit the byte. With flightState now 1,
            // later moves in the air add nothing here.
            u.movesUsed = static_cast<uint8_t>(std::min(255, u.movesUsed + u.speed / 2));
            gUndoMoveUnit = -1;
        }
        break;
    case 1:
        loc.altitude = static_cast<int16_t>(e + 9);
        break;
    case 2:
        loc.altitude = 250;
        break;
    default:
        break;
    }
}
