#include "orders/rules/plannerservices.h"

#include "data/aitables.h"

#include <cstring>

bool IsRegisteredHex(int side, int x, int y) {
    if (side != 0 && side != 1) return false;
    for (const PriorityHex& record : gPri[side]) {
        // A record: a used byte and a shown byte, then the hex.
        uint8_t raw[sizeof(PriorityHex)];
        std::memcpy(raw, &record, sizeof raw);
        int16_t hx, hy;
        std::memcpy(&hx, raw + 2, 2);
        std::memcpy(&hy, raw + 4, 2);
        if (raw[0] != 0 && hx == x && hy == y) return true;
    }
    return false;
}
