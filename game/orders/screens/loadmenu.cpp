#include "orders/screens/loadmenu.h"

#include "shell/screens/shellscreens.h"

// Stand-ins until the menu is built.
int LoadMenu(int unit) {
    ShowNotAvailable("The load menu");
    return unit;
}
void ShowUnitMessage(int, const char*, ...) {}
