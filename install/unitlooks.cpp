#include "install/unitlooks.h"

#include "data/unitclass.h"

#include <algorithm>
#include <utility>

using namespace art;

namespace starter {

// Each nation's paint. Every ground of the map lies in the middle and light
// shades of the palette's green, khaki, brown, grey and red ramps, so the
// paints take the dark end of the ramps. The two sides of the war keep to
// ramps of their own: the Axis to the greys, the slate blues and the dark
// red-browns; the Allies to the greens, browns, khakis and the light slate
// blues. The three training forces stand apart from one another.
Paint PaintOf(int nation) {
    switch (nation) {
    // The Allies.
    case 11:
        return {kRampGreen}; // Soviet protective green
    case 9:
        return {kRampGreen}; // the LWP, in Soviet paint
    case 12:
        return {uint8_t(kRampKhaki + 1)}; // olive drab
    case 13:
        return {kRampKhaki}; // Marine olive green
    case 7:
        return {uint8_t(kRampBrown + 1)}; // British khaki brown
    case 18:
        return {uint8_t(kRampBrown + 1)}; // Indian khaki
    case 30:
        return {uint8_t(kRampKhaki + 2)}; // Canadian khaki
    case 15:
        return {uint8_t(kRampKhaki + 3)}; // ANZAC light khaki
    case 2:
        return {uint8_t(kRampKhaki + 2)}; // Polish khaki-olive
    case 37:
        return {kRampKhaki}; // Czechoslovak olive
    case 20:
        return {uint8_t(kRampKhaki + 1)}; // Yugoslav olive
    case 31:
        return {uint8_t(kRampBlue + 9)}; // Greek blue-grey
    case 6:
        return {uint8_t(kRampBlue + 8)}; // French horizon blue
    case 27:
        return {uint8_t(kRampKhaki + 3)}; // Belgian khaki
    case 28:
        return {uint8_t(kRampBrown + 1)}; // Dutch field brown
    case 29:
        return {kRampKhaki}; // Norwegian olive
    case 36:
        return {uint8_t(kRampBlue + 10)}; // Swedish blue-grey
    case 21:
        return {uint8_t(kRampBlue + 7)}; // Chinese Nationalist blue-grey
    case 14:
        return {uint8_t(kRampBrown + 1)}; // Chinese Communist drab
    case 32:
        return {uint8_t(kRampBrown + 1)}; // Spanish Republican brown
    // The Axis.
    case 16:
        return {uint8_t(kRampGrey + 1)}; // panzer grey
    case 4:
        return {kRampGrey}; // the RSI's dark grey
    case 33:
        return {kRampGrey}; // Spanish Nationalist grey
    case 8:
        return {kRampGrey}; // Vichy dark grey
    case 3:
        return {uint8_t(kRampBlue + 2)}; // Manchukuo slate
    case 1:
        return {uint8_t(kRampBlue + 1)}; // Slovak slate
    case 35:
        return {uint8_t(kRampBlue + 4)}; // Finnish blue-grey
    case 19:
        return {uint8_t(kRampBlue + 3)}; // Bulgarian slate
    case 34:
        return {uint8_t(kRampRed + 2)}; // Italian red-brown
    case 38:
        return {uint8_t(kRampRed + 1)}; // Hungarian dark red-brown
    case 39:
        return {kRampBlue}; // Romanian dark slate
    case 5:
        return {kRampRed}; // Japanese dark brown
    case 41:
        return {uint8_t(kRampRed + 1)}; // Thai red-brown
    // The training forces.
    case 43:
        return {uint8_t(kRampRed + 1)};
    case 42:
        return {uint8_t(kRampBlue + 5)};
    case 40:
        return {kRampGreen};
    default:
        return {uint8_t(kRampBlue + 5)};
    }
}

UnitLook LookOf(const zr::OobUnitType& u) {
    const int cls = u.unitClass;
    const int category = ClassCategoryOf(cls);
    const int mobility = UnitClassMobility[cls];
    if (IsAirClass(cls)) return UnitLook::Aircraft;
    if (ClassIn(cls, {0, 254})) return UnitLook::Bunker;
    if (mobility == kMobBoat || mobility == kMobAssaultBoat) return UnitLook::Boat;
    if (ClassIn(cls, {3, 148, 149, 211, 218, 227, 229})) return UnitLook::Cavalry;
    if (ClassIn(cls, {49, 187, 188, 172, 179})) return UnitLook::Motorcycle;
    if (ClassIn(cls, {31, 137, 151})) return UnitLook::Rockets;
    if (ClassIn(cls, {5, 38, 133, 152, 153, 200, 201, 202, 242}) && mobility == kMobFoot)
        return UnitLook::Mortar;
    if (ClassIn(cls, {8, 29})) return UnitLook::Flak;
    if (category == kCatInfantry || category == kCatSupport) return UnitLook::Infantry;
    if (category == kCatGun || category == kCatArtillery) return UnitLook::TowedGun;
    if (ClassIn(cls, {24, 180})) return UnitLook::HalfTrack;
    if (category == kCatSoft || ClassIn(cls, {23, 33, 34})) return UnitLook::Truck;
    if (ClassIn(cls, {25, 32, 136})) return UnitLook::Carrier;
    return UnitLook::Armour;
}

GunLook GunOf(const zr::OobFile& f, const zr::OobUnitType& u) {
    GunLook g;
    if (u.weapon[0] == 0) return g;
    const zr::OobWeapon& w = f.weapons[u.weapon[0]];
    if (w.weaponClass <= 5 && w.warhead <= 1) { // machine guns only
        g.length = 6;
        return g;
    }
    const int pen = w.pen[1] == 222 ? w.heatPen : w.pen[1];
    g.length = std::clamp(7 + pen * 2 / 3 + (w.warhead >= 6 ? 3 : 0), 7, 20);
    g.heavy = w.warhead >= 4;
    g.brake = pen >= 12 || w.warhead >= 5;
    return g;
}

Weight WeightOf(const zr::OobUnitType& u) {
    const int cls = u.unitClass;
    if (ClassIn(cls, {14, 103, 105, 107}) || u.armour[0] >= 12) return Weight::Heavy;
    if (ClassIn(cls, {11, 12, 121, 122, 240, 32})) return Weight::Light;
    return Weight::Medium;
}

void FillEllipse(Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour) {
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry)
                c.Set(cx + x, cy + y, colour);
}

void Outline(Canvas& c) {
    Canvas copy = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (copy.Get(x, y) != kClear) continue;
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < c.w && ny < c.h && copy.Get(nx, ny) != kClear &&
                    copy.Get(nx, ny) != kBlack)
                    edge = true;
            }
            if (edge) c.Set(x, y, kBlack);
        }
}

} // namespace starter
