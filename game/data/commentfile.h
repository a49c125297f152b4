// The comment file beside each slot file: exactly 200 bytes, the slot's title
// as text ended by a zero byte, then whatever the comment buffer held.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kCommentFileSize = 200;
// The auto-save of saved-game slot 0 writes a shorter comment file.
constexpr int kAutoSaveCommentSize = 120;

extern char gSaveComment[kCommentFileSize]; // saved games and PBEM games
extern char gScenarioComment[kCommentFileSize];
extern char gMapComment[kCommentFileSize];
extern char gTournamentComment[kCommentFileSize];

// Writers create or replace the file (through a temporary file); when it
// cannot be written the old file stays and a message box names it. Readers clear
// the buffer and read up to 200 bytes, so a missing or short file gives an
// empty or shorter title; the last byte always stays a terminator.
void WriteSaveComment(int slot, int pbem);
void ReadSaveComment(int slot, int pbem);
void WriteMapComment(int slot);
void ReadMapComment(int slot);
void WriteScenarioComment(int slot);
void ReadScenarioComment(int slot);
void WriteTournamentComment(int slot);
// After reading, an empty title becomes "Tournament-%d (empty)".
void ReadTournamentComment(int slot);

// The title the lists show for a saved or PBEM game's slot: its comment
// file's. A game file that came without its comment file (the PBEM note asks
// the player to mail the game file alone) is named by its file name and
// "(no title)", so that the slot holding it does not look empty.
void ReadSlotTitle(int kind, int slot, char* buffer);

// The generic forms: `size` bytes of `buffer` (at most 200) for a kind and slot.
bool WriteCommentFile(int kind, int slot, const char* buffer, int size);
void ReadCommentFile(int kind, int slot, char* buffer);
// What the readers keep of a comment file's bytes: the 200-byte buffer
// cleared, then the first 200 bytes at most, the last byte a terminator.
void CommentFromBytes(const char* bytes, std::size_t size, char* buffer);
// Gives an empty tournament title the name "Tournament-%d (empty)".
void NameEmptyTournament(int slot);

// Saved-game slot 0's comment after an auto-save: ">> Auto-Saved Game", 120
// bytes; false when it could not be written.
bool WriteAutoSaveComment();

// The generated title of a saved or PBEM game, ended by the character with
// code 1 that marks it as generated ("T5, Ger vs Rus, 6/1944\x01"); a
// campaign saved after a battle's scoring is named for the battles fought
// ("Camp B3, USA vs Ger, 6/1944\x01").
void MakeSaveGameName(char* out, int capacity);
