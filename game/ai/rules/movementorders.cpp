#include "ai/rules/movementorders.h"

// Gives no movement orders yet.
void AiAdvanceUnit(int) {}
void AiMoveTowardsTarget(int) {}
void AiCharge(int) {}
bool HelicopterCanAttack(int) {
    return false;
}
int AiLoadOntoBarge(int) {
    return 0;
}
void AiMoveTransport(int) {}
