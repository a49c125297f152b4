// What a unit can see: its sight range, the height of its eyes and the sight
// line to a unit or a hex through smoke, woods and over the ground.
#pragma once

#include "data/maprecords.h"
#include "data/unitrecord.h"

constexpr int kNotSeen = 999;
// The fire control of a unit directed by radar, and the vision of one with
// enhanced sight.
constexpr int kRadarFireControl = 100;
constexpr int kEnhancedVision = 40;

// The range in hexes when the observer sees the target, 0 when both stand in
// one hex, kNotSeen when it does not see it. target >= 0 is a unit; a hex is
// asked with both coordinates negated: CanSee(unit, -x, -y).
// For a unit target the third argument is not read: the observer's own
// VisionRange limits the sight, whatever range a caller passes.
int CanSee(int observer, int target, int y);
// True when CanSee would answer kNotSeen before tracing a line: the target
// unit lies beyond the observer's sight and is not an aircraft it follows
// by radar.
bool BeyondSight(int observer, int target);
// The larger of the scenario visibility and the unit's own vision.
int VisionRange(int unit);
// What smoke and obstacles along a sight line may use up: the larger of
// visibility + 1 and the unit's vision, at most 30.
int SightBudget(int unit);
// Vision of 40 or more, or fire control of 100 or more against a unit in
// the air (target < 0: a hex, only the first counts).
bool HasEnhancedSight(int observer, int target);
// The height a unit sees from and is seen at: its flying height in the air,
// else its hex's ground + 3; 0 for a slot past the units or a unit off the map.
// In line: every spotting contest asks it of both units.
inline int UnitEyeHeight(int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return 0;
    const ObjectLocation& loc = gLoc[unit];
    if (loc.x < 0 || loc.y < 0 || loc.x >= gMaxX || loc.y >= gMaxY) return 0;
    if (gUnit[unit].airborne) return loc.altitude;
    return HexAt(loc.x, loc.y).height + 3;
}
// True only when the hexes surely lie more than `vision` (0 or more) hexes
// apart, told by their rows and columns without the distance: each step
// changes the row by at most one and the column by at most one for every two
// rows. False leaves the question to RangeInHexes (hexes far off the map
// among them).
inline bool SurelyFartherThan(int x0, int y0, int x1, int y1, int vision) {
    constexpr int kNear = 4000;
    if (vision < 0 || x0 <= -kNear || x0 >= kNear || y0 <= -kNear || y0 >= kNear || x1 <= -kNear ||
        x1 >= kNear || y1 <= -kNear || y1 >= kNear)
        return false;
    const int dy = y1 > y0 ? y1 - y0 : y0 - y1, dx = x1 > x0 ? x1 - x0 : x0 - x1;
    return dy > vision || dx > vision + (dy + 1) / 2;
}
