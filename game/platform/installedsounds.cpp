#include "platform/installedsounds.h"

#include "common/ini.h"
#include "platform/gamefolder.h"

#include <cstdio>

namespace {

constexpr char kNoEntry[] = "NONEFOUND";

// The value of a key of the sound list, "NONEFOUND" when it is not listed.
std::string SoundListValue(const char* section, const char* key) {
    return zr::IniReadString(GamePath("\\game data\\sounds\\SOUNDS.INI"), section, key, kNoEntry,
                             260);
}

// The file named by a key of the sound list, empty when it is not listed.
std::string SoundListEntry(const char* section, const char* key) {
    std::string value = SoundListValue(section, key);
    return value == kNoEntry ? std::string() : value;
}

bool SoundEffectKey(int n, char (&key)[16]) {
    if (n < 0 || n > 255) return false;
    std::snprintf(key, sizeof key, "sound%3.3d", n);
    return true;
}

} // namespace

std::string SoundEffectFile(int n) {
    char key[16];
    return SoundEffectKey(n, key) ? SoundListEntry("soundeffects", key) : std::string();
}

std::string MusicTrackFile(int n) {
    if (n < 0 || n > 10) return {};
    char key[16];
    std::snprintf(key, sizeof key, "track%2.2d", n);
    return SoundListEntry("soundtracks", key);
}

// An effect listed with an empty file name exists: it plays nothing, and
// nothing plays in its place.
bool SoundEffectExists(int n) {
    char key[16];
    return SoundEffectKey(n, key) && SoundListValue("soundeffects", key) != kNoEntry;
}
