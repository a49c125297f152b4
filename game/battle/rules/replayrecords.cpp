/*
 * Whole records are copied over the live tables, and the notes and recounts that follow a copy
 * keep what depends on them in step.
 */
#include "battle/rules/replayrecords.h"

#include "data/oobcache.h"
#include "data/unitplaces.h"
#include "data/unitslots.h"

#include <algorithm>
#include <cstring>

void RestoreRecordedUnit(int unit, const UnitRecord& record) {
    std::memcpy(&gUnit[unit], &record, sizeof record);
    NoteUnitClassesWritten();
    // Has to follow the copy, which would otherwise overwrite the restored weapons with the
    // recorded ones.
    RestoreWeaponsFromOob(unit);
    CountUnits(-1);
}

void RestoreRecordedObject(int object, const ObjectLocation& record) {
    std::memcpy(&gLoc[object], &record, sizeof record);
    NoteUnitPlaced(object);
}

void RestoreRecordedLeader(int leader, const LeaderRecord& record) {
    std::memcpy(&gLeader[leader], &record, sizeof record);
}

PresentRecords KeepPresentRecords() {
    PresentRecords kept;
    // Whole tables are kept, beyond gUnitCount too, so a slot first filled during the replay is
    // also put back.
    kept.units.assign(gUnit, gUnit + kMaxUnits);
    kept.objects.assign(gLoc, gLoc + kMaxObjects);
    kept.leaders.assign(gLeader, gLeader + kMaxLeaders);
    kept.unitCount = gUnitCount;
    return kept;
}

void RestorePresentRecords(const PresentRecords& kept) {
    std::copy(kept.units.begin(), kept.units.end(), gUnit);
    NoteUnitClassesWritten();
    std::copy(kept.objects.begin(), kept.objects.end(), gLoc);
    std::copy(kept.leaders.begin(), kept.leaders.end(), gLeader);
    // Comes from the kept copy without recounting; a default PresentRecords would copy nothing yet
    // set this to 0.
    gUnitCount = kept.unitCount;
}
