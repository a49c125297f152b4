#include "campaign/screens/choosefront.h"

#include "campaign/rules/longfronts.h"

// For now the front is chosen by the rule without showing the screen.
int ChooseFrontScreen() {
    return ChooseFrontByRule();
}

void PrintZoneName(int) {}
