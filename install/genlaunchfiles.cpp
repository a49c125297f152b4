/*
 * Fills the launcher's part of an installation: ninety nation names in a settings file, a copy of
 * the orders of battle as the default set, four pictures and two manual pages.
 * GenerateLauncherFiles makes the folders first, then runs the writers in turn; the first failure
 * stops it with a message, and files already written stay. The pictures need no source art: a
 * Picture is painted back to front through its drawing methods, later shapes covering earlier
 * ones, and WriteJpeg then encodes it.
 */
#include "install/genlaunchfiles.h"

#include "common/ini.h"
#include "common/safefile.h"
#include "install/oobsource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace starter {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Each channel moves linearly from a to b, with t held to 0..1 so that a value outside gives one
// of the two colours unchanged. Channels 34 and 236 at t = 0.5 give 135.
Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// A 24-bit picture drawn in code for the launcher's tabs.
class Picture {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    Picture() : pixels_(std::size_t(kWidth) * kHeight, Rgb{0, 0, 0}) {}

    // Points off the picture are dropped here, so the shapes below may run over its edges without
    // clipping themselves.
    void Set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[std::size_t(y) * kWidth + x] = c;
    }
    // The caller must keep x and y inside the picture: Blend tests them first, and WriteJpeg loops
    // over the exact size.
    Rgb Get(int x, int y) const { return pixels_[std::size_t(y) * kWidth + x]; }
    void Blend(int x, int y, Rgb c, double alpha) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) Set(x, y, Mix(Get(x, y), c, alpha));
    }
    // A vertical gradient over rows y0..y1.
    void Gradient(int y0, int y1, Rgb top, Rgb bottom) {
        // Row y1 is not painted. Dividing by the row count less one gives the last row exactly
        // `bottom` (399 / 399 for 400 rows), and the max keeps a single row from dividing by zero.
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x)
                Set(x, y, Mix(top, bottom, double(y - y0) / std::max(1, y1 - y0 - 1)));
    }
    void Rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y, c);
    }
    // The edge is softened by coverage, measured from the pixel's centre: with radius 5.5 a pixel
    // at distance 5 is solid, at 5.5 half blended and at 6 untouched. The extra pixel around the
    // box keeps truncation from cutting off that soft rim.
    void Disc(double cx, double cy, double radius, Rgb c) {
        for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
            for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d < radius + 0.5) Blend(x, y, c, std::min(1.0, radius + 0.5 - d));
            }
    }
    // A filled polygon by the even-odd rule, sampled at pixel centres.
    void Polygon(const std::vector<std::pair<double, double>>& points, Rgb c) {
        for (int y = 0; y < kHeight; ++y) {
            const double sy = y + 0.5;
            std::vector<double> xs;
            for (std::size_t i = 0; i < points.size(); ++i) {
                auto [x0, y0] = points[i];
                auto [x1, y1] = points[(i + 1) % points.size()];
                // One end of an edge counts and the other does not, so a corner lying exactly on
                // the sample row is not counted twice where the outline passes through it.
                // Horizontal edges fail both tests, which also keeps y1 - y0 from being zero in
                // the division.
                if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
                    xs.push_back(x0 + (sy - y0) * (x1 - x0) / (y1 - y0));
            }
            std::sort(xs.begin(), xs.end());
            // Sorted crossings pair up as entry and exit. A pixel is filled when its centre lies
            // between them: crossings at 10.2 and 13.7 fill pixels 10 to 13.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = int(std::ceil(xs[i] - 0.5)); x < int(std::ceil(xs[i + 1] - 0.5)); ++x)
                    Set(x, y, c);
        }
    }
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c) {
        // Two stamps per pixel of length leave no gaps, and the added one keeps a line of zero
        // length from dividing by zero.
        const int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            // The round brush is tested against width / 2 + 0.25: width 1 stamps a single pixel,
            // width 2 a plus of five pixels and width 3 a full 3 by 3 block.
            for (int dy = -int(width); dy <= int(width); ++dy)
                for (int dx = -int(width); dx <= int(width); ++dx)
                    if (std::hypot(dx, dy) <= width / 2 + 0.25) Set(int(x) + dx, int(y) + dy, c);
        }
    }
    // A ridge line across the picture, filled below with `c`.
    void Ridge(double base, double a1, double f1, double a2, double f2, Rgb c) {
        // Everything from the wave down to the bottom edge is overpainted, so ridges must be drawn
        // from the farthest to the nearest.
        for (int x = 0; x < kWidth; ++x) {
            const double top = base + a1 * std::sin(x * f1) + a2 * std::sin(x * f2 + 1.3);
            for (int y = int(top); y < kHeight; ++y)
                Set(x, y, c);
        }
    }

    const std::vector<Rgb>& Pixels() const { return pixels_; }

  private:
    std::vector<Rgb> pixels_;
};

// A tank seen from the side, facing right, its tracks on `ground`.
void DrawTank(Picture& p, double x, double ground, double scale, Rgb body, Rgb dark) {
    // Turns tank units, with y counted upwards from the ground, into picture pixels, where y grows
    // downwards. At x 24, ground 290 and scale 2, the point (16, 22) lands on (56, 246).
    auto s = [&](double dx, double dy) { return std::pair{x + dx * scale, ground - dy * scale}; };
    p.Polygon({s(0, 4), s(6, 0), s(54, 0), s(60, 4), s(56, 12), s(4, 12)}, dark);
    for (int w = 0; w < 6; ++w)
        p.Disc(x + (8 + w * 8.8) * scale, ground - 5 * scale, 3.6 * scale, Mix(dark, body, 0.35));
    p.Polygon({s(2, 12), s(58, 12), s(62, 18), s(52, 22), s(6, 22), s(0, 17)}, body);
    p.Polygon({s(16, 22), s(42, 22), s(46, 30), s(36, 34), s(20, 34), s(14, 28)}, body);
    p.Line(x + 44 * scale, ground - 28 * scale, x + 82 * scale, ground - 28.5 * scale, 2.2 * scale,
           dark);
    p.Rect(int(x + 24 * scale), int(ground - 38 * scale), int(x + 32 * scale),
           int(ground - 34 * scale), dark);
}

// Main: a tank on a ridge against the evening sky.
Picture MainPicture() {
    Picture p;
    p.Gradient(0, Picture::kHeight, {34, 44, 86}, {236, 150, 74});
    p.Disc(150, 200, 30, {250, 214, 140});
    p.Ridge(250, 14, 0.011, 6, 0.031, {92, 84, 88});
    p.Ridge(282, 10, 0.017, 4, 0.047, {62, 64, 50});
    // Drawn after the ridge it stands on and before the nearest one, whose crest stays at row 309
    // or lower and so clears the tracks at 290.
    DrawTank(p, 24, 290, 2.0, {38, 42, 32}, {24, 26, 20});
    p.Ridge(318, 6, 0.023, 3, 0.061, {40, 44, 32});
    // A line of poplars on the far ridge.
    for (int k = 0; k < 7; ++k) {
        // The tops cycle through rows 226, 220 and 214. The feet at 262 lie above the highest
        // point the middle ridge can reach, 282 - 14 = 268, so painting the trees last does not
        // cover it.
        const double tx = 330 + k * 26;
        p.Polygon({{tx, 262.0}, {tx + 5, 226.0 - (k % 3) * 6}, {tx + 10, 262.0}}, {60, 62, 60});
    }
    return p;
}

// Misc: a campaign map of hexes with a river, woods and a road.
Picture MiscPicture() {
    Picture p;
    p.Gradient(0, Picture::kHeight, {226, 214, 176}, {196, 180, 136});
    const Rgb grid{150, 132, 96}, wood{86, 118, 64}, river{70, 110, 160}, road{140, 96, 60};
    // r runs from a hex's centre to a corner and w is the width across its flat sides, about 38
    // pixels; rows are 1.5 r = 33 pixels apart so that neighbours interlock.
    const double r = 22, w = r * std::sqrt(3.0);
    for (int row = -1; row < 13; ++row)
        for (int col = -1; col < 15; ++col) {
            // Odd rows shift by half a hex. Row -1 shifts too, since -1 % 2 is -1 and not zero.
            const double cx = col * w + (row % 2 ? w / 2 : 0), cy = row * r * 1.5;
            // A fixed scatter instead of random numbers, so the map comes out the same on each
            // run. Row 0, column 0 gives 7 and stays open; column 1 gives 24 % 11 = 2 and is
            // wooded.
            const unsigned h = unsigned(row * 31 + col * 17 + 7) % 11;
            if (h < 3) {
                for (int t = 0; t < 4; ++t)
                    p.Disc(cx - 7 + (t % 2) * 12, cy - 5 + (t / 2) * 10, 5.5, wood);
            }
            for (int k = 0; k < 6; ++k) {
                const double a0 = M_PI / 6 + k * M_PI / 3, a1 = a0 + M_PI / 3;
                p.Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                       cy + r * std::sin(a1), 1, grid);
            }
        }
    // Drawn over the finished grid, one short stroke per column; the road follows so that it
    // crosses on top of the water.
    for (int x = 0; x < Picture::kWidth; ++x) {
        const double y = 200 + 60 * std::sin(x * 0.012) + 12 * std::sin(x * 0.041);
        p.Line(x, y, x + 1, y, 7, river);
    }
    p.Line(40, 20, 220, 380, 3, road);
    p.Line(220, 380, 560, 300, 3, road);
    return p;
}

// Utilities: a workshop drawing of a tank on blueprint paper.
Picture UtilitiesPicture() {
    Picture p;
    p.Gradient(0, Picture::kHeight, {30, 70, 130}, {20, 50, 104});
    const Rgb fine{60, 100, 160}, ink{226, 236, 250};
    for (int x = 0; x < Picture::kWidth; x += 20)
        p.Line(x, 0, x, Picture::kHeight, 1, fine);
    for (int y = 0; y < Picture::kHeight; y += 20)
        p.Line(0, y, Picture::kWidth, y, 1, fine);
    // The outline: hull, wheels, turret, gun and dimension lines.
    const double gx = 110, gy = 200, s = 4;
    // The same tank units as in DrawTank, at four pixels a unit, so the two outlines share their
    // coordinates.
    auto pt = [&](double dx, double dy) { return std::pair{gx + dx * s, gy - dy * s}; };
    const std::vector<std::pair<double, double>> hull = {
        pt(0, 4), pt(6, 0), pt(54, 0), pt(60, 4), pt(62, 18), pt(52, 22), pt(6, 22), pt(0, 17)};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        auto [x0, y0] = hull[i];
        // The modulo joins the last corner back to the first and closes the outline.
        auto [x1, y1] = hull[(i + 1) % hull.size()];
        p.Line(x0, y0, x1, y1, 2, ink);
    }
    for (int wgt = 0; wgt < 6; ++wgt)
        for (int k = 0; k < 36; ++k) {
            const double cx = gx + (8 + wgt * 8.8) * s, cy = gy - 5 * s;
            // 36 chords of 10 degrees make up each wheel's circle.
            const double a0 = k * M_PI / 18, a1 = a0 + M_PI / 18;
            p.Line(cx + 14 * std::cos(a0), cy + 14 * std::sin(a0), cx + 14 * std::cos(a1),
                   cy + 14 * std::sin(a1), 1, ink);
        }
    // The turret is left open below, because the hull's top edge at height 22 already closes it.
    p.Line(gx + 16 * s, gy - 22 * s, gx + 20 * s, gy - 34 * s, 2, ink);
    p.Line(gx + 20 * s, gy - 34 * s, gx + 36 * s, gy - 34 * s, 2, ink);
    p.Line(gx + 36 * s, gy - 34 * s, gx + 46 * s, gy - 30 * s, 2, ink);
    p.Line(gx + 46 * s, gy - 28 * s, gx + 78 * s, gy - 28 * s, 2, ink);
    p.Line(gx, gy + 30, gx + 62 * s, gy + 30, 1, ink);
    p.Line(gx, gy + 22, gx, gy + 38, 1, ink);
    p.Line(gx + 62 * s, gy + 22, gx + 62 * s, gy + 38, 1, ink);
    return p;
}

// Help: an open manual on a wooden desk.
Picture HelpPicture() {
    Picture p;
    for (int y = 0; y < Picture::kHeight; ++y)
        for (int x = 0; x < Picture::kWidth; ++x) {
            // The outer sine stays within 0..1 after scaling and repeats about every 30 rows; the
            // inner one bends those bands into wavy grain.
            const double grain =
                0.5 + 0.5 * std::sin(y * 0.21 + 3 * std::sin(x * 0.013 + y * 0.002));
            p.Set(x, y, Mix({96, 60, 34}, {128, 84, 48}, grain));
        }
    const Rgb paper{244, 238, 220}, shade{208, 200, 180}, text{120, 116, 108};
    p.Polygon({{80, 60}, {278, 74}, {278, 330}, {70, 316}}, paper);
    p.Polygon({{282, 74}, {480, 60}, {490, 316}, {282, 330}}, paper);
    p.Line(280, 74, 280, 330, 3, shade);
    for (int line = 0; line < 12; ++line) {
        const double y = 96 + line * 18;
        const double len = 150 - (line * 37 % 50);
        p.Line(100, y + line * 0.6, 100 + len, y + line * 0.6 + 2, 1.6, text);
        p.Line(304, y + 1, 304 + len, y - 1, 1.6, text);
    }
    p.Rect(118, 82, 200, 88, {150, 60, 50});
    return p;
}

// Encodes into memory first, so the file is written in one call from complete data; false means
// that this write failed.
bool WriteJpeg(const fs::path& file, const Picture& picture) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer and zero size make jpeg_mem_dest allocate the memory itself; it belongs to
    // this function, which frees it at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = Picture::kWidth;
    info.image_height = Picture::kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; the quality comes after, or
    // the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(std::size_t(Picture::kWidth) * 3);
    for (int y = 0; y < Picture::kHeight; ++y) {
        for (int x = 0; x < Picture::kWidth; ++x) {
            const Rgb c = picture.Get(x, y);
            row[std::size_t(x) * 3] = c.r;
            row[std::size_t(x) * 3 + 1] = c.g;
            row[std::size_t(x) * 3 + 2] = c.b;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last data and settles buffer and size, so both are read only
    // afterwards. Destroying the compressor does not release the buffer.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool ok = zr::WriteFileAtomic(file, buffer, size);
    std::free(buffer);
    return ok;
}

// Writes a key for each code from 1 to 90, with "Unused" where no nation has that code. If two
// nations share a code, the later one in the list wins.
bool WriteNationNames(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    std::vector<NationSource> nations;
    if (!ReadNationList(sourceDir, nations, error)) return false;
    const fs::path ini = out / "rosterix/qztevor.ini";
    for (int n = 1; n <= 90; ++n) {
        std::string name = "Unused";
        for (const NationSource& s : nations)
            if (s.code == n) name = s.name;
        if (!zr::IniWriteString(ini, "NationNames", "ryq" + std::to_string(n), name)) {
            error = "cannot write " + ini.string();
            return false;
        }
    }
    return true;
}

// The factory set is the orders of battle the generator wrote.
bool WriteDefaultOobSet(const fs::path& out, std::string& error) {
    const fs::path oobs = out / "game data/oobs";
    std::error_code ec;
    std::vector<fs::path> files;
    // The listing does not descend into subfolders, so copies already in the default set are not
    // picked up. A missing folder sets ec and skips the loop.
    for (const auto& entry : fs::directory_iterator(oobs, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".obf")
            files.push_back(entry.path());
    // An empty folder counts as a failure too: the orders of battle have to be generated before
    // this step.
    if (ec || files.empty()) {
        error = "no orders of battle in " + oobs.string();
        return false;
    }
    for (const fs::path& file : files) {
        const auto bytes = zr::ReadFileBytes(file, std::size_t(1) << 20);
        if (!bytes || !zr::WriteFileAtomic(oobs / "default oobs" / file.filename(), *bytes)) {
            error = "cannot copy " + file.filename().string() + " into the default set";
            return false;
        }
    }
    return true;
}

// The message names the source file whether the reading or the writing failed.
bool CopyDocument(const fs::path& from, const fs::path& to, std::string& error) {
    const auto bytes = zr::ReadFileBytes(from, std::size_t(1) << 20);
    if (!bytes || !zr::WriteFileAtomic(to, *bytes)) {
        error = "cannot copy " + from.string();
        return false;
    }
    return true;
}

} // namespace

bool GenerateLauncherFiles(const fs::path& sourceDir, const fs::path& outDir, std::string& error) {
    std::error_code ec;
    for (const char* folder : {"rosterix", "game notes", "game data/oobs/default oobs",
                               "game data/oobs/custom oobs", "game data/pictures/interface"}) {
        // A folder that already exists is no error, so the generator can run again over an earlier
        // installation.
        fs::create_directories(outDir / folder, ec);
        if (ec) {
            error = "cannot create " + (outDir / folder).string();
            return false;
        }
    }
    if (!WriteNationNames(sourceDir, outDir, error) || !WriteDefaultOobSet(outDir, error))
        return false;
    // The numbering of the files differs from the order of the functions above: number 2 is the
    // help picture and 3 the utilities.
    const struct {
        const char* name;
        Picture (*draw)();
    } pictures[] = {{"MCPPic.jpg", MainPicture},
                    {"MCPPic1.jpg", MiscPicture},
                    {"MCPPic2.jpg", HelpPicture},
                    {"MCPPic3.jpg", UtilitiesPicture}};
    for (const auto& picture : pictures)
        if (!WriteJpeg(outDir / "game data/pictures/interface" / picture.name, picture.draw())) {
            error = std::string("cannot write ") + picture.name;
            return false;
        }
    // The second page is copied only if the first succeeded, so the message belongs to the copy
    // that failed.
    return CopyDocument(sourceDir / "docs/zrtevorguide.htm", outDir / "game notes/zrtevorguide.htm",
                        error) &&
           CopyDocument(sourceDir / "docs/qzzrtevorhelp.htm", outDir / "rosterix/qzzrtevorhelp.htm",
                        error);
}

} // namespace starter
