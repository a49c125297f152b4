// libFuzzer target of the whole game-file load, for every kind of file: the
// input's first byte chooses the kind, whether the recorder is on and
// whether a PBEM game's digest is checked (a changed PBEM game is refused
// for its digest before the rest of the reader sees it; with the check off
// it goes on), the rest is the file's bytes as they lie on the disk (plain or
// scrambled), read by the load the game's file read hands its bytes to. A
// refused file must leave every table of the battle state, the
// order-of-battle caches and the PBEM counters exactly as they were; a
// loaded one is put back afterwards so each input starts from the same
// battle. Most files are refused, and most large tables are written by no
// file that loads: their whole pages are kept read-only between inputs
// (writeguard.h), so a table none of whose pages was written holds the
// battle's bytes there without a compare. A table that inputs write so often
// that the faults and changes of protection would cost more than comparing
// it loses its guard. The tables that were written or have no guard, the
// bytes outside whole pages and the small tables are compared with the
// battle's bytes, and only the stretches that differ are copied back.
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/pbemdigest.h"
#include "data/pbemstore.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/tests/writeguard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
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
    // Its place among the guarded tables (-1: never guarded), the stretch
    // the guard covers, and how often inputs have written to it lately.
    int guard = -1;
    GuardedPart part;
    double writeRate = 0;
    // True while the guard vouches that the covered stretch was not written.
    bool Unwritten() const {
        return guard >= 0 && !GuardedTableWritten(static_cast<std::size_t>(guard));
    }
};

// Tables from this size on are guarded; a compare of the smaller ones costs
// less than the faults and protection changes of a guard.
constexpr std::size_t kGuardFrom = 16 * 1024;
// A written table's guard costs a fault and two changes of protection, here
// taken as much as comparing this many bytes: a table written so often that
// its guard costs more than comparing it after every input is no longer
// guarded (the tables of every loaded file, as a rule). The rate of writes
// is a running mean over about the last 256 inputs.
constexpr double kGuardCostBytes = 12.0 * 1024 * 1024;
constexpr double kRateWeight = 1.0 / 256;

// The C library's compare, past the sanitizer's: the stretches compared lie
// inside whole tables, and its check of both stretches' shadow bytes on every
// compare costs as much as a quarter of the compare.
using CompareFn = int (*)(const void*, const void*, std::size_t);
CompareFn PlainCompare() {
    static const CompareFn compare = [] {
        void* f = dlsym(RTLD_NEXT, "memcmp");
        return f ? reinterpret_cast<CompareFn>(f) : static_cast<CompareFn>(std::memcmp);
    }();
    return compare;
}

bool SameBytes(const uint8_t* a, const uint8_t* b, std::size_t n) {
    return n == 0 || PlainCompare()(a, b, n) == 0;
}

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

    void Watch(void* table, std::size_t size, const void* saved) {
        watched.push_back(
            {static_cast<uint8_t*>(table), size, static_cast<const uint8_t*>(saved), -1, {}});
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
        Guard();
    }

    // The large tables are guarded; without the guard every table is
    // compared whole.
    void Guard() {
        std::vector<GuardedTable> guarded;
        for (Watched& w : watched) {
            if (w.size < kGuardFrom) continue;
            w.guard = static_cast<int>(guarded.size());
            w.part = GuardedPartOf({w.table, w.size});
            guarded.push_back({w.table, w.size});
        }
        if (StartWriteGuard(guarded)) return;
        for (Watched& w : watched)
            w.guard = -1;
    }

    // The stretch of a table that may differ from the battle's bytes: all of
    // it, or the bytes outside the guarded pages of one whose guard was not
    // set off. Calls `each(at, n)` for the parts.
    template <typename Each> static bool ForEachMaybeWritten(const Watched& w, Each each) {
        if (!w.Unwritten()) return each(std::size_t{0}, w.size);
        return each(std::size_t{0}, w.part.first) && each(w.part.last, w.size - w.part.last);
    }

    // The guards set off by the input are set again, the tables holding the
    // battle's bytes, unless their tables are written too often.
    void GuardAgain() {
        for (Watched& w : watched) {
            if (w.guard < 0) continue;
            const auto at = static_cast<std::size_t>(w.guard);
            const bool written = GuardedTableWritten(at);
            w.writeRate += ((written ? 1.0 : 0.0) - w.writeRate) * kRateWeight;
            if (!written) continue;
            if (w.writeRate * kGuardCostBytes > static_cast<double>(w.size) || !GuardTableAgain(at))
                w.guard = -1;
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
        for (const Watched& w : watched) {
            const bool same = ForEachMaybeWritten(w, [&](std::size_t at, std::size_t n) {
                return SameBytes(w.table + at, w.saved + at, n);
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
    void PutBack() {
        for (int c = 0; c < kRecorderChannels; ++c)
            CloseRecorderChannel(c);
        for (const Watched& w : watched) {
            ForEachMaybeWritten(w, [&](std::size_t from, std::size_t size) {
                for (std::size_t at = from; at < from + size; at += kStretch) {
                    const std::size_t n = std::min(kStretch, from + size - at);
                    if (!SameBytes(w.table + at, w.saved + at, n))
                        std::memcpy(w.table + at, w.saved + at, n);
                }
                return true;
            });
        }
        GuardAgain();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Battle battle;
    if (size < 1) return 0;
    const FuzzLoadCase c = FuzzLoadCaseOf(data[0]);

    gRecorderEnabled = c.recorderOff ? 0 : 1;
    SetPbemDigestChecked(!c.digestOff);
    GameFileLoadError why = GameFileLoadError::None;
    // The file's bytes go to the load the game's file read hands them to.
    const int loaded =
        ReadGameFileBytes(c.kind, kFuzzSlot, {data + 1, size - 1}, FuzzLoadChunkList(c.kind), &why);
    gRecorderEnabled = 1;
    SetPbemDigestChecked(true);
    if (!loaded) {
        if (why == GameFileLoadError::None || !battle.Unchanged()) std::abort();
        battle.GuardAgain();
        return 0;
    }
    if (why != GameFileLoadError::None) std::abort();
    battle.PutBack();
    return 0;
}
