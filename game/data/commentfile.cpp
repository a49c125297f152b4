/*
 * Reads and writes the fixed-size title files kept beside game slots, and composes generated
 * titles. The functions for one kind of slot pair a global buffer with that kind and go through
 * WriteCommentFile or ReadCommentFile, so a buffer must be filled before its write and is replaced
 * by a read. Saved and PBEM games share gSaveComment, so reading a title of one drops the other's.
 * File bytes reach a buffer through CommentFromBytes, which ends the text whatever the file held.
 */
#include "data/commentfile.h"

#include "common/safefile.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "platform/filefailure.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

char gSaveComment[kCommentFileSize] = {};
char gScenarioComment[kCommentFileSize] = {};
char gMapComment[kCommentFileSize] = {};
char gTournamentComment[kCommentFileSize] = {};

bool WriteCommentFile(int kind, int slot, const char* buffer, int size) {
    std::string rel;
    // A path that cannot be made or a size outside 0..200 returns false before any file is touched
    // and without a message; only a failed write is reported to the player.
    if (!MakeCommentFilePath(rel, kind, slot) || size < 0 || size > kCommentFileSize) return false;
    if (WriteInstallationFile(GamePath(rel), buffer, static_cast<std::size_t>(size))) return true;
    // A title that silently failed to reach the disk would show the slot
    // untitled next time: the player is told which file was not written.
    ReportFileNotWritten(rel);
    return false;
}

void ReadCommentFile(int kind, int slot, char* buffer) {
    // Cleared before anything can fail, so each early return below leaves an empty title and not
    // the one of the slot read before.
    std::memset(buffer, 0, kCommentFileSize);
    std::string rel;
    if (!MakeCommentFilePath(rel, kind, slot)) return;
    std::FILE* f = zr::OpenRegularFile(GamePath(rel).c_str());
    if (!f) return;
    char bytes[kCommentFileSize];
    const std::size_t n = std::fread(bytes, 1, kCommentFileSize, f);
    std::fclose(f);
    CommentFromBytes(bytes, n, buffer);
}

void ReadSlotTitle(int kind, int slot, char* buffer) {
    ReadCommentFile(kind, slot, buffer);
    std::string rel;
    // A title from the comment file wins; the file name stands in only when the first byte is
    // zero.
    if (buffer[0] || !MakeGameFilePath(rel, kind, slot)) return;
    // With no game file either, the buffer stays empty and the slot still reads as empty.
    if (GameFileSize(rel.c_str()) < 0) return;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is then the
    // name.
    const std::string name = rel.substr(rel.rfind('/') + 1);
    std::snprintf(buffer, kCommentFileSize, "%s (no title)", name.c_str());
}

void CommentFromBytes(const char* bytes, std::size_t size, char* buffer) {
    // The buffer is cleared before the copy, so `bytes` must not point into it.
    std::memset(buffer, 0, kCommentFileSize);
    std::memcpy(buffer, bytes, std::min<std::size_t>(size, kCommentFileSize));
    // Another player's file may fill all 200 bytes: keep the title bounded.
    buffer[kCommentFileSize - 1] = '\0';
}

void WriteSaveComment(int slot, int pbem) {
    WriteCommentFile(pbem ? kSaveKindPbemGame : kSaveKindSavedGame, slot, gSaveComment,
                     kCommentFileSize);
}
void ReadSaveComment(int slot, int pbem) {
    ReadCommentFile(pbem ? kSaveKindPbemGame : kSaveKindSavedGame, slot, gSaveComment);
}
void WriteMapComment(int slot) {
    WriteCommentFile(kSaveKindMap, slot, gMapComment, kCommentFileSize);
}
void ReadMapComment(int slot) {
    ReadCommentFile(kSaveKindMap, slot, gMapComment);
}
void WriteScenarioComment(int slot) {
    WriteCommentFile(kSaveKindScenario, slot, gScenarioComment, kCommentFileSize);
}
void ReadScenarioComment(int slot) {
    ReadCommentFile(kSaveKindScenario, slot, gScenarioComment);
}
void WriteTournamentComment(int slot) {
    WriteCommentFile(kSaveKindTournament, slot, gTournamentComment, kCommentFileSize);
}
void ReadTournamentComment(int slot) {
    ReadCommentFile(kSaveKindTournament, slot, gTournamentComment);
    NameEmptyTournament(slot);
}

void NameEmptyTournament(int slot) {
    if (gTournamentComment[0] == '\0')
        std::snprintf(gTournamentComment, sizeof gTournamentComment, "Tournament-%d (empty)", slot);
}

bool WriteAutoSaveComment() {
    // The whole buffer is zeroed so that the bytes written after the short text are zeros, not the
    // rest of an older title. Any title held in gSaveComment is lost.
    std::memset(gSaveComment, 0, sizeof gSaveComment);
    std::strcpy(gSaveComment, ">> Auto-Saved Game");
    return WriteCommentFile(kSaveKindSavedGame, 0, gSaveComment, kAutoSaveCommentSize);
}

void MakeSaveGameName(char* out, int capacity) {
    // Nothing is written to `out` here, not even a terminator.
    if (!out || capacity <= 0) return;
    char names[2][16];
    for (int side = 0; side < 2; ++side) {
        int nation = gScenario.nation[side];
        const char* name = NationName(nation);
        // A nation without a name is shown by its number.
        if (name)
            std::snprintf(names[side], sizeof names[side], "%s", name);
        else
            std::snprintf(names[side], sizeof names[side], "%d", nation);
    }
    // A campaign saved after a battle's scoring is between two battles: it
    // is named for the campaign and the battles fought, not for the last
    // turn of the battle behind it.
    constexpr int kBattleScored = 5, kPbemCampaign = 5;
    // All three conditions are needed: a running campaign in any other phase, or one whose
    // gCampNum is 5, gets the turn title below.
    if (gScenario.campaignRunning == 1 && gScenario.phase == kBattleScored &&
        gCampNum != kPbemCampaign) {
        // %3.3s cuts or pads each name to three characters, so the title's length hardly varies.
        // With battlesFought 2, month 6 and year 44 it begins "Camp B3" and ends "6/1944" and the
        // mark. The mark comes last, so too small a capacity cuts it off first.
        std::snprintf(out, static_cast<std::size_t>(capacity), "Camp B%d, %3.3s vs %3.3s, %d/%d%c",
                      gScenario.battlesFought + 1, names[0], names[1], gScenario.month,
                      1900 + gScenario.year, 1);
        return;
    }
    std::snprintf(out, static_cast<std::size_t>(capacity), "T%d%s, %3.3s vs %3.3s, %d/%d%c",
                  gScenario.turn, gSpecialBattle != 0 ? "(S)" : "", names[0], names[1],
                  gScenario.month, 1900 + gScenario.year, 1);
}
