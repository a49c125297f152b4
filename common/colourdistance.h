// How far apart two colours look: the CIE 1976 difference (Delta E*ab), the
// straight distance between the colours in CIELAB, taking the palette's RGB
// as sRGB under the D65 white. 0 for the same colour, 100 from black to
// white; about 2.3 is the smallest difference an eye notices side by side.
#pragma once

#include "common/paletteentry.h"

namespace zr {

struct Lab {
    double l, a, b;
};

Lab ToLab(PaletteEntry c);
double ColourDistance(PaletteEntry x, PaletteEntry y);

} // namespace zr
