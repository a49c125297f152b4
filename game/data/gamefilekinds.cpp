/*
 * Builds the relative path of a slot file by filling a printf pattern with its numbers. PathsOf
 * picks the table row for the kind, the three public functions differ in the column they take from
 * it, and Format writes the text. On failure they all return false and leave the string empty.
 */
#include "data/gamefilekinds.h"

#include <cstdio>

namespace {

struct KindPaths {
    const char* file;
    const char* comment; // null: no comment file
    const char* recode;  // null: never re-coded
};

const KindPaths* PathsOf(int kind) {
    // Rows follow SaveKind order, so a new kind needs its row at the matching place.
    static const KindPaths kPaths[] = {
        {"saved games/ZrSv%3.3d.dat", "saved games/ZrSv%3.3d.cmt", nullptr},
        {"scenarios/zrscn%3.3d.dat", "scenarios/zrscn%3.3d.cmt", nullptr},
        {"maps/zrmap%2.2d.dat", "maps/zrmap%2.2d.cmt", nullptr},
        {"campaigns/C%.3ds%.3d.dat", nullptr, nullptr},
        {"campaigns/C%.3ds%.3d.dat", nullptr, nullptr},
        {"PBEM Games/ZrEml%.3d.dat", "PBEM Games/ZrEml%.3d.cmt", "PBEM Games/ZrEml%.3d.new"},
        {"Tournaments/ZrTScn%3.3d.dat", "Tournaments/ZrTScn%3.3d.cmt",
         "Tournaments/ZrTScn%3.3d.new"},
    };
    if (kind < kSaveKindSavedGame || kind > kSaveKindTournament) return nullptr;
    // Kinds count from 1: kind 3 reads row 2.
    return &kPaths[kind - 1];
}

bool Format(std::string& path, const char* pattern, int slot, int battle) {
    path.clear();
    if (!pattern || slot < 0 || battle < 0) return false;
    char text[64];
    // A pattern with one number ignores the extra battle argument. Campaign slot 12, battle 3
    // gives "campaigns/C012s003.dat".
    int n = std::snprintf(text, sizeof text, pattern, slot, battle);
    // snprintf returns the full length needed, so 64 or more means the path was cut.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) return false;
    path = text;
    return true;
}

} // namespace

bool MakeGameFilePath(std::string& path, int kind, int slot, int battle) {
    const KindPaths* k = PathsOf(kind);
    if (!k) {
        path.clear();
        return false;
    }
    return Format(path, k->file, slot, battle);
}

bool MakeCommentFilePath(std::string& path, int kind, int slot) {
    const KindPaths* k = PathsOf(kind);
    return Format(path, k ? k->comment : nullptr, slot, 0);
}

bool MakeRecodeFilePath(std::string& path, int kind, int slot) {
    const KindPaths* k = PathsOf(kind);
    return Format(path, k ? k->recode : nullptr, slot, 0);
}
