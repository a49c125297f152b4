// The map edit screen's keys that no button takes, as a table of key and
// action, and the small rules behind the map commands: what the screen
// keeps for them, the region answer, the exclusive beach-landing and
// river-crossing switches, the question of who assaults, the house type lock
// and the reset of the victory objectives.
#pragma once

#include <cstdint>

#include "mapgen/rules/generatoroptions.h"

// What a map edit screen keeps for its map commands: its own copy of the
// options the last map was made with (every generation consumes the live
// options; the copy lets the screen generate the same kind of map again),
// the screen's undo copy taken before a command changes the map (none: no
// undo), and the most characters its number prompts take.
struct MapEditKeep {
    KeptGeneratorOptions options;
    void (*beforeMapChange)() = nullptr;
    // Asked before a new map replaces the one in hand: false keeps it (the
    // user's unsaved work is saved or dropped only as he answers).
    bool (*mayReplaceMap)() = nullptr;
    int promptDigits = 6;
};

// What a key the buttons did not take does.
enum class MapEditKeyAction : uint8_t {
    None,
    PaintAtCursor,        // Enter: the current tool at the cursor, as a left click
    ClearMapText,         // #
    BeachSwitch,          // $
    SetHexHeight,         // *
    RegionWithGenerator,  // ,
    FlipHexGrid,          // .
    HouseLock,            // ;
    SetObstacleHeight,    // <
    SameRegionAgain,      // =
    SetDensity,           // >
    RiverSwitch,          // ^
    FlipObjectiveDisplay, // _
    FlipMapText,          // m
    ShowRegion,           // |
};

struct MapEditKeyRow {
    int key; // lower case; '\r' for Enter
    MapEditKeyAction action;
};
extern const MapEditKeyRow kMapEditKeys[14];
// The action of a lower-cased key; None for every key not in the table.
MapEditKeyAction MapEditKeyActionOf(int key);

// The highest region id the prompts accept, and the answer that opens the
// generator screen instead.
constexpr int kLastPromptRegion = 249;
constexpr int kGeneratorAnswer = 500;

enum class RegionAnswerKind : uint8_t { Cancel, Generator, Region };
struct RegionAnswer {
    RegionAnswerKind kind;
    uint16_t region; // for Region: the answer, at most 249
};
// A typed region answer: negative (a cancelled prompt among them) changes
// nothing; 500 opens the generator when `generatorOffered`, else it is a
// region like any other above 249.
RegionAnswer ReadRegionAnswer(int answer, bool generatorOffered);

// The two kinds of assault map; they exclude each other.
enum class AssaultMapKind : uint8_t { Beach, RiverCrossing };
// Flips the map's flag of that kind (gBeach or gWideRiver); when it became
// 1 the other flag goes to 0. Returns the new flag.
bool FlipAssaultMap(AssaultMapKind kind);
// Whether neither side has the Assault mission (missions of gScenario).
bool NeitherSideAssaults();
// The answer to "who assaults": '0' gives player 1 Assault and player 2
// Defend, '1' the reverse; any other key changes nothing and answers false.
bool ApplyAssaultAnswer(int key);

// When a house was placed (gLastHouseType not -1), locks the building placer
// to its type.
void LockHouseTypeToLast();
// The ; key: locks to the last house type when none is locked and a house
// was placed, else unlocks. Returns whether a type is locked now.
bool ToggleHouseTypeLock();

// The 21 victory objectives removed: x and y 222, value 50, owner 2 (none),
// their flags on hex (0, 0).
void ResetVictoryObjectives();
