// Scripts of the map screens' tests, step by step.
#pragma once

#include <initializer_list>
#include <string>

namespace zrtest {

// A redraw recreates the screen's menu and drops a key that came before
// it: each step of a script is followed by pointer moves over the map,
// which take the script's turns until the menu stands again (an order
// that moves or fires shows many frames, each taking one).
inline std::string Steps(std::initializer_list<std::string> steps, int moves = 3) {
    std::string s;
    for (const std::string& step : steps) {
        s += step;
        for (int i = 0; i < moves; ++i)
            s += "move 300 200\n";
    }
    return s;
}

} // namespace zrtest
