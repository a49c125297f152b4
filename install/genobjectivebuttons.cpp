/*
 * Draws three button faces once each and lets OrderButtonState render each into five consecutive
 * frames of the sheet, so that they share the bevel, lighting and pressed look of the orders
 * screen's buttons.
 */
#include "install/genobjectivebuttons.h"

#include "install/genorderbuttons.h"

#include <cstddef>

using namespace art;

namespace {

// Must match the size OrderButtonState draws at: faces are two pixels smaller both ways, leaving
// room for its border.
constexpr int kW = 30, kH = 28;
constexpr uint8_t kPole = kRampBrown + 4;

// A flag on a pole standing at x, its cloth `w` wide.
void Flag(Canvas& c, int x, int y, int w, uint8_t cloth) {
    c.Fill(x, y, x + 1, y + 19, kPole);
    c.Fill(x + 2, y + 1, x + 2 + w, y + 8, cloth);
    c.Frame(x + 2, y + 1, x + 2 + w, y + 8, kBlack);
    c.Fill(x - 2, y + 19, x + 3, y + 20, kRampGrey + 2);
}

void Plus(Canvas& c, int cx, int cy, uint8_t ink) {
    c.Fill(cx - 5, cy - 1, cx + 5, cy + 1, ink);
    c.Fill(cx - 1, cy - 5, cx + 1, cy + 5, ink);
}

void Minus(Canvas& c, int cx, int cy, uint8_t ink) {
    c.Fill(cx - 5, cy - 1, cx + 5, cy + 1, ink);
}

// A bent arrow from the left flag to the right one.
void SwapArrow(Canvas& c) {
    c.Line(9, 22, 18, 22, kBlack);
    c.Line(9, 23, 18, 23, kBlack);
    // The head narrows from rows 19..26 to 22..23, the two rows of the shaft.
    for (int k = 0; k <= 3; ++k)
        c.Line(18 + k, 19 + k, 18 + k, 26 - k, kBlack);
}

} // namespace

void AddObjectiveButtons(std::vector<Canvas>& newbutFrames) {
    Canvas add(kW - 2, kH - 2), subtract(kW - 2, kH - 2), owner(kW - 2, kH - 2);
    Flag(add, 4, 2, 11, kValueYellow);
    Plus(add, 20, 18, kDarkGreen);
    Flag(subtract, 4, 2, 11, kValueYellow);
    Minus(subtract, 20, 18, kRed);
    Flag(owner, 2, 1, 7, kRampRed + 9);
    Flag(owner, 16, 1, 7, kRampBlue + 9);
    SwapArrow(owner);
    const struct {
        int first;
        const Canvas* face;
    } pictures[] = {{640, &add}, {645, &subtract}, {650, &owner}};
    for (const auto& p : pictures)
        for (int s = 0; s < 5; ++s) {
            const std::size_t frame = std::size_t(p.first + s);
            // Frames skipped over while growing become 1 by 1 canvases; a frame already present is
            // replaced.
            if (newbutFrames.size() <= frame) newbutFrames.resize(frame + 1, Canvas(1, 1));
            newbutFrames[frame] = OrderButtonState(*p.face, s);
        }
}
