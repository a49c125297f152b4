// The unit photographs and the effect animations of the starter
// installation, drawn in code.
#pragma once

#include <filesystem>

namespace starter {

// The photograph families: one picture per family and nation.
enum PhotoFamily {
    kPhotoInfantry = 1,
    kPhotoGun = 2,
    kPhotoTank = 3,
    kPhotoArmouredCar = 4, // armoured cars, carriers and half-tracks
    kPhotoSoftVehicle = 5,
    kPhotoAircraft = 6,
    kPhotoBoat = 7,
};
constexpr int kPhotoFamilies = 7;

int PhotoFamilyOf(int unitClass);
// Nation photographs are numbered from here: kNationPhotoBase + nation x 10 +
// family, above the small numbers of the save and load lists' photographs
// (16, 21, 24, 55, 63, 400, ...) and below their 6000s.
constexpr int kNationPhotoBase = 2000;
// The picture number of a family's photograph for a nation (file
// "game data/pictures/pm%5.5d.lbm"). Families stay below 10, so no two
// nations share a number.
int NationPhotoNumber(int nationCode, int family);
int PhotoNumberFor(int nationCode, int unitClass);

// Every family's photograph of every nation code given, and the
// photographs of the save and load lists' photo sets.
bool GeneratePhotos(const std::filesystem::path& out, const int* nationCodes, int count);
// The shot archive anim0000.shp and the effect frames of icon archives 15
// and 64 (muzzle flash, explosions, smoke, machine-gun hits, burning wreck).
bool GenerateEffects(const std::filesystem::path& out);

} // namespace starter
