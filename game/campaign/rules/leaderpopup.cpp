#include "campaign/rules/leaderpopup.h"

void ShowLeaderChangePopup(int, int, int, int) {}
