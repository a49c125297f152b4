#include "battle/rules/turnrecorder.h"

#include "data/leader.h"
#include "data/maprecords.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

uint8_t gReplaying = 0;

namespace {

bool AnyChannelRecording() {
    for (int c = 0; c < kRecorderChannels; ++c)
        if (RecorderChannelOpen(c) && gRecChannel[c].recording) return true;
    return false;
}

// An event is put together whole, then appended to every open, recording
// channel it fits in (the write position stays strictly below the
// capacity); an event that does not fit is dropped for that channel, so a
// recording never holds half an event.
struct Event {
    uint8_t bytes[4 + 2 + sizeof(UnitRecord) + 16];
    int32_t size = 0;

    void Put(const void* data, int32_t n) {
        if (size + n > int32_t(sizeof bytes)) return;
        std::memcpy(bytes + size, data, std::size_t(n));
        size += n;
    }
    void Put32(int32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Put(b, 4);
    }
    void Put16(int32_t v) {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        Put(b, 2);
    }
    void Put8(int32_t v) {
        const uint8_t b = uint8_t(v);
        Put(&b, 1);
    }
    explicit Event(int type) { Put32(type); }
    ~Event() {
        for (int c = 0; c < kRecorderChannels; ++c) {
            if (!RecorderChannelOpen(c) || !gRecChannel[c].recording) continue;
            RecorderChannel& ch = gRecChannel[c];
            if (ch.writePos < 0 || int64_t(ch.writePos) + size >= ch.capacity) continue;
            std::memcpy(gRecBuffer[c] + ch.writePos, bytes, std::size_t(size));
            ch.writePos += size;
        }
    }
};

bool Recording() {
    return !gReplaying && AnyChannelRecording();
}

int32_t RecordOne(int type, int32_t value) {
    // A wait has been waited by the caller; its time is the answer.
    const int32_t answer = type == kEventDelay ? value : 0;
    if (!Recording()) return answer;
    // The record of a unit, map object or leader follows its index.
    auto withRecord = [&](const void* record, int32_t size) {
        Event e(type);
        e.Put16(value);
        e.Put(record, size);
    };
    switch (type) {
    case kEventUnit:
        if (value >= 0 && value < kMaxUnits) withRecord(&gUnit[value], sizeof(UnitRecord));
        break;
    case kEventLocation:
        if (IsObjectIndex(value)) withRecord(&gLoc[value], sizeof(ObjectLocation));
        break;
    case kEventLeader:
        if (IsLeaderSlot(value)) withRecord(&gLeader[value], sizeof(LeaderRecord));
        break;
    case kEventDelay:
        Event(type).Put32(value);
        break;
    case kEventRefresh:
    case kEventEffect:
    case kEventSound:
        Event(type).Put16(value);
        break;
    default: // texts come through the text hook, a map redraw with the view's
             // origin; icons and tables are not recorded
        break;
    }
    return answer;
}

void RecordValues(int type, const int32_t* v, int count) {
    if (!Recording()) return;
    if ((type == kEventFill || type == kEventMapRedraw) && count >= 2) {
        // A pane and its colour; the origin of the map view redrawn.
        Event e(type);
        e.Put16(v[0]);
        e.Put16(v[1]);
    } else if (type == kEventUnitAction && count >= 8) {
        Event e(type);
        for (int i = 0; i < 4; ++i)
            e.Put16(v[i]);
        e.Put8(v[4]);
        for (int i = 5; i < 8; ++i)
            e.Put16(v[i]);
    } else if (type == kEventShowHex && count >= 3) {
        Event e(type);
        for (int i = 0; i < 3; ++i)
            e.Put16(v[i]);
    } else if (count >= 1) {
        RecordOne(type, v[0]);
    }
}

// True between HookTextRecording(1) and (0): the texts shown, and the pane
// fills, refreshes and waits that pace them, are recorded.
bool gTakingTexts = false;

void RecordText(int pane, int32_t x, int32_t y, int ink, const char* text) {
    if (pane < 1 || pane >= kRecordedPanes || !text || !Recording()) return;
    const int n = int(strnlen(text, kMaxRecordedText));
    Event e(kEventText);
    e.Put16(pane);
    e.Put16(x);
    e.Put16(y);
    e.Put16(ink);
    e.Put16(n);
    e.Put(text, n);
}

} // namespace

bool RecorderChannelOpen(int channel) {
    return channel >= 0 && channel < kRecorderChannels && gRecChannel[channel].open &&
           gRecBuffer[channel];
}

void ResumeRecording(int channel) {
    if (RecorderChannelOpen(channel)) gRecChannel[channel].recording = 1;
}

void PauseRecording(int channel) {
    if (RecorderChannelOpen(channel)) gRecChannel[channel].recording = 0;
}

void SetRecorderPositions(int channel, int32_t write, int32_t read) {
    if (!RecorderChannelOpen(channel)) return;
    RecorderChannel& ch = gRecChannel[channel];
    // The record is packed: its fields are read by value, never bound.
    const int32_t capacity = ch.capacity;
    if (write >= 0) ch.writePos = std::min(write, capacity);
    const int32_t written = ch.writePos;
    if (read >= 0) ch.readPos = std::min(read, written);
}

void NoteCurrentTime() {}

void RecordSnapshot() {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse) RecordOne(kEventUnit, u);
    for (int o = 0; o < kMaxObjects; ++o)
        if (gLoc[o].sprite[0] >= 0 || gLoc[o].sprite[1] >= 0) RecordOne(kEventLocation, o);
    for (int l = 0; l < kMaxLeaders; ++l)
        if (gLeader[l].inUse) RecordOne(kEventLeader, l);
}

void ClearAllUnits() {
    std::memset(gUnit, 0, sizeof gUnit);
    NoteUnitClassesWritten();
    gUnitCount = 0;
    std::memset(gLoc, 0xff, sizeof gLoc);
    std::memset(gLeader, 0, sizeof gLeader);
}

void StartTurnRecording(int side) {
    if (!gRecorderEnabled || side == gScenario.recorderSide) return;
    if (side < 0 || side > 1) return;
    if (OpenRecorderChannel(kRecorderBufferSize, side, 0)) {
        gRecChannel[side].writePos = 0;
        gRecChannel[side].readPos = 0;
        ResumeRecording(side);
        RecordSnapshot();
    }
    gScenario.recorderSide = int16_t(side);
}

void HookTextRecording(uint8_t on) {
    gTakingTexts = on != 0;
}

bool TextRecordingOn() {
    return gTakingTexts;
}

TextRecordingScope::TextRecordingScope() : was_(gTakingTexts) {
    gTakingTexts = true;
}

TextRecordingScope::~TextRecordingScope() {
    gTakingTexts = was_;
}

bool PlaybackAvailable(int side) {
    const int other = 1 - side;
    return gRecorderEnabled && (side == 0 || side == 1) && RecorderChannelOpen(other) &&
           gRecChannel[other].writePos > 0;
}

RecorderService TurnRecorderService() {
    RecorderService service;
    service.recordEvent = RecordOne;
    service.recordValues = RecordValues;
    service.recordText = RecordText;
    service.takesTexts = TextRecordingOn;
    return service;
}

void CreateEmptyFile(const char* path) {
    if (std::FILE* f = std::fopen(path, "w")) std::fclose(f);
}

void AppendToTextFile(const char* path, const char* format, ...) {
    // Room for the longest line of the PBEM report, a 25-character label, a
    // folder of up to 255 characters and its line end; a longer line is cut
    // at the buffer's end rather than written past it.
    char line[25 + 255 + 1 + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fputs(line, f);
    std::fclose(f);
}
