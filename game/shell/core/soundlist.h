// Sound effects and music by number, played from the files the
// installation's sound list names (platform/installedsounds.h). Effect 255
// is the interface click. A missing list, key or file plays nothing and
// reports nothing.
#pragma once

#include <cstdint>

// The music track last tried (1 at start).
extern int32_t gMusicTrack;
// Set while a battle or campaign that the main menu started is running:
// music plays only then.
extern uint8_t gBattleMusicOn;

// False when sound effects are off or n is 256 or more, or when the effect
// is not listed; true once the listed file was handed to a channel (also
// when no channel was free).
bool PlaySoundEffect(int n);
// False when music is off, n is above 10 or the track is not listed.
bool PlayMusicTrack(int n);
// Goes on to the next listed track (after 10 comes 1); twelve numbers at
// most are tried and the last one tried becomes the current track. With
// music off it stops the music.
void NextMusicTrack();
// Stops the music when music is off or no battle runs; otherwise starts it
// from track 1 when nothing plays.
void UpdateMusic();
void StopMusic();
// The movement sound of a unit (a carried unit sounds like its carrier).
void PlayUnitSound(int unit);
// The movement effect a unit makes by its class and movement kind when its
// own sound is not played.
int UnitMovementSound(int unitClass, int moveKind, int size, int speed);

// Connects the sound channels' completion events and the interface click
// to this list.
void InstallSoundListHooks();
