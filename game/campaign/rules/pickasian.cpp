#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

int PickJapanLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickThailandLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}
