#include "gameservices.h"
#include "ruleservices.h"

#include "ai/screens/hotkeyscreens.h"
#include "battle/screens/mapbattleview.h"
#include "campaign/screens/battlereport.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/penetration.h"
#include "combat/rules/sight.h"
#include "mapgen/screens/generatorscreenview.h"
#include "orders/screens/unittypepage.h"
#include "platform/entry.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/mainmenu.h"

BattleResultShow GameBattleResultShow() {
    return ShowBattleResult;
}

namespace {

// The targeting cursor asks the sight rules about hexes by their coordinates.
int CanSeeHex(int unit, int x, int y) {
    return CanSee(unit, -x, -y);
}

int CanSeeUnit(int unit, int target) {
    return CanSee(unit, target, 0);
}

// Column 0 lies off the map (and, negated, would name unit 0).
int AreaFireRangeHex(int unit, int x, int y) {
    return x < 1 ? 999 : GetAreaFireRange(unit, -x, y);
}

int AreaFireRangeUnit(int unit, int target) {
    return GetAreaFireRange(unit, target, 999);
}

// The status line's hover preview shows the unit type's page at the
// preview's data-page place.
void ShowPreviewPage(int row) {
    // The page stays inside its own pane (pane 6, set over it); the compact
    // pane begins 15 pixels left of and 13 below the page's place.
    gCurrentPane = 6;
    gPageOriginX = gPreviewLargePanel ? 0 : 15;
    gPageOriginY = gPreviewLargePanel ? 0 : -13;
    WeaponEncyclopaediaPage(row, -1, 0);
    gCurrentPane = kScreenPane;
}

} // namespace

void InstallGameServices() {
    InstallRulesServices();
    gGameHooks.mainMenu = MainMenu;
    gStatusLineRules.canSeeHex = CanSeeHex;
    gStatusLineRules.canSeeUnit = CanSeeUnit;
    gStatusLineRules.canFireAt = CanFireAtTarget;
    gStatusLineRules.areaFireRangeHex = AreaFireRangeHex;
    gStatusLineRules.areaFireRangeUnit = AreaFireRangeUnit;
    gStatusLineRules.drawPreviewPage = ShowPreviewPage;
    InstallBattleHotkeyScreens();
    InstallMapBattleView();
    InstallGeneratorScreenView();
}
