// The unit photographs of the starter installation: for each nation one
// plate per family of unit classes, a dark silhouette of the family against
// sky and ground, with a band in the nation's colour.
#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "data/unitclass.h"
#include "install/artcanvas.h"
#include "install/photoart.h"

#include <cstdio>

using namespace art;

namespace starter {

namespace {

constexpr int kPhotoWidth = 160;
constexpr int kPhotoHeight = 80;
constexpr int kGroundLine = 58;
constexpr uint8_t kShadow = kRampGrey + 2;

uint8_t NationBand(int code) {
    switch (code) {
    case 16:
        return kRampGrey + 9; // Germany
    case 11:
        return kRed; // Soviet Union
    case 12:
        return kRampGreen + 8; // USA
    case 7:
        return kRampKhaki + 10; // Britain
    default:
        return kRampBlue + 8;
    }
}

void Wheels(Canvas& c, int x0, int x1, int y, int r) {
    for (int x = x0; x <= x1; x += 2 * r + 4)
        c.Disc(x, y, r, kRampGrey + 1);
}

void Silhouette(Canvas& c, int family) {
    const int g = kGroundLine;
    switch (family) {
    case kPhotoInfantry:
        for (int i = 0; i < 3; ++i) {
            const int x = 50 + 28 * i;
            c.Disc(x, g - 30, 4, kShadow);                 // helmet and head
            c.Fill(x - 4, g - 26, x + 4, g - 12, kShadow); // body
            c.Line(x - 3, g - 12, x - 6, g, kShadow);      // legs
            c.Line(x + 3, g - 12, x + 6, g, kShadow);
            c.Line(x + 4, g - 24, x + 16, g - 30, kShadow); // rifle
        }
        break;
    case kPhotoGun:
        c.Line(40, g, 80, g - 14, kShadow);       // trail
        c.Fill(72, g - 22, 96, g - 8, kShadow);   // shield
        c.Fill(90, g - 18, 140, g - 15, kShadow); // barrel
        Wheels(c, 84, 84, g - 6, 7);
        break;
    case kPhotoTank:
        c.Fill(30, g - 14, 130, g - 2, kShadow);   // tracks
        c.Fill(36, g - 26, 124, g - 14, kShadow);  // hull
        c.Fill(62, g - 38, 100, g - 26, kShadow);  // turret
        c.Fill(100, g - 34, 148, g - 31, kShadow); // gun
        Wheels(c, 38, 124, g - 7, 4);
        break;
    case kPhotoArmouredCar:
        c.Fill(34, g - 30, 128, g - 10, kShadow);
        c.Fill(66, g - 38, 94, g - 30, kShadow);
        c.Fill(94, g - 35, 126, g - 33, kShadow);
        Wheels(c, 46, 116, g - 7, 7);
        break;
    case kPhotoSoftVehicle:
        c.Fill(30, g - 34, 60, g - 12, kShadow);  // cab
        c.Fill(62, g - 38, 134, g - 12, kShadow); // canvas
        Wheels(c, 44, 124, g - 7, 7);
        break;
    case kPhotoAircraft:
        c.Fill(30, 30, 130, 38, kShadow); // fuselage
        c.Fill(66, 18, 84, 50, kShadow);  // wings
        c.Fill(30, 24, 38, 44, kShadow);  // tail
        c.Disc(130, 34, 4, kShadow);
        break;
    case kPhotoBoat:
        for (int y = 0; y < 12; ++y)
            c.Line(30 + y, g - 12 + y, 140 - y * 2, g - 12 + y, kShadow);
        c.Fill(70, g - 26, 100, g - 12, kShadow);
        break;
    default:
        break;
    }
}

Canvas Photo(int nationCode, int family) {
    Canvas c(kPhotoWidth, kPhotoHeight, kRampBlue + 12);
    for (int y = 0; y < kGroundLine; ++y) // sky, lighter towards the horizon
        c.Fill(0, y, kPhotoWidth - 1, y, uint8_t(kRampBlue + 8 + y * 7 / kGroundLine));
    const uint8_t ground = family == kPhotoBoat ? kRampBlue + 5 : kRampKhaki + 7;
    c.Fill(0, kGroundLine, kPhotoWidth - 1, kPhotoHeight - 1, ground);
    Silhouette(c, family);
    c.Fill(0, kPhotoHeight - 6, kPhotoWidth - 1, kPhotoHeight - 1, NationBand(nationCode));
    c.Frame(0, 0, kPhotoWidth - 1, kPhotoHeight - 1, kBlack);
    return c;
}

} // namespace

int PhotoFamilyOf(int unitClass) {
    if (unitClass < 0 || unitClass >= kUnitClasses) return kPhotoInfantry;
    const int mobility = UnitClassMobility[unitClass];
    const int category = ClassCategoryOf(unitClass);
    if (mobility == kMobAir || IsAircraftClass(unitClass)) return kPhotoAircraft;
    if (mobility == kMobBoat || mobility == kMobAssaultBoat) return kPhotoBoat;
    if (category == kCatGun || category == kCatArtillery) return kPhotoGun;
    if (category == kCatSoft) return kPhotoSoftVehicle;
    if (category == kCatCarrier) return kPhotoArmouredCar;
    if (category == kCatArmour)
        return mobility == kMobWheeled || mobility == kMobWheeledArmour ? kPhotoArmouredCar
                                                                        : kPhotoTank;
    return kPhotoInfantry;
}

int PhotoNumberFor(int nationCode, int unitClass) {
    return nationCode * 10 + PhotoFamilyOf(unitClass);
}

bool GeneratePhotos(const std::filesystem::path& out, const int* nationCodes, int count) {
    const auto palette = zr::GamePalette();
    const std::filesystem::path dir = out / "game data/pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int n = 0; n < count; ++n)
        for (int family = 1; family <= kPhotoFamilies; ++family) {
            const Canvas c = Photo(nationCodes[n], family);
            const auto bytes = zr::IlbmEncode(c.w, c.h, c.px, palette.data());
            char name[32];
            std::snprintf(name, sizeof name, "pm%5.5d.lbm", nationCodes[n] * 10 + family);
            if (!zr::WriteFileAtomic(dir / name, bytes.data(), bytes.size())) return false;
        }
    return true;
}

} // namespace starter
