// The status line at the foot of every screen and the buttons' mouse-over
// help: each screen registers a help text per button id, and while the
// pointer rests on a button its text stands in the status pane (pane 4).
// Also the temporary panes 10..29 that screens borrow for pop-ups.
#pragma once

#include <cstdint>

constexpr int kButtonHelpEntries = 999;
constexpr int kButtonHelpText = 100; // at most 99 characters kept

#pragma pack(push, 1)
struct ButtonHelpRecord {
    int16_t id; // 0: a free entry
    char text[kButtonHelpText];
};
#pragma pack(pop)
static_assert(sizeof(ButtonHelpRecord) == 102);

extern ButtonHelpRecord gButtonHelp[kButtonHelpEntries];
extern int16_t gButtonHelpCount; // one past the highest entry in use

extern int16_t gLastPointerX; // pointer position of the last update, -1 after a clear
extern int16_t gLastPointerY;
extern int16_t gShownHelpId; // -1 none, 0 after a clear
extern int16_t gShownUnit;   // -1 none
extern uint8_t gPointerOverMap;
// The status pane's rectangle, right and bottom exclusive.
extern int16_t gStatusPaneRect[4];

// What the battle screens tell the line in every turn of their loops: the
// unit whose targets it judges, whether it shows hex and unit information,
// and the targeting modes.
extern int16_t gStatusUnit;
extern uint8_t gStatusHexInfo;
extern uint8_t gUnitTargetMode;
extern uint8_t gHexTargetMode;
extern uint8_t gHexTargetNeedsSight;
extern uint8_t gAreaFireMode;
extern uint8_t gScenarioEditorRuns; // own-side formation letters for every unit

// What the line asks of the layers above it: the sight and fire rules the
// targeting cursor asks, and the hover preview's data page, an orders
// screen. The program sets them at start-up (InstallGameServices); without
// them the cursor stays off, no terrain is named and no page is drawn.
struct StatusLineRules {
    int (*canSeeHex)(int unit, int x, int y) = nullptr;        // below 99: in sight
    int (*canSeeUnit)(int unit, int target) = nullptr;         // below 999: in sight
    int (*canFireAt)(int unit, int target) = nullptr;          // above 0: may fire
    int (*areaFireRangeHex)(int unit, int x, int y) = nullptr; // above 99: out of range
    int (*areaFireRangeUnit)(int unit, int target) = nullptr;  // below 99: in range
    // The terrain of a hex in words, into `buffer`.
    void (*describeHexTerrain)(int x, int y, char* buffer, int size) = nullptr;
    // Draws the data page of an order-of-battle row (the encyclopaedia's
    // page) for the hover preview.
    void (*drawPreviewPage)(int row) = nullptr;
};
extern StatusLineRules gStatusLineRules;

// The hover preview of unit types, set by the screens that list them: for
// button ids 2..1000 entry id - 2 gives the photograph and the
// order-of-battle row of the data page.
constexpr int kPreviewEntries = 999;
extern uint8_t gPreviewPhotoOn;
extern uint8_t gPreviewPanelOn;
extern uint8_t gPreviewCompactFill; // the compact panel's ink 11
extern int16_t gPreviewPicture[kPreviewEntries];
extern int16_t gPreviewUnit[kPreviewEntries];
// Where the preview shows the data page and the photograph, both in the
// coordinates of the 640 x 480 page, which a larger window shows centred
// (the game shell's screens own and set them).
extern int16_t gPreviewPanelX, gPreviewPanelY;
extern int16_t gPreviewPhotoX, gPreviewPhotoY;

// The map view's parts of the line (platform/mapview/mapstatusline.h
// installs them): the hex and unit under the pointer, true when the line was
// cleared, and the hover preview of a button's unit type. Without them the
// line shows button help only.
struct GfxPane;
struct StatusLineMapParts {
    bool (*update)(const GfxPane* pane, int16_t colour) = nullptr;
    void (*hoverPreview)(int id, int16_t colour) = nullptr;
};
void InstallStatusLineMapParts(const StatusLineMapParts& parts);

constexpr int kFirstTempPane = 10;
constexpr int kLastTempPane = 29;

void ClearButtonHelp();
// Stores the formatted help text for a button id, replacing the id's text
// in place; returns the new help count.
int16_t SetButtonHelp(int16_t id, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The help text of an id, null when it has none.
const char* FindButtonHelp(int16_t id);
void SetStatusPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// The light bar of the map screens' status line, and the dark ink its help
// texts and hex lines are printed in there, so that they can be read.
constexpr int16_t kMapStatusLineColour = 15;
constexpr uint8_t kMapStatusLineInk = 9;
// The ink of the status line's texts on a background of `colour`: the dark
// ink on the map screens' light bar; on any other the screen's own ink.
uint8_t StatusLineInk(int16_t colour);
// The per-pass update: the hovered button's help text on a background of
// `colour`. Returns the text background that was in force (restored, as is
// the ink).
int16_t UpdateStatusLine(int16_t colour, uint8_t onMap);
// A note on the status line saying what the last command did, on a
// background of `colour`. It waits for nothing: it stays while the pointer
// rests or wanders off the buttons, until the pointer moves onto a button
// (whose help takes the line) or the screen draws its buttons anew.
void ShowStatusNote(int16_t colour, const char* format, ...) __attribute__((format(printf, 2, 3)));
// True while a note stands on the status line.
bool StatusNoteShown();

// The lowest free temporary pane over the rectangle, -1 when all are taken.
int OpenTempPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void CloseTempPane(int index);
