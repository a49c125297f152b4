/*
 * Edits a caller-held copy of one unit's filter and stores it on request. The setters change only
 * that copy; the record changes when the clear or apply write runs. The formation copy reads the
 * stored record instead, so edits not yet written do not spread.
 */
#include "orders/rules/opfireedits.h"

#include "data/maprecords.h"
#include "data/unitrecord.h"

#include <algorithm>
#include <cstdint>

OpFireFilter LoadWorkingCopy(int unit) {
    if (const OpFireFilter* record = OpFireFilterOf(unit)) return *record;
    OpFireFilter cleared{};
    cleared.overwatchX = cleared.overwatchY = -1;
    return cleared;
}

uint8_t ClampFilterAnswer(int answer) {
    return uint8_t(std::clamp(answer, 0, 255));
}

// The maximum stays put: with armourMax 40, an answer of 60 stores 40 and -5 stores 0.
void SetArmourMinimum(OpFireFilter& work, int answer) {
    work.armourMin = std::min(ClampFilterAnswer(answer), work.armourMax);
}

void SetArmourMaximum(OpFireFilter& work, int answer) {
    work.armourMax = std::max(ClampFilterAnswer(answer), work.armourMin);
}

void SetOverwatchRadius(OpFireFilter& work, int answer) {
    if (answer < 0) {
        work.overwatchX = work.overwatchY = 0;
        work.overwatchRadius = 0;
        return;
    }
    work.overwatchRadius = int16_t(std::min<int>(answer, INT16_MAX));
}

bool IsOverwatchPickHex(int x, int y) {
    return IsInnerHex(x, y);
}

// Both "no hex" forms fail here: the (-1, -1) of a cleared filter and the (0, 0) of a negative
// radius answer.
bool HasOverwatchHex(const OpFireFilter& filter) {
    return filter.overwatchX >= 1 && filter.overwatchY >= 1;
}

namespace {

void WriteRecord(int unit, const OpFireFilter& work) {
    if (OpFireFilter* record = OpFireFilterOf(unit)) *record = work;
}

} // namespace

void ClearUnitFilterFrom(int unit, OpFireFilter& work) {
    work.active = 0;
    WriteRecord(unit, work);
}

void ApplyUnitFilterFrom(int unit, OpFireFilter& work) {
    work.active = 1;
    WriteRecord(unit, work);
}

int CopyFilterToFormation(int unit, int side, int formation) {
    const OpFireFilter* source = OpFireFilterOf(unit);
    if (!source) return 0;
    const OpFireFilter copy = *source;
    int count = 0;
    for (int u = 0; u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != side || r.formation != formation) continue;
        WriteRecord(u, copy);
        ++count;
    }
    return count;
}

// Looks one carrier up only; a carrier slot not in use gives the unit itself, and an invalid
// number comes back unchanged.
int FindCurrentUnitTarget(int unit) {
    if (!IsUnitSlot(unit)) return unit;
    const int carrier = gUnit[unit].carrier;
    return IsUnitSlot(carrier) && gUnit[carrier].inUse ? carrier : unit;
}
