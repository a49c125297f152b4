#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

int PickGermanAmericanLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickGermanPolishLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickGermanFrenchLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickLowCountriesLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickGermanGreekLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickGermanCanadianLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickItalianBritishLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickItalianAmericanLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}

int PickVichyFranceLocation(int, int, int, int) {
    // Stand-in until this chronology is written: the default region.
    return 0;
}
