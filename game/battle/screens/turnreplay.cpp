#include "battle/screens/turnreplay.h"

#include "battle/rules/replayrecords.h"
#include "battle/rules/turnrecorder.h"
#include "data/battlecursor.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/recordertables.h"
#include "data/unitrecord.h"
#include "orders/rules/orderservices.h"
#include "platform/input.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/unitpanel.h"
#include "platform/sal.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"
#include "shell/core/soundlist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kLongestWait = 5000;
constexpr int16_t kEscapeKey = 27;
// What is left of the replay's waiting.
int32_t gWaitLeftMs = 0;
constexpr int kTextInk = 9; // the entry of a colour table that glyph ink reads

// Reads fields of a recording; never past what was recorded.
struct Reader {
    int channel;
    bool ok = true;

    bool Take(void* out, int32_t n) {
        RecorderChannel& ch = gRecChannel[channel];
        const int32_t end = std::min(int32_t(ch.writePos), int32_t(ch.capacity));
        if (!ok || ch.readPos < 0 || int64_t(ch.readPos) + n > end) return ok = false;
        std::memcpy(out, gRecBuffer[channel] + ch.readPos, std::size_t(n));
        ch.readPos += n;
        return true;
    }
    int32_t I32() {
        uint8_t b[4] = {};
        Take(b, 4);
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                       uint32_t(b[3]) << 24);
    }
    int16_t I16() {
        uint8_t b[2] = {};
        Take(b, 2);
        return int16_t(uint16_t(b[0] | b[1] << 8));
    }
    uint8_t U8() {
        uint8_t b = 0;
        Take(&b, 1);
        return b;
    }
};

bool OnMap(int x, int y) {
    return IsHexInTables(x, y);
}

void ReplayText(Reader& r) {
    const int pane = r.I16(), x = r.I16(), y = r.I16(), colour = r.I16(), n = r.I16();
    if (!r.ok || pane < 1 || pane >= kRecordedPanes || n < 0 || n > kMaxRecordedText)
        return void(r.ok = false);
    char text[kMaxRecordedText + 1] = {};
    if (!r.Take(text, n)) return;
    if (!gPaneTable[pane]) return;
    const uint8_t ink = gTextColourTables[0][kTextInk];
    gTextColourTables[0][kTextInk] = uint8_t(colour);
    DrawTextRaw(gPaneTable[pane], x, y, gTextColourTables[0], text);
    gTextColourTables[0][kTextInk] = ink;
}

void ReplayAnimation(Reader& r) {
    const int a = r.I16(), b = r.I16();
    int x = r.I16(), y = r.I16();
    const int flag = r.U8();
    const int f = r.I16(), weapon = r.I16(), kind = r.I16();
    if (!r.ok) return;
    if (a < 0 || b < 0) {
        const int object = std::abs(b);
        if (!IsObjectIndex(object)) return void(r.ok = false);
        x = gLoc[object].x;
        y = gLoc[object].y;
    } else if (!OnMap(a, b)) {
        return void(r.ok = false);
    }
    if (!OnMap(x, y)) return void(r.ok = false);
    gFireSound = int16_t(kind);
    CentreMapOn(x, y, 1, gViewingSide);
    AnimateUnitAction(a, b, x, y, flag, f, weapon);
}

// A hex the recorded turn brought into view, shown on the replaying screen:
// the map centred on it when asked or when it lies outside the view (or on
// its edge), else the map drawn again as it stands. A hex off the map (a
// cursor never placed) is shown from the map's nearest hex.
void ShowRecordedHex(int x, int y, bool centre) {
    x = std::clamp(x, 0, std::max(gMaxX - 1, 0));
    y = std::clamp(y, 0, std::max(gMaxY - 1, 0));
    const bool inside = gViewOriginX + 1 <= x && x < gViewOriginX + gViewColumns - 2 &&
                        gViewOriginY + 1 <= y && y < gViewOriginY + gViewRows - 2;
    if (centre || !inside)
        CentreMapOn(x, y, 1, gViewingSide);
    else
        RedrawMap(1, gViewingSide);
}

// Performs one event; false when the replay must stop.
bool ReplayOne(Reader& r, int type) {
    switch (type) {
    case kEventText:
        ReplayText(r);
        break;
    case kEventUnitAction:
        ReplayAnimation(r);
        break;
    case kEventUnit: {
        const int u = r.I16();
        UnitRecord rec;
        if (!r.ok || u < 0 || u >= kMaxUnits) return false;
        if (!r.Take(&rec, sizeof rec)) return false;
        RestoreRecordedUnit(u, rec);
        break;
    }
    case kEventLocation: {
        const int o = r.I16();
        ObjectLocation rec;
        if (!r.ok || !IsObjectIndex(o) || !r.Take(&rec, sizeof rec)) return false;
        RestoreRecordedObject(o, rec);
        break;
    }
    case kEventLeader: {
        const int l = r.I16();
        LeaderRecord rec;
        if (!r.ok || !IsLeaderSlot(l) || !r.Take(&rec, sizeof rec)) return false;
        RestoreRecordedLeader(l, rec);
        break;
    }
    case kEventRefresh:
        r.I16();
        break;
    case kEventIcon: {
        const int icon = r.I16();
        const int32_t pane = r.I32();
        const uint8_t present = r.U8();
        if (!r.ok || icon < 0 || pane < 0 || pane >= kRecordedPanes) return false;
        DrawActionIcon(pane, icon, present);
        break;
    }
    case kEventMapRedraw: {
        const int vx = r.I16(), vy = r.I16();
        if (!r.ok || !OnMap(vx, vy)) return false;
        gViewOriginX = int16_t(vx);
        gViewOriginY = int16_t(vy);
        ClampViewOrigin();
        RedrawMap(1, gViewingSide);
        break;
    }
    case kEventShowHex: {
        const int x = r.I16(), y = r.I16(), centre = r.I16();
        if (!r.ok) return false;
        ShowRecordedHex(x, y, centre != 0);
        break;
    }
    case kEventFill: {
        const int pane = r.I16(), colour = r.I16();
        if (!r.ok || pane < 0 || pane >= kRecordedPanes) return false;
        FillPaneRecorded(pane, uint8_t(colour));
        break;
    }
    case kEventDelay: {
        const int32_t ms = r.I32();
        if (!r.ok) return false;
        const int32_t wait = std::min(std::clamp(ms, 0, kLongestWait), gWaitLeftMs);
        if (wait > 0) WaitMs(wait);
        gWaitLeftMs -= wait;
        break;
    }
    case kEventEffect: {
        const int u = r.I16();
        if (!r.ok || u < 0 || u >= kMaxUnits) return false;
        if (OnMap(gLoc[u].x, gLoc[u].y)) CentreMapOn(gLoc[u].x, gLoc[u].y, 1, gViewingSide);
        break;
    }
    case kEventSound: {
        const int sound = r.I16();
        if (!r.ok) return false;
        PlaySoundEffect(sound);
        break;
    }
    default:
        return false; // a global table is never taken from a recording
    }
    return r.ok;
}

// True when the player asked to end the replay: Esc or a click since the
// last look.
bool PlayerEndsReplay() {
    SalServeQueue();
    return gLastKey == kEscapeKey || gLeftClick || gRightClick;
}

} // namespace

int32_t ReplayEvents(int channel, int32_t most, const ReplayLimits& limits) {
    if (!RecorderChannelOpen(channel)) return 0;
    RecorderChannel& ch = gRecChannel[channel];
    gReplaying = 1;
    gWaitLeftMs = std::max(limits.mostWaitMs, 0);
    int32_t performed = 0;
    Reader r{channel};
    while (performed < most && ch.readPos >= 0 && ch.readPos < ch.writePos) {
        const int32_t type = r.I32();
        if (!r.ok) break;
        if (type == kEventEnd) break;
        if (!ReplayOne(r, type)) {
            // A type past the table, a table overwrite or a damaged event:
            // the rest of the recording is not trusted.
            r.ok = false;
            break;
        }
        ++performed;
        if (limits.endOnInput && PlayerEndsReplay()) {
            gLastKey = 0;
            ClearMouseClicks();
            r.ok = false; // the rest is not played
            break;
        }
    }
    if (!r.ok) ch.readPos = std::min(int32_t(ch.writePos), int32_t(ch.capacity));
    gReplaying = 0;
    return performed;
}

bool PlaybackLastTurn(int side) {
    if (!PlaybackAvailable(side)) return false;
    const int other = 1 - side;
    if (!OpenRecorderChannel(kRecorderBufferSize, 2, 0)) return false;
    // The present is kept whole: the replayed events may touch any slot.
    const PresentRecords present = KeepPresentRecords();
    RecorderChannel sides[2] = {gRecChannel[0], gRecChannel[1]};
    ClearHexMarks();
    PauseRecording(0);
    PauseRecording(1);
    SetRecorderPositions(other, -1, 0);
    SetRecorderPositions(2, -1, 0);
    ResumeRecording(2);
    RecordSnapshot();
    ClearAllUnits();
    PauseRecording(2);
    // The player's turn plays until its end, Esc or a click; the present
    // after it is put back whole.
    gLastKey = 0;
    ClearMouseClicks();
    ReplayLimits shown;
    shown.endOnInput = true;
    ReplayEvents(other, kRecorderBufferSize, shown);
    ReplayEvents(2, kRecorderBufferSize);
    CloseRecorderChannel(2);
    RestorePresentRecords(present);
    // Both recordings go on as before: the other side's keeps recording this
    // turn, and a game saved now equals one saved before the playback.
    for (int c = 0; c < 2; ++c) {
        gRecChannel[c].recording = sides[c].recording;
        gRecChannel[c].readPos = sides[c].readPos;
    }
    ResumeRecording(side);
    return true;
}
