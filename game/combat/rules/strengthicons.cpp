/*
 * Picks the sprite frames that show how many men a foot unit, team or gun has left. The side's
 * alignment selects a row of frame numbers, the unit's class or category selects the column, and
 * the men choose the frame where the picture depends on strength. The result goes into the unit's
 * gLoc entry.
 */
#include "combat/rules/strengthicons.h"

#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"

#include <algorithm>

namespace {

// Frame numbers of the figure sets, by alignment code 0..4.
struct FigureSet {
    int16_t figures;    // one man; n men are figures + n - 1
    int16_t antiTank;   // anti-tank team
    int16_t machineGun; // machine-gun team
    int16_t mounted;    // mounted troops, three frames down per step
    int16_t gunCrew;    // gun crew, three frames down per step
};
constexpr FigureSet kFigureSets[5] = {
    {1000, 1042, 1060, 1057, 2812}, {1100, 1142, 1160, 1157, 2912}, {1200, 1242, 1260, 1257, 3012},
    {1300, 1342, 1360, 1357, 3112}, {5500, 5542, 5560, 5557, 5612},
};

} // namespace

void UpdateUnitDamageIcon(int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits || unit >= kMaxObjects) return;
    const UnitRecord& u = gUnit[unit];
    if (u.inUse == 0) return;
    const int unitClass = u.unitClass;
    const int category = ClassCategoryOf(unitClass);
    // Motorcycle and bicycle troops keep their vehicle pictures.
    if (ClassIn(unitClass, {49, 172, 179, 187, 188})) return;
    if (category != kCatGun && category != kCatInfantry && category != kCatSupport) return;
    ObjectLocation& loc = gLoc[unit];
    // The cap limits the figure frames to 19: in the first set 1000 to 1018, short of the
    // anti-tank frame 1042.
    const int men = std::min<int>(u.men, 19);
    if (men == 0) {
        loc.sprite[1] = -1;
        return;
    }
    const int side = u.side & 1;
    const int alignment = gSideAlignment[side];
    if (alignment < 0 || alignment > 4) return;
    const FigureSet& set = kFigureSets[alignment];
    if (ClassIn(unitClass, {2, 142, 146, 165, 206, 217})) {
        loc.sprite[0] = set.antiTank;
        loc.sprite[1] = -1;
        loc.dir[1] = 0;
    } else if (IsMachineGunClass(unitClass)) {
        loc.sprite[0] = set.machineGun;
        loc.sprite[1] = -1;
        loc.dir[1] = 0;
    } else if (ClassIn(unitClass, {3, 148, 149, 150, 211, 227, 229})) {
        // Up to 3 men give step 0, 4 to 7 step 1, and 8 or more step 2: frames 1057, 1054 and 1051
        // in the first set.
        const int step = std::min(men / 4, 2);
        loc.sprite[0] = int16_t(set.mounted - 3 * step);
        loc.sprite[1] = -1;
        loc.dir[1] = 0;
    } else if (category == kCatGun) {
        // Only the crew layer changes, turned the same way as the gun. In the first set 1 man
        // gives 2809, 2 or 3 give 2806, 4 or 5 give 2803, and 6 or more give 2800.
        const int step = std::min(men / 2 + 1, 4);
        loc.sprite[1] = int16_t(set.gunCrew - 3 * step);
        loc.dir[1] = loc.dir[0];
    } else {
        loc.sprite[0] = int16_t(set.figures + men - 1);
        loc.sprite[1] = -1;
        loc.dir[1] = 0;
    }
}
