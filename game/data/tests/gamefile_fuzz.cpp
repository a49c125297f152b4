// libFuzzer target of the whole game-file load, for every kind of file: the
// input's first byte chooses the kind and whether the recorder is on, the
// rest is the file on the disk (plain or scrambled). A refused file must
// leave every table of the battle state, the order-of-battle caches and the
// PBEM counters exactly as they were; a loaded one is put back afterwards so
// each input starts from the same battle.
#include "data/battlestate.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/pbemstore.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/tests/gamefilefuzzsupport.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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

struct Battle {
    zrtest::TempDir dir;
    std::vector<uint8_t> tables;
    OtherState* other = nullptr;
    Battle() {
        MakeFuzzBattle(dir);
        tables = SnapshotState();
        other = TakeOtherState();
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

    gRecorderEnabled = c.recorderOff ? 0 : 1;
    GameFileLoadError why = GameFileLoadError::None;
    const int loaded =
        ReadGameFile(c.kind, kFuzzSlot, kFuzzBattle, FuzzLoadChunkList(c.kind), &why);
    gRecorderEnabled = 1;
    if (!loaded) {
        if (why == GameFileLoadError::None) std::abort();
        if (!StateEquals(battle.tables) || !OtherStateEquals(*battle.other)) std::abort();
        return 0;
    }
    if (why != GameFileLoadError::None) std::abort();
    PutBack(battle.tables, *battle.other);
    return 0;
}
