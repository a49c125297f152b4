#include "campaign/screens/specialbattlescreen.h"

#include "data/campaigntables.h"

int ShowSpecialBattle(int code) {
    if (code != 1 && code != 2 && code != 99) gSpecialBattle = 0;
    return 1;
}
