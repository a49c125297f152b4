// The contact rows of a headless battle's result table, read back: the
// turn each player first saw an enemy and first fired straight at one
// (-1 never), and how close the forces came.
#pragma once

#include <sstream>
#include <string>

namespace zrtest {

struct ContactRows {
    bool found = false;
    int firstSeen[2] = {-1, -1};
    int firstFire[2] = {-1, -1};
    int closest = 999;
};

inline ContactRows ReadContactRows(const std::string& out) {
    ContactRows rows;
    std::istringstream in(out);
    std::string line;
    const auto turns = [](const std::string& values, int* into) {
        std::istringstream v(values);
        for (int side = 0; side < 2; ++side) {
            std::string word;
            v >> word;
            into[side] = word == "never" || word.empty() ? -1 : std::stoi(word);
        }
    };
    while (std::getline(in, line)) {
        const std::string values = line.size() > 22 ? line.substr(22) : "";
        if (line.rfind("First enemy seen", 0) == 0) {
            turns(values, rows.firstSeen);
            rows.found = true;
        } else if (line.rfind("First direct fire", 0) == 0) {
            turns(values, rows.firstFire);
        } else if (line.rfind("Closest approach", 0) == 0) {
            rows.closest = std::stoi(values);
        }
    }
    return rows;
}

} // namespace zrtest
