#include "data/rules/rebuild.h"

#include "campaign/rules/leaderpopup.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitplaces.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/orderservices.h"
#include "purchase/rules/unitleaders.h"

#include <algorithm>
#include <cstring>

namespace {

// The deployment state of a formation that has just been given a headquarters.
constexpr int kNewFormationState = 10;

bool IsUnitOfSide(int unit, int side) {
    return IsLiveUnit(unit) && gUnit[unit].side == side;
}

// Every unit in use rebuilt, each in the cache slots its record names: the
// slots come first, so a rebuild in slot order gives every unit the template
// and weapons slots it was saved with. `inPlay`: the units of a game saved
// in play, which keep what play set on them.
void RebuildEachUnit(bool full, bool inPlay) {
    const OobReadScope oobs;
    CountUnits(-1);
    ClearOobCaches();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit)
        SeatUnitCacheSlots(unit);
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!gUnit[unit].inUse) continue;
        gUnit[unit].templateSlot = -1;
        if (inPlay)
            RefreshUnitInPlay(unit);
        else
            RebuildUnitFromOob(unit, false, full);
    }
}

} // namespace

void RemoveUnitFromMap(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    UnitRecord& u = gUnit[unit];
    u.inUse = 0;
    u.dugIn = 0;
    ObjectLocation& loc = gLoc[unit];
    loc.x = loc.y = -1;
    NoteUnitPlaced(unit);
    loc.stackIndex = loc.stackSize = 0;
    gLoc[kEffectObjectBase + unit].x = -1;
    gLoc[kEffectObjectBase + unit].y = -1;
    // The unit type's template goes when no other unit uses it.
    bool shared = false;
    for (int other = 0; other < gUnitCount && other < kMaxUnits && !shared; ++other)
        shared = other != unit && gUnit[other].inUse && gUnit[other].templateSlot == u.templateSlot;
    if (!shared) ReleaseTemplate(u.templateSlot);
    ReplaceLostHq(unit, false);
}

void ReplaceLostHq(int unit, bool popup) {
    if (!IsUnitSlot(unit)) return;
    LeaderRecord& leader = gLeader[unit];
    if (!leader.inUse) return;
    leader.inUse = 0;
    leader.rank = 0;
    const int side = gUnit[unit].side;
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        if (!form.inUse || form.hq != unit || form.side != side) continue;
        form.hq = -1;
        for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
            if (!gUnit[u].inUse || gUnit[u].formation != f || gUnit[u].status > kStatusRouted)
                continue;
            form.hq = static_cast<int16_t>(u);
            form.designatedHq = static_cast<int16_t>(u);
            const UnitRecord& hq = gUnit[u];
            // "Has a leader": its leader slot names a leader record in use.
            const bool hasLeader = IsLeaderSlot(hq.leader) && gLeader[hq.leader].inUse;
            if (popup && hq.side != gCompSide && gBatchPhase == 0 && hasLeader && hq.auxStatus == 0)
                ShowLeaderChangePopup(hq.leader, f, u, 2);
            break;
        }
    }
}

void RestoreUnitsFromOob() {
    RebuildEachUnit(false, true);
}

void RebuildUnitsFromOob(bool full) {
    RebuildEachUnit(full, false);
    RefreshUnitTagMarkers();
}

void RebuildFormations() {
    CountUnits(-1);
    // 2. Every unit leads itself.
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        UnitRecord& unit = gUnit[u];
        if (!unit.inUse || unit.leader == u) continue;
        const int c = unit.unitClass;
        const uint8_t category = ClassCategoryOf(c);
        const int kind = (category == kCatInfantry || category == kCatSupport) ? 0
                         : (category == kCatGun || IsObserverClass(c))         ? 1
                                                                               : 2;
        CreateUnitLeader(unit.side, kind, 3, u);
        unit.leader = static_cast<int16_t>(u);
        gLeader[u].unit = static_cast<int16_t>(u);
    }
    // 3. Numbers unique within each side: the first holder keeps its number.
    int16_t holder[2][kMaxFormations];
    std::memset(holder, 0xFF, sizeof holder);
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& form = gForm[f];
        if (!form.inUse || form.side < 0 || form.side > 1) continue;
        if (form.number >= 0 && form.number < kMaxFormations && holder[form.side][form.number] < 0)
            holder[form.side][form.number] = static_cast<int16_t>(f);
    }
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        if (!form.inUse || form.side < 0 || form.side > 1) continue;
        const bool valid = form.number >= 0 && form.number < kMaxFormations;
        if (valid && holder[form.side][form.number] == f) continue;
        bool taken[kMaxFormations];
        for (int n = 0; n < kMaxFormations; ++n)
            taken[n] = holder[form.side][n] >= 0;
        form.number = LowestFreeFormationNumber(taken);
        holder[form.side][form.number] = static_cast<int16_t>(f);
    }
    CountUnits(-1);
    // 5. A higher headquarters that is gone or of the other side is replaced.
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        if (!form.inUse) continue;
        if (!IsUnitOfSide(form.higherHq, form.side)) form.higherHq = FirstUnitOfSide(form.side);
    }
    ReassignFormationHeadquarters();
}

void ReassignFormationHeadquarters() {
    const int units = std::min<int>(gUnitCount, kMaxUnits);
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        if (!form.inUse) continue;
        const int h = form.designatedHq;
        form.hq = int16_t(h);
        const bool headed = IsUnitSlot(h) && gUnit[h].formation == f;
        int position = 0;
        for (int u = 0; u < units; ++u) {
            UnitRecord& r = gUnit[u];
            if (!r.inUse || r.formation != f) continue;
            if (!headed && position == 0) {
                form.designatedHq = form.hq = int16_t(u);
                form.deployState = kNewFormationState;
            }
            r.formPosition = uint8_t(position++);
        }
    }
}
