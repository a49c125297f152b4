/*
 * Each scheme writes six palette indices into entry 9 of the shared text colour tables and ignores
 * its button argument, so it holds for all later text until those entries are written again.
 */
#include "platform/toolkit/buttoninks.h"

#include "platform/text.h"

#include <cstdint>

namespace {

// Number k goes to table k, so the order matters.
void SetInks(const uint8_t (&inks)[6]) {
    for (int k = 0; k < 6; ++k)
        gTextColourTables[k][9] = inks[k];
}

} // namespace

void SetCaptionColours1(MenuButton*) {
    SetInks({11, 10, 14, 15, 13, 118});
}

void SetCaptionColours2(MenuButton*) {
    SetInks({13, 13, 14, 15, 11, 118});
}

void SetUnitListTextColours(MenuButton*) {
    SetInks({243, 242, 241, 0, 118, 15});
}

void SetCaptionColours4(MenuButton*) {
    SetInks({11, 11, 14, 15, 13, 118});
}

void SetCaptionColours5(MenuButton*) {
    SetInks({99, 99, 40, 118, 241, 14});
}

void SetCaptionColours6(MenuButton*) {
    SetInks({40, 40, 99, 118, 241, 14});
}

void SetCaptionColours7(MenuButton*) {
    SetInks({118, 118, 240, 125, 241, 14});
}

void SetCaptionColours8(MenuButton*) {
    SetInks({240, 240, 241, 243, 118, 15});
}
