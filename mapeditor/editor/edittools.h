// The terrain tools of the map edit screen: the current tool and what each
// palette button selects, the line tools laid between two clicked hexes,
// and the tool applied to the cursor hex by a left click, to it and its six
// neighbours by a right click, or to an area by Fill.
#pragma once

#include <cstdint>

constexpr int16_t kNoTool = 6;
constexpr int16_t kFillId = 111;
constexpr int16_t kFillRangeId = 112;
constexpr int16_t kClearCursorId = 350;
constexpr int kLineTools = 7;

struct EditTools {
    int16_t tool = kNoTool;
    int16_t fillRange = 5;
    int16_t topHillLevel = 5; // 5..15
    // One start flag per line tool, the start hex they share and the
    // direction one line hands to the next.
    uint8_t lineStarted[kLineTools] = {};
    int16_t startX = 0, startY = 0;
    int16_t direction = -1;
    uint8_t fullRedraw = 0; // the panel redrawn whole in the next pass
    // A click on the map answered the water prompt: the tool takes it too.
    bool mapClickKept = false;
    // The tool acts on a hex the user clicked (not one reached by keys).
    bool appliedByClick = false;
};

// Acts on a button id that selects a tool (or Fill, Fill range, Clr
// Cursor); false for every other id.
bool SelectToolForId(EditTools& t, int16_t id);
// True for the codes laid between two clicked hexes.
bool IsLineTool(int16_t tool);
// A left click (or Enter) at the cursor hex with the current tool.
void ApplyToolAtCursor(EditTools& t);
// A right click: the cursor hex and its six neighbours; nothing for the
// line tools.
void ApplyToolAroundCursor(const EditTools& t);
// Fill: the tool on every inner hex nearer than the fill range to the
// cursor hex; nothing for roads and streams.
void FillWithCurrentTool(const EditTools& t);
// The fill range prompt; a cancel or a range below 1 keeps the old range.
void PromptFillRange(EditTools& t);
// The caption the panel's header shows for a tool: its name for the codes
// above 6, else nothing.
const char* ToolHeaderName(int16_t tool);
