// The unit photographs of the starter installation: for each nation one
// plate per family of unit classes, a dark silhouette of the family against
// sky and ground, with a band in the nation's colour.
#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitclass.h"
#include "install/artcanvas.h"
#include "install/photoart.h"

#include <cmath>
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
    case 18:
        return kRampBrown + 12; // India
    case 15:
        return kValueYellow; // ANZAC
    case 30:
        return kOrange; // Canada
    case 13:
        return kRampRed + 4; // USMC
    case 2:
        return kRampRed + 13; // Poland
    case 9:
        return kRampRed + 8; // LWP
    case 37:
        return kDarkBlue; // Czechoslovakia
    case 20:
        return kRampGreen + 2; // Yugoslavia
    case 31:
        return kWhite; // Greece
    case 43:
        return kRampRed + 2; // Red training force
    case 40:
        return kRampGreen + 13; // Green training force
    case 42:
        return kLabelCyan; // Blue training force
    case 16:
        return kRampGrey + 9; // Germany
    case 11:
        return kRed; // Soviet Union
    case 12:
        return kRampGreen + 8; // USA
    case 7:
        return kRampKhaki + 10; // Britain
    case 34:
        return kRampGreen + 11; // Italy
    case 4:
        return kRampGrey + 4; // RSI
    case 38:
        return kRampRed + 6; // Hungary
    case 39:
        return kRampBlue + 3; // Romania
    case 19:
        return kRampGreen + 5; // Bulgaria
    case 35:
        return kRampBlue + 13; // Finland
    case 1:
        return kRampRed + 10; // Slovak Republic
    case 6:
        return kRampBlue + 11; // France
    case 8:
        return kRampBrown + 10; // Vichy France
    case 27:
        return kValueYellow; // Belgium
    case 28:
        return kOrange; // Netherlands
    case 29:
        return kDarkRed; // Norway
    case 36:
        return kRampBlue + 6; // Sweden
    case 5:
        return kWhite; // Japan
    case 41:
        return kRampBlue + 4; // Thailand
    case 3:
        return kRampKhaki + 13; // Manchukuo
    case 21:
        return kDarkBlue; // Nationalist China
    case 14:
        return kRampRed + 12; // Chinese Communists
    case 32:
        return kRampRed + 4; // Republican Spain
    case 33:
        return kRampBrown + 13; // Nationalist Spain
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

// A plate of sky, lighter towards the horizon.
Canvas Sky() {
    Canvas c(kPhotoWidth, kPhotoHeight, kRampBlue + 12);
    for (int y = 0; y < kGroundLine; ++y)
        c.Fill(0, y, kPhotoWidth - 1, y, uint8_t(kRampBlue + 8 + y * 7 / kGroundLine));
    return c;
}

Canvas Photo(int nationCode, int family) {
    Canvas c = Sky();
    const uint8_t ground = family == kPhotoBoat ? kRampBlue + 5 : kRampKhaki + 7;
    c.Fill(0, kGroundLine, kPhotoWidth - 1, kPhotoHeight - 1, ground);
    Silhouette(c, family);
    c.Fill(0, kPhotoHeight - 6, kPhotoWidth - 1, kPhotoHeight - 1, NationBand(nationCode));
    c.Frame(0, 0, kPhotoWidth - 1, kPhotoHeight - 1, kBlack);
    return c;
}

// A photograph of the save and load lists: a print with a pale border of a
// unit family in the field, in summer, winter or desert country, with hills
// and trees behind it; the picture number picks the family and the scene.
Canvas ListPhoto(int number) {
    Dice dice{uint32_t(number)};
    const int family = 1 + dice(kPhotoFamilies);
    const int country = dice(3); // summer, winter, desert
    const uint8_t grounds[3] = {kRampGreen + 7, kRampGrey + 13, kRampKhaki + 11};
    const uint8_t hills[3] = {kRampGreen + 5, kRampGrey + 11, kRampKhaki + 8};
    Canvas c = Sky();
    // Rolling hills on the horizon.
    const int crest = 6 + dice(8), phase = dice(40);
    for (int x = 0; x < kPhotoWidth; ++x) {
        const double u = x + phase;
        const int top =
            kGroundLine - crest + int(3 * std::sin(u * 0.07)) + int(2 * std::sin(u * 0.19));
        c.Line(x, top, x, kGroundLine, hills[country]);
    }
    const uint8_t ground = family == kPhotoBoat ? kRampBlue + 5 : grounds[country];
    c.Fill(0, kGroundLine, kPhotoWidth - 1, kPhotoHeight - 1, ground);
    if (family != kPhotoBoat && country != 2) {
        const int trees = 1 + dice(4);
        for (int t = 0; t < trees; ++t) {
            const int x = 8 + dice(kPhotoWidth - 16), r = 4 + dice(4);
            c.Line(x, kGroundLine - r, x, kGroundLine, kRampBrown + 3);
            c.Disc(x, kGroundLine - r - 3, r, country == 1 ? kRampGrey + 9 : kRampGreen + 3);
        }
    }
    Silhouette(c, family);
    c.Frame(0, 0, kPhotoWidth - 1, kPhotoHeight - 1, kRampGrey + 14);
    c.Frame(1, 1, kPhotoWidth - 2, kPhotoHeight - 2, kRampGrey + 14);
    c.Frame(2, 2, kPhotoWidth - 3, kPhotoHeight - 3, kBlack);
    return c;
}

bool WritePhoto(const std::filesystem::path& dir, int number, const Canvas& c) {
    const auto palette = zr::GamePalette();
    const auto bytes = zr::IlbmEncode(c.w, c.h, c.px, palette.data());
    char name[32];
    std::snprintf(name, sizeof name, "pm%5.5d.lbm", number);
    return zr::WriteFileAtomic(dir / name, bytes.data(), bytes.size());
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

int NationPhotoNumber(int nationCode, int family) {
    static_assert(kPhotoFamilies < 10);
    return kNationPhotoBase + nationCode * 10 + family;
}

int PhotoNumberFor(int nationCode, int unitClass) {
    return NationPhotoNumber(nationCode, PhotoFamilyOf(unitClass));
}

bool GeneratePhotos(const std::filesystem::path& out, const int* nationCodes, int count) {
    const std::filesystem::path dir = out / "game data/pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int n = 0; n < count; ++n)
        for (int family = 1; family <= kPhotoFamilies; ++family)
            if (!WritePhoto(dir, NationPhotoNumber(nationCodes[n], family),
                            Photo(nationCodes[n], family)))
                return false;
    // The photographs the save and load lists show beside their rows.
    for (int set = 0; set < kListPhotoSets; ++set) {
        int32_t numbers[3];
        ListPhotoSet(set, numbers);
        for (int32_t number : numbers)
            if (!WritePhoto(dir, number, ListPhoto(number))) return false;
    }
    return true;
}

} // namespace starter
