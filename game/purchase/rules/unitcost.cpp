#include "purchase/rules/unitcost.h"

#include <cmath>

namespace {

float ExperienceFactor(int e) {
    if (e < 40) return 0.88f;
    if (e >= 118) return 1.15f;
    if (e >= 97 && e <= 102) return 1.09f;
    if (e >= 103) {
        static const float kHigh[] = {1.10f, 1.11f, 1.12f, 1.13f, 1.14f};
        return kHigh[(e - 103) / 3];
    }
    static const float kLow[] = {0.89f, 0.90f, 0.92f, 0.93f, 0.94f, 0.95f, 0.96f,
                                 0.97f, 0.98f, 0.99f, 1.00f, 1.01f, 1.02f, 1.03f,
                                 1.04f, 1.05f, 1.06f, 1.07f, 1.08f};
    return kLow[(e - 40) / 3];
}

float MoraleFactor(int m) {
    if (m <= 40) return 0.8f;
    if (m <= 44) return 0.85f;
    if (m <= 49) return 0.9f;
    if (m <= 54) return 0.925f;
    if (m <= 59) return 0.95f;
    if (m <= 69) return 0.975f;
    if (m <= 79) return 1.0f;
    if (m <= 89) return 1.025f;
    return 1.05f;
}

} // namespace

int QualityAdjustedCost(int morale, int experience, int cost) {
    const auto m = static_cast<int16_t>(morale);
    const auto e = static_cast<int16_t>(experience);
    // The order of battle holds costs unsigned: a dear unit must not turn
    // negative and sell for 1 point.
    const auto base = static_cast<uint16_t>(cost);
    // Each product is kept at single precision, as the prices were set.
    volatile float v = static_cast<float>(base) * ExperienceFactor(e);
    if (v < 1.0f) v = 1.0f;
    v = v * MoraleFactor(m);
    if (v < 1.0f) v = 1.0f;
    float r = v;
    if (r > base)
        r = std::ceil(r);
    else if (r < base)
        r = std::floor(r);
    if (r < 1.0f) r = 1.0f;
    return static_cast<int>(r);
}
