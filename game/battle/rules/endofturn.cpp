#include "battle/rules/endofturn.h"

void EndOfTurn(int) {}
