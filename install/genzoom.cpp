// The terrain tile sets at every zoom level but the full-size one, built
// from the full-size sets by the game's own zoomed-terrain build, so that no
// view ever waits for the game to build them.
#include "common/safefile.h"
#include "install/generators.h"
#include "platform/adh.h"
#include "platform/toolkit/terrainzoom.h"

#include <cstdio>

namespace {

// A full-size terrain set is a few hundred kilobytes at most.
constexpr std::size_t kMaxTerrainSet = std::size_t(16) << 20;

fs::path SetFile(const fs::path& dir, int set, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "ter%2.2dz%d.shp", set, level);
    return dir / name;
}

} // namespace

bool GenerateZoomedTerrain(const fs::path& out) {
    const fs::path dir = out / "game data/graphics";
    for (int set = 0; set < kTerrainHandles; ++set) {
        const fs::path baseFile = SetFile(dir, set, kBaseTerrainZoom);
        if (!fs::exists(baseFile)) continue;
        const auto base = zr::ReadFileBytes(baseFile, kMaxTerrainSet);
        if (!base) {
            std::fprintf(stderr, "zr_mkinstall: cannot read %s\n", baseFile.c_str());
            return false;
        }
        for (int level = 0; level < kZoomLevels; ++level) {
            if (level == kBaseTerrainZoom) continue;
            const std::vector<uint8_t> zoomed =
                BuildZoomedTerrain(GfxShape{base->data(), base->size()}, level);
            const fs::path file = SetFile(dir, set, level);
            if (zoomed.empty() || !zr::WriteFileAtomic(file, zoomed)) {
                std::fprintf(stderr, "zr_mkinstall: cannot build %s\n", file.c_str());
                return false;
            }
        }
    }
    return true;
}
