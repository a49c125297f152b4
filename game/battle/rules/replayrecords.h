// The records a turn's replay changes: each recorded change of a unit, map
// object or leader put into place as the replay reaches it, and the present
// kept whole before the replay and put back after it.
#pragma once

#include "data/leader.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <cstdint>
#include <vector>

// A recorded unit in its slot, armed again from its order of battle and the
// units counted again.
void RestoreRecordedUnit(int unit, const UnitRecord& record);
// A recorded map object in its slot.
void RestoreRecordedObject(int object, const ObjectLocation& record);
// A recorded leader in its slot.
void RestoreRecordedLeader(int leader, const LeaderRecord& record);

// Every unit, map object and leader and the count of units.
struct PresentRecords {
    std::vector<UnitRecord> units;
    std::vector<ObjectLocation> objects;
    std::vector<LeaderRecord> leaders;
    int16_t unitCount = 0;
};
PresentRecords KeepPresentRecords();
void RestorePresentRecords(const PresentRecords& kept);
