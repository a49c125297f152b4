#include "orders/screens/buildmenu.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the menu is built.
void BuildMenu() {
    ShowNotAvailable("The build menu");
}
