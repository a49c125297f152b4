/*
 * Answers who commands a formation and applies orders along that chain. The links run through
 * units: a formation names its headquarters unit and the unit above it, and that unit's own
 * formation is the company. The look-ups return -1 for a bad slot and accept -1 as input, so they
 * can be chained and callers test only the final result. Rally hexes, control and attachment are
 * then written into the formation tables.
 */
#include "orders/rules/formationhq.h"

#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"

namespace {

bool OnMap(int unit) {
    return !IsOffMap(gLoc[unit].x, gLoc[unit].y);
}

// The side comes from the unit's location, not from its unit record.
int LocationSide(int unit) {
    return IsUnitSlot(unit) ? gLoc[unit].side : -1;
}

// A unit of the formation that may stand for its headquarters: of the side,
// in use, acting on the map and not a reinforcement still to come.
int16_t SubstituteUnit(int formation, int side) {
    // The lowest matching slot wins, so the same unit is chosen as long as the records do not
    // change.
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        const UnitRecord& r = gUnit[u];
        if (r.side == side && r.formation == formation && r.inUse && !r.offMapClass && OnMap(u) &&
            r.reinforceTurn == 0)
            return static_cast<int16_t>(u);
    }
    return -1;
}

// The unit that stands for a qualifying formation, -1 when it does not
// qualify.
int16_t QualifyingUnit(int formation, int side) {
    const FormationRecord& f = gForm[formation];
    if (!f.inUse || f.side != side) return -1;
    const int16_t hq = FormationHqUnit(formation);
    // Without a headquarters, or with one that has offMapClass set, the formation is passed over.
    // A substitute is sought only when the headquarters merely has no hex on the map.
    if (hq < 0 || gUnit[hq].offMapClass) return -1;
    if (OnMap(hq)) return hq;
    return SubstituteUnit(formation, side);
}

} // namespace

bool IsHqExceptedClass(int unitClass) {
    return unitClass == 10 || unitClass == 44 || unitClass == 155 || unitClass == 156;
}

int16_t FormationHqUnit(int formation) {
    if (!IsFormationSlot(formation)) return -1;
    const int16_t hq = gForm[formation].designatedHq;
    return IsUnitSlot(hq) ? hq : int16_t(-1);
}

int16_t FormationHigherHq(int formation) {
    if (!IsFormationSlot(formation)) return -1;
    const int16_t hq = gForm[formation].higherHq;
    return IsUnitSlot(hq) ? hq : int16_t(-1);
}

int16_t UnitFormation(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    const int16_t f = gUnit[unit].formation;
    return IsFormationSlot(f) ? f : int16_t(-1);
}

int16_t PreviousFormationHq(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    const int f = gUnit[unit].formation;
    const int side = LocationSide(unit);
    // From formation 5 this tries 4 down to 0, and the second loop then goes from the highest slot
    // down to 6, so the unit's own formation is not offered. With formation -1 this loop does not
    // run and the second covers every slot.
    for (int j = (f > kMaxFormations ? kMaxFormations : f) - 1; j >= 0; --j) {
        const int16_t v = QualifyingUnit(j, side);
        if (v >= 0) return v;
    }
    for (int j = kMaxFormations - 1; j > f && j >= 0; --j)
        if (QualifyingUnit(j, side) >= 0) return gForm[j].designatedHq;
    return FirstUnitOfSide(side);
}

int16_t CompanyFormation(int formation) {
    if (!IsFormationSlot(formation)) return -1;
    if (gForm[formation].level > 0) return static_cast<int16_t>(formation);
    // This climbs one step only and does not check the level of the formation it finds.
    return UnitFormation(FormationHigherHq(formation));
}

int ApplyRallyHexToCompany(int formation, int side, int x, int y) {
    if (!IsFormationSlot(formation)) return 0;
    const int16_t company = CompanyFormation(formation);
    // The company's headquarters unit: the formation's own for a company,
    // the platoon's higher headquarters for a platoon (the unit its sister
    // platoons answer to, whichever unit its company now designates).
    // Without a higher headquarters a platoon is a company of its own.
    const int16_t companyHq =
        gForm[formation].level > 0 ? FormationHqUnit(formation) : FormationHigherHq(formation);
    int count = 0;
    for (int i = 0; i < kMaxFormations; ++i) {
        FormationRecord& r = gForm[i];
        if (!r.inUse || r.side != side) continue;
        // The test for a negative companyHq matters: without it, formations whose higherHq is also
        // -1 would match each other and share the rally hex.
        if (i != formation && i != company && (companyHq < 0 || r.higherHq != companyHq)) continue;
        // Each coordinate is kept in one byte, so only 0 to 255 is stored unchanged.
        r.rallyX = static_cast<uint8_t>(x);
        r.rallyY = static_cast<uint8_t>(y);
        ++count;
    }
    return count;
}

void SetFormationRallyHex(int formation, int x, int y) {
    if (!IsFormationSlot(formation)) return;
    gForm[formation].rallyX = static_cast<uint8_t>(x);
    gForm[formation].rallyY = static_cast<uint8_t>(y);
}

int ApplyRallyHexToForce(int side, int x, int y) {
    int count = 0;
    for (FormationRecord& r : gForm) {
        if (!r.inUse || r.side != side) continue;
        r.rallyX = static_cast<uint8_t>(x);
        r.rallyY = static_cast<uint8_t>(y);
        ++count;
    }
    return count;
}

void StoreReactionTurn(int formation, int16_t answer) {
    // The value -9999 is the cancelled prompt. Other answers are cut to a byte, so 300 is stored
    // as 44.
    if (!IsFormationSlot(formation) || answer == -9999) return;
    gForm[formation].reactTurn = static_cast<uint8_t>(answer);
}

void StoreCommandLevel(int formation, int16_t answer) {
    if (!IsFormationSlot(formation)) return;
    gForm[formation].level = answer == 1 || answer == 3 ? static_cast<uint8_t>(answer) : 0;
}

bool SetFormationControl(int formation, int computer) {
    const int16_t hq = FormationHqUnit(formation);
    // FormationHqUnit also gives -1 for a formation out of range, so this test guards the gUnit
    // read and the gFormCon write below.
    if (hq < 0 || IsHqExceptedClass(gUnit[hq].unitClass)) return false;
    gFormCon[formation] = computer ? 1 : 0;
    return true;
}

bool IsCrossAttachCandidate(int platoon, int company, int currentCompany, int side) {
    if (!IsFormationSlot(company) || company == currentCompany) return false;
    const FormationRecord& c = gForm[company];
    if (!c.inUse || c.side != side || c.level == 0) return false;
    const int16_t platoonHq = FormationHqUnit(platoon);
    // A platoon without a headquarters, or with one that is not a core unit, may join any company
    // that passed the tests above.
    if (platoonHq < 0 || !gUnit[platoonHq].coreUnit) return true;
    const int16_t companyHq = FormationHqUnit(company);
    return companyHq >= 0 && gUnit[companyHq].coreUnit;
}

void CrossAttachPlatoon(int platoon, int company) {
    if (!IsFormationSlot(platoon)) return;
    const int16_t hq = FormationHqUnit(company);
    // Only this link changes, and CompanyFormation and ApplyRallyHexToCompany follow it, so the
    // platoon counts with the new company at once. A company without a headquarters leaves the old
    // link in place.
    if (hq >= 0) gForm[platoon].higherHq = hq;
}
