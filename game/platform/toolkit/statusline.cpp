/*
 * Keeps one line of text in pane 4 in step with the pointer. A screen clears the help table,
 * registers a text per button id, and then calls the update on each pass. The update compares the
 * pointer and hovered id with those it last saw and redraws only on a change. A note takes the
 * line over through a flag that the update and the clearing of the table both reset. The map's
 * share is reached through installed function pointers, and the pane pool at the end stands apart
 * from all this.
 */
#include "platform/toolkit/statusline.h"

#include "data/formation.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

ButtonHelpRecord gButtonHelp[kButtonHelpEntries] = {};
int16_t gButtonHelpCount = 0;
int16_t gLastPointerX = -1;
int16_t gLastPointerY = -1;
int16_t gShownHelpId = -1;
int16_t gShownUnit = -1;
uint8_t gPointerOverMap = 0;
int16_t gStatusPaneRect[4] = {1, 2, 534, 16};
int16_t gStatusUnit = -1;
uint8_t gStatusHexInfo = 0;
uint8_t gUnitTargetMode = 0;
uint8_t gHexTargetMode = 0;
uint8_t gHexTargetNeedsSight = 0;
uint8_t gAreaFireMode = 0;
uint8_t gScenarioEditorRuns = 0;
StatusLineRules gStatusLineRules;
uint8_t gPreviewPhotoOn = 0;
uint8_t gPreviewPanelOn = 0;
uint8_t gPreviewCompactFill = 0;
int16_t gPreviewPicture[kPreviewEntries] = {};
int16_t gPreviewUnit[kPreviewEntries] = {};
// Where the hover preview shows the unit data page and the unit picture.
int16_t gPreviewPanelX = 210;
int16_t gPreviewPanelY = 120;
int16_t gPreviewPhotoX = 240;
int16_t gPreviewPhotoY = 40;

namespace {
constexpr int kStatusPane = 4;
constexpr int kHelpFormatSize = 500;

StatusLineMapParts gMapParts;
bool gNoteShown = false;

// A help or note on the line, from x 4, as far as it fits the pane: whole
// words, the rest left out, so that a long help never runs off the screen.
void PrintStatusText(const GfxPane* pane, const char* text) {
    char line[kHelpFormatSize];
    std::snprintf(line, sizeof line, "%s", text);
    const int room = GfxPaneWidth(pane) - 4;
    std::size_t length = std::strlen(line);
    // Each round cuts at the last space and drops that space too. A single word that is still too
    // wide loses one character at a time, so the loop ends even for text without spaces.
    while (length > 0 && TextWidth(line) > room) {
        const char* space = std::strrchr(line, ' ');
        length = space ? std::size_t(space - line) : length - 1;
        line[length] = '\0';
    }
    PrintCentred(-4, 0, 0, static_cast<int16_t>(GfxPaneHeight(pane)), "%s", line);
}

} // namespace

// The shown id becomes 0, not -1, so that the next update off the buttons takes the line for
// occupied and wipes it. The last x of -1 makes a pointer anywhere on the screen count as moved.
void ClearButtonHelp() {
    std::memset(gButtonHelp, 0, sizeof gButtonHelp);
    gButtonHelpCount = 0;
    gShownUnit = -1;
    gLastPointerX = -1;
    gShownHelpId = 0;
    gNoteShown = false;
}

int16_t SetButtonHelp(int16_t id, const char* format, ...) {
    char text[kHelpFormatSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);

    // The whole table is searched, since an id's own entry goes before a free one. With ids 5 and
    // 7 in entries 0 and 1, id 9 goes to entry 2 and the count becomes 3; a new text for 5 stays
    // in entry 0 and the count is 2. When the table is full, a new id is dropped and the count
    // stays at 999.
    int same = -1, firstFree = -1, highest = -1;
    for (int i = 0; i < kButtonHelpEntries; ++i) {
        if (gButtonHelp[i].id == id && same < 0) same = i;
        if (gButtonHelp[i].id == 0 && firstFree < 0) firstFree = i;
        if (gButtonHelp[i].id != 0) highest = i;
    }
    const int entry = same >= 0 ? same : firstFree;
    if (entry >= 0) {
        ButtonHelpRecord& r = gButtonHelp[entry];
        std::memset(r.text, 0, sizeof r.text);
        // The copy leaves out the terminator; the zeroed last byte supplies it, and longer texts
        // are cut at 99 characters.
        std::memcpy(r.text, text, std::min(std::strlen(text), sizeof r.text - 1));
        r.id = id;
        if (zr::HasBackend()) zr::Backend().LogButtonHelp(id, r.text);
    }
    int count = (entry > highest ? entry : highest) + 1;
    if (count > kButtonHelpEntries) count = kButtonHelpEntries;
    gButtonHelpCount = static_cast<int16_t>(count);
    return gButtonHelpCount;
}

// An entry with an empty text counts as no help, so registering "" silences a button. The pointer
// leads into the table itself, and a later registration or clearing changes what it shows.
const char* FindButtonHelp(int16_t id) {
    for (int i = 0; i < gButtonHelpCount && i < kButtonHelpEntries; ++i)
        if (gButtonHelp[i].id == id && gButtonHelp[i].text[0]) return gButtonHelp[i].text;
    return nullptr;
}

void SetStatusPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    gStatusPaneRect[0] = x0;
    gStatusPaneRect[1] = y0;
    gStatusPaneRect[2] = x1;
    gStatusPaneRect[3] = y1;
    SetPane(kStatusPane, x0, y0, x1, y1);
}

uint8_t StatusLineInk(int16_t colour) {
    return colour == kMapStatusLineColour ? kMapStatusLineInk : gTextColourTables[0][9];
}

int16_t UpdateStatusLine(int16_t colour, uint8_t onMap) {
    const int32_t savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    // On the map screens' bar the texts take its ink, which is put back
    // after; elsewhere they are printed in the screen's ink, as it is left.
    const bool ownInk = colour == kMapStatusLineColour;
    const uint8_t savedInk = gTextColourTables[0][9];
    const uint8_t ink = StatusLineInk(colour);
    gCurrentPane = kStatusPane;
    const GfxPane* pane = gPaneTable[kStatusPane];
    // Every return from here on goes through this, because the current pane, background and ink
    // are shared with all other printing.
    auto finish = [&]() {
        gCurrentPane = savedPane;
        gTextBackground = savedBackground;
        if (ownInk) gTextColourTables[0][9] = savedInk;
        return savedBackground;
    };
    // A still pointer redraws nothing, unless it now rests on a button whose
    // help is not shown: a screen that rebuilt its buttons finds the hovered
    // one only after the pointer stopped.
    const bool moved = gPointerX != gLastPointerX || gPointerY != gLastPointerY;
    // A note holds the line until the pointer moves onto a button.
    if (gNoteShown) {
        const bool onButton =
            gHoverButtonId != -1 && gActiveMenus && FindButtonHelp(gHoverButtonId);
        // The note also stays over a button without help. The position is still recorded, so each
        // pass measures movement from the one before.
        if (!moved || !onButton) {
            gLastPointerX = static_cast<int16_t>(gPointerX);
            gLastPointerY = static_cast<int16_t>(gPointerY);
            return finish();
        }
        gNoteShown = false;
        // Forgets the help shown before the note. Otherwise, returning to that same button would
        // find its id already recorded and leave the note's text standing.
        gShownHelpId = -1;
    }
    if (!pane || (!moved && gHoverButtonId == gShownHelpId)) return finish();
    const char* help =
        gHoverButtonId != -1 && gActiveMenus ? FindButtonHelp(gHoverButtonId) : nullptr;
    if (!moved && !help) return finish();
    gLastPointerX = static_cast<int16_t>(gPointerX);
    gLastPointerY = static_cast<int16_t>(gPointerY);

    bool cleared = false;
    if (help) {
        // Moving about within one button prints nothing again, and the preview is drawn once per
        // newly shown help.
        if (gShownHelpId != gHoverButtonId) {
            GfxFill(pane, colour);
            gTextBackground = colour;
            if (ownInk) gTextColourTables[0][9] = ink;
            PrintStatusText(pane, help);
            RefreshDisplay();
            gShownHelpId = gHoverButtonId;
            if (gPreviewPhotoOn == 1 && gMapParts.hoverPreview)
                gMapParts.hoverPreview(gHoverButtonId, colour);
        }
    } else if (gShownHelpId != -1) {
        // Reached when the pointer has moved to where there is no help, including onto a button
        // without a text.
        gShownHelpId = -1;
        cleared = true;
    }
    // The hover preview may have left its own ink.
    if (ownInk) gTextColourTables[0][9] = ink;
    // The map parts are asked only on passes that got beyond the early returns: the pointer moved,
    // or a help fell due under a still pointer.
    if (onMap && gMapParts.update && gMapParts.update(pane, colour)) cleared = true;
    if (cleared) {
        GfxFill(pane, colour);
        RefreshDisplay();
    }
    return finish();
}

// Without a status pane it returns before the flag is set, so no unseen note blocks later help.
void ShowStatusNote(int16_t colour, const char* format, ...) {
    const GfxPane* pane = gPaneTable[kStatusPane];
    if (!pane) return;
    char text[kHelpFormatSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    const int32_t savedPane = gCurrentPane;
    const int16_t savedBackground = gTextBackground;
    gCurrentPane = kStatusPane;
    GfxFill(pane, colour);
    gTextBackground = colour;
    PrintStatusText(pane, text);
    RefreshDisplay();
    gCurrentPane = savedPane;
    gTextBackground = savedBackground;
    // Takes the present position as seen, so the pointer resting on the button just clicked does
    // not end the note at once.
    gLastPointerX = static_cast<int16_t>(gPointerX);
    gLastPointerY = static_cast<int16_t>(gPointerY);
    gNoteShown = true;
}

bool StatusNoteShown() {
    return gNoteShown;
}

void InstallStatusLineMapParts(const StatusLineMapParts& parts) {
    gMapParts = parts;
}

// A null table entry marks a free pane: with 10 and 11 open, the result is 12. A failure of
// SetPane also gives -1, without trying the next index.
int OpenTempPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    for (int i = kFirstTempPane; i <= kLastTempPane; ++i)
        if (!gPaneTable[i]) return SetPane(i, x0, y0, x1, y1) ? i : -1;
    return -1;
}

// The range check lets a caller pass on the -1 of a failed opening and keeps fixed panes such as
// the status pane from being destroyed. Nulling the entry is what frees the index for reuse.
void CloseTempPane(int index) {
    if (index < kFirstTempPane || index > kLastTempPane) return;
    GfxDestroyPane(gPaneTable[index]);
    gPaneTable[index] = nullptr;
    gPaneRect[index] = {};
    gPaneDescriptor[index] = {};
}
