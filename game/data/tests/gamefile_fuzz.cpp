// libFuzzer target of the whole game-file load, for every kind of file: the
// input's first byte chooses the kind, whether the recorder is on and
// whether a PBEM game's digest is checked (a changed PBEM game is refused
// for its digest before the rest of the reader sees it; with the check off
// it goes on), the rest is the file on the disk (plain or scrambled). A
// refused file must leave every table of the battle state, the
// order-of-battle caches and the PBEM counters exactly as they were; a
// loaded one is put back afterwards so each input starts from the same
// battle. The tables are compared with the battle's bytes and only the
// stretches that differ are copied back: a compare costs far less than
// keeping the tables' pages read-only between loads, whose every change of
// protection has all the page entries rewritten.
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/pbemdigest.h"
#include "data/pbemstore.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "data/tests/gamefiletestsupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a load may change besides the save-chunk tables.
struct OtherState {
    uint8_t oobImage[zr::kOobFileSize];
    int16_t oobNation;
    WeaponRecord weapons[kWeaponCacheSize];
    UnitTemplate templates[kTemplateCacheSize];
    PbemState pbem;
};

// The rows of the chunk table whose tables the battle's snapshot holds.
bool SnapshotRow(const SaveChunkDescriptor& d) {
    return d.id != 0 && d.id != 49 && d.id != 50 && d.sizeRule > 0;
}

// A table the load may change and its bytes as the battle started.
struct Watched {
    uint8_t* table = nullptr;
    std::size_t size = 0;
    const uint8_t* saved = nullptr;
};

// Stretches compared at once: a table that differs is copied back by the
// stretches that differ, not whole.
constexpr std::size_t kStretch = 64 * 1024;

struct Battle {
    zrtest::TempDir dir;
    std::vector<uint8_t> tables; // the chunk tables, then the recordings
    std::unique_ptr<OtherState> other = std::make_unique<OtherState>();
    std::vector<Watched> watched; // in the chunk table's order, then the others
    std::size_t chunkTables = 0;
    const uint8_t* savedRecordings = nullptr; // past the tables in `tables`
    uint8_t* recBuffer[2] = {};
    int32_t recWritePos[2] = {};
    std::filesystem::path files[kSaveKindTournament + 1]; // the input's file, by kind

    void Watch(void* table, std::size_t size, const void* saved) {
        watched.push_back({static_cast<uint8_t*>(table), size, static_cast<const uint8_t*>(saved)});
    }

    Battle() {
        MakeFuzzBattle(dir);
        tables = SnapshotState();
        std::size_t at = 0;
        for (const SaveChunkDescriptor& d : gSaveChunkTable) {
            if (!SnapshotRow(d)) continue;
            Watch(d.address, static_cast<std::size_t>(d.sizeRule), &tables[at]);
            at += static_cast<std::size_t>(d.sizeRule);
        }
        chunkTables = watched.size();
        savedRecordings = tables.data() + at;
        for (int c = 0; c < 2; ++c) {
            recBuffer[c] = gRecBuffer[c];
            recWritePos[c] = gRecBuffer[c] ? gRecChannel[c].writePos : 0;
        }
        OtherState& o = *other;
        std::memcpy(o.oobImage, gOobImage, sizeof gOobImage);
        o.oobNation = gOobNation;
        std::memcpy(o.weapons, gWeaponCache, sizeof gWeaponCache);
        std::memcpy(o.templates, gTemplateCache, sizeof gTemplateCache);
        o.pbem = gPbemState;
        Watch(gOobImage, sizeof gOobImage, o.oobImage);
        Watch(&gOobNation, sizeof gOobNation, &o.oobNation);
        Watch(gWeaponCache, sizeof gWeaponCache, o.weapons);
        Watch(gTemplateCache, sizeof gTemplateCache, o.templates);
        Watch(&gPbemState, sizeof gPbemState, &o.pbem);
        // The folders of every kind's file are made once.
        for (int kind = kSaveKindSavedGame; kind <= kSaveKindTournament; ++kind) {
            std::string rel;
            if (!MakeGameFilePath(rel, kind, kFuzzSlot, kFuzzBattle)) std::abort();
            files[kind] = dir.Write(rel, "");
        }
    }

    // After a refused file: every table is where it was with the battle's
    // bytes, and so are the recordings.
    bool Unchanged() const {
        std::size_t row = 0;
        for (const SaveChunkDescriptor& d : gSaveChunkTable) {
            if (!SnapshotRow(d)) continue;
            if (row >= chunkTables || watched[row].table != d.address ||
                watched[row].size != static_cast<std::size_t>(d.sizeRule))
                return false;
            ++row;
        }
        if (row != chunkTables) return false;
        for (const Watched& w : watched)
            if (std::memcmp(w.table, w.saved, w.size) != 0) return false;
        const uint8_t* saved = savedRecordings;
        for (int c = 0; c < 2; ++c) {
            const int32_t n = gRecBuffer[c] ? gRecChannel[c].writePos : 0;
            if (gRecBuffer[c] != recBuffer[c] || n != recWritePos[c] ||
                (n > 0 && std::memcmp(gRecBuffer[c], saved, static_cast<std::size_t>(n)) != 0))
                return false;
            saved += n;
        }
        return saved == tables.data() + tables.size();
    }

    // After a loaded file: the recorder closed and the battle's bytes back in
    // every table that may have changed.
    void PutBack() const {
        for (int c = 0; c < kRecorderChannels; ++c)
            CloseRecorderChannel(c);
        for (const Watched& w : watched) {
            for (std::size_t at = 0; at < w.size; at += kStretch) {
                const std::size_t n = std::min(kStretch, w.size - at);
                if (std::memcmp(w.table + at, w.saved + at, n) != 0)
                    std::memcpy(w.table + at, w.saved + at, n);
            }
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Battle battle;
    if (size < 1) return 0;
    const FuzzLoadCase c = FuzzLoadCaseOf(data[0]);
    std::ofstream(battle.files[c.kind], std::ios::binary)
        .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));

    gRecorderEnabled = c.recorderOff ? 0 : 1;
    SetPbemDigestChecked(!c.digestOff);
    GameFileLoadError why = GameFileLoadError::None;
    const int loaded =
        ReadGameFile(c.kind, kFuzzSlot, kFuzzBattle, FuzzLoadChunkList(c.kind), &why);
    gRecorderEnabled = 1;
    SetPbemDigestChecked(true);
    if (!loaded) {
        if (why == GameFileLoadError::None || !battle.Unchanged()) std::abort();
        return 0;
    }
    if (why != GameFileLoadError::None) std::abort();
    battle.PutBack();
    return 0;
}
