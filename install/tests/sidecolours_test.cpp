// The sides' colours on the map: each nation's units stand out from every
// ground of the map and from the units of the nations they fought, at every
// zoom level.
//
// Colours are compared by their CIE 1976 distance in CIELAB. A ground tile
// is its main colour speckled with shades up to two steps of its ramp
// either side, which lie up to about 10 from it; a unit whose main colour
// lay within that spread would read as one more fleck of the ground. So a
// unit's main colour keeps more than 12 from every ground's main colour. Two
// units read as the same paint when their colours lie within two ramp steps
// (about 10) of each other; the two sides' main colours keep 10 apart.
#include "common/colourdistance.h"
#include "common/gamepalette.h"
#include "common/oobfile.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/testpaths.h"
#include "install/oobsource.h"
#include "install/tests/iconsheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr double kFromGround = 12;
constexpr double kFromFoe = 10;
constexpr std::size_t kColoursMaxArchive = 16 << 20;
// The map's scale of each zoom level, in 1/65536.
constexpr int kZoomScale[6] = {15000, 30000, 45000, 60000, 65536, 98304};
constexpr int kFirstGroundVariant = 31;

const std::set<int> kAxis = {16, 34, 4, 38, 39, 19, 35, 1, 5, 41, 3, 8, 33};
const std::set<int> kTrainingForces = {40, 42, 43};

double Distance(int a, int b) {
    static const auto palette = zr::GamePalette();
    return zr::ColourDistance(palette[std::size_t(a)], palette[std::size_t(b)]);
}

int MostUsed(const std::array<long, 256>& counts) {
    int best = -1;
    for (int i = 0; i < 256; ++i)
        if (counts[std::size_t(i)] > 0 &&
            (best < 0 || counts[std::size_t(i)] > counts[std::size_t(best)]))
            best = i;
    return best;
}

// The main colour of each ground set at a zoom level: the colour most used
// by its ground tiles, those of its variants that cover the hex.
std::map<int, int> GroundColours(int zoom) {
    std::map<int, int> colours;
    for (int set = 0; set < 100; ++set) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/graphics/ter%2.2dz%d.shp", set, zoom);
        auto bytes = zr::ReadFileBytes(zrtest::GameDir() / name, kColoursMaxArchive);
        if (!bytes) continue;
        std::string error;
        auto shapes = zr::ShapeArchive::Parse(*bytes, error);
        if (!shapes) continue;
        std::array<long, 256> counts{};
        for (int k = kFirstGroundVariant; k < shapes->FrameCount(); ++k) {
            auto tile = DecodeArchiveFrame(*bytes, k, error);
            if (!tile) continue;
            long drawn = 0;
            for (uint8_t v : tile->px)
                drawn += v != art::kClear;
            // A hex covers three quarters of its box; a tile that covers
            // less (a tree, a house) is no ground.
            if (drawn * 10 < long(tile->px.size()) * 6) continue;
            for (uint8_t v : tile->px)
                if (v != art::kClear) ++counts[v];
        }
        const int main = MostUsed(counts);
        if (main >= 0) colours[set] = main;
    }
    return colours;
}

struct NationColours {
    std::string name;
    int code;
    int main[6]; // the main colour of its icons at each zoom level
};

// The colour most used by a nation's unit icons as the map draws them at
// each zoom level; the black of outlines and barrels, which every nation
// shares, is left out.
std::vector<NationColours> UnitColours() {
    std::vector<starter::NationSource> nations;
    std::string error;
    EXPECT_TRUE(starter::ReadNationList(zrtest::SourceDir() / "install", nations, error)) << error;
    std::map<int, std::vector<uint8_t>> archives;
    std::vector<NationColours> out;
    for (const auto& n : nations) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", n.code);
        auto file = zr::LoadOobFile(zrtest::GameDir() / name, &error);
        EXPECT_TRUE(file) << error;
        if (!file) continue;
        std::array<std::array<long, 256>, 6> counts{};
        for (int t : starter::UnitTypesInUse(*file)) {
            auto picture = InstalledIcon(zrtest::GameDir(), file->units[t].icon, archives, error);
            EXPECT_TRUE(picture) << error;
            if (!picture) continue;
            for (int z = 0; z < 6; ++z)
                for (uint8_t v : ScaledPicture(*picture, kZoomScale[z], 65536).px)
                    if (v != art::kClear && v != art::kBlack) ++counts[std::size_t(z)][v];
        }
        NationColours c{n.name, n.code, {}};
        for (int z = 0; z < 6; ++z)
            c.main[z] = MostUsed(counts[std::size_t(z)]);
        out.push_back(c);
    }
    return out;
}

bool Foes(int a, int b) {
    if (kTrainingForces.count(a) || kTrainingForces.count(b))
        return a != b && kTrainingForces.count(a) && kTrainingForces.count(b);
    return kAxis.count(a) != kAxis.count(b);
}

TEST(SideColours, EveryNationsUnitsStandOutFromEveryGround) {
    const auto nations = UnitColours();
    ASSERT_FALSE(nations.empty());
    for (int z = 0; z < 6; ++z) {
        const auto grounds = GroundColours(z);
        ASSERT_GT(grounds.size(), 20u) << "zoom " << z;
        for (const auto& n : nations)
            for (const auto& [set, ground] : grounds) {
                const double d = Distance(n.main[z], ground);
                EXPECT_GT(d, kFromGround)
                    << n.name << " at zoom " << z << ": colour " << n.main[z]
                    << " on the ground of set " << set << " (colour " << ground << ")";
            }
    }
}

TEST(SideColours, EveryNationsUnitsStandOutFromTheirFoes) {
    const auto nations = UnitColours();
    ASSERT_FALSE(nations.empty());
    for (int z = 0; z < 6; ++z)
        for (const auto& a : nations)
            for (const auto& b : nations) {
                if (a.code >= b.code || !Foes(a.code, b.code)) continue;
                EXPECT_GT(Distance(a.main[z], b.main[z]), kFromFoe)
                    << a.name << " (colour " << a.main[z] << ") against " << b.name << " (colour "
                    << b.main[z] << ") at zoom " << z;
            }
}

} // namespace
