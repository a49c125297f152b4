// What the battle's menus between the turns share: two different random
// sets of unit photographs in columns beside the menu, the side's title and
// insignia, a text centred in a framed pop-up pane, and the line that shows
// a password as asterisks.
#pragma once

#include <cstdint>

struct MenuPictureSets {
    int first, second;
};
// Two different sets of the photograph table, drawn by the view's generator.
MenuPictureSets PickMenuPictureSets();
// The three photographs of a set in a column at page x, at y 95, 195 and
// 295; reversed puts the last one first.
void DrawMenuPictureSet(int set, int16_t x, bool reversed = false);
// "%s Player" with the side's nation name, centred in (x0, y0)-(x1, y1) of
// the page.
void PrintSideTitle(int side, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// The side's insignia at (317, 85) of the page; in player 2's menu of two
// sides of one nation, the second insignia at (320, 95).
void DrawSideInsignia(int side);
// A pop-up pane over the page rectangle: filled, framed, the text centred.
// The pane index, -1 when no pane was free.
int OpenTextPane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* text);
void SetTextPaneText(int pane, const char* text);
// "PASSWORD: " and one asterisk per character of the password at page (x, y)
// of the current pane.
void PrintMaskedPassword(int16_t x, int16_t y, int length);
// A nation's name, "Unused" for a code without one.
const char* SideNationName(int side);
// Lays out a menu page: the centred panes, the backdrop ("BIGLCD2.SHP"
// unless another is named), the button sheet "battle.shp", the page's
// status line and the button menu at (x, y), with text drawn on the whole
// page in the button font.
void BeginMenuPage(int16_t x, int16_t y, const char* backdrop = "BIGLCD2.SHP");
// Closes the page's button menu and forgets clicks and menus.
void EndMenuPage();
// Wipes a typed secret from memory.
void WipeText(char* text, int size);
