// Ink schemes of the battle screens' buttons: draw callbacks that set the
// ink (entry 9) of the six text colour tables before a button is drawn.
#pragma once

struct MenuButton;

// Option buttons: 11, 10, 14, 15, 13, 118.
void SetOptionButtonInks(MenuButton* button);
// Command buttons: 11, 11, 14, 15, 13, 118.
void SetCommandButtonInks(MenuButton* button);
