// The kinds of game file, their numbered slots and where they lie under the
// installation folder.
#pragma once

#include <cstdint>
#include <string>

enum SaveKind : int16_t {
    kSaveKindSavedGame = 1,
    kSaveKindScenario = 2,
    kSaveKindMap = 3,
    kSaveKindCampaignBattle = 4,    // read whole
    kSaveKindCampaignBattleMap = 5, // the same file, map only
    kSaveKindPbemGame = 6,
    kSaveKindTournament = 7,
};

// The path of a slot file relative to the installation folder ("maps/zrmap07.dat");
// battle is the battle number of kinds 4 and 5, whose slot is the user
// campaign's. False, with an empty path, for an unknown kind or a negative
// slot or battle.
bool MakeGameFilePath(std::string& path, int kind, int slot, int battle = 0);
// The comment file beside a slot file; false for kinds without one.
bool MakeCommentFilePath(std::string& path, int kind, int slot);
// The sibling a PBEM or tournament file passes through while it is re-coded.
bool MakeRecodeFilePath(std::string& path, int kind, int slot);
