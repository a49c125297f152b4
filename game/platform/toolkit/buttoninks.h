// The caption colour schemes of the captioned buttons: draw callbacks that
// set the ink (entry 9) of the six text colour tables (text, normal,
// hovered, title, pressed, hovered and pressed) before a button is drawn.
// Screens also call them with no button to set the inks for their texts.
#pragma once

struct MenuButton;

// Option buttons: 11, 10, 14, 15, 13, 118.
void SetCaptionColours1(MenuButton* button = nullptr);
// 13, 13, 14, 15, 11, 118.
void SetCaptionColours2(MenuButton* button = nullptr);
// The purchase unit list: 243, 242, 241, 0, 118, 15.
void SetUnitListTextColours(MenuButton* button = nullptr);
// Command buttons: 11, 11, 14, 15, 13, 118.
void SetCaptionColours4(MenuButton* button = nullptr);
// 99, 99, 40, 118, 241, 14.
void SetCaptionColours5(MenuButton* button = nullptr);
// 40, 40, 99, 118, 241, 14.
void SetCaptionColours6(MenuButton* button = nullptr);
// 118, 118, 240, 125, 241, 14.
void SetCaptionColours7(MenuButton* button = nullptr);
// Slot lists: 240, 240, 241, 243, 118, 15.
void SetCaptionColours8(MenuButton* button = nullptr);
