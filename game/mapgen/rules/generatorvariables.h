// The 22 variables of the MAP GENERATOR screen: their labels, prompts, help
// texts and the rule each typed answer goes through, the eight levels the
// screen holds itself and hands to the generator, and the season answer.
#pragma once

#include <cstdint>

// What a typed answer goes through before it is stored.
enum class GeneratorRule : uint8_t {
    Level,      // 0..999
    BaseSize,   // 1..999
    HillHeight, // 0..15
    AtMost999,  // above 999 becomes 999; negative answers stay
    RoadCode,   // taken unsigned: 255 and above 255, else above 5 becomes 5
    TerrainMod, // taken unsigned: 7 and above 7
    Arid,       // 1 on (savannah off), anything else off
    Savannah,   // 1 on (arid off), anything else off
    Season,     // 0 desert, 1 summer (with the jungle question), 2 winter
};

// The eight levels the screen hands to GenerateRandomMap, in its argument
// order, and the screen's arid and savannah flags (0 or 1).
struct GeneratorVariables {
    int16_t streamsMarsh = 0;
    int16_t hillDensity = 0;
    int16_t urbanisation = 0;
    int16_t treeLevel = 0;
    int16_t maxHillHeight = 0;
    int16_t hillBaseSize = 1;
    int16_t grassLevel = 0;
    int16_t roughLevel = 0;
    uint8_t arid = 0;
    uint8_t savannah = 0;
};

struct GeneratorVariableRow {
    const char* label;
    int16_t id; // of the value button that edits it
    const char* prompt;
    GeneratorRule rule;
    const char* help;
};
constexpr int kGeneratorVariableCount = 22;
// In the order of the screen's list.
extern const GeneratorVariableRow kGeneratorVariables[kGeneratorVariableCount];
// The row of a value button id; null for any other id.
const GeneratorVariableRow* GeneratorVariableOf(int id);
// Whether the list shows the row in the season (arid and savannah are left
// out in winter).
bool IsGeneratorRowShown(const GeneratorVariableRow& row, int season);

// A typed line as a number: decimal, an empty or non-numeric line 0, cut to
// 16 bits.
int16_t ParseGeneratorAnswer(const char* line);
// The answer after a numeric rule (Level .. TerrainMod); the other rules
// return it unchanged.
int16_t ClampGeneratorAnswer(GeneratorRule rule, int16_t answer);

// The eight levels and the eleven generator globals from the region's table
// rows, the arid and savannah flags from the last generation.
GeneratorVariables LoadGeneratorVariables(int region);
// The value the list shows for a row id (the globals for the rows held
// there, the season from the scenario header).
int GeneratorVariableValue(const GeneratorVariables& v, int id);
// Stores an answer for any row but the season's, after the row's rule.
void SetGeneratorVariable(GeneratorVariables& v, int id, int16_t answer);
// The season answer: 0 desert (terrain class 0), 1 summer (terrain class 3
// and the jungle look with `jungle`, else 2), 2 winter (terrain class 2).
// Only the scenario header and the jungle look change: the built-in region
// table stays as it is, so later battles on the region are not made
// winter ones. Any other answer changes nothing and answers false.
bool SetGeneratorSeason(int16_t answer, bool jungle);
// The screen's arid and savannah flags become the generator's.
void PutGeneratorLooks(const GeneratorVariables& v);
// One random map with the variables: the looks go live (both off in
// winter), then GenerateRandomMap with the eight levels.
void GenerateWithVariables(GeneratorVariables& v);
