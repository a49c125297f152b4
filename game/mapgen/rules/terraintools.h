// The map painting tools: one tool code applied to one hex, or to every hex
// within a distance of a centre hex. Codes 7..86 paint terrain kinds, roads,
// streams, railways, buildings, fields, hills, water and map text; the look
// of several follows the battle's climate. Every other code does nothing.
#pragma once

#include <cstdint>

constexpr int kFirstToolCode = 6; // 6 is "no tool"
constexpr int kLastToolCode = 86;
constexpr int kMapTextSlots = 100; // slot 0 is never used
constexpr int kMapTextSlotSize = 64;

// Tool codes the other modules name.
enum ToolCode : int16_t {
    kToolClear = 7,
    kToolSecondaryRoad = 14,
    kToolPavedRoad = 15,
    kToolStream = 16,
    kToolWoodenHouse = 17,
    kToolMapText = 54,
    kToolHedgerow = 55,
    kToolTrench = 56,
    kToolRailway = 59,
    kToolTramlines = 61,
};

// Which building tools 31..34 place: 0 government, 1 factory, 2 airfield,
// 3 miscellaneous building; any other value lays grass.
extern int16_t gSpecialBuildingKind;

// The caption of a tool code 6..86; "" for any other.
const char* ToolCaption(int tool);

// The families the climate-dependent tools lay, worked out from the
// scenario's season, month, theatre and region and the terrain modifiers.
struct ClimateToolFamilies {
    int rough;
    int tree;
    int wheat;
    int crops;
};
ClimateToolFamilies CurrentClimateToolFamilies();

// The lowest free map-text slot 1..99, or -1 when all are used.
int FirstFreeMapTextSlot();

// Applies the tool to the hex; nothing on the border ring or off the map.
void SetHexTerrain(int16_t x, int16_t y, int16_t tool);
// Applies the tool to every inner hex whose distance from the centre is
// below the radius, both taken as unsigned 16-bit numbers.
void FillAreaWithTool(int16_t cx, int16_t cy, int16_t tool, int16_t radius);
