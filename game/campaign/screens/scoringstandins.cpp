#include "campaign/screens/scoringstandins.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "platform/mapview/mapview.h"
#include "platform/screenlayout.h"
#include "platform/toolkit/buttonmenu.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int kOverviewZoom = 0; // the smallest hexes: the most of the map seen

} // namespace

void ScoreBattle() {
    if (gGameAbandoned == 1) return;
    ShowBattleReport();
}

void ShowBattleReport() {
    // The report has no buttons of its own: its menu is empty.
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, 0, 0, -1, "");
    ComputeScreenLayout();
    DrawBackground(0);
    // The whole battlefield, drawn without showing it: the pane comes up
    // with the map in one frame.
    SetZoom(kOverviewZoom);
    CentreMapOn(gMaxX / 2, gMaxY / 2, 0, 0);
    ShowMessagePane(250, 200, 390, 214, "Battle over", true);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
}
