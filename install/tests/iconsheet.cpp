/*
 * Draws an installation's unit icons onto one palette image, grouped by nation.
 * MakeIconContactSheet first gathers each nation's icons, decoding hull frames and laying turrets
 * over them, then sizes the sheet from the group counts and draws it. Archive bytes are kept in a
 * map by archive number, which it shares with InstalledIcon so that a file is read once. The
 * decoding and scaling helpers can also be called on their own.
 */
#include "install/tests/iconsheet.h"

#include "common/gamepalette.h"
#include "common/iconslotfile.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "install/artcanvas.h"
#include "install/generators.h"
#include "install/oobsource.h"
#include "install/uniticonart.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr int kColumns = 12, kCellW = 88, kCellH = 120, kHeaderH = 16;
// 16 MiB, the size limit passed along when an archive is read.
constexpr std::size_t kMaxArchive = 16 << 20;

struct Icon {
    std::string label;
    art::Canvas picture{starter::kIconSize, starter::kIconSize};
};

// Nearest-neighbour scaling by num/den, drawn with its top left at (x, y).
void Blit(art::Canvas& sheet, const art::Canvas& icon, int x, int y, int num, int den) {
    // Sizes round down, so the source position below stays inside the icon. At 229/1000, dx 1
    // reads column 1000 / 229 = 4 and dx 2 reads column 8; at 2/1, dx 0 and 1 both read column 0.
    const int w = icon.w * num / den, h = icon.h * num / den;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const uint8_t c = icon.Get(dx * den / num, dy * den / num);
            // Clear pixels are skipped, so the sheet's background shows around the icon.
            if (c != art::kClear) sheet.Set(x + dx, y + dy, c);
        }
}

std::string SheetName(const char* name, std::size_t n) {
    // A name that fills its whole field may have no terminating zero, so the length is bounded by
    // `n`.
    return std::string(name, strnlen(name, n));
}

} // namespace

// Takes the canvas size from the frame's header, so that must be read before anything can be
// drawn. A failure at any step returns nullopt.
std::optional<art::Canvas> DecodeArchiveFrame(const std::vector<uint8_t>& archive, int k,
                                              std::string& error) {
    auto shapes = zr::ShapeArchive::Parse(archive, error);
    if (!shapes) return std::nullopt;
    auto header = shapes->FrameHeader(k, error);
    if (!header) return std::nullopt;
    art::Canvas c(header->CanvasWidth(), header->CanvasHeight());
    // The surface points at the canvas's own pixels, so decoding fills `c` directly.
    zr::ShapeSurface surface{c.px.data(), c.w, c.h, 1, c.w};
    if (!shapes->DecodeFrame(k, surface, header->left, header->top, error)) return std::nullopt;
    return c;
}

std::optional<art::Canvas> InstalledIcon(const std::filesystem::path& gameDir, int icon,
                                         std::map<int, std::vector<uint8_t>>& archives,
                                         std::string& error) {
    const int archive = icon / 100;
    // A failed read stores no entry, so a later call tries the file again.
    if (!archives.count(archive)) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", archive);
        auto bytes = zr::ReadFileBytes(gameDir / name, kMaxArchive);
        if (!bytes) {
            error = std::string("missing ") + name;
            return std::nullopt;
        }
        archives[archive] = std::move(*bytes);
    }
    // Frames are counted from 1 while icon numbers count from 0 within an archive: icon 4198 is
    // frame 99 of archive 41.
    return DecodeArchiveFrame(archives[archive], icon % 100 + 1, error);
}

art::Canvas ScaledPicture(const art::Canvas& picture, int num, int den) {
    // Keeps the canvas at least one pixel each way: a picture 4 wide at 229/1000 would come to 916
    // / 1000 = 0. Blit then draws nothing into that pixel.
    art::Canvas c(std::max(1, picture.w * num / den), std::max(1, picture.h * num / den));
    Blit(c, picture, 0, 0, num, den);
    return c;
}

// `out` is assigned only after the whole sheet is drawn, so a failure leaves it unchanged.
bool MakeIconContactSheet(const std::filesystem::path& sourceDir,
                          const std::filesystem::path& gameDir, zr::IndexedImage& out,
                          std::string& error) {
    std::vector<starter::NationSource> nations;
    zr::FontSource titles, labels;
    if (!starter::ReadNationList(sourceDir, nations, error) ||
        !LoadLettering(sourceDir, "zrfont1", titles, error) ||
        !LoadLettering(sourceDir, "zrfont4", labels, error))
        return false;
    // Turreted types show their turret over the hull, facing as the hull.
    zr::IconSlotEntries slots;
    if (!zr::ReadIconSlotFile(gameDir / "game data/graphics" / zr::kIconSlotFileName, slots, error))
        return false;
    std::vector<std::pair<std::string, std::vector<Icon>>> groups;
    std::map<int, std::vector<uint8_t>> archiveBytes;
    for (const auto& n : nations) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", n.code);
        auto file = zr::LoadOobFile(gameDir / name, &error);
        if (!file) return false;
        std::vector<Icon> icons;
        for (int t : starter::UnitTypesInUse(*file)) {
            const int s = file->units[t].icon, archive = s / 100;
            // The same check and load as in InstalledIcon, with the same keys, so hulls and
            // turrets can come from one cached archive.
            if (!archiveBytes.count(archive)) {
                std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", archive);
                auto bytes = zr::ReadFileBytes(gameDir / name, kMaxArchive);
                if (!bytes) {
                    error = std::string("missing ") + name;
                    return false;
                }
                archiveBytes[archive] = std::move(*bytes);
            }
            auto shapes = zr::ShapeArchive::Parse(archiveBytes[archive], error);
            if (!shapes) return false;
            Icon icon;
            icon.label = SheetName(file->units[t].name, zr::kOobNameLength);
            auto header = shapes->FrameHeader(s % 100 + 1, error);
            if (!header) return false;
            // Unlike DecodeArchiveFrame, the hull is drawn on a canvas of the fixed icon size,
            // whatever size the frame's header gives.
            zr::ShapeSurface surface{icon.picture.px.data(), icon.picture.w, icon.picture.h, 1,
                                     icon.picture.w};
            if (!shapes->DecodeFrame(s % 100 + 1, surface, header->left, header->top, error))
                return false;
            // A negative entry means the type has no turret; otherwise it is an icon number of the
            // same form as the hull's.
            if (const int turret = slots[std::size_t(s)][1]; turret >= 0) {
                auto top = InstalledIcon(gameDir, turret, archiveBytes, error);
                if (!top) return false;
                // The two canvases can differ in size, so only their common area is merged. Clear
                // turret pixels keep the hull beneath.
                for (int y = 0; y < std::min(top->h, icon.picture.h); ++y)
                    for (int x = 0; x < std::min(top->w, icon.picture.w); ++x)
                        if (top->Get(x, y) != art::kClear) icon.picture.Set(x, y, top->Get(x, y));
            }
            icons.push_back(std::move(icon));
        }
        groups.emplace_back(n.name, std::move(icons));
    }
    int height = 0;
    // Rows are rounded up: 13 icons need (13 + 11) / 12 = 2 rows, so the group takes 16 + 2 * 120
    // = 256 pixels. A nation without icons still gets its header.
    for (const auto& g : groups)
        height += kHeaderH + int((g.second.size() + kColumns - 1) / kColumns) * kCellH;
    art::Canvas sheet(kColumns * kCellW, height, art::kRampGreen + 9);
    int y = 0;
    for (const auto& [title, icons] : groups) {
        sheet.Fill(0, y, sheet.w - 1, y + kHeaderH - 1, art::kBlack);
        sheet.Text(4, y + 1, title.c_str(), art::kWhite, titles);
        y += kHeaderH;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // Cells fill from left to right, then down: icon 13 lands in column 1 of row 1, at x
            // 88 and 120 below the group's first row.
            const int cx = int(i % kColumns) * kCellW, cy = y + int(i / kColumns) * kCellH;
            sheet.Frame(cx, cy, cx + kCellW - 1, cy + kCellH - 1, art::kRampGreen + 6);
            Blit(sheet, icons[i].picture, cx + 4, cy + 2, 2, 1);
            sheet.Text(cx + 2, cy + 83, icons[i].label.c_str(), art::kBlack, labels);
            // The map's zoom levels 0 and 1 draw icons at about 0.23 and 0.46.
            Blit(sheet, icons[i].picture, cx + 8, cy + 102, 229, 1000);
            Blit(sheet, icons[i].picture, cx + 28, cy + 100, 458, 1000);
        }
        // Must round up just as the height calculation does, or later groups would run past the
        // sheet's end or leave a gap.
        y += int((icons.size() + kColumns - 1) / kColumns) * kCellH;
    }
    out.width = sheet.w;
    out.height = sheet.h;
    // Pixels are copied as palette indices, so the image needs the game palette set below to show
    // the right colours.
    out.pixels = sheet.px;
    const auto palette = zr::GamePalette();
    out.palette.assign(palette.begin(), palette.end());
    return true;
}
