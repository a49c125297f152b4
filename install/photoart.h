// The unit photographs and the effect animations of the starter
// installation, drawn in code.
#pragma once

#include "common/oobfile.h"
#include "install/artcanvas.h"

#include <filesystem>
#include <vector>

namespace starter {

struct NationOob;

constexpr int kPhotoWidth = 160;
constexpr int kPhotoHeight = 80;

// Every unit type has a photograph of its own: kNationPhotoBase + nation x
// kPhotosPerNation + unit type (file "game data/pictures/pm%5.5d.lbm"),
// above the numbers of the save and load lists' photographs (16 .. 13063)
// and within the picture number's 16 bits for every nation code up to 45.
constexpr int kNationPhotoBase = 14000;
constexpr int kPhotosPerNation = 400;
constexpr int kPhotoNumberLimit = 32768;
// The photograph's number, or -1 when the unit type or the nation lies
// beyond the numbers photographs have.
int PhotoNumberFor(int nationCode, int unitType);

// The unit type seen from its side in the nation's paint and markings,
// on a clear ground (255), and the whole photograph with its scene.
art::Canvas PhotoSubject(const zr::OobFile& file, int unitType, int nationCode);
art::Canvas UnitPhoto(const zr::OobFile& file, int unitType, int nationCode);

// The photograph of every unit type of the nations given, and the
// photographs of the save and load lists' photo sets.
bool GeneratePhotos(const std::filesystem::path& out, const std::vector<NationOob>& nations);
// The shot archive anim0000.shp and the effect frames of icon archives 15
// and 64 (muzzle flash, explosions, smoke, machine-gun hits, burning wreck).
bool GenerateEffects(const std::filesystem::path& out);

} // namespace starter
