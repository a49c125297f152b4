// libFuzzer target of the whole game-file load, for every kind of file: the
// input's first byte chooses the kind, whether the recorder is on and
// whether a PBEM game's digest is checked (a changed PBEM game is refused
// for its digest before the rest of the reader sees it; with the check off
// it goes on), the rest is the file on the disk (plain or scrambled). A refused file must
// leave every table of the battle state, the order-of-battle caches and the
// PBEM counters exactly as they were; a loaded one is put back afterwards so
// each input starts from the same battle. Between loads the tables are kept
// read-only (whole pages), so a refused file that wrote to none of them is
// seen to have changed nothing there without comparing all their bytes.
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
#include <string>
#include <string_view>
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

OtherState* TakeOtherState() {
    auto* s = new OtherState;
    std::memcpy(s->oobImage, gOobImage, sizeof gOobImage);
    s->oobNation = gOobNation;
    std::memcpy(s->weapons, gWeaponCache, sizeof gWeaponCache);
    std::memcpy(s->templates, gTemplateCache, sizeof gTemplateCache);
    s->pbem = gPbemState;
    return s;
}

bool OtherStateEquals(const OtherState& s) {
    return std::memcmp(s.oobImage, gOobImage, sizeof gOobImage) == 0 && s.oobNation == gOobNation &&
           std::memcmp(s.weapons, gWeaponCache, sizeof gWeaponCache) == 0 &&
           std::memcmp(s.templates, gTemplateCache, sizeof gTemplateCache) == 0 &&
           std::memcmp(&s.pbem, &gPbemState, sizeof gPbemState) == 0;
}

void PutBack(const std::vector<uint8_t>& tables, const OtherState& other) {
    for (int c = 0; c < kRecorderChannels; ++c)
        CloseRecorderChannel(c);
    std::size_t at = 0;
    for (const SaveChunkDescriptor& d : gSaveChunkTable) {
        if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
        std::memcpy(d.address, tables.data() + at, static_cast<std::size_t>(d.sizeRule));
        at += static_cast<std::size_t>(d.sizeRule);
    }
    std::memcpy(gOobImage, other.oobImage, sizeof gOobImage);
    gOobNation = other.oobNation;
    std::memcpy(gWeaponCache, other.weapons, sizeof gWeaponCache);
    std::memcpy(gTemplateCache, other.templates, sizeof gTemplateCache);
    gPbemState = other.pbem;
}

// A table the write guard watches and its bytes as the battle started.
struct Watched {
    GuardedRange range;
    const uint8_t* saved = nullptr;
};

struct Battle {
    zrtest::TempDir dir;
    std::vector<uint8_t> tables;
    OtherState* other = nullptr;
    std::vector<Watched> watched;
    const uint8_t* savedRecordings = nullptr; // past the tables in `tables`
    uint8_t* recBuffer[2] = {};
    int32_t recWritePos[2] = {};
    bool guarded = false;
    Battle() {
        MakeFuzzBattle(dir);
        tables = SnapshotState();
        other = TakeOtherState();
        std::size_t at = 0;
        for (const SaveChunkDescriptor& d : gSaveChunkTable) {
            if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
            watched.push_back({{d.address, static_cast<std::size_t>(d.sizeRule)}, &tables[at]});
            at += static_cast<std::size_t>(d.sizeRule);
        }
        savedRecordings = tables.data() + at;
        for (int c = 0; c < 2; ++c) {
            recBuffer[c] = gRecBuffer[c];
            recWritePos[c] = gRecBuffer[c] ? gRecChannel[c].writePos : 0;
        }
        watched.push_back({{gOobImage, sizeof gOobImage}, other->oobImage});
        watched.push_back({{gWeaponCache, sizeof gWeaponCache},
                           reinterpret_cast<const uint8_t*>(other->weapons)});
        watched.push_back({{gTemplateCache, sizeof gTemplateCache},
                           reinterpret_cast<const uint8_t*>(other->templates)});
        std::vector<GuardedRange> ranges;
        for (const Watched& w : watched)
            ranges.push_back(w.range);
        guarded = SetGuardedRanges(ranges);
    }

    // After a load that wrote to no guarded page: the tables are where they
    // were, the bytes outside their whole pages, the recordings and the rest
    // are as the battle started.
    bool UnwrittenStateEquals() const {
        std::size_t row = 0;
        for (const SaveChunkDescriptor& d : gSaveChunkTable) {
            if (d.id == 0 || d.id == 49 || d.id == 50 || d.sizeRule <= 0) continue;
            if (row >= watched.size() || watched[row].range.at != d.address ||
                watched[row].range.size != static_cast<std::size_t>(d.sizeRule))
                return false;
            ++row;
        }
        if (row + 3 != watched.size()) return false;
        for (const Watched& w : watched) {
            const GuardedPart part = GuardedPartOf(w.range);
            const auto* now = static_cast<const uint8_t*>(w.range.at);
            const bool none = part.first == part.last;
            const std::size_t first = none ? w.range.size : part.first;
            const std::size_t last = none ? w.range.size : part.last;
            if (std::memcmp(now, w.saved, first) != 0 ||
                std::memcmp(now + last, w.saved + last, w.range.size - last) != 0)
                return false;
        }
        const uint8_t* saved = savedRecordings;
        for (int c = 0; c < 2; ++c) {
            const int32_t n = gRecBuffer[c] ? gRecChannel[c].writePos : 0;
            if (gRecBuffer[c] != recBuffer[c] || n != recWritePos[c] ||
                (n > 0 && std::memcmp(gRecBuffer[c], saved, static_cast<std::size_t>(n)) != 0))
                return false;
            saved += n;
        }
        return saved == tables.data() + tables.size() && other->oobNation == gOobNation &&
               std::memcmp(&other->pbem, &gPbemState, sizeof gPbemState) == 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Battle battle;
    if (size < 1) return 0;
    const FuzzLoadCase c = FuzzLoadCaseOf(data[0]);
    std::string rel;
    if (!MakeGameFilePath(rel, c.kind, kFuzzSlot, kFuzzBattle)) std::abort();
    battle.dir.Write(rel, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    // The guard stays armed from one refused file to the next.
    const bool armed = battle.guarded && (!GuardedPagesWritten() || ArmWriteGuard());
    gRecorderEnabled = c.recorderOff ? 0 : 1;
    SetPbemDigestChecked(!c.digestOff);
    GameFileLoadError why = GameFileLoadError::None;
    const int loaded =
        ReadGameFile(c.kind, kFuzzSlot, kFuzzBattle, FuzzLoadChunkList(c.kind), &why);
    gRecorderEnabled = 1;
    SetPbemDigestChecked(true);
    if (!loaded) {
        if (why == GameFileLoadError::None) std::abort();
        if (armed && !GuardedPagesWritten()) {
            if (!battle.UnwrittenStateEquals()) std::abort();
        } else if (!StateEquals(battle.tables) || !OtherStateEquals(*battle.other)) {
            std::abort();
        }
        return 0;
    }
    if (why != GameFileLoadError::None) std::abort();
    PutBack(battle.tables, *battle.other);
    return 0;
}
