#include "platform/installedsounds.h"

#include "common/ini.h"
#include "platform/gamefolder.h"

#include <cstdio>

namespace {

constexpr char kNoEntry[] = "NONEFOUND";

// The file named by a key of the sound list, empty when it is not listed.
std::string SoundListEntry(const char* section, const char* key) {
    std::string value =
        zr::IniReadString(GamePath("\\game data\\sounds\\SOUNDS.INI"), section, key, kNoEntry, 260);
    return value == kNoEntry ? std::string() : value;
}

} // namespace

std::string SoundEffectFile(int n) {
    if (n < 0 || n > 255) return {};
    char key[16];
    std::snprintf(key, sizeof key, "sound%3.3d", n);
    return SoundListEntry("soundeffects", key);
}

std::string MusicTrackFile(int n) {
    if (n < 0 || n > 10) return {};
    char key[16];
    std::snprintf(key, sizeof key, "track%2.2d", n);
    return SoundListEntry("soundtracks", key);
}

bool SoundEffectExists(int n) {
    return !SoundEffectFile(n).empty();
}
