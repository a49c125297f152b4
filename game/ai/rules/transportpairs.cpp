#include "ai/rules/transportpairs.h"

// Pairs no units yet.
void AiPairTransports(int) {}
