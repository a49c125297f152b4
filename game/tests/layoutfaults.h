// The layout faults a scripted run's log reports: texts touching their
// neighbours, crossed by a frame, leaving their panel or cut by their field.
// The walks require none.
#pragma once

#include <sstream>
#include <string>

namespace zrtest {

// The `layout` lines of a run's log, one a line.
inline std::string LayoutFaults(const std::string& log) {
    std::string faults;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("layout ", 0) == 0) faults += line + "\n";
    return faults;
}

} // namespace zrtest
