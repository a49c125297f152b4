#include "platform/installedsounds.h"

#include "common/ini.h"
#include "platform/gamefolder.h"
#include "platform/keptfiles.h"

#include <cstdio>
#include <optional>

namespace {

constexpr int kEffects = 256, kTracks = 11;
// A value that reads as not listed.
constexpr char kNoEntry[] = "NONEFOUND";
// The longest file name a listed entry gives.
constexpr std::size_t kEntryCapacity = 260;

// The sound list as last read: every effect's and track's entry, none when
// not listed. It is read again when the installation folder changes and when
// the kept files are let go (a battle starting).
struct SoundListEntries {
    bool read = false;
    std::string folder;
    uint32_t releases = 0;
    std::optional<std::string> effects[kEffects];
    std::optional<std::string> tracks[kTracks];
};
SoundListEntries gList;

bool SoundEffectKey(int n, char (&key)[16]) {
    if (n < 0 || n > 255) return false;
    std::snprintf(key, sizeof key, "sound%3.3d", n);
    return true;
}

std::optional<std::string> Entry(const zr::IniDocument& doc, const char* section, const char* key) {
    std::optional<std::string> value = doc.Get(section, key);
    if (value && value->size() > kEntryCapacity - 1) value->resize(kEntryCapacity - 1);
    if (value && *value == kNoEntry) return std::nullopt;
    return value;
}

const SoundListEntries& SoundList() {
    SoundListEntries& l = gList;
    if (l.read && l.folder == gGameFolder && l.releases == KeptGameFileReleases()) return l;
    const zr::IniDocument doc = zr::IniLoad(GamePath("\\game data\\sounds\\SOUNDS.INI"));
    char key[16];
    for (int n = 0; n < kEffects; ++n) {
        SoundEffectKey(n, key);
        l.effects[n] = Entry(doc, "soundeffects", key);
    }
    for (int n = 0; n < kTracks; ++n) {
        std::snprintf(key, sizeof key, "track%2.2d", n);
        l.tracks[n] = Entry(doc, "soundtracks", key);
    }
    l.read = true;
    l.folder = gGameFolder;
    l.releases = KeptGameFileReleases();
    return l;
}

} // namespace

std::string SoundEffectFile(int n) {
    if (n < 0 || n >= kEffects) return {};
    return SoundList().effects[n].value_or(std::string());
}

std::string MusicTrackFile(int n) {
    if (n < 0 || n >= kTracks) return {};
    return SoundList().tracks[n].value_or(std::string());
}

// An effect listed with an empty file name exists: it plays nothing, and
// nothing plays in its place.
bool SoundEffectExists(int n) {
    return n >= 0 && n < kEffects && SoundList().effects[n].has_value();
}
