// Clicks on every row of a list, for tests that run a screen with a script:
// the top, middle and bottom pixel of each row, and what the log shows when
// each click chose its own row.
#pragma once

#include <sstream>
#include <string>

namespace zrtest {

struct RowClicks {
    std::string script;   // "click X Y", each followed by `after`
    std::string expected; // "RESULT ROW (y Y)", one a click
};

// Rows `spacing` pixels apart from `top`, clicked at `x`; `result` starts the
// log line a chosen row gives (as "load-error map ").
inline RowClicks ClickEveryRow(int x, int top, int spacing, int rows, const std::string& after,
                               const std::string& result) {
    RowClicks out;
    for (int row = 0; row < rows; ++row) {
        for (int offset : {0, spacing / 2, spacing - 1}) {
            const std::string y = std::to_string(top + spacing * row + offset);
            out.script += "click " + std::to_string(x) + " " + y + "\n" + after;
            out.expected += result + std::to_string(row) + " (y " + y + ")\n";
        }
    }
    return out;
}

// What the log shows: each line that starts with `result`, up to its colon,
// with the y of the click before it, as RowClicks::expected writes it.
inline std::string ChosenRows(const std::string& log, const std::string& result) {
    std::istringstream in(log);
    std::string line, clickedY, out;
    while (std::getline(in, line)) {
        if (line.rfind("input click ", 0) == 0) clickedY = line.substr(line.rfind(' ') + 1);
        if (line.rfind(result, 0) == 0)
            out += line.substr(0, line.find(':')) + " (y " + clickedY + ")\n";
    }
    return out;
}

} // namespace zrtest
