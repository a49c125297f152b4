/*
 * Lays smoke on map hexes, picks its sprite and lets it drift with the wind. Mission shots,
 * dischargers and drift all hand their amounts to AddSmokeToHex, which holds the level at 100 or
 * less because a higher one marks a fire. DriftSmoke also writes levels itself and then calls
 * AddSmokeToHex with 0 to bring the sprite into line. The slots of one fire order share
 * gFiredThisOrder and the first impact hex: the slot that finds the flag clear scatters, stores
 * the hex and pays for the shot, and later slots fall beside it.
 */
#include "combat/rules/smoke.h"

#include "combat/rules/artilleryclasses.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/terraindamage.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

// FireSmokeMission stores these while gFiredThisOrder is 0 and reads them once it is set, so that
// flag must be cleared between orders or the next order lands on the old hex.
int16_t gFirstImpactX = 0;
int16_t gFirstImpactY = 0;

namespace {

constexpr int kSmokeShellAnim = 1500;
constexpr int kArenaBurstAnim = 6415;
constexpr int kMessageInk = 14;

// The hexes of the playable columns that take smoke.
bool TakesSmoke(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 0 && y <= gMaxY - 1 && IsHexInTables(x, y);
}

void SendSmoke(int x, int y, int direction, int amount) {
    // x and y are copies, so the step leaves the caller's hex alone. Smoke carried over the map
    // edge is lost, since the caller has already taken it off its own level.
    StepHex(direction, 1, &x, &y);
    if (!IsOffMap(x, y)) AddSmokeToHex(x, y, amount);
}

void ShowUnitHex(int unit) {
    view::PutCursorOn(gLoc[unit].x, gLoc[unit].y);
    view::ShowCursorHex();
}

// The unit's turret (or, for a turretless unit, its only facing) turns
// towards the attacker.
void TurnTowards(int unit, int attacker) {
    const ObjectLocation& u = gLoc[unit];
    const ObjectLocation& t = gLoc[attacker];
    // The hex direction and the bearing describe the same turn in two forms and must change
    // together. ShowArenaIntercept and FireSmokeDischargers read dir[1] afterwards, so the turn
    // has to come before the burst or the smoke.
    gLoc[unit].dir[1] = int16_t(HexDirectionSet(nullptr, u.x, u.y, t.x, t.y));
    gUnit[unit].turretFacing = int16_t(BearingBetweenHexes(u.x, u.y, t.x, t.y));
}

// Rocket launchers and the landing craft fire smoke without a fire counter's
// help from the spotter.
bool IsUnguidedSmokeClass(int unitClass) {
    return unitClass == 31 || unitClass == 151 || unitClass == 137 || unitClass == 43;
}

bool OnMapUnit(int unit) {
    return IsLiveUnit(unit) && !IsOffMap(gLoc[unit].x, gLoc[unit].y);
}

// Scatter steps of a smoke shot by who spots for the firer.
int SmokeScatterSteps(int unit, int spotter) {
    const UnitRecord& u = gUnit[unit];
    const bool spotted =
        spotter == unit || (u.shotsTotal > 0 && !IsUnguidedSmokeClass(u.unitClass) && spotter >= 0);
    if (!spotted) return 9;
    const int experience = gUnit[spotter].experience;
    // Both rolls must be within the spotter's experience for the tight scatter of 2. At experience
    // 60 each roll passes with 0 to 60, so about 37 shots in 100 get it.
    const int first = Random(100), second = Random(100);
    return first <= experience && second <= experience ? 2 : 4;
}

} // namespace

void AddSmokeToHex(int x, int y, int amount) {
    if (!TakesSmoke(x, y)) return;
    HexRecord& h = MutableHex(x, y);
    // Fires share the smoke field, so the test must come before the clamp, which would otherwise
    // cut a fire down to ordinary smoke.
    if (h.smoke > 100) return;
    const int level = std::clamp(int(h.smoke) + amount, 0, 100);
    h.smoke = uint8_t(level);
    int tile;
    // A single large amount shows as fresh dense smoke whatever the level was. Smaller amounts are
    // drawn by the resulting level, so adding 10 to 25 gives 35 and a thick tile from 5 to 14.
    if (amount > 48)
        tile = Random(5);
    else if (level > 29)
        tile = Random(10) + 5;
    else if (level > 14)
        tile = Random(5) + 15;
    else {
        // Smoke of 14 or less stays in the hex record but has no sprite.
        gSmoke[HexIndex(x, y)] = -1;
        return;
    }
    gSmoke[HexIndex(x, y)] = int16_t(kSmokeTileSet * 250 + tile);
    if (amount > 10) view::ShowSmoke();
}

void DriftSmoke() {
    const int wind = gScenario.wind;
    for (int x = 1; x <= gMaxX - 2; ++x) {
        for (int y = 0; y <= gMaxY - 1; ++y) {
            if (!IsHexInTables(x, y)) continue;
            // The map is changed in place, so smoke sent to a hex further on in the scan is
            // already there when the loop reaches it and may travel again.
            HexRecord& h = MutableHex(x, y);
            // s keeps the level from before the thinning. A hex of 50 that sends nothing falls to
            // about 35, while one that sends works from the full 50.
            int s = h.smoke;
            if (s >= 1 && s <= 100) {
                if (gScenario.turn > 2) {
                    h.smoke = uint8_t(TimesFraction(h.smoke, 0.7));
                    AddSmokeToHex(x, y, 0);
                }
                if (Random(100) > 25) s = 0;
            }
            // A hex that sends nothing keeps its (thinned) level.
            if (s <= 7) continue;
            // Each share is taken from what the one before left: 50 sends 5 downwind, then 4 and 4
            // to the sides, and keeps 37.
            const int a = std::min(s / 10, 10);
            s -= a;
            SendSmoke(x, y, wind, a);
            const int b = std::min(s / 10, 5);
            s -= b;
            SendSmoke(x, y, WrapDirection(wind - 1), b);
            const int c = std::min(s / 10, 5);
            s -= c;
            SendSmoke(x, y, WrapDirection(wind + 1), c);
            // A fire sends its shares without losing strength; writing s back would put it out.
            if (h.smoke <= 100) {
                h.smoke = uint8_t(s);
                AddSmokeToHex(x, y, 0);
            }
        }
    }
}

int FireSmokeDischargers(int unit) {
    if (unit < 0 || unit >= gUnitCount || !IsUnitSlot(unit)) return unit;
    UnitRecord& u = gUnit[unit];
    if (u.smokeDischarger == 0) return unit;
    const ObjectLocation& at = gLoc[unit];
    // A unit whose second sprite is -1 has no separate turret facing, so its hull direction is
    // used.
    const int facing = at.sprite[1] != -1 ? at.dir[1] : at.dir[0];
    const int offsets[3] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        int x = at.x, y = at.y;
        StepHex(WrapDirection(facing + offsets[i]), 1, &x, &y);
        if (i == 0) {
            view::SetShotSound(21);
            view::AnimateUnitAction(x, y, x, y, 1, kSmokeShellAnim, -1);
        }
        AddSmokeToHex(x, y, 75);
    }
    ShowUnitHex(unit);
    --u.smokeDischarger;
    return unit;
}

void VirssSmokeResponse(int unit, int attacker) {
    if (!OnMapUnit(unit) || !OnMapUnit(attacker)) return;
    TurnTowards(unit, attacker);
    ShowUnitHex(unit);
    UnitRecord& u = gUnit[unit];
    const uint8_t shots = u.smokeDischarger;
    // FireSmokeDischargers returns at once on a count of 0, so an empty unit is lent one shot; the
    // real count is put back afterwards in either case.
    if (shots == 0) u.smokeDischarger = 1;
    FireSmokeDischargers(unit);
    u.smokeDischarger = shots;
}

void ShowArenaIntercept(int unit, int attacker) {
    if (!OnMapUnit(unit) || !OnMapUnit(attacker)) return;
    TurnTowards(unit, attacker);
    ShowUnitHex(unit);
    int x = gLoc[unit].x, y = gLoc[unit].y;
    StepHex(gLoc[unit].dir[1], 1, &x, &y);
    view::SetShotSound(23);
    view::AnimateUnitAction(x, y, x, y, 1, kArenaBurstAnim, -1);
}

void FireSmokeMission(int unit, int slot, int x, int y) {
    if (!IsLiveUnit(unit) || slot < 0 || slot >= kWeaponSlots) return;
    UnitRecord& u = gUnit[unit];
    // Without smoke rounds, or when slot 0 comes up after more than three shots, the whole order
    // is dropped rather than just this slot.
    if (u.smokeRounds == 0 || (u.shotsThisTurn > 3 && slot == 0)) {
        u.target = -1;
        u.shotsThisTurn = 0;
        return;
    }
    const int weapon = u.weapon[slot];
    if (!IsWeaponIndex(weapon)) return;
    const WeaponRecord& w = WeaponRecordOf(weapon);
    // A warhead of 2 gives 40 and is raised to 60, 4 gives 80, and 5 gives 100 and is cut to 90.
    const int amount = std::clamp(20 * int(w.warhead), 60, 90);

    int spotter = u.spotter;
    if (spotter >= 0 && (!IsUnitSlot(spotter) || gUnit[spotter].status > kStatusPinned)) {
        u.spotter = -1;
        spotter = -1;
    } else if (spotter < 0) {
        spotter = -1;
    }
    int n = SmokeScatterSteps(unit, spotter);

    const int ux = gLoc[unit].x, uy = gLoc[unit].y;
    int d = 99;
    int ox = ux, oy = uy;
    if (!IsOffMap(ux, uy)) {
        const bool sees = spotter >= 0 && CanSee(spotter, -x, -y) < kNotSeen;
        // Sight of the hex and a range under 30 each halve the scatter, never below 2: an
        // unspotted 9 at close range becomes 4, a spotted 4 goes through 2 and 1 back to 2.
        if (sees) n /= 2;
        d = HexDistance(ux, uy, x, y);
        if (d < 30) n /= 2;
        n = std::max(n, 2);
        // Order 1003 replaces that result with 0 or 1. Below 6 hexes it is 0 without regard to
        // experience.
        if (u.target == 1003 && sees && !IsMortarClass(u.unitClass) && d < w.accuracy) {
            const bool close = Random(d + 100) < u.experience || d < 6;
            n = close ? 0 : 1;
        }
        AddSmokeToHex(ux, uy, w.warhead);
    } else {
        // An off-map battery's shell comes in from half-way between the
        // target and its own map edge, on the target's row; that point is
        // the origin of its animation.
        const bool leftEdge = gScenario.mapEdge[u.side & 1] == 0;
        // With gMaxX 100 and a target in column 20 the shell starts from column 10 for the left
        // edge and from column 60 for the right.
        ox = leftEdge ? x / 2 : (x + gMaxX) / 2;
        oy = y;
    }

    const bool firstShot = gFiredThisOrder == 0;
    if (firstShot) {
        if (d > 1 && n > 0) ScatterHex(&x, &y, n);
        gFirstImpactX = int16_t(x);
        gFirstImpactY = int16_t(y);
    } else {
        const int rowOffset[kWeaponSlots] = {0, -1, 1, 2};
        x = gFirstImpactX;
        y = gFirstImpactY + rowOffset[slot];
    }

    view::ClearMessages();
    view::SetInk(kMessageInk);
    const bool infantry = ClassCategoryOf(u.unitClass) == kCatInfantry;
    view::ShowText(18, 14, infantry ? "%.15s making SMOKE\n" : "%.15s firing SMOKE\n", u.name);
    view::Refresh();

    RecordShotFired(unit, slot, 1, true);
    // One round and one shot are charged per order, however many slots take part.
    if (firstShot) {
        --u.smokeRounds;
        ++u.shotsThisTurn;
        gFiredThisOrder = 1;
        gActionTaken = 1;
    }

    // The preference is switched off just for this shot, so it must be put back before returning.
    const int16_t animations = gPref[kPrefAnimations];
    if (gPref[kPrefFastArt] != 0) gPref[kPrefAnimations] = 0;
    if (gPref[kPrefFastArt] == 0 && (slot == 0 || gPref[kPrefAnimLevel] > 0)) {
        if (gPref[kPrefAnimLevel] < 2) {
            ox = x;
            oy = y;
        }
        view::SetShotSound(0);
        view::AnimateUnitAction(ox, oy, x, y, 1, kSmokeShellAnim, -1);
    }
    gPref[kPrefAnimations] = animations;

    AddSmokeToHex(x, y, amount);
    view::ShowHex(x, y);
}

void FireSmokeTowardsEnemy(int unit, int enemy) {
    if (unit < 0 || enemy < 0 || unit >= gUnitCount || enemy >= gUnitCount) return;
    if (!IsUnitSlot(unit) || !IsUnitSlot(enemy)) return;
    UnitRecord& u = gUnit[unit];
    if (!IsWeaponIndex(u.weapon[0]) || WeaponRecordOf(u.weapon[0]).warhead < 4) return;
    const int category = ClassCategoryOf(u.unitClass);
    if (category != kCatArmour && category != kCatCarrier) return;
    const ObjectLocation& a = gLoc[unit];
    const ObjectLocation& e = gLoc[enemy];
    if (HexDistance(a.x, a.y, e.x, e.y) < 5) return;
    // Halving twice towards the enemy gives the three-quarter point: from column 10 to 20, first
    // 15, then 17.
    const int x = ((a.x + e.x) / 2 + e.x) / 2;
    const int y = ((a.y + e.y) / 2 + e.y) / 2;
    u.missionX = uint8_t(x);
    u.missionY = uint8_t(y);
    u.shotsThisTurn = 0;
    // As its own spotter the unit counts as spotted in SmokeScatterSteps, and 1003 opens the close
    // scatter in FireSmokeMission. All order fields must be set before the weapons fire.
    u.spotter = int16_t(unit);
    u.target = 1003;
    u.missionDelay = 0;
    FireUnitWeapons(unit, -1);
}
