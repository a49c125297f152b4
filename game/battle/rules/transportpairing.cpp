// The computer's transports pair with the nearest free infantry they can
// carry and take it aboard.
#include "battle/rules/landingcraft.h"

#include "combat/rules/transports.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>

namespace {

constexpr int kNoCandidate = 9999;
constexpr int kRounds = 6, kOwnFormationRounds = 2;
constexpr int kGarrisonClass = 143;

bool CanCarryInfantry(const UnitRecord& t) {
    const int c = t.unitClass;
    const uint8_t category = ClassCategoryOf(c);
    if (!(category == kCatCarrier || category == kCatSoft ||
          ClassIn(c, {12,  13,  14,  15,  30,  32,  33,  34,  41,  42,  47,  49,
                      53,  59,  60,  61,  102, 103, 104, 105, 106, 107, 120, 123,
                      124, 129, 131, 132, 138, 159, 167, 175, 187, 188, 253, 255})))
        return false;
    // Over water only what swims, flies or is a craft can take anyone.
    if (t.swimSpeed == 0) {
        if (gBeach == 1 && !ClassIn(c, {47, 53, 60, 61, 255})) return false;
        if (gWideRiver == 1 && !ClassIn(c, {33, 34, 41, 42, 47, 53, 60, 61, 255})) return false;
    }
    return true;
}

// A transport's room for men is the weight part of its lift byte (the
// hundreds are its load class): a lift of 110 carries ten men.
bool IsCandidate(int transport, int unit) {
    const UnitRecord& t = gUnit[transport];
    const UnitRecord& u = gUnit[unit];
    const uint8_t category = ClassCategoryOf(u.unitClass);
    return unit != transport && u.inUse && u.side == t.side &&
           (category == kCatInfantry || category == kCatSupport) &&
           (u.status == kStatusReady || u.status == kStatusPinned) && u.pickupPartner < 0 &&
           u.carrier < 0 && u.men <= CarryCapacity(transport);
}

// Snipers, crews, headquarters, observers and scouts keep their own feet.
bool StaysOnFoot(const UnitRecord& u) {
    if (u.unitClass == kGarrisonClass) return u.mounted != 1;
    return ClassIn(u.unitClass, {45, 54, 55, 63, 147, 164, 210, 212, 215, 216, 248, 249});
}

int CandidateCost(int transport, int unit, int round) {
    const UnitRecord& u = gUnit[unit];
    if (StaysOnFoot(u)) return kNoCandidate;
    if (round < kOwnFormationRounds && u.formation != gUnit[transport].formation)
        return kNoCandidate;
    return gScenario.turn == 0 ? 1 : UnitDistance(transport, unit);
}

} // namespace

void AiLoadNearestInfantry(int transport) {
    if (!IsLiveUnit(transport) || !CanCarryInfantry(gUnit[transport])) return;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    int best = -1, bestCost = kNoCandidate;
    bool taken = false;
    for (int round = 0; round < kRounds && !taken; ++round) {
        for (int unit = 0; unit < count && !taken; ++unit) {
            if (!IsCandidate(transport, unit)) continue;
            const int cost = CandidateCost(transport, unit, round);
            if (cost >= kNoCandidate) continue;
            // Before the battle the first foot soldiers of the own
            // formation are taken at once.
            taken = gScenario.turn == 0 && round == 0 &&
                    ClassCategoryOf(gUnit[unit].unitClass) == kCatInfantry;
            if (cost < bestCost || taken) {
                best = unit;
                bestCost = cost;
            }
        }
    }
    if (best < 0) return;

    UnitRecord& t = gUnit[transport];
    UnitRecord& p = gUnit[best];
    t.pickupPartner = int16_t(best);
    p.pickupPartner = int16_t(transport);
    if ((gScenario.turn != 0 && bestCost >= 2) || p.mounted == 1) return;
    if (CanLoadUnit(transport, best) < 0 || gScenario.turn != 0) return;
    // Before the battle the next units of the formation ride along while
    // they fit, behind a passenger who got aboard; units of other
    // formations or of other kinds in between are passed over.
    for (int unit = best + 1; unit < count; ++unit) {
        const UnitRecord& u = gUnit[unit];
        const uint8_t category = ClassCategoryOf(u.unitClass);
        if (!u.inUse || u.side != t.side || u.formation != p.formation ||
            (category != kCatInfantry && category != kCatSupport))
            continue;
        if (CanLoadUnit(transport, unit) < 0) break;
    }
}
