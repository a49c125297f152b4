/*
 * Writes a settings file, two captioned pictures and a help page into one output folder. The
 * pictures are painted as palette indices on a canvas, lettered with fonts loaded from the source
 * folder, and saved together with a palette built here. Work stops at the first failure with a
 * message for the caller, and files already written stay in place.
 */
#include "install/genrosterixfiles.h"

#include "common/ini.h"
#include "common/pngfile.h"
#include "common/safefile.h"
#include "data/unitclass.h"
#include "install/artcanvas.h"
#include "install/generators.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starter {

namespace {

// The pictures' own palette: a dusk sky, hills, dark steel, and the yellow
// and lime of the about box's captions.
enum : uint8_t { kSky = 0, kHill = 16, kSteel = 32, kInk = 48, kYellow = 49, kLime = 50 };

std::vector<zr::PaletteEntry> PicturePalette() {
    std::vector<zr::PaletteEntry> p(256, zr::PaletteEntry{0, 0, 0});
    // Each ramp runs from dark to light over 16 entries, and the highest value reached, 90 + 15 *
    // 8 = 210, fits a byte. Entries from 51 on stay black.
    for (int i = 0; i < 16; ++i) {
        p[kSky + i] = {uint8_t(40 + i * 9), uint8_t(50 + i * 8), uint8_t(90 + i * 8)};
        p[kHill + i] = {uint8_t(30 + i * 5), uint8_t(45 + i * 6), uint8_t(25 + i * 3)};
        p[kSteel + i] = {uint8_t(35 + i * 6), uint8_t(38 + i * 6), uint8_t(36 + i * 5)};
    }
    p[kInk] = {250, 250, 240};
    p[kYellow] = {255, 230, 60};
    p[kLime] = {120, 255, 80};
    return p;
}

// A landscape at dusk with a tank on the ridge: sky bands, two hill lines,
// and a hull, turret and gun in dark steel.
art::Canvas DrawScene(int w, int h) {
    art::Canvas c(w, h, kSky);
    // The sky is lightest at the top: with h = 480, row 0 gets shade 15 and row 479 gets 15 - 14 =
    // 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.Set(x, y, uint8_t(kSky + 15 - y * 15 / h));
    for (int x = 0; x < w; ++x) {
        // The waves have fixed pixel heights, so the far line strays at most 20 rows and the near
        // one 18. At h = 480 that is 268..308 against 342..378, so the lines never cross. The near
        // hill is painted second, in darker shades, and covers the far one.
        const int far = h * 3 / 5 + int(12 * std::sin(x / 37.0) + 8 * std::sin(x / 13.0));
        const int near = h * 3 / 4 + int(18 * std::sin(x / 61.0 + 1));
        for (int y = far; y < h; ++y)
            c.Set(x, y, uint8_t(kHill + 6 + (y - far) * 6 / h));
        for (int y = near; y < h; ++y)
            c.Set(x, y, uint8_t(kHill + 2 + (y - near) * 8 / h));
    }
    // The unit s scales the tank with the width: 640 gives 4 and 563 gives 3. The lower limit of 1
    // keeps its shape on canvases narrower than 160.
    const int tx = w * 3 / 5, ty = h * 3 / 4 - 10, s = std::max(1, w / 160);
    c.Fill(tx - 30 * s, ty - 8 * s, tx + 30 * s, ty + 4 * s, kSteel + 4);
    c.Fill(tx - 34 * s, ty + 4 * s, tx + 34 * s, ty + 10 * s, kSteel + 1);
    // Seven wheels, painted after the track so they show on it; their diameter of 6 * s equals the
    // track's height.
    for (int k = -3; k <= 3; ++k)
        c.Disc(tx + k * 9 * s, ty + 7 * s, 3 * s, kSteel + 8);
    c.Fill(tx - 14 * s, ty - 18 * s, tx + 12 * s, ty - 8 * s, kSteel + 6);
    c.Fill(tx + 12 * s, ty - 15 * s, tx + 48 * s, ty - 12 * s, kSteel + 3);
    return c;
}

bool WritePicture(const art::Canvas& c, const std::filesystem::path& file) {
    zr::IndexedImage image;
    image.width = c.w;
    image.height = c.h;
    // The pixels are indices into PicturePalette, so the scene must be drawn with this file's
    // colour names, not those of the art ramps.
    image.pixels = c.px;
    image.palette = PicturePalette();
    return zr::WritePng(file, image);
}

bool WriteIni(const std::filesystem::path& ini) {
    // Key by key, so the sections other programs write stay as they are; the
    // 256 class names go in as one update of the file.
    if (!zr::IniWriteInt(ini, "Rosterix", "TransparentColour", 240) ||
        !zr::IniWriteInt(ini, "Rosterix", "Hints", 1) ||
        !zr::IniWriteInt(ini, "Rosterix", "HintDelay", 1))
        return false;
    // Load only after the three writes above: the document is saved back whole, and one read
    // earlier would lack those keys.
    zr::IniDocument doc = zr::IniLoad(ini);
    for (int c = 0; c < kUnitClasses; ++c)
        doc.Set("UnitClassNames", "UnitClass" + std::to_string(c), UnitClassName[c]);
    return zr::IniSave(ini, doc);
}

} // namespace

bool GenerateRosterixFiles(const std::filesystem::path& sourceDir,
                           const std::filesystem::path& outDir, std::string& error) {
    const std::filesystem::path folder = outDir / "rosterix";
    std::error_code ec;
    // The error code keeps a file system error from throwing; it is not examined, so the writes
    // below have to report the failure.
    std::filesystem::create_directories(folder, ec);
    if (!WriteIni(folder / "qztevor.ini")) {
        error = "cannot write rosterix/qztevor.ini";
        return false;
    }
    // LoadLettering receives error itself, so no message is set here.
    zr::FontSource title, caption;
    if (!LoadLettering(sourceDir, "title", title, error) ||
        !LoadLettering(sourceDir, "zrfont1", caption, error))
        return false;
    art::Canvas splash = DrawScene(640, 480);
    splash.TextCentred(0, 40, 639, 120, "ROSTERIX", kYellow, title);
    splash.TextCentred(0, 130, 639, 160, "Order of battle editor for WinZrTevor", kInk, caption);
    art::Canvas about = DrawScene(563, 356);
    about.TextCentred(0, 30, 562, 90, "ROSTERIX", kYellow, title);
    if (!WritePicture(splash, folder / "splash.png") ||
        !WritePicture(about, folder / "about.png")) {
        error = "cannot write the Rosterix pictures";
        return false;
    }
    // The result is tested before it is dereferenced; a failed read and a failed write give the
    // same message.
    const auto help = zr::ReadFileBytes(sourceDir / "text" / "QzzrtevorHelp.htm", 1 << 20);
    if (!help || !zr::WriteFileAtomic(folder / "QzzrtevorHelp.htm", *help)) {
        error = "cannot copy the Rosterix help page";
        return false;
    }
    return true;
}

} // namespace starter
