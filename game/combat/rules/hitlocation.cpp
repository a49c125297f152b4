/*
 * Decides which part and face of a target a direct shot strikes, and how far from square on.
 * RollHitLocation rolls the part, then the face; HitAngle must get that same part and quadrant,
 * since both measure from the hull or turret facing to the firer's bearing.
 */
#include "combat/rules/hitlocation.h"

#include "combat/rules/hitchance.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

constexpr int kFighterBomberClass = 44;

int FacingOfPart(int unit, int part) {
    return WrapBearing(part == 0 ? gUnit[unit].hullFacing : gUnit[unit].turretFacing);
}

int BearingToFirer(int target, int firer) {
    const ObjectLocation& t = LocationOf(target);
    const ObjectLocation& f = LocationOf(firer);
    return BearingBetweenHexes(t.x, t.y, f.x, f.y);
}

} // namespace

int RollHitLocation(int target, int firer, int* part, bool plunging) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer)) {
        if (part) *part = 0;
        return 4;
    }
    int r90 = RollDie(90);
    int r = Random(100);
    // An off-map firer (artillery, aircraft) reads a zero hex: height 0.
    const ObjectLocation& t = LocationOf(target);
    const ObjectLocation& f = LocationOf(firer);
    if (HexAt(t.x, t.y).height + 9 < HexAt(f.x, f.y).height) r += 10;
    if (plunging && gUnit[firer].indirectFire) r += 30;
    // Plain draws of 0..99 give 70 hull and 30 turret; the top needs a bonus. A firer more than 9
    // higher adds 10, making it 60, 30 and 10.
    int struck = r < 70 ? 0 : r < 100 ? 1 : 2;
    if (HasCoverFromFirer(target, firer) && struck == 0) struck = 1;
    if (part) *part = struck;
    // The part is already reported, so this top hit can come back with part 0 or 1 and quadrant 4.
    if (gUnit[firer].unitClass == kFighterBomberClass && Random(100) < 67) struck = 2;
    if (struck == 2) return 4;
    const int b = BearingToFirer(target, firer);
    const int facing = FacingOfPart(target, struck);
    for (int i = 0; i < 4; ++i) {
        const int d = AngleDifference(WrapBearing(facing + 90 * i), b);
        // An oblique bearing lies within 90 degrees of two faces. At 30 degrees off the front, a
        // roll of 30 or more strikes the front; otherwise adding 99 makes the side certain.
        if (d < 90) {
            if (r90 >= d) return i;
            r90 += 99;
        }
    }
    return 4;
}

int HitAngle(int target, int firer, int quadrant, int part) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer)) return 0;
    if (part > 1) return gUnit[firer].unitClass == kFighterBomberClass ? 30 : 70;
    return AngleDifference(WrapBearing(FacingOfPart(target, part) + 90 * quadrant),
                           BearingToFirer(target, firer));
}
