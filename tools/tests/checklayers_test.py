#!/usr/bin/env python3
"""Runs tools/checklayers.py on small made-up trees.

Run from the repository root: python3 tools/tests/checklayers_test.py
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "checklayers.py")

# A clean little tree every case starts from; a case adds or replaces files.
BASE = {
    "common/ini.h": "#pragma once\n",
    "game/platform/screen.h": '#pragma once\n#include "common/ini.h"\n',
    "game/platform/toolkit/buttonmenu.h": '#pragma once\n#include "platform/screen.h"\n',
    "game/data/scenario.h": "#pragma once\n",
    "game/main.cpp": '#include <vector>\n#include "game/platform/toolkit/buttonmenu.h"\n',
    "spriteeditor/core/image.h": '#include "common/ini.h"\n',
    "mapeditor/hexgrid.h": "#pragma once\n",
    "CMakeLists.txt": "add_library(zr_common STATIC ini.cpp)\n"
                      "add_library(zr_data STATIC data.cpp)\n"
                      "target_link_libraries(zr_data PUBLIC zr_common)\n",
}

CYCLE_LINK = "target_link_libraries(zr_common PRIVATE zr_data)\n"

CASES = [
    # (what, files added to BASE, exit status, text expected in the output)
    ("clean tree passes", {}, 0, "layers ok: 7 files, 2 libraries"),
    ("upward include fails naming file and line",
     {"game/data/x.cpp": '// x\n\n#include "game/platform/toolkit/buttonmenu.h"\n'}, 1,
     "game/data/x.cpp:3: includes game/platform/toolkit/buttonmenu.h (toolkit, layer 5)"
     " from state (layer 3)"),
    ("lower layer include through the game/ root passes",
     {"game/platform/mapview/view.cpp": '#include "platform/toolkit/buttonmenu.h"\n'
                                        '#include "data/scenario.h"\n'}, 0, "layers ok"),
    ("longest prefix decides the layer",
     {"game/shell/core/app.cpp": '#include "game/combat/rules/odds.h"\n',
      "game/combat/rules/odds.h": ""}, 1, "(rules, layer 8) from shellcore (layer 7)"),
    ("unqualified include fails", {"game/data/y.cpp": '#include "ini.h"\n'}, 1,
     'game/data/y.cpp:1: unqualified include "ini.h"; write "common/ini.h"'),
    ("include beside the file is unqualified",
     {"game/data/z.cpp": '#include "scenario.h"\n'}, 1,
     'unqualified include "scenario.h"; write "game/data/scenario.h"'),
    ("generated includes are ignored",
     {"spriteeditor/window.cpp": '#include "ui_window.h"\n#include "window.moc"\n'}, 0,
     "layers ok"),
    ("test code may include upward",
     {"game/data/tests/x_test.cpp": '#include "game/platform/toolkit/buttonmenu.h"\n'}, 0,
     "layers ok"),
    ("test code must still qualify", {"common/tests/t.cpp": '#include "buttonmenu.h"\n'}, 1,
     'common/tests/t.cpp:1: unqualified include "buttonmenu.h"'),
    ("tool including another tool fails",
     {"spriteeditor/canvas.cpp": '#include "mapeditor/hexgrid.h"\n'}, 1,
     "spriteeditor/canvas.cpp:1: includes mapeditor/hexgrid.h from the spriteeditor tool"),
    ("Qt-free core including game/ fails",
     {"spriteeditor/core/draw.cpp": '#include "game/platform/screen.h"\n'}, 1,
     "includes game/platform/screen.h from spriteeditor/core/, a Qt-free core"),
    ("a game-linked tool's core may include game/",
     {"scenutil/core/report.cpp": '#include "data/scenario.h"\n'}, 0, "layers ok"),
    ("a game-linked tool's core may not include another tool",
     {"scenutil/core/report.cpp": '#include "spriteeditor/core/image.h"\n'}, 1,
     "includes spriteeditor/core/image.h from scenutil/core/, a Qt-free core"),
    ("common including game/ fails", {"common/log.cpp": '#include "data/scenario.h"\n'}, 1,
     "common/log.cpp:1: includes game/data/scenario.h from common/, which must not"),
    ("a subsystem's tests beside its rules and screens pass",
     {"game/combat/tests/odds_test.cpp": "", "game/combat/tests/golden/odds.png": "",
      "game/shell/tests/menu_test.cpp": ""}, 0, "layers ok"),
    ("tests inside a subsystem's rules fail",
     {"game/combat/rules/tests/odds_test.cpp": ""}, 1,
     "game/combat/rules/tests/odds_test.cpp:1: test file in game/combat/rules/tests/; the combat"
     " subsystem keeps all its tests in game/combat/tests/"),
    ("goldens inside a subsystem's screens fail",
     {"game/purchase/screens/tests/golden/buy.png": ""}, 1,
     "test file in game/purchase/screens/tests/; the purchase subsystem"),
    ("tests inside the shell's core fail",
     {"game/shell/core/tests/init_test.cpp": ""}, 1, "keeps all its tests in game/shell/tests/"),
    ("platform libraries keep their own tests",
     {"game/platform/toolkit/tests/menu_test.cpp": ""}, 0, "layers ok"),
    ("library cycle across CMakeLists fails",
     {"common/CMakeLists.txt": "\n" + CYCLE_LINK}, 1,
     "common/CMakeLists.txt:2: library cycle zr_common->zr_data->zr_common"),
    ("commented-out link is no edge", {"common/CMakeLists.txt": "# " + CYCLE_LINK}, 0,
     "layers ok"),
    ("zr_add_test LIBS joins the cycle check",
     {"cmake/tests.cmake": "zr_add_test(zr_t SOURCES t.cpp LIBS\n"
                           "    zr_common DATA zr_data)\n",
      "common/CMakeLists.txt": "target_link_libraries(zr_common PRIVATE zr_t)\n"}, 1,
     "library cycle zr_common->zr_t->zr_common"),
    ("multi-line target_link_libraries is parsed",
     {"common/CMakeLists.txt": "target_link_libraries(zr_common\n"
                               "    PUBLIC Qt6::Widgets $<$<CONFIG:Debug>:dbg>\n"
                               "    PRIVATE zr_data GTest::gtest)\n"}, 1,
     "library cycle zr_common->zr_data->zr_common"),
    ("rules including a toolkit header fail",
     {"game/combat/rules/fire.cpp": '#include "platform/toolkit/buttonmenu.h"\n'}, 1,
     "game/combat/rules/fire.cpp:1: includes game/platform/toolkit/buttonmenu.h from the rules"),
    ("rules including the battle view pass",
     {"game/data/battleview.h": "#pragma once\n",
      "game/combat/rules/fire.cpp": '#include "data/battleview.h"\n'}, 0, "layers ok"),
    ("a rules file naming the map cursor fails",
     {"game/orders/rules/move.cpp": "int x = gCursorX;\n"}, 1,
     "game/orders/rules/move.cpp:1: names gCursorX, the screen's state, in the rules"),
    ("a screen naming the map cursor passes",
     {"game/orders/screens/clicks.cpp": "int x = gCursorX;\n"}, 0, "layers ok"),
    ("a rules include closing a circle up the subsystems fails",
     {"game/ai/rules/plan.h": '#include "combat/rules/fire.h"\n',
      "game/combat/rules/fire.h": "",
      "game/combat/rules/fire.cpp": '#include "combat/rules/fire.h"\n\n#include "ai/rules/plan.h"\n'},
     1, "game/combat/rules/fire.cpp:3: includes game/ai/rules/plan.h from the combat rules and"
        " closes a circle"),
    ("a rules include closing a circle says why on its line",
     {"game/ai/rules/plan.h": '#include "combat/rules/fire.h"\n',
      "game/combat/rules/fire.h": "",
      "game/combat/rules/fire.cpp": '#include "ai/rules/plan.h" // the computer answers\n'},
     0, "layers ok"),
    ("a rules include up the subsystems without a circle passes",
     {"game/ai/rules/plan.h": "", "game/combat/rules/fire.cpp": '#include "ai/rules/plan.h"\n'},
     0, "layers ok"),
    ("a screen's include of the toolkit passes",
     {"game/combat/screens/firescreen.cpp": '#include "platform/toolkit/buttonmenu.h"\n'}, 0,
     "layers ok"),
    ("a battle screen that draws from the game's generator fails",
     {"game/battle/screens/roll.cpp": "int f() { return ViewRandom(3) + Random(6); }\n"}, 1,
     "game/battle/screens/roll.cpp:1: draws from the game's generator in a screen"),
    ("an orders screen writing a record fails",
     {"game/orders/screens/move.cpp": "// gUnit[c].x = 1;\nvoid f(int c) {\n"
                                      "  ++gLoc[c].dir[0];\n}\n"}, 1,
     "game/orders/screens/move.cpp:3: writes a game record in a screen"),
    ("an orders screen holding a writable record fails",
     {"game/orders/screens/move.cpp": "void f(int c) {\n  UnitRecord& u = gUnit[c];\n}\n"}, 1,
     "game/orders/screens/move.cpp:2: holds a writable reference to a game record"),
    ("the screenless program linking a library that reaches the screens fails",
     {"game/CMakeLists.txt": "add_library(zr_rules STATIC r.cpp)\n"
                             "add_library(zr_screens STATIC s.cpp)\n"
                             "add_library(zr_extra STATIC e.cpp)\n"
                             "target_link_libraries(zr_screens PUBLIC zr_rules)\n"
                             "target_link_libraries(zr_extra PUBLIC zr_screens)\n"
                             "zr_add_test(screenless_run_tests SOURCES t.cpp LIBS zr_rules zr_extra)\n"},
     1, "game/CMakeLists.txt:6: screenless_run_tests links zr_extra, which reaches zr_screens"),
    ("the screenless program linking the rules alone passes",
     {"game/CMakeLists.txt": "add_library(zr_rules STATIC r.cpp)\n"
                             "add_library(zr_screens STATIC s.cpp)\n"
                             "target_link_libraries(zr_screens PUBLIC zr_rules)\n"
                             "zr_add_test(screenless_run_tests SOURCES t.cpp LIBS zr_rules)\n"},
     0, "layers ok"),
    ("the headless battle including a screens header fails",
     {"game/battle/screens/driver.h": "#pragma once\n",
      "game/headlessbattlerun.cpp": '#include "data/scenario.h"\n'
                                    '#include "battle/screens/driver.h"\n'}, 1,
     "game/headlessbattlerun.cpp:2: includes game/battle/screens/driver.h, a screens header,"
     " from a headless run"),
    ("the game's program including a screens header passes",
     {"game/battle/screens/driver.h": "#pragma once\n",
      "game/gameservices.cpp": '#include "battle/screens/driver.h"\n'}, 0, "layers ok"),
    ("reading records and comparing them in a screen passes",
     {"game/campaign/screens/show.cpp": "int f(int c) {\n  const UnitRecord& u = gUnit[c];\n"
                                        "  return gScenario.turn == 3 && gLoc[c].x <= 2;\n}\n",
      "game/mapgen/screens/edit.cpp": "void g(char* out) {\n"
                                      "  std::memcpy(out, gScenario.locationName, 30);\n"
                                      "  const UnitRecord* u = &gUnit[1];\n"
                                      "  for (const uint8_t& v : gScenario.objectiveValue) {}\n"
                                      "  std::copy(gLoc, gLoc + 3, out);\n}\n"}, 0, "layers ok"),
    ("a shell screen seeding the game's generator fails",
     {"game/shell/screens/review.cpp": "void f(unsigned ms) {\n  SetRandomSeed(ms);\n}\n"}, 1,
     "game/shell/screens/review.cpp:2: draws from the game's generator in a screen"),
    ("a shell screen writing the scenario header fails",
     {"game/shell/screens/menu.cpp": "void f() { gScenario.phase = 0; }\n"}, 1,
     "game/shell/screens/menu.cpp:1: writes a game record in a screen"),
    ("a shell screen clearing the unit records fails",
     {"game/shell/screens/menu.cpp": "void f() {\n  std::memset(gUnit, 0, sizeof gUnit);\n}\n"}, 1,
     "game/shell/screens/menu.cpp:2: writes a game record in a screen"),
    ("an editor screen writing a record itself fails",
     {"game/shell/screens/scenarioeditor.cpp": "void f() { gScenario.turn = 1; }\n"}, 1,
     "game/shell/screens/scenarioeditor.cpp:1: writes a game record in a screen"),
    ("editor screens calling named rules functions pass",
     {"game/shell/screens/unitdataeditor.cpp": "void f(int c) {\n  SetUnitCost(c, 10);\n"
                                               "  SetUnitName(c, gUnit[c].name);\n}\n",
      "game/mapgen/screens/seasons.cpp": "void g() { SetMapSeason(kSeasonWinter); }\n"}, 0,
     "layers ok"),
    ("a map editor screen writing the scenario header fails",
     {"game/mapgen/screens/seasons.cpp": "void g() {\n  gScenario.season = 2;\n}\n"}, 1,
     "game/mapgen/screens/seasons.cpp:2: writes a game record in a screen"),
    ("a map editor screen writing a hex's height fails",
     {"game/mapgen/screens/height.cpp": "void g(int x, int y) {\n  // a hex's own height\n"
                                        "  MutableHex(x, y).height = 3;\n}\n"}, 1,
     "game/mapgen/screens/height.cpp:3: writes a game record in a screen"),
    ("a map editor screen clearing the map's texts fails",
     {"game/mapgen/screens/texts.cpp": "void g() {\n"
                                       "  std::memset(gMapText, 0, sizeof gMapText);\n}\n"}, 1,
     "game/mapgen/screens/texts.cpp:2: writes a game record in a screen"),
    ("a screen marking hexes for the view passes",
     {"game/orders/screens/line.cpp": "void g(int x, int y) {\n  MutableHex(x, y).mark = 1;\n"
                                      "  const HexRecord& h = MutableHex(x, y);\n}\n"}, 0,
     "layers ok"),
    ("a screen copying a record back with memcpy fails",
     {"game/battle/screens/replay.cpp": "void f(int u, const UnitRecord& rec) {\n"
                                        "  std::memcpy(&gUnit[u], &rec, sizeof rec);\n}\n"}, 1,
     "game/battle/screens/replay.cpp:2: writes a game record in a screen"),
    ("a screen copying a table into the records fails",
     {"game/battle/screens/replay.cpp": "void f(const std::vector<LeaderRecord>& kept) {\n"
                                        "  std::copy(kept.begin(), kept.end(), gLeader);\n}\n"},
     1, "game/battle/screens/replay.cpp:2: writes a game record in a screen"),
    ("a screen swapping two fields of a record fails",
     {"game/shell/screens/edges.cpp": "void f() {\n"
                                      "  std::swap(gScenario.mapEdge[0], gScenario.mapEdge[1]);\n}\n"},
     1, "game/shell/screens/edges.cpp:2: writes a game record in a screen"),
    ("a screen writing through a pointer to a record fails",
     {"game/orders/screens/move.cpp": "void f(int c) {\n  UnitRecord* u = &gUnit[c];\n"
                                      "  u->x = 1;\n}\n"}, 1,
     "game/orders/screens/move.cpp:2: holds a writable pointer to a game record"),
    ("a screen writing each field of a record in a loop fails",
     {"game/shell/screens/flags.cpp": "void f() {\n"
                                      "  for (uint8_t& v : gScenario.objectiveValue) v = 0;\n}\n"},
     1, "game/shell/screens/flags.cpp:2: holds a writable reference to a game record"),
    ("a screen writing a leader's rating fails",
     {"game/shell/screens/leader.cpp": "void f(int l) {\n  gLeader[l].rally = 30;\n}\n"}, 1,
     "game/shell/screens/leader.cpp:2: writes a game record in a screen"),
    ("a purchase screen writing a record fails",
     {"game/purchase/screens/buy.cpp": "void f(int s) {\n  gScenario.nation[s] = 3;\n}\n"}, 1,
     "game/purchase/screens/buy.cpp:2: writes a game record in a screen"),
    ("a saved-game screen seeding the game's generator fails",
     {"game/data/screens/load.cpp": "void g() { SeedRandom(); }\n"}, 1,
     "game/data/screens/load.cpp:1: draws from the game's generator in a screen"),
]


def run_checker(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        # Build folders are never looked at.
        os.makedirs(os.path.join(root, "build-debug"))
        with open(os.path.join(root, "build-debug", "bad.cpp"), "w") as f:
            f.write('#include "ini.h"\n')
        done = subprocess.run([sys.executable, SCRIPT, "--root", root],
                              capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for what, added, status, expected in CASES:
            with self.subTest(what):
                code, output = run_checker({**BASE, **added})
                self.assertEqual(code, status, output)
                problems = [l for l in output.splitlines() if re.match(r"\S+:\d+: ", l)]
                # A failing case reports just the fault it plants.
                self.assertEqual(len(problems), 1 if status else 0, output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
