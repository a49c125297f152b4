// Building and refreshing a unit from its unit type in the order of battle.
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/random.h"

#include <cstring>

namespace {

bool Between(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Whether the unit's class and the warhead of its first weapon let it carry smoke rounds.
bool QualifiesForSmoke(int c, int warhead, int firstWeaponClass) {
    const int w = warhead;
    if ((c == 10 && Between(w, 4, 8) && firstWeaponClass != 10) ||
        (ClassIn(c, {155, 156, 196, 154, 237}) && Between(w, 4, 8)) ||
        (ClassIn(c, {133, 153, 5, 200, 201}) && Between(w, 3, 6)) ||
        (c == 152 && Between(w, 4, 6)) || (ClassIn(c, {137, 151}) && w == 6) ||
        (ClassIn(c, {202, 242}) && Between(w, 3, 6)) ||
        (ClassIn(c, {9, 184, 21, 130, 18, 139, 39}) && Between(w, 4, 8)) ||
        (ClassIn(c, {15, 104, 106}) && w >= 4) || ClassCategoryOf(c) == kCatInfantry ||
        (c == 38 && Between(w, 3, 6)) || (c == 31 && w == 6))
        return true;
    const bool armouredSmoke = ClassIn(c, {11,  12,  13,  14,  15,  18,  19,  30,  32,  35,  36,
                                           37,  46,  52,  57,  59,  102, 103, 104, 105, 106, 108,
                                           129, 131, 132, 134, 135, 139, 159, 230, 240, 253}) ||
                               Between(c, 120, 127);
    return (armouredSmoke || IsSupportClass(c)) && w >= 4;
}

} // namespace

int SmokeRounds(const UnitRecord& u, int missionBonus) {
    const WeaponRecord* first = WeaponAt(u.weapon[0]);
    const int warhead = first ? first->warhead : 0;
    const int c = u.unitClass;
    if (!QualifiesForSmoke(c, warhead, first ? first->weaponClass : 0)) return 0;
    if (ClassIn(c, {5,   9,   10,  21,  31,  38,  130, 133, 137, 151, 152,
                    153, 154, 156, 184, 196, 200, 201, 202, 237, 242}))
        return RollDie(3) + RollDie(3) + Random(3) + missionBonus + 3;
    if (ClassCategoryOf(c) == kCatInfantry) {
        int n = u.formPosition != 0 ? RollDie(2) + 1 : RollDie(3) + 2;
        if (missionBonus > 0) n += 1;
        if (Between(c, 83, 88) || Between(c, 96, 101) ||
            ClassIn(c, {111, 141, 145, 212, 219, 245, 246}))
            n += Random(3) + 1;
        if (ClassIn(c, {20, 140, 141, 145, 170, 171, 173, 174, 195, 207, 219, 235, 250}))
            n += Random(3) + 1;
        return n;
    }
    return RollDie(3) + RollDie(3) + missionBonus;
}

bool DrawsSmokeOnRebuild(int unitClass) {
    return ClassIn(unitClass, {160, 161}) || Between(unitClass, 189, 192);
}

void RebuildUnitFromOob(int unit, bool refill, bool full) {
    if (!IsUnitSlot(unit)) return;
    UnitRecord& u = gUnit[unit];
    // 1. What an edited unit keeps.
    int16_t oldWeapon[kWeaponSlots];
    std::memcpy(oldWeapon, u.weapon, sizeof oldWeapon);
    const uint8_t oldClass = u.unitClass;
    const int16_t oldCost = u.cost;
    const uint8_t oldSize = u.size;

    // 2. The template (which also re-reads the weapons). Without one (a full
    // cache, a file that cannot be read) there is nothing to build from, and
    // the unit stays as it is rather than take another type's values.
    UnitTemplate* t = TemplateAt(CacheOobUnit(unit, -1, -1));
    if (!t) return;
    const bool prepared = gScenario.preparedScenario == 1;
    const bool edited = u.edited != 0 && prepared;

    // 3. An edited unit's empty weapon slots stay empty.
    bool keptEmpty[kWeaponSlots] = {};
    if (edited)
        for (int i = 0; i < kWeaponSlots; ++i)
            if (oldWeapon[i] == -1) {
                keptEmpty[i] = true;
                u.weapon[i] = -1;
                std::memset(u.ammo[i], 0, sizeof u.ammo[i]);
            }

    // 4. The class.
    if (t->unitClass == 0 && oldClass != 0 && prepared) {
        u.unitClass = oldClass;
        t->unitClass = oldClass;
    } else {
        u.unitClass = t->unitClass;
    }
    NoteUnitClassesWritten();
    const int c = u.unitClass;
    const uint8_t category = ClassCategoryOf(c);

    // 5. Defenders and delaying forces carry more smoke.
    const int m0 = gScenario.mission[0], m1 = gScenario.mission[1];
    const int missionBonus = (m0 == 3 || m1 == 3) ? 6 : (m0 == 2 || m1 == 2) ? 3 : 0;

    // 6. Movement class: the type's 1-based id, 8 kept, 0 from the class.
    const int m = t->moveClass;
    u.moveClass = m == 8 ? 8 : (m >= 1 && m <= 7) ? uint8_t(m - 1) : UnitClassMobility[c];

    // 7. Ammunition.
    if (refill) {
        for (int i = 0; i < kWeaponSlots; ++i) {
            u.fireEnabled[i] = 1;
            u.ammo[i][kAmmoHe] = t->rounds[i][0];
            u.ammo[i][kAmmoAp] = t->rounds[i][1];
            u.ammo[i][kAmmoSabot] = 0;
            u.ammo[i][kAmmoHeat] = 0;
        }
        if (t->sabotRounds != 0) u.ammo[0][kAmmoSabot] = t->sabotRounds;
        if (t->heatRounds != 0) u.ammo[0][kAmmoHeat] = t->heatRounds;
        if (ClassIn(c, {10, 31, 155, 156}))
            for (int i = 1; i < kWeaponSlots; ++i)
                u.ammo[i][kAmmoHe] = u.ammo[0][kAmmoHe];
        // An edited unit's emptied slot stays without rounds after the refill
        // too: the rounds go with the weapon the editor took out.
        for (int i = 0; i < kWeaponSlots; ++i)
            if (keptEmpty[i]) std::memset(u.ammo[i], 0, sizeof u.ammo[i]);
        u.smokeRounds = static_cast<uint8_t>(SmokeRounds(u, missionBonus));
    }
    // 8. Mounted and irregular troops carry none; reserves and militia a
    // little. Only when the unit is armed afresh: a load keeps the rounds
    // the file holds and draws nothing.
    if (refill) {
        if (ClassIn(c, {3, 49, 109, 150, 178, 187, 188}) || Between(c, 75, 80)) u.smokeRounds = 0;
        if (DrawsSmokeOnRebuild(c)) u.smokeRounds = uint8_t(RollDie(2));
    }

    // 9. A full build takes everything else from the type.
    if (full) {
        u.boatBorne = c == 48 ? 1 : 0;
        u.reactionSwitch = 0;
        u.menLost = 0;
        const WeaponRecord* first = WeaponAt(u.weapon[0]);
        u.maxFireRange = first ? first->range : 0;
        const int draw = Random(90);
        u.radio = (draw >= t->radioChance && u.formPosition != 0) ? 0 : 1;
        u.unitSound = t->unitSound;
        u.vision = t->vision;
        u.rateOfFire = t->rateOfFire;
        u.stabiliser = t->stabiliser;
        u.rangeFinder = t->rangeFinder;
        u.electronicWarfare = t->electronicWarfare;
        u.fireControl = t->fireControl;
        u.liftCapacity = t->liftCapacity;
        u.loadCost = t->loadCost;
        u.suppression = 0;
        u.damage = 0;
        u.byte188 = 0;
        u.shotsTotal = 0;
        u.hasFired = 0;
        u.shotsThisTurn = 0;
        u.target = -1;
        for (int i = 0; i < kWeaponSlots; ++i) {
            u.slotShots[i] = 0;
            u.weaponSound[i] = t->weaponSound[i];
        }
        std::memcpy(u.name, t->name, sizeof u.name);
        LoadUnitArmour(unit);
        u.speed = t->speed;
        u.men = t->crew;
        u.swimSpeed = t->swimSpeed;
        u.smokeDischarger = CarriesNoSmokeDischargers(c) ? 0 : t->smokeDischarger;
    }

    // 10. Cost and size: a prepared scenario or a refresh keeps the unit's own.
    // The type's cost is read by value: a packed field is never bound to.
    const int16_t typeCost = t->cost;
    const uint8_t typeSize = t->size;
    if (prepared || !full) {
        u.cost = oldCost != 0 ? oldCost : typeCost;
        u.size = oldSize != 0 ? oldSize : typeSize;
    } else {
        u.cost = typeCost;
        u.size = typeSize;
    }

    // 11. Icons: an edited unit keeps its own, falling back to the type's.
    if (edited) {
        if (u.icon == 0) u.icon = t->icon;
        if (u.desertIcon == 0) u.desertIcon = t->desertIcon;
        if (u.desertIcon == 0) u.desertIcon = u.icon;
        if (u.winterIcon == 0) u.winterIcon = t->winterIcon;
        if (u.winterIcon == 0) u.winterIcon = u.icon;
    } else {
        u.icon = t->icon;
        u.desertIcon = t->desertIcon;
        u.winterIcon = t->winterIcon;
        u.size = t->size;
        u.picture = t->picture;
        u.survivability = t->survivability;
    }

    // 12. Flying classes.
    u.airborne = IsAirClass(c) ? 1 : 0;
    if (u.airborne) UnitClassMobility[c] = kMobAir;

    // 13. Carriers whose passengers ride under cover.
    const int hullFrontAp = u.armour[0][kAmmoAp];
    bool protectedCarrier = ClassIn(c, {0,   23,  24,  25,  34,  38,  41,  42,  53,  125, 126,
                                        127, 133, 136, 138, 167, 197, 198, 199, 232, 252, 254});
    if (ClassIn(c, {32, 57})) protectedCarrier = hullFrontAp != 0;
    if (ClassIn(c, {36, 37})) protectedCarrier = u.liftCapacity != 0 && hullFrontAp != 0;
    if (ClassIn(c, {26, 180}) && hullFrontAp != 0) protectedCarrier = true;
    u.protectedCarrier = protectedCarrier ? 1 : 0;

    // 14. Classes that fight from off the map. A unit in play that has left
    // the map (routed off it, flown out, a reinforcement not yet arrived)
    // stays off it when a loaded game is refreshed.
    u.offMapClass = ClassIn(c, {10, 31, 44, 50, 62, 155, 156, 243}) ? 1 : 0;
    u.offMapNow = refill ? u.offMapClass : uint8_t(u.offMapNow | u.offMapClass);

    // 15. Indirect fire.
    u.indirectFire =
        ClassIn(c, {5,   9,   10,  21,  31,  38,  43,  44,  62,  130, 133, 137, 151, 152,
                    153, 154, 155, 156, 184, 196, 200, 201, 202, 224, 237, 242, 243})
            ? 1
            : 0;

    // 16, 17. Motorised and vehicle; foot troops of an attacker cross a wide river by boat.
    u.motorised = u.moveClass != 0 ? 1 : 0;
    const bool foot = category == kCatInfantry || category == kCatSupport ||
                      ClassIn(c, {1,   2,   3,   4,   20,  29,  44,  45,  49,  50,  53,  54,  55,
                                  60,  61,  62,  63,  142, 146, 150, 171, 174, 187, 188, 193, 194,
                                  207, 210, 212, 215, 216, 217, 233, 235, 241, 248, 249, 250});
    u.vehicle = foot ? 0 : 1;
    // Only a new unit, or one of a battle not yet begun, is put in a boat: a
    // unit rebuilt from a game saved in play may already have launched its
    // raft, and the file's flag holds.
    const bool beforeLanding = full || gScenario.turn == 0;
    if (beforeLanding && foot && u.side < 2 && gScenario.mission[u.side] < 2 &&
        !ClassIn(c, {3, 49, 109, 150, 187, 188}) && gWideRiver == 1 && !u.airborne)
        u.boatBorne = 1;

    // 18. Demolition charges neither move nor see.
    if (c == 228) {
        u.speed = 0;
        u.swimSpeed = 0;
        u.vision = 0;
    }
}

void RefreshUnitInPlay(int unit) {
    if (!IsUnitSlot(unit)) return;
    const UnitRecord held = gUnit[unit];
    RebuildUnitFromOob(unit, false, false);
    UnitRecord& u = gUnit[unit];
    u.offMapClass = held.offMapClass;
    u.offMapNow = held.offMapNow;
    u.indirectFire = held.indirectFire;
    u.airborne = held.airborne;
}
