/*
 * Decides which air units may be offered for a new mission and formats their list rows.
 * MarkAirPickUnits fills the shared availability tables in three passes: it marks the fit units,
 * then strikes those without a command link, then those of a restricted side. IsAirPickListed
 * reads the tables, so its answer holds for the kind and side marked last.
 */
#include "combat/rules/airpickrules.h"

#include "data/airmissions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstdio>
#include <cstring>

namespace {

// The units a restriction or a lost contact takes off the list.
void ClearAvailability(int unit) {
    gCanBombard[unit] = gCanSmoke[unit] = gCanCluster[unit] = 0;
}

// In use, of the kind's classes and the side, Ready or Pinned, arrived;
// for observation passes also not carried.
bool IsCandidate(AirPickKind kind, int unit, int side) {
    const UnitRecord& u = gUnit[unit];
    if (!u.inUse || !IsAirPickClass(kind, u.unitClass) || u.side != side) return false;
    if (u.status >= kStatusRetreating || u.reinforceTurn != 0) return false;
    return kind == AirPickKind::Landing || u.carrier < 0;
}

} // namespace

bool IsAirPickClass(AirPickKind kind, int unitClass) {
    if (kind == AirPickKind::Observation) return unitClass == 50;
    return unitClass == 47 || unitClass == 60 || unitClass == 61 || unitClass == 255;
}

bool IsAirPlottingRestricted(int side) {
    if (gEditorMode || gScenario.turn >= 2 || side < 0 || side > 1) return false;
    // Missions 2 and 0 restrict side 0 alone; missions 1 and 1 restrict both sides.
    return gScenario.mission[0] == gScenario.mission[1] || gScenario.mission[side] > 1;
}

void MarkAirPickUnits(AirPickKind kind, int side) {
    std::memset(gCanBombard, 0, sizeof gCanBombard);
    if (kind == AirPickKind::Landing) {
        std::memset(gCanSmoke, 0, sizeof gCanSmoke);
        std::memset(gCanCluster, 0, sizeof gCanCluster);
    }
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    for (int u = 0; u < count; ++u)
        if (IsCandidate(kind, u, side) && gUnit[u].damage == 0) gCanBombard[u] = 1;
    // Runs over units of both sides and whatever class, so smoke and cluster marks of unlinked
    // units go too, even for an observation list.
    for (int u = 0; u < count; ++u)
        if (gUnit[u].commandLink == 0) ClearAvailability(u);
    if (!IsAirPlottingRestricted(side)) return;
    for (int u = 0; u < count; ++u)
        if (IsCandidate(kind, u, side)) ClearAvailability(u);
}

bool IsAirPickListed(AirPickKind kind, int unit) {
    if (unit < 0 || unit >= kMaxUnits) return false;
    if (kind == AirPickKind::Observation) return gCanBombard[unit] != 0;
    return gCanBombard[unit] || gCanSmoke[unit] || gCanCluster[unit];
}

void AirRowText(int unit, char (&out)[kAirRowTextLength + 1]) {
    // The index is not checked here; the caller must pass a valid unit slot.
    const UnitRecord& u = gUnit[unit];
    char text[64];
    std::snprintf(text, sizeof text, "%s%d> %.15s", FormationLetters(u.formation),
                  int(u.formPosition), u.name);
    // Padded with blanks, then cut.
    std::memset(out, ' ', kAirRowTextLength);
    out[kAirRowTextLength] = 0;
    const std::size_t length = std::strlen(text);
    // The terminator of the text is not copied, so the blanks behind it survive: 12 characters of
    // text are followed by 7 blanks.
    std::memcpy(out, text, length < std::size_t(kAirRowTextLength) ? length : kAirRowTextLength);
}
