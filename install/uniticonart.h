// Unit icons of the starter installation, drawn in code from each unit
// type's class: tanks with hull, tracks, turret and gun; armoured cars,
// half-tracks, trucks and jeeps; towed guns, mortars and flak; infantry
// figures; aircraft; boats. Every icon faces east (the map turns it to the
// unit's facing) in the colours of its nation.
#pragma once

#include "common/oobfile.h"
#include "install/artcanvas.h"
#include "install/oobsource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace starter {

constexpr int kIconSize = 40; // square canvas of every unit icon

// The turret pictures lie this many archives above their hulls' (hull
// sprite s, turret sprite s + 100 x the step).
constexpr int kTurretArchiveStep = 100;

// A unit type's icon; a type with a turret of its own picture shows only its
// hull, with the ring the turret turns on.
art::Canvas DrawUnitIcon(const zr::OobFile& file, int unitType, int nationCode, bool turret);
// The turret of a turreted type, centred where its hull's ring is, gun east.
art::Canvas DrawTurretIcon(const zr::OobFile& file, int unitType, int nationCode);

struct NationOob {
    int code = 0;
    const zr::OobFile* file = nullptr;
};

// Writes OUT/game data/graphics/icon%4.4d.shp for every archive the unit
// types' icon numbers name: frame (icon mod 100) + 1 holds the icon, frame 0
// and frames no unit type uses stay empty; the turrets of the `turrets`
// types in the archives kTurretArchiveStep above. Then the icon slot table
// (iconslot.dat there): each slot its own hull sprite, the turreted types'
// slots their turret sprite, every other slot no turret.
bool GenerateUnitIcons(const std::vector<NationOob>& nations, const TurretTypes& turrets,
                       const std::filesystem::path& out, std::string& error);

// Writes the foot-unit icon archives OUT/game data/graphics/icon0010.shp,
// 0011, 0012, 0013 and 0055, one per icon set: images 1..19 a squad of as
// many figures as its crew, image 43 an anti-tank rifle team, image 61 a
// machine-gun team, and images 52, 55 and 58 mounted troops by crew step.
// Beside each, the gun-crew archive of the same icon set (icon0028, 0029,
// 0030, 0031 and 0056): images 1, 4, 7 and 10 four, three, two and one men
// serving a gun that points east, drawn over the gun by its crew strength.
bool GenerateFootUnitIcons(const std::filesystem::path& out, std::string& error);

} // namespace starter
