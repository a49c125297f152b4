/*
 * Opens and closes the recorder's channels, keeping each channel's record in step with its live
 * buffer.
 */
#include "data/recordertables.h"

#include "platform/mempool.h"

RecorderChannel gRecChannel[kRecorderChannels];
uint8_t* gRecBuffer[kRecorderChannels];
uint8_t gRecorderEnabled = 1;

bool OpenRecorderChannel(int32_t capacity, int channel, uint8_t recording) {
    if (channel < 0 || channel >= kRecorderChannels) return false;
    RecorderChannel& c = gRecChannel[channel];
    // An open channel keeps its buffer, positions and recording flag; the arguments are ignored.
    // The flag alone is not enough, as it can be set with no live buffer behind it.
    if (c.open && gRecBuffer[channel]) return true;
    if (capacity <= 0) return false;
    auto* buffer = static_cast<uint8_t*>(PoolAllocZeroed(static_cast<uint32_t>(capacity), 1));
    // Nothing has been changed yet, so a failed allocation leaves the channel as it was.
    if (!buffer) return false;
    gRecBuffer[channel] = buffer;
    c.capacity = capacity;
    c.writePos = 0;
    c.readPos = 0;
    c.buffer = 0;
    c.recording = recording;
    c.open = 1;
    return true;
}

void CloseRecorderChannel(int channel) {
    if (channel < 0 || channel >= kRecorderChannels) return;
    if (gRecBuffer[channel]) PoolFree(gRecBuffer[channel]);
    // Clearing the pointer makes a second close harmless.
    gRecBuffer[channel] = nullptr;
    gRecChannel[channel].open = 0;
    gRecChannel[channel].buffer = 0;
}
