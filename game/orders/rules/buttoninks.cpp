/*
 * Both callbacks ignore their button and fill shared colour tables; the schemes differ only in the
 * second ink, 10 against 11.
 */
#include "orders/rules/buttoninks.h"

#include "platform/text.h"

#include <cstdint>

namespace {

void SetInks(const uint8_t (&inks)[6]) {
    for (int k = 0; k < 6; ++k)
        gTextColourTables[k][9] = inks[k];
}

} // namespace

void SetOptionButtonInks(MenuButton*) {
    SetInks({11, 10, 14, 15, 13, 118});
}

void SetCommandButtonInks(MenuButton*) {
    SetInks({11, 11, 14, 15, 13, 118});
}
