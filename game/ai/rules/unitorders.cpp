#include "ai/rules/unitorders.h"

// Gives no orders yet.
int AiUnitOrders(int) {
    return 0;
}
bool AiCanMoveStraight(int) {
    return false;
}
