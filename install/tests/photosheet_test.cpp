// Contact sheets for a person to look at, written beside the build's
// installation: the photograph of every kind of unit for the four main
// nations, and each nation's icons as the map draws them at zoom levels 1, 3
// and 5 on the summer, desert and winter grounds.
#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/oobfile.h"
#include "common/pngfile.h"
#include "common/safefile.h"
#include "common/testsupport/testpaths.h"
#include "data/unitclass.h"
#include "install/generators.h"
#include "install/oobsource.h"
#include "install/photoart.h"
#include "install/tests/iconsheet.h"
#include "install/unitlooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

// The shift gives 16,777,216 bytes, the limit handed to ReadFileBytes for one photograph.
constexpr std::size_t kMaxFile = 16 << 20;

// The field need not end in a zero: strnlen stops at kOobNameLength, so a name that fills the
// whole field is taken at full length and nothing after it is read.
std::string Name(const char* field) {
    return std::string(field, strnlen(field, zr::kOobNameLength));
}

// The precision in the format pads the code to three digits, so nation 7 is read from zrob007.obf.
// The loader's error text is dropped here; the tests name the nation themselves when the result is
// empty.
std::optional<zr::OobFile> Oob(int code) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", code);
    std::string error;
    auto file = zr::LoadOobFile(zrtest::GameDir() / name, &error);
    if (!file) return std::nullopt;
    return *file;
}

// What tells two kinds of unit apart on a photograph: the look, and for
// armour its weight, its turret, an open top and wheels; for foot units
// whether they serve a support weapon.
std::string KindOf(const zr::OobUnitType& u) {
    const int cls = u.unitClass;
    std::string kind = std::to_string(int(starter::LookOf(u)));
    // The slashes keep neighbouring numbers apart: 1 then 12 gives "1/12", which cannot be
    // mistaken for 11 then 2.
    if (starter::LookOf(u) == starter::UnitLook::Armour)
        kind += "/" + std::to_string(int(starter::WeightOf(u))) + "/" +
                std::to_string(int(UnitClassHasTurret[cls])) + "/" +
                std::to_string(int(UnitClassMobility[cls]));
    if (starter::LookOf(u) == starter::UnitLook::Infantry)
        kind += "/" + std::to_string(int(ClassCategoryOf(cls)));
    // Trucks are told apart by their exact class. A look that none of these three conditions names
    // adds nothing, so all its units count as one kind.
    if (starter::LookOf(u) == starter::UnitLook::Truck) kind += "/" + std::to_string(cls);
    return kind;
}

// Clear pixels are skipped, so the sheet's own colour or a painted ground shows through around an
// icon.
void Paste(art::Canvas& sheet, const art::Canvas& picture, int x, int y) {
    for (int py = 0; py < picture.h; ++py)
        for (int px = 0; px < picture.w; ++px) {
            const uint8_t v = picture.Get(px, py);
            if (v != art::kClear) sheet.Set(x + px, y + py, v);
        }
}

// The canvas holds palette indices, not colours, so the game's palette has to go into the image
// with them. The sheet lands in the folder above the installation, outside the game's own files.
bool WriteSheet(const art::Canvas& sheet, const char* file) {
    zr::IndexedImage image;
    image.width = sheet.w;
    image.height = sheet.h;
    image.pixels = sheet.px;
    const auto palette = zr::GamePalette();
    image.palette.assign(palette.begin(), palette.end());
    return zr::WritePng(zrtest::GameDir().parent_path() / file, image);
}

TEST(ContactSheets, PhotographOfEveryKindForTheFourNations) {
    zr::FontSource labels;
    std::string error;
    ASSERT_TRUE(LoadLettering(zrtest::SourceDir() / "install", "zrfont4", labels, error)) << error;
    const int codes[4] = {16, 7, 12, 11};
    constexpr int kCellW = 166, kCellH = 96;
    // One list for each nation, in the order of the codes, holding a unit's name and photograph.
    // The pictures are gathered before the sheet is made because its height depends on the longest
    // list.
    std::vector<std::vector<std::pair<std::string, art::Canvas>>> columns;
    std::size_t rows = 0;
    for (int code : codes) {
        auto file = Oob(code);
        ASSERT_TRUE(file) << code;
        // Begun afresh for each nation, so a kind shown in one column can appear again in the
        // next.
        std::set<std::string> kinds;
        columns.emplace_back();
        for (int t : starter::UnitTypesInUse(*file)) {
            // The insertion fails for a kind already seen, so the first unit type of a kind
            // supplies both the photograph and the label.
            if (!kinds.insert(KindOf(file->units[t])).second) continue;
            char name[64];
            // The picture number is padded to five digits: 42 would give pm00042.lbm.
            std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm",
                          file->units[t].picture);
            auto bytes = zr::ReadFileBytes(zrtest::GameDir() / name, kMaxFile);
            ASSERT_TRUE(bytes) << name;
            zr::IlbmInfo info;
            ASSERT_TRUE(zr::IlbmReadInfo(bytes->data(), bytes->size(), info));
            // The size comes from the picture's header, so IlbmReadInfo has to succeed before the
            // canvas is made and the pixels are decoded into it.
            art::Canvas photo(info.width, info.height);
            ASSERT_TRUE(zr::IlbmDecode(bytes->data(), bytes->size(), info, photo.px));
            columns.back().emplace_back(Name(file->units[t].name), photo);
        }
        rows = std::max(rows, columns.back().size());
    }
    art::Canvas sheet(4 * kCellW, int(rows) * kCellH, art::kRampGrey + 12);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            // The second column's third picture, c = 1 and r = 2, goes to x = 166 + 3 = 169 and y
            // = 192 + 2 = 194, with its label at 194 + 81 = 275.
            const int x = int(c) * kCellW + 3, y = int(r) * kCellH + 2;
            Paste(sheet, columns[c][r].second, x, y);
            sheet.Text(x, y + 81, columns[c][r].first.c_str(), art::kBlack, labels);
        }
    EXPECT_TRUE(WriteSheet(sheet, "unit_photos.png"));
}

TEST(ContactSheets, EachNationsIconsAtZoomLevelsOneThreeAndFive) {
    zr::FontSource labels;
    std::string error;
    ASSERT_TRUE(LoadLettering(zrtest::SourceDir() / "install", "zrfont4", labels, error)) << error;
    std::vector<starter::NationSource> nations;
    ASSERT_TRUE(starter::ReadNationList(zrtest::SourceDir() / "install", nations, error)) << error;
    // The map's scales of zoom levels 1, 3 and 5, and the grounds: clear
    // summer ground, desert, snow.
    const int scales[3] = {30000, 60000, 98304};
    const uint8_t grounds[3] = {art::kRampGreen + 8, art::kRampKhaki + 10, art::kRampGrey + 14};
    constexpr int kIcons = 8, kLabelW = 90, kRowH = 90;
    // Eight icons at 62 pixels each make a band of 496, and the sheet is 90 + 3 * 496 = 1578
    // pixels wide.
    const int bandW = kIcons * 62;
    art::Canvas sheet(kLabelW + 3 * bandW, int(nations.size()) * kRowH, art::kRampGrey + 12);
    // Declared outside the loop so that the same map is handed to InstalledIcon for every nation.
    std::map<int, std::vector<uint8_t>> archives;
    for (std::size_t n = 0; n < nations.size(); ++n) {
        auto file = Oob(nations[n].code);
        ASSERT_TRUE(file) << nations[n].name;
        const int y = int(n) * kRowH;
        sheet.Text(2, y + 24, nations[n].name.c_str(), art::kBlack, labels);
        // One icon of each look, up to eight.
        std::vector<art::Canvas> icons;
        std::set<int> looks;
        for (int t : starter::UnitTypesInUse(*file)) {
            // The count is tested first, so once eight icons are held the remaining types are
            // passed over without loading a picture.
            if (int(icons.size()) == kIcons ||
                !looks.insert(int(starter::LookOf(file->units[t]))).second)
                continue;
            auto picture = InstalledIcon(zrtest::GameDir(), file->units[t].icon, archives, error);
            ASSERT_TRUE(picture) << error;
            icons.push_back(*picture);
        }
        for (int z = 0; z < 3; ++z) {
            const int x0 = kLabelW + z * bandW;
            // With a row of 90 the grounds fill the rows 0 to 29, 30 to 59 and 60 to 89 below y,
            // from top to bottom.
            for (int g = 0; g < 3; ++g)
                sheet.Fill(x0, y + g * kRowH / 3, x0 + bandW - 1, y + (g + 1) * kRowH / 3 - 1,
                           grounds[g]);
            // Drawn after the grounds, which would otherwise cover it.
            sheet.Line(x0, y, x0, y + kRowH - 1, art::kBlack);
            for (std::size_t i = 0; i < icons.size(); ++i) {
                // Measured against 65536, the three scales are about 0.46, 0.92 and exactly 1.5.
                const art::Canvas small = ScaledPicture(icons[i], scales[z], 65536);
                // On each ground; at zoom 5 once, across all three.
                const int x = x0 + 4 + int(i) * 62;
                if (z == 2) {
                    Paste(sheet, small, x, y + kRowH / 2 - small.h / 2);
                    continue;
                }
                // The copies are centred on rows 15, 45 and 75, the middle of each ground, and
                // each stands 12 pixels further right than the one above.
                for (int g = 0; g < 3; ++g)
                    Paste(sheet, small, x + g * 12, y + (2 * g + 1) * kRowH / 6 - small.h / 2);
            }
        }
    }
    EXPECT_TRUE(WriteSheet(sheet, "nation_icons_zoom.png"));
}

} // namespace
