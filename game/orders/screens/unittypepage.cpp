#include "orders/screens/unittypepage.h"

// Stand-ins until the pages are drawn.
void WeaponEncyclopaediaPage(int, int, int) {}
void AircraftDataPage(int) {}
