#include "battle/rules/saveroundtrip.h"

#include "common/savecontainer.h"
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/playercontrol.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Record sizes of the tables of records, to name the record that differs.
struct RecordTable {
    uint32_t id;
    int size;
    const char* record;
};
constexpr RecordTable kRecordTables[] = {
    {1, 261, "unit"},   {8, 15, "hex"},
    {17, 19, "object"}, {18, 500, "formation's way-points"},
    {34, 40, "leader"}, {35, 60, "formation"},
};

std::string ChunkName(uint32_t id) {
    const int row = FindSaveChunk(int(id));
    return row >= 0 ? gSaveChunkTable[row].name : "unknown";
}

std::string Difference(uint32_t id, std::size_t at, int before, int after) {
    char line[200];
    int n = std::snprintf(line, sizeof line, "chunk %u (%s) differs from byte %zu", id,
                          ChunkName(id).c_str(), at);
    for (const RecordTable& t : kRecordTables)
        if (t.id == id)
            n += std::snprintf(line + n, sizeof line - std::size_t(n), " (%s %zu, byte %zu)",
                               t.record, at / std::size_t(t.size), at % std::size_t(t.size));
    std::snprintf(line + n, sizeof line - std::size_t(n), ": %d saved, %d after the load", before,
                  after);
    return line;
}

// The tables of an image, unpacked; false when the image does not read.
bool Unpack(std::span<const uint8_t> image, const SaveChunkList& list,
            std::vector<StagedChunk>& out) {
    return StageGameFileImage(image, gSaveChunkTable, list, out) == GameFileReadError::None;
}

// One line for each chunk whose table differs between the two images, or
// that only one of them holds.
void CompareImages(std::span<const uint8_t> saved, std::span<const uint8_t> again,
                   const SaveChunkList& list, std::vector<std::string>& out) {
    std::vector<StagedChunk> a, b;
    if (!Unpack(saved, list, a) || !Unpack(again, list, b)) {
        out.push_back("an image of the round trip does not read back");
        return;
    }
    for (const StagedChunk& s : a) {
        const StagedChunk* t = FindStagedChunk(b, s.id);
        if (!t) {
            out.push_back("chunk " + std::to_string(s.id) + " (" + ChunkName(s.id) +
                          ") is missing after the load");
            continue;
        }
        const std::size_t n = std::min(s.bytes.size(), t->bytes.size());
        std::size_t at = 0;
        while (at < n && s.bytes[at] == t->bytes[at])
            ++at;
        if (at < n || s.produced != t->produced)
            out.push_back(at < n ? Difference(s.id, at, s.bytes[at], t->bytes[at])
                                 : "chunk " + std::to_string(s.id) + " (" + ChunkName(s.id) +
                                       ") changes its length");
    }
    for (const StagedChunk& t : b)
        if (!FindStagedChunk(a, t.id))
            out.push_back("chunk " + std::to_string(t.id) + " (" + ChunkName(t.id) +
                          ") appears after the load");
}

// A value of the state no file carries that the load did not bring back.
template <typename T> void CompareUnsaved(const char* name, T before, T& now, SaveRoundTrip& r) {
    if (now == before) return;
    r.differences.push_back(std::string(name) + " " + std::to_string(before) +
                            " before the save, " + std::to_string(now) + " after the load");
    now = before;
}

} // namespace

SaveRoundTrip CheckSaveRoundTrip() {
    SaveRoundTrip r;
    const SaveChunkList list = SavedGameChunkList();
    const std::vector<uint8_t> saved = GameFileImageOf(kSaveKindSavedGame, &list);
    if (saved.empty()) {
        r.loadError = "there was no room to build the saved game's image";
        return r;
    }
    const uint16_t compSide = gCompSide;
    const uint8_t viewSide = gViewSide;
    const uint8_t computer[2] = {gSideIsComputer[0], gSideIsComputer[1]};
    // Cleared tables, and values the load must replace.
    ClearBattleState();
    gCompSide = 0xFFFF;
    gViewSide = 0xFF;
    gSideIsComputer[0] = gSideIsComputer[1] = 0xFF;

    GameFileLoadError why = GameFileLoadError::None;
    if (!ReadGameImage(kSaveKindSavedGame, saved, &list, &why)) {
        r.loadError = GameFileLoadErrorText(why);
        gCompSide = compSide;
        gViewSide = viewSide;
        gSideIsComputer[0] = computer[0];
        gSideIsComputer[1] = computer[1];
        return r;
    }
    CompareUnsaved("gCompSide", compSide, gCompSide, r);
    // When the computer plays both sides the view follows whichever side it
    // moves and each orders phase sets it again: the load need only give a side.
    // Between two human players it is the acting player's: a game saved as
    // one player's turn ends (a PBEM game passed on) loads with the view of
    // the player who acts next, and each turn sets it again.
    if (compSide == 3 || compSide == 2)
        CompareUnsaved("gViewSide", gViewSide <= 1 ? gViewSide : viewSide, gViewSide, r);
    else
        CompareUnsaved("gViewSide", viewSide, gViewSide, r);
    CompareUnsaved("gSideIsComputer[0]", computer[0], gSideIsComputer[0], r);
    CompareUnsaved("gSideIsComputer[1]", computer[1], gSideIsComputer[1], r);
    const std::vector<uint8_t> again = GameFileImageOf(kSaveKindSavedGame, &list);
    if (again != saved) CompareImages(saved, again, list, r.differences);
    return r;
}
