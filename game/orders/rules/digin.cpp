#include "orders/rules/digin.h"

// Stand-in until the digging in is built: nobody digs in.
void DigInAtSetup(int) {}
