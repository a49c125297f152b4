// The script of the new battle that the tests build from the set-up screen
// on: Germany against Russia in January 1943, player 1 assaulting over a
// wide river on an 80 x 120 map with 2000 points, the river 3 (x2) wide.
#pragma once

#include <string>

namespace zrtest {

// From the set-up screen through player 1's purchase (DONE at once: the
// headquarters only), his deployment menu (QUIT DEPLOY) and his first
// start-of-turn menu (START TURN) to the battle report at the end, left
// with Continue and its result text with GO ON (#3); each of player 1's
// orders phases ends with END TURN, confirmed with y, and the notices close
// with Space, a key the report does not take. The pointer moves once the
// set-up has closed, so the key 3 reaches the river-width prompt.
// `n` presses of Space: enough for the notices of player 1's turns (the
// computer's turns take some as they show the map).
inline std::string SpaceKeys(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "key Space\n";
    return s;
}

// `turns` END TURNs, each confirmed: each waits for the orders screen's END
// TURN button (#26) or the battle report's Continue; once the report shows,
// the rest press nothing and their "y" falls on the report, which ignores it.
inline std::string EndTurnKeys(int turns) {
    std::string s;
    for (int i = 0; i < turns; ++i)
        s += "await #26|Continue\npress? #26\nkey y\n";
    return s;
}

// `reportShot`, when named, is a shot of the report before Continue.
inline std::string AssaultOverARiverScript(const std::string& purchase = "press DONE\n",
                                           const std::string& reportShot = "") {
    std::string s = "press #2\npress #1001\npress #13\n";
    for (int i = 0; i < 5; ++i)
        s += "press #201\n";
    s += "press #239\npress #174\npress #1902\npress PREFERENCES\npress #134\npress #134\n";
    for (int i = 0; i < 4; ++i)
        s += "press #242\n";
    return s +
           "press #1035\nkey 2\nkey 0\nkey 0\nkey 0\nkey Enter\npress #9999\n"
           "press CONTINUE\nmove 300 300\nkey 3\nawait DONE\n" +
           purchase + "press QUIT DEPLOY\npress START TURN\n" + EndTurnKeys(200) + SpaceKeys(20) +
           (reportShot.empty() ? "" : "shot " + reportShot + "\n") + "press Continue\npress #3\n";
}

} // namespace zrtest
