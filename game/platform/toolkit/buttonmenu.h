// Button menus and input polling: every screen builds one menu of text
// buttons, shape buttons and invisible hot areas in a pane, then polls it on
// each pass of its loop. A fresh left click on a button, or the button's
// hotkey, gives the button's id; Esc gives 9999; the hovered button is drawn
// highlighted.
#pragma once

#include "platform/gfx.h"

#include <cstdint>

constexpr int kMenuSlots = 20;
constexpr int kMaxMenuButtons = 999;
constexpr int kCaptionSize = 80; // at most 79 characters kept
constexpr int16_t kEscapeId = 9999;

// Button states: bit 0 hovered, bit 1 pressed or selected; 4 a label.
enum : int32_t { kButtonNormal = 0, kButtonHovered = 1, kButtonSelected = 2, kButtonLabel = 4 };

struct MenuButton;
using ButtonDrawCallback = void (*)(MenuButton* button);

struct MenuButton {
    char caption[kCaptionSize];
    void* shape = nullptr; // pool block of a sprite archive; null for text buttons and hot areas
    int16_t frames[5] = {};
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0; // pane coordinates, x1 and y1 exclusive
    int16_t hotkey = 0;
    int16_t id = 0;
    int32_t state = kButtonNormal;
    uint8_t selected = 0; // kept for the screens; drawing and polling ignore it
    uint8_t fixedPitch = 0, centreCaption = 0, bevel = 1;
    MenuButton* next = nullptr;
    GfxFont font;
    int16_t textDx = 0, textDy = 0; // caption offset of a shape button
    ButtonDrawCallback drawCallback = nullptr;
};

struct ButtonMenu {
    int16_t pane = 0;
    ButtonMenu* next = nullptr;
    ButtonMenu* previous = nullptr;
    int16_t buttonCount = 0;          // the title included
    int16_t layoutX = 0, layoutY = 0; // where the next flowing text button goes
    MenuButton* firstButton = nullptr;
    int16_t slot = -1;
};

struct MenuSlot {
    uint8_t inUse;
    MenuButton* firstButton;
};

// Values that buttons added while `inUse` is set take instead of their
// defaults; screens fill it in before adding buttons and clear it after.
struct ButtonStyleTemplate {
    uint8_t inUse;
    uint8_t fixedPitch, centreCaption, bevel;
    int16_t textDx, textDy;
    ButtonDrawCallback drawCallback;
};

// The one menu every screen uses.
extern ButtonMenu gMenu;
extern MenuSlot gMenuSlots[kMenuSlots];
// The active menus, newest first: only they are hovered, clicked and keyed.
extern ButtonMenu* gActiveMenus;

extern int16_t gHoverButtonId;  // -1 none
extern int16_t gPendingClickId; // the button the last fresh click hit, -1 none
extern int16_t gNextButtonId;
extern int16_t gMinButtonWidth;
// While above 0, text buttons added are at most this tall: the rows of a list
// are no taller than the rows are apart, so a click belongs to the row whose
// band holds it. A caption without a bevel is drawn as before.
extern int16_t gMaxButtonHeight;
extern ButtonStyleTemplate gButtonStyleTemplate;

// While it lives, the buttons added are plain captions (no bevel), set
// (textDx, textDy) inside their box and at most `height` pixels tall (0: as
// tall as their caption), for rows of a list set closer together than a
// bevelled button is tall; the style and the height go back after.
class PlainRowButtons {
  public:
    explicit PlainRowButtons(int16_t height, int16_t textDx = 0, int16_t textDy = 0);
    ~PlainRowButtons();
    PlainRowButtons(const PlainRowButtons&) = delete;
    PlainRowButtons& operator=(const PlainRowButtons&) = delete;

  private:
    ButtonStyleTemplate savedStyle_;
    int16_t savedHeight_;
};

// Menus.
void CreateButtonMenu(ButtonMenu* menu, int16_t x, int16_t y, int16_t titleId, const char* title);
void ShowSoleMenu(ButtonMenu* menu);
void ActivateMenu(ButtonMenu* menu);
void ClearActiveMenus();
bool IsMenuActive(const ButtonMenu* menu);
void CloseButtonMenu(ButtonMenu* menu);

// Buttons. Each returns quietly when the menu is null, full or has no slot.
void AddTextButton(ButtonMenu* menu, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AddNumberedButton(int16_t id, ButtonMenu* menu, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void AddTextButtonAt(int16_t id, int16_t x, int16_t y, ButtonMenu* menu, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int AddShapeButton(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape, int16_t frame,
                   const char* format, ...) __attribute__((format(printf, 7, 8)));
int AddShapeButtonKey(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape,
                      int16_t frame, int16_t hotkey, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
int AddShapeButtonFrames(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape,
                         int16_t firstFrame, int16_t hotkey);
void AddHotArea(ButtonMenu* menu, int16_t id, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
MenuButton* FindButton(ButtonMenu* menu, int16_t id);
int SetButtonStyle(ButtonMenu* menu, int16_t id, int32_t state);
int SetButtonEnabled(ButtonMenu* menu, int16_t id, uint8_t value);
int SetButtonCallback(ButtonMenu* menu, int16_t id, ButtonDrawCallback callback);
int RedrawButton(ButtonMenu* menu, int16_t id, int32_t mode);
// Sets a button's caption (79 characters at most) and its rectangle from it.
void SetButtonCaption(MenuButton* button, const char* text);
void DrawButton(ButtonMenu* menu, MenuButton* button);

// Polling: with take 1 returns the id chosen since the last poll, 9999 for
// Esc, -1 for nothing; with take 0 only keeps the highlight.
int16_t PollMenuInput(int take);
int16_t FindHotkeyButton(int16_t key);
// Forgets every click not yet acted on: the click flags, a click no button
// has seen yet and a button a click pressed that no screen has taken. A box
// calls it as it closes, so the click made on the box (the one that closes
// it) presses nothing on the screen under it.
void ForgetClicks();

// Serves the message queue, records the refresh of the pane while the turn
// recorder takes texts, presents.
void RefreshDisplay();
void RefreshDisplayFor(int pane);

// Frees every menu slot and forgets every menu (start of a run, and tests).
void ResetButtonMenus();
