#include "install/genbadges.h"

#include <algorithm>
#include <cstdlib>

using namespace art;

namespace {

constexpr int kSize = 40;
constexpr int kMid = kSize / 2;
constexpr int kShieldTop = 2, kShoulder = 28, kPoint = 39;
constexpr int kHalfWidth = 16;

// The shield's half width on a row: straight sides down to the shoulder,
// then narrowing to the point.
int HalfWidth(int y) {
    if (y < kShieldTop || y > kPoint) return -1;
    if (y <= kShoulder) return kHalfWidth;
    return kHalfWidth * (kPoint - y) / (kPoint - kShoulder);
}

// The metal of each band: a ramp whose shades light the face from the
// upper left.
constexpr uint8_t kBandRamp[kExperienceBands] = {kRampGreen, kRampBrown, kRampGrey, kRampKhaki};

void Shield(Canvas& c, uint8_t ramp) {
    for (int y = kShieldTop; y <= kPoint; ++y) {
        const int half = HalfWidth(y);
        for (int x = kMid - half; x <= kMid + half; ++x) {
            // Lighter towards the upper left, darker towards the lower right.
            const int shade = std::clamp(12 - (x - kMid + half) / 6 - (y - kShieldTop) / 8, 4, 12);
            c.Set(x, y, uint8_t(ramp + shade));
        }
    }
    // The rim: black on the outside, a light line inside.
    for (int y = kShieldTop; y <= kPoint; ++y) {
        const int half = HalfWidth(y), below = HalfWidth(y + 1);
        c.Set(kMid - half, y, kBlack);
        c.Set(kMid + half, y, kBlack);
        for (int x = kMid - half; x <= kMid + half; ++x)
            if (y == kShieldTop || std::abs(x - kMid) > below) c.Set(x, y, kBlack);
    }
    c.Line(kMid - kHalfWidth + 1, kShieldTop + 1, kMid + kHalfWidth - 1, kShieldTop + 1,
           uint8_t(ramp + 15));
    c.Line(kMid - kHalfWidth + 1, kShieldTop + 1, kMid - kHalfWidth + 1, kShoulder,
           uint8_t(ramp + 15));
}

// A chevron pointing up whose tip is at (kMid, y), three pixels thick, in
// black with a light edge above.
void Chevron(Canvas& c, int y, uint8_t edge) {
    constexpr int kArm = 9;
    for (int t = 0; t < 3; ++t) {
        c.Line(kMid - kArm, y + kArm / 2 + t, kMid, y + t, kBlack);
        c.Line(kMid, y + t, kMid + kArm, y + kArm / 2 + t, kBlack);
    }
    c.Line(kMid - kArm, y + kArm / 2 - 1, kMid, y - 1, edge);
    c.Line(kMid, y - 1, kMid + kArm, y + kArm / 2 - 1, edge);
}

// A small five-pointed star centred on (cx, cy).
void Star(Canvas& c, int cx, int cy, uint8_t ink) {
    static constexpr int kRows[7][2] = {{-3, 0}, {-2, 0}, {-1, 4}, {0, 3}, {1, 2}, {2, 3}, {3, 4}};
    for (const auto& r : kRows) {
        const int y = cy + r[0];
        if (r[1] == 0) {
            c.Set(cx, y, ink);
            continue;
        }
        const int half = r[1];
        if (r[0] >= 2) {
            // The two lower points, apart.
            c.Set(cx - half, y, ink);
            c.Set(cx - half + 1, y, ink);
            c.Set(cx + half, y, ink);
            c.Set(cx + half - 1, y, ink);
        } else {
            c.Line(cx - half, y, cx + half, y, ink);
        }
    }
}

} // namespace

Canvas ExperienceBadge(int band) {
    band = std::clamp(band, 0, kExperienceBands - 1);
    Canvas c(kSize, kSize);
    const uint8_t ramp = kBandRamp[band];
    Shield(c, ramp);
    // Green wears a plain bar; each band above it one chevron more.
    if (band == 0) {
        c.Fill(kMid - 8, 18, kMid + 8, 20, kBlack);
        c.Line(kMid - 8, 17, kMid + 8, 17, uint8_t(ramp + 15));
    }
    const int first = band == 3 ? 11 : 19 - 3 * band;
    for (int k = 0; k < band; ++k)
        Chevron(c, first + 6 * k, uint8_t(ramp + 15));
    if (band == 3) Star(c, kMid, 8, kValueYellow);
    return c;
}
