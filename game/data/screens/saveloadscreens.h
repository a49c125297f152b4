// The save and load screens: the slot lists on which the player picks where
// a game, PBEM game, map, scenario or tournament scenario is saved or which
// map is loaded; the loaders of saved games, scenarios and tournament
// scenarios; and the file list the main menu shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

constexpr int kSlotRows = 25;

// The sets of three unit photographs the save and load lists show beside
// their rows; one is drawn at random when a list opens and on every page.
constexpr int kListPhotoSets = 33;
// The photographs of a set (sets 22..32 are three consecutive numbers from
// 24000 + 3 x (set - 22)); zeros for a set outside the table.
void ListPhotoSet(int set, int32_t out[3]);
// The main menu's list: titles start at x 125 and end at the list's right
// edge; rows are 10 pixels apart from y 66.
constexpr int16_t kMenuListTitleX = 125;
constexpr int16_t kMenuListRight = 326;
constexpr int16_t kMenuListTop = 66;
constexpr int16_t kMenuListRowSpacing = 10;
// The page words under the list and under the description (NEXT, PREVIOUS,
// MORE, BEGINNING): their letters end three rows above the panels' frame
// at row 340.
constexpr int16_t kMenuPageWordsY = 326;
// The save and load lists: rows 14 pixels apart from y 70.
constexpr int16_t kSlotListTop = 70;
constexpr int16_t kSlotListRowSpacing = 14;

// The title a row of a save or load list shows for a slot, at most
// `size` - 1 characters.
using SlotRowTitle = std::function<void(int slot, char* out, std::size_t size)>;
// The rows of a page of a save or load list: for each of the 25 slots from
// `page` its number at x 300 and a button with id `firstId` + row at x 333
// showing its title, rows 14 pixels apart from y `top`.
void AddSlotRowButtons(int page, int16_t firstId, int16_t top, const SlotRowTitle& rowTitle);

// SAVE GAME LIST (pbem 0) or PBEM GAME LIST (pbem 1); returns when a file
// was written or on EXIT. A PBEM game written there is named to the player
// (TellPbemFileToSend), except at a tournament's start, whose file the
// battle driver writes again and names.
void SaveGameScreen(int pbem);
// The note after a PBEM game of the slot is written: the file the player
// sends to his opponent and the folder it is in, until a key or click.
void TellPbemFileToSend(int slot);
// SAVE MAP LIST; true when the map was written (it is then the stored map,
// data/storedmap.h).
bool SaveMapScreen();
// 1 when a map was read, 0 when it failed or on EXIT; a map that failed is
// logged with its reason ("load-error map SLOT: REASON"), and a map file that
// is there but damaged shows "Map failed to load !!!".
int LoadMapScreen();
void SaveScenarioScreen();
void TournamentSaveScreen();

// 1 when the file was read (the side alignment then follows the nations);
// otherwise "Save game failed to load !!!" is shown, nothing changed, and the
// back end's log gets "load-error KIND SLOT: REASON" (GameFileLoadErrorText).
int LoadSavedGame(int slot, int pbem);
int LoadScenarioFile(int slot);
int LoadTournamentScenario(int slot);

// The text a row of the main menu's list shows for a list kind (0 saved
// games .. 4 tournaments) and slot: the slot's title, or the list's empty
// text; an empty string for a row without a button (PBEM slots past 249).
// At most `size` - 1 characters.
void MenuListRowText(int listKind, int slot, char* out, std::size_t size);
// Cuts `text` so that it is at most `width` pixels wide in the current font.
void FitToWidth(char* text, int32_t width);
// A title as a list row or question shows it, in place: the character 1
// that marks a generated title is dropped, every other character that the
// current font cannot show (control characters, bytes past 126, characters
// without a glyph) becomes '?', so that no title shows as nothing. The file
// the title came from is not changed.
void MakeTitleShowable(char* text);
// MakeTitleShowable, then FitToWidth: the text of a list row.
void FitRowText(char* text, int32_t width);
// Draws the main menu's list of a kind from `firstSlot` into the menu
// being built (entry buttons 500.., PREVIOUS 600 and NEXT 601).
void SlotListScreen(int listKind, int firstSlot);
// The inks of the plain page buttons on the list panels (a button's draw
// callback).
struct MenuButton;
void SetPageColours(MenuButton* button);
