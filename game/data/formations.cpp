/*
 * Manages the formation table: it hands out slots and numbers, turns numbers into letters, steps
 * through a side's formations and moves a formation's command between units. A record counts only
 * while inUse is set, and the searches by side go through IsFormationOfSide to honour that.
 * AllocateFormation leaves inUse for its caller to set; until then another call finds the same
 * slot.
 */
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <cstring>

FormationRecord gForm[kMaxFormations];
WayPoint gWay[kMaxFormations][kWayPoints];
uint8_t gFormCon[kMaxFormations];
uint8_t gBatchPhase = 0;

namespace {

bool IsFormationOfSide(int slot, int side) {
    return gForm[slot].inUse && gForm[slot].side == side;
}

} // namespace

int16_t LowestFreeFormationNumber(const bool (&taken)[kMaxFormations]) {
    for (int n = 0; n < kMaxFormations; ++n)
        if (!taken[n]) return static_cast<int16_t>(n);
    // With every number taken the answer is 0, which cannot be told from a free 0.
    return 0;
}

int16_t AllocateFormation(int side) {
    if (CountFormationsOfSide(side) >= kMaxFormationsPerSide) return -1;
    int slot = -1;
    for (int f = 0; f < kMaxFormations && slot < 0; ++f)
        if (!gForm[f].inUse) slot = f;
    if (slot < 0) return -1;
    FormationRecord& form = gForm[slot];
    form.higherHq = -1;
    form.hq = -1;
    form.side = static_cast<int16_t>(side);
    bool taken[kMaxFormations] = {};
    // Numbers are unique within a side only, and gaps are filled first: with 0, 1 and 3 in use the
    // new formation gets 2. The limit above leaves at most 199 taken, so a free one exists.
    for (int f = 0; f < kMaxFormations; ++f)
        if (IsFormationOfSide(f, side) && gForm[f].number >= 0 && gForm[f].number < kMaxFormations)
            taken[gForm[f].number] = true;
    form.number = LowestFreeFormationNumber(taken);
    return static_cast<int16_t>(slot);
}

// `side` keeps its old value, so a cleared record must be recognised by inUse, not by its side.
void ClearFormation(int slot) {
    if (!IsFormationSlot(slot)) return;
    FormationRecord& f = gForm[slot];
    f.inUse = 0;
    f.name[0] = 0;
    f.higherHq = f.hq = f.designatedHq = -1;
    f.oobFormation = 0;
    f.commandLink = 0;
    f.deployState = 0;
    f.number = 0;
    f.campMode = 0;
    f.reactTurn = 0;
    f.rallyX = f.rallyY = 0;
    f.byte40 = 0;
    f.level = 0;
}

const char* FormationNumberLetters(int n) {
    // One buffer serves all calls: the next call overwrites the letters, so copy them before
    // asking for a second formation's.
    static char letters[5];
    letters[0] = 0;
    // Two letters reach "ZZ"; a number beyond that has no letters.
    if (n < 0 || n >= 27 * 26) return letters;
    int i = 0;
    // 26 gives 1 and 0, so "AA"; 701 gives 26 and 25, so "ZZ", the last pair.
    if (n / 26 > 0) letters[i++] = static_cast<char>(n / 26 + 64);
    letters[i++] = static_cast<char>(n % 26 + 65);
    letters[i] = 0;
    return letters;
}

const char* FormationLetters(int slot) {
    if (!IsFormationSlot(slot) || !gForm[slot].inUse) return FormationNumberLetters(-1);
    return FormationNumberLetters(gForm[slot].number);
}

int16_t NextFormationOfSide(int from, int side) {
    // The search starts after `from` and wraps round to slot 0, so a side's only formation is its
    // own successor. With none, `from` comes back unchanged. A `from` of -1 starts at slot 0.
    for (int f = from + 1; f < kMaxFormations; ++f)
        if (f >= 0 && IsFormationOfSide(f, side)) return static_cast<int16_t>(f);
    for (int f = 0; f < kMaxFormations; ++f)
        if (IsFormationOfSide(f, side)) return static_cast<int16_t>(f);
    return static_cast<int16_t>(from);
}

int16_t PrevFormationOfSide(int from, int side) {
    // A `from` beyond the table is brought back to its end, so the first slot looked at is the
    // last valid one.
    for (int f = (from > kMaxFormations ? kMaxFormations : from) - 1; f >= 0; --f)
        if (IsFormationOfSide(f, side)) return static_cast<int16_t>(f);
    for (int f = kMaxFormations - 1; f >= 0; --f)
        if (IsFormationOfSide(f, side)) return static_cast<int16_t>(f);
    return static_cast<int16_t>(from);
}

int CountFormationsOfSide(int side) {
    int n = 0;
    for (int f = 0; f < kMaxFormations; ++f)
        if (IsFormationOfSide(f, side)) ++n;
    return n;
}

void FixFormationLeader(int slot) {
    if (!IsFormationSlot(slot)) return;
    FormationRecord& form = gForm[slot];
    const int h = form.designatedHq;
    // Nothing needs mending while the designated unit holds position 0; the slot test also keeps
    // -1 from indexing gUnit.
    if (!IsUnitSlot(h) || gUnit[h].formPosition == 0) return;
    // A freed slot keeps its old formation, men and position: only a unit in
    // use can take the command.
    for (int u = 0; u < kMaxUnits; ++u) {
        if (u == h || !gUnit[u].inUse || gUnit[u].formation != slot || gUnit[u].men == 0 ||
            gUnit[u].formPosition != 0)
            continue;
        // The two units swap leaders, so the commanding leader moves to the new headquarters and
        // neither leader is lost or doubled. The first unit that fits takes over; if none does,
        // the formation stays as it was.
        const int16_t leader = gUnit[u].leader;
        gUnit[u].leader = gUnit[h].leader;
        gUnit[h].leader = leader;
        form.designatedHq = static_cast<int16_t>(u);
        return;
    }
}
