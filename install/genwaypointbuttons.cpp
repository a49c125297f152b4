// The CLEAR ALL button of the way-point screen: a dotted route through three
// marked hexes with a red cross over it, on a grey face in the five states
// (0 normal, 1 hovered, 2 pressed, 3 selected and hovered, 4 disabled).
#include "install/genwaypointbuttons.h"

using namespace art;

namespace {

constexpr int kFirstFrame = 40;
constexpr int kW = 30, kH = 28;

Canvas ClearRouteButton(int state) {
    Canvas c(kW, kH);
    const bool in = state == 2 || state == 3;
    const bool lit = state == 1 || state == 3;
    c.Bevel(0, 0, kW - 1, kH - 1, kRampGrey + 7, lit ? kValueYellow : kRampGrey + 14, kRampGrey + 1,
            in);
    const int o = in ? 1 : 0;
    const uint8_t route = state == 4 ? kRampGrey + 4 : kDarkBlue;
    const uint8_t cross = state == 4 ? kRampGrey + 4 : kRed;
    // The route: three way-points joined by dotted legs.
    const int px[3] = {5, 14, 23}, py[3] = {20, 8, 18};
    for (int k = 0; k < 2; ++k)
        for (int t = 0; t <= 8; t += 2)
            c.Set(o + px[k] + (px[k + 1] - px[k]) * t / 8, o + py[k] + (py[k + 1] - py[k]) * t / 8,
                  route);
    for (int k = 0; k < 3; ++k)
        c.Disc(o + px[k], o + py[k], 2, route);
    // Struck through: the whole route goes.
    for (int d = 0; d < 2; ++d) {
        c.Line(o + 6 + d, o + 5, o + 23 + d, o + 22, cross);
        c.Line(o + 23 + d, o + 5, o + 6 + d, o + 22, cross);
    }
    if (lit) c.Frame(1, 1, kW - 2, kH - 2, kValueYellow);
    return c;
}

} // namespace

void AddWayPointButtons(std::vector<Canvas>& pzbutFrames) {
    if (pzbutFrames.size() < kFirstFrame + 5) pzbutFrames.resize(kFirstFrame + 5, Canvas(kW, kH));
    for (int s = 0; s < 5; ++s)
        pzbutFrames[kFirstFrame + s] = ClearRouteButton(s);
}
