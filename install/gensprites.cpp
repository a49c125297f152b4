// The interface sprite archives of the starter installation, drawn in code:
// cursors, buttons in their five states, panels, LCD backdrops and digits,
// the background tile and the battle button sheet. Captions are lettered in
// the game's button font and the title in its own lettering, both read from
// the font sources.
#include "install/artcanvas.h"
#include "install/genbadges.h"
#include "install/gendeployicons.h"
#include "install/generators.h"
#include "install/genflags.h"
#include "install/genhqbuttons.h"
#include "install/geninfobackdrops.h"
#include "install/genplannerbuttons.h"
#include "install/genreportbackdrop.h"
#include "install/genscenariolist.h"
#include "install/genunitdatabackdrop.h"
#include "install/genwaypointbuttons.h"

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
zr::FontSource gValueLettering;

// The columns of a button's frame and bevel on either side of its caption.
constexpr int kBevelColumns = 3;

bool Write(const fs::path& dir, const char* name, const std::vector<Canvas>& frames) {
    std::string error;
    if (!WriteCanvasArchive(dir / name, frames, error)) {
        std::fprintf(stderr, "zr_mkinstall: %s: %s\n", name, error.c_str());
        return false;
    }
    return true;
}

// One button in state 0 normal, 1 hovered, 2 pressed, 3 selected and
// hovered, 4 label; `label` centred, one pixel lower right when pressed, in
// the value font when the caption font would reach over the bevel.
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
        const bool fits = Canvas::TextWidth(label, gCaptionLettering) <= w - 2 * kBevelColumns;
        c.TextCentred(in, in, w - 1 + in, h - 1 + in, label, state == 4 ? kLabelCyan : kBlack,
                      fits ? gCaptionLettering : gValueLettering);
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
    AddBuildMenuIcons(f);
    AddWayPointButtons(f);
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
    NarrowCommandButtons(f);
    AddPlannerMenuButtons(f);
    return f;
}

// "menubut3.shp": two plain buttons (frames 0..9); the mission planner's
// shift (10..14) and cluster-munition (15..19) row buttons; and the air zone
// arrows (20..49), pointing east, south-east, west, south-west, north-west
// and north-east, the way an aircraft enters or leaves the map there.
std::vector<Canvas> MenuButtons3() {
    std::vector<Canvas> f = MenuButtons(56, 16, 2);
    // Chosen (states 2 and 3), a button turns from green to orange.
    for (const char* label : {"SH", "CL"})
        for (int s = 0; s < 5; ++s)
            f.push_back(Button(24, 14, s, label, s == 2 || s == 3 ? kRampRed : kRampGreen));
    const int arrows[6][2] = {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}, {-1, -1}, {1, -1}};
    constexpr int kSize = 15, kMid = kSize / 2;
    for (const auto& a : arrows)
        for (int s = 0; s < 5; ++s) {
            Canvas c = Button(kSize, kSize, s, "", s == 2 || s == 3 ? kRampRed : kRampGrey);
            const int dx = a[0], dy = a[1];
            const int reach = dx && dy ? 4 : 5;
            const int tipX = kMid + dx * reach, tipY = kMid + dy * reach;
            const uint8_t ink = s == 4 ? kLabelCyan : kBlack;
            c.Line(kMid - dx * reach, kMid - dy * reach, tipX, tipY, ink);
            // The head: two strokes back from the tip, either side of the shaft.
            c.Line(tipX, tipY, tipX - 3 * dx - 3 * dy, tipY - 3 * dy + 3 * dx, ink);
            c.Line(tipX, tipY, tipX - 3 * dx + 3 * dy, tipY - 3 * dy - 3 * dx, ink);
            f.push_back(c);
        }
    return f;
}

// The side panel and the message bar around the map, the action icons, and
// in frames 6 to 9 the experience badges, green to elite.
std::vector<Canvas> ActionMenu() {
    std::vector<Canvas> f;
    constexpr int kFirstBadgeFrame = 6;
    const char* icons[12] = {"FIRE",  "MOVE",  "SMOK",  "ARTY",  "AIR",  "LOAD",
                             nullptr, nullptr, nullptr, nullptr, "WAYP", "END"};
    for (int k = 0; k < 12; ++k) {
        if (!icons[k]) {
            f.push_back(ExperienceBadge(k - kFirstBadgeFrame));
            continue;
        }
        Canvas c = Button(48, 48, 0, "", kRampGrey);
        c.Circle(24, 20, 12, kRampGreen + 4);
        c.TextCentred(2, 33, 45, 44, icons[k], kBlack, gCaptionLettering);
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

// The frames of the text viewer's buttons and arrows (Go On 20, previous
// page 25, next page 30, the arrows 45 and 46), which the flag states leave.
bool IsTextViewerFrame(int frame) {
    return (frame >= 20 && frame <= 34) || frame == 45 || frame == 46;
}

// The picture moved down by `dy` rows in a taller clear canvas.
Canvas Below(const Canvas& picture, int dy) {
    Canvas c(picture.w, picture.h + dy, kClear);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x)
            c.Set(x, y + dy, picture.Get(x, y));
    return c;
}

// A steel plate page of 640 x 480 with the recessed status strip at the top.
Canvas SteelPage() {
    Canvas c(640, 480);
    c.Bevel(0, 0, 639, 479, kRampKhaki + 4, kRampKhaki + 9, kRampKhaki + 1);
    SteelSpeckles(c, 4, 4, 636, 476);
    c.Bevel(62, 2, 575, 22, kBlack, kRampKhaki + 1, kRampKhaki + 9, true);
    for (int cx : {12, 627})
        for (int cy : {12, 467}) {
            c.Disc(cx, cy, 3, kRampKhaki + 9);
            c.Set(cx + 1, cy + 1, kRampKhaki + 1);
        }
    return c;
}

// A recessed panel of the plate.
void Recess(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0, y0, x1, y1, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
}

// The battle set-up page: the nation panel, and below it the panels of the
// map, the players and mission, and the date and commands.
// The page carries no title: the map editor's menu stands on it too.
Canvas BattleSetupPage() {
    Canvas c = SteelPage();
    c.Bevel(60, 66, 580, 202, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(66, 72, 574, 196, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    Recess(c, 28, 272, 224, 470);
    Recess(c, 228, 244, 410, 470);
    Recess(c, 414, 280, 612, 470);
    return c;
}

// The preferences sheet: frame 0 the page, 1 and 2 the switch off and on,
// 3 the value box, 4 the decrease and 9 the increase button, 14..18 the
// level gauge at 0..4, 19 the enter-a-number button, 24 EXIT; each button
// with its four states.
std::vector<Canvas> PreferenceSheet() {
    std::vector<Canvas> f;
    Canvas page = SteelPage();
    Recess(page, 28, 34, 326, 330);
    Recess(page, 330, 34, 612, 316);
    Recess(page, 28, 334, 334, 458);
    Recess(page, 338, 320, 612, 458);
    f.push_back(page);
    for (int on = 0; on < 2; ++on) {
        Canvas sw(72, 30, kClear);
        sw.Bevel(0, 0, 71, 29, kRampGrey + 5, kRampGrey + 10, kRampGrey + 1);
        sw.Bevel(6, 6, 65, 23, kBlack, kRampGrey + 1, kRampGrey + 8, true);
        const int x0 = on ? 36 : 8;
        sw.Bevel(x0, 8, x0 + 27, 21, on ? kRampGreen + 11 : kRampRed + 6,
                 on ? kRampGreen + 15 : kRampRed + 10, on ? kRampGreen + 5 : kRampRed + 2);
        sw.TextCentred(on ? 8 : 36, 8, on ? 35 : 63, 21, on ? "ON" : "OFF", kRampGrey + 12,
                       gCaptionLettering);
        f.push_back(sw);
    }
    Canvas box(44, 16, kClear);
    box.Bevel(0, 0, 43, 15, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    f.push_back(box);
    AddButton(f, 16, 16, "-", kRampGrey);
    AddButton(f, 16, 16, "+", kRampGrey);
    for (int level = 0; level < 5; ++level) {
        Canvas g(64, 20, kClear);
        g.Bevel(0, 0, 63, 19, kRampGrey + 5, kRampGrey + 10, kRampGrey + 1);
        g.TextCentred(1, 1, 12, 18, "-", kBlack, gCaptionLettering);
        g.TextCentred(51, 1, 62, 18, "+", kBlack, gCaptionLettering);
        for (int k = 0; k < 4; ++k) {
            const int x = 15 + k * 9;
            g.Fill(x, 15 - 3 * k, x + 6, 16, k < level ? kRampGreen + 13 : kRampGreen + 2);
        }
        f.push_back(g);
    }
    AddButton(f, 16, 16, "#", kRampBlue);
    AddButton(f, 100, 24, "", kRampKhaki);
    return f;
}

// The set-up screen's title (frame 620), drawn over the page at (0, 22).
Canvas BattleSetupTitle() {
    Canvas c(640, 20, kClear);
    c.TextCentred(0, 4, 639, 18, "BATTLE SET UP", kBlack, gTitleLettering);
    c.TextCentred(0, 2, 639, 16, "BATTLE SET UP", kValueYellow, gTitleLettering);
    return c;
}

// The battle button sheet: the set-up page and its title, sliders, switches,
// buttons of five states at the frames the screens name, and the nation
// flags.
std::vector<Canvas> BattleSheet() {
    std::vector<Canvas> f(300, Canvas(1, 1));
    f[0] = BattleSetupPage();
    // The mission slider: five stops, the knob on the chosen one.
    for (int i = 0; i < 5; ++i) {
        Canvas s(171, 31, kClear);
        s.Bevel(0, 8, 170, 22, kRampGrey + 3, kRampGrey + 1, kRampGrey + 8, true);
        for (int k = 0; k < 5; ++k)
            s.Fill(17 + k * 34, 12, 18 + k * 34, 18, kRampGrey + 10);
        s.Bevel(4 + i * 34, 1, 30 + i * 34, 29, kRampKhaki + 9, kRampKhaki + 13, kRampKhaki + 4);
        s.Fill(16 + i * 34, 6, 18 + i * 34, 24, kRampKhaki + 5);
        f[std::size_t(1 + i)] = s;
    }
    // The switches leave their top rows clear for the headings above them.
    Canvas human = Below(Button(71, 25, 0, "HUMAN", kRampBlue), 3),
           comp = Below(Button(71, 25, 0, "COMPUTER", kRampRed), 3);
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
    for (int st = 0; st < 5; ++st)      // option buttons, below their headings
        f[std::size_t(258 + st)] = Below(Button(78, 14, st, "", kRampGreen), 2);
    for (int k = 263; k < 274; ++k)
        f[std::size_t(k)] = Button(80, 20, k % 5, "", kRampBrown);
    Canvas box(31, 26, kClear);
    box.Bevel(0, 0, 30, 25, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    f[274] = box;
    put5(275, 11, 12, "+", kRampGrey); // the small up and down steppers
    put5(280, 11, 12, "-", kRampGrey);
    Canvas countBox(48, 24, kClear); // the long campaign set-up's battle count
    countBox.Bevel(0, 0, 47, 23, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    f[285] = countBox;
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
    DrawNationFlags(f, IsTextViewerFrame);
    // The title stands beyond the last flag frame (insignia 104's, 602..606).
    constexpr std::size_t kTitleFrame = 620;
    if (f.size() <= kTitleFrame) f.resize(kTitleFrame + 1, Canvas(1, 1));
    f[kTitleFrame] = BattleSetupTitle();
    // Frames no screen names yet: plain grey buttons in the five states.
    for (std::size_t k = 0; k < f.size(); ++k)
        if (f[k].w == 1) f[k] = Button(80, 20, int(k % 5), "", kRampGrey);
    return f;
}

// The main menu's backdrop: a steel plate with the game's title, the LCD
// panels of the file list (left) and of the description (right), the
// recessed status strip at the top and the plate of the command buttons.
Canvas MainMenuBackdrop() {
    Canvas c = SteelPage();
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
    return c;
}

// The purchase screens' button sheet: category and command buttons (frame
// 5), the information button (15), the small paging and data buttons (20)
// and the rows of the formation list and the option buttons (40), each in
// the five states; the captions are lettered by the screens.
std::vector<Canvas> PurchaseButtonSheet() {
    std::vector<Canvas> f;
    for (int k = 0; k < 45; ++k)
        f.push_back(Button(80, 20, k % 5, "", kRampGrey));
    auto put5 = [&](int first, int w, int h, uint8_t ramp) {
        for (int st = 0; st < 5; ++st)
            f[std::size_t(first + st)] = Button(w, h, st, "", ramp);
    };
    put5(5, 94, 25, kRampKhaki);
    put5(15, 110, 15, kRampBlue);
    put5(20, 100, 15, kRampGreen);
    put5(40, 180, 13, kRampBrown);
    AddHqMenuButtons(f);
    return f;
}

// A recessed green display of the purchase pages, with scan lines.
void PurchaseLcd(Canvas& c, int x0, int y0, int x1, int y1) {
    c.Bevel(x0 - 3, y0 - 3, x1 + 3, y1 + 3, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    c.Bevel(x0, y0, x1, y1, kRampGreen + 1, kRampGreen + 3, kBlack, true);
    for (int y = y0 + 3; y < y1 - 2; y += 3)
        c.Line(x0 + 2, y, x1 - 2, y, kRampGreen + 2);
}

// The steel page the purchase screens stand on, with the display of the
// unit list on the right.
Canvas PurchasePlate() {
    Canvas c = SteelPage();
    PurchaseLcd(c, 471, 30, 632, 456);
    return c;
}

// The purchase screen: the formation list on the left, the photograph of
// the hovered formation, the points display, the plates of the category
// and option buttons, and the force totals.
Canvas PurchasePage() {
    Canvas c = PurchasePlate();
    PurchaseLcd(c, 44, 32, 237, 448);
    PurchaseLcd(c, 252, 44, 418, 129);
    PurchaseLcd(c, 242, 130, 462, 163);
    c.Bevel(236, 164, 466, 254, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    c.Bevel(252, 256, 444, 356, kRampKhaki + 3, kRampKhaki + 1, kRampKhaki + 8, true);
    PurchaseLcd(c, 270, 398, 420, 442);
    return c;
}

// The buy list: the alternatives on the left, the formation's particulars
// with its work list, photograph and data page in the middle.
Canvas BuyListPage() {
    Canvas c = PurchasePlate();
    PurchaseLcd(c, 28, 62, 248, 456);
    PurchaseLcd(c, 256, 30, 465, 456);
    return c;
}

// The change unit menu: the unit types on the left, the photograph's frame
// and the data page in the middle.
Canvas ChangeUnitPage() {
    Canvas c = PurchasePlate();
    PurchaseLcd(c, 30, 34, 236, 392);
    PurchaseLcd(c, 240, 108, 462, 356);
    return c;
}

// The plate of the battle's menus, shared with the allies screen: one
// large display framed in the steel page, on which each screen places its
// photographs, flags and buttons, and below it the recessed strip of the
// command buttons and the password line. The screens print their own titles.
Canvas MenuPlate() {
    Canvas c = SteelPage();
    c.Bevel(30, 40, 609, 389, kRampGrey + 6, kRampGrey + 11, kRampGrey + 2);
    PurchaseLcd(c, 36, 46, 603, 383);
    Recess(c, 30, 394, 609, 446);
    for (int x : {40, 596})
        for (int y : {402, 437}) {
            c.Disc(x, y, 2, kRampKhaki + 9);
            c.Set(x + 1, y + 1, kRampKhaki + 1);
        }
    return c;
}

} // namespace

bool GenerateSprites(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    if (!LoadLettering(sourceDir, "zrfont1", gCaptionLettering, error) ||
        !LoadLettering(sourceDir, "zrfont4", gValueLettering, error) ||
        !LoadLettering(sourceDir, "title", gTitleLettering, error))
        return false;
    const fs::path g = out / "game data/graphics";
    bool ok = Write(g, "mouse.shp", Cursors());
    ok = Write(g, "mbmuz.shp", MapButtons()) && ok;
    ok = Write(g, "pzbut.shp", PanelButtons()) && ok;
    ok = Write(g, "menubut1.shp", MenuButtons1()) && ok;
    ok = Write(g, "menubut2.shp", MenuButtons(120, 20, 2)) && ok;
    ok = Write(g, "menubut3.shp", MenuButtons3()) && ok;
    ok = Write(g, "actmenu.shp", ActionMenu()) && ok;
    ok = Write(g, "Background.shp", {BackgroundTile()}) && ok;
    ok = Write(g, "lcddigit.shp", LcdDigits()) && ok;
    ok = Write(g, "Battle.shp", BattleSheet()) && ok;
    ok = Write(g, "pref.shp", PreferenceSheet()) && ok;
    ok = Write(g, "batbut.shp", PurchaseButtonSheet()) && ok;
    ok = Write(g, "BIGLCD8B.SHP", {PurchasePage()}) && ok;
    ok = Write(g, "BIGLCD8.SHP", {BuyListPage()}) && ok;
    ok = Write(g, "BIGLCD4.SHP", {ChangeUnitPage()}) && ok;
    ok = Write(g, "BIGLCD2.SHP", {MenuPlate()}) && ok;
    // The main menu: its command buttons in the five states and its backdrop.
    std::vector<Canvas> vexopen;
    AddButton(vexopen, 124, 28, "", kRampKhaki);
    ok = Write(g, "vexopen.shp", vexopen) && ok;
    ok = Write(g, "BIGLCD6.SHP", {MainMenuBackdrop()}) && ok;
    // The information screens' backdrops, each on its own line.
    ok = Write(g, "BIGLCD.SHP", {PhotoColumnsBackdrop()}) && ok;
    ok = Write(g, "BIGLCD3.SHP", {EncyclopaediaBackdrop()}) && ok;
    ok = Write(g, "BIGLCD5.SHP", {LcdBackdrop("")}) && ok;
    ok = Write(g, "BIGLCD9.SHP", {UnitInfoBackdrop()}) && ok;
    ok = Write(g, "BIGLCD10.SHP", {UnitDataBackdrop()}) && ok;
    ok = Write(g, "BIGLCD12.SHP", {ScenarioListBackdrop()}) && ok;
    ok = Write(g, "BIGLCD7.SHP", {BattleReportBackdrop()}) && ok;
    ok = Write(g, "BIGLCD11.SHP", {CampaignSummaryBackdrop()}) && ok;
    if (!ok) error = "cannot write the interface sprites";
    return ok;
}
