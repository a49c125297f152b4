#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

int PickGermanBritishLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}
