#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

int PickBalkansLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickEasternFrontLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickSwedenLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickHungarianRussianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickSpanishRussianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickRomanianRussianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickFinnishRussianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickSlovakLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickBulgarianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}
