#include "orders/rules/unitcycling.h"

// Stand-ins until the cycling is built.
int PreviousUnitOfSide(int unit) {
    return unit;
}
int NextUnitOfSide(int unit, int, int) {
    return unit;
}
int FindNextFormation(int unit) {
    return unit;
}
void CentreOnUnit(int) {}
