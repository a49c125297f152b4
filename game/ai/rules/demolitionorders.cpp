#include "ai/rules/demolitionorders.h"

// Sets off no charges yet.
void AiDetonateDemolitions(int) {}
int DemolitionChance(int) {
    return 0;
}
