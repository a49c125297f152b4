// The script of the new battle that the tests build from the set-up screen
// on: Germany against Russia in January 1943, player 1 assaulting over a
// wide river on an 80 x 120 map with 2000 points, the river 3 (x2) wide.
#pragma once

#include <string>

namespace zrtest {

// From the set-up screen through player 1's purchase (DONE at once: the
// headquarters only) to the "Battle over" pane at the end, closed with Esc.
// The pointer moves once the set-up has closed, so the key 3 reaches the
// river-width prompt.
inline std::string AssaultOverARiverScript(const std::string& purchase = "press DONE\n") {
    std::string s = "press #2\npress #1001\npress #13\n";
    for (int i = 0; i < 5; ++i)
        s += "press #201\n";
    s += "press #239\npress #174\npress #1902\npress PREFERENCES\npress #134\npress #134\n";
    for (int i = 0; i < 4; ++i)
        s += "press #242\n";
    return s +
           "press #1035\nkey 2\nkey 0\nkey 0\nkey 0\nkey Enter\npress #9999\n"
           "press CONTINUE\nmove 300 300\nkey 3\n" +
           purchase + "key Esc\n";
}

} // namespace zrtest
