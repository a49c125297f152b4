/*
 * Answers every call with zero hexes moved and changes no state.
 */
#include "orders/rules/c8bstandins.h"

int RetreatOrExitMap(int, int, int) {
    return 0;
}
