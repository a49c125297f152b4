// The orders screen's pictures on the button sheet "newbut.shp": a bevelled
// grey button in the five states, its face a small drawing of what the
// button does (arrows to step through units, a magnifier to zoom, a
// crosshair to aim, a burst to fire...), and the plain captioned button of
// the side panel's text buttons.
#include "install/genorderbuttons.h"

#include <cstddef>

using namespace art;

namespace {

constexpr int kW = 30, kH = 28;
constexpr int kMidX = 14, kMidY = 13;
constexpr uint8_t kFace = kRampGrey + 7;
constexpr uint8_t kInk = kBlack;

// A thick stroke: the line and its neighbour below and right.
void Stroke(Canvas& c, int x0, int y0, int x1, int y1, uint8_t ink) {
    c.Line(x0, y0, x1, y1, ink);
    c.Line(x0 + 1, y0, x1 + 1, y1, ink);
}

// A filled arrow head pointing left (dir -1) or right (dir 1) at (x, y).
void ArrowHead(Canvas& c, int x, int y, int dir, int size, uint8_t ink) {
    for (int k = 0; k <= size; ++k)
        c.Line(x - dir * k, y - k, x - dir * k, y + k, ink);
}

// A horizontal arrow across the face from x0 to the tip at x1.
void Arrow(Canvas& c, int x0, int x1, int y, uint8_t ink) {
    const int dir = x1 > x0 ? 1 : -1;
    c.Fill(dir > 0 ? x0 : x1, y - 1, dir > 0 ? x1 : x0, y + 1, ink);
    ArrowHead(c, x1, y, dir, 5, ink);
}

void Crosshair(Canvas& c, int cx, int cy, int r, uint8_t ink) {
    c.Circle(cx, cy, r, ink);
    c.Line(cx, cy - r - 2, cx, cy - 2, ink);
    c.Line(cx, cy + 2, cx, cy + r + 2, ink);
    c.Line(cx - r - 2, cy, cx - 2, cy, ink);
    c.Line(cx + 2, cy, cx + r + 2, cy, ink);
}

// A shell burst: a star of rays around a yellow and orange heart.
void Burst(Canvas& c, int cx, int cy, int r) {
    const int rays[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto& d : rays) {
        const int reach = d[0] && d[1] ? r * 3 / 4 : r;
        c.Line(cx, cy, cx + d[0] * reach, cy + d[1] * reach, kRed);
    }
    c.Disc(cx, cy, r / 2, kOrange);
    c.Disc(cx, cy, r / 4, kValueYellow);
}

void Magnifier(Canvas& c, bool plus) {
    c.Disc(12, 11, 7, kRampBlue + 12);
    c.Circle(12, 11, 7, kInk);
    c.Circle(12, 11, 8, kInk);
    Stroke(c, 17, 17, 23, 23, kInk);
    Stroke(c, 18, 17, 24, 23, kInk);
    c.Fill(8, 10, 16, 12, kInk);
    if (plus) c.Fill(11, 7, 13, 15, kInk);
}

void Cloud(Canvas& c, int cx, int cy, uint8_t shade) {
    c.Disc(cx - 6, cy + 2, 4, shade);
    c.Disc(cx, cy - 2, 6, shade);
    c.Disc(cx + 6, cy + 2, 4, shade);
    c.Fill(cx - 6, cy + 2, cx + 6, cy + 6, shade);
}

void Flag(Canvas& c, int x, int y, uint8_t colour) {
    c.Fill(x, y, x + 1, y + 18, kRampBrown + 3);
    c.Fill(x + 2, y, x + 12, y + 7, colour);
    c.Frame(x + 2, y, x + 12, y + 7, kInk);
}

// A lorry seen from the side, its cab to the right.
void Truck(Canvas& c, int x, int y) {
    c.Fill(x, y, x + 13, y + 7, kRampKhaki + 7);
    c.Frame(x, y, x + 13, y + 7, kInk);
    c.Fill(x + 14, y + 3, x + 19, y + 7, kRampKhaki + 9);
    c.Frame(x + 14, y + 3, x + 19, y + 7, kInk);
    c.Disc(x + 4, y + 9, 2, kInk);
    c.Disc(x + 16, y + 9, 2, kInk);
}

void UpArrow(Canvas& c, int x, int y0, int y1, uint8_t ink) {
    c.Fill(x - 1, y1, x + 1, y0, ink);
    for (int k = 0; k <= 4; ++k)
        c.Line(x - k, y1 + k, x + k, y1 + k, ink);
}

void Lines(Canvas& c) {
    for (int y = 6; y <= 21; y += 5) {
        c.Fill(6, y, 8, y + 2, kInk);
        c.Fill(11, y + 1, 23, y + 1, kInk);
    }
}

void Book(Canvas& c) {
    c.Fill(5, 5, 24, 22, kRampRed + 6);
    c.Frame(5, 5, 24, 22, kInk);
    c.Fill(7, 7, 13, 20, kWhite);
    c.Fill(16, 7, 22, 20, kWhite);
    for (int y = 9; y <= 18; y += 3) {
        c.Line(8, y, 12, y, kRampGrey + 4);
        c.Line(17, y, 21, y, kRampGrey + 4);
    }
}

void Door(Canvas& c) {
    c.Fill(4, 4, 14, 23, kRampBrown + 6);
    c.Frame(4, 4, 14, 23, kInk);
    c.Set(12, 14, kValueYellow);
    Arrow(c, 12, 25, 14, kRed);
}

void Disk(Canvas& c) {
    c.Fill(6, 5, 23, 22, kRampBlue + 5);
    c.Frame(6, 5, 23, 22, kInk);
    c.Fill(10, 5, 19, 10, kRampGrey + 12);
    c.Fill(16, 6, 18, 9, kRampBlue + 5);
    c.Fill(9, 14, 20, 22, kWhite);
    c.Frame(9, 14, 20, 22, kInk);
}

void Undo(Canvas& c) {
    // Back along the way it came: up from the bottom right, then left to the head.
    c.Fill(20, 8, 22, 21, kInk);
    c.Fill(9, 8, 22, 10, kInk);
    ArrowHead(c, 4, 9, -1, 5, kInk);
}

void Play(Canvas& c, uint8_t ink) {
    for (int k = 0; k <= 8; ++k)
        c.Line(10 + k, 5 + k, 10 + k, 21 - k, ink);
}

void Question(Canvas& c) {
    const uint8_t ink = kRampBlue + 3;
    c.Fill(10, 3, 18, 5, ink);  // the top of the hook
    c.Fill(8, 5, 10, 9, ink);   // its left tip
    c.Fill(18, 5, 20, 11, ink); // its right side
    c.Fill(13, 11, 19, 13, ink);
    c.Fill(13, 13, 15, 17, ink); // the stem
    c.Fill(13, 20, 15, 22, ink); // the dot
}

// The letters of a headquarters: H and Q in strokes, on a pennant.
void Headquarters(Canvas& c) {
    Flag(c, 4, 4, kRampRed + 9);
    c.Fill(17, 12, 18, 22, kInk);
    c.Fill(22, 12, 23, 22, kInk);
    c.Fill(17, 16, 23, 17, kInk);
}

void RangeRuler(Canvas& c) {
    c.Fill(3, 16, 26, 21, kValueYellow);
    c.Frame(3, 16, 26, 21, kInk);
    for (int x = 5; x <= 24; x += 3)
        c.Line(x, 16, x, x % 2 ? 18 : 19, kInk);
    // Arcs of reach above the ruler.
    c.Line(4, 12, 25, 12, kInk);
    ArrowHead(c, 4, 12, -1, 3, kInk);
    ArrowHead(c, 25, 12, 1, 3, kInk);
}

void Trajectory(Canvas& c) {
    // A shell's arc from a gun at the left down onto a burst at the right.
    const int pts[][2] = {{3, 22}, {6, 14}, {10, 8}, {14, 6}, {18, 8}, {21, 13}};
    for (std::size_t k = 0; k + 1 < std::size(pts); ++k)
        c.Line(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], kInk);
    Burst(c, 22, 19, 6);
}

void AreaFire(Canvas& c) {
    c.Circle(kMidX, kMidY, 10, kInk);
    Burst(c, 9, 9, 4);
    Burst(c, 19, 10, 4);
    Burst(c, 14, 18, 4);
}

void ClearSmoke(Canvas& c) {
    Cloud(c, kMidX, kMidY, kRampGrey + 11);
    Stroke(c, 5, 4, 23, 22, kRed);
    Stroke(c, 5, 22, 23, 4, kRed);
}

void BailOut(Canvas& c) {
    // A crewman leaping clear of a hatch.
    c.Fill(4, 18, 25, 23, kRampKhaki + 5);
    c.Disc(15, 6, 2, kInk);
    c.Line(15, 8, 14, 14, kInk);
    c.Line(14, 14, 10, 18, kInk);
    c.Line(14, 14, 18, 18, kInk);
    c.Line(15, 10, 11, 8, kInk);
    c.Line(15, 10, 19, 8, kInk);
}

void MountAll(Canvas& c) {
    Truck(c, 5, 13);
    UpArrow(c, 7, 11, 3, kRampGreen + 4);
    UpArrow(c, 14, 11, 3, kRampGreen + 4);
    UpArrow(c, 21, 11, 3, kRampGreen + 4);
}

void CentreOn(Canvas& c) {
    UnitCounter(c, 11, 11, kRampKhaki + 9);
    for (int k = 0; k < 4; ++k) {
        const int d = k < 2 ? 1 : -1;
        if (k % 2 == 0) {
            const int x = d > 0 ? 2 : 27;
            c.Line(x, kMidY, x + d * 6, kMidY, kInk);
            ArrowHead(c, x + d * 6, kMidY, d, 2, kInk);
        } else {
            const int y = d > 0 ? 2 : 25;
            c.Line(kMidX + 1, y, kMidX + 1, y + d * 6, kInk);
            for (int j = 0; j <= 2; ++j)
                c.Line(kMidX + 1 - j, y + d * (6 - j), kMidX + 1 + j, y + d * (6 - j), kInk);
        }
    }
}

using FaceDrawing = void (*)(Canvas&);

struct OrderPicture {
    int first;
    FaceDrawing draw;
};

// clang-format off
const OrderPicture kOrderPictures[] = {
    {700, Question},
    {750, [](Canvas& c) { Arrow(c, 24, 4, 18, kInk); UnitCounter(c, 17, 4, kRampKhaki + 9); }},
    {755, [](Canvas& c) { Arrow(c, 5, 25, 18, kInk); UnitCounter(c, 5, 4, kRampKhaki + 9); }},
    {765, [](Canvas& c) { Flag(c, 3, 4, kRampRed + 9); Arrow(c, 14, 26, 18, kInk); }},
    {770, [](Canvas& c) { Truck(c, 4, 13); UpArrow(c, 10, 10, 2, kRampGreen + 4); }},
    {775, RangeRuler},
    {780, Trajectory},
    {785, [](Canvas& c) { Flag(c, 4, 4, kRampGreen + 10); UpArrow(c, 22, 22, 6, kRampGreen + 4); }},
    {790, [](Canvas& c) { Burst(c, kMidX, kMidY, 10); }},
    {795, [](Canvas& c) { Crosshair(c, kMidX, kMidY, 8, kRed); }},
    {800, AreaFire},
    {805, [](Canvas& c) { Cloud(c, kMidX, kMidY + 1, kRampGrey + 12); Burst(c, 8, 20, 3); }},
    {810, [](Canvas& c) { Magnifier(c, true); }},
    {815, [](Canvas& c) { Magnifier(c, false); }},
    {875, ClearSmoke},
    {825, [](Canvas& c) { Lines(c); }},
    {830, Undo},
    {840, Headquarters},
    {860, Book},
    {835, Door},
    {845, Disk},
    {275, BailOut},
    {905, [](Canvas& c) { Play(c, kRampGreen + 4); }},
    {900, [](Canvas& c) { Play(c, kRampGrey + 10); }},
    {910, [](Canvas& c) { Play(c, kRampGrey + 10); Stroke(c, 6, 22, 22, 4, kRed); }},
    // The TARGET screen.
    {200, [](Canvas& c) { Crosshair(c, 10, 10, 5, kRed); Arrow(c, 10, 26, 22, kInk); }},
    {210, [](Canvas& c) { Crosshair(c, 19, 10, 5, kRed); Arrow(c, 19, 3, 22, kInk); }},
    {235, [](Canvas& c) { Crosshair(c, kMidX, kMidY, 8, kRed); UnitCounter(c, 11, 11, kRampKhaki + 9); }},
    {240, [](Canvas& c) { Crosshair(c, 10, 12, 6, kRed); Burst(c, 21, 17, 6); }},
    // The load menu.
    {470, MountAll},
    {455, CentreOn},
};
// clang-format on

// The captioned button of the side panel's text buttons: the toolkit prints
// the caption over it.
constexpr int kCaptionW = 92, kCaptionH = 14;

Canvas CaptionButtonState(int state) {
    Canvas c(kCaptionW, kCaptionH);
    const bool in = state == 2 || state == 3;
    const uint8_t face = state == 4                 ? kRampKhaki + 4
                         : state == 1 || state == 3 ? kRampKhaki + 10
                                                    : kRampKhaki + 8;
    c.Bevel(0, 0, kCaptionW - 1, kCaptionH - 1, face, kRampKhaki + 13, kRampKhaki + 2, in);
    return c;
}

} // namespace

Canvas OrderButtonState(const Canvas& face, int state) {
    Canvas c(kW, kH);
    const bool in = state == 2 || state == 3;
    const bool lit = state == 1 || state == 3;
    c.Bevel(0, 0, kW - 1, kH - 1, kFace, lit ? kValueYellow : kRampGrey + 14, kRampGrey + 1, in);
    for (int y = 0; y < face.h; ++y)
        for (int x = 0; x < face.w; ++x) {
            uint8_t p = face.Get(x, y);
            if (p == kClear) continue;
            // Disabled, every drawing shows in one dull grey.
            if (state == 4) p = kRampGrey + 4;
            c.Set(x + 1 + in, y + 1 + in, p);
        }
    if (lit) c.Frame(1, 1, kW - 2, kH - 2, kValueYellow);
    return c;
}

void AddOrderButtons(std::vector<Canvas>& newbutFrames) {
    auto put = [&](int frame, const Canvas& c) {
        if (newbutFrames.size() <= std::size_t(frame)) newbutFrames.resize(frame + 1, Canvas(1, 1));
        newbutFrames[std::size_t(frame)] = c;
    };
    for (const OrderPicture& p : kOrderPictures) {
        Canvas face(kW - 2, kH - 2);
        p.draw(face);
        for (int s = 0; s < 5; ++s)
            put(p.first + s, OrderButtonState(face, s));
    }
    for (int s = 0; s < 5; ++s)
        put(kCaptionButtonFrame + s, CaptionButtonState(s));
}
