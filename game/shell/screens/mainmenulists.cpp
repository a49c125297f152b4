/*
 * Holds which list of game files the main menu shows and turns button ids into changes of that
 * state. Buttons() lays out the buttons for the current state, and a clicked id goes through
 * Apply, which switches list or page, and HandleSelection, which keeps or drops the chosen entry.
 * Both work on the same page and selection, from which SelectedSlot derives the slot number.
 * DeleteGameFiles stands apart and works on the disk alone.
 */
#include "shell/screens/mainmenulists.h"

#include "data/gamefilekinds.h"
#include "platform/filefailure.h"
#include "platform/gamefolder.h"

#include <filesystem>
#include <string>

namespace {

// The selector button by position: its caption and its help name the list
// a click on it shows.
constexpr MenuButtonSpec kSelectorButtons[3] = {
    {200, "SAVED GAMES", 58, 348, "Switch to saved games"},
    {8, "PBEM GAMES", 58, 348, "Switch to PBEM games"},
    {9, "TOURNAMENTS", 58, 348, "Switch to tournament scenarios"},
};

// The place at 58, 348 is left to the selector button and the one at 322, 413 to DELETE.
constexpr MenuButtonSpec kListModeButtons[] = {
    {201, "SCENARIOS", 190, 348, "Switch to scenarios"},
    {202, "CAMPAIGNS", 322, 348, "Switch to campaigns"},
    {998, "HELP", 454, 348, "Go to the help screen"},
    {4, "BATTLE", 58, 381, "Build and play a battle"},
    {100, "PREFERENCES", 190, 381, "Set game preferences"},
    {204, "ENCYCLOPAEDIA", 322, 381, "Go to the Encyclopaedia"},
    {6, "EDITOR", 454, 381, "Build, Edit and Save Custom Scenarios"},
    {101, "START", 58, 413, "Start selection"},
};

constexpr MenuButtonSpec kDeleteSavedGame = {997, "DELETE", 322, 413,
                                             "Delete the selected save game file"};
constexpr MenuButtonSpec kDeletePbemGame = {995, "DELETE", 322, 413,
                                            "Delete the selected PBEM save game file"};
constexpr MenuButtonSpec kExit = {999, "EXIT", 454, 413,
                                  "Exit the Game and Return to your Desktop"};

// CANCEL takes the place EXIT has in the other mode, so campaign mode has no EXIT.
constexpr MenuButtonSpec kCampaignModeButtons[] = {
    {203, "EDIT CAMPAIGN", 58, 348, "Edit the selected User campaign"},
    {802, "LONG CAMPAIGN", 190, 348, "Generate a Historic WW2 Long Campaign"},
    {801, "GENERATE", 322, 348, "Generate a Generic campaign"},
    {998, "HELP", 454, 348, "Go to the help screen"},
    {803, "PBEM CAMPAIGN", 58, 381, "Generate a PBEM campaign against a human opponent"},
    {100, "PREFERENCES", 190, 381, "Set game preferences"},
    {204, "ENCYCLOPAEDIA", 322, 381, "Go to the Encyclopaedia"},
    {101, "START", 58, 413, "Start the selected User Campaign"},
    {205, "CANCEL", 454, 413, "Cancel Campaign mode and return to main screen"},
};

} // namespace

bool MainMenuLists::Apply(int id) {
    switch (id) {
    case 8:
    case 9:
        listKind = id == 8 ? kListPbemGames : kListTournaments;
        campaignMode = false;
        // The button moves on to offer the list after the one now shown: PBEM GAMES (1) becomes
        // TOURNAMENTS (2), and a click on that gives 3, which BeginRedraw wraps to 0.
        ++selector;
        break;
    case 200:
    case 201:
    case 202:
        // Ids 200 to 202 map straight onto list kinds 0 to 2, so the enum's order must match them.
        listKind = id - 200;
        campaignMode = listKind == kListCampaigns;
        selector = id == 200 ? selector + 1 : 0;
        break;
    case 205:
        listKind = kListScenarios;
        campaignMode = false;
        break;
    case kMenuPreviousPageId:
    case kMenuNextPageId: {
        // Pages stay on the list's slots: no page before slot 0 or past the last.
        const int next =
            page + (id == kMenuNextPageId ? kMenuEntriesPerPage : -kMenuEntriesPerPage);
        // For PBEM games page 225 is the last, since 250 is past slot 249. A refused step still
        // counts as handled.
        if (next >= 0 && next <= LastSlotOfList(listKind)) page = next;
        return true;
    }
    default:
        return false;
    }
    page = 0;
    descriptionOffset = 0;
    return true;
}

bool MainMenuLists::HandleSelection(int id) {
    const bool entry = id >= kMenuFirstEntryId && id < kMenuFirstEntryId + 2 * kMenuEntriesPerPage;
    // Paging (600, 601) must clear the selection, because the same entry id would mean another
    // slot on the new page. START (101) clears it too, so its slot has to be read before this
    // call; DELETE and HELP, above 700, keep it.
    if (selection != -1 && id != -1 && id < 700) selection = -1;
    if (entry) {
        selection = id;
        descriptionOffset = 0;
        return listKind != kListTournaments;
    }
    return id != -1;
}

int LastSlotOfList(int listKind) {
    return listKind == kListPbemGames ? 249 : 999;
}

void MainMenuLists::BeginRedraw() {
    if (selector >= 3) selector = 0;
}

int MainMenuLists::SelectedSlot() const {
    if (selection < kMenuFirstEntryId || selection >= kMenuFirstEntryId + 2 * kMenuEntriesPerPage)
        return -1;
    // Entry 503 on the page starting at 50 is slot 53.
    return selection - kMenuFirstEntryId + page;
}

std::vector<MenuButtonSpec> MainMenuLists::Buttons() const {
    std::vector<MenuButtonSpec> out;
    if (campaignMode) {
        out.assign(std::begin(kCampaignModeButtons), std::end(kCampaignModeButtons));
        return out;
    }
    out.push_back(kSelectorButtons[selector >= 0 && selector < 3 ? selector : 0]);
    out.insert(out.end(), std::begin(kListModeButtons), std::end(kListModeButtons));
    // The selector names the list offered next, so 1 means saved games are showing and 2 means
    // PBEM games are.
    if (selector == 1) out.push_back(kDeleteSavedGame);
    if (selector == 2) out.push_back(kDeletePbemGame);
    out.push_back(kExit);
    return out;
}

bool DeleteGameFiles(int slot, int kind) {
    if (slot < 1 || (kind != 1 && kind != 2)) return false;
    const int fileKind = kind == 1 ? kSaveKindSavedGame : kSaveKindPbemGame;
    std::string data, comment;
    if (!MakeGameFilePath(data, fileKind, slot) || !MakeCommentFilePath(comment, fileKind, slot))
        return false;
    // The game file goes first: when it stays, its title stays with it.
    bool removed = false;
    for (const std::string& rel : {data, comment}) {
        std::error_code ec;
        // The removal stands left of the || so that it still runs for the comment file once the
        // game file is gone.
        removed = std::filesystem::remove(GamePath(rel), ec) || removed;
        // A file that is not there (nor its folder) is no failure.
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
            ReportFileNotDeleted(rel);
            break;
        }
    }
    // Also true when the game file went but its comment file could not be deleted.
    return removed;
}
