/*
 * Holds the rows of the generator screen and the code that loads, shows, limits and stores their
 * values. A row's id leads to its rule and to its storage, which is either a field of
 * GeneratorVariables or a generator global listed in kGlobalRows; arid, savannah and the season
 * are handled apart. LoadGeneratorVariables supplies the starting values, ParseGeneratorAnswer and
 * SetGeneratorVariable turn a typed line into a stored one, and GenerateWithVariables passes the
 * result to the generator. The values held in globals are shared by all GeneratorVariables
 * objects, so a copy of the struct does not preserve them.
 */
#include "mapgen/rules/generatorvariables.h"

#include <cstdlib>

#include "data/scenario.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"

using R = GeneratorRule;

// The id of a numeric row must also appear in ScreenLevel or kGlobalRows. Without that the row
// would show 0 and its answers would be dropped silently.
const GeneratorVariableRow kGeneratorVariables[kGeneratorVariableCount] = {
    {"Urbanisation", 8, "Enter new Urbanisation level : ", R::Level, "Set Urbanisation Variable"},
    {"Hill Density", 10, "Enter new Hill Number : ", R::Level, "Set Hill Number variable"},
    {"Max Hill Height", 12, "Enter new Max Hill Height : ", R::HillHeight,
     "Set Maximum Hill Height"},
    {"Hill Base Size", 13, "Enter new Hill Base Size : ", R::BaseSize, "Set Hill base Width"},
    {"Streams/Marsh", 11, "Enter new River/Marsh Level : ", R::Level, "Set Streams/Marsh Level"},
    {"Tree Level", 14, "Enter new Tree level : ", R::Level, "Set Maximum Tree level"},
    {"Orchard Level", 15, "Enter new Orchards level : ", R::Level, "Set Maximum Orchard level"},
    {"Grass Level", 16, "Enter new Grassland level : ", R::Level, "Set Grassland level"},
    {"Field Level", 18, "Enter new Fields level : ", R::AtMost999, "Set Fields level"},
    {"Rough Level", 17, "Enter new Rough Terrain level : ", R::AtMost999,
     "Set Rough Terrain level"},
    {"Mud Level", 19, "Enter new MUD level : ", R::Level,
     "Set Mud level. This will produce Earth terrain in desert maps"},
    {"River Trees", 20, "Enter new River Tree level : ", R::Level,
     "Set level of Trees built along rivers"},
    {"River Marsh", 21, "Enter new River Marsh level : ", R::Level,
     "Set level of Marshes built along rivers"},
    {"River Mud", 22, "Enter new River Mud level : ", R::Level,
     "Set level of Mud built along rivers"},
    {"River Rough", 23, "Enter new River Rough level : ", R::Level,
     "Set level of Rough built along rivers"},
    {"Road Code", 9, "Enter new Road Code : ", R::RoadCode, "Set Road Code variable"},
    {"Ter Mod Code", 24, "Enter Terrain Mod Code (0..7): ", R::TerrainMod,
     "Set Terrain Modifier variable"},
    {"Lakes", 25, "Enter new Lake number  : ", R::Level, "Set Lake Modifier variable"},
    {"Marsh", 26, "Enter new Marsh number level : ", R::Level, "Set Marsh Modifier variable"},
    {"Arid", 27, "Set Arid Off(0) or On (1) : ", R::Arid, "Set Arid Terrain Modifier variable"},
    {"Savannah", 28, "Set Savannah Off(0) or On (1) : ", R::Savannah,
     "Set Savannah Terrain Modifier variable"},
    {"Season", 29, "Set Season Desert(0) or Summer(1) or Winter(2): ", R::Season,
     "Set Season (Desert,Summer,Winter)"},
};

namespace {

int16_t Clamp(int16_t v, int16_t low, int16_t high) {
    return v < low ? low : v > high ? high : v;
}

// The row ids of the values held in generator globals, with their global.
struct GlobalRow {
    int16_t id;
    int16_t* value;
};
const GlobalRow kGlobalRows[] = {
    {15, &gOrchardLevel},   {18, &gFieldLevel}, {19, &gMudLevel},   {20, &gRiverTrees},
    {21, &gRiverMarsh},     {22, &gRiverMud},   {23, &gRiverRough}, {9, &gRoadCode},
    {24, &gTerrainModCode}, {25, &gLakeLevel},  {26, &gMarshLevel},
};

// The screen's own levels by row id; null for the other ids.
int16_t* ScreenLevel(GeneratorVariables& v, int id) {
    // The pointer leads into v itself: writing through it changes the caller's object, and it is
    // valid only as long as that object lives.
    switch (id) {
    case 8:
        return &v.urbanisation;
    case 10:
        return &v.hillDensity;
    case 11:
        return &v.streamsMarsh;
    case 12:
        return &v.maxHillHeight;
    case 13:
        return &v.hillBaseSize;
    case 14:
        return &v.treeLevel;
    case 16:
        return &v.grassLevel;
    case 17:
        return &v.roughLevel;
    default:
        return nullptr;
    }
}

int16_t* GlobalLevel(int id) {
    for (const GlobalRow& g : kGlobalRows)
        if (g.id == id) return g.value;
    return nullptr;
}

} // namespace

const GeneratorVariableRow* GeneratorVariableOf(int id) {
    for (const GeneratorVariableRow& row : kGeneratorVariables)
        if (row.id == id) return &row;
    return nullptr;
}

bool IsGeneratorRowShown(const GeneratorVariableRow& row, int season) {
    return season != kSeasonWinter || (row.rule != R::Arid && row.rule != R::Savannah);
}

// A number too large for long is first held at the limit of long by strtol; the low 16 bits of
// that limit then read as -1 for a positive number and 0 for a negative one.
int16_t ParseGeneratorAnswer(const char* line) {
    // Leading blanks and a sign, then digits up to the first other
    // character; the number keeps its low 16 bits (it wraps: 99999 reads
    // as -31073, it does not stop at the largest 16-bit number).
    return line ? int16_t(std::strtol(line, nullptr, 10)) : 0;
}

int16_t ClampGeneratorAnswer(GeneratorRule rule, int16_t answer) {
    switch (rule) {
    case R::Level:
        return Clamp(answer, 0, 999);
    case R::BaseSize:
        return Clamp(answer, 1, 999);
    case R::HillHeight:
        return Clamp(answer, 0, 15);
    case R::AtMost999:
        return answer > 999 ? 999 : answer;
    case R::RoadCode: {
        // Taken unsigned, -1 is 65535 and ends as 255, the same as 300. An answer of 40 becomes 5,
        // and 3 stays 3.
        const uint16_t code = uint16_t(answer);
        return int16_t(code >= 255 ? 255 : code > 5 ? 5 : code);
    }
    case R::TerrainMod: {
        // Negative answers land at the top of the range: -1 is 65535 and becomes 7.
        const uint16_t code = uint16_t(answer);
        return int16_t(code >= 7 ? 7 : code);
    }
    default:
        return answer;
    }
}

GeneratorVariables LoadGeneratorVariables(int region) {
    // The words are read at once, so the region must be one that RegionWordsOf has a row for.
    const int16_t* w = RegionWordsOf(region);
    GeneratorVariables v;
    v.urbanisation = w[kRegionUrbanisation];
    v.hillDensity = w[kRegionHillDensity];
    v.treeLevel = w[kRegionTreeLevel];
    v.streamsMarsh = w[kRegionStreams];
    v.maxHillHeight = w[kRegionMaxHillHeight];
    v.hillBaseSize = w[kRegionHillBaseSize];
    v.grassLevel = w[kRegionGrass];
    v.roughLevel = w[kRegionRough];
    LoadRegionLevels(region);
    v.arid = gLastGeneration.arid;
    v.savannah = gLastGeneration.savannah;
    return v;
}

int GeneratorVariableValue(const GeneratorVariables& v, int id) {
    // The two flags are single bytes and the season sits in the scenario header, so none of the
    // three can be reached through the int16_t pointers used below.
    if (id == 27) return v.arid;
    if (id == 28) return v.savannah;
    if (id == 29) return gScenario.season;
    // ScreenLevel needs a variable it may change, so the lookup runs on a copy and v stays const.
    GeneratorVariables copy = v;
    if (int16_t* level = ScreenLevel(copy, id)) return *level;
    if (int16_t* global = GlobalLevel(id)) return *global;
    return 0;
}

void SetGeneratorVariable(GeneratorVariables& v, int id, int16_t answer) {
    const GeneratorVariableRow* row = GeneratorVariableOf(id);
    if (!row) return;
    switch (row->rule) {
    case R::Arid:
        // Only 1 switches the flag on; 2 switches it off like 0. Switching arid on clears
        // savannah, and the reverse below, so the two are not both set here, while switching one
        // off leaves the other alone.
        v.arid = answer == 1;
        if (v.arid) v.savannah = 0;
        return;
    case R::Savannah:
        v.savannah = answer == 1;
        if (v.savannah) v.arid = 0;
        return;
    case R::Season:
        // The season is not stored here, because it also needs the jungle answer;
        // SetGeneratorSeason takes both.
        return;
    default:
        break;
    }
    // Limiting comes before either store: an answer of 0 for the hill base size, id 13, is kept as
    // 1.
    const int16_t value = ClampGeneratorAnswer(row->rule, answer);
    if (int16_t* level = ScreenLevel(v, id))
        *level = value;
    else if (int16_t* global = GlobalLevel(id))
        *global = value;
}

bool SetGeneratorSeason(int16_t answer, bool jungle) {
    switch (answer) {
    case kSeasonDesert:
        gScenario.season = kSeasonDesert;
        gScenario.climate = 0;
        return true;
    case kSeasonSummer:
        gScenario.season = kSeasonSummer;
        // Only the summer answer writes the jungle look; desert and winter leave gJungleMap as it
        // was.
        gJungleMap = jungle ? 1 : 0;
        gScenario.climate = jungle ? uint8_t(kJungleTheatre) : 2;
        return true;
    case kSeasonWinter:
        gScenario.season = kSeasonWinter;
        gScenario.climate = 2;
        return true;
    default:
        return false;
    }
}

void PutGeneratorLooks(const GeneratorVariables& v) {
    gArid = v.arid;
    gSavannah = v.savannah;
}

void GenerateWithVariables(GeneratorVariables& v) {
    // This clears the caller's flags too, so going back to another season afterwards does not
    // bring them back.
    if (gScenario.season == kSeasonWinter) v.arid = v.savannah = 0;
    // The looks are not among the arguments of GenerateRandomMap, so they have to be in the
    // globals before the call.
    PutGeneratorLooks(v);
    // All eight arguments have the same type, so two swapped ones would still compile.
    GenerateRandomMap(v.streamsMarsh, v.hillDensity, v.urbanisation, v.treeLevel, v.maxHillHeight,
                      v.hillBaseSize, v.grassLevel, v.roughLevel);
}
