/*
 * Writes the turn header and a unit's three-row status line into the message pane, and a larger
 * quick-data box into pane 0. ShowUnitStatusLine picks FullPanel for the active side or editor
 * mode, and ShortPanel otherwise. FullPanel starts with PrintIdentity, which can end the panel
 * early, then adds orders, shots, range, moves and damage. The printers share global state, namely
 * the current pane, the font and one ink entry, so each depends on what was set before it.
 * UnitStatusWord stands apart and builds a short status text for its caller.
 */
#include "orders/screens/unitpanels.h"

#include "ai/rules/enemyqueries.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/transports.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/regiontables.h"
#include "orders/rules/orderservices.h"
#include "orders/rules/targetlist.h"
#include "orders/rules/unitsettings.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mappick.h"
#include "platform/mapview/maptextinks.h"
#include "platform/mapview/unitpanel.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/oobunitinfo.h"
#include "shell/screens/picturehelpers.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kShiftKey = 16;
constexpr int kTurnHeaderX = 468, kTurnHeaderRoom = 534 - 468;

// Indexed by the mobility kind from MoveKindOf, so the order must follow the kMob values.
const char* const kMoveKindNames[8] = {"Foot",  "Wheel", "AT-Wheel", "Track",
                                       "Barge", "Boat",  "Amphib",   "Air"};

// While a unit has one of these targets, PrintShots puts X in place of the count for each working
// weapon.
bool IsMissionCode(int target) {
    return target == 1001 || target == 1002 || target == 1005 || target == 1006 || target == 1100;
}

int MoveKindOf(const UnitRecord& u) {
    return UnitClassMobility[u.unitClass];
}

// Changes entry 9 of the first colour table, which is global: the ink holds for later text until
// the next call.
void Ink(uint8_t colour) {
    gTextColourTables[0][9] = colour;
}

// Text into the message pane in the panel font.
// The three rows of the message pane: twelve pixels apart, the height of
// the inked rows of its font, so descenders never touch the row below.
constexpr int kStatusRowTop = 2, kStatusRowMiddle = 14, kStatusRowBottom = 26;

void BeginMessagePane() {
    gCurrentPane = kMessagePane;
    SetCurrentFont(GameFont(kFontZr8));
    Ink(kPanelInk);
}

// Text at (x, y) of the message pane, left out when it would run past the
// pane's right edge: the wide side panel narrows the pane, and its right
// columns then have no room.
__attribute__((format(printf, 3, 4))) void PrintIfRoom(int x, int y, const char* format, ...) {
    // Text is formatted first because its width has to be measured; anything past 95 characters is
    // cut. The width follows the current font, so BeginMessagePane must have run.
    char text[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const GfxPane* pane = gPaneTable[kMessagePane];
    // A pane from x0 = 0 to x1 = 399 is 400 pixels wide, so text at x 300 may take up to 100.
    // Without a pane the test is skipped and the text goes to PrintAt.
    if (pane && x + TextWidth(text) > pane->x1 - pane->x0 + 1) return;
    PrintAt(x, y, "%s", text);
}

// Any refresh value other than 1 leaves the drawn text unpresented. paneOnly limits the update to
// the message pane.
void Present(int refresh, bool paneOnly) {
    if (refresh != 1) return;
    if (paneOnly)
        RefreshDisplayFor(kMessagePane);
    else
        RefreshDisplay();
}

// The outermost carrier of a carried unit (a broken chain stops where it breaks).
int OutermostCarrier(int unit) {
    int c = unit;
    // The guard stops the walk after kMaxUnits steps, so units that name each other as carrier
    // cannot hang it.
    for (int guard = 0; guard < kMaxUnits && IsUnitSlot(gUnit[c].carrier); ++guard)
        c = gUnit[c].carrier;
    return c;
}

// Mission codes are tested before unit slots. A target that is neither leaves the row to the count
// of enemies seen.
void PrintOrderLine(int unit) {
    const UnitRecord& u = gUnit[unit];
    const int t = u.target;
    if (t == 1001 || t == 1004)
        PrintAt(2, kStatusRowBottom, "BOMBARD: %d,%d", u.missionX, u.missionY);
    else if (t == 1002 || t == 1003)
        PrintAt(2, kStatusRowBottom, "SMOKE HEX: %d,%d", u.missionX, u.missionY);
    else if (IsUnitSlot(t))
        PrintAt(2, kStatusRowBottom, "TARGET: %.15s", gUnit[t].name);
    else
        PrintAt(2, kStatusRowBottom, "ENEMY SEEN: %d", CountSeenEnemies(unit));
}

// Builds one cell per weapon slot, such as "SHOTS: 3:-:*". A dash marks an empty or knocked-out
// slot, X a mission, and a star a weapon whose fire is switched off. The dash is tested first, so
// a knocked-out weapon shows it even during a mission.
void PrintShots(int unit) {
    const UnitRecord& u = gUnit[unit];
    char line[64] = "SHOTS: ";
    for (int s = 0; s < kWeaponSlots; ++s) {
        char cell[8];
        if (u.weapon[s] < 0 || u.knockedOut[s])
            std::snprintf(cell, sizeof cell, "-");
        else if (IsMissionCode(u.target))
            std::snprintf(cell, sizeof cell, "X");
        else if (u.fireEnabled[s])
            std::snprintf(cell, sizeof cell, "%d", ShotsAvailable(unit, s, false));
        else
            std::snprintf(cell, sizeof cell, "*");
        // strncat adds its terminator beyond the given count, so one byte is held back for it.
        std::strncat(line, cell, sizeof line - std::strlen(line) - 1);
        if (s < kWeaponSlots - 1) std::strncat(line, ":", sizeof line - std::strlen(line) - 1);
    }
    PrintAt(200, kStatusRowTop, "%s", line);
}

void PrintRange(int unit) {
    const OpFireFilter* filter = OpFireFilterOf(unit);
    if (filter && filter->active) {
        Ink(kPanelWarningInk);
        PrintIfRoom(300, kStatusRowTop, "RANGE: - Filtered");
        // PrintMoves prints its first text without choosing an ink, so the warning colour must be
        // undone before returning.
        Ink(kPanelInk);
        return;
    }
    // The range is held in hexes and each counts as 50 yards or 50 metres: 12 hexes show as 600 in
    // either unit.
    const unsigned r = gUnit[unit].maxFireRange;
    if (gRangeCode == 0)
        PrintIfRoom(300, kStatusRowTop, "RANGE: %u yards", r * 50);
    else if (gRangeCode == 1)
        PrintIfRoom(300, kStatusRowTop, "RANGE: %u metres", r * 50);
    else
        PrintIfRoom(300, kStatusRowTop, "RANGE: %u hexes", r);
}

// These classes show their remaining moves even while Pinned, where the limit in PrintMoves would
// otherwise give a dash.
bool IsMotorcycleClass(int unitClass) {
    return unitClass == 49 || unitClass == 187 || unitClass == 188;
}

// Land moves at (200, 14) and water moves at (265, 14): a Foot or Wheel unit
// moves only while Ready, other kinds also while Pinned (buttoned up).
void PrintMoves(int unit) {
    const UnitRecord& u = gUnit[unit];
    const int kind = MoveKindOf(u);
    // Statuses below the limit may move. With speed 8 and 3 used, a pinned tracked unit shows 5,
    // while a pinned foot unit shows a dash.
    const int limit = kind == kMobFoot || kind == kMobWheeled ? 1 : 2;
    const int m = int(u.speed) - int(u.movesUsed);
    // An overspent unit fails this test and shows 0 if its status lets it move, so a negative m is
    // never printed.
    const bool left = u.speed >= u.movesUsed;
    if (IsMotorcycleClass(u.unitClass) && u.status == kStatusPinned && left)
        PrintAt(200, kStatusRowMiddle, "MOVES: %d :", m);
    else if (left && u.status < limit)
        PrintAt(200, kStatusRowMiddle, "MOVES: %d :", m);
    else if (u.status < limit)
        PrintAt(200, kStatusRowMiddle, "MOVES: %d :", 0);
    else
        PrintAt(200, kStatusRowMiddle, "MOVES: %s :", "-");
    // This ink stays set on return; PrintSuppressionAndDamage chooses its own before printing.
    Ink(kPanelWaterMovesInk);
    // Land and water moves draw on the same movesUsed: swimSpeed 5 with 3 used leaves 2. A unit
    // that cannot swim shows 0 while its status allows moving and a dash otherwise.
    if (u.swimSpeed > 0) {
        const bool water = u.swimSpeed >= u.movesUsed && u.status < limit;
        PrintAt(265, kStatusRowMiddle, "%d", water ? int(u.swimSpeed) - int(u.movesUsed) : 0);
    } else if (u.status < limit) {
        PrintAt(265, kStatusRowMiddle, "%d", 0);
    } else {
        PrintAt(265, kStatusRowMiddle, "-");
    }
}

void PrintSuppressionAndDamage(const UnitRecord& u) {
    // A retreating or worse status outranks suppression in the choice of ink. Suppression of 1
    // keeps the normal ink; the warning starts at 2.
    Ink(u.status >= kStatusRetreating ? kPanelAlarmInk
        : u.suppression > 1           ? kPanelWarningInk
                                      : kPanelInk);
    PrintIfRoom(300, kStatusRowMiddle, "SUPPRESSION: %d ", u.suppression);
    Ink(u.damage > 0 ? kPanelAlarmInk : kPanelInk);
    PrintIfRoom(401, kStatusRowMiddle, "DAMAGE: %d", u.damage);
}

// Returns null for a level outside 0 to 2, which PrintIdentity treats as having no flight text.
const char* FlightWord(int level) {
    static const char* const kWords[3] = {"LANDED", "LOW ALTITUDE", "HIGH ALTITUDE"};
    return level >= 0 && level <= 2 ? kWords[level] : nullptr;
}

// The name, status and carrier lines; false when the panel ends with them.
bool PrintIdentity(int unit, int refresh) {
    // Each early return presents the panel itself, so FullPanel can simply stop when it gets
    // false.
    const UnitRecord& u = gUnit[unit];
    if (!gEditorMode) {
        if (u.commandLink >= 2) {
            Ink(kPanelInContactInk);
            PrintAt(116, kStatusRowTop, "  In Contact");
        } else if (u.commandLink == 1) {
            Ink(kPanelWarningInk);
            PrintAt(116, kStatusRowTop, "  Radio Contact");
        } else {
            Ink(kPanelAlarmInk);
            PrintAt(116, kStatusRowTop, "  Out of Contact");
        }
        Ink(kPanelInk);
    }
    char head[64];
    // When orders apply to the whole formation, the heading says ALL instead of the unit's
    // position in it.
    if (gApplyToFormation == 1)
        std::snprintf(head, sizeof head, "%s-ALL> %.15s ", FormationLetters(u.formation), u.name);
    else
        std::snprintf(head, sizeof head, "%s%d>  %.15s ", FormationLetters(u.formation),
                      u.formPosition, u.name);
    PrintAt(2, kStatusRowTop, "%s", head);
    Ink(u.status >= kStatusRetreating ? kPanelAlarmInk
        : u.status >= kStatusPinned   ? kPanelWarningInk
                                      : kPanelInk);
    PrintAt(2, kStatusRowMiddle, "%s  ", UnitStatusText(unit, true));
    Ink(kPanelInk);
    // If a unit rides in a second and that one in a third, the line names the third. Orders, shots
    // and moves are then left out.
    if (IsUnitSlot(u.carrier)) {
        PrintAt(2, kStatusRowBottom, "CARRIED BY: %.15s ", gUnit[OutermostCarrier(unit)].name);
        Present(refresh, true);
        return false;
    }
    // Stays null except for an airborne unit of class 53, so the branches below test the pointer
    // alone.
    const char* flight = u.unitClass == 53 && u.airborne ? FlightWord(u.flightState) : nullptr;
    if (u.passenger != -1) {
        if (flight)
            PrintAt(200, kStatusRowBottom, "LOADED: %d (of %d), %s", CarriedWeight(unit),
                    CarryCapacity(unit), flight);
        else
            PrintAt(200, kStatusRowBottom, "LOADED: %d (of %d)", CarriedWeight(unit),
                    CarryCapacity(unit));
    } else if (flight) {
        PrintAt(200, kStatusRowBottom, "%s", flight);
    }
    // On turn 0 the panel ends after the identity lines, before any order or combat figures.
    if (gScenario.turn == 0) {
        Present(refresh, false);
        return false;
    }
    return true;
}

void FullPanel(int unit, int refresh) {
    if (!PrintIdentity(unit, refresh)) return;
    // Must come before PrintOrderLine, which reads the target again from the unit record.
    DropStaleTarget(unit);
    PrintOrderLine(unit);
    PrintShots(unit);
    PrintRange(unit);
    PrintMoves(unit);
    PrintSuppressionAndDamage(gUnit[unit]);
    Present(refresh, false);
}

void ShortPanel(int unit, int refresh) {
    // A hidden unit gets no text and no refresh, whatever the caller asked for.
    if (LocationOf(unit).hidden) return;
    PrintAt(2, kStatusRowTop, "%.15s\n", gUnit[unit].name);
    PrintAt(2, kStatusRowMiddle, "%s\n", UnitStatusText(unit, true));
    Present(refresh, false);
}

// The quick-data lines of a unit the player may see.
void PrintQuickData(int unit) {
    const UnitRecord& u = gUnit[unit];
    PrintAt(8, 100, "%.15s \n", u.name);
    PrintAt(8, 108, "%s \n\n", UnitStatusText(unit, true));
    PrintAtCursor("WEAPON\n\n");
    for (int s = 0; s < kWeaponSlots; ++s) {
        // An empty slot still prints a line with a dash, so the weapon list has the same number of
        // rows for each unit.
        const WeaponRecord* w = u.weapon[s] >= 0 ? WeaponAt(u.weapon[s]) : nullptr;
        if (w)
            PrintAtCursor("%.15s \n", w->name);
        else
            PrintAtCursor("  -                  \n");
    }
    PrintAtCursor("\n\n");
    // The row is taken before the label is printed, because printing can move the cursor; label
    // and value thus share one y. The newline in the value's format then leads to the next row.
    // The value is generic because Class passes a string and the others pass numbers.
    auto pair = [](const char* label, const char* format, auto value) {
        const int16_t y = gTextCursorY;
        PrintAt(8, y, "%s", label);
        PrintAt(90, y, format, value);
    };
    pair("Speed ", " %3d \n", int(u.speed));
    pair("Men ", " %3d \n", int(u.men));
    pair("Size ", " %3d \n", int(u.size));
    pair("Cost ", " %3d \n", int(u.cost));
    const int kind = MoveKindOf(u);
    // The mask keeps the index within the eight names.
    pair("Class ", " %s \n\n", kMoveKindNames[kind & 7]);
    // Foot units have no icon panel unless they are fortifications. The cursor moves down 60
    // pixels so that the closing text starts below the icon.
    if (kind != kMobFoot || IsFortificationClass(u.unitClass)) {
        PrintAtCursor("\n");
        DrawUnitIconPanel(8, gTextCursorY, int16_t(unit), 0, 0);
        SetTextCursor(8, int16_t(gTextCursorY + 60));
    }
    Ink(14);
    PrintAt(12, gTextCursorY, "\nPress I for more info\n");
    Ink(10);
    DrawPictureBox(u.picture, 40, 30);
}

// Serves the queue until a key other than Shift, or a click; the key typed.
int WaitForQuickDataKey() {
    for (;;) {
        WaitForKeyOrClick();
        // Shift alone does not close the box: its key is cleared and the wait starts again.
        if (gLastKey != kShiftKey) return gLastKey;
        gLastKey = 0;
    }
}

} // namespace

void ShowTurnHeader() {
    BeginMessagePane();
    // At x 468, or further left in a bar narrowed below its 534 pixels, so
    // that it keeps within the bar.
    const PaneRect& bar = gPaneRect[kMessagePane];
    // A bar with x1 - x0 of 534 or more keeps x at 468; 480 gives 480 - 66 = 414, and anything
    // under 66 gives 0.
    const int x = std::max(0, std::min(kTurnHeaderX, bar.x1 - bar.x0 - kTurnHeaderRoom));
    if (gEditorMode == 1)
        // A battle not named yet shows its map region's place: a bare
        // "Location:" read as a label whose text had gone.
        PrintAt(2, kStatusRowBottom, "Location: %.30s",
                gScenario.locationName[0] ? gScenario.locationName
                                          : RegionNameOf(gScenario.location));
    else
        PrintAt(x, kStatusRowTop, " Turn %d ", gScenario.turn);
    PrintAt(x, kStatusRowMiddle, " Visibility %d ", gScenario.visibility);
    PrintAt(x, kStatusRowBottom, " Length %d ", gScenario.gameLength);
    Ink(10);
}

void ShowUnitStatusLine(int unit, int refresh) {
    ClearTextPane();
    BeginMessagePane();
    ClearMouseClicks();
    // For an invalid or unused slot nothing is printed after the clearing above.
    if (IsUnitSlot(unit) && gUnit[unit].inUse) {
        if (gUnit[unit].side == gActiveSide || gEditorMode)
            FullPanel(unit, refresh);
        else
            ShortPanel(unit, refresh);
    }
    Ink(10);
}

void ShowUnitQuickData(int unit) {
    if (!IsUnitSlot(unit)) return;
    ClearHexMarks();
    ShowCursorHexOwnSide();
    ClearPaneRect(0, 3, 3, 260, 400);
    const GfxPane* map = gPaneTable[0];
    FrameRect(map, 3, 3, 260, 400, 14);
    gCurrentPane = 0;
    SetCurrentFont(gFontValue);
    Ink(10);
    ClearMouseClicks();
    // A hidden unit outside the editor gets an empty frame, which still waits for a key or click.
    if (!LocationOf(unit).hidden || gEditorMode) {
        PrintQuickData(unit);
    }
    // The box has to be presented before the wait below, or the player would be asked for a key
    // without seeing it.
    RefreshDisplay();
    const int key = WaitForQuickDataKey();
    ClearMouseClicks();
    if (key == 'i' || key == 'I') ShowBattleUnitOobInfo(unit);
    // The key is used up here, so the one that closed the box is not left in gLastKey for later
    // code.
    gLastKey = 0;
    gCurrentPane = kMessagePane;
    ShowCursorHexOwnSide();
}

const char* UnitStatusWord(int unit, int withReinforcement) {
    // The buffer is static: the next call overwrites the text, so a caller that needs two words at
    // once must copy the first. A bad slot gives an empty string, not null.
    static char word[40];
    word[0] = 0;
    if (!IsUnitSlot(unit)) return word;
    const UnitRecord& u = gUnit[unit];
    const char* base;
    // Being carried outranks the unit's own status.
    if (IsUnitSlot(u.carrier)) {
        base = StatusWord(9);
    } else if (u.status == kStatusPinned && u.motorised) {
        base = StatusWord(7);
    } else if (u.status >= kStatusRetreating || !u.motorised || u.speed || u.swimSpeed) {
        // Reached by units that are retreating or worse, not motorised, or still able to move on
        // land or water. What remains is a motorised unit with no speed of either kind, which gets
        // word 8 and is passed to SettleImmobileVehicle, so this call does more than build text.
        base = StatusWord(u.status);
    } else {
        base = StatusWord(8);
        SettleImmobileVehicle(unit);
    }
    // The turn is padded to two digits: turn 5 appends ",R[05]".
    if (withReinforcement == 1 && u.reinforceTurn > 0)
        std::snprintf(word, sizeof word, "%s,R[%.2d]", base, u.reinforceTurn);
    else
        std::snprintf(word, sizeof word, "%s", base);
    return word;
}

// Both corners are included, so x from 3 to 260 covers 258 columns. A pane number out of range or
// a missing pane is ignored, and only pixels above 0 are written.
void ClearPaneRect(int pane, int x0, int y0, int x1, int y1) {
    if (pane < 0 || pane >= kPaneCount || !gPaneTable[pane]) return;
    const GfxPane* p = gPaneTable[pane];
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (GfxGetPixel(p, x, y) > 0) GfxSetPixel(p, x, y, 0);
}
