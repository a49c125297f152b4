// The layout faults the scripted walks still find, each still to be mended
// on its screen; the runs that check their frames' layout pass over them.
#pragma once

#include <cstdio>
#include <string>

namespace zrtest {

// The texts of a pane within a box of its pixels that the check reports for
// one reason. The list only shrinks.
struct KnownFault {
    int pane, x0, y0, x1, y1; // where the text is drawn, right and bottom inclusive
    const char* reason;       // the start of the check's reason
    const char* why;
};
inline constexpr KnownFault kKnownFaults[] = {
    {5, 455, 35, 600, 36, "crosses a frame", "HQ menu: the top rows sit on the panel's frame"},
    {5, 275, 36, 275, 36, "crosses a frame", "HQ menu: its heading sits on the panel's frame"},
    {5, 455, 305, 505, 305, "crosses a frame", "HQ menu: the formation list runs past its panel"},
    {5, 485, 305, 485, 305, "leaves the panel", "HQ menu: the formation list runs past its panel"},
    {5, 275, 312, 275, 312, "leaves the panel", "HQ menu: the unit list runs past its panel"},
    {5, 118, 308, 540, 308, "crosses a frame", "unit list: rows 22 on run past the panel"},
    {5, 118, 378, 540, 378, "leaves the panel", "unit list: rows 22 on run past the panel"},
    {5, 260, 54, 260, 54, "crosses a frame", "purchase: the cost line sits on its box's frame"},
    {5, 264, 124, 279, 124, "crosses a frame", "purchase: the points line sits on its box's frame"},
    {5, 377, 88, 377, 112, "touches text", "purchase: transport names touch their kind"},
    {5, 50, 202, 50, 226, "leaves the panel", "unit information: the weapon rows' ground"},
    {5, 50, 384, 50, 384, "crosses a frame", "unit information: the armour line"},
    {5, 100, 402, 100, 402, "leaves the panel", "formation page: its page line"},
};

inline bool KnownLayoutFault(const std::string& line) {
    int pane = 0, x = 0, y = 0;
    if (std::sscanf(line.c_str(), "layout %d %d %d", &pane, &x, &y) != 3) return false;
    for (const KnownFault& k : kKnownFaults) {
        const std::string reason = std::string(": ") + k.reason;
        if (k.pane == pane && x >= k.x0 && x <= k.x1 && y >= k.y0 && y <= k.y1 &&
            line.find(reason) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace zrtest
