/*
 * Turns effect and track numbers into sound files and keeps the battle music going. Effects and
 * music each have their own preference slot, read on every call, so a changed preference acts on
 * the next call. UpdateMusic starts or stops the music and NextMusicTrack moves through the
 * tracks. gMusicChannel, below 0 while no music holds a channel, is the state they share with
 * StopMusic.
 */
#include "shell/core/soundlist.h"

#include "data/battlestate.h"
#include "data/preferences.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/installedsounds.h"
#include "platform/sound.h"

#include <string>

int32_t gMusicTrack = 1;
uint8_t gBattleMusicOn = 0;

namespace {

constexpr int kPrefMusicOn = 0;
constexpr int kPrefEffectsOn = 2;

} // namespace

bool PlaySoundEffect(int n) {
    if (gPref[kPrefEffectsOn] == 0 || n < 0 || n >= 256) return false;
    // A listed effect counts as played, also one listed without a file.
    if (!SoundEffectExists(n)) return false;
    PlaySoundFile(SoundEffectFile(n).c_str(), false);
    return true;
}

bool PlayMusicTrack(int n) {
    if (gPref[kPrefMusicOn] == 0 || n < 0 || n > 10) return false;
    const std::string file = MusicTrackFile(n);
    if (file.empty()) return false;
    PlaySoundFile(file.c_str(), true);
    return true;
}

void StopMusic() {
    if (gMusicChannel < 0) return;
    ReleaseSoundChannel(gMusicChannel);
    gMusicChannel = -1;
}

void NextMusicTrack() {
    if (gPref[kPrefMusicOn] == 0) {
        StopMusic();
        return;
    }
    // Track 3 goes on to 4; track 10, and the 0 that UpdateMusic sets for a fresh start, give 1.
    int track = gMusicTrack < 1 || gMusicTrack >= 10 ? 1 : gMusicTrack + 1;
    // The twelfth failure ends the loop without a further step: with no track listed, a start at 1
    // tries 1 to 10, then 1 and 2, and leaves 2 as the current track.
    for (int tries = 0; !PlayMusicTrack(track) && tries < 11; ++tries)
        track = track >= 10 ? 1 : track + 1;
    gMusicTrack = track;
}

void UpdateMusic() {
    if (gPref[kPrefMusicOn] == 0 || gBattleMusicOn == 0) {
        StopMusic();
        return;
    }
    if (gMusicChannel < 0) {
        gMusicTrack = 0;
        NextMusicTrack();
    }
}

int UnitMovementSound(int unitClass, int moveKind, int size, int speed) {
    if (IsBombingAircraftClass(unitClass)) return speed > 8 ? 84 : 7;
    if (ClassIn(unitClass, {3, 148, 149, 150, 211, 227, 229})) return 17;
    if (ClassIn(unitClass, {49, 187, 188})) return 16;
    switch (moveKind) {
    case 0:
        return 36;
    case 5:
        return 38;
    case 3:
        return size > 3 ? 33 : 31;
    case 7:
        if (unitClass == 47 || unitClass == 255) return 83;
        if (ClassIn(unitClass, {50, 60, 61})) return 203;
        if (unitClass == 53) return 133;
        return speed < 80 ? 203 : 202;
    default:
        return speed == 6 ? 222 : 34;
    }
}

void PlayUnitSound(int unit) {
    if (!IsUnitSlot(unit)) return;
    // A carried unit is heard as its carrier.
    const int16_t carrier = gUnit[unit].carrier;
    if (carrier >= 0) {
        if (!IsUnitSlot(carrier)) return;
        unit = carrier;
    }
    const UnitRecord& u = gUnit[unit];
    // A unit's own sound that cannot be played, for instance because it is not listed, falls
    // through to the movement sound.
    if (u.unitSound != 0 && PlaySoundEffect(u.unitSound)) return;
    PlaySoundEffect(UnitMovementSound(u.unitClass, u.moveClass, u.size, u.speed));
}

void InstallSoundListHooks() {
    SoundServices services;
    services.nextMusicTrack = NextMusicTrack;
    services.playSoundEffect = [](int effect) { PlaySoundEffect(effect); };
    services.volumeLevel = [] { return int32_t(gPref[kPrefSoundVolume]); };
    services.soundEffectsOn = [] { return gPref[kPrefEffectsOn] == 1; };
    InstallSoundServices(services);
}
