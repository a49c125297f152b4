#include "combat/rules/firerchances.h"

#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int kGuidedMissile = 13;
constexpr int kNapalm = 18;

bool NameHasDragon(const char* name) {
    char lower[17] = {};
    for (int i = 0; i < 16 && name[i]; ++i)
        lower[i] = char(std::tolower(static_cast<unsigned char>(name[i])));
    return std::strstr(lower, "dragon") != nullptr;
}

} // namespace

bool CrewHoldsSecondaryWeapon(const UnitRecord& f, int slot, const WeaponRecord& w, int d,
                              bool firedBefore) {
    // The crew's draw comes as soon as a light weapon without penetration
    // stands behind a slot that fired; only then do the firer's kind and the
    // range decide whether it holds.
    if (slot == 0 || !firedBefore || w.warhead >= 2 || w.pen[0] + w.pen[1] != 0) return false;
    if (Random(f.experience) >= d * 10) return false;
    return !ClassIn(f.unitClass, {44, 62, 243, 0, 254}) &&
           ClassCategoryOf(f.unitClass) == kCatArmour && d > 6;
}

void MaybeRevealFirer(int firer, const WeaponRecord& w, int d, bool hexOrder) {
    if (gLoc[firer].hidden != 1) return;
    bool reveal = false;
    if (w.weaponClass == kGuidedMissile) {
        reveal = d < 10 ? Random(99) > 70 : Random(99) > 90;
        // A wire-guided "dragon" gives the gunner a second chance to be
        // seen; it never hides one whom the launch already gave away.
        if (NameHasDragon(w.name) && Random(99) > 60) reveal = true;
    } else if (ClassIn(w.weaponClass, {8, 9, kNapalm})) {
        reveal = Random(99) > 10 && !hexOrder;
    } else {
        reveal = d < w.warhead * 4 + 21 && !hexOrder && w.warhead > 2 && Random(30) < w.warhead;
    }
    if (reveal) gLoc[firer].hidden = 0;
}
