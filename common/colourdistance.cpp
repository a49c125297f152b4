/*
 * Takes each colour from sRGB bytes through linear light and XYZ to Lab before measuring, as the
 * XYZ weights hold only for linear light.
 */
#include "common/colourdistance.h"

#include <cmath>

namespace zr {

namespace {

// sRGB to linear light.
double Linear(uint8_t v) {
    const double u = v / 255.0;
    return u > 0.04045 ? std::pow((u + 0.055) / 1.055, 2.4) : u / 12.92;
}

double LabCurve(double t) {
    // At 216/24389 the cube root and the straight line meet, both giving 6/29, so the curve has no
    // jump. At 0 the line gives 16/116, which makes black come out with l = 0.
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

} // namespace

Lab ToLab(PaletteEntry c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // CIE XYZ relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ColourDistance(PaletteEntry x, PaletteEntry y) {
    const Lab p = ToLab(x), q = ToLab(y);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

} // namespace zr
