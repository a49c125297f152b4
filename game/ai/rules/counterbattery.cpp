#include "ai/rules/counterbattery.h"

// Assigns no counter-battery duty yet.
void AiAssignCounterBattery(int) {}
