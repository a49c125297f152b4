/*
 * Carries a shell or bomb from the order to its hex: where it comes from, how far it scatters,
 * what is shown, and what smoke, terrain damage and blast it leaves. StartBombardment wraps one
 * BombardHex call, setting the flags it reads and paying for the round itself. Within BombardHex
 * the spotter, registration and distance settle a number of scatter steps, which then turn the
 * aimed hex into an impact hex for the display and the damage. gFiredThisOrder separates the first
 * round of an order from later ones, and the unit's mission hex is the centre later rounds spread
 * around. GetAreaFireRange stands apart and only answers whether a hex or unit can be reached and
 * seen.
 */
#include "combat/rules/bombardment.h"

#include "ai/rules/enemyqueries.h"
#include "combat/rules/artilleryclasses.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/explosions.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shellimpact.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/smoke.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/terraindamage.h"
#include "data/aitables.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/experience.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/occupancy.h"
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>

// No round has landed when the program starts: off the map, so that the
// first round of the run, wherever it falls, is never taken for a repeat.
int16_t gPreviousImpactX = -1;
int16_t gPreviousImpactY = -1;
QueuedExplosion gExplosionQueue[kExplosionQueueSize];
int16_t gExplosionQueueCount = 0;

namespace {

constexpr int kGuidedMissile = 13;
constexpr int kClusterBomb = 14;
constexpr int kNapalm = 18;
constexpr int kBombardmentBurst = 6415;
constexpr int kLaunchSound = 25;
constexpr int kPlannedMarker = 172;

bool IsFlame(int weaponClass) {
    return weaponClass == 8 || weaponClass == 9;
}

// Field howitzers and guns whose crews know the drill: one scatter step less.
bool IsDrilledGunClass(int unitClass) {
    return ClassIn(unitClass, {9, 184, 224, 21, 39});
}

// The sight of a unit on a hex; the outer columns are never in sight (a
// hex is asked with its coordinates negated, so column 0 would name a unit).
int SightOfHex(int unit, int x, int y) {
    if (x < 1 || y < 0) return kNotSeen;
    return CanSee(unit, -x, -y);
}

// Impact hexes stay one hex inside the map edge.
void KeepInsideEdge(int* x, int* y) {
    *x = std::clamp(*x, 1, std::max(1, gMaxX - 2));
    *y = std::clamp(*y, 1, std::max(1, gMaxY - 2));
}

// The spread of a later round of the order around the mission hex.
void SpreadAroundMissionHex(const UnitRecord& u, int spotter, int* x, int* y) {
    // Rockets keep their 4 whatever the shot count, while for others a shot count divisible by 3
    // tightens the spread, so 2 becomes 1.
    int r = Random(99) > 66 ? 3 : 2;
    if (IsRocketClass(u.unitClass))
        r = 4;
    else if (u.shotsThisTurn % 3 == 0)
        r -= 1;
    if (spotter < 1 && RollDie(3) == 1) r += 1;
    *x = u.missionX;
    *y = u.missionY;
    // The first draw of each pair adds, the second takes away.
    const int up = Random(r);
    *y += up - Random(r);
    const int right = Random(r);
    *x += right - Random(r);
}

// Scatter steps of a round by who spots for the firer and how often it has
// fired this turn.
int ScatterSteps(int unit, int spotter) {
    const UnitRecord& u = gUnit[unit];
    const int turn = gScenario.turn;
    // Having no spotter (-1) also counts as different from the unit, so only a unit spotting for
    // itself escapes the 4 on its first round after turn 0.
    if (spotter != unit && u.shotsThisTurn == 0 && turn > 0) return 4;
    if (IsRocketClass(u.unitClass)) return 4;
    if (u.shotsThisTurn < 3 && turn > 0) {
        if (spotter < 0) return 3;
        // Both draws are made before either is compared, so a failed first check does not change
        // how many random numbers are used.
        const int first = Random(100), second = Random(100);
        return first <= u.experience && second <= gUnit[spotter].experience ? 2 : 3;
    }
    return 2;
}

// A spotter that watches a firer's first round learns the drill.
void TrainWithSpotter(int unit, int spotter) {
    UnitRecord& u = gUnit[unit];
    if (spotter < 0 || spotter == unit || u.shotsThisTurn != 0) return;
    // The draw must beat the spotter's experience, so a seasoned spotter passes on less often. The
    // firer gains the experience; the spotter's leader may gain artillery command.
    if (Random(99) <= gUnit[spotter].experience) return;
    AddExperienceSmall(unit);
    const int leader = gUnit[spotter].leader;
    if (leader < 0 || leader >= kMaxLeaders) return;
    LeaderRecord& l = gLeader[leader];
    if (Random(80) > l.artilleryCommand && l.artilleryCommand < 255) ++l.artilleryCommand;
}

bool MuzzleSmokeHidden(const UnitRecord& u, int unit) {
    if (IsRocketClass(u.unitClass) || gLoc[unit].hidden == 0) return false;
    if (NearestEnemyDistance(unit) <= 30) return false;
    // In a 30-turn game the limit is 19.98, so from turn 20 on the firing hex always gets its
    // smoke.
    if (gScenario.turn > 0.666 * gScenario.gameLength) return false;
    return Random(99) <= 95 || gScenario.turn <= 9;
}

void ShowFireLine(const UnitRecord& u, bool aircraft, int d) {
    BeginTopLine();
    const bool bombardment = ClassCategoryOf(u.unitClass) != kCatInfantry && !aircraft && d > 4;
    view::ShowText(4, 1, bombardment ? "%.15s firing BOMBARDMENT\n" : "%.15s attacking hex\n",
                   u.name);
    view::Refresh();
}

// The name is the only argument passed on, so the format must hold exactly one string field.
void MessageLine(int x, int y, int ink, const char* format, const char* name) {
    view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    view::SetInk(ink);
    view::ShowText(x, y, format, name);
}

// What BombardHex changes for its own span and gives back on every way out.
class RoundScope {
  public:
    // The scope must exist before BombardHex alters the fast artillery preference or the
    // bombardment flag, or the altered values would be saved. gBombardHexActive is cleared rather
    // than restored, so an inner scope would end it for an outer one too.
    RoundScope() : fastArt_(gPref[kPrefFastArt]), bombardment_(gBombardmentActive) {
        gBombardHexActive = 1;
    }
    ~RoundScope() {
        gPref[kPrefFastArt] = fastArt_;
        gBombardHexActive = 0;
        gBombardmentActive = bombardment_;
    }
    RoundScope(const RoundScope&) = delete;
    RoundScope& operator=(const RoundScope&) = delete;

  private:
    int16_t fastArt_;
    uint8_t bombardment_;
};

} // namespace

void QueueExplosion(int x, int y, int anim, int count, int spread) {
    // When the queue is full the newest explosion overwrites the last entry and the count stays
    // put, so earlier entries survive.
    const int i = std::min<int>(gExplosionQueueCount, kExplosionQueueSize - 1);
    gExplosionQueue[i] = {int16_t(x), int16_t(y), int16_t(anim), uint8_t(count), uint8_t(spread)};
    if (gExplosionQueueCount < kExplosionQueueSize) ++gExplosionQueueCount;
}

void StartBombardment(int unit, int slot, int x, int y) {
    if (!IsUnitSlot(unit) || slot < 0 || slot >= kWeaponSlots) return;
    UnitRecord& u = gUnit[unit];
    // A cluster order draws on the AP column of the slot. When that is empty, the HE column is
    // charged instead.
    const int ammo = u.target == kOrderCluster && u.ammo[slot][kAmmoAp] > 0 ? kAmmoAp : kAmmoHe;
    gLastAmmoType = uint8_t(ammo);
    if (IsBombingAircraftClass(u.unitClass)) {
        const int facing = WrapDirection(gLoc[unit].dir[0]);
        int px = x, py = y;
        StepHex(facing, 1, &px, &py);
        if (IsHexInTables(px, py)) PlaceObject(unit, px, py);
        // The bomb is aimed one hex back against the line of flight, so heading 1 steps the aim in
        // direction 4. That step can reach the border, hence the clamp.
        StepHex(WrapDirection(facing + 3), 1, &x, &y);
        KeepInsideEdge(&x, &y);
        view::ShowCursorHex();
    } else {
        // Set before the call so that BombardHex does not turn back on an empty slot and shows a
        // bombardment burst.
        gBombardmentActive = 1;
    }
    // Tells BombardHex not to charge the round, because SpendRound below does it once.
    gRoundSpent = 1;
    BombardHex(unit, slot, x, y);
    SpendRound(unit, slot, ammo);
    // BombardHex restores the flag to the value it found, which is 1 for guns, so it has to be
    // cleared here.
    gBombardmentActive = 0;
    view::ShowCursorHex();
}

// x, y is the hex aimed at, ox, oy where the round comes from, lx, ly where it lands and n the
// scatter steps. Planned area fire further down replaces most of them, so none is settled before
// that block.
void BombardHex(int unit, int slot, int x, int y) {
    view::ServeHotkeys();
    if (!IsUnitSlot(unit) || slot < 0 || slot >= kWeaponSlots) return;
    if (!IsHexInTables(x, y)) return;
    UnitRecord& u = gUnit[unit];
    const int ammo = u.target == kOrderCluster ? kAmmoAp : kAmmoHe;
    if (u.status == kStatusRetreating || u.status == kStatusRouted) return;
    if (u.ammo[slot][ammo] == 0 && !gBombardmentActive) {
        // An empty first slot with nothing yet fired cancels the whole order. An empty later slot
        // just does not fire.
        if (gFiredThisOrder == 0 && slot == 0) {
            u.target = -1;
            u.shotsThisTurn = 0;
        }
        return;
    }
    const int weapon = u.weapon[slot];
    if (!IsWeaponIndex(weapon)) return;
    const WeaponRecord& w = WeaponRecordOf(weapon);
    const int v = w.warhead;
    const RoundScope scope;
    // Area fire is animated on the spot instead of being queued; fastArt is read from this
    // preference further down.
    if (u.target == kOrderAreaFire) gPref[kPrefFastArt] = 0;
    const bool aircraft = IsBombingAircraftClass(u.unitClass);

    if ((v > 3 && w.range > 4 && UnitClassMobility[u.unitClass] == kMobAir) ||
        w.weaponClass == kGuidedMissile)
        PlayRecordedSound(kLaunchSound);

    // The spotter, when it can still act, and its sight of the hex.
    int spotter = u.spotter;
    // An unfit spotter is struck from the unit's record as well, so later rounds do without it
    // too.
    if (spotter >= 0 && (!IsUnitSlot(spotter) || gUnit[spotter].status > kStatusPinned)) {
        u.spotter = -1;
        spotter = -1;
    }
    spotter = std::max(spotter, -1);
    const int spotterSight = spotter >= 0 ? SightOfHex(spotter, x, y) : kNotSeen;

    // The steps are taken before the training, so a round that teaches the firer still scatters by
    // its old experience.
    int n = ScatterSteps(unit, spotter);
    TrainWithSpotter(unit, spotter);

    bool registered = IsRegisteredHex(u.side, x, y);
    // A hex already registered asks the spotter for no draw.
    if (!registered && CountVisibleUnitsAtHex(x, y) > 0 && spotter >= 0 &&
        Random(200) <= gUnit[spotter].experience)
        registered = true;
    if (u.bombardMarker == kPlannedMarker) registered = true;
    // The order of these three lines matters. An unspotted first round of 4 steps drops to 2 on a
    // registered hex and to 1 for a drilled gun, while an aircraft ends at 0 whatever came before.
    if (registered) n = 2;
    if (IsDrilledGunClass(u.unitClass)) n -= 1;
    if (aircraft) n = 0;

    // A first round without a spotter's sight of the hex falls blind and
    // moves the mission there.
    if (spotterSight == kNotSeen && slot == 0 && u.shotsThisTurn == 0 && !aircraft) {
        MessageLine(16, 12, 10,
                    spotter < 1 ? "%.15s has no spotter\n" : "%.15s spotter has no LOS\n", u.name);
        view::Refresh();
        view::Wait(1000);
        WaitMessageDelay();
        if (Random(100) > u.experience) n = registered ? 4 : 6;
        ScatterHex(&x, &y, n);
        KeepInsideEdge(&x, &y);
        // Moving the mission hex makes later rounds of the order gather around the blind impact
        // rather than the hex first asked for.
        u.missionX = uint8_t(x);
        u.missionY = uint8_t(y);
        gFirstImpactX = int16_t(x);
        gFirstImpactY = int16_t(y);
        // The blind error is already in x and y; keeping up to 6 steps would scatter the round
        // twice.
        n = 1;
    }
    if (w.weaponClass == kClusterBomb) gBombardmentActive = 1;

    // Where the round comes from.
    const bool offMap = u.offMapNow != 0 || IsOffMap(gLoc[unit].x, gLoc[unit].y);
    int ox = gLoc[unit].x, oy = gLoc[unit].y;
    if (aircraft && w.range < 2 && !gBombardmentActive && gFiredThisOrder == 0) {
        MessageLine(16, 12, 10, "%s", "BOMBING AREA");
        view::RefreshPane(kViewMessagePane);
        view::Wait(500);
        int px = gLoc[unit].x, py = gLoc[unit].y;
        StepHex(WrapDirection(gLoc[unit].dir[0]), 1, &px, &py);
        if (IsHexInTables(px, py)) PlaceObjectWithDelay(gActiveSide, unit, px, py);
        u.target = kOrderAreaFire;
        view::ShowCursorHex();
        // With the origin on the aimed hex the range becomes 0, which leads to the branch below
        // that lands the bomb without scatter.
        ox = x;
        oy = y;
        if (w.weaponClass == kClusterBomb) gBombardmentActive = 1;
        n = 0;
    } else if (offMap) {
        // A gun off the map gets a made-up origin on the target's row, halfway to its side's edge.
        // For x = 40 and gMaxX = 100 that is column 20 on the left or 70 on the right.
        const bool leftEdge = gScenario.mapEdge[u.side & 1] == 0;
        ox = leftEdge ? x / 2 : (x + gMaxX) / 2;
        oy = y;
    }

    int d = RangeInHexes(x, y, ox, oy);
    // Seeing the hex itself, or being close to it, helps the firer: up to 3 hexes removes all
    // scatter, further out one step goes if there are at least two.
    if (SightOfHex(unit, x, y) < kNotSeen || d < 6) {
        if (d <= 3)
            n = 0;
        else if (n >= 2)
            n -= 1;
    }
    n = std::max(n, 0);
    if (u.target == kOrderAreaFire && n < 2 && Random(99) < 86) {
        n = 1;
    } else if (n < 2) {
        // At 10 hexes or less d - 10 is not positive, so the draw cannot fall below it and the
        // round gets no scatter. Values of 2 and more are left as they are.
        n = Random(40) < d - 10 && Random(99) < 86 && d > 2 ? 1 : 0;
    }

    // The origin of an off-map gun is only a reckoned point, so no muzzle smoke is laid there.
    if (!offMap && (ox != x || oy != y) && !MuzzleSmokeHidden(u, unit)) AddSmokeToHex(ox, oy, v);

    // Where the round lands.
    int lx = x, ly = y;
    bool exact = registered;
    bool noSight = false;
    if (IsFlame(w.weaponClass) || d < 2) {
        // Clearing the mark makes each such shot count as a first round below, so it raises the
        // shot count and is shown even at the lowest animation level.
        gFiredThisOrder = 0;
        gFirstImpactX = int16_t(x);
        gFirstImpactY = int16_t(y);
        ox = gLoc[unit].x;
        oy = gLoc[unit].y;
    } else {
        if (d > 1 && n > 0 && gFiredThisOrder == 0 && u.shotsThisTurn == 0) {
            lx = u.missionX;
            ly = u.missionY;
            ScatterHex(&lx, &ly, n);
        } else if ((gFiredThisOrder != 0 && !aircraft) || (!aircraft && n > 0)) {
            SpreadAroundMissionHex(u, spotter, &lx, &ly);
        }
        // One roll in five brings the round back to the mission hex and discards the scatter just
        // worked out.
        if (n < 4 && RollDie(5) == 1 && !IsRocketClass(u.unitClass)) {
            lx = u.missionX;
            ly = u.missionY;
        }
    }
    // Planned area fire lands by its own rules; the draws and the first-round
    // mark above are made for it all the same.
    if (gAreaFireActive) {
        ox = gLoc[unit].x;
        oy = gLoc[unit].y;
        u.missionX = uint8_t(x);
        u.missionY = uint8_t(y);
        d = RangeInHexes(x, y, ox, oy);
        noSight = SightOfHex(unit, x, y) >= kNotSeen;
        bool areaExact = false;
        if (d <= 3) {
            n = 0;
            areaExact = true;
        } else if (d <= 15) {
            n = Random(99) > 76 || noSight ? 2 : 1;
        } else {
            // At 35 hexes this gives 2 + 1 + 1 = 4, and 5 when the firer cannot see the hex.
            n = 2 + (d > 19) + (d > 30);
            if (noSight || Random(99) >= 50) n += 1;
            n = std::min(n, 5);
        }
        // A hex in sight at 25 hexes starts at 3 or 4 steps and comes back to 2.
        if (!noSight && n > 2 && d < 30) n = 2;
        // The draw comes first in the test, so it is made even when n is already 0. Experience 100
        // beats about half the draws.
        if (RandomBelow(200) < u.experience && n > 0) {
            n = 0;
            areaExact = true;
        }
        lx = x;
        ly = y;
        if (n > 0) ScatterHex(&lx, &ly, n);
        exact = exact || (areaExact && noSight);
    }
    // The previous impact is shared by all firers, so a round is also moved off a hex that another
    // unit has just hit. Registered hexes are exempt and may be hit repeatedly.
    if (!aircraft && !exact && (u.target == kOrderBombard || u.target == kOrderCluster) &&
        lx == gPreviousImpactX && ly == gPreviousImpactY)
        StepHex(Random(6), 1, &lx, &ly);
    // The step aside can cross the border, so the clamp has to follow it, and the stored hex is
    // the one really hit.
    KeepInsideEdge(&lx, &ly);
    gPreviousImpactX = int16_t(lx);
    gPreviousImpactY = int16_t(ly);

    ShowFireLine(u, aircraft, d);
    const int anim = ShotAnimation(w, v);
    int ax = ox, ay = oy;
    // Starting the animation at the impact hex leaves no flight to show, only the burst.
    if ((gPref[kPrefAnimLevel] < 2 && !aircraft) || gBombardmentActive || (aircraft && d < 2)) {
        ax = lx;
        ay = ly;
    }

    // Read before the mark is set below; the shot count and the display both depend on the old
    // value.
    const bool first = gFiredThisOrder == 0;
    RecordShotFired(unit, slot, 1, true);
    if (Random(100) == 20 && !offMap) gLoc[unit].hidden = 0;
    if (first) {
        if (u.shotsThisTurn < 255) ++u.shotsThisTurn;
        gFiredThisOrder = 1;
        gActionTaken = 1;
    }

    const bool fastArt = gPref[kPrefFastArt] != 0 && u.airborne == 0;
    bool animated = false;
    if (!gBombardmentActive) {
        // At animation level 0 only the first round of an order is animated, but with fast
        // artillery every round is queued.
        if (first || gPref[kPrefAnimLevel] > 0) {
            if (fastArt) {
                QueueExplosion(lx, ly, anim, 1, 0);
            } else {
                if (u.airborne == 0) view::SetShotSound(0);
                view::AnimateUnitAction(ax, ay, lx, ly, 1, anim, weapon);
                animated = true;
            }
        } else if (fastArt) {
            QueueExplosion(lx, ly, anim, 1, 0);
        }
    } else {
        const bool cluster = w.weaponClass == kClusterBomb;
        const int count = cluster ? 6 : 1, spread = cluster ? 2 : 0;
        if (fastArt) {
            QueueExplosion(lx, ly, kBombardmentBurst, count, spread);
        } else {
            view::AnimateExplosionAtHex(lx, ly, kBombardmentBurst, count, spread, 1);
        }
    }

    if (Random(3) < 2) AddSmokeToHex(lx, ly, v);
    // Bombardment and cluster orders force the terrain damage. Area fire does so only for
    // engineers with a short-range weapon and a warhead of 10 or more, within 3 hexes.
    const bool force = u.target == kOrderCluster || u.target == kOrderBombard ||
                       (u.target == kOrderAreaFire && w.range < 4 && v >= 10 &&
                        IsEngineerClass(u.unitClass) && d <= 3);
    ApplyShellToTerrain(lx, ly, weapon, force);
    if (animated) view::ShowCursorHex();

    // Cluster loads and cluster orders spend their round in StartBombardment.
    if (!gNoAmmoUse && !gRoundSpent && w.weaponClass != kClusterBomb && u.target != kOrderCluster) {
        SpendRound(unit, slot, ammo);
        // Once set, further calls fire without charging ammunition until the mark is cleared.
        gRoundSpent = 1;
    }

    const int kill = std::max<int>(w.kill[ammo], 1);
    gShotRange = 99;
    ApplyBlastAroundHex(lx, ly, -1, unit, weapon, ammo);
    const ShellRound round{unit, slot, kill, weapon, v, w.weaponClass, noSight, u.unitClass, ammo};
    // A cluster load strikes the six hexes around the impact; the centre hex gets only the blast
    // call above.
    if (w.weaponClass == kClusterBomb) {
        for (int dir = 0; dir < 6; ++dir) {
            int hx = lx, hy = ly;
            StepHex(dir, 1, &hx, &hy);
            ShellImpactOnHex(round, hx, hy);
        }
    } else {
        ShellImpactOnHex(round, lx, ly);
    }
}

// kNotSeen is the one answer for every refusal: a bad unit, a hex off the map, too long a range or
// no line of sight.
int GetAreaFireRange(int unit, int target, int y) {
    if (!IsUnitSlot(unit)) return kNotSeen;
    int tx, ty;
    if (target >= 0) {
        if (!IsUnitSlot(target)) return kNotSeen;
        tx = gLoc[target].x;
        ty = gLoc[target].y;
    } else {
        // A bare hex comes as a negated column, so target -12 with y -7 means column 12, row 7.
        // The row is accepted with either sign.
        tx = -target;
        ty = y < 0 ? -y : y;
    }
    if (!IsHexInTables(tx, ty)) return kNotSeen;
    const ObjectLocation& at = gLoc[unit];
    const int r = RangeInHexes(at.x, at.y, tx, ty);
    // The unit's own hex is answered before weapons or sight are looked at.
    if (r == 0) return 0;
    const UnitRecord& u = gUnit[unit];
    // With no usable slot the reach stays -1, so every range exceeds it and the answer is
    // kNotSeen.
    int reach = -1;
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!IsWeaponIndex(u.weapon[s]) || u.fireEnabled[s] == 0 || u.knockedOut[s] != 0) continue;
        if (!WeaponSlotCanEngage(unit, kOrderAreaFire, s)) continue;
        reach = std::max<int>(reach, WeaponRecordOf(u.weapon[s]).range);
    }
    if (r > reach) return kNotSeen;
    const int targetEye = target >= 0 ? UnitEyeHeight(target) : HexAt(tx, ty).height + 3;
    if (HasLineOfSight(at.x, at.y, tx, ty, UnitEyeHeight(unit), targetEye, 199, true) < 0)
        return kNotSeen;
    return r;
}
