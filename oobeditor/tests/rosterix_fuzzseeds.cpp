// Writes the seeds of Rosterix's fuzz target that the starter installation
// has no file for into the folder it is given: scratchpads saved as the check
// window saves them (the pictures and icons come from the installation).
#include "oobeditor/core/scratchpad.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: rosterix_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::vector<std::vector<std::string>> pads = {
        {"Unit 112 has no crew", "", "Weapon 40: range 0", "  indented\tand tabbed"},
        {"Formation 3 lacks a leader\r", "last line"},
    };
    int n = 0;
    for (const auto& lines : pads) {
        std::string error;
        if (!rosterix::SaveTextLines(out / ("scratchpad-" + std::to_string(n++) + ".txt"), lines,
                                     error))
            return 1;
    }
    return 0;
}
