// The main menu's lists and buttons without the screen: which list of game
// files is shown (saved games, scenarios, user campaigns, PBEM games,
// tournament scenarios), the selector button that steps through SAVED
// GAMES, PBEM GAMES and TOURNAMENTS, the page, the selected entry, and the
// buttons each state shows. Deleting a saved or PBEM game's files is here
// too; the question before it belongs to the screen.
#pragma once

#include <cstdint>
#include <vector>

enum MainMenuListKind : int {
    kListSavedGames = 0,
    kListScenarios = 1,
    kListCampaigns = 2,
    kListPbemGames = 3,
    kListTournaments = 4,
};

constexpr int kMenuEntriesPerPage = 25;
constexpr int kMenuFirstEntryId = 500; // entry buttons 500..549
constexpr int kMenuPreviousPageId = 600;
constexpr int kMenuNextPageId = 601;

struct MenuButtonSpec {
    int id;
    const char* caption;
    int16_t x, y; // in the 640 x 480 layout
    const char* help;
};

struct MainMenuLists {
    int listKind = kListScenarios;
    int selector = 0;   // 0 SAVED GAMES, 1 PBEM GAMES, 2 TOURNAMENTS
    int page = 0;       // first slot of the page, a multiple of 25
    int selection = -1; // entry id 500..549, -1 none
    int32_t descriptionOffset = 0;
    bool campaignMode = false;

    // Applies a list button (8, 9, 200, 201, 202, 205, 600, 601); false for
    // any other id.
    bool Apply(int id);
    // After the action of an id: a chosen entry (500..549) becomes the
    // selection, any other id below 700 clears it. True when the menu
    // redraws: an entry chosen in any list but the tournaments' (the
    // others show a description of the entry), or any id but an entry and
    // -1.
    bool HandleSelection(int id);
    // At each redraw the selector past TOURNAMENTS comes back to SAVED GAMES.
    void BeginRedraw();
    // The slot of the selected entry, -1 none.
    int SelectedSlot() const;
    // The buttons of the menu in its current state, in drawing order.
    std::vector<MenuButtonSpec> Buttons() const;
};

// The last slot a list can show (PBEM games have 250 slots, the others 1000).
int LastSlotOfList(int listKind);

// Deletes a saved game's (kind 1) or PBEM game's (kind 2) file, then its
// comment file; nothing for a slot below 1 or another kind. A file that
// cannot be deleted is named in a message box and the slot's other file is
// kept. True when something was deleted.
bool DeleteGameFiles(int slot, int kind);
