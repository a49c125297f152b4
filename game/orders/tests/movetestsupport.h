// A small battle for the movement rules: a cleared state on an open 40 x 40
// map of plain ground in summer, nobody played by the computer, side 0 to
// move, and movers made in one call.
#pragma once

#include "data/maprecords.h"
#include "data/tests/unittestsupport.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class MoveTest : public BattleTest {
  protected:
    void SetUp() override;

    // A Ready unit of the side, class and movement kind at (x, y) with 10
    // movement points, carry weight `loadCost`, nothing carried.
    int Mover(int side, int unitClass, int kind, int x, int y, int loadCost = 20);
    // The hex record and the per-hex index of (x, y).
    static HexRecord& Hex(int x, int y);
    static int Index(int x, int y);
    // Closes a hex to every ground unit but a foot soldier.
    static void Close(int x, int y);
};

// The mover's world: MoveTest on the scripted back end, with no road or
// paved tiles laid, the message pane's lines collected, and units with men.
class MoveScreenTest : public MoveTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A Ready unit of side 0 with 10 men of experience 50 (see Mover).
    int Make(int unitClass, int kind, int x, int y);
    // The lines printed since the test began (or the last ClearLines).
    static const std::vector<std::string>& Lines();
    static void ClearLines();
    // True when a printed line holds `text`.
    static bool Printed(const std::string& text);
};

// The name of a table case for the test list: its `name` with every
// character that is not a letter or digit made an underscore.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}
