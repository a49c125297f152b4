// Writes the seeds of the game's text-file fuzz target that the starter
// installation has no file for into the folder it is given: the colour-cycling
// rows of cycle.dat as the game's own table holds them, one row a line.
#include "common/safefile.h"
#include "platform/palcycle.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gametext_fuzzseeds FOLDER\n");
        return 2;
    }
    ResetColourCycleTable();
    std::string rows;
    for (const ColourCycleRange& r : gColourCycleRanges)
        rows += std::to_string(r.first) + " " + std::to_string(r.last) + " " +
                std::to_string(r.length) + " " + std::to_string(r.phase) + "\r\n";
    const std::filesystem::path file = std::filesystem::path(argv[1]) / "cycle.dat";
    return zr::WriteFileAtomic(file, rows.data(), rows.size()) ? 0 : 1;
}
