/*
 * Holds the broken-force bytes, both starting at 0, and ignores recording requests.
 */
#include "battle/rules/c8bstandins.h"

uint8_t gForceBroken[2] = {0, 0};

void HookTextRecording(bool) {}
