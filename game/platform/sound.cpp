#include "sound.h"

// The channels play nothing yet: the sound list and the mixer arrive with the
// sound module. These keep the start-up and shut-down order whole.
void InitSoundChannels() {}
void ReleaseAllSoundChannels() {}
void PumpSoundChannelEvents(int /*channel*/) {}
void PlayInterfaceClick() {}
