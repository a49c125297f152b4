// Sound channels: effects and music on up to 21 channels, whose completion
// events arrive as window messages WM_USER + 10 + channel.
#pragma once

constexpr int kSoundChannels = 21;

// Marks every channel free (start-up).
void InitSoundChannels();
// Stops and releases every channel (shut-down).
void ReleaseAllSoundChannels();
// Serves the completion events of one channel.
void PumpSoundChannelEvents(int channel);
// The interface click, effect 255, when the setting ZRQInterfaceClick is on.
void PlayInterfaceClick();
