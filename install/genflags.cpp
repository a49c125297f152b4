#include "install/genflags.h"

#include <cmath>

using namespace art;

namespace {

constexpr int kW = 40, kH = 26;

enum class Shape { Horizontal, Vertical, NordicCross, Canton, Disc, Star, Ensign, Plain, Hoist };

// A flag described by its shape and up to four colours.
struct FlagArt {
    int frame;
    Shape shape;
    uint8_t a, b, c, d;
};

constexpr uint8_t kYellow = kValueYellow;
constexpr uint8_t kBlue = kRampBlue + 6;
constexpr uint8_t kLightBlue = kRampBlue + 11;
constexpr uint8_t kPurple = kRampRed + 3;
constexpr uint8_t kFieldGrey = kRampGrey + 6;

// The flags by the frame of the sheet (the nation icon lookup's set 1).
constexpr FlagArt kFlags[] = {
    {13, Shape::Disc, kFieldGrey, kBlack, kWhite, 0},       // Germany: the cross on field grey
    {18, Shape::Horizontal, kBlack, kRed, kYellow, 0},      // Germany 1930-33
    {23, Shape::Horizontal, kWhite, kRed, 0, 0},            // Poland
    {28, Shape::Horizontal, kBlack, kWhite, kRed, 0},       // Germany 1933-35
    {33, Shape::Vertical, kGreen, kWhite, kRed, kDarkGrey}, // RSI, with its eagle
    {38, Shape::Disc, kWhite, kRed, kRed, 0},               // Japan
    {43, Shape::Vertical, kBlue, kWhite, kRed, 0},          // France
    {48, Shape::Ensign, kBlue, kWhite, kRed, 0},            // Great Britain
    {53, Shape::Vertical, kBlue, kWhite, kRed, kRed},       // Free France, Cross of Lorraine
    {58, Shape::Horizontal, kWhite, kRed, 0, 0},            // LWP
    {68, Shape::Star, kRed, kYellow, 0, 0},                 // Russia
    {73, Shape::Canton, kRed, kWhite, kBlue, kWhite},       // USA
    {78, Shape::Star, kDarkRed, kYellow, 0, 0},             // USMC
    {83, Shape::Star, kRed, kYellow, 0, 0},                 // Chinese Communists
    {88, Shape::Canton, kBlue, kBlue, kBlue, kRed},         // ANZAC: blue ensign
    {103, Shape::Canton, kRed, kRed, kBlue, kWhite},        // India: red ensign
    {108, Shape::Canton, kYellow, kYellow, kRed, kBlack},   // Manchukuo
    {118, Shape::Canton, kRed, kRed, kBlue, kWhite},        // Nationalist China
    {133, Shape::Horizontal, kRed, kYellow, kRed, 0},       // Spain before 1937
    {148, Shape::Vertical, kBlack, kYellow, kRed, 0},       // Belgium
    {153, Shape::Horizontal, kRed, kWhite, kBlue, 0},       // Netherlands
    {158, Shape::NordicCross, kRed, kWhite, kBlue, 0},      // Norway
    {163, Shape::Horizontal, kRed, kYellow, kRed, 0},       // Spain 1930-31
    {168, Shape::Canton, kLightBlue, kWhite, kLightBlue, kWhite}, // Greece
    {173, Shape::Horizontal, kRed, kYellow, kPurple, 0},          // Republican Spain
    {178, Shape::Horizontal, kRed, kYellow, kRed, 0},             // Nationalist Spain
    {183, Shape::Vertical, kGreen, kWhite, kRed, 0},              // Italy
    {198, Shape::Hoist, kWhite, kRed, kBlue, 0},                  // Czechoslovakia
    {203, Shape::Horizontal, kRed, kWhite, kGreen, 0},            // Hungary
    {208, Shape::Vertical, kBlue, kYellow, kRed, 0},              // Romania
    {213, Shape::Horizontal, kBlue, kWhite, kRed, 0},             // Yugoslavia to 1941
    {218, Shape::Horizontal, kBlue, kWhite, kRed, kRed},          // Yugoslavia, the partisans' star
    {223, Shape::Plain, kGreen, kWhite, 0, 0},                    // Green
    {295, Shape::Plain, kBlue, kWhite, 0, 0},                     // Blue
    {300, Shape::Horizontal, kWhite, kBlue, kRed, 0},             // Slovak Republic
    {345, Shape::Horizontal, kRed, kWhite, kBlue, kWhite},        // Thailand
    {400, Shape::NordicCross, kWhite, kBlue, kBlue, 0},           // Finland
    {405, Shape::NordicCross, kBlue, kYellow, kYellow, 0},        // Sweden
    {592, Shape::Horizontal, kWhite, kGreen, kRed, 0},            // Bulgaria
    {602, Shape::Canton, kRed, kRed, kBlue, kWhite},              // Canada: red ensign
};

void FivePointStar(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const double a = std::atan2(double(y), double(x)) + M_PI / 2;
            const double d = std::sqrt(double(x * x + y * y));
            // The star's edge: radius r at the points, r / 2.6 between them.
            const double k = std::fabs(std::fmod(a * 5 / (2 * M_PI) + 10.5, 1.0) - 0.5) * 2;
            if (d <= r / 2.6 + (r - r / 2.6) * (1 - k)) c.Set(cx + x, cy + y, colour);
        }
}

Canvas DrawFlag(const FlagArt& f) {
    Canvas c(kW, kH, f.a);
    switch (f.shape) {
    case Shape::Horizontal: {
        const int bands = f.d && f.frame == 345 ? 6 : f.c ? 3 : 2;
        if (bands == 6) { // red, white, blue twice as wide, white, red
            const uint8_t col[6] = {f.a, f.b, f.c, f.c, f.b, f.a};
            for (int i = 0; i < 6; ++i)
                c.Fill(0, i * kH / 6, kW - 1, (i + 1) * kH / 6 - 1, col[i]);
            break;
        }
        const uint8_t col[3] = {f.a, f.b, f.c};
        for (int i = 0; i < bands; ++i)
            c.Fill(0, i * kH / bands, kW - 1, (i + 1) * kH / bands - 1, col[i]);
        if (f.d) FivePointStar(c, kW / 2, kH / 2, 6, f.d);
        break;
    }
    case Shape::Vertical:
        c.Fill(0, 0, 12, kH - 1, f.a);
        c.Fill(13, 0, 26, kH - 1, f.b);
        c.Fill(27, 0, kW - 1, kH - 1, f.c);
        if (f.d == kDarkGrey) c.Fill(17, 8, 22, 17, kBlack); // the eagle
        if (f.d == kRed) {                                   // the Cross of Lorraine
            c.Fill(19, 5, 20, 20, kRed);
            c.Fill(16, 8, 23, 8, kRed);
            c.Fill(15, 12, 24, 12, kRed);
        }
        break;
    case Shape::NordicCross:
        c.Fill(11, 0, 17, kH - 1, f.b);
        c.Fill(0, 10, kW - 1, 16, f.b);
        c.Fill(13, 0, 15, kH - 1, f.c);
        c.Fill(0, 12, kW - 1, 14, f.c);
        break;
    case Shape::Canton:
        if (f.b != f.a)
            for (int y = 0; y < kH; y += 4)
                c.Fill(0, y, kW - 1, y + 1, f.b); // stripes
        c.Fill(0, 0, 17, 13, f.c);
        if (f.frame == 73)
            for (int y = 2; y < 12; y += 3)
                for (int x = 2; x < 16; x += 3)
                    c.Set(x, y, f.d);
        else if (f.frame == 168)
            c.Fill(7, 0, 9, 13, f.d), c.Fill(0, 6, 17, 7, f.d);
        else if (f.frame == 118)
            c.Disc(9, 7, 4, f.d);
        else if (f.frame == 108)
            for (int i = 0; i < 4; ++i)
                c.Fill(0, i * 3, 17, i * 3 + 2, i % 2 ? f.d : f.c);
        else { // a union in the canton
            c.Line(0, 0, 17, 13, kWhite), c.Line(17, 0, 0, 13, kWhite);
            c.Fill(8, 0, 9, 13, f.d), c.Fill(0, 6, 17, 7, f.d);
            if (f.frame == 88) FivePointStar(c, 29, 15, 5, kWhite);
        }
        break;
    case Shape::Disc:
        if (f.frame == 38) {
            c.Disc(kW / 2, kH / 2, 7, f.b);
        } else { // a black cross edged in white
            c.Fill(15, 3, 24, 22, f.c);
            c.Fill(7, 9, 32, 16, f.c);
            c.Fill(17, 4, 22, 21, f.b);
            c.Fill(8, 11, 31, 14, f.b);
        }
        break;
    case Shape::Star:
        FivePointStar(c, f.frame == 83 ? 9 : kW / 2, f.frame == 83 ? 8 : kH / 2, 7, f.b);
        if (f.frame == 78) c.Circle(kW / 2, kH / 2, 10, f.b);
        break;
    case Shape::Ensign:
        c.Line(0, 0, kW - 1, kH - 1, f.b), c.Line(kW - 1, 0, 0, kH - 1, f.b);
        c.Line(1, 0, kW - 1, kH - 2, f.c), c.Line(kW - 2, 0, 0, kH - 2, f.c);
        c.Fill(16, 0, 23, kH - 1, f.b), c.Fill(0, 10, kW - 1, 15, f.b);
        c.Fill(18, 0, 21, kH - 1, f.c), c.Fill(0, 11, kW - 1, 14, f.c);
        break;
    case Shape::Plain:
        c.Frame(2, 2, kW - 3, kH - 3, f.b);
        break;
    case Shape::Hoist:
        c.Fill(0, kH / 2, kW - 1, kH - 1, f.b);
        for (int x = 0; x < 18; ++x)
            for (int y = x * kH / 2 / 18; y < kH - x * kH / 2 / 18; ++y)
                c.Set(x, y, f.c);
        break;
    }
    c.Frame(0, 0, kW - 1, kH - 1, kBlack);
    return c;
}

// A button state of a flag: 1 hovered (framed in yellow), 2 pressed and 3
// selected and hovered (shifted a pixel), 4 a label (dimmed edge).
Canvas FlagState(const Canvas& flag, int state) {
    Canvas c = flag;
    if (state == 1 || state == 3) c.Frame(0, 0, kW - 1, kH - 1, kValueYellow);
    if (state == 2 || state == 3) {
        Canvas shifted(kW, kH, kBlack);
        for (int y = 1; y < kH; ++y)
            for (int x = 1; x < kW; ++x)
                shifted.Set(x, y, c.px[std::size_t((y - 1) * kW + x - 1)]);
        c = shifted;
    }
    if (state == 4) c.Frame(0, 0, kW - 1, kH - 1, kGrey);
    return c;
}

} // namespace

void DrawNationFlags(std::vector<Canvas>& sheet, bool (*keep)(int frame)) {
    for (const FlagArt& f : kFlags) {
        if (sheet.size() < std::size_t(f.frame + 5)) sheet.resize(f.frame + 5, Canvas(1, 1));
        const Canvas flag = DrawFlag(f);
        sheet[std::size_t(f.frame)] = flag;
        for (int s = 1; s < 5; ++s)
            if (!keep || !keep(f.frame + s)) sheet[std::size_t(f.frame + s)] = FlagState(flag, s);
    }
}

namespace {

// The flag frame (icon set 1) that shows each insignia number.
struct Insignia {
    int insignia, flag;
};
constexpr Insignia kInsignia[] = {
    {0, 13},   {1, 18},   {2, 23},   {3, 28},   {4, 33},   {5, 38},    {6, 43},    {7, 48},
    {8, 53},   {9, 58},   {11, 68},  {12, 73},  {13, 78},  {14, 83},   {15, 88},   {18, 103},
    {19, 108}, {21, 118}, {27, 148}, {28, 153}, {29, 158}, {30, 163},  {31, 168},  {32, 173},
    {33, 178}, {34, 183}, {37, 198}, {38, 203}, {39, 208}, {40, 213},  {41, 218},  {42, 223},
    {44, 295}, {45, 300}, {54, 345}, {65, 400}, {66, 405}, {103, 592}, {104, 602},
};
constexpr int kNobodysFlag = 24;
constexpr int kMapFlagSize = 32;

// The mark of the second side when both sides field one nation: a
// quartered red and white signal flag, unlike any nation's.
constexpr std::size_t kSubstituteInsignia = 105;

Canvas SubstituteFlag() {
    Canvas c(kW, kH, kWhite);
    c.Fill(0, 0, kW / 2 - 1, kH / 2 - 1, kRed);
    c.Fill(kW / 2, kH / 2, kW - 1, kH - 1, kRed);
    return c;
}

// A flag on its pole, standing in the middle of a hex.
Canvas MapFlag(const Canvas* flag) {
    Canvas c(kMapFlagSize, kMapFlagSize, kClear);
    c.Fill(12, 4, 13, 27, kRampBrown + 4);
    c.Fill(10, 27, 15, 28, kRampBrown + 2);
    const int fw = 16, fh = 11;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
            c.Set(14 + x, 4 + y, flag ? flag->Get(x * kW / fw, y * kH / fh) : uint8_t(kWhite));
    c.Frame(14, 4, 14 + fw - 1, 4 + fh - 1, kBlack);
    return c;
}

} // namespace

bool GenerateObjectiveFlags(const std::filesystem::path& out, std::string& error) {
    std::vector<Canvas> flags;
    DrawNationFlags(flags, nullptr);
    const Canvas none = MapFlag(nullptr);
    // A substitute nation's and an unknown nation's flag: plain grey.
    Canvas grey(kW, kH, kRampGrey + 9);
    std::vector<Canvas> sheet(106, MapFlag(&grey));
    for (const Insignia& i : kInsignia)
        sheet[std::size_t(i.insignia)] = MapFlag(&flags[std::size_t(i.flag)]);
    const Canvas substitute = SubstituteFlag();
    sheet[kSubstituteInsignia] = MapFlag(&substitute);
    // The flag of nobody stands facing 1, which draws the frame two on.
    for (int k = 0; k < 3; ++k)
        sheet[std::size_t(kNobodysFlag + k)] = none;
    const std::vector<Canvas> high(sheet.begin() + 100, sheet.end());
    const std::filesystem::path g = out / "game data/graphics";
    if (!WriteCanvasArchive(g / "icon0095.shp", sheet, error) ||
        !WriteCanvasArchive(g / "icon0096.shp", high, error))
        return false;
    return true;
}
