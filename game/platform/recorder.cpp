/*
 * Forwards events and texts to the function table in gRecorder, where any entry may be null. Two
 * counters decide whether a call gets through: gMuted stops events and texts alike, while
 * gTextsMuted makes RecorderTakesTexts answer false, which stops texts.
 */
#include "platform/recorder.h"

#include "platform/text.h"

namespace {
RecorderService gRecorder;
constexpr int kTextInkEntry = 9; // the entry of a colour table that glyph ink reads
int gMuted = 0;                  // the RecorderMute scopes alive
int gTextsMuted = 0;             // the RecorderTextMute scopes alive
} // namespace

RecorderMute::RecorderMute() {
    // A count instead of a flag lets scopes nest: leaving the inner one keeps the outer in force.
    ++gMuted;
}

RecorderMute::~RecorderMute() {
    --gMuted;
}

RecorderTextMute::RecorderTextMute() {
    ++gTextsMuted;
}

RecorderTextMute::~RecorderTextMute() {
    --gTextsMuted;
}

void InstallRecorder(const RecorderService& service) {
    gRecorder = service;
}

bool RecorderInstalled() {
    return gRecorder.recordEvent != nullptr;
}

bool RecorderTakesTexts() {
    return gTextsMuted == 0 && gRecorder.takesTexts && gRecorder.takesTexts();
}

int32_t RecordEvent(int type, int32_t value) {
    return gRecorder.recordEvent && gMuted == 0 ? gRecorder.recordEvent(type, value) : 0;
}

void RecordEventValues(int type, std::initializer_list<int32_t> values) {
    if (gMuted > 0) return;
    // An empty list reaches recordValues with a count of 0, but the fallback drops it, having no
    // first value to pass.
    if (gRecorder.recordValues)
        gRecorder.recordValues(type, values.begin(), static_cast<int>(values.size()));
    else if (values.size() > 0)
        RecordEvent(type, *values.begin());
}

void RecordShownText(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                     const char* text) {
    RecordPaneText(FindPaneIndex(pane), x, y, table ? table[kTextInkEntry] : 0, text);
}

void RecordPaneText(int pane, int32_t x, int32_t y, int ink, const char* text) {
    if (gRecorder.recordText && gMuted == 0 && RecorderTakesTexts())
        gRecorder.recordText(pane, x, y, ink, text);
}
