#include "data/screens/saveloadscreens.h"

#include "battle/screens/battlemenupage.h"
#include "battle/screens/security.h"
#include "data/battleoptions.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/pbemstore.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/storedmap.h"
#include "data/usercampaign.h"
#include "platform/backend.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"
#include "platform/viewrandom.h"
#include "shell/screens/mainmenulists.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int16_t kPreviousId = 100;
constexpr int16_t kNextId = 101;
constexpr int16_t kFirstRowId = 2;
constexpr int kLastPageStart = 975;
constexpr int kLastPbemPageStart = 225;
constexpr int kTitleLimit = 33; // the line editor keeps 32 characters
constexpr int kSavedTitleCut = 34;
// How long the answer to a saved game or map stands before its list closes.
constexpr int32_t kSavedNoticeMs = 1500;

constexpr int32_t kListPhotos[22][3] = {
    {16, 21, 50},          {24, 55, 63},          {6003, 6014, 6019},    {6047, 6049, 6050},
    {6062, 6065, 6068},    {11001, 11005, 11008}, {11012, 11015, 11021}, {11028, 11029, 11038},
    {11039, 11040, 11027}, {11054, 11064, 11065}, {11051, 11056, 11058}, {11042, 11043, 11045},
    {12001, 12002, 12003}, {12012, 12013, 12039}, {12016, 12017, 12020}, {12028, 12050, 12052},
    {12060, 12063, 12004}, {12047, 12048, 12049}, {12043, 12044, 12041}, {13027, 13030, 13063},
    {12176, 938, 946},     {12183, 12182, 400},
};

// The photographs in the frames of the page's left column: the second at
// (50, 95), the third at (50, 195), the first at (50, 295).
void DrawPhotoSet(int set) {
    int32_t photos[3];
    ListPhotoSet(set, photos);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    ShowUnitPhoto(photos[1], ox + 50, oy + 95);
    ShowUnitPhoto(photos[2], ox + 50, oy + 195);
    ShowUnitPhoto(photos[0], ox + 50, oy + 295);
}

// The start of a title cut to `capacity` - 1 characters.
void CopyCut(char* out, std::size_t capacity, const char* title) {
    const std::size_t n = strnlen(title, capacity - 1);
    std::memcpy(out, title, n);
    out[n] = '\0';
}

// The name a kind of game file has in the log.
const char* KindLogName(int kind) {
    switch (kind) {
    case kSaveKindSavedGame:
        return "saved-game";
    case kSaveKindScenario:
        return "scenario";
    case kSaveKindMap:
        return "map";
    case kSaveKindPbemGame:
        return "pbem-game";
    case kSaveKindTournament:
        return "tournament";
    default:
        return "game-file";
    }
}

// Reads the game file of a kind and slot (ReadGameFile): 1 when it was
// loaded; a refusal goes to the log with its reason, as
// "load-error KIND SLOT: REASON", and to `reason` when given.
int LoadGameFile(int kind, int slot, const SaveChunkList* list,
                 GameFileLoadError* reason = nullptr) {
    GameFileLoadError local = GameFileLoadError::None;
    GameFileLoadError& why = reason ? *reason : local;
    if (ReadGameFile(kind, slot, 0, list, &why)) return 1;
    zr::Backend().LogLine("load-error " + std::string(KindLogName(kind)) + " " +
                          std::to_string(slot) + ": " + GameFileLoadErrorText(why));
    return 0;
}

// What a save or load list screen is.
enum class SlotScreen { SaveGame, SavePbem, SaveMap, LoadMap, SaveScenario, SaveTournament };

struct SlotScreenLayout {
    const char* title;
    int16_t titleX;
    const char *previous, *next, *exit;
    int16_t previousX, nextX, exitX;
    int lastPageStart;
};

// By screen, in the order of SlotScreen.
constexpr SlotScreenLayout kLayouts[6] = {
    {"SAVE GAME LIST", 396, "PREVIOUS", "NEXT", "EXIT", 333, 470, 95, kLastPageStart},
    {"PBEM GAME LIST", 396, "PREVIOUS", "NEXT", "EXIT", 333, 470, 95, kLastPbemPageStart},
    {"SAVE MAP LIST", 400, "PREVIOUS", "NEXT", "EXIT", 333, 470, 95, kLastPageStart},
    {"LOAD MAP LIST ", 400, "Previous", "Next", "Exit", 333, 470, 110, kLastPageStart},
    {"SCENARIO SAVE LIST", 380, "PREVIOUS", "NEXT", "EXIT", 333, 196, 470, kLastPageStart},
    {"TOURNAMENT SCENARIO SAVE LIST", 320, "PREVIOUS", "NEXT", "EXIT", 333, 196, 470,
     kLastPageStart},
};

const SlotScreenLayout& LayoutOf(SlotScreen s) {
    return kLayouts[static_cast<int>(s)];
}

// The title a row of a save or load list shows.
void RowTitle(SlotScreen s, int slot, char* out, std::size_t size) {
    const char* title = "";
    char game[kCommentFileSize];
    switch (s) {
    case SlotScreen::SaveGame:
    case SlotScreen::SavePbem:
        // A game file that came without its title is named, so that it is
        // not taken for an empty slot and overwritten unawares.
        ReadSlotTitle(s == SlotScreen::SavePbem ? kSaveKindPbemGame : kSaveKindSavedGame, slot,
                      game);
        title = game;
        break;
    case SlotScreen::SaveMap:
    case SlotScreen::LoadMap:
        ReadMapComment(slot);
        title = gMapComment;
        break;
    case SlotScreen::SaveScenario:
        ReadScenarioComment(slot);
        title = gScenarioComment;
        break;
    case SlotScreen::SaveTournament:
        ReadTournamentComment(slot);
        title = gTournamentComment;
        break;
    }
    std::snprintf(out, size, "%s", title[0] ? title : "-- Empty --");
}

void DrawSlotScreen(SlotScreen s, int page, int photoSet) {
    const SlotScreenLayout& l = LayoutOf(s);
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    gCurrentPane = 5;
    ShowSoleMenu(&gMenu);
    ShowGraphicsPicture("BIGLCD.SHP");
    RequireButtonSheet("BATTLE.SHP");
    ClearButtonHelp();
    SetPageStatusPane();
    gTextBackground = -1;
    SetCurrentFont(gFontButton);
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    SetTextInk(14);
    PrintAt(l.titleX, 45, "%s", l.title);
    SetTextInk(13);
    AddSlotRowButtons(page, kFirstRowId, kSlotListTop,
                      [s](int slot, char* out, std::size_t size) { RowTitle(s, slot, out, size); });
    if (page > 0) {
        AddShapeButton(&gMenu, kPreviousId, l.previousX, 423, gButtonSheet, 8, "%s", l.previous);
        SetButtonHelp(kPreviousId, "Show previous part of list");
    }
    if (page < l.lastPageStart) {
        AddShapeButton(&gMenu, kNextId, l.nextX, 423, gButtonSheet, 8, "%s", l.next);
        SetButtonHelp(kNextId, "Show next part of list");
    }
    AddShapeButton(&gMenu, kEscapeId, l.exitX, 423, gButtonSheet, 8, "%s", l.exit);
    SetButtonHelp(kEscapeId, "Leave this list [Esc]");
    DrawPhotoSet(photoSet);
    SetTextInk(10);
    PresentBackBuffer();
}

// Asks for a title in the input pane; false when it came back empty. An
// empty title entered with Enter is said to have saved nothing; Esc leaves
// quietly, as the player meant.
bool EditTitle(const char* question, char* buffer) {
    SetTextInk(13);
    PrintAt(60, 70, "%s", question);
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + 50), int16_t(oy + 85), int16_t(ox + 270), int16_t(oy + 99));
    if (pane < 0) return false;
    GfxFill(gPaneTable[pane], 15);
    const int32_t savedPane = gCurrentPane;
    gCurrentPane = pane;
    SetTextInk(0);
    bool cancelled = false;
    EditLineAt(pane, buffer, 0, kTitleLimit, 2, 1, &cancelled);
    SetTextInk(10);
    gCurrentPane = savedPane;
    CloseTempPane(pane);
    gLastKey = 0;
    if (buffer[0] != '\0') return true;
    if (!cancelled)
        ShowMessagePane(190, 41, 450, 55, "Nothing saved: the name was empty.\n", false, 2000);
    return false;
}

// The answer to a saved game or map, in the box where the list says what it
// did not save; it stands for a moment, then the list closes. A click made
// while it stood is the box's, as is a click left from typing the name.
void ConfirmSave(const char* text) {
    const int pane = OpenTextPane(190, 41, 450, 55, text);
    WaitMs(kSavedNoticeMs);
    ForgetClicks();
    if (pane >= 0) CloseTempPane(pane);
}

// A generated title ends in character 1. When the player types on after it,
// the title becomes his own: the mark, now inside it, goes (it showed as a
// stray sign in the lists), and only a title left as generated keeps it.
void DropInnerGeneratedMarks(char* title) {
    const std::size_t n = std::strlen(title);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (title[i] != 1 || i + 1 == n) title[kept++] = title[i];
    title[kept] = '\0';
}

// What choosing a slot does; true when the screen closes.
bool ChooseSlot(SlotScreen s, int slot, int& result) {
    char title[kPromptBufferSize] = {};
    switch (s) {
    case SlotScreen::SaveGame:
    case SlotScreen::SavePbem: {
        const int pbem = s == SlotScreen::SavePbem;
        ReadSaveComment(slot, pbem);
        CopyCut(title, kSavedTitleCut + 1, gSaveComment);
        const std::size_t n = std::strlen(title);
        // A generated title (ending in character 1) is made afresh.
        if (n == 0 || title[n - 1] == 1) MakeSaveGameName(title, kSavedTitleCut + 1);
        if (!EditTitle("INPUT A NAME FOR YOUR SAVE FILE\n", title)) return false;
        DropInnerGeneratedMarks(title);
        const int16_t slotBefore = gGameSlot;
        gGameSlot = int16_t(slot);
        int ok;
        if (pbem) {
            StagePbemCounters(slot, 1, 0, 0);
            const SaveChunkList list = PbemGameChunkList();
            ok = WriteGameFile(kSaveKindPbemGame, slot, 0, &list);
            if (ok)
                CommitPbemCounters();
            else
                DropPbemCounters();
        } else {
            const SaveChunkList list = SavedGameChunkList();
            ok = WriteGameFile(kSaveKindSavedGame, slot, 0, &list);
        }
        // A slot whose file could not be written was not chosen: the PBEM
        // campaign would otherwise tell the player to send a file that is
        // not there, or an older game of that slot.
        if (!ok) {
            gGameSlot = slotBefore;
            return false;
        }
        std::memset(gSaveComment, 0, sizeof gSaveComment);
        std::snprintf(gSaveComment, sizeof gSaveComment, "%s", title);
        WriteSaveComment(slot, pbem);
        // At a tournament's start the file written here is not yet the one
        // to send: the battle driver writes it again at once, ready for
        // player 2's purchase, and names it then. The note waits for the
        // player, who may mail the file or close the window there, so it
        // comes only once the file on disk is the one player 2 opens.
        if (!pbem)
            ConfirmSave("Game Saved OK!");
        else if (gScenario.phase != kPhaseTournamentStart)
            TellPbemFileToSend(slot);
        return true;
    }
    case SlotScreen::SaveMap: {
        ReadMapComment(slot);
        CopyCut(title, kTitleLimit, gMapComment);
        if (!title[0]) std::snprintf(title, kTitleLimit, "Map %d", slot);
        if (!EditTitle("INPUT A NAME FOR YOUR MAP FILE\n", title)) return false;
        const SaveChunkList list = MapSaveChunkList();
        if (!WriteGameFile(kSaveKindMap, slot, 0, &list)) return false;
        std::memset(gMapComment, 0, sizeof gMapComment);
        std::snprintf(gMapComment, sizeof gMapComment, "%s", title);
        WriteMapComment(slot);
        NoteMapStored();
        result = 1;
        ConfirmSave("Map Saved OK!");
        return true;
    }
    case SlotScreen::LoadMap: {
        // The list closes whether or not the map could be read; a map file
        // that is there but could not be read is said so, and the map in
        // play stays (an empty slot closes the list quietly).
        const SaveChunkList list = MapLoadChunkList();
        GameFileLoadError why = GameFileLoadError::None;
        result = LoadGameFile(kSaveKindMap, slot, &list, &why);
        if (result) NoteMapStored();
        std::string path;
        std::error_code ec;
        if (!result && MakeGameFilePath(path, kSaveKindMap, slot) &&
            std::filesystem::exists(GamePath(path), ec)) {
            ShowMessagePane(190, 41, 450, 55, "Map failed to load !!!\n", false, 1000);
            // The pane goes after a second; the box names the file and the
            // reason and stays until the user has read it.
            zr::Backend().ShowMessageBox("Map failed to load !!!",
                                         GamePath(path).string() + ": " +
                                             GameFileLoadErrorText(why) +
                                             ". The map in play stays as it was.",
                                         zr::MessageBoxKind::Ok, zr::MessageBoxIcon::Error);
        }
        return true;
    }
    case SlotScreen::SaveScenario: {
        ReadScenarioComment(slot);
        CopyCut(title, kTitleLimit, gScenarioComment);
        if (!EditTitle("INPUT A NAME FOR YOUR SCENARIO\n", title)) return false;
        if (!WriteGameFile(kSaveKindScenario, slot, 0, nullptr)) return false;
        std::memset(gScenarioComment, 0, sizeof gScenarioComment);
        std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", title);
        WriteScenarioComment(slot);
        return true;
    }
    case SlotScreen::SaveTournament: {
        // The edit starts from the slot's own title: the list's text for an
        // empty slot is no title to keep.
        char own[kCommentFileSize] = {};
        ReadCommentFile(kSaveKindTournament, slot, own);
        CopyCut(title, kTitleLimit, own);
        if (!EditTitle("INPUT A NAME FOR YOUR SCENARIO\n", title)) return false;
        // The tournament is written only once player 2's initial password
        // is confirmed.
        if (!InitialPasswordScreen(0)) {
            DrawBackground(0);
            return false;
        }
        if (!WriteGameFile(kSaveKindTournament, slot, 0, nullptr)) {
            DrawBackground(0);
            return false;
        }
        std::memset(gTournamentComment, 0, sizeof gTournamentComment);
        std::snprintf(gTournamentComment, sizeof gTournamentComment, "%s", title);
        WriteTournamentComment(slot);
        gCurrentPane = kMessagePane;
        PrintAt(16, 1, "Tourney Saved OK!");
        RefreshDisplay();
        gCurrentPane = kScreenPane;
        return true;
    }
    }
    return false;
}

int RunSlotScreen(SlotScreen s) {
    StopPaletteCycling();
    ClearMouseClicks();
    gFreshClick.armed = 0;
    SeedBeforeGameFile();
    const SlotScreenLayout& l = LayoutOf(s);
    int page = 0, result = 0;
    int photoSet = ViewRandom(kListPhotoSets);
    bool redraw = true;
    const auto drawIfFlagged = [&] {
        if (!redraw) return;
        DrawSlotScreen(s, page, photoSet);
        redraw = false;
    };
    RunScreenLoop(drawIfFlagged, [&](int16_t id) {
        if (id == kEscapeId) return false;
        if (id == kPreviousId && page > 0) {
            page -= kSlotRows;
            photoSet = ViewRandom(kListPhotoSets);
            redraw = true;
        } else if (id == kNextId && page < l.lastPageStart) {
            page += kSlotRows;
            photoSet = ViewRandom(kListPhotoSets);
            redraw = true;
        } else if (id >= kFirstRowId && id < kFirstRowId + kSlotRows) {
            if (ChooseSlot(s, page + id - kFirstRowId, result)) return false;
            redraw = true;
        }
        drawIfFlagged();
        // The status line after the screen acted: a frame shown before the
        // redraw would let the next click reach the old menu.
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    return result;
}

// A PBEM game refused for `why` was changed after it was saved: its digest
// does not match or is missing, or its chunks no longer read whole (a file
// cut short or grown on its way), which no file the game writes does.
bool PbemFileChanged(GameFileLoadError why) {
    switch (why) {
    case GameFileLoadError::ShortRead:
    case GameFileLoadError::UnknownChunk:
    case GameFileLoadError::TooLong:
    case GameFileLoadError::BadPacking:
    case GameFileLoadError::DigestMissing:
    case GameFileLoadError::DigestMismatch:
        return true;
    default:
        return false;
    }
}

// The loaders' common end: the side alignment on success, the failure
// message otherwise. A PBEM game changed after it was saved says so and
// waits for the player: his opponent has to send it again. The message
// pane covers the list's title and its first four rows whole, across the
// list's width, so that no part of them shows beside the message.
int FinishLoad(int ok, GameFileLoadError why = GameFileLoadError::None, bool pbem = false) {
    constexpr int16_t kLeft = 80, kTop = 41, kRight = 336, kBottom = 106;
    if (ok)
        SetSideAlignment();
    else if (pbem && PbemFileChanged(why))
        ShowMessagePane(kLeft, kTop, kRight, kBottom,
                        "Save game failed to load !!!  The file was changed after it was saved: "
                        "ask your opponent to send it again.\n",
                        true);
    else
        ShowMessagePane(kLeft, kTop, kRight, kBottom, "Save game failed to load !!!\n", true, 1000);
    ClearMouseClicks();
    gFreshClick.armed = 0;
    return ok;
}

} // namespace

void TellPbemFileToSend(int slot) {
    std::string relative;
    if (!MakeGameFilePath(relative, kSaveKindPbemGame, slot)) return;
    const std::filesystem::path file = GamePath(relative);
    const std::string text = "PBEM game saved. Send the file " + file.filename().string() +
                             " to your opponent. It is in the folder " +
                             file.parent_path().string() + "  (press any key to continue..)";
    ShowMessagePane(120, 41, 520, 55, text.c_str(), false);
}

void SaveGameScreen(int pbem) {
    RunSlotScreen(pbem ? SlotScreen::SavePbem : SlotScreen::SaveGame);
}
bool SaveMapScreen() {
    return RunSlotScreen(SlotScreen::SaveMap) != 0;
}
int LoadMapScreen() {
    return RunSlotScreen(SlotScreen::LoadMap);
}
void SaveScenarioScreen() {
    RunSlotScreen(SlotScreen::SaveScenario);
}
void TournamentSaveScreen() {
    RunSlotScreen(SlotScreen::SaveTournament);
}

int LoadSavedGame(int slot, int pbem) {
    ClearMouseClicks();
    gFreshClick.armed = 0;
    SeedBeforeGameFile();
    const SaveChunkList list = pbem ? PbemGameChunkList() : SavedGameChunkList();
    GameFileLoadError why = GameFileLoadError::None;
    const int ok = LoadGameFile(pbem ? kSaveKindPbemGame : kSaveKindSavedGame, slot, &list, &why);
    return FinishLoad(ok, why, pbem != 0);
}

int LoadScenarioFile(int slot) {
    ClearMouseClicks();
    gFreshClick.armed = 0;
    return FinishLoad(LoadGameFile(kSaveKindScenario, slot, nullptr));
}

int LoadTournamentScenario(int slot) {
    ClearMouseClicks();
    gFreshClick.armed = 0;
    return FinishLoad(LoadGameFile(kSaveKindTournament, slot, nullptr));
}

namespace {

// A row of a list: the whole row, from its title to the list's right edge
// `width` pixels on, takes the click, not only the title's letters.
void AddListRowButton(int16_t id, int16_t x, int16_t y, int16_t width, const char* title) {
    const int16_t savedMinWidth = gMinButtonWidth;
    gMinButtonWidth = width;
    AddTextButtonAt(id, x, y, &gMenu, "%s", title);
    gMinButtonWidth = savedMinWidth;
}

} // namespace

void AddSlotRowButtons(int page, int16_t firstId, int16_t top, const SlotRowTitle& rowTitle) {
    gButtonStyleTemplate = {1, 0, 0, 0, 0, 0, nullptr};
    const int16_t field = 600 - 333;
    gMaxButtonHeight = kSlotListRowSpacing;
    for (int i = 0; i < kSlotRows; ++i) {
        const int slot = page + i;
        const int16_t y = int16_t(top + kSlotListRowSpacing * i);
        PrintAt(300, y, "%3.3d", slot);
        char title[kCommentFileSize];
        rowTitle(slot, title, sizeof title);
        FitRowText(title, field);
        AddListRowButton(int16_t(firstId + i), 333, y, field, title);
    }
    gMaxButtonHeight = 0;
    gButtonStyleTemplate = {};
}

void ListPhotoSet(int set, int32_t out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (set < 0 || set >= kListPhotoSets) return;
    for (int i = 0; i < 3; ++i)
        out[i] = set < 22 ? kListPhotos[set][i] : 24000 + 3 * (set - 22) + i;
}

void FitToWidth(char* text, int32_t width) {
    if (!text) return;
    int32_t used = 0;
    for (char* p = text; *p; ++p) {
        used += GfxCharWidth(gCurrentFont, static_cast<unsigned char>(*p));
        if (used > width) {
            *p = '\0';
            return;
        }
    }
}

void MakeTitleShowable(char* text) {
    if (!text) return;
    std::size_t n = std::strlen(text);
    if (n > 1 && text[n - 1] == 1) text[--n] = '\0';
    // Without a font (nothing is drawn) only the control characters count.
    const bool glyphs = GfxCharWidth(gCurrentFont, '?') > 0;
    for (char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 32 || c > 126 || (glyphs && GfxCharWidth(gCurrentFont, c) <= 0)) *p = '?';
    }
}

void FitRowText(char* text, int32_t width) {
    MakeTitleShowable(text);
    FitToWidth(text, width);
}

void MenuListRowText(int listKind, int slot, char* out, std::size_t size) {
    if (!out || size == 0) return;
    out[0] = '\0';
    char comment[kCommentFileSize] = {};
    const char* text = "";
    switch (listKind) {
    case kListSavedGames:
        ReadSlotTitle(kSaveKindSavedGame, slot, comment);
        text = comment[0] ? comment : "-- Empty Save Game --";
        break;
    case kListScenarios:
        ReadCommentFile(kSaveKindScenario, slot, comment);
        text = comment[0] ? comment : "-- Empty Scenario --";
        break;
    case kListCampaigns: {
        UserCampaignReadError why = UserCampaignReadError::None;
        const bool present = ReadUserCampaign(slot, &why) && !UserCampaignName().empty();
        const std::string name = present ? UserCampaignName() : std::string();
        std::snprintf(out, size, "%s",
                      present ? name.c_str()
                      : why == UserCampaignReadError::Missing || why == UserCampaignReadError::None
                          ? " ---- Empty campaign ----"
                          : " ---- Damaged campaign ----");
        return;
    }
    case kListPbemGames:
        if (slot > LastSlotOfList(kListPbemGames)) return;
        ReadSlotTitle(kSaveKindPbemGame, slot, comment);
        text = comment[0] ? comment : "-- Empty PBEM Game --";
        break;
    case kListTournaments:
        ReadTournamentComment(slot);
        text = gTournamentComment;
        break;
    default:
        return;
    }
    std::snprintf(out, size, "%s", text);
}

namespace {

const char* const kListTitles[5] = {"SAVED GAME LIST", "SCENARIO LIST", "CAMPAIGN LIST",
                                    "PBEM GAME LIST", "TOURNAMENT SCENARIO LIST"};

// The list's entries: a light ink on the LCD panel.
void SetListColours(MenuButton*) {
    gButtonStateColours[kButtonNormal][9] = 14;
    gButtonStateColours[kButtonHovered][9] = 13;
    gButtonStateColours[kButtonSelected][9] = 12;
    gButtonStateColours[kButtonSelected | kButtonHovered][9] = 12;
}

} // namespace

void SetPageColours(MenuButton*) {
    gButtonStateColours[kButtonNormal][9] = 15;
    gButtonStateColours[kButtonHovered][9] = 13;
    gButtonStateColours[kButtonSelected][9] = 10;
    gButtonStateColours[kButtonSelected | kButtonHovered][9] = 10;
}

void SlotListScreen(int listKind, int firstSlot) {
    if (listKind < 0 || listKind > 4) return;
    SetTextInk(15);
    PrintCentred(80, -50, 330, 0, "%s", kListTitles[listKind]);
    SetTextInk(13);
    gButtonStyleTemplate = {1, 0, 0, 0, 0, 0, SetListColours};
    gMaxButtonHeight = kMenuListRowSpacing;
    for (int i = 0; i < kSlotRows; ++i) {
        const int slot = firstSlot + i;
        const int16_t y = int16_t(kMenuListTop + kMenuListRowSpacing * i);
        // PBEM rows past the last slot stay wholly blank: no slot number either.
        if (listKind == kListPbemGames && slot > LastSlotOfList(kListPbemGames)) continue;
        SetTextInk(13);
        PrintAt(90, y, "%3.3d", slot);
        char text[kCommentFileSize];
        MenuListRowText(listKind, slot, text, sizeof text);
        FitRowText(text, kMenuListRight - kMenuListTitleX);
        if (text[0])
            AddListRowButton(int16_t(kMenuFirstEntryId + i), kMenuListTitleX, y,
                             kMenuListRight - kMenuListTitleX, text);
    }
    gMaxButtonHeight = 0;
    // The page buttons: plain words on the panel.
    gButtonStyleTemplate = {1, 0, 0, 0, 0, 0, SetPageColours};
    if (firstSlot > 0) {
        AddTextButtonAt(kMenuPreviousPageId, 175, kMenuPageWordsY, &gMenu, "PREVIOUS");
        SetButtonHelp(kMenuPreviousPageId, "Show previous part of list");
    }
    const int lastPage = listKind == kListPbemGames ? 224 : 974;
    if (firstSlot <= lastPage) {
        AddTextButtonAt(kMenuNextPageId, 125, kMenuPageWordsY, &gMenu, "NEXT");
        SetButtonHelp(kMenuNextPageId, "Show next part of list");
    }
    gButtonStyleTemplate = {};
}
