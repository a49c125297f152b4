// libFuzzer target of the whole game-file load, for every kind of file: the
// input's first byte chooses the kind, whether the recorder is on and
// whether a PBEM game's digest is checked (a changed PBEM game is refused
// for its digest before the rest of the reader sees it; with the check off
// it goes on), the rest is the file on the disk (plain or scrambled). A refused file must
// leave every table of the battle state, the order-of-battle caches and the
// PBEM counters exactly as they were; a loaded one is put back afterwards so
// each input starts from the same battle. Between loads the tables are kept
// read-only (whole pages) and a write to a table's pages is recorded for that
// table, so only the tables something wrote to are compared after a refused
// file and copied back after a loaded one, besides the bytes outside their
// whole pages.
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
#include "data/tests/writeguard.h"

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

// A table the load may change, its whole pages and its bytes as the battle
// started.
struct Watched {
    uint8_t* table = nullptr;
    std::size_t size = 0;
    GuardedPart pages;
    const uint8_t* saved = nullptr;
};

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
    bool guarded = false;

    void Watch(void* table, std::size_t size, const void* saved) {
        watched.push_back({static_cast<uint8_t*>(table), size, GuardedPartOf({table, size}),
                           static_cast<const uint8_t*>(saved)});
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
        std::vector<GuardedRange> ranges;
        for (const Watched& w : watched)
            ranges.push_back({w.table, w.size});
        guarded = SetGuardedRanges(ranges);
    }

    // Calls `each(offset, count)` for the stretches of watched table `i`
    // that may differ from the battle's: the whole table when something
    // wrote to its pages (or nothing tells), else the bytes outside them.
    template <typename Each> void ForChangeable(std::size_t i, Each each) const {
        const Watched& w = watched[i];
        if (GuardedRangeWritten(i)) {
            each(std::size_t{0}, w.size);
            return;
        }
        each(std::size_t{0}, w.pages.first);
        each(w.pages.last, w.size - w.pages.last);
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
        for (std::size_t i = 0; i < watched.size(); ++i) {
            const Watched& w = watched[i];
            bool same = true;
            ForChangeable(i, [&](std::size_t from, std::size_t n) {
                same = same && std::memcmp(w.table + from, w.saved + from, n) == 0;
            });
            if (!same) return false;
        }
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
        for (std::size_t i = 0; i < watched.size(); ++i) {
            const Watched& w = watched[i];
            ForChangeable(i, [&](std::size_t from, std::size_t n) {
                std::memcpy(w.table + from, w.saved + from, n);
            });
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

    // Only the tables written since the last input are made read-only again.
    if (battle.guarded) ArmWriteGuard();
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
