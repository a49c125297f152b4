// Builds the starter installation: the folder the game runs in, with its
// settings, data files and folders, made from the textual sources in
// install/ by the project's own file writers.
//
// usage: zr_mkinstall SOURCE_DIR OUTPUT_DIR
#include "generators.h"
#include "ini.h"
#include "safefile.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The folders a new installation has, even when empty.
constexpr const char* kFolders[] = {
    "game data",
    "game data/oobs",
    "game data/graphics",
    "game data/pictures",
    "game data/pictures/interface",
    "game data/fonts",
    "game data/text",
    "game data/sounds",
};

bool CopyIni(const fs::path& from, const fs::path& to) {
    if (!fs::exists(from)) {
        std::fprintf(stderr, "zr_mkinstall: missing %s\n", from.c_str());
        return false;
    }
    // Read and write through the INI module, so the file the game reads is
    // one our own writer produced.
    zr::IniDocument doc = zr::IniLoad(from);
    if (!zr::IniSave(to, doc)) {
        std::fprintf(stderr, "zr_mkinstall: cannot write %s\n", to.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zr_mkinstall SOURCE_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    std::error_code ec;
    for (const char* folder : kFolders) {
        fs::create_directories(out / folder, ec);
        if (ec) {
            std::fprintf(stderr, "zr_mkinstall: cannot create %s\n", (out / folder).c_str());
            return 1;
        }
    }
    if (!CopyIni(source / "game_data/QUILLGAME.INI", out / "game data/QUILLGAME.INI")) return 1;
    // The art the game loads at start: palette, fonts and interface sprites.
    if (!GeneratePalette(out) || !GenerateFonts(out, ZR_FONT_DIR) || !GenerateSprites(out))
        return 1;
    return 0;
}
