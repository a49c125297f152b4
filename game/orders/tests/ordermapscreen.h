// The map screens of the orders phase on the fixture map, driven by a
// script, with side 0's squad (platoon 2) under its tank's company (1).
#pragma once

#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/input.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/text.h"
#include "shell/tests/shelltestsupport.h"

#include <string>

namespace zrtest {

constexpr int kTank = 3;  // side 0's tank at (15, 11)
constexpr int kSquad = 4; // side 0's infantry, moved to (5, 13)

class OrderMapScreen : public ShellGame {
  protected:
    // The script starts with a key that the first poll takes, and the
    // pointer away from the screen's edges, where it would scroll the map;
    // it rests there from the screen's first frame on, before the script's
    // move arrives, not in the window's corner.
    void Begin(const std::string& script) {
        Start("key Space\nmove 300 200\n" + script);
        gPointerX = 300;
        gPointerY = 200;
        ASSERT_TRUE(zrtest::WriteFixtureIcons(Data("graphics")));
        ClearBattleState();
        zrtest::BuildFixtureMap();
        ResetMapView();
        zrtest::PlaceFixtureUnits();
        for (int u = 0; u < gUnitCount; ++u)
            gUnit[u].passenger = gUnit[u].carrier = -1; // nobody rides
        SetZoom(1);                                     // the map's western border in view
        gViewingSide = 0;
        gActiveSide = 0;
        gScenario.turn = 1;
        // The squad's platoon (2) under the tank's company (1).
        for (int f : {1, 2}) {
            gForm[f].inUse = 1;
            gForm[f].side = 0;
            gForm[f].number = int16_t(f);
        }
        gForm[1].level = 1;
        gForm[1].designatedHq = kTank;
        gForm[1].higherHq = -1;
        gForm[2].designatedHq = kSquad;
        gForm[2].higherHq = kTank;
        gUnit[kTank].formation = 1;
        gUnit[kSquad].formation = 2;
        PlaceObject(kSquad, 5, 13); // near the western border
        PollMenuInput(1);
    }
    // A screen point that picks hex (x, y) with the view centred on (cx, cy)
    // as the screen centres it.
    static std::string ClickOn(int x, int y, int cx, int cy) {
        CentreMapOn(cx, cy, 0, 0);
        const PaneRect& r = gPaneRect[0];
        for (int py = r.y0; py < r.y1; ++py)
            for (int px = r.x0; px < r.x1; ++px) {
                int hx = -1, hy = -1, depth = 0;
                if (PickHexAtPoint(0, px, py, &hx, &hy, &depth) && hx == x && hy == y &&
                    depth > 30 && depth < 70)
                    return "click " + std::to_string(px) + " " + std::to_string(py) + "\n";
            }
        ADD_FAILURE() << "hex " << x << "," << y << " is not in view";
        return "";
    }
};

} // namespace zrtest
