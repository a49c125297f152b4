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
    {5, 333, 98, 333, 196, "crosses a frame", "scenario list: titles start on the frame"},
    {5, 35, 445, 35, 445, "crosses a frame", "help: the closing line sits on the frame"},
    {6, 0, 36, 0, 36, "crosses a frame", "picture strip: the leader's line"},
    {10, 20, 380, 20, 380, "crosses a frame", "closing notice: its line sits on the frame"},
    {5, 70, 170, 220, 170, "leaves the panel", "battle report: the loss rows' grounds"},
    {6, 0, 0, 0, 479, "crosses a frame", "text pages: lines wider than their box"},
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
