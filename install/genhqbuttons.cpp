#include "install/genhqbuttons.h"

namespace {

using art::Canvas;

constexpr int kIconW = 20, kIconH = 18;
constexpr int kWayPointsFrame = 510, kHumanFrame = 515, kComputerFrame = 520;

// A route of three way-points ending at a flag.
void DrawWayPoints(Canvas& c, uint8_t ink) {
    c.Line(3, 14, 8, 9, ink);
    c.Line(8, 9, 13, 12, ink);
    for (int k : {3, 8, 13})
        c.Disc(k, k == 3 ? 14 : k == 8 ? 9 : 12, 1, art::kValueYellow);
    c.Line(15, 3, 15, 12, ink);
    c.Fill(16, 3, 18, 6, art::kRed);
}

// A soldier's head and shoulders: the formation is led by the player.
void DrawHuman(Canvas& c, uint8_t ink) {
    c.Disc(10, 5, 3, ink);
    c.Fill(5, 10, 15, 15, ink);
    c.Fill(7, 9, 13, 9, ink);
}

// A screen on a stand: the formation is led by the computer.
void DrawComputer(Canvas& c, uint8_t ink) {
    c.Frame(3, 2, 16, 11, ink);
    c.Fill(5, 4, 14, 9, art::kDarkGreen);
    c.Line(6, 7, 9, 7, art::kGreen);
    c.Fill(8, 12, 11, 13, ink);
    c.Fill(5, 14, 14, 15, ink);
}

// State 0 normal, 1 hovered, 2 pressed, 3 selected and hovered, 4 disabled.
Canvas IconInState(void (*draw)(Canvas&, uint8_t), int state) {
    const bool in = state == 2 || state == 3;
    const bool hover = state == 1 || state == 3;
    Canvas c(kIconW, kIconH, in ? art::kRampKhaki + 4 : art::kRampKhaki + 7);
    draw(c, state == 4 ? art::kRampGrey + 6 : art::kBlack);
    const uint8_t light = hover ? art::kValueYellow : art::kRampKhaki + 12;
    const uint8_t dark = art::kRampKhaki + 1;
    c.Line(0, 0, kIconW - 1, 0, in ? dark : light);
    c.Line(0, 0, 0, kIconH - 1, in ? dark : light);
    c.Line(kIconW - 1, 0, kIconW - 1, kIconH - 1, in ? light : dark);
    c.Line(0, kIconH - 1, kIconW - 1, kIconH - 1, in ? light : dark);
    return c;
}

} // namespace

void AddHqMenuButtons(std::vector<Canvas>& batbutFrames) {
    struct Icon {
        int frame;
        void (*draw)(Canvas&, uint8_t);
    };
    const Icon icons[] = {
        {kWayPointsFrame, DrawWayPoints},
        {kHumanFrame, DrawHuman},
        {kComputerFrame, DrawComputer},
    };
    const std::size_t needed = kComputerFrame + 5;
    while (batbutFrames.size() < needed)
        batbutFrames.push_back(Canvas(1, 1));
    for (const Icon& icon : icons)
        for (int state = 0; state < 5; ++state)
            batbutFrames[std::size_t(icon.frame + state)] = IconInState(icon.draw, state);
}
