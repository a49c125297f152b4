#include "install/uniticonart.h"

#include "common/iconslotfile.h"
#include "data/unitclass.h"
#include "install/unitlooks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

using namespace art;

namespace starter {

namespace {

constexpr int kC = kIconSize / 2; // centre of the canvas

// A filled box with a darker rim and a lighter upper-left edge.
void Box(Canvas& c, int x0, int y0, int x1, int y1, const Paint& p) {
    c.Fill(x0, y0, x1, y1, p.Mid());
    c.Line(x0, y0, x1, y0, p.Light());
    c.Line(x0, y0, x0, y1, p.Light());
    c.Line(x0, y1, x1, y1, p.Dark());
    c.Line(x1, y0, x1, y1, p.Dark());
}

// A gun barrel from (x, y) eastwards; heavy barrels are two pixels thick and
// long ones end in a muzzle brake.
void Barrel(Canvas& c, int x, int y, int length, bool heavy, bool brake) {
    c.Line(x, y, x + length, y, kBlack);
    if (heavy) c.Line(x, y + 1, x + length, y + 1, kDarkGrey);
    if (brake) c.Fill(x + length - 1, y - 1, x + length + 1, y + (heavy ? 2 : 1), kBlack);
}

void Tracks(Canvas& c, int x0, int x1, int yTop, int yBottom, int width) {
    for (int y : {yTop, yBottom - width + 1}) {
        c.Fill(x0, y, x1, y + width - 1, kDarkGrey);
        for (int x = x0; x <= x1; x += 3)
            c.Line(x, y, x, y + width - 1, kBlack);
    }
}

void Wheels(Canvas& c, int x0, int x1, int yTop, int yBottom, int count) {
    for (int i = 0; i < count; ++i) {
        const int x = count == 1 ? x0 : x0 + (x1 - x0) * i / (count - 1);
        c.Fill(x - 1, yTop - 1, x + 2, yTop + 1, kBlack);
        c.Fill(x - 1, yBottom - 1, x + 2, yBottom + 1, kBlack);
    }
}

// The radius of a vehicle's turret, by its weight.
int TurretRadius(const zr::OobUnitType& u) {
    const Weight w = WeightOf(u);
    return w == Weight::Heavy ? 8 : w == Weight::Light ? 5 : 7;
}

// A tank or armoured car from above. A turreted one shows only the ring its
// turret turns on (the turret is a picture of its own, which the map turns
// to the turret's facing); the others carry a fixed gun in an open fighting
// compartment or a casemate.
void Tank(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p, bool turret,
          bool wheeled) {
    const int cls = u.unitClass;
    const bool heavy = WeightOf(u) == Weight::Heavy;
    const bool light = WeightOf(u) == Weight::Light;
    const int half = heavy ? 17 : light ? 13 : 15; // half length
    const int side = heavy ? 10 : light ? 8 : 9;   // half width
    const int x0 = kC - half, x1 = kC + half;
    const int y0 = kC - side, y1 = kC + side;
    if (wheeled) {
        Wheels(c, x0 + 3, x1 - 4, y0 + 1, y1 - 1, u.size >= 4 || half >= 15 ? 4 : 3);
        Box(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, p);
        c.Line(x1 - 1, y0 + 3, x1 + 1, kC, p.Dark()); // sloped nose
        c.Line(x1 - 1, y1 - 3, x1 + 1, kC, p.Dark());
    } else {
        Tracks(c, x0, x1, y0, y1, 3);
        Box(c, x0 + 1, y0 + 3, x1 - 1, y1 - 3, p);
    }
    // Engine deck at the rear.
    for (int y = y0 + 5; y <= y1 - 5; y += 2)
        c.Line(x0 + 3, y, x0 + 7, y, p.Dark());
    const GunLook gun = GunOf(f, u);
    if (turret) {
        c.Circle(kC, kC, TurretRadius(u) - 1, p.Dark());
    } else if (ClassIn(cls, {21, 38, 39, 130, 133, 137, 139})) {
        // An open fighting compartment at the rear with the gun over the front.
        c.Fill(x0 + 4, y0 + 5, kC + 3, y1 - 5, p.Dark());
        c.Frame(x0 + 4, y0 + 5, kC + 3, y1 - 5, p.Light());
        if (gun.length) Barrel(c, kC - 2, kC, gun.length + 2, gun.heavy, gun.brake);
    } else {
        // A casemate: a low superstructure with the gun in its front plate.
        Box(c, kC - 6, y0 + 4, x1 - 3, y1 - 4, p);
        c.Line(x1 - 3, y0 + 4, x1 - 3, y1 - 4, p.Bright());
        if (gun.length) Barrel(c, x1 - 3, kC, gun.length - 4, gun.heavy, gun.brake);
    }
}

// How a turret was built: cast in one rounded piece, welded or riveted from
// flat plates, open at the top (tank destroyers and anti-aircraft vehicles),
// or a gun house on a craft's deck.
enum class TurretBuild { Cast, Plated, Open, GunHouse };

TurretBuild TurretBuildOf(const zr::OobUnitType& u) {
    if (LookOf(u) == UnitLook::Boat) return TurretBuild::GunHouse;
    if (ClassIn(u.unitClass, {19, 22})) return TurretBuild::Open;
    // The families whose turrets were cast: the Sherman, the T-34, the KV
    // and IS, the Pershing, the Matilda and the French cast turrets.
    const std::string name(u.name, strnlen(u.name, sizeof u.name));
    for (const char* family : {"Sherman", "M4", "T-34", "IS-", "KV-", "Pershing", "Matilda",
                               "Somua", "R35", "R-35", "H39", "Char B1", "Firefly", "DD"})
        if (name.find(family) != std::string::npos) return TurretBuild::Cast;
    return TurretBuild::Plated;
}

// A turret of its own picture, centred on the canvas where its hull's ring
// is, its gun to the east.
void Turret(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    const GunLook gun = GunOf(f, u);
    const int r = TurretRadius(u);
    int muzzleX = kC + r;
    switch (TurretBuildOf(u)) {
    case TurretBuild::Cast: // rounded all over, the bustle drawn out behind
        FillEllipse(c, kC - 1, kC, r + 1, r, p.Dark());
        FillEllipse(c, kC - 2, kC - 1, r, r - 1, p.Light());
        FillEllipse(c, kC - 1, kC, r - 1, r - 2, p.Mid());
        c.Disc(kC - r / 2 - 1, kC - r / 2, 1, p.Dark()); // hatch
        break;
    case TurretBuild::Plated: { // a sloped front plate, straight sides
        const double a = kC - r - 1.5, b = kC + r - 1.5, e = kC + r + 0.5;
        const double t = kC - r + 0.5, m = kC + r - 0.5;
        FillPolygon(c, {{a, t}, {b, t}, {e, t + 2}, {e, m - 2}, {b, m}, {a, m}}, p.Mid());
        c.Line(kC - r - 1, kC - r + 1, kC + r - 2, kC - r + 1, p.Light());
        c.Line(kC - r - 1, kC + r - 1, kC + r - 2, kC + r - 1, p.Dark());
        c.Line(kC - r - 1, kC - r + 1, kC - r - 1, kC + r - 1, p.Dark());
        if (r >= 7) { // the commander's cupola at the rear
            c.Disc(kC - r + 2, kC - r + 4, 2, p.Light());
            c.Circle(kC - r + 2, kC - r + 4, 2, p.Dark());
        } else {
            c.Disc(kC - 2, kC - 2, 1, p.Dark());
        }
        muzzleX = kC + r + 1;
        break;
    }
    case TurretBuild::Open: // a ring of armour round the gun crew
        FillEllipse(c, kC, kC, r + 1, r, p.Light());
        FillEllipse(c, kC, kC, r - 1, r - 2, p.Dark());
        break;
    case TurretBuild::GunHouse:
        FillEllipse(c, kC, kC, 4, 4, p.Light());
        c.Circle(kC, kC, 4, p.Dark());
        Barrel(c, kC + 4, kC, 14, true, false);
        Outline(c);
        return;
    }
    if (u.unitClass == 22 && gun.length < 12) { // light anti-aircraft guns, four barrels
        for (int y : {kC - 3, kC - 1, kC + 1, kC + 3})
            c.Line(kC - 1, y, muzzleX + 6, y, kBlack);
    } else if (gun.length) {
        Barrel(c, muzzleX - 1, kC, gun.length, gun.heavy, gun.brake);
    }
    Outline(c);
}

void HalfTrack(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    Tracks(c, kC - 15, kC + 1, kC - 9, kC + 9, 3);
    Wheels(c, kC + 9, kC + 9, kC - 8, kC + 8, 1);
    Box(c, kC - 14, kC - 7, kC + 12, kC + 7, p);
    c.Fill(kC + 12, kC - 5, kC + 14, kC + 5, p.Dark()); // nose and roller
    c.Fill(kC - 12, kC - 5, kC + 3, kC + 5, p.Dark());  // troop bay
    c.Line(kC + 4, kC - 6, kC + 4, kC + 6, p.Bright()); // windscreen
    if (GunOf(f, u).length) Barrel(c, kC + 2, kC - 2, 7, false, false);
}

void Truck(Canvas& c, const zr::OobUnitType& u, const Paint& p) {
    const int cls = u.unitClass;
    if (cls == 26 || cls == 183 || cls == 56) { // jeep and light car
        Wheels(c, kC - 6, kC + 7, kC - 6, kC + 6, 2);
        Box(c, kC - 9, kC - 6, kC + 10, kC + 6, p);
        c.Fill(kC + 4, kC - 6, kC + 10, kC + 6, p.Light()); // bonnet
        c.Line(kC + 3, kC - 6, kC + 3, kC + 6, kBlack);     // windscreen
        c.Disc(kC - 4, kC - 2, 1, p.Dark());                // seats
        c.Disc(kC - 4, kC + 2, 1, p.Dark());
        return;
    }
    const bool amphibious = ClassIn(cls, {33, 34});
    Wheels(c, kC - 12, kC + 10, kC - 8, kC + 8, amphibious || cls == 28 ? 4 : 3);
    if (amphibious) FillEllipse(c, kC, kC, 17, 8, p.Dark());
    // Cab and bonnet at the front, the canvas-covered bed behind.
    Box(c, kC + 4, kC - 7, kC + 15, kC + 7, p);
    c.Line(kC + 9, kC - 7, kC + 9, kC + 7, kBlack);
    c.Fill(kC - 16, kC - 8, kC + 3, kC + 8, p.Light());
    c.Frame(kC - 16, kC - 8, kC + 3, kC + 8, p.Dark());
    for (int x = kC - 12; x <= kC; x += 4)
        c.Line(x, kC - 8, x, kC + 8, p.Mid());
}

void Carrier(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    Tracks(c, kC - 13, kC + 12, kC - 8, kC + 8, 3);
    Box(c, kC - 12, kC - 5, kC + 12, kC + 5, p);
    c.Fill(kC - 9, kC - 3, kC + 6, kC + 3, p.Dark());
    if (GunOf(f, u).length) Barrel(c, kC + 6, kC - 2, 6, false, false);
}

// One soldier from above, facing east: shoulders, a round helmet, and his
// weapon along his right side.
void Soldier(Canvas& c, int x, int y, const Paint& p, int weapon) {
    c.Fill(x - 2, y - 4, x + 1, y + 4, p.Light());
    for (int cy : {y - 4, y + 4}) {
        c.Set(x - 2, cy, kClear);
        c.Set(x + 1, cy, kClear);
    }
    c.Line(x - 2, y - 3, x - 2, y + 3, p.Mid());
    c.Fill(x - 1, y - 2, x + 1, y + 2, p.Dark());
    c.Line(x - 2, y - 1, x - 2, y + 1, p.Dark());
    c.Line(x + 2, y - 1, x + 2, y + 1, p.Dark());
    c.Set(x - 1, y - 1, p.Mid());
    if (weapon > 0) c.Line(x + 2, y + 3, x + 2 + weapon, y + 3, kBlack);
}

bool IsSniperClass(int cls) {
    return ClassIn(cls, {45, 143, 147, 164, 215, 248});
}

void Infantry(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    const int cls = u.unitClass;
    // A squad in a wedge, fewer men for teams.
    static const int kWedge[7][2] = {{9, 0},   {1, -9}, {1, 9},   {-7, -15},
                                     {-7, 15}, {-9, 0}, {-15, -7}};
    int men = std::clamp((u.crew + 1) / 2, 2, 7);
    if (IsSniperClass(cls)) men = 1;
    if (cls == 55 || cls == 63 || cls == 54) men = 3;
    const int rifle = cls == 54 ? 0 : 5; // crews carry personal arms only
    const int dx = men <= 2 ? 0 : -2;    // small teams stand nearer the middle
    for (int i = men - 1; i >= 0; --i)
        Soldier(c, kC + kWedge[i][0] + dx, kC + kWedge[i][1], p, rifle);
    if (IsSniperClass(cls)) c.Line(kC + 12, kC + 3, kC + 18, kC + 3, kBlack);
    if (cls == 55) { // headquarters pennant
        c.Line(kC + 12, kC - 14, kC + 12, kC - 5, kBlack);
        c.Fill(kC + 13, kC - 14, kC + 18, kC - 10, kRed);
    }
    if (cls == 63 || cls == 58) { // binoculars
        c.Fill(kC + 12, kC - 2, kC + 13, kC - 1, kBlack);
        c.Fill(kC + 12, kC + 1, kC + 13, kC + 2, kBlack);
    }
    if (cls == 20 || cls == 140) { // demolition charges
        c.Fill(kC + 12, kC - 11, kC + 15, kC - 8, kRed);
        c.Fill(kC + 12, kC + 8, kC + 15, kC + 11, kRed);
    }
    if (ClassCategoryOf(cls) == kCatSupport && u.weapon[0] != 0) {
        const zr::OobWeapon& w = f.weapons[u.weapon[0]];
        if (w.pen[1] == 222 || cls == 2) { // rocket tube or anti-tank rifle
            c.Fill(kC + 6, kC - 3, kC + 18, kC - 2, kBlack);
            c.Fill(kC + 6, kC - 2, kC + 17, kC - 1, kDarkGrey);
        } else { // machine gun on its tripod
            c.Line(kC + 6, kC, kC + 18, kC, kBlack);
            c.Line(kC + 6, kC, kC + 3, kC - 4, kBlack);
            c.Line(kC + 6, kC, kC + 3, kC + 4, kBlack);
            c.Fill(kC + 6, kC - 1, kC + 9, kC + 1, kDarkGrey);
        }
    }
}

void Horses(Canvas& c, const Paint& p, bool motorcycles) {
    for (int i = 0; i < 3; ++i) {
        const int x = kC - 6 + (i == 0 ? 8 : 0), y = kC + (i - 1) * 11;
        if (motorcycles) {
            c.Line(x - 7, y, x + 7, y, kBlack);
            c.Fill(x - 3, y - 1, x + 3, y + 1, kDarkGrey);
            c.Line(x + 5, y - 2, x + 5, y + 2, kBlack); // handlebar
        } else {
            FillEllipse(c, x, y, 7, 3, kRampBrown + 6);
            FillEllipse(c, x + 8, y, 2, 1, kRampBrown + 4); // head
        }
        Soldier(c, x - 1, y, p, 0);
    }
}

void TowedGun(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    GunLook gun = GunOf(f, u);
    if (!gun.length) gun.length = 10;
    // Split trail behind, wheels at the axle, the shield and the barrel.
    c.Line(kC, kC - 1, kC - 16, kC - 7, p.Dark());
    c.Line(kC, kC + 1, kC - 16, kC + 7, p.Dark());
    c.Line(kC - 1, kC - 1, kC - 15, kC - 6, p.Mid());
    c.Line(kC - 1, kC + 1, kC - 15, kC + 6, p.Mid());
    c.Fill(kC - 4, kC - 11, kC + 2, kC - 7, kBlack); // wheels
    c.Fill(kC - 4, kC + 7, kC + 2, kC + 11, kBlack);
    c.Line(kC - 3, kC - 9, kC + 1, kC - 9, kDarkGrey);
    c.Line(kC - 3, kC + 9, kC + 1, kC + 9, kDarkGrey);
    c.Fill(kC - 1, kC - 6, kC + 3, kC + 6, p.Mid());
    c.Line(kC + 3, kC - 7, kC + 3, kC + 7, p.Light());
    Barrel(c, kC + 3, kC, std::min(gun.length, 16), gun.heavy, gun.brake);
    Soldier(c, kC - 11, kC - 14, p, 0);
    Soldier(c, kC - 11, kC + 14, p, 0);
}

void Flak(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p) {
    // Cruciform platform with outriggers and a long, raised barrel.
    c.Fill(kC - 14, kC - 1, kC + 14, kC + 1, p.Dark());
    c.Fill(kC - 1, kC - 14, kC + 1, kC + 14, p.Dark());
    FillEllipse(c, kC, kC, 5, 5, p.Mid());
    c.Circle(kC, kC, 5, p.Light());
    GunLook gun = GunOf(f, u);
    Barrel(c, kC + 3, kC - 1, std::max(gun.length, 12), gun.heavy, gun.heavy);
    Soldier(c, kC - 8, kC - 8, p, 0);
    Soldier(c, kC - 8, kC + 8, p, 0);
}

void Mortar(Canvas& c, const zr::OobUnitType& u, const Paint& p) {
    const int r = u.unitClass == 152 ? 5 : u.unitClass == 153 ? 3 : 4;
    c.Disc(kC + 2, kC, r, kDarkGrey); // base plate
    c.Circle(kC + 2, kC, r, kBlack);
    c.Line(kC + 2, kC, kC + 6 + r, kC - 3, kBlack); // tube towards the target
    c.Line(kC + 2, kC + 1, kC + 6 + r, kC - 2, kBlack);
    c.Line(kC + 5, kC - 1, kC + 7, kC + 5, kBlack); // bipod
    Soldier(c, kC - 8, kC - 8, p, 0);
    Soldier(c, kC - 8, kC + 8, p, 0);
    if (u.crew > 4) Soldier(c, kC - 13, kC, p, 0);
}

void Rockets(Canvas& c, const Paint& p, bool vehicle) {
    if (vehicle) { // launch rails on a lorry: wheels and a cab in front
        Wheels(c, kC - 12, kC + 10, kC - 8, kC + 8, 3);
        Box(c, kC + 6, kC - 7, kC + 15, kC + 7, p);
        c.Line(kC + 10, kC - 7, kC + 10, kC + 7, kBlack);
    } else { // a frame of tubes on two wheels
        c.Fill(kC - 3, kC - 11, kC + 1, kC - 9, kBlack);
        c.Fill(kC - 3, kC + 9, kC + 1, kC + 11, kBlack);
        c.Line(kC - 10, kC, kC - 17, kC, p.Dark());
    }
    c.Fill(kC - 14, kC - 8, kC + 5, kC + 8, p.Dark());
    for (int y = kC - 7; y <= kC + 7; y += 3)
        c.Line(kC - 13, y, kC + 6, y, kBlack);
}

void Aircraft(Canvas& c, const zr::OobFile& f, const zr::OobUnitType& u, const Paint& p,
              int nation) {
    const int cls = u.unitClass;
    const bool light = cls == 50;
    const int span = light ? 16 : 18, length = light ? 13 : 15;
    // Fuselage, wings, tailplane; the nose points east.
    FillEllipse(c, kC, kC, length, 2, p.Mid());
    c.Fill(kC - 3, kC - span, kC + (light ? 2 : 4), kC + span, p.Mid());
    c.Line(kC - 3, kC - span, kC - 3, kC + span, p.Dark());
    c.Line(kC + (light ? 2 : 4), kC - span, kC + (light ? 2 : 4), kC + span, p.Light());
    c.Fill(kC - length, kC - 6, kC - length + 3, kC + 6, p.Mid());
    if (cls == 60 || cls == 61 || cls == 62) {
        // Transports and bombers: an engine on each wing.
        for (int s : {-1, 1}) {
            FillEllipse(c, kC + 3, kC + s * 8, 4, 2, p.Dark());
            c.Line(kC + 7, kC + s * 8 - 3, kC + 7, kC + s * 8 + 3, kBlack);
        }
    } else if (cls != 47 && cls != 255) {
        c.Line(kC + length, kC - 3, kC + length, kC + 3, kBlack); // propeller
    }
    c.Disc(kC + 3, kC, 1, kRampBlue + 12); // canopy
    // National markings on both wings.
    for (int s : {-1, 1}) {
        const int mx = kC, my = kC + s * (span - 5);
        switch (nation) {
        case 15:
        case 18:
        case 30:
            c.Disc(mx, my, 2, kDarkBlue); // the Commonwealth roundel
            c.Set(mx, my, kRed);
            break;
        case 2:
        case 9: // the Polish chequer
            c.Fill(mx - 2, my - 2, mx + 2, my + 2, kWhite);
            c.Fill(mx - 2, my - 2, mx, my, kRed);
            c.Fill(mx + 1, my + 1, mx + 2, my + 2, kRed);
            break;
        case 37: // the Czechoslovak roundel: blue, white, red
            c.Disc(mx, my, 2, kDarkBlue);
            c.Disc(mx, my, 1, kWhite);
            c.Set(mx, my, kRed);
            break;
        case 31: // the Greek roundel: blue and white
            c.Disc(mx, my, 2, kRampBlue + 10);
            c.Set(mx, my, kWhite);
            break;
        case 20:
        case 43: // the red star
            c.Disc(mx, my, 2, kRed);
            break;
        case 16:
            c.Fill(mx - 2, my, mx + 2, my, kBlack);
            c.Fill(mx, my - 2, mx, my + 2, kBlack);
            break;
        case 11:
            c.Disc(mx, my, 2, kRed);
            break;
        case 7:
            c.Disc(mx, my, 2, kDarkBlue);
            c.Set(mx, my, kRed);
            break;
        case 6: // blue, white and red roundel
        case 8:
            c.Disc(mx, my, 2, kDarkBlue);
            c.Disc(mx, my, 1, kWhite);
            c.Set(mx, my, kRed);
            break;
        case 29: // red, white and blue roundel
            c.Disc(mx, my, 2, kRed);
            c.Disc(mx, my, 1, kWhite);
            c.Set(mx, my, kDarkBlue);
            break;
        case 27: // black, yellow and red roundel
            c.Disc(mx, my, 2, kBlack);
            c.Disc(mx, my, 1, kValueYellow);
            c.Set(mx, my, kRed);
            break;
        case 28: // orange triangle, drawn as a disc at this size
            c.Disc(mx, my, 2, kOrange);
            break;
        case 36: // three crowns on blue
            c.Disc(mx, my, 2, kDarkBlue);
            c.Set(mx, my, kValueYellow);
            break;
        case 5: // red sun on a white rim
            c.Disc(mx, my, 2, kWhite);
            c.Disc(mx, my, 1, kRed);
            break;
        case 41: // white elephant on a red square
            c.Fill(mx - 2, my - 2, mx + 2, my + 2, kRed);
            c.Set(mx, my, kWhite);
            break;
        case 3: // the yellow field of the five-coloured flag
            c.Disc(mx, my, 2, kValueYellow);
            c.Set(mx, my, kRed);
            break;
        case 32: // red, yellow and purple roundel
            c.Disc(mx, my, 2, kRed);
            c.Disc(mx, my, 1, kValueYellow);
            c.Set(mx, my, uint8_t(kRampBlue + 2));
            break;
        case 33: // white saltire on a black disc
            c.Disc(mx, my, 2, kBlack);
            c.Set(mx - 1, my - 1, kWhite);
            c.Set(mx + 1, my + 1, kWhite);
            c.Set(mx, my, kWhite);
            c.Set(mx - 1, my + 1, kWhite);
            c.Set(mx + 1, my - 1, kWhite);
            break;
        default:
            c.Disc(mx, my, 2, kDarkBlue);
            c.Set(mx, my, kWhite);
            break;
        }
    }
    if (u.weapon[1] != 0 && f.weapons[u.weapon[1]].warhead >= 4) { // bombs under the wings
        c.Fill(kC - 1, kC - 9, kC + 3, kC - 8, kBlack);
        c.Fill(kC - 1, kC + 8, kC + 3, kC + 9, kBlack);
    }
}

void Boat(Canvas& c, const zr::OobUnitType& u, const Paint& p, bool turretApart) {
    if (u.unitClass == 42) { // raft or assault boat
        FillEllipse(c, kC, kC, 12, 6, kDarkGrey);
        FillEllipse(c, kC, kC, 10, 4, kGrey);
        c.Line(kC - 4, kC - 9, kC - 2, kC - 5, kRampBrown + 8); // paddles
        c.Line(kC + 4, kC + 9, kC + 2, kC + 5, kRampBrown + 8);
        return;
    }
    // Landing barge: square hull, bow ramp to the east, open well deck.
    Box(c, kC - 17, kC - 9, kC + 13, kC + 9, p);
    c.Fill(kC + 13, kC - 8, kC + 16, kC + 8, p.Dark());
    c.Fill(kC - 10, kC - 6, kC + 11, kC + 6, p.Dark());
    c.Fill(kC - 16, kC - 4, kC - 12, kC + 4, p.Light()); // coxswain's station
    // A gun barge or ferry carries its gun on the deck; a turret of its own
    // picture stands there instead.
    if (u.weapon[0] != 0 && !turretApart) {
        FillEllipse(c, kC - 2, kC, 4, 4, p.Light());
        Barrel(c, kC + 2, kC, 14, true, false);
    }
}

// A bunker or field position seen from above: a squat concrete block with
// its firing slit facing east.
void Bunker(Canvas& c, const Paint& p) {
    FillEllipse(c, kC, kC, 15, 13, p.Dark());
    c.Fill(kC - 11, kC - 10, kC + 9, kC + 10, kGrey);
    c.Line(kC - 11, kC - 10, kC + 9, kC - 10, kLightGrey);
    c.Line(kC - 11, kC - 10, kC - 11, kC + 10, kLightGrey);
    c.Line(kC - 11, kC + 10, kC + 9, kC + 10, kDarkGrey);
    c.Fill(kC + 7, kC - 4, kC + 9, kC + 4, kBlack); // the firing slit
}

// Writes OUT/game data/graphics/icon%4.4d.shp of the archive number.
bool WriteIconArchive(const std::filesystem::path& out, int archive,
                      const std::vector<Canvas>& frames, std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "icon%4.4d.shp", archive);
    if (WriteCanvasArchive(out / "game data/graphics" / name, frames, error)) return true;
    error = std::string(name) + ": " + error;
    return false;
}

} // namespace

art::Canvas DrawUnitIcon(const zr::OobFile& file, int unitType, int nationCode, bool turretApart) {
    Canvas c(kIconSize, kIconSize);
    if (unitType < 1 || unitType >= zr::kOobUnitTypes) return c;
    const zr::OobUnitType& u = file.units[unitType];
    const int cls = u.unitClass;
    const Paint p = PaintOf(nationCode);
    const int mobility = UnitClassMobility[cls];
    switch (LookOf(u)) {
    case UnitLook::Aircraft:
        Aircraft(c, file, u, p, nationCode);
        break;
    case UnitLook::Bunker:
        Bunker(c, p);
        break;
    case UnitLook::Boat:
        Boat(c, u, p, turretApart);
        break;
    case UnitLook::Cavalry:
        Horses(c, p, false);
        break;
    case UnitLook::Motorcycle:
        Horses(c, p, true);
        break;
    case UnitLook::Rockets:
        Rockets(c, p, mobility != kMobFoot);
        break;
    case UnitLook::Mortar:
        Mortar(c, u, p);
        break;
    case UnitLook::Flak:
        Flak(c, file, u, p);
        break;
    case UnitLook::Infantry:
        Infantry(c, file, u, p);
        break;
    case UnitLook::TowedGun:
        TowedGun(c, file, u, p);
        break;
    case UnitLook::HalfTrack:
        HalfTrack(c, file, u, p);
        break;
    case UnitLook::Truck:
        Truck(c, u, p);
        break;
    case UnitLook::Carrier:
        Carrier(c, file, u, p);
        break;
    case UnitLook::Armour:
        Tank(c, file, u, p, turretApart, mobility == kMobWheeledArmour || mobility == kMobWheeled);
        break;
    }
    Outline(c);
    return c;
}

art::Canvas DrawTurretIcon(const zr::OobFile& file, int unitType, int nationCode) {
    Canvas c(kIconSize, kIconSize);
    if (unitType < 1 || unitType >= zr::kOobUnitTypes) return c;
    Turret(c, file, file.units[unitType], PaintOf(nationCode));
    return c;
}

bool GenerateUnitIcons(const std::vector<NationOob>& nations, const TurretTypes& turrets,
                       const std::filesystem::path& out, std::string& error) {
    // Archive number -> its frames (frame 0 stays empty).
    std::map<int, std::vector<Canvas>> archives;
    auto place = [&](int sprite, Canvas picture) {
        auto& frames = archives[sprite / 100];
        const int frame = sprite % 100 + 1;
        while (int(frames.size()) <= frame)
            frames.emplace_back(1, 1);
        frames[std::size_t(frame)] = std::move(picture);
    };
    // Every icon slot names its own sprite and no turret, but the turreted
    // types' slots, whose turrets lie kTurretArchiveStep archives on.
    zr::IconSlotEntries table;
    for (int slot = 0; slot < zr::kIconSlotCount; ++slot)
        table[std::size_t(slot)] = {int16_t(slot), -1};
    for (const NationOob& n : nations)
        for (int t = 1; t < zr::kOobUnitTypes; ++t) {
            const zr::OobUnitType& u = n.file->units[t];
            if (u.unitClass == 0 && u.name[0] == 0) continue;
            const bool turret = turrets.count({n.code, t}) != 0;
            place(u.icon, DrawUnitIcon(*n.file, t, n.code, turret));
            if (!turret) continue;
            const int sprite = u.icon + kTurretArchiveStep * 100;
            place(sprite, DrawTurretIcon(*n.file, t, n.code));
            table[u.icon][1] = int16_t(sprite);
        }
    for (const auto& [archive, canvases] : archives)
        if (!WriteIconArchive(out, archive, canvases, error)) return false;
    if (zr::WriteIconSlotFile(out / "game data/graphics" / zr::kIconSlotFileName, table, error))
        return true;
    error = std::string(zr::kIconSlotFileName) + ": " + error;
    return false;
}

namespace {

// The paint of each foot-unit icon set: field grey, olive drab, protective
// green, blue and brown.
constexpr uint8_t kSetRamps[5] = {kRampGrey, kRampKhaki, kRampGreen, kRampBlue, kRampBrown};
constexpr int kSetArchives[5] = {10, 11, 12, 13, 55};
constexpr int kCrewArchives[5] = {28, 29, 30, 31, 56};

// `men` (1..4) serving a gun that points east: the layer between the trail's
// arms, then the loaders at either side of the breech, then an ammunition
// number out on the flank.
Canvas GunCrew(int men, const Paint& p) {
    static const int kPlace[4][2] = {{-13, 0}, {-5, -15}, {-5, 15}, {-17, -10}};
    Canvas c(kIconSize, kIconSize);
    for (int i = 0; i < men; ++i)
        Soldier(c, kC + kPlace[i][0], kC + kPlace[i][1], p, 0);
    Outline(c);
    return c;
}

// `men` figures (1..19) in files of four from the right, rifles forward.
Canvas FootSquad(int men, const Paint& p, bool mounted) {
    Canvas c(kIconSize, kIconSize);
    for (int i = men - 1; i >= 0; --i) {
        const int x = kIconSize - 8 - (i / 4) * 7;
        const int y = 5 + (i % 4) * 10;
        if (mounted) FillEllipse(c, x - 1, y + 1, 4, 2, kRampBrown + 6);
        Soldier(c, x - 2, y, p, mounted ? 0 : 3);
    }
    return c;
}

} // namespace

bool GenerateFootUnitIcons(const std::filesystem::path& out, std::string& error) {
    for (int set = 0; set < 5; ++set) {
        const Paint p{kSetRamps[set]};
        // Image e % 100 + 1 holds icon e; the rest stay empty.
        std::vector<Canvas> frames(62, Canvas(1, 1));
        for (int crew = 1; crew <= 19; ++crew)
            frames[std::size_t(crew)] = FootSquad(crew, p, false);
        Canvas atRifle = FootSquad(2, p, false);
        atRifle.Fill(kC + 4, kC - 1, kC + 18, kC, kBlack);
        frames[43] = atRifle;
        Canvas mg = FootSquad(3, p, false);
        mg.Line(kC + 4, kC, kC + 18, kC, kBlack);
        mg.Line(kC + 6, kC, kC + 3, kC - 4, kBlack);
        mg.Line(kC + 6, kC, kC + 3, kC + 4, kBlack);
        frames[61] = mg;
        // Crew step 2, 1 and 0: icons 51, 54 and 57.
        frames[52] = FootSquad(6, p, true);
        frames[55] = FootSquad(4, p, true);
        frames[58] = FootSquad(2, p, true);
        for (Canvas& f : frames)
            if (f.w > 1) Outline(f);
        if (!WriteIconArchive(out, kSetArchives[set], frames, error)) return false;
        // Crew sprite base - 3n for n = 4, 3, 2, 1 (n = men / 2 + 1): images
        // 1, 4, 7 and 10.
        std::vector<Canvas> crews(11, Canvas(1, 1));
        for (int n = 1; n <= 4; ++n)
            crews[std::size_t(1 + 3 * (4 - n))] = GunCrew(n, p);
        if (!WriteIconArchive(out, kCrewArchives[set], crews, error)) return false;
    }
    return true;
}

} // namespace starter
