// Every tile the generator lays has a picture in the starter installation's
// terrain sets: maps of many regions, climates and map types are generated
// and each tile of each layer is looked up in its set's archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/shapefile.h"
#include "common/testsupport/testpaths.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

using GeneratedTileArt = MapGenTest;

// The frames of a terrain set that hold a picture; empty for a missing set.
class TerrainSets {
  public:
    // Reads a set's archive on the first question about it and answers later ones from memory. A
    // set that could not be read is stored as an empty one, so it is not tried again and none of
    // its frames count as present.
    bool HasFrame(int set, int index) {
        auto it = frames_.find(set);
        if (it == frames_.end()) it = frames_.emplace(set, Load(set)).first;
        return it->second.count(index) > 0;
    }

  private:
    static std::set<int> Load(int set) {
        char name[32];
        // The set number is padded to two digits: set 7 gives ter07z4.shp and set 12 gives
        // ter12z4.shp.
        std::snprintf(name, sizeof name, "ter%2.2dz4.shp", set);
        std::ifstream in(zrtest::GameDir() / "game data/graphics" / name, std::ios::binary);
        // A file that cannot be opened yields no bytes and no error here; it is the parse below
        // that turns this into an empty set.
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::set<int> frames;
        std::string error;
        const std::optional<zr::ShapeArchive> archive = zr::ShapeArchive::Parse(bytes, error);
        if (!archive) return frames;
        for (int k = 0; k < archive->FrameCount(); ++k) {
            const auto header = archive->FrameHeader(k, error);
            // A frame can have a header and still store no rows. Such a frame would draw nothing,
            // so it is treated as having no picture.
            if (header && header->StoredRows() > 0) frames.insert(k);
        }
        return frames;
    }
    std::map<int, std::set<int>> frames_;
};

// A riverWidth of 0 asks for no wide river.
struct ArtCase {
    int region, season, theatre, month;
    int riverWidth;
    bool beach;
};

TEST_F(GeneratedTileArt, EveryLaidTileHasAPicture) {
    const ArtCase cases[] = {
        {0, 1, 1, 6, 0, false},   {0, 1, 1, 10, 0, false},  {0, 1, 1, 2, 0, false},
        {0, 2, 1, 1, 0, false},   {0, 2, 1, 11, 0, false},  {21, 2, 1, 4, 0, false},
        {3, 0, 0, 6, 0, false},   {20, 0, 0, 6, 0, false},  {140, 0, 0, 6, 0, false},
        {137, 1, 1, 7, 5, false}, {137, 2, 1, 1, 3, false}, {42, 2, 1, 1, 0, false},
        {56, 1, 1, 4, 0, false},  {87, 1, 3, 8, 0, false},  {84, 1, 1, 8, 0, true},
        {233, 1, 1, 7, 0, false}, {2, 1, 2, 5, 0, false},   {248, 1, 1, 7, 0, false},
        {240, 1, 2, 9, 0, false},
    };
    // Shared by all the maps, so an archive is read once for the entire test.
    TerrainSets sets;
    // emplace does not replace an existing entry, so a tile missing on many hexes is reported
    // once, with the place where it first turned up.
    std::map<int, std::string> missing; // tile -> where it was first seen
    for (const ArtCase& c : cases)
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            // The reset comes before the scenario settings and requests, so the generator sees the
            // values of this case. Three seeds for each of the 19 cases make 57 maps.
            ResetGeneratorState(80, 80, c.season, seed);
            gScenario.location = uint16_t(c.region);
            gScenario.climate = uint8_t(c.theatre);
            gScenario.month = uint8_t(c.month);
            gScenario.year = 43;
            gWideRiverRequest = c.riverWidth > 0;
            // The preset is one less than the width, so width 5 becomes 4. Without a river it is
            // -1, and the request above is off.
            gRiverWidthPreset = int16_t(c.riverWidth - 1);
            gBeachRequest = c.beach;
            GenerateMapForRegion(0);
            const std::pair<const int16_t*, const char*> layers[] = {{gTerrain, "ground"},
                                                                     {gRiver, "river"},
                                                                     {gRoad, "road"},
                                                                     {gPaved, "paved"},
                                                                     {gField, "field"}};
            for (const auto& [layer, name] : layers)
                for (int x = 0; x < gMaxX; ++x)
                    for (int y = 0; y < gMaxY; ++y) {
                        // A negative value means that the layer has no tile on the hex, and it is
                        // skipped before the division. Otherwise tile 1234, for example, is index
                        // 234 of set 4.
                        const int tile = layer[x * kMapMaxY + y];
                        if (tile < 0 || sets.HasFrame(tile / 250, tile % 250)) continue;
                        missing.emplace(tile, std::string(name) + " of region " +
                                                  std::to_string(c.region) + " month " +
                                                  std::to_string(c.month) + ", terrain type " +
                                                  std::to_string(gTerId[x * kMapMaxY + y]));
                    }
        }
    // Reported only after all maps are made, so one run lists the missing tiles of every case.
    for (const auto& [tile, where] : missing)
        ADD_FAILURE() << "tile " << tile << " (set " << tile / 250 << ", index " << tile % 250
                      << ") has no picture: " << where;
}

} // namespace
