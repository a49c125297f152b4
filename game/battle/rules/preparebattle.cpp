#include "battle/rules/preparebattle.h"

#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

int PrepareBattleUnits() {
    if (gScenario.turn != 0) return 1;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse == 0) continue;
        const UnitTemplate* t = TemplateAt(u.templateSlot);
        if (!t) continue;
        const int16_t icon = t->icon, desert = t->desertIcon, winter = t->winterIcon;
        if (u.edited == 0) {
            LoadUnitArmour(unit);
            u.icon = icon;
            u.desertIcon = desert;
            u.winterIcon = winter;
            continue;
        }
        if (u.icon == 0) u.icon = icon;
        if (u.desertIcon == 0) u.desertIcon = desert;
        if (u.desertIcon == 0) u.desertIcon = u.icon;
        if (u.winterIcon == 0) u.winterIcon = winter;
        if (u.winterIcon == 0) u.winterIcon = u.icon;
    }
    return 1;
}
