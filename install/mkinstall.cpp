// Builds the starter installation: the folder the game runs in, with its
// settings, data files and folders, made from the textual sources in
// install/ by the project's own file writers.
//
// usage: zr_mkinstall SOURCE_DIR OUTPUT_DIR
#include "common/safefile.h"
#include "install/gencampaigns.h"
#include "install/genrosterixfiles.h"
#include "install/genscenarios.h"
#include "install/shellfiles.h"
#include "install/starter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zr_mkinstall SOURCE_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    // Most runs follow a change to a few sources or none: files whose bytes
    // come out the same are left alone rather than written and synced again.
    zr::KeepUnchangedFiles(true);
    std::string error;
    if (!starter::BuildStarterInstallation(argv[1], argv[2], error) ||
        !shellfiles::GenerateShellTexts(argv[1], argv[2], error) ||
        !shellfiles::GenerateSounds(argv[2], error) ||
        !starter::GenerateRosterixFiles(argv[1], argv[2], error) ||
        !starter::GenerateStarterScenarios(argv[1], argv[2], error) ||
        !starter::GenerateStarterCampaigns(argv[1], argv[2], error)) {
        std::fprintf(stderr, "zr_mkinstall: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
