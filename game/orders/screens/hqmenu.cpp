#include "orders/screens/hqmenu.h"

#include "shell/screens/shellscreens.h"

// Stand-in until the menu is built.
int16_t HqMenu(int formation) {
    ShowNotAvailable("The headquarters menu");
    return static_cast<int16_t>(formation);
}
