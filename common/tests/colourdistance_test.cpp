/*
 * Checks the conversion of sRGB palette entries to CIELAB against known values, and then the
 * colour distance, through pairs whose result is known beforehand. The conversion may be off by
 * 0.05 in each component, while equal colours must give exactly 0 and swapped arguments the same
 * distance.
 */
#include "common/colourdistance.h"

#include <gtest/gtest.h>

namespace {

// Reference CIELAB values of sRGB colours under D65.
TEST(ColourDistance, LabOfReferenceColours) {
    const struct {
        zr::PaletteEntry rgb;
        double l, a, b;
    } cases[] = {
        {{0, 0, 0}, 0, 0, 0},
        {{255, 255, 255}, 100, 0, 0},
        {{255, 0, 0}, 53.24, 80.09, 67.20},
        {{0, 255, 0}, 87.73, -86.18, 83.18},
        {{0, 0, 255}, 32.30, 79.19, -107.86},
        {{128, 128, 128}, 53.59, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b));
        const zr::Lab lab = zr::ToLab(c.rgb);
        EXPECT_NEAR(lab.l, c.l, 0.05);
        EXPECT_NEAR(lab.a, c.a, 0.05);
        EXPECT_NEAR(lab.b, c.b, 0.05);
    }
}

TEST(ColourDistance, IsTheStraightDistanceInLab) {
    // Both colours are neutral, so a and b add nothing and the distance is the difference in l,
    // 100 - 0.
    EXPECT_NEAR(zr::ColourDistance({0, 0, 0}, {255, 255, 255}), 100, 0.01);
    EXPECT_EQ(zr::ColourDistance({60, 168, 60}, {60, 168, 60}), 0);
    // Symmetric, and a grey step of the palette's ramps is a few units.
    EXPECT_DOUBLE_EQ(zr::ColourDistance({30, 30, 30}, {45, 45, 45}),
                     zr::ColourDistance({45, 45, 45}, {30, 30, 30}));
    EXPECT_NEAR(zr::ColourDistance({30, 30, 30}, {45, 45, 45}), 7.21, 0.05);
}

} // namespace
