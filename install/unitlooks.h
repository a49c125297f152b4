// What the unit icons and the unit photographs share: each nation's paint,
// the look a unit type is drawn with (from its class), and the gun its main
// weapon shows.
#pragma once

#include "common/oobfile.h"
#include "install/artcanvas.h"

#include <cstdint>

namespace starter {

// The shades of one nation's paint, taken from a palette ramp: the dark end
// of the ramp, where no ground of the map lies, so that a unit stands out
// from the ground it stands on.
struct Paint {
    uint8_t ramp;
    uint8_t Dark() const { return uint8_t(ramp); }
    uint8_t Mid() const { return uint8_t(ramp + 1); }
    uint8_t Light() const { return uint8_t(ramp + 3); }
    uint8_t Bright() const { return uint8_t(ramp + 5); }
};

Paint PaintOf(int nationCode);

// The kinds of picture a unit type is drawn as.
enum class UnitLook {
    Aircraft,
    Bunker,
    Boat,
    Cavalry,
    Motorcycle,
    Rockets,
    Mortar,
    Flak,
    Infantry,
    TowedGun,
    HalfTrack,
    Truck,
    Carrier,
    Armour, // tanks, assault guns, tank destroyers, armoured cars
};

UnitLook LookOf(const zr::OobUnitType& u);

// The gun of a vehicle: its length and weight from the main weapon (length 0
// for none, 6 for machine guns only).
struct GunLook {
    int length = 0;
    bool heavy = false, brake = false;
};

GunLook GunOf(const zr::OobFile& f, const zr::OobUnitType& u);

// The weight of an armoured vehicle, from its class and its front armour.
enum class Weight { Light, Medium, Heavy };
Weight WeightOf(const zr::OobUnitType& u);

void FillEllipse(art::Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour);

// A dark rim around the picture keeps it readable when drawn small; black
// lines (barrels, rifles) stay thin.
void Outline(art::Canvas& c);

} // namespace starter
