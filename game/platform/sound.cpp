#include "platform/sound.h"

#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/gamefolder.h"
#include "platform/keptfiles.h"
#include "platform/sal.h"
#include "platform/settings.h"
#include "platform/sysmsg.h"

#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>

int32_t gSoundChannelState[kSoundChannels] = {};
int32_t gMusicChannel = -1;

namespace {

SoundServices gSoundServices;

int32_t VolumeLevel() {
    return gSoundServices.volumeLevel ? gSoundServices.volumeLevel() : 0;
}

// Events the back end reported, waiting for their channel's message.
std::deque<int> gChannelEvents[kSoundChannels];

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kSoundChannels;
}

// The sound files found on disk, by the name played: every shot plays one of
// a few, so each is looked for once per battle (a battle starting and a new
// installation folder look again). A file not found is looked for at every
// play.
struct FoundSounds {
    std::string folder;
    uint32_t releases = 0;
    std::unordered_map<std::string, std::string> paths;
};
FoundSounds gFoundSounds;

// The path of a sound file of the installation; null when it is not a
// regular file.
const std::string* FoundSoundPath(const char* name) {
    FoundSounds& f = gFoundSounds;
    if (f.folder != gGameFolder || f.releases != KeptGameFileReleases()) {
        f.paths.clear();
        f.folder = gGameFolder;
        f.releases = KeptGameFileReleases();
    }
    auto it = f.paths.find(name);
    if (it != f.paths.end()) return &it->second;
    const std::filesystem::path path = GamePath(std::string("game data\\sounds\\") + name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    return &f.paths.emplace(name, path.string()).first->second;
}

} // namespace

void InitSoundChannels() {
    for (int c = 0; c < kSoundChannels; ++c) {
        gSoundChannelState[c] = kChannelFree;
        gChannelEvents[c].clear();
    }
    gMusicChannel = -1;
}

int FindFreeSoundChannel() {
    for (int c = 0; c < kSoundChannels; ++c)
        if (gSoundChannelState[c] == kChannelFree) return c;
    return -1;
}

int32_t SoundVolume(int32_t level, int32_t base) {
    if (level < 0 || level > 3) return base;
    return base - kVolumeStep * (4 - level);
}

void PlaySoundFile(const char* name, bool music) {
    if (!gComReady || !name || !zr::HasBackend()) return;
    if (music) gMusicChannel = -1;
    const int channel = FindFreeSoundChannel();
    if (channel < 0) return;
    const std::string* path = FoundSoundPath(name);
    if (!path) return;
    if (music) gMusicChannel = channel;
    gSoundChannelState[channel] = kChannelPlaying;
    gChannelEvents[channel].clear();
    const int32_t volume = SoundVolume(VolumeLevel(), music ? gBattleSoundsLevel : 0);
    // A sound the back end cannot play gives its channel back at once.
    if (!zr::Backend().PlaySound(channel, *path, volume)) ReleaseSoundChannel(channel);
}

void ReleaseSoundChannel(int channel) {
    if (!ValidChannel(channel)) return;
    const bool wasPlaying = gSoundChannelState[channel] == kChannelPlaying;
    gSoundChannelState[channel] = kChannelReleasing;
    if (wasPlaying && zr::HasBackend()) zr::Backend().StopSound(channel);
    gChannelEvents[channel].clear();
    // A freed channel no longer carries the music: otherwise the next sound
    // effect to take it would start the next track when it ends, and a
    // change of the music volume would reach that effect.
    if (gMusicChannel == channel) gMusicChannel = -1;
    gSoundChannelState[channel] = kChannelFree;
}

void ReleaseAllSoundChannels() {
    for (int c = 0; c < kSoundChannels; ++c)
        ReleaseSoundChannel(c);
}

void ServeSoundEvents() {
    if (!zr::HasBackend()) return;
    int channel = 0, code = 0;
    while (zr::Backend().TakeSoundEvent(channel, code)) {
        if (!ValidChannel(channel) || gSoundChannelState[channel] != kChannelPlaying) continue;
        gChannelEvents[channel].push_back(code);
        SalPostMessage(zr::WM_USER + 10 + uint32_t(channel), 0, 0);
    }
}

void PumpSoundChannelEvents(int channel) {
    if (!ValidChannel(channel)) return;
    while (!gChannelEvents[channel].empty()) {
        const int code = gChannelEvents[channel].front();
        gChannelEvents[channel].pop_front();
        if (code == zr::kSoundCompleted || code == zr::kSoundAborted) {
            const bool wasMusic = channel == gMusicChannel;
            ReleaseSoundChannel(channel);
            if (wasMusic && code == zr::kSoundCompleted && gSoundServices.nextMusicTrack)
                gSoundServices.nextMusicTrack();
            return;
        }
    }
}

void ApplyMusicVolume() {
    if (gMusicChannel < 0 || gSoundChannelState[gMusicChannel] != kChannelPlaying) return;
    zr::Backend().SetSoundVolume(gMusicChannel, SoundVolume(VolumeLevel(), gBattleSoundsLevel));
}

void PlayInterfaceClick() {
    const bool effectsOn = gSoundServices.soundEffectsOn && gSoundServices.soundEffectsOn();
    if (effectsOn && gInterfaceClick != 0) PlaySoundEffectByNumber(kInterfaceClickEffect);
}

void InstallSoundServices(const SoundServices& services) {
    gSoundServices = services;
}

const SoundServices& InstalledSoundServices() {
    return gSoundServices;
}

void PlaySoundEffectByNumber(int effect) {
    if (gSoundServices.playSoundEffect) gSoundServices.playSoundEffect(effect);
}
