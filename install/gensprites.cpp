// The interface sprite archives of the starter installation, drawn in code:
// cursors, buttons in their five states, panels, LCD backdrops and digits,
// the background tile and the battle button sheet. Captions are lettered in
// the game's button font and the title in its own lettering, both read from
// the font sources.
#include "install/artcanvas.h"
#include "install/generators.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace art;

namespace {

// The lettering of the captions drawn into the sprites (the button font) and
// of the main menu's title, read before anything is drawn.
zr::FontSource gCaptionLettering;
zr::FontSource gTitleLettering;

bool Write(const fs::path& dir, const char* name, const std::vector<Canvas>& frames) {
    std::string error;
    if (!WriteCanvasArchive(dir / name, frames, error)) {
        std::fprintf(stderr, "zr_mkinstall: %s: %s\n", name, error.c_str());
        return false;
    }
    return true;
}

// One button in state 0 normal, 1 hovered, 2 pressed, 3 selected and
// hovered, 4 label; `label` centred, one pixel lower right when pressed.
Canvas Button(int w, int h, int state, const char* label = "", uint8_t ramp = kRampKhaki) {
    Canvas c(w, h);
    switch (state) {
    case 0:
        c.Bevel(0, 0, w - 1, h - 1, ramp + 8, ramp + 13, ramp + 3);
        break;
    case 1:
        c.Bevel(0, 0, w - 1, h - 1, ramp + 11, ramp + 15, ramp + 5);
        break;
    case 2:
        c.Bevel(0, 0, w - 1, h - 1, ramp + 5, ramp + 12, ramp + 1, true);
        break;
    case 3:
        c.Bevel(0, 0, w - 1, h - 1, ramp + 7, ramp + 14, ramp + 2, true);
        break;
    default:
        c.Fill(0, 0, w - 1, h - 1, ramp + 3);
        c.Frame(0, 0, w - 1, h - 1, ramp + 6);
        break;
    }
    if (*label) {
        const int in = state == 2 || state == 3;
        c.TextCentred(in, in, w - 1 + in, h - 1 + in, label, state == 4 ? kLabelCyan : kBlack,
                      gCaptionLettering);
    }
    return c;
}

void AddButton(std::vector<Canvas>& frames, int w, int h, const char* label = "",
               uint8_t ramp = kRampKhaki) {
    for (int s = 0; s < 5; ++s)
        frames.push_back(Button(w, h, s, label, ramp));
}

std::vector<Canvas> Cursors() {
    std::vector<Canvas> f;
    Canvas arrow(16, 16);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x <= y / 1 && x < 8; ++x)
            arrow.Set(x, y, x == 0 || x == y || y == 11 ? kBlack : kWhite);
    arrow.Line(3, 11, 6, 15, kBlack);
    arrow.Line(4, 11, 7, 15, kWhite);
    f.push_back(arrow);
    Canvas sight(24, 24);
    sight.Circle(12, 12, 9, kRed);
    sight.Line(12, 0, 12, 8, kRed);
    sight.Line(12, 16, 12, 23, kRed);
    sight.Line(0, 12, 8, 12, kRed);
    sight.Line(16, 12, 23, 12, kRed);
    sight.Set(12, 12, kRed);
    f.push_back(sight);
    Canvas glass(16, 16);
    glass.Fill(2, 0, 13, 1, kBlack);
    glass.Fill(2, 14, 13, 15, kBlack);
    for (int y = 2; y < 14; ++y) {
        int half = std::abs(y - 8) * 5 / 6 + 1;
        glass.Fill(8 - half, y, 7 + half, y, kBlack);
        if (half > 1) glass.Fill(9 - half, y, 6 + half, y, y > 8 ? kValueYellow : kWhite);
    }
    f.push_back(glass);
    Canvas target(32, 28);
    // A hex outline: the cursor around the chosen hex.
    const int hx[7] = {8, 23, 31, 23, 8, 0, 8}, hy[7] = {0, 0, 13, 27, 27, 13, 0};
    for (int i = 0; i < 6; ++i)
        target.Line(hx[i], hy[i], hx[i + 1], hy[i + 1], kValueYellow);
    f.push_back(target);
    return f;
}

std::vector<Canvas> MapButtons() {
    std::vector<Canvas> f;
    for (const char* l : {"+", "-", "<", ">", "/", "?"})
        AddButton(f, 24, 20, l, kRampGrey);
    return f;
}

std::vector<Canvas> PanelButtons() {
    std::vector<Canvas> f;
    for (const char* l : {"FIRE", "MOVE", "NEXT", "PREV", "END", "INFO", "LOS", "ZOOM"})
        AddButton(f, 48, 20, l, kRampGreen);
    return f;
}

std::vector<Canvas> MenuButtons(int w0, int h0, int groups) {
    std::vector<Canvas> f;
    for (int g = 0; g < groups; ++g)
        AddButton(f, w0 - 8 * (g % 4), h0, "");
    return f;
}

std::vector<Canvas> MenuButtons1() {
    std::vector<Canvas> f = MenuButtons(160, 24, 7);
    AddButton(f, 64, 18, "DATE");          // frames 35..39
    AddButton(f, 150, 14, "", kRampGreen); // frames 40..44: option buttons
    return f;
}

// The side panel and the message bar around the map, and action icons.
std::vector<Canvas> ActionMenu() {
    std::vector<Canvas> f;
    const char* icons[12] = {"FIRE", "MOVE", "SMOK", "ARTY", "AIR",  "LOAD",
                             "UNLD", "DIG",  "RALY", "HQ",   "WAYP", "END"};
    for (const char* name : icons) {
        Canvas c = Button(48, 48, 0, "", kRampGrey);
        c.Circle(24, 20, 12, kRampGreen + 4);
        c.TextCentred(2, 33, 45, 44, name, kBlack, gCaptionLettering);
        f.push_back(c);
    }
    Canvas page(640, 480, kClear);
    page.Bevel(534, 0, 639, 479, kRampGrey + 5, kRampGrey + 9, kRampGrey + 2);
    page.Bevel(0, 438, 533, 479, kRampGrey + 4, kRampGrey + 8, kRampGrey + 1);
    page.Fill(0, 0, 533, 17, kRampGrey + 2);
    page.Bevel(537, 398, 638, 479, kBlack, kRampGrey + 2, kRampGrey + 9, true);
    f.push_back(page);
    Canvas side(106, 480);
    side.Bevel(0, 0, 105, 479, kRampGrey + 5, kRampGrey + 9, kRampGrey + 2);
    f.push_back(side);
    return f;
}

// The darker specks of the olive steel plate over x0 <= x < x1, y0 <= y < y1;
// the pattern depends on the canvas position only, so plates match up.
void SteelSpeckles(Canvas& c, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (((x * 7 + y * 13) ^ (x * y)) % 11 == 0) c.Set(x, y, kRampKhaki + 3);
}

Canvas BackgroundTile() {
    // Riveted olive steel plate, 64 x 64, seamless when tiled.
    Canvas c(64, 64, kRampKhaki + 4);
    SteelSpeckles(c, 0, 0, 64, 64);
    c.Line(0, 0, 63, 0, kRampKhaki + 7);
    c.Line(0, 0, 0, 63, kRampKhaki + 7);
    c.Line(0, 63, 63, 63, kRampKhaki + 1);
    c.Line(63, 0, 63, 63, kRampKhaki + 1);
    for (int cy : {6, 57})
        for (int cx : {6, 57}) {
            c.Disc(cx, cy, 2, kRampKhaki + 9);
            c.Set(cx + 1, cy + 1, kRampKhaki + 1);
        }
    return c;
}

// A backdrop of the list and data screens: a dark LCD screen in a frame.
Canvas LcdBackdrop(const char* caption) {
    Canvas c(640, 480, kBlack);
    c.Bevel(0, 0, 639, 479, kRampGrey + 6, kRampGrey + 10, kRampGrey + 2);
    c.Bevel(24, 24, 615, 455, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    for (int y = 28; y < 452; y += 3)
        c.Line(28, y, 611, y, kRampGreen + 2);
    c.TextCentred(32, 458, 31 + Canvas::TextWidth(caption, gCaptionLettering), 476, caption,
                  kRampGrey + 13, gCaptionLettering);
    return c;
}

std::vector<Canvas> LcdDigits() {
    std::vector<Canvas> f;
    for (int d = 0; d < 10; ++d) {
        Canvas c(24, 40, kRampGreen + 1);
        c.SevenSegment(2, 2, 20, 36, d, kRampGreen + 14, kRampGreen + 3);
        f.push_back(c);
    }
    for (int d = 0; d < 10; ++d) {
        Canvas c(12, 20, kRampGreen + 1);
        c.SevenSegment(1, 1, 10, 18, d, kRampGreen + 14, kRampGreen + 3);
        f.push_back(c);
    }
    Canvas blank(24, 40, kRampGreen + 1);
    blank.SevenSegment(2, 2, 20, 36, -1, kRampGreen + 14, kRampGreen + 3);
    f.push_back(blank);
    return f;
}

// A nation flag of the battle sheet: three bands in colours chosen by the
// frame, with the frame number in the corner so each can be told apart.
Canvas Flag(int frame) {
    static const uint8_t kBands[] = {kRed,   kWhite,  kDarkBlue,  kDarkGreen, kValueYellow,
                                     kBlack, kOrange, kLabelCyan, kDarkRed,   kGreen};
    Canvas c(40, 26);
    const uint8_t a = kBands[frame % 10], b = kBands[(frame / 10 + 3) % 10],
                  d = kBands[(frame / 3 + 7) % 10];
    if (frame % 2) {
        c.Fill(0, 0, 13, 25, a), c.Fill(14, 0, 26, 25, b), c.Fill(27, 0, 39, 25, d);
    } else {
        c.Fill(0, 0, 39, 8, a), c.Fill(0, 9, 39, 17, b), c.Fill(0, 18, 39, 25, d);
    }
    c.Frame(0, 0, 39, 25, kBlack);
    char n[12];
    std::snprintf(n, sizeof n, "%d", frame);
    const int w = Canvas::TextWidth(n, gCaptionLettering);
    c.Fill(1, 1, w + 2, 12, kBlack);
    c.TextCentred(2, 2, w + 1, 11, n, kWhite, gCaptionLettering);
    return c;
}

// The battle button sheet: the set-up page, sliders, switches, buttons of
// five states at the frames the screens name, and the nation flags.
std::vector<Canvas> BattleSheet() {
    std::vector<Canvas> f(300, Canvas(1, 1));
    Canvas page = LcdBackdrop("BATTLE SET UP");
    f[0] = page;
    for (int i = 0; i < 5; ++i) {
        Canvas s(100, 16, kRampGrey + 3);
        s.Frame(0, 0, 99, 15, kBlack);
        s.Fill(4 + i * 20, 2, 4 + i * 20 + 11, 13, kValueYellow);
        f[std::size_t(1 + i)] = s;
    }
    Canvas human = Button(60, 20, 0, "HUMAN", kRampBlue), comp = Button(60, 20, 0, "CPU", kRampRed);
    f[6] = human;
    f[7] = comp;
    auto put5 = [&](int first, int w, int h, const char* label, uint8_t ramp) {
        for (int s = 0; s < 5; ++s)
            f[std::size_t(first + s)] = Button(w, h, s, label, ramp);
    };
    put5(8, 120, 22, "", kRampKhaki);
    put5(13, 120, 22, "", kRampGreen);
    put5(20, 100, 22, "GO ON", kRampKhaki);
    put5(25, 40, 20, "<", kRampGrey);
    put5(30, 40, 20, ">", kRampGrey);
    put5(35, 100, 18, "", kRampBlue);
    Canvas up(16, 10, kClear), down(16, 10, kClear);
    for (int y = 0; y < 8; ++y)
        up.Fill(8 - y, 1 + y, 7 + y, 1 + y, kLightGrey);
    for (int y = 0; y < 8; ++y)
        down.Fill(8 - y, 8 - y, 7 + y, 8 - y, kLightGrey);
    f[45] = up;
    f[46] = down;
    for (int k = 47; k < 100; ++k)
        f[std::size_t(k)] = Button(80, 20, k % 5, "", kRampGrey);
    for (int k = 100; k < 228; ++k)
        f[std::size_t(k)] = Flag(k);
    Canvas none(40, 26, kRampGrey + 4);
    none.Frame(0, 0, 39, 25, kBlack);
    none.Line(0, 0, 39, 25, kRed);
    none.Line(39, 0, 0, 25, kRed);
    f[228] = none;
    for (int k = 229; k < 253; ++k)
        f[std::size_t(k)] = Flag(k);
    put5(253, 120, 22, "", kRampGreen); // page buttons of the text screens
    put5(258, 140, 16, "", kRampGreen);
    for (int k = 263; k < 274; ++k)
        f[std::size_t(k)] = Button(80, 20, k % 5, "", kRampBrown);
    Canvas box(104, 20, kClear);
    box.Frame(0, 0, 103, 19, kValueYellow);
    f[274] = box;
    put5(275, 11, 12, "+", kRampGrey); // the small up and down steppers
    put5(280, 11, 12, "-", kRampGrey);
    f[285] = Button(80, 20, 4, "", kRampGrey);
    f[286] = LcdBackdrop("CAMPAIGN");
    f[287] = Canvas(640, 480, kRampBrown + 2);
    f[288] = Button(80, 20, 0, "", kRampGrey);
    Canvas on(12, 12, kClear), off(12, 12, kClear);
    on.Disc(6, 6, 5, kGreen);
    on.Circle(6, 6, 5, kBlack);
    off.Circle(6, 6, 5, kLightGrey);
    f[289] = on;
    f[290] = off;
    f[291] = Button(80, 20, 4, "", kRampGrey);
    Canvas dateBox(106, 24, kClear);
    dateBox.Bevel(0, 0, 105, 23, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    f[292] = dateBox;
    for (int k = 293; k < 300; ++k)
        f[std::size_t(k)] = Button(80, 20, k % 5, "", kRampGrey);
    // Frames no screen names yet: plain grey buttons in the five states.
    for (std::size_t k = 0; k < f.size(); ++k)
        if (f[k].w == 1) f[k] = Button(80, 20, int(k % 5), "", kRampGrey);
    return f;
}

// The main menu's backdrop: a steel plate with the game's title, the LCD
// panels of the file list (left) and of the description (right), the
// recessed status strip at the top and the plate of the command buttons.
Canvas MainMenuBackdrop() {
    Canvas c(640, 480);
    c.Bevel(0, 0, 639, 479, kRampKhaki + 4, kRampKhaki + 9, kRampKhaki + 1);
    SteelSpeckles(c, 4, 4, 636, 476);
    c.Bevel(62, 2, 575, 22, kBlack, kRampKhaki + 1, kRampKhaki + 9, true);
    const char* title = "WINZRTEVOR";
    c.TextCentred(2, 26, 641, 40, title, kBlack, gTitleLettering);
    c.TextCentred(0, 24, 639, 38, title, kValueYellow, gTitleLettering);
    auto lcd = [&](int x0, int y0, int x1, int y1) {
        c.Bevel(x0 - 4, y0 - 4, x1 + 4, y1 + 4, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
        c.Bevel(x0, y0, x1, y1, kRampGreen + 1, kRampGreen + 3, kBlack, true);
        for (int y = y0 + 3; y < y1 - 2; y += 3)
            c.Line(x0 + 3, y, x1 - 3, y, kRampGreen + 2);
    };
    lcd(80, 46, 330, 340);
    lcd(340, 46, 590, 340);
    c.Bevel(46, 346, 592, 443, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    for (int cx : {12, 627})
        for (int cy : {12, 467}) {
            c.Disc(cx, cy, 3, kRampKhaki + 9);
            c.Set(cx + 1, cy + 1, kRampKhaki + 1);
        }
    return c;
}

} // namespace

bool GenerateSprites(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    if (!LoadLettering(sourceDir, "zrfont1", gCaptionLettering, error) ||
        !LoadLettering(sourceDir, "title", gTitleLettering, error))
        return false;
    const fs::path g = out / "game data/graphics";
    bool ok = Write(g, "mouse.shp", Cursors());
    ok = Write(g, "mbmuz.shp", MapButtons()) && ok;
    ok = Write(g, "pzbut.shp", PanelButtons()) && ok;
    ok = Write(g, "menubut1.shp", MenuButtons1()) && ok;
    ok = Write(g, "menubut2.shp", MenuButtons(120, 20, 2)) && ok;
    ok = Write(g, "menubut3.shp", MenuButtons(56, 16, 2)) && ok;
    ok = Write(g, "actmenu.shp", ActionMenu()) && ok;
    ok = Write(g, "Background.shp", {BackgroundTile()}) && ok;
    ok = Write(g, "lcddigit.shp", LcdDigits()) && ok;
    ok = Write(g, "Battle.shp", BattleSheet()) && ok;
    // The main menu: its command buttons in the five states and its backdrop.
    std::vector<Canvas> vexopen;
    AddButton(vexopen, 124, 28, "", kRampKhaki);
    ok = Write(g, "vexopen.shp", vexopen) && ok;
    ok = Write(g, "BIGLCD6.SHP", {MainMenuBackdrop()}) && ok;
    for (const char* n :
         {"BIGLCD", "BIGLCD3", "BIGLCD5", "BIGLCD7", "BIGLCD9", "BIGLCD10", "BIGLCD12"})
        ok = Write(g, (std::string(n) + ".SHP").c_str(), {LcdBackdrop("")}) && ok;
    if (!ok) error = "cannot write the interface sprites";
    return ok;
}
