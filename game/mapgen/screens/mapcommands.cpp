/*
 * Carries out the map-wide commands of the edit screen: a key is turned into an action, the player
 * is asked on the message pane, and the rules code then changes the map. Commands that replace the
 * map reach the calling screen through the callbacks in MapEditKeep, which can take a copy first
 * or refuse. For the generator screen and for the same region again, the options in the keep go
 * live before the work starts. Key waits and timed pauses block, so a command has finished when
 * the dispatcher returns.
 */
#include "mapgen/screens/mapcommands.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/nations.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapedits.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/regiontables.h"
#include "mapgen/screens/mapgeneratorscreen.h"
#include "orders/rules/battlesettings.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/minimap.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/waits.h"

namespace {

constexpr int kMessageInk = 12;
constexpr int kPrefHexSide = 4; // the hex grid drawn on the map
constexpr int kViewSide = 2;
constexpr char kLocationLine[] = "using Zr Quill map location ID #%d -> %s \n";

// Colour 0 means no fill, so the pane is only cleared; a message pane without a table entry is not
// filled either.
void ClearMessageLine(int colour = 0) {
    ClearTextPane();
    if (colour && gPaneTable[kMessagePane]) GfxFill(gPaneTable[kMessagePane], colour);
}

void ShowMessage(int colour, int x, int y, const char* text) {
    ClearMessageLine(colour);
    gCurrentPane = kMessagePane;
    PrintAt(x, y, "%s", text);
    RefreshDisplay();
}

// Waits for a key or a click; the key as typed (0 for a click or a key
// that types no character), taken.
int ReadRawKey() {
    WaitForKeyOrClick();
    // The one-byte result lets AskKey hand it straight to std::tolower, whose argument must fit an
    // unsigned char.
    const int key = TypedLastKey() & 0xFF;
    gLastKey = 0;
    return key;
}

int AskKey(int colour, int x, int y, const char* question) {
    ShowMessage(colour, x, y, question);
    return std::tolower(ReadRawKey());
}

void ShowLocationLine(const char* format) {
    char line[200];
    // The format must take an int and then a string, in that order; a line longer than 199
    // characters is cut off.
    std::snprintf(line, sizeof line, format, gScenario.location, RegionNameOf(gScenario.location));
    ShowMessage(kMessageInk, 3, 3, line);
}

void BeforeMapChange(const MapEditKeep& keep) {
    if (keep.beforeMapChange) keep.beforeMapChange();
}

bool MayReplaceMap(const MapEditKeep& keep) {
    // A keep without the callback counts as consent, so the replacement goes ahead unasked.
    return !keep.mayReplaceMap || keep.mayReplaceMap();
}

// A new map of the current region, its view centred.
void GenerateRegionMap() {
    // Generation replaces the hexes the mini-map was drawn from, so it is marked dirty straight
    // afterwards.
    GenerateMapForRegion(1);
    MarkMiniMapDirty();
    gShowMapTexts = 1;
}

void ClearAllMapText(const MapEditKeep& keep) {
    if (AskKey(0, 2, 2, "Clear all map text strings? Y/N") == 'y') {
        BeforeMapChange(keep);
        ClearMapTexts();
    }
    // This runs after a refusal too, so any answer leaves the display of map texts switched on.
    gShowMapTexts = 1;
}

// The *, < and > keys: a cancelled prompt leaves the hex as it was (a
// cancel must not store the prompt's cancel mark as a height or density).
void SetCursorHexValue(const MapEditKeep& keep, const char* label, HexNumber which, bool undo) {
    // With the cursor outside the hex tables nothing is asked or stored; only the message line is
    // cleared.
    if (IsHexInTables(gCursorX, gCursorY)) {
        int32_t value = 0;
        if (PromptMapNumber(label, keep.promptDigits, value)) {
            // The copy waits until a number has been entered, so a cancelled prompt makes none. It
            // must come before SetHexNumber, or it would already hold the new value.
            if (undo) BeforeMapChange(keep);
            SetHexNumber(gCursorX, gCursorY, which, int16_t(value));
        }
    }
    ClearMessageLine();
}

const char* NationOfPlayer(int player) {
    return NationNameOrUnused(gScenario.nation[player]);
}

// Who assaults a beach-landing or river-crossing map that neither side
// assaults: '0' player 1, '1' player 2; any other key warns and changes
// nothing.
void AskWhoAssaults(AssaultMapKind kind) {
    const bool beach = kind == AssaultMapKind::Beach;
    ShowMessage(kMessageInk, 5, 5,
                beach ? "NEITHER side is assigned the assault, and this is a BEACH map!"
                      : "NEITHER side is assigned the assault, and this is a RIVER CROSSING "
                        "ASSAULT map!");
    PrintAt(5, 15, "Please choose a side to assault 0 for %s or 1 for %s [0 or 1]",
            NationOfPlayer(0), NationOfPlayer(1));
    RefreshDisplay();
    const int key = ReadRawKey();
    if (ApplyAssaultAnswer(key)) {
        // An accepted key is '0' or '1', so the subtraction gives the index of the side: '1'
        // becomes 1, and 1 - 1 then names side 0 as the one being attacked.
        const int assaulting = key - '0';
        PrintAt(5, 5,
                beach ? "%s will conduct an amphibious assault against %s"
                      : "%s will conduct a river crossing assault against %s",
                NationOfPlayer(assaulting), NationOfPlayer(1 - assaulting));
        RefreshDisplay();
        WaitMs(1000);
        return;
    }
    PrintAt(5, 5, "%s",
            beach ? "NOBODY will conduct an amphibious assault though this is a BEACH ASSAULT map"
                  : "NOBODY will conduct an assault though this is a RIVER CROSSING ASSAULT map");
    PrintAt(5, 15, "This MAY cause problems with your scenario design!");
    RefreshDisplay();
    WaitMs(1000);
    WaitMs(1000);
}

void RunAssaultMapSwitch(AssaultMapKind kind) {
    const bool beach = kind == AssaultMapKind::Beach;
    const bool isKind = (beach ? gBeach : gWideRiver) == 1;
    const char* question =
        beach ? (isKind ? "This is a BEACH LANDING map - change to a normal map (Y/N)?"
                        : "This is a normal map - change to a BEACH LANDING map (Y/N)?")
              : (isKind ? "This is a RIVER CROSSING ASSAULT map - change to a normal map (Y/N)?"
                        : "This is a normal map - change to a RIVER CROSSING ASSAULT map (Y/N)?");
    const bool flipped = AskKey(0, 5, 5, question) == 'y';
    // The result of FlipAssaultMap is taken as the new state; without a yes the old one stands. A
    // map that was already of this kind therefore still leads to the question of who assaults,
    // even after a no, as long as neither side does.
    const bool nowKind = flipped ? FlipAssaultMap(kind) : isKind;
    ClearMessageLine();
    if (nowKind && NeitherSideAssaults()) AskWhoAssaults(kind);
}

// Callers flip the setting first and pass its new value, so the text tells the state now in force.
// The call holds the screen for one second.
void ShowSwitch(bool on, const char* onText, const char* offText) {
    ClearMessageLine();
    gCurrentPane = kMessagePane;
    PrintAt(5, 5, "%s", on ? onText : offText);
    RefreshDisplay();
    WaitMs(1000);
}

void ToggleHouseLockShown() {
    ClearMessageLine();
    gCurrentPane = kMessagePane;
    // The result of the toggle picks the message: true means that houses are now locked, and
    // gLockedHouseType holds the type to show.
    if (ToggleHouseTypeLock())
        PrintAt(5, 5, "Locked house to type %d", gLockedHouseType);
    else
        PrintAt(5, 5, "Houses UNLOCKED ");
    RefreshDisplay();
    WaitMs(333);
}

} // namespace

bool PromptMapNumber(const char* label, int digits, int32_t& value) {
    int32_t entered = 0;
    gCurrentPane = kMessagePane;
    // A cancelled prompt returns before the assignment, so whatever it left in the local number
    // does not reach the caller.
    if (!PromptLong(kMessagePane, label, digits, &entered)) return false;
    value = entered;
    return true;
}

void TakeMapEditKeep(MapEditKeep& keep) {
    keep.options = OptionsOfLastGeneration();
}

bool OpenMapGeneratorFromEdit(MapEditKeep& keep) {
    // The order matters: read back before the screen has run, the live options would only be the
    // ones set here, and the player's changes would not reach the keep.
    SetLiveGeneratorOptions(keep.options);
    RunMapGeneratorScreen();
    keep.options = LiveGeneratorOptions();
    return true;
}

bool RunRegionWithGeneratorCommand(MapEditKeep& keep) {
    // The undo copy comes first: the map the generator screen (answer 500)
    // or a new region map replaces can be brought back.
    BeforeMapChange(keep);
    char label[96];
    std::snprintf(label, sizeof label,
                  "Enter map region (0..%d) or 500 for the Map Generator: ", kLastPromptRegion);
    // The answer as typed: 40000 is a region above the last, not a
    // negative number that cancels.
    int32_t typed = -1;
    const RegionAnswer answer =
        ReadRegionAnswer(PromptMapNumber(label, keep.promptDigits, typed) ? typed : -1, true);
    if (answer.kind == RegionAnswerKind::Generator) return OpenMapGeneratorFromEdit(keep);
    if (answer.kind == RegionAnswerKind::Cancel) {
        ClearMessageLine();
        return false;
    }
    // The region is stored before the question about a new map. A player who answers no keeps the
    // old map under the new region number, and the result is false because the map itself did not
    // change.
    SetBattleRegion(answer.region);
    gUrbanisation = -1;
    ShowLocationLine(kLocationLine);
    WaitMs(1000);
    bool changed = false;
    // Only a yes generates: Esc, Enter, a click or any other key keeps the
    // map in hand, which has no undo here (taking them as yes threw the
    // user's map away).
    if (AskKey(kMessageInk, 16, 2, "Do you want to generate a new random map?  Y/N ") == 'y' &&
        MayReplaceMap(keep)) {
        ShowLocationLine(kLocationLine);
        GenerateRegionMap();
        WaitMs(1000);
        changed = true;
    }
    ClearMessageLine();
    return changed;
}

bool RegenerateSameRegion(MapEditKeep& keep) {
    // Unsaved work is saved or dropped only as the user answers.
    if (!MayReplaceMap(keep)) {
        ClearMessageLine();
        return false;
    }
    // The copy is taken only once the replacement has been agreed to, and before the generator
    // overwrites the map.
    BeforeMapChange(keep);
    ShowLocationLine(kLocationLine);
    // The kept options must be live before GenerateMapForRegion runs, and the recorded looks can
    // be retaken only after it.
    SetLiveGeneratorOptions(keep.options);
    GenerateMapForRegion(1);
    MarkMiniMapDirty();
    RetakeRecordedLooks(keep.options);
    ResetVictoryObjectives();
    gShowMapTexts = 1;
    WaitMs(1000);
    ClearMessageLine();
    return true;
}

// A true result means that the key was handled, not that the map changed: the results of the two
// region commands are dropped here, so a cancelled prompt also brings a redraw.
bool HandleMapEditKey(int key, MapEditKeep& keep) {
    switch (MapEditKeyActionOf(key)) {
    case MapEditKeyAction::None:
    case MapEditKeyAction::PaintAtCursor:
        // These actions return without clearing gLastKey, unlike the handled ones below, so the
        // screen can still read the key.
        return false;
    case MapEditKeyAction::ClearMapText:
        ClearAllMapText(keep);
        break;
    case MapEditKeyAction::BeachSwitch:
        RunAssaultMapSwitch(AssaultMapKind::Beach);
        break;
    case MapEditKeyAction::RiverSwitch:
        RunAssaultMapSwitch(AssaultMapKind::RiverCrossing);
        break;
    case MapEditKeyAction::SetHexHeight:
        SetCursorHexValue(keep, "Set hex height > ", HexNumber::Height, true);
        break;
    case MapEditKeyAction::SetObstacleHeight:
        SetCursorHexValue(keep, "Set Obstacle height > ", HexNumber::ObstacleHeight, false);
        break;
    case MapEditKeyAction::SetDensity:
        SetCursorHexValue(keep, "Set Density of terrain > ", HexNumber::Density, false);
        break;
    case MapEditKeyAction::RegionWithGenerator:
        RunRegionWithGeneratorCommand(keep);
        break;
    case MapEditKeyAction::SameRegionAgain:
        RegenerateSameRegion(keep);
        break;
    case MapEditKeyAction::FlipHexGrid:
        gPref[kPrefHexSide] = gPref[kPrefHexSide] ? 0 : 1;
        // The view is centred on the cursor hex after the flip, so this key can also shift the
        // visible part of the map.
        CentreMapOn(gCursorX, gCursorY, 1, kViewSide);
        break;
    case MapEditKeyAction::HouseLock:
        ToggleHouseLockShown();
        break;
    case MapEditKeyAction::FlipObjectiveDisplay:
        gPref[kPrefObjectiveFlags] = gPref[kPrefObjectiveFlags] ? 0 : 1;
        ShowSwitch(gPref[kPrefObjectiveFlags], "Victory hex display ENABLED",
                   "DISABLED Victory hex display");
        break;
    case MapEditKeyAction::FlipMapText:
        gShowMapTexts = gShowMapTexts ? 0 : 1;
        ShowSwitch(gShowMapTexts, "Map text ENABLED", "Map text OFF");
        break;
    case MapEditKeyAction::ShowRegion:
        ShowLocationLine("Currently using Zr Quill map location ID #%d -> %s \n");
        WaitMs(2000);
        ClearMessageLine();
        break;
    }
    gLastKey = 0;
    return true;
}

// Runs its own loop until a season button is picked or ServeScreenPass returns false; in the
// second case the season stays as it was. The menu object is static, but its title and buttons are
// set up again on each call.
void RunSeasonMenu() {
    enum : int16_t { kSummerId = 2, kWinterId = 3, kDesertId = 4 };
    static ButtonMenu seasonMenu;
    ClearMouseClicks();
    bool first = true;
    // Only a season ends it: Esc and clicks beside the buttons are ignored.
    for (bool chosen = false; !chosen && ServeScreenPass();) {
        // The menu is built inside the first pass, after ServeScreenPass has agreed to go on;
        // later passes only poll it and present the picture.
        if (first) {
            gCurrentPane = kScreenPane;
            ShowSoleMenu(&seasonMenu);
            CreateButtonMenu(&seasonMenu, int16_t(gScreenRegions[1].x0 + 10),
                             int16_t(gScreenRegions[1].y0 + 28), -1, "SEASON\n");
            AddNumberedButton(kSummerId, &seasonMenu, "Summer\n");
            AddNumberedButton(kWinterId, &seasonMenu, "Winter\n");
            AddNumberedButton(kDesertId, &seasonMenu, "Desert\n");
            RefreshDisplay();
            first = false;
        }
        switch (PollMenuInput(1)) {
        case kSummerId:
            SetMapSeason(kSeasonSummer);
            chosen = true;
            break;
        case kWinterId:
            SetMapSeason(kSeasonWinter);
            chosen = true;
            break;
        case kDesertId:
            SetMapSeason(kSeasonDesert);
            chosen = true;
            break;
        default:
            break;
        }
        PresentBackBuffer();
    }
    // Clicks are dropped before the menu closes, so the one that picked a season is not taken
    // again by the screen behind it.
    ClearMouseClicks();
    CloseButtonMenu(&seasonMenu);
}
