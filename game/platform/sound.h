// Sound channels: effects and music on up to 21 channels, whose completion
// events arrive as window messages WM_USER + 10 + channel.
#pragma once

#include <cstdint>

constexpr int kSoundChannels = 21;
constexpr int32_t kVolumeStep = 450; // hundredths of a decibel

enum SoundChannelState : int32_t { kChannelReleasing = 0, kChannelPlaying = 2, kChannelFree = 3 };
extern int32_t gSoundChannelState[kSoundChannels];
// The channel that carries the music, -1 none.
extern int32_t gMusicChannel;

// What the channels need of the game: the sound list's module installs it at
// game initialisation. Until then no track follows another, effects by number
// are silent and the volume level is 0.
struct SoundServices {
    void (*nextMusicTrack)() = nullptr;            // a music track has ended
    void (*playSoundEffect)(int effect) = nullptr; // plays an effect by number
    int32_t (*volumeLevel)() = nullptr;            // the player's volume level (0..3, 4 full)
    bool (*soundEffectsOn)() = nullptr;            // the player wants sound effects
};
void InstallSoundServices(const SoundServices& services);
const SoundServices& InstalledSoundServices();
// Plays a sound effect by number through the installed sound list.
void PlaySoundEffectByNumber(int effect);

// Marks every channel free (start-up).
void InitSoundChannels();
int FindFreeSoundChannel();
// The volume of a new sound in hundredths of a decibel: base less one step
// for each level below 4; a level outside 0..3 plays at the base.
int32_t SoundVolume(int32_t level, int32_t base);
// Plays "game data\sounds\<name>" on a free channel; with `music` the
// channel becomes the music channel. Skipped silently when no channel is
// free or the file is missing.
void PlaySoundFile(const char* name, bool music);
// Stops and frees one channel; a channel outside 0..20 is ignored.
void ReleaseSoundChannel(int channel);
// Stops and releases every channel (shut-down).
void ReleaseAllSoundChannels();
// Serves the events of one channel: a sound that completed or aborted frees
// its channel, and the music goes on with the next track.
void PumpSoundChannelEvents(int channel);
// Takes the back end's finished sounds and posts each as its channel's
// window message (the system layer calls it on every serve).
void ServeSoundEvents();
void ApplyMusicVolume();
// The interface click, effect 255, when sound effects are on and the
// setting ZRQInterfaceClick is not 0 (a button chosen, a wait ended).
constexpr int kInterfaceClickEffect = 255;
void PlayInterfaceClick();

// The intro picture: shown for at most ten seconds; Enter, Esc or Space end
// it. 1 when it ran, 0 when it could not (no picture).
int PlayCutscene(const char* path);
