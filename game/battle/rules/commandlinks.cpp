/*
 * Rebuilds one side's command links from distance, sight, radios, leaders' ratings and dice.
 * Formations come first, then the side's units, then the demolition charges, whose pass overwrites
 * what LinkUnit gave them. LinkUnit looks at the formation's headquarters and not at the
 * formation's own link, so a unit can be in contact with a headquarters that is itself cut off.
 * Many tests draw from the game's generator, so reordering them changes later rolls.
 */
#include "battle/rules/commandlinks.h"

#include "combat/rules/sight.h"
#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

int16_t gArtySupportMode = 0;

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kFarAway = 200;

bool IsUnit(int unit) {
    return unit >= 0 && unit < kMaxUnits;
}

bool OffTheMap(int unit) {
    return !IsUnit(unit) || gLoc[unit].x < 0;
}

bool HasRadio(int unit) {
    return IsUnit(unit) && gUnit[unit].radio != 0;
}

// A command rating of the unit's leader; 0 for a headquarters without one.
const LeaderRecord* LeaderOf(int unit) {
    if (!IsUnit(unit)) return nullptr;
    const int l = gUnit[unit].leader;
    return l >= 0 && l < kMaxLeaders && l < gUnitCount ? &gLeader[l] : nullptr;
}

int InfantryRating(int unit) {
    const LeaderRecord* l = LeaderOf(unit);
    return l ? l->infantryCommand : 0;
}

// The subordinate's class picks the rating, not the headquarters' own: a gun unit is judged by the
// leader's artilleryCommand.
int RatingFor(int hq, int unitClass) {
    const LeaderRecord* l = LeaderOf(hq);
    if (!l) return 0;
    switch (ClassCategoryOf(unitClass)) {
    case kCatArmour:
    case kCatCarrier:
        return l->armourCommand;
    case kCatGun:
        return l->artilleryCommand;
    default:
        return l->infantryCommand;
    }
}

uint8_t FarLink(int a, int b, int rating) {
    // Without a radio at both ends nothing is drawn; a roll of exactly 10 still fails.
    return HasRadio(a) && HasRadio(b) && Random(rating) > 10 ? kRadioContact : kOutOfContact;
}

void LinkFormations(int side) {
    for (int f = 0; f < kMaxFormations; ++f) {
        FormationRecord& form = gForm[f];
        // A formation without a designated headquarters keeps the link it had.
        if (!form.inUse || form.side != side || form.designatedHq < 0) continue;
        const int h = form.designatedHq, g = form.higherHq;
        if (h == g || UnitDistance(h, g) < 6 || gPref[kPrefCommand] == 0)
            form.commandLink = kInContact;
        else
            form.commandLink = FarLink(h, g, InfantryRating(g));
    }
}

void LinkUnit(int u) {
    UnitRecord& unit = gUnit[u];
    const int h = IsFormationSlot(unit.formation) ? gForm[unit.formation].designatedHq : -1;
    const int r = RatingFor(h, unit.unitClass);
    const int d = OffTheMap(h) || OffTheMap(u) ? kFarAway : UnitDistance(h, u);
    // Stays at kFarAway, and so fails the sight test below, when either end is off the map.
    int s = kFarAway;
    if (IsUnit(h)) {
        // A headquarters being carried is sighted at the hex of its outermost carrier.
        const int t = OutermostCarrier(h);
        if (!OffTheMap(t) && !OffTheMap(u)) s = CanSee(u, t, VisionRange(u));
    }
    uint8_t link;
    if (d < 6 || gPref[kPrefCommand] == 0 || s < 11)
        link = kInContact;
    else
        link = IsUnit(h) ? FarLink(u, h, r) : uint8_t(kOutOfContact);
    // An off-map unit drops the link found above, though a radio roll made for it has already been
    // drawn. The support modes then roll for a loss: above 90 in mode 1, above 80 in mode 2.
    if (unit.offMapNow) {
        link = kOutOfContact;
        if (unit.radio && Random(200) > 10) link = kInContact;
        if (gArtySupportMode == 1 && Random(100) > 90) link = kOutOfContact;
        if (gArtySupportMode == 2 && Random(100) > 80) link = kOutOfContact;
    }
    // A last chance for units out of contact, off-map ones included. The tests run in turn and
    // stop at the first success; a carried unit passes without a roll, and more experience makes
    // the third test likelier.
    if (link == kOutOfContact) {
        if (IsUnit(unit.carrier))
            link = kInContact;
        else if (d < 11 && Random(99) > 80)
            link = kInContact;
        else if (Random(300) <= unit.experience)
            link = kInContact;
        else if (unit.status < kStatusRouted && Random(99) > 90 && d > 19)
            link = kInContact;
    }
    unit.commandLink = link;
}

} // namespace

void UpdateCommandLinks(int side) {
    LinkFormations(side);
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) LinkUnit(u);
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        UnitRecord& unit = gUnit[u];
        // Only charges in use: a free record left with the class draws nothing.
        if (!unit.inUse || unit.unitClass != kDemolitionClass) continue;
        // Starts from no contact, so a charge without a radio or with an abandoned status stays
        // cut off.
        unit.commandLink = kOutOfContact;
        if (unit.radio && unit.status < kStatusAbandoned && Random(99) > 10)
            unit.commandLink = kInContact;
    }
}
