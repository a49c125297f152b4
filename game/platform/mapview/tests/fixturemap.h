// Maps for the tests and benchmarks of the map view, made in code until the
// map generator exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zrtest {

constexpr int kFixtureWidth = 50;
constexpr int kFixtureHeight = 60;
// The icon archive the fixture's units are drawn from, and its sprites.
constexpr int kFixtureIconArchive = 299;
int FixtureSprite(int frame); // the unit sprite number that shows `frame` (8: a glider)

// The tile value of a terrain type's variant.
int TerrainTile(int type, int variant);

// A 50 x 60 map with every terrain family in a sampler strip along the top,
// a river with a wooden bridge, a secondary and a paved road crossing, a
// railway, a stream, woods, fields, an orchard, marsh and a village on a
// three-level hill; edges built. Needs the battle state cleared first.
void BuildFixtureMap();
// The fixture map repeated over a map of the given size (at most the
// largest map), its edges built again; call after BuildFixtureMap.
void RepeatFixtureMap(int width, int height);
// Units of both sides on the fixture map, one enemy hidden and one
// helicopter aloft. Call after ResetMapView (which takes every object off).
void PlaceFixtureUnits();
// A map of the given size with random hills, woods and smoke for the
// sight-line benchmark, and `units` units spread over it.
void BuildSightFixture(int width, int height, int units, uint32_t seed);
// A 640 x 480 screen as the game lays it out, its buffers and the start-up
// resources, over the game folder set.
void OpenFixtureScreen();
// The scripted back end started on an installation as the game starts it:
// the script and the log in the installation's folder, the main window and
// its 640 x 480 screen (OpenFixtureScreen). False when the window cannot be
// made. StopScriptedScreen ends the platform as well.
bool StartScriptedScreen(const std::filesystem::path& installation, const std::string& script);
void StopScriptedScreen();
// The map screen over an installation folder: the scripted back end, a
// 640 x 480 screen, the start-up resources, the fixture map with its units,
// zoom 4 and the hex grid on. Stop releases all of it.
void StartFixtureScreen(const std::filesystem::path& installation);
void StopFixtureScreen();
// The icon archive of the fixture's units into a graphics folder.
bool WriteFixtureIcons(const std::filesystem::path& graphicsDir);
// A copy of the starter installation with the fixture's icons added.
bool CopyFixtureInstallation(const std::filesystem::path& to);

} // namespace zrtest
