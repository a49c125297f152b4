// The unit photographs of the starter installation: every unit type seen
// from its side, in its nation's paint and markings, against sky and
// ground. What is drawn follows the type: a tank's length, hull and turret
// from its weight and class, its gun from its main weapon, a squad's men
// from its crew; the details (road wheels, hatches, stowage, the scene)
// from the type's number, so that no two types of a nation look alike.
#include "common/colourdistance.h"
#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitclass.h"
#include "install/photoart.h"
#include "install/uniticonart.h"
#include "install/unitlooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

using namespace art;

namespace starter {

namespace {

// The first row of ground in a unit's photograph: the sky fills rows 0 to 61, and vehicles rest
// their wheels or tracks on this row. Men and guns add 2 to 6 rows to it, which puts them nearer
// the viewer. Aircraft use rows of their own and don't follow it.
constexpr int kGroundLine = 62;
constexpr uint8_t kSkin = kRampBrown + 11;
constexpr uint8_t kRubber = kDarkGrey;
constexpr uint8_t kSteel = kRampGrey + 5;

// The shades of the nation's paint in daylight: the paint's ramp from its
// own shade upwards, kept within the ramp.
struct Shades {
    // The palette index of the paint's own shade, which At(0) gives back. It has to be 16 or
    // higher, because At counts its ramps of sixteen from there.
    uint8_t ramp;
    uint8_t At(int k) const {
        // Finds the start of the sixteen-colour ramp that holds the paint, so that a lighter shade
        // can't run into the next ramp's colour. With ramp 45, first is 32 and At(5) gives 47, not
        // 50.
        const int first = 16 + (ramp - 16) / 16 * 16;
        return uint8_t(std::clamp(ramp + k, first, first + 15));
    }
    // The four named shades rise in steps of two. A paint high in its ramp loses the difference:
    // from 45, Body, Lit and Edge all end at 47, and edges drawn on the body no longer show.
    uint8_t Shadow() const { return At(1); }
    uint8_t Body() const { return At(3); }
    uint8_t Lit() const { return At(5); }
    uint8_t Edge() const { return At(7); }
};

using Point = std::pair<int, int>;

// A filled polygon, by rows through the middles of its pixels.
void Polygon(Canvas& c, const std::vector<Point>& pts, uint8_t colour) {
    // The callers work in whole pixels, while FillPolygon takes corners as doubles, so the points
    // are copied over in the same order.
    std::vector<std::pair<double, double>> corners;
    for (auto [x, y] : pts)
        corners.push_back({x, y});
    FillPolygon(c, corners, colour);
}

// Stacks copies of the line downwards, so the given coordinates are the top edge. The thickness is
// vertical: a level line becomes width rows thick, but a steep one hardly widens.
void Thick(Canvas& c, int x0, int y0, int x1, int y1, int width, uint8_t colour) {
    for (int k = 0; k < width; ++k)
        c.Line(x0, y0 + k, x1, y1 + k, colour);
}

// A box with light on its top and shadow on its bottom.
void Plate(Canvas& c, int x0, int y0, int x1, int y1, const Shades& s) {
    // The fill comes first because both edge lines lie on its own first and last rows and would be
    // lost under it.
    c.Fill(x0, y0, x1, y1, s.Body());
    c.Line(x0, y0, x1, y0, s.Edge());
    c.Line(x0, y1, x1, y1, s.Shadow());
}

// A gun barrel from (x, y) at an elevation in degrees, with a muzzle brake
// on long guns.
void Barrel(Canvas& c, int x, int y, int length, int width, int elevation, bool brake) {
    // Rows grow downwards, so the rise is subtracted. A barrel of length 30 at 30 degrees ends 26
    // pixels to the right and 15 rows up; at 0 degrees it ends on its starting row.
    const double a = elevation * 3.14159265 / 180;
    const int ex = x + int(std::lround(length * std::cos(a)));
    const int ey = y - int(std::lround(length * std::sin(a)));
    Thick(c, x, y, ex, ey, width, kSteel);
    c.Line(x, y + width - 1, ex, ey + width - 1, kRampGrey + 2);
    // The brake covers the last four columns and stands out one row above and one below the
    // barrel, and so it is drawn after it.
    if (brake) c.Fill(ex - 3, ey - 1, ex, ey + width, kRampGrey + 3);
}

void Wheel(Canvas& c, int x, int y, int r) {
    // Three discs from the outside in, each leaving a ring of the one before. A radius of 8 gives
    // 8, 4 and 2; the lower limits keep a rim and a hub on very small wheels.
    c.Disc(x, y, r, kRubber);
    c.Disc(x, y, std::max(1, r * 3 / 5), kRampGrey + 6);
    c.Disc(x, y, std::max(0, r / 4), kRampGrey + 3);
}

// The nation's marking on a vehicle's side or an aircraft's fuselage.
void Marking(Canvas& c, int x, int y, int r, int nation) {
    // Each of the five points is two triangles from the centre, one on either side of the point's
    // axis. The first axis is straight up and the others follow at 72 degrees; the notches between
    // points lie at 0.45 of the radius, 36 degrees to each side.
    auto star = [&](uint8_t colour) {
        for (int k = 0; k < 5; ++k) {
            const double a = -3.14159265 / 2 + k * 2 * 3.14159265 / 5;
            const double b = a + 3.14159265 / 5;
            Polygon(c,
                    {{x, y},
                     {x + int(std::lround(r * std::cos(a))), y + int(std::lround(r * std::sin(a)))},
                     {x + int(std::lround(r * 0.45 * std::cos(b))),
                      y + int(std::lround(r * 0.45 * std::sin(b)))}},
                    colour);
            Polygon(
                c,
                {{x, y},
                 {x + int(std::lround(r * 0.45 * std::cos(a - 3.14159265 / 5))),
                  y + int(std::lround(r * 0.45 * std::sin(a - 3.14159265 / 5)))},
                 {x + int(std::lround(r * std::cos(a))), y + int(std::lround(r * std::sin(a)))}},
                colour);
        }
    };
    // Drawn from the outside in, since each disc covers the middle of the last. Whole-number
    // division sets the rings: a radius of 4 gives 4, 2 and 1.
    auto roundel = [&](uint8_t outer, uint8_t middle, uint8_t centre) {
        c.Disc(x, y, r, outer);
        c.Disc(x, y, r * 2 / 3, middle);
        c.Disc(x, y, r / 3, centre);
    };
    // The callers pass radii of 3 to 5, so the shapes below are worked out for a few pixels. Codes
    // without a case of their own share the default cross.
    switch (nation) {
    case 16: // a black cross edged in white
        // White bars first, then narrower black ones that stop a pixel short at the ends. With a
        // radius of 4 the level white bar is five rows high and the black one three, which leaves
        // an even white edge.
        c.Fill(x - r, y - r / 2, x + r, y + r / 2, kWhite);
        c.Fill(x - r / 2, y - r, x + r / 2, y + r, kWhite);
        c.Fill(x - r + 1, y - r / 4, x + r - 1, y + r / 4, kBlack);
        c.Fill(x - r / 4, y - r + 1, x + r / 4, y + r - 1, kBlack);
        break;
    case 11:
    case 9:
    case 20:
    case 14:
    case 43:
        star(kRed);
        break;
    case 12:
    case 13:
        c.Disc(x, y, r, kDarkBlue);
        star(kWhite);
        break;
    case 7:
    case 15:
    case 18:
    case 30:
        roundel(kDarkBlue, kWhite, kRed);
        break;
    case 6:
    case 8:
    case 37:
        roundel(kDarkBlue, kWhite, kRed);
        c.Disc(x, y, r / 3, kRed);
        break;
    case 29:
        roundel(kRed, kWhite, kDarkBlue);
        break;
    case 27:
        roundel(kBlack, kValueYellow, kRed);
        break;
    case 2: // the chequer
        c.Fill(x - r, y - r, x + r, y + r, kWhite);
        c.Fill(x - r, y - r, x, y, kRed);
        c.Fill(x, y, x + r, y + r, kRed);
        break;
    case 5:
        c.Disc(x, y, r, kWhite);
        c.Disc(x, y, r * 2 / 3, kRed);
        break;
    case 41:
        c.Fill(x - r, y - r, x + r, y + r, kRed);
        c.Disc(x, y, r / 2, kWhite);
        break;
    case 28:
        Polygon(c, {{x - r, y + r}, {x + r, y + r}, {x, y - r}}, kOrange);
        break;
    case 36:
        c.Disc(x, y, r, kDarkBlue);
        c.Disc(x, y, r / 3, kValueYellow);
        break;
    case 31:
        roundel(kRampBlue + 10, kWhite, kRampBlue + 10);
        break;
    case 32:
        roundel(kRed, kValueYellow, uint8_t(kRampBlue + 2));
        break;
    case 33: // a white saltire on black
        c.Disc(x, y, r, kBlack);
        // Both strokes are two rows thick and grow downwards, so their lower ends are set one row
        // higher. With a radius of 4 the saltire then covers rows y - 2 to y + 2 exactly.
        Thick(c, x - r / 2, y - r / 2, x + r / 2, y + r / 2 - 1, 2, kWhite);
        Thick(c, x - r / 2, y + r / 2 - 1, x + r / 2, y - r / 2, 2, kWhite);
        break;
    case 3:
        roundel(kValueYellow, kRed, kValueYellow);
        break;
    case 34:
    case 4: // a white cross on red
        c.Fill(x - r, y - r, x + r, y + r, kRed);
        c.Fill(x - r + 1, y - 1, x + r - 1, y + 1, kWhite);
        c.Fill(x - 1, y - r + 1, x + 1, y + r - 1, kWhite);
        break;
    default: // a white cross on the nation's slate
        c.Fill(x - r, y - r, x + r, y + r, kDarkBlue);
        c.Fill(x - r + 1, y - 1, x + r - 1, y + 1, kWhite);
        c.Fill(x - 1, y - r + 1, x + 1, y + r - 1, kWhite);
        break;
    }
}

// ---- armour ---------------------------------------------------------------

// Tracks seen from the side: a belt around road wheels, with a drive
// sprocket at the front and an idler at the rear.
void Tracks(Canvas& c, int x0, int x1, int yTop, int yBottom, int wheels, bool skirts,
            const Shades& s) {
    // Half the belt's height serves as the radius of its rounded ends. For rows 48 to 62 that is
    // 7, with the centre on row 55.
    const int r = (yBottom - yTop) / 2;
    const int cy = yTop + r;
    c.Fill(x0 + r, yTop, x1 - r, yBottom, kRubber);
    c.Disc(x0 + r, cy, r, kRubber);
    c.Disc(x1 - r, cy, r, kRubber);
    // Black notches at every third pixel of the bottom row suggest the track's links.
    for (int x = x0 + 2; x < x1 - 1; x += 3)
        c.Set(x, yBottom, kBlack);
    const int wr = std::max(2, r - 2);
    for (int i = 0; i < wheels; ++i) {
        // Spreads the wheels evenly between the rounded ends. With x0 30, x1 100, a radius of 7
        // and five wheels they stand at 39, 52, 65, 78 and 91. The lower limit on the divisor
        // keeps a single wheel from dividing by zero.
        const int x = x0 + r + 2 + (x1 - x0 - 2 * r - 4) * i / std::max(1, wheels - 1);
        Wheel(c, x, cy + 1, wr);
    }
    // The skirt goes on last, to hide the top of the belt and the upper part of the wheels.
    if (skirts) Plate(c, x0 + r, yTop - 1, x1 - r, cy - 1, s);
}

// Armour asks this after it has found that the class has no turret, so a listed class with a
// turret is still drawn with the turret.
bool OpenTopped(int cls) {
    return ClassIn(cls, {21, 22, 38, 39, 52, 128, 130, 133, 137, 139});
}

// Works from the ground up. The running gear fixes deck, the row of the hull's top, and the
// turret, open compartment or casemate is then built on that row. The gun, if the type has one,
// starts from that upper part.
void Armour(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s, int nation,
            Dice& dice) {
    const int cls = u.unitClass;
    const Weight weight = WeightOf(u);
    const int mobility = UnitClassMobility[cls];
    const bool wheeled = mobility == kMobWheeled || mobility == kMobWheeledArmour;
    const bool turret = UnitClassHasTurret[cls] != 0;
    const GunLook gun = GunOf(f, u);
    // One step of weight, 0 to 2, scales the whole vehicle: hull, wheels or tracks, turret and
    // marking.
    const int size = weight == Weight::Heavy ? 2 : weight == Weight::Medium ? 1 : 0;
    const int length = 76 + 12 * size + dice(8);
    // The hull sits 8 pixels left of the middle column, 80, to leave room for the gun on the
    // right. A length of 80 gives x0 32 and x1 112.
    const int x0 = 80 - length / 2 - 8, x1 = x0 + length;
    const int g = kGroundLine;
    // The running gear, then the hull above it.
    int deck;
    if (wheeled) {
        // There are at least two axles, which the spacing below needs, since it divides by axles -
        // 1.
        const int axles = u.size >= 4 || size > 0 ? 3 + dice(2) : 2;
        const int r = 7 + size;
        deck = g - 2 * r - 10 - dice(4);
        // The hull reaches down to the row of the axles. The wheels drawn after it cover its lower
        // edge, and their lower halves show beneath.
        Polygon(c,
                {{x0, deck + 6},
                 {x0 + 6, deck},
                 {x1 - 12, deck},
                 {x1, deck + 8},
                 {x1, g - r},
                 {x0, g - r}},
                s.Body());
        c.Line(x0 + 6, deck, x1 - 12, deck, s.Edge());
        c.Line(x0, g - r, x1, g - r, s.Shadow());
        for (int i = 0; i < axles; ++i) {
            // The first wheel stands 12 pixels in from the rear and the last 12 in from the front,
            // whatever the number of axles.
            const int x = x0 + 12 + (length - 24) * i / (axles - 1);
            Wheel(c, x, g - r, r);
        }
    } else {
        const int trackH = 12 + 2 * size;
        const int wheels = 4 + size + dice(2);
        // Skirts are for the heaviest size, on the dice. For lighter vehicles the test stops at
        // size and no number is drawn.
        Tracks(c, x0, x1, g - trackH, g, wheels, size == 2 && dice(2), s);
        const int hullH = 10 + 3 * size + dice(3);
        // The hull overlaps the tracks, so no gap shows between them. With trackH 12 and hullH 10
        // the deck lies on row 43 and the hull's bottom on row 54, four rows below the top of the
        // belt.
        deck = g - trackH - hullH + 3;
        // The sloped front plate's run, 8 to 15 pixels; the longer it is, the flatter the plate
        // looks.
        const int glacis = 8 + dice(8);
        Polygon(c,
                {{x0 - 2, deck + 2},
                 {x0 + 2, deck},
                 {x1 - glacis, deck},
                 {x1 + 2, deck + hullH - 4},
                 {x1 + 2, g - trackH + 4},
                 {x0 - 2, g - trackH + 4}},
                s.Body());
        c.Line(x0 + 2, deck, x1 - glacis, deck, s.Edge());
        c.Line(x1 - glacis, deck, x1 + 2, deck + hullH - 4, s.Lit());
        c.Line(x0 - 2, g - trackH + 4, x1 + 2, g - trackH + 4, s.Shadow());
        if (dice(2)) c.Fill(x0 + 6, deck - 3, x0 + 16, deck - 1, s.Shadow()); // stowage bin
    }
    const int barrelW = gun.heavy ? 3 : 2;
    // Three pixels for each unit of the gun's length, and up to five more so that equal guns
    // differ a little.
    const int gunLength = gun.length * 3 + dice(6);
    if (turret) {
        // The turret's length is a percentage of the hull's: 30 to 37 for the lightest size, 38 to
        // 45 for the heaviest.
        const int tl = length * (30 + 4 * size + dice(8)) / 100;
        const int th = 9 + 2 * size + dice(3);
        // Centred on column 80 and then moved up to four pixels either way; wheeled vehicles carry
        // it four pixels further back.
        const int tx = 80 - tl / 2 + dice(9) - 4 - (wheeled ? 4 : 0);
        Polygon(c,
                {{tx, deck},
                 {tx + 3, deck - th},
                 {tx + tl - 6, deck - th},
                 {tx + tl, deck - 3},
                 {tx + tl, deck}},
                s.Body());
        c.Line(tx + 3, deck - th, tx + tl - 6, deck - th, s.Edge());
        c.Line(tx + tl - 6, deck - th, tx + tl, deck - 3, s.Lit());
        // Two turrets in three get a cupola, placed in the rear third of the roof so that it stays
        // clear of the sloping front.
        if (dice(3)) { // commander's cupola
            const int cx = tx + 4 + dice(std::max(1, tl / 3));
            c.Fill(cx, deck - th - 3, cx + 6, deck - th, s.Shadow());
            c.Line(cx, deck - th - 3, cx + 6, deck - th - 3, s.Edge());
        }
        if (dice(2)) c.Line(tx + 2, deck - th, tx - 4, deck - th - 16, kBlack); // aerial
        // A length of zero means there is no gun to draw, and the turret stays bare. Otherwise the
        // barrel starts at the turret's front edge, level.
        if (gun.length) Barrel(c, tx + tl, deck - th / 2 - 1, gunLength, barrelW, 0, gun.brake);
        Marking(c, tx + tl / 2 - 1, deck - th / 2, 3 + size, nation);
    } else if (OpenTopped(cls)) {
        // An open fighting compartment with the gun over the front and the
        // crew's heads above its sides.
        const int bx = 80 - 20 + dice(8), bh = 10 + dice(4);
        c.Fill(bx, deck - bh, bx + 38, deck, s.Body());
        c.Line(bx, deck - bh, bx + 38, deck - bh, s.Edge());
        for (int k = 0; k < 2; ++k)
            c.Disc(bx + 10 + 12 * k, deck - bh - 3, 2, s.Shadow());
        // The listed classes raise their guns by 25 to 44 degrees; the other open-topped ones hold
        // them level.
        const int elevation = ClassIn(cls, {21, 22, 38, 128, 133, 137}) ? 25 + dice(20) : 0;
        if (gun.length) Barrel(c, bx + 30, deck - bh + 2, gunLength, barrelW, elevation, gun.brake);
        Marking(c, bx + 12, deck - bh / 2, 3 + size, nation);
    } else {
        // A casemate: a sloped superstructure with the gun in its front plate.
        const int cx0 = x0 + 10 + dice(6), cx1 = x1 - 6 - dice(6);
        const int ch = 9 + 2 * size + dice(3);
        Polygon(c, {{cx0, deck}, {cx0 + 4, deck - ch}, {cx1 - 10, deck - ch}, {cx1, deck}},
                s.Body());
        c.Line(cx0 + 4, deck - ch, cx1 - 10, deck - ch, s.Edge());
        c.Line(cx1 - 10, deck - ch, cx1, deck, s.Lit());
        // Halfway up, the sloping plate stands at cx1 - 5, so the barrel begins just in front of
        // it. It is six pixels shorter than the same gun would be in a turret.
        if (gun.length) Barrel(c, cx1 - 4, deck - ch / 2, gunLength - 6, barrelW, 0, gun.brake);
        Marking(c, (cx0 + cx1) / 2 - 6, deck - ch / 2, 3 + size, nation);
    }
}

// ---- soft vehicles --------------------------------------------------------

void Cab(Canvas& c, int x0, int x1, int top, int bottom, const Shades& s) {
    // The roof ends 8 pixels behind the front, and the windscreen slopes down from there. The
    // callers pass cabs 24 pixels wide and draw the bonnet in front themselves.
    Polygon(
        c, {{x0, bottom}, {x0, top}, {x1 - 8, top}, {x1 - 4, top + 8}, {x1, top + 9}, {x1, bottom}},
        s.Body());
    c.Fill(x0 + 3, top + 2, x1 - 9, top + 7, kRampBlue + 11); // window
    c.Line(x0, top, x1 - 8, top, s.Edge());
}

// A horse seen from the side, facing east, its hooves on the ground line.
void Horse(Canvas& c, int x, int ground, uint8_t coat) {
    // x is the middle of the body, and the heights are counted up from the hooves, so a caller can
    // stand the horse on a lower row to bring it nearer.
    FillEllipse(c, x, ground - 18, 15, 6, coat);
    for (int leg : {-11, -7, 8, 12})
        c.Line(x + leg, ground - 14, x + leg + (leg > 0 ? 1 : -1), ground, coat);
    Thick(c, x + 12, ground - 22, x + 20, ground - 32, 4, coat); // neck
    FillEllipse(c, x + 22, ground - 32, 4, 2, coat);
    c.Line(x - 15, ground - 20, x - 19, ground - 10, kRampBrown + 2); // tail
}

// Wagons and pack animals, then light cars, are drawn whole and return early. What is left is a
// lorry, which may have an amphibious hull or run on tracks.
void Truck(Canvas& c, const zr::OobUnitType& u, const Shades& s, int nation, Dice& dice) {
    const int cls = u.unitClass;
    const int g = kGroundLine;
    if (ClassIn(cls, {109, 182})) { // a horse-drawn wagon, or a string of pack animals
        const uint8_t coat = uint8_t(kRampBrown + 5 + dice(3));
        if (cls == 182) {
            // The limit is drawn anew at each test. The first two animals pass either way, and the
            // third appears when the draw at that moment is 1.
            for (int k = 0; k < 2 + dice(2); ++k) {
                const int x = 30 + 36 * k + dice(4);
                Horse(c, x, g + 4, coat);
                c.Fill(x - 8, g - 32, x + 6, g - 22, s.Lit()); // the load
            }
            return;
        }
        const int x0 = 20 + dice(10), bed = 50 + dice(16);
        c.Fill(x0, g - 26, x0 + bed, g - 14, kRampBrown + 7);
        c.Line(x0, g - 26, x0 + bed, g - 26, kRampBrown + 10);
        if (dice(2)) c.Fill(x0 + 2, g - 36, x0 + bed - 2, g - 27, s.Lit()); // a canvas cover
        Wheel(c, x0 + 10, g - 8, 8);
        Wheel(c, x0 + bed - 10, g - 8, 8);
        // The shaft ends 20 pixels ahead of the bed. The horse's body begins one pixel before
        // that, so the two meet.
        c.Line(x0 + bed, g - 18, x0 + bed + 20, g - 20, kRampBrown + 4); // the shaft
        Horse(c, x0 + bed + 34, g + 2, coat);
        return;
    }
    if (ClassIn(cls, {26, 183, 56})) { // a light car: open with two seats, or a closed roof
        const int length = 62 + dice(16), r = 6 + dice(2);
        const int x0 = 40 + dice(10), x1 = x0 + length;
        Plate(c, x0, g - 22, x1, g - 9, s);
        c.Fill(x1 - 24, g - 24, x1, g - 20, s.Lit()); // bonnet
        // Half of the cars are closed, with one long window. The others show a windscreen and two
        // men, whose bodies are drawn down to the top of the car's side.
        if (dice(2)) {
            Plate(c, x0 + 4, g - 36, x1 - 26, g - 23, s); // the roof and windows
            c.Fill(x0 + 8, g - 33, x1 - 30, g - 27, kRampBlue + 11);
        } else {
            c.Line(x1 - 26, g - 34, x1 - 24, g - 22, kSteel); // windscreen
            c.Line(x1 - 27, g - 34, x1 - 25, g - 22, kSteel);
            for (int k = 0; k < 2; ++k) {
                c.Disc(x0 + 16 + 18 * k, g - 31, 3, s.Shadow());
                c.Fill(x0 + 13 + 18 * k, g - 28, x0 + 19 + 18 * k, g - 22, s.Lit());
            }
        }
        Wheel(c, x0 + 12, g - r, r);
        Wheel(c, x1 - 12, g - r, r);
        Marking(c, x0 + 30, g - 15, 4, nation);
        return;
    }
    const bool amphibious = ClassIn(cls, {33, 34});
    const bool tracked = UnitClassMobility[cls] == kMobTracked;
    // Heavy lorries are ten pixels longer, have larger wheels and get a second rear axle; the
    // amphibious classes count as heavy.
    const bool heavy = cls == 28 || cls == 138 || amphibious;
    const int x0 = 22 + dice(8), x1 = x0 + 92 + dice(16) + (heavy ? 10 : 0);
    const int r = heavy ? 9 : 8;
    // The boat-shaped hull is drawn before everything else, so that the bed, the cab and the
    // wheels lie over it.
    if (amphibious)
        Polygon(c, {{x0 - 4, g - 26}, {x1 + 6, g - 26}, {x1 - 4, g - 8}, {x0 + 4, g - 8}},
                s.Shadow());
    // The bed behind, under a canvas tilt or open; the cab and bonnet in front.
    const int bedTop = g - 36 - dice(5);
    // Two lorries in three carry a canvas tilt, with a darker line every 12 pixels for its hoops;
    // the third has an open bed.
    if (dice(3)) {
        c.Fill(x0, bedTop, x1 - 34, g - 16, s.Lit());
        for (int x = x0 + 8; x < x1 - 36; x += 12)
            c.Line(x, bedTop + 1, x, g - 17, s.Body());
        c.Line(x0, bedTop, x1 - 34, bedTop, s.Edge());
    } else {
        Plate(c, x0, g - 24, x1 - 34, g - 16, s); // an open bed's sides
    }
    // The frame under the bed covers the lower edge of either kind and runs on to meet the cab.
    Plate(c, x0, g - 18, x1 - 34, g - 14, s);
    Cab(c, x1 - 32, x1 - 8, g - 34 - dice(3), g - 14, s);
    Plate(c, x1 - 10, g - 24, x1, g - 14, s); // bonnet
    Marking(c, x1 - 20, g - 18, 3, nation);
    // A tracked lorry gets one belt along its whole length in place of wheels, so it returns
    // before they are drawn.
    if (tracked) {
        Tracks(c, x0, x1, g - 14, g, 5, false, s);
        return;
    }
    const int axles = heavy ? 3 : 2;
    // One wheel at the front, then axles - 1 at the rear, set two pixels apart. With a radius of 9
    // the rear ones stand at x0 + 14 and x0 + 34.
    Wheel(c, x1 - 14, g - r, r);
    for (int i = 0; i < axles - 1; ++i)
        Wheel(c, x0 + 14 + 2 * r * i + 2 * i, g - r, r);
}

void HalfTrack(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s,
               int nation, Dice& dice) {
    const int g = kGroundLine;
    const int x0 = 26 + dice(8), x1 = x0 + 106;
    // The track takes the rear 58 pixels and a single wheel the front. Both come before the body,
    // which covers their tops and so joins them to it.
    Tracks(c, x0, x0 + 58, g - 14, g, 4, false, s);
    Wheel(c, x1 - 14, g - 8, 8);
    // An open armoured body sloping down to the bonnet.
    Polygon(c,
            {{x0 - 2, g - 34},
             {x1 - 34, g - 34},
             {x1 - 24, g - 28},
             {x1, g - 24},
             {x1, g - 14},
             {x0 - 2, g - 12}},
            s.Body());
    c.Line(x0 - 2, g - 34, x1 - 34, g - 34, s.Edge());
    c.Line(x1 - 24, g - 28, x1, g - 24, s.Lit());
    // Two or three men: the limit is drawn again at each test, and the third man depends on the
    // last draw.
    for (int k = 0; k < 2 + dice(2); ++k)
        c.Disc(x0 + 10 + 12 * k, g - 37, 2, s.Shadow()); // the men aboard
    // The gun's length decides here whether there is a barrel, not how long it is: every
    // half-track has the same short, level one.
    if (GunOf(f, u).length) Barrel(c, x1 - 40, g - 40, 16, 2, 0, false);
    Marking(c, x0 + 40, g - 24, 4, nation);
}

void Carrier(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s, int nation,
             Dice& dice) {
    const int g = kGroundLine;
    const int x0 = 30 + dice(10), x1 = x0 + 72 + dice(24);
    // Built like the half-track, with tracks first and the body over them, but the tracks run the
    // full length, with three to five wheels, and the body is six rows lower.
    Tracks(c, x0, x1, g - 14, g, 3 + dice(3), false, s);
    Polygon(
        c,
        {{x0 - 2, g - 28}, {x1 - 10, g - 28}, {x1 + 2, g - 18}, {x1 + 2, g - 12}, {x0 - 2, g - 12}},
        s.Body());
    c.Line(x0 - 2, g - 28, x1 - 10, g - 28, s.Edge());
    for (int k = 0; k < 2; ++k)
        c.Disc(x0 + 20 + 16 * k, g - 31, 2, s.Shadow());
    if (GunOf(f, u).length) Barrel(c, x1 - 16, g - 32, 18, 2, 0, false);
    Marking(c, x0 + 20, g - 20, 4, nation);
}

// Draws either a lorry with launch rails over its bed or a two-wheeled launcher on a trail. The
// caller chooses by whether the class moves on foot.
void Rockets(Canvas& c, const Shades& s, bool vehicle, Dice& dice) {
    const int g = kGroundLine;
    if (vehicle) {
        const int x0 = 24 + dice(8), x1 = x0 + 110;
        Plate(c, x0, g - 20, x1 - 30, g - 14, s);
        Cab(c, x1 - 30, x1 - 6, g - 34, g - 14, s);
        Plate(c, x1 - 8, g - 24, x1, g - 14, s);
        Wheel(c, x0 + 14, g - 8, 8);
        Wheel(c, x0 + 32, g - 8, 8);
        Wheel(c, x1 - 14, g - 8, 8);
        // Each rail lies three rows above the last and is two rows thick. The alternating colours
        // and the row left between them keep the four apart.
        for (int k = 0; k < 4; ++k) // the launch rails, raised
            Thick(c, x0 + 2, g - 24 - 3 * k, x1 - 40, g - 44 - 3 * k, 2,
                  k % 2 ? kSteel : s.Shadow());
        return;
    }
    const int x = 60 + dice(10);
    Wheel(c, x, g - 8, 8);
    c.Line(x, g - 8, x - 30, g, s.Shadow()); // trail
    for (int k = 0; k < 5; ++k)
        Thick(c, x - 16, g - 14 - 3 * k, x + 26, g - 30 - 3 * k, 2, k % 2 ? kSteel : s.Body());
}

// ---- men ------------------------------------------------------------------

enum class Pose { Standing, Kneeling, Prone };

// A soldier facing east with his feet at (x, foot): helmet in the paint's
// dark shade, the uniform in its body shade, and his weapon.
void Soldier(Canvas& c, int x, int foot, const Shades& s, Pose pose, bool rifle) {
    // x is near the shoulders of a prone man: his legs reach back to x - 22 and his rifle forward
    // to x + 16, so he takes far more width than in the other poses.
    if (pose == Pose::Prone) {
        c.Fill(x - 14, foot - 4, x + 2, foot - 1, s.Body());
        c.Fill(x - 22, foot - 3, x - 14, foot - 1, s.Shadow()); // legs
        c.Disc(x + 5, foot - 4, 2, kSkin);
        c.Fill(x + 3, foot - 8, x + 8, foot - 6, s.At(0)); // helmet
        if (rifle) c.Line(x + 2, foot - 3, x + 16, foot - 4, kBlack);
        return;
    }
    const int h = pose == Pose::Standing ? 26 : 18;
    // The hip keeps its place in proportion to the height: 11 rows above the feet when standing, 7
    // when kneeling.
    const int hip = foot - h * 11 / 26;
    if (pose == Pose::Standing) {
        c.Line(x - 1, hip, x - 3, foot - 1, s.Shadow());
        c.Line(x, hip, x - 2, foot - 1, s.Shadow());
        c.Line(x + 1, hip, x + 4, foot - 1, s.Shadow());
        c.Line(x + 2, hip, x + 5, foot - 1, s.Shadow());
        c.Fill(x - 4, foot - 1, x - 2, foot - 1, kBlack);
        c.Fill(x + 4, foot - 1, x + 6, foot - 1, kBlack);
    } else {
        c.Fill(x - 5, foot - 4, x + 4, foot - 1, s.Shadow()); // folded legs
    }
    // Head and helmet are placed from the shoulder. The helmet's top comes out at foot - h, so h
    // is the full height of the figure.
    const int shoulder = foot - h + 6;
    c.Fill(x - 3, shoulder, x + 3, hip, s.Body());
    c.Line(x + 3, shoulder, x + 3, hip, s.Lit());
    c.Disc(x + 1, shoulder - 3, 2, kSkin);
    c.Fill(x - 2, shoulder - 6, x + 3, shoulder - 4, s.At(0)); // helmet
    // The brim is a pixel wider than the helmet at both ends and lies on its lowest row.
    c.Line(x - 3, shoulder - 4, x + 4, shoulder - 4, s.At(0));
    if (rifle) c.Line(x + 2, shoulder + 6, x + 13, shoulder - 1, kBlack);
}

// Support classes with a main weapon are drawn as one team around that weapon; all others as a
// loose line of single men.
void Infantry(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s,
              Dice& dice) {
    const int cls = u.unitClass;
    const int g = kGroundLine + 6;
    // Half the crew, rounded up and kept between 2 and 6, so a crew of 10 shows five men. The two
    // lines below replace the number for certain classes.
    int men = std::clamp((u.crew + 1) / 2, 2, 6);
    if (IsSniperClass(cls)) men = 1;
    if (ClassIn(cls, {54, 55, 63})) men = 3;
    const bool support = ClassCategoryOf(cls) == kCatSupport && u.weapon[0] != 0;
    // A support class without a main weapon falls through to the line of men. For a team, the crew
    // less the gunner, kept between 1 and 3, is placed behind him, 16 pixels apart, and the
    // nearest of these men carries a rifle.
    if (support) {
        const zr::OobWeapon& w = f.weapons[u.weapon[0]];
        const int x = 64 + dice(16);
        // The first test that fits decides, so their order matters: a weapon that passes this one
        // is drawn as a tube whatever the class or crew, and the crew's size counts last.
        if (w.pen[1] == 222) { // a rocket tube on a kneeling man's shoulder
            Soldier(c, x, g, s, Pose::Kneeling, false);
            Thick(c, x - 14, g - 14, x + 22 + dice(6), g - 15, 3 + dice(2), s.At(0));
        } else if (cls == 2) { // an anti-tank rifle, long and thin, on its bipod
            Soldier(c, x, g, s, Pose::Prone, false);
            Thick(c, x + 2, g - 6, x + 36 + dice(8), g - 6, 1, kBlack);
            c.Line(x + 26, g - 5, x + 28, g - 1, kBlack);
        } else if (u.crew >= 4) { // a heavy machine gun on its tripod, a loader beside
            Soldier(c, x, g, s, Pose::Kneeling, false);
            Thick(c, x + 6, g - 12, x + 30, g - 12, 3, kBlack);
            c.Line(x + 14, g - 11, x + 6, g - 1, kBlack);
            c.Line(x + 14, g - 11, x + 20, g - 1, kBlack);
            c.Fill(x + 26, g - 6, x + 32, g - 1, kRampKhaki + 4); // ammunition box
        } else { // a light machine gun on its bipod, the gunner behind it
            Soldier(c, x, g, s, Pose::Prone, false);
            Thick(c, x + 4, g - 7, x + 28, g - 7, 2, kBlack);
            c.Line(x + 20, g - 6, x + 22, g - 1, kBlack);
            c.Line(x + 20, g - 6, x + 18, g - 1, kBlack);
        }
        // The rest of the team, by its crew.
        for (int k = 0; k < std::clamp(u.crew - 1, 1, 3); ++k)
            Soldier(c, x - 24 - 16 * k, g - dice(2), s, dice(3) ? Pose::Kneeling : Pose::Standing,
                    k == 0);
        return;
    }
    // The men stand 22 pixels apart until the line reaches 100: five span 88, but six would need
    // 110 and are pushed closer together. A single man has no span, and the test for him below
    // avoids a division by zero.
    const int span = men == 1 ? 0 : std::min(100, 22 * (men - 1));
    for (int i = 0; i < men; ++i) {
        const int x = 80 - span / 2 + (men == 1 ? 0 : span * i / (men - 1)) + dice(5) - 2;
        const int pose = dice(5);
        // Every second man stands two rows higher, which gives the line some depth. One in five
        // kneels, snipers lie down whatever was drawn, and class 54 carries no rifles.
        Soldier(c, x, g - (i % 2) * 2, s,
                IsSniperClass(cls) ? Pose::Prone
                : pose == 0        ? Pose::Kneeling
                                   : Pose::Standing,
                cls != 54);
    }
    if (cls == 55) { // the headquarters' pennant
        c.Line(126, g - 40, 126, g - 2, kBlack);
        c.Fill(127, g - 40, 137, g - 34, kRed);
    }
}

// Two riders, 60 pixels apart with a shift of up to 7 each. Horse or motorcycle, the mount is
// drawn first, so that the rider's leg lies over its side; the rider's own rows are the same for
// both.
void Riders(Canvas& c, const Shades& s, bool motorcycles, Dice& dice) {
    const int g = kGroundLine + 4;
    for (int i = 0; i < 2; ++i) {
        const int x = 46 + 60 * i + dice(8);
        if (motorcycles) {
            Wheel(c, x - 12, g - 6, 6);
            Wheel(c, x + 14, g - 6, 6);
            Plate(c, x - 10, g - 14, x + 12, g - 8, s);
            c.Line(x + 10, g - 20, x + 14, g - 6, kSteel);
        } else {
            Horse(c, x, g, uint8_t(kRampBrown + 5 + dice(3)));
        }
        // The rider, seated.
        c.Fill(x - 3, g - 34, x + 3, g - 22, s.Body());
        c.Line(x + 1, g - 22, x + 4, g - 14, s.Shadow());
        c.Disc(x + 1, g - 37, 2, kSkin);
        c.Fill(x - 2, g - 40, x + 3, g - 38, s.At(0));
    }
}

// ---- guns -----------------------------------------------------------------

void TowedGun(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s,
              Dice& dice) {
    const int cls = u.unitClass;
    const int g = kGroundLine + 2;
    GunLook gun = GunOf(f, u);
    // A gun whose weapon gives no length still needs a barrel to be recognised, so it gets 10,
    // which is 30 pixels. The copy is changed, not the type's data.
    if (!gun.length) gun.length = 10;
    // Decides the barrel's elevation below: 18 to 29 degrees for artillery and the four listed
    // classes, 0 to 3 for the rest.
    const bool artillery = ClassCategoryOf(cls) == kCatArtillery || ClassIn(cls, {7, 9, 10, 16});
    const int r = 8 + (gun.heavy ? 3 : 0);
    const int x = 74 + dice(8);
    Thick(c, x, g - r, x - 44, g - 1, 3, s.Shadow()); // the trail
    Polygon(c, {{x - 2, g - r - 16}, {x + 8, g - r - 18}, {x + 8, g - r + 2}, {x - 2, g - r + 2}},
            s.Body()); // the shield
    c.Line(x + 8, g - r - 18, x + 8, g - r + 2, s.Edge());
    Barrel(c, x + 4, g - r - 8, std::min(60, gun.length * 3), gun.heavy ? 3 : 2,
           artillery ? 18 + dice(12) : dice(4), gun.brake);
    // The wheel comes after the trail, shield and barrel, because it stands in front of them; the
    // two gunners behind the gun come last.
    Wheel(c, x + 2, g - r, r);
    Soldier(c, x - 22, g, s, Pose::Kneeling, false);
    Soldier(c, x - 40, g, s, dice(2) ? Pose::Standing : Pose::Kneeling, false);
}

void Flak(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s, Dice& dice) {
    const int g = kGroundLine + 2;
    const GunLook gun = GunOf(f, u);
    const int x = 70 + dice(8);
    c.Fill(x - 26, g - 4, x + 26, g - 1, s.Shadow()); // the cruciform platform
    Polygon(c, {{x - 8, g - 4}, {x - 4, g - 20}, {x + 6, g - 20}, {x + 10, g - 4}}, s.Body());
    // The barrel is at least 30 pixels long, even for a weapon without a length, and rises by 40
    // to 54 degrees. The brake goes by the gun being heavy here, not by its own brake mark.
    Barrel(c, x + 2, g - 18, std::max(30, gun.length * 3), gun.heavy ? 3 : 2, 40 + dice(15),
           gun.heavy);
    Soldier(c, x - 22, g, s, Pose::Standing, false);
    Soldier(c, x + 24, g, s, Pose::Kneeling, false);
}

void Mortar(Canvas& c, const zr::OobUnitType& u, const Shades& s, Dice& dice) {
    const int g = kGroundLine + 4;
    // One number sets both the barrel's thickness and its length: 4 gives 30 pixels, 3 gives 26
    // and 2 gives 22.
    const int r = u.unitClass == 152 ? 4 : u.unitClass == 153 ? 2 : 3;
    const int x = 82 + dice(6);
    c.Fill(x - 6, g - 2, x + 6, g - 1, kRampGrey + 3); // base plate
    Barrel(c, x, g - 3, 14 + 4 * r, r, 60 + dice(10), false);
    c.Line(x + 8, g - 16, x + 12, g - 1, kBlack); // bipod
    c.Line(x + 8, g - 16, x + 6, g - 1, kBlack);
    Soldier(c, x - 14, g, s, Pose::Kneeling, false);
    Soldier(c, x + 28, g, s, Pose::Kneeling, false);
    // Two men serve every mortar; a third stands behind them when the crew is larger than four.
    if (u.crew > 4) Soldier(c, x - 32, g, s, Pose::Standing, false);
}

// ---- boats, aircraft, bunkers -------------------------------------------

void Boat(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s, int nation,
          Dice& dice) {
    const int w = kGroundLine + 4; // the waterline
    if (u.unitClass == 42) {       // an assault boat with its paddlers
        // The hull comes first and the men kneel on a row inside it, so they are seen whole over
        // its side.
        Polygon(c, {{50, w - 8}, {118, w - 8}, {110, w + 2}, {56, w + 2}}, kRampGrey + 4);
        for (int k = 0; k < 3; ++k)
            Soldier(c, 64 + 18 * k, w - 4, s, Pose::Kneeling, false);
        return;
    }
    const int x0 = 14 + dice(10), x1 = x0 + 100 + dice(24);
    Polygon(c, {{x0, w - 14}, {x1 + 6, w - 18}, {x1 - 6, w + 4}, {x0 + 4, w + 4}}, s.Body());
    c.Line(x0, w - 14, x1 + 6, w - 18, s.Edge());
    const int hx = x0 + 30 + dice(20);
    Plate(c, hx, w - 28, hx + 26, w - 15, s); // the wheelhouse
    c.Fill(hx + 16, w - 25, hx + 23, w - 21, kRampBlue + 11);
    c.Line(hx + 8, w - 28, hx + 8, w - 42, kBlack); // mast
    // A gun on the foredeck, and one aft for each further gun it carries.
    for (int k = 0, at = x1 - 26; k < 4; ++k) {
        // Empty weapon slots and weapons with a warhead of 1 or less show no gun. They don't use
        // up the place on the foredeck either, which goes to the first weapon that passes.
        if (u.weapon[k] == 0 || f.weapons[u.weapon[k]].warhead <= 1) continue;
        Barrel(c, at, w - 20, 12 + f.weapons[u.weapon[k]].warhead * 3, 2, 5, false);
        // From here on guns go aft, placed by the slot just drawn. With guns in slots 0, 1 and 2
        // they stand at x1 - 26, x0 + 16 and x0 + 26.
        at = x0 + 16 + 10 * k;
    }
    Marking(c, x0 + 14, w - 8, 3, nation);
}

// The aircraft flies to the right on a row between 28 and 33, independent of the ground line. The
// parts go from the fuselage outwards, so the wing, the engines and the marking lie over the body.
void Aircraft(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Shades& s,
              int nation, Dice& dice) {
    const int cls = u.unitClass;
    const bool glider = ClassIn(cls, {47, 255});
    const bool twin = ClassIn(cls, {60, 61, 62});
    const int y = 28 + dice(6);
    const int x0 = 14 + dice(8), x1 = 128 + dice(10) + (twin ? 6 : 0);
    const int body = (twin ? 7 : 5) + dice(2);
    // The fuselage tapering to the tail, the fin, the wing seen edge on.
    Polygon(c,
            {{x0, y - 2},
             {x1 - 14, y - body},
             {x1, y - 1},
             {x1, y + 2},
             {x1 - 14, y + body},
             {x0, y + 2}},
            s.Body());
    c.Line(x0, y - 2, x1 - 14, y - body, s.Edge());
    Polygon(c, {{x0, y - 2}, {x0 + 4, y - 16 - body}, {x0 + 14, y - 16 - body}, {x0 + 22, y - 3}},
            s.Body()); // fin
    c.Line(x0 + 4, y - 16 - body, x0 + 14, y - 16 - body, s.Edge());
    // The wing and what hangs from it have fixed columns, while the fuselage's ends move with the
    // dice, so the wing's place along the body varies from type to type.
    Thick(c, 60, y + 1, 100 + dice(8), y + 3, 3, s.Shadow());         // wing
    c.Fill(x1 - 36, y - body - 4, x1 - 22, y - body, kRampBlue + 12); // canopy
    if (twin)
        for (int k = 0; k < 2; ++k)
            Plate(c, 76 + 10 * k, y + 3, 96 + 10 * k, y + 8, s); // engines under the wing
    // Gliders have no propeller and no hub on the nose; the rest of the drawing is the same.
    if (!glider) {
        c.Line(x1 + 2, y - 10, x1 + 2, y + 10, kDarkGrey); // propeller
        c.Fill(x1, y - 1, x1 + 3, y + 2, kBlack);
    }
    // Looks at the second weapon slot, not the main one: a warhead of 4 or more there hangs a bomb
    // under the wing.
    if (u.weapon[1] != 0 && f.weapons[u.weapon[1]].warhead >= 4) // bombs under the wing
        FillEllipse(c, 84, y + 12, 6, 2, kRampGrey + 3);
    Marking(c, x0 + 40, y, 4, nation);
}

void Bunker(Canvas& c, const zr::OobUnitType& u, const Shades& s, Dice& dice) {
    const int g = kGroundLine + 2;
    const int x = 80 + dice(10) - 5;
    if (u.unitClass == 254) { // a concrete bunker with its firing slit
        const int w = 40 + dice(12), h = 20 + dice(8);
        FillEllipse(c, x, g, w, h, kRampGrey + 7);
        // A lighter, smaller shape set up and to the left leaves a darker rim below and to the
        // right, which makes the concrete look round.
        FillEllipse(c, x - 4, g - 4, w - 10, h - 8, kRampGrey + 9);
        c.Fill(x + 6, g - h / 2, x + 6 + w / 2, g - h / 2 + 4, kBlack);
        c.Fill(x - w, g - 1, x + w, g + 4, s.Shadow()); // earth thrown up around it
        return;
    }
    // A trench: a parapet of sandbags with the men's helmets above it.
    const int w = 50 + dice(14);
    // Two or three layers of bags, four rows apart. Every second layer is shifted by five pixels,
    // half a bag, so that the joints don't line up.
    for (int k = 0; k < 2 + dice(2); ++k)
        for (int b = x - w; b < x + w; b += 10)
            FillEllipse(c, b + 5 + (k % 2) * 5, g - 3 - 4 * k, 5, 2, kRampKhaki + 8 + k % 2);
    for (int k = 0; k < std::clamp(u.crew / 2, 2, 5); ++k) {
        // The spacing is made for five helmets, so fewer leave the right end empty. With w 50 they
        // are 19 pixels apart, the first at x - 36 and a fifth at x + 40.
        const int hx = x - w + 14 + k * (2 * w - 24) / 4;
        c.Fill(hx - 3, g - 16, hx + 3, g - 13, s.At(0));
        c.Line(hx + 3, g - 13, hx + 12, g - 15, kBlack);
    }
}

// ---- the scene ----------------------------------------------------------

// The ground the photograph was taken on: summer grass, a dry track, snow
// or sand, whichever stands furthest from the paint.
uint8_t SceneGround(const Shades& s, Dice& dice) {
    const auto palette = zr::GamePalette();
    const uint8_t grounds[] = {kRampGreen + 9, kRampKhaki + 11, kRampGrey + 13, kRampBrown + 10};
    uint8_t best = grounds[0];
    double far = -1;
    for (uint8_t ground : grounds) {
        // The dice add 0 to 5 to each distance, so that grounds about equally far from the paint
        // take turns, while a clear winner stays. On a tie the earlier ground is kept.
        const double d = zr::ColourDistance(palette[ground], palette[s.Body()]) + dice(6);
        if (d > far) far = d, best = ground;
    }
    return best;
}

Canvas Sky() {
    Canvas c(kPhotoWidth, kPhotoHeight, kRampBlue + 12);
    // The sky grows lighter towards the horizon, from shade 8 at the top to 14 on row 61. The rows
    // below keep the canvas's own shade until the caller paints the ground.
    for (int y = 0; y < kGroundLine; ++y)
        c.Fill(0, y, kPhotoWidth - 1, y, uint8_t(kRampBlue + 8 + y * 7 / kGroundLine));
    return c;
}

void Hills(Canvas& c, uint8_t colour, Dice& dice) {
    const int crest = 6 + dice(8), phase = dice(40);
    for (int x = 0; x < c.w; ++x) {
        const double u = x + phase;
        // Two waves of different length make an uneven ridge. Together they move it by at most 5
        // rows, less than the lowest crest of 6, so the hills stay above the ground line in every
        // column.
        const int top =
            kGroundLine - crest + int(3 * std::sin(u * 0.07)) + int(2 * std::sin(u * 0.19));
        c.Line(x, top, x, kGroundLine, colour);
    }
}

// The picture over the scene, its dark rim included.
void Compose(Canvas& scene, const Canvas& subject) {
    // Both pictures must have the same size, since one index serves both. Pixels left at kClear
    // let the scene through, so no part of a subject can be painted in that colour.
    for (std::size_t i = 0; i < scene.px.size(); ++i)
        if (subject.px[i] != kClear) scene.px[i] = subject.px[i];
}

// A silhouette of one of the photograph families for the save and load
// lists' prints.
enum ListFamily {
    kListInfantry,
    kListGun,
    kListTank,
    kListCar,
    kListTruck,
    kListAircraft,
    kListBoat
};
// Has to match the number of families above, as ListPhoto draws its family below it: too large a
// value would give prints without a silhouette, too small a one would leave out the last families.
constexpr int kListFamilies = 7;
constexpr uint8_t kListShadow = kRampGrey + 2;

void Silhouette(Canvas& c, int family) {
    // The same row that ListPhoto uses as its ground line, four above kGroundLine; the two have to
    // change together or the silhouettes float or sink.
    const int g = kGroundLine - 4;
    // Sets wheels from x0 until x1 is passed, with centres 2r + 4 apart. The car's call, 46 to 116
    // with a radius of 7, gives wheels at 46, 64, 82 and 100; equal ends give a single wheel.
    auto wheels = [&](int x0, int x1, int y, int r) {
        for (int x = x0; x <= x1; x += 2 * r + 4)
            c.Disc(x, y, r, kRampGrey + 1);
    };
    switch (family) {
    case kListInfantry:
        for (int i = 0; i < 3; ++i) {
            const int x = 50 + 28 * i;
            c.Disc(x, g - 30, 4, kListShadow);
            c.Fill(x - 4, g - 26, x + 4, g - 12, kListShadow);
            c.Line(x - 3, g - 12, x - 6, g, kListShadow);
            c.Line(x + 3, g - 12, x + 6, g, kListShadow);
            c.Line(x + 4, g - 24, x + 16, g - 30, kListShadow);
        }
        break;
    case kListGun:
        c.Line(40, g, 80, g - 14, kListShadow);
        c.Fill(72, g - 22, 96, g - 8, kListShadow);
        c.Fill(90, g - 18, 140, g - 15, kListShadow);
        wheels(84, 84, g - 6, 7);
        break;
    case kListTank:
        c.Fill(30, g - 14, 130, g - 2, kListShadow);
        c.Fill(36, g - 26, 124, g - 14, kListShadow);
        c.Fill(62, g - 38, 100, g - 26, kListShadow);
        c.Fill(100, g - 34, 148, g - 31, kListShadow);
        wheels(38, 124, g - 7, 4);
        break;
    case kListCar:
        c.Fill(34, g - 30, 128, g - 10, kListShadow);
        c.Fill(66, g - 38, 94, g - 30, kListShadow);
        c.Fill(94, g - 35, 126, g - 33, kListShadow);
        wheels(46, 116, g - 7, 7);
        break;
    case kListTruck:
        c.Fill(30, g - 34, 60, g - 12, kListShadow);
        c.Fill(62, g - 38, 134, g - 12, kListShadow);
        wheels(44, 124, g - 7, 7);
        break;
    case kListAircraft:
        c.Fill(30, 30, 130, 38, kListShadow);
        c.Fill(66, 18, 84, 50, kListShadow);
        c.Fill(30, 24, 38, 44, kListShadow);
        c.Disc(130, 34, 4, kListShadow);
        break;
    case kListBoat:
        // Each row starts one pixel further right and ends two further left than the one above,
        // from 30 to 140 at the deck down to 41 to 118, which makes a hull with a raked bow.
        for (int y = 0; y < 12; ++y)
            c.Line(30 + y, g - 12 + y, 140 - y * 2, g - 12 + y, kListShadow);
        c.Fill(70, g - 26, 100, g - 12, kListShadow);
        break;
    }
}

// A photograph of the save and load lists: a print with a pale border of a
// unit family in the field, in summer, winter or desert country, with hills
// and trees behind it; the picture number picks the family and the scene.
Canvas ListPhoto(int number) {
    // The number is the only seed, so a print comes out the same each time. The order of the draws
    // matters as well: a new one put in early changes everything drawn after it.
    Dice dice{uint32_t(number)};
    const int family = dice(kListFamilies);
    const int country = dice(3); // summer, winter, desert
    const uint8_t grounds[3] = {kRampGreen + 7, kRampGrey + 13, kRampKhaki + 11};
    const uint8_t hills[3] = {kRampGreen + 5, kRampGrey + 11, kRampKhaki + 8};
    const int groundLine = kGroundLine - 4;
    Canvas c(kPhotoWidth, kPhotoHeight, kRampBlue + 12);
    for (int y = 0; y < groundLine; ++y)
        c.Fill(0, y, kPhotoWidth - 1, y, uint8_t(kRampBlue + 8 + y * 7 / groundLine));
    // The same ridge as in Hills, but standing on this print's higher ground line and coloured by
    // the country.
    const int crest = 6 + dice(8), phase = dice(40);
    for (int x = 0; x < kPhotoWidth; ++x) {
        const double u = x + phase;
        const int top =
            groundLine - crest + int(3 * std::sin(u * 0.07)) + int(2 * std::sin(u * 0.19));
        c.Line(x, top, x, groundLine, hills[country]);
    }
    // Boats get water in place of the country's ground, though the hills behind them keep the
    // country's colour.
    const uint8_t ground = family == kListBoat ? kRampBlue + 5 : grounds[country];
    c.Fill(0, groundLine, kPhotoWidth - 1, kPhotoHeight - 1, ground);
    // No trees stand in the water or in the desert. Elsewhere there are one to four, grey-crowned
    // in winter, drawn before the silhouette so that they stay behind it.
    if (family != kListBoat && country != 2) {
        const int trees = 1 + dice(4);
        for (int t = 0; t < trees; ++t) {
            const int x = 8 + dice(kPhotoWidth - 16), r = 4 + dice(4);
            c.Line(x, groundLine - r, x, groundLine, kRampBrown + 3);
            c.Disc(x, groundLine - r - 3, r, country == 1 ? kRampGrey + 9 : kRampGreen + 3);
        }
    }
    Silhouette(c, family);
    // The border goes on last, over whatever reaches the edge: two pale pixels all round and a
    // black line inside them.
    c.Frame(0, 0, kPhotoWidth - 1, kPhotoHeight - 1, kRampGrey + 14);
    c.Frame(1, 1, kPhotoWidth - 2, kPhotoHeight - 2, kRampGrey + 14);
    c.Frame(2, 2, kPhotoWidth - 3, kPhotoHeight - 3, kBlack);
    return c;
}

bool WritePhoto(const std::filesystem::path& dir, int number, const Canvas& c) {
    const auto palette = zr::GamePalette();
    const auto bytes = zr::IlbmEncode(c.w, c.h, c.px, palette.data());
    char name[32];
    // The number is padded with zeros to five digits, so 42 becomes pm00042.lbm. Longer numbers
    // are written in full, and the buffer has room for any int.
    std::snprintf(name, sizeof name, "pm%5.5d.lbm", number);
    return zr::WriteFileAtomic(dir / name, bytes.data(), bytes.size());
}

uint32_t SeedOf(int nationCode, int unitType) {
    // Gives each nation and type its own seed, as long as types stay below 1000: nation 12 and
    // type 34 make 12034.
    return uint32_t(nationCode * 1000 + unitType);
}

} // namespace

int PhotoNumberFor(int nationCode, int unitType) {
    // A type at or above kPhotosPerNation would take a number from the next nation's block, so it
    // is refused. The answer is -1 for that, for negative input and for numbers at or past the
    // limit.
    if (nationCode < 0 || unitType < 0 || unitType >= kPhotosPerNation) return -1;
    const int number = kNationPhotoBase + nationCode * kPhotosPerNation + unitType;
    return number < kPhotoNumberLimit ? number : -1;
}

Canvas PhotoSubject(const zr::OobFile& file, int unitType, int nationCode) {
    Canvas c(kPhotoWidth, kPhotoHeight);
    // Type 0 and types outside the table return the canvas as it was created, before the table is
    // read.
    if (unitType < 1 || unitType >= zr::kOobUnitTypes) return c;
    const zr::OobUnitType& u = file.units[unitType];
    const Shades s{PaintOf(nationCode).ramp};
    // Seeded by nation and type, so the same unit is drawn alike in every run. The drawing
    // routines share this one generator, and a draw added to one of them changes the details that
    // follow it.
    Dice dice{SeedOf(nationCode, unitType)};
    switch (LookOf(u)) {
    case UnitLook::Aircraft:
        Aircraft(c, file, u, s, nationCode, dice);
        break;
    case UnitLook::Bunker:
        Bunker(c, u, s, dice);
        break;
    case UnitLook::Boat:
        Boat(c, file, u, s, nationCode, dice);
        break;
    case UnitLook::Cavalry:
        Riders(c, s, false, dice);
        break;
    case UnitLook::Motorcycle:
        Riders(c, s, true, dice);
        break;
    case UnitLook::Rockets:
        Rockets(c, s, UnitClassMobility[u.unitClass] != kMobFoot, dice);
        break;
    case UnitLook::Mortar:
        Mortar(c, u, s, dice);
        break;
    case UnitLook::Flak:
        Flak(c, file, u, s, dice);
        break;
    case UnitLook::Infantry:
        Infantry(c, file, u, s, dice);
        break;
    case UnitLook::TowedGun:
        TowedGun(c, file, u, s, dice);
        break;
    case UnitLook::HalfTrack:
        HalfTrack(c, file, u, s, nationCode, dice);
        break;
    case UnitLook::Truck:
        Truck(c, u, s, nationCode, dice);
        break;
    case UnitLook::Carrier:
        Carrier(c, file, u, s, nationCode, dice);
        break;
    case UnitLook::Armour:
        Armour(c, file, u, s, nationCode, dice);
        break;
    }
    // The rim is drawn around the finished shape, so this has to stay after every drawing routine.
    Outline(c);
    return c;
}

Canvas UnitPhoto(const zr::OobFile& file, int unitType, int nationCode) {
    Canvas c = Sky();
    // An invalid type gets the bare sky, without ground or frame.
    if (unitType < 1 || unitType >= zr::kOobUnitTypes) return c;
    const zr::OobUnitType& u = file.units[unitType];
    const Shades s{PaintOf(nationCode).ramp};
    // The offset gives the scene a different sequence from the subject's. PhotoSubject seeds its
    // own dice, so changes to the scene's draws leave the unit's drawing as it was.
    Dice dice{SeedOf(nationCode, unitType) + 7919u};
    const UnitLook look = LookOf(u);
    const bool water = look == UnitLook::Boat;
    const uint8_t ground = water ? uint8_t(114) : SceneGround(s, dice);
    // The far hills are three shades darker than the ground. Each ground of SceneGround lies at
    // least nine steps up its ramp, so this keeps the same colour family.
    Hills(c, water ? uint8_t(kRampBlue + 6) : uint8_t(ground - 3), dice);
    // Follows the hills because their columns run down onto the ground line itself, and this fill
    // covers that last row.
    c.Fill(0, kGroundLine, kPhotoWidth - 1, kPhotoHeight - 1, ground);
    // A few tufts or ripples on the foreground.
    for (int i = 0; i < 40; ++i) {
        const int x = dice(kPhotoWidth), y = kGroundLine + 1 + dice(kPhotoHeight - kGroundLine - 1);
        c.Line(x, y, x + 2, y, uint8_t(ground - 2));
    }
    // The unit goes over the finished scene, tufts included, and the frame then covers whatever
    // reaches the picture's edge.
    Compose(c, PhotoSubject(file, unitType, nationCode));
    c.Frame(0, 0, kPhotoWidth - 1, kPhotoHeight - 1, kBlack);
    return c;
}

// Writes one picture for each used unit type and then those of the lists. It stops with false at
// the first failed write and leaves the files already written in place.
bool GeneratePhotos(const std::filesystem::path& out, const std::vector<NationOob>& nations) {
    const std::filesystem::path dir = out / "game data/pictures";
    std::error_code ec;
    // With the error code passed in, a failure doesn't throw. The code isn't looked at, so the
    // result rests on the writes below.
    std::filesystem::create_directories(dir, ec);
    for (const NationOob& n : nations)
        for (int t = 1; t < zr::kOobUnitTypes; ++t) {
            const zr::OobUnitType& u = n.file->units[t];
            // An entry counts as empty when it has neither a class nor a name; either one is
            // enough to get a photograph.
            if (u.unitClass == 0 && u.name[0] == 0) continue;
            // The file is named by the type's own picture number. Types that share a number write
            // the same file, and the last one written stays.
            if (!WritePhoto(dir, u.picture, UnitPhoto(*n.file, t, n.code))) return false;
        }
    // The photographs the save and load lists show beside their rows.
    for (int set = 0; set < kListPhotoSets; ++set) {
        int32_t numbers[3];
        // Fills in the three picture numbers of one set. Each number serves twice below, as the
        // seed of its print and as its file name.
        ListPhotoSet(set, numbers);
        for (int32_t number : numbers)
            if (!WritePhoto(dir, number, ListPhoto(number))) return false;
    }
    return true;
}

} // namespace starter
