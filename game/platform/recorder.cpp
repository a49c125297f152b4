#include "platform/recorder.h"

namespace {
RecorderService gRecorder;
}

void InstallRecorder(const RecorderService& service) {
    gRecorder = service;
}

bool RecorderInstalled() {
    return gRecorder.recordEvent != nullptr;
}

int32_t RecordEvent(int type, int32_t value) {
    return gRecorder.recordEvent ? gRecorder.recordEvent(type, value) : 0;
}
