#include "ai/rules/enemyscan.h"

// Scans nothing yet.
void AiScanForEnemies(int) {}
void TurnTowardsEnemy(int, int) {}
