// The turn recorder's four channels: their positions and states, the live
// buffers of recorded events (pool blocks) and the switch that turns the
// recorder on. The recorder writes them while a turn plays; saved and PBEM
// games carry the channels (chunk 48) and the events recorded on channels 0
// and 1 (chunks 49 and 50).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One channel of the turn recorder (18 bytes, stored raw). The buffer field
// is meaningless in a file; the live buffer is gRecBuffer.
struct RecorderChannel {
    int32_t capacity;  // 0
    int32_t writePos;  // 4
    int32_t readPos;   // 8
    uint32_t buffer;   // 12
    uint8_t open;      // 16
    uint8_t recording; // 17
};
#pragma pack(pop)
static_assert(sizeof(RecorderChannel) == 18);
static_assert(offsetof(RecorderChannel, open) == 16);

constexpr int kRecorderChannels = 4;
constexpr int32_t kRecorderBufferSize = 6000000;

extern RecorderChannel gRecChannel[kRecorderChannels];
// Live buffers (pool blocks). Only the bytes below a channel's write position
// are events: a replay stops there, and a buffer taken by a load holds
// whatever the pool had past the bytes the file brought.
extern uint8_t* gRecBuffer[kRecorderChannels];
extern uint8_t gRecorderEnabled;

// Recorder channels: a channel 0-3 that is not open gets a zeroed pool
// block; closing returns it.
bool OpenRecorderChannel(int32_t capacity, int channel, uint8_t recording);
void CloseRecorderChannel(int channel);
