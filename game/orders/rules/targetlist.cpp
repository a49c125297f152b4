#include "orders/rules/targetlist.h"

int16_t gTargetList[1000];

// Stand-ins until the list is built.
void PruneVisibilityRow(int) {}
void BuildTargetList(int) {
    for (int16_t& entry : gTargetList)
        entry = -1;
}
