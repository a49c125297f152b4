// The game's files: the save-chunk table that ties each chunk id to one of
// the game's global tables, the chunk lists of each kind of file, and the one
// writer and one reader that serve every kind (saved game, scenario, map,
// campaign battle, PBEM game, tournament scenario).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/savecontainer.h"

// The save-chunk table: 57 rows of ids 1-61 (none has 44-47), room for 59.
// Row 61 is the PBEM game's digest (data/pbemdigest.h), which no table holds.
extern SaveChunkDescriptor gSaveChunkTable[kSaveChunkSlots];

SaveChunkList DefaultChunkList();   // 1-43, 51, 52, 53, 54, 56, 57, 59
SaveChunkList SavedGameChunkList(); // the default list and 48, 49, 50
SaveChunkList PbemGameChunkList();  // ... and 55, 58
SaveChunkList MapSaveChunkList();
SaveChunkList MapLoadChunkList();
SaveChunkList CampaignMapChunkList();

// The row of a chunk id, or -1 (ids of 0 or below give -1).
int FindSaveChunk(int id);
// Points the rows of chunks 49 and 50 at the recorded events of recorder
// channels 0 and 1 (nothing to write for a channel that holds none).
void PrepareRecorderChunks();
// Closes the four recorder channels and forgets their buffers.
void ResetRecorderForLoad();

// 20 for the current header, 12 for the older one, -1 when the file is
// missing, short or different.
int32_t GameFileHeaderLength(const char* path);

// Why a game file was not loaded: the container's own refusals, then the
// checks of the values it brought.
enum class GameFileLoadError {
    None,
    BadPath,                  // an unknown kind or a negative slot or battle
    Missing,                  // no file there, or it cannot be read
    TooLarge,                 // larger than any game file
    BadHeader,                // not a game file
    ShortRead,                // a chunk runs past the end of the file
    UnknownChunk,             // a chunk id without a table
    TooLong,                  // a chunk longer than its table
    BadPacking,               // a packed chunk that does not unpack
    MapSizeOutOfRange,        // a map width or height outside 20..160 x 20..200
    RecordingWithRecorderOff, // a recording while the recorder is off
    ScenarioWithPasswords,    // a scenario that carries PBEM passwords
    NoRecorderMemory,         // no room for the recordings the file brings
    MissingChunk,             // without the header, units or map its kind needs
    DigestMissing,            // a PBEM campaign without its digest
    DigestMismatch,           // a PBEM game changed after it was saved
    FieldOutOfRange,          // a field of the battle state outside its range
    BattleOver,               // a scenario whose battle has ended (a finished game's file)
};
// The largest file a reader takes: every chunk at its full size and both
// recordings, with room for headers.
inline constexpr std::size_t kLargestGameFile = 24u * 1000 * 1000;

// A short English text for a reason, for the log ("the file ends inside a chunk");
// for FieldOutOfRange it names the first field outside its range of the last
// file refused for one ("a field is outside its range: objective 3 at 5,6
// has owner 6 outside 0..2").
const char* GameFileLoadErrorText(GameFileLoadError why);
// The load's reason for a refusal of the container.
GameFileLoadError LoadErrorOf(GameFileReadError e);

// Writes the file of that kind and slot (battle: the battle number of kinds 4
// and 5) with the listed chunks (none: the default list); a PBEM game ends
// with its digest chunk (data/pbemdigest.h). The file is
// replaced only when it was written whole; PBEM and tournament files are
// scrambled before they reach the disk. 1 on success, 0 on failure; a save
// that the PBEM passwords forbid is refused with a notice (ShowNotice), and a
// file that could not be written is named in a message box.
int WriteGameFile(int kind, int slot, int battle, const SaveChunkList* list);
// The image WriteGameFile writes for a kind, before a PBEM or tournament
// file is scrambled; empty when there was no room to build it.
std::vector<uint8_t> GameFileImageOf(int kind, const SaveChunkList* list);
// Reads the file into the tables of the listed chunks and puts the player's
// own preferences back as the kind asks (saved and PBEM games of two human
// players keep their battle slots; scenarios, whole campaign battles and
// games against the computer give them back whole; maps, campaign maps and
// tournament scenarios keep the file's); `ReadGameFile` (data/rules/gameload.h)
// adds what each kind restores after that. The file is checked whole before
// any table changes: on failure (missing file, unknown header, short or
// damaged chunk, chunk id without a row, a table or map size out of range, a
// recording while the recorder is off, a scenario with passwords, a file
// with a field outside the ranges the state checker holds it to
// (data/stateranges.h), a file without the map, or without the scenario
// header and units of a kind that holds a battle, of the chunks the list
// asks for, a PBEM game whose digest does not match or a PBEM campaign
// without one) every table is left as it was and the result is 0. A scrambled file is unscrambled
// in memory only. `why`, when given, receives the reason (None on success).
int ReadGameFileTables(int kind, int slot, int battle, const SaveChunkList* list,
                       GameFileLoadError* why = nullptr);

// The same reader over the bytes of a file of that kind and slot as they lie
// on the disk (scrambled or not), read by the caller: ReadGameFileTables
// reads the file, then reads its bytes this way.
int ReadGameFileBytesTables(int kind, int slot, std::span<const uint8_t> bytes,
                            const SaveChunkList* list, GameFileLoadError* why = nullptr);

// The same reader over an image in memory that is not scrambled.
int ReadGameImageTables(int kind, std::span<const uint8_t> image, const SaveChunkList* list,
                        GameFileLoadError* why = nullptr);

// Loaded links that point outside their tables become -1.
void ClampLoadedLinks();
