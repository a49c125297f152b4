// The sound list of the installation, SOUNDS.INI of the sounds folder: the
// file each sound effect 0..255 ([soundeffects], keys sound000 .. sound255)
// and music track 1..10 ([soundtracks], keys track01 .. track10) is played
// from. The list is read once and kept until the installation folder
// changes or a battle starts, so a list changed on disk counts from the next
// battle; reading it plays nothing.
#pragma once

#include <string>

// The file of an effect or a track; empty when it is not listed (or the
// number lies outside the list's range).
std::string SoundEffectFile(int n);
std::string MusicTrackFile(int n);
// True when the effect is listed, whatever the preferences, also when its
// file name is empty.
bool SoundEffectExists(int n);
