/*
 * Builds menus of text buttons, shape buttons and undrawn hot areas on the panes, draws them in
 * their states, and turns clicks and keys into the id of the chosen button. CreateButtonMenu comes
 * first: it takes a slot, which owns the buttons, and draws the title. The add calls then append
 * to the menu and draw at once, at corners relative to the menu's pane. ActivateMenu links the
 * menu into the list that PollMenuInput searches, so a menu that is only created can be seen but
 * answers no input.
 */
#include "platform/toolkit/buttonmenu.h"

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/recorder.h"
#include "platform/sal.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/waits.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

ButtonMenu gMenu;
// The slots own the button chains: ReleaseSlot deletes through them. A menu's own firstButton is a
// second pointer to the same chain and must change together with the slot's.
MenuSlot gMenuSlots[kMenuSlots] = {};
// Head of a doubly linked list threaded through the menus themselves, the latest activated first.
ButtonMenu* gActiveMenus = nullptr;
// Ids are kept here instead of button pointers, so closing a menu leaves no dangling pointer; -1
// stands for none.
int16_t gHoverButtonId = -1;
// A click already matched to a button but not yet handed out by a taking poll.
int16_t gPendingClickId = -1;
// Holds the id used last: the next automatic button gets this value plus one.
int16_t gNextButtonId = 0;
int16_t gMinButtonWidth = 0;
// A cap in pixels, applied only when above 0.
int16_t gMaxButtonHeight = 0;
ButtonStyleTemplate gButtonStyleTemplate = {};

namespace {

// Where the caption of the button drawn last ended (the layout cursor
// follows it).
int16_t gCaptionEndX = 0;
int16_t gCaptionEndY = 0;

constexpr int kBevelInset = 3;
// Formatted captions are cut to 119 characters here, and may be cut again to the size of the
// button's own caption field.
constexpr int kFormatSize = 120;

// Null for a missing menu, an index outside the pane table or an empty table entry, so callers
// test one pointer for all three.
const GfxPane* MenuPane(const ButtonMenu* menu) {
    if (!menu || menu->pane < 0 || menu->pane >= kPaneCount) return nullptr;
    return gPaneTable[menu->pane];
}

void PaneOrigin(const ButtonMenu* menu, int32_t& x, int32_t& y) {
    const GfxPane* pane = MenuPane(menu);
    x = pane ? pane->x0 : 0;
    y = pane ? pane->y0 : 0;
}

// An index outside the table, such as the -1 of a menu without a slot, is ignored. The next
// pointer is read before the delete, and clearing the slot at the end makes it free for
// CreateButtonMenu.
void ReleaseSlot(int16_t slot) {
    if (slot < 0 || slot >= kMenuSlots) return;
    MenuButton* b = gMenuSlots[slot].firstButton;
    while (b) {
        MenuButton* next = b->next;
        delete b;
        b = next;
    }
    gMenuSlots[slot] = {0, nullptr};
}

// Append indexes gMenuSlots with the menu's slot unchecked, so the add calls test this first. The
// title counts towards kMaxMenuButtons.
bool CanAdd(const ButtonMenu* menu) {
    return menu && menu->slot >= 0 && menu->slot < kMenuSlots &&
           menu->buttonCount < kMaxMenuButtons;
}

// A new button with the defaults of its kind, or those of the style template.
MenuButton* NewButton(uint8_t fixedPitch, uint8_t centre) {
    auto* b = new MenuButton();
    // The font is fixed at creation: a later change of the current font does not alter buttons
    // already made.
    b->font = gCurrentFont;
    b->fixedPitch = fixedPitch;
    b->centreCaption = centre;
    b->bevel = 1;
    // A template in use overrides what the caller asked for, bevel included, and applies only to
    // buttons created while it is set.
    if (gButtonStyleTemplate.inUse) {
        b->fixedPitch = gButtonStyleTemplate.fixedPitch;
        b->centreCaption = gButtonStyleTemplate.centreCaption;
        b->bevel = gButtonStyleTemplate.bevel;
        b->textDx = gButtonStyleTemplate.textDx;
        b->textDy = gButtonStyleTemplate.textDy;
        b->drawCallback = gButtonStyleTemplate.drawCallback;
    }
    return b;
}

// Buttons go to the tail, so list order is the order of adding; FindButton and the polling loops
// let the earlier of two matching buttons in a menu win.
void Append(ButtonMenu* menu, MenuButton* b) {
    MenuButton** at = &menu->firstButton;
    while (*at)
        at = &(*at)->next;
    *at = b;
    // The first append changes the head, and without this copy ReleaseSlot would find an empty
    // chain and free nothing.
    gMenuSlots[menu->slot].firstButton = menu->firstButton;
    ++menu->buttonCount;
}

// The scripted runner's log: every button a player can choose, in screen
// coordinates, so a script can press it by its caption.
void LogOffered(const ButtonMenu* menu, const MenuButton* b) {
    if (b->id <= 0 || !zr::HasBackend()) return;
    int32_t ox = 0, oy = 0;
    PaneOrigin(menu, ox, oy);
    char name[kCaptionSize + 16];
    // A shape button without a caption is logged by its first frame, as in "frame 12"; a hot area
    // has neither and gets an empty name.
    if (b->caption[0] || !b->shape)
        std::snprintf(name, sizeof name, "%s", b->caption);
    else
        std::snprintf(name, sizeof name, "frame %d", b->frames[0]);
    zr::Backend().LogButton(b->id, ox + b->x0, oy + b->y0, ox + b->x1, oy + b->y1, b->hotkey, name);
}

void PlaceTextButton(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, const char* caption,
                     bool title) {
    MenuButton* b = NewButton(title ? 0 : 1, 0);
    b->id = id;
    // Id 0 without the title flag stays an ordinary button that can be highlighted, but clicks,
    // hotkeys and the log require an id above 0.
    if (id < 0 || title) {
        b->state = kButtonLabel;
        b->selected = 1;
    }
    b->x0 = static_cast<int16_t>(menu->layoutX + x);
    b->y0 = static_cast<int16_t>(menu->layoutY + y);
    // The corners are measured from x0 and y0, so those must be set before the caption.
    SetButtonCaption(b, caption);
    Append(menu, b);
    // Drawing also records where the caption ended, which the layout step below reads.
    DrawButton(menu, b);
    if (b->state != kButtonLabel) LogOffered(menu, b);
    // The next flowing button goes right after this one, or below it when
    // the caption ended with a line break. Beside it, it keeps this button's
    // top (not the caption's inset line), so a row of buttons stays level.
    if (gCaptionEndX == gLeftMargin) {
        menu->layoutX = gCaptionEndX;
        menu->layoutY = static_cast<int16_t>(gCaptionEndY + (b->bevel ? kBevelInset : 0));
    } else {
        // With a bevel, a button at x 10 and a caption 40 wide, the text runs from 13 to 53 and
        // the next button starts at 56, which is this one's right edge (10 + 40 + 6).
        menu->layoutX = static_cast<int16_t>(gCaptionEndX + (b->bevel ? kBevelInset : 0));
        menu->layoutY = b->y0;
    }
}

int AddShape(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape, int16_t frame,
             int16_t hotkey, const char* caption) {
    if (!CanAdd(menu) || !shape) return 0;
    MenuButton* b = NewButton(0, 1);
    b->id = id;
    // The pointer is kept for every later redraw, so the shape's block must stay in place as long
    // as the button.
    b->shape = shape;
    // One frame per state 0 to 4: a first frame of 10 gives 10 to 14. The rectangle below is
    // measured from the first alone and serves all five.
    for (int s = 0; s < 5; ++s)
        b->frames[s] = static_cast<int16_t>(frame + s);
    const GfxFrameSize size = GfxShapeFrameSize(ShapeOfBlock(shape), frame);
    b->x0 = x;
    b->y0 = y;
    b->x1 = static_cast<int16_t>(x + size.width);
    b->y1 = static_cast<int16_t>(y + size.height);
    std::snprintf(b->caption, sizeof b->caption, "%s", caption ? caption : "");
    b->hotkey = hotkey;
    Append(menu, b);
    DrawButton(menu, b);
    LogOffered(menu, b);
    return 1;
}

// Raised edges are two pixels thick and pressed ones a single pixel, in other colours. The face is
// filled first, since the edges are drawn over it.
void DrawBevel(const GfxPane* pane, const MenuButton* b) {
    const bool pressed = (b->state & kButtonSelected) != 0;
    const int n = pressed ? 1 : 2;
    const int x0 = b->x0, y0 = b->y0, x1 = b->x1, y1 = b->y1;
    for (int y = y0; y < y1; ++y)
        GfxLine(pane, x0, y, x1 - 1, y, pressed ? 4 : 6);
    for (int y = y0; y < y0 + n; ++y)
        GfxLine(pane, x0, y, x1 - 1, y, pressed ? 6 : 8);
    // With y1 at 20, a raised button gets rows 18 and 19, a pressed one only row 18.
    for (int y = y1 - 2; y <= y1 - 3 + n; ++y)
        GfxLine(pane, x0, y, x1 - 1, y, pressed ? 1 : 3);
    for (int i = 0; i < n; ++i) {
        // Each inner column starts a pixel lower and ends a pixel higher than the one outside it,
        // which slants the corners.
        GfxLine(pane, x0 + i, y0 + i + 1, x0 + i, y1 - i - 1, pressed ? 7 : 9);
        GfxLine(pane, x1 - i, y0 + i, x1 - i, y1 - i - 1, pressed ? 2 : 4);
    }
}

// Visits every button of the active menus in list order until `fn` says stop.
template <typename Fn> void ForEachActiveButton(Fn fn) {
    // The next pointers are read after fn returns, so fn may redraw or change a button but must
    // not free it or unlink its menu.
    for (ButtonMenu* m = gActiveMenus; m; m = m->next)
        for (MenuButton* b = m->firstButton; b; b = b->next)
            if (!fn(m, b)) return;
}

// Right and bottom are exclusive, so of two buttons that meet at x 56, pixel 56 belongs to the
// right one only.
bool Holds(const MenuButton* b, int32_t x, int32_t y) {
    return b->x0 <= x && x < b->x1 && b->y0 <= y && y < b->y1;
}

// A null format gives an empty text. Longer results are cut to fit and still end in a zero byte.
void VFormat(char* out, std::size_t size, const char* format, va_list args) {
    if (!format) {
        out[0] = '\0';
        return;
    }
    std::vsnprintf(out, size, format, args);
}

} // namespace

// The old style and height cap are saved before they are overwritten and come back in the
// destructor, so these objects may be nested. Buttons made in between keep the plain style
// afterwards.
PlainRowButtons::PlainRowButtons(int16_t height, int16_t textDx, int16_t textDy)
    : savedStyle_(gButtonStyleTemplate), savedHeight_(gMaxButtonHeight) {
    gMaxButtonHeight = height;
    gButtonStyleTemplate = ButtonStyleTemplate{.inUse = 1,
                                               .fixedPitch = 0,
                                               .centreCaption = 0,
                                               .bevel = 0,
                                               .textDx = textDx,
                                               .textDy = textDy,
                                               .drawCallback = nullptr};
}

PlainRowButtons::~PlainRowButtons() {
    gButtonStyleTemplate = savedStyle_;
    gMaxButtonHeight = savedHeight_;
}

// Recomputes the right and bottom corners from the font, pitch, bevel and top left corner, all of
// which must be set already. It does not redraw. A null text counts as empty.
void SetButtonCaption(MenuButton* b, const char* text) {
    std::snprintf(b->caption, sizeof b->caption, "%s", text ? text : "");
    const std::size_t length = std::strlen(b->caption);
    int32_t width = 0;
    if (b->fixedPitch) {
        // Counted over the kept caption, a closing line break included.
        width = GfxCharWidth(b->font, 'W') * static_cast<int32_t>(length);
    } else {
        for (std::size_t i = 0; i < length; ++i)
            width += GfxCharWidth(b->font, static_cast<unsigned char>(b->caption[i]));
    }
    int32_t height = GfxFontLineHeight(b->font);
    // In fixed pitch with a W 8 pixels wide, "OK" takes 16 pixels, or 22 with the bevel on both
    // sides. The limits below apply to this full size.
    if (b->bevel) {
        width += 2 * kBevelInset;
        height += 2 * kBevelInset;
    }
    if (width < gMinButtonWidth) width = gMinButtonWidth;
    if (gMaxButtonHeight > 0 && height > gMaxButtonHeight) height = gMaxButtonHeight;
    b->x1 = static_cast<int16_t>(b->x0 + width);
    b->y1 = static_cast<int16_t>(b->y0 + height);
}

// Draws the button in its present state and puts the shared font, pitch, cursor and background
// back afterwards. Only the caption's end outlasts the call. Nothing happens without a pane.
void DrawButton(ButtonMenu* menu, MenuButton* b) {
    const GfxPane* pane = MenuPane(menu);
    if (!pane || !b) return;
    // The button's rectangle as a pane of its own, with inclusive corners, hence the - 1. A shape
    // frame drawn at 0, 0 in it lands on the button's top left.
    const GfxPane record{pane->window, pane->x0 + b->x0, pane->y0 + b->y0, pane->x0 + b->x1 - 1,
                         pane->y0 + b->y1 - 1};
    const GfxFont savedFont = gCurrentFont;
    const uint8_t savedPitch = gFixedPitch;
    const int16_t savedX = gTextCursorX, savedY = gTextCursorY;
    const int16_t savedBackground = gTextBackground;
    gCurrentFont = b->font;
    gTextBackground = -1;
    gFixedPitch = b->fixedPitch;
    // This points at the live table, so inks that the callback sets further down still reach the
    // caption. A state outside 0 to 4 uses the normal colours.
    const uint8_t* table =
        gButtonStateColours[b->state >= 0 && b->state < 5 ? b->state : kButtonNormal];
    // The layout check hears of the button around its drawing, so the texts
    // drawn meanwhile count as its own caption.
    const zr::ScreenPixels screen = LayoutScreen(pane);
    const zr::ScreenBox box{record.x0, record.y0, record.x1 + 1, record.y1 + 1};
    if (screen.pixels) zr::Backend().LayoutDrawing(screen, box);
    if (b->drawCallback) b->drawCallback(b);

    const int32_t lineHeight = GfxFontLineHeight(gCurrentFont);
    auto drawCaption = [&](int32_t x, int32_t y) {
        DrawTextRaw(pane, x, y, table, b->caption);
        gCaptionEndX = gTextCursorX;
        gCaptionEndY = gTextCursorY;
    };
    auto centred = [&]() {
        // Between x0 10 and x1 70 a caption 40 wide starts at (80 - 40) / 2 = 20, leaving 10
        // pixels on each side.
        drawCaption((b->x0 + b->x1 - TextWidth(b->caption)) / 2, (b->y0 + b->y1 - lineHeight) / 2);
    };
    if (b->shape) {
        // A frame the archive does not hold draws nothing.
        const int16_t frame = b->frames[b->state >= 0 && b->state < 5 ? b->state : 0];
        GfxDrawFrame(&record, ShapeOfBlock(b->shape), frame, 0, 0);
        if (b->caption[0]) {
            if (b->centreCaption)
                centred();
            else
                drawCaption(b->x0 + b->textDx, b->y0 + b->textDy);
        }
    } else if (b->caption[0]) {
        int32_t inset = 0;
        if (b->bevel) {
            DrawBevel(pane, b);
            inset = kBevelInset;
        }
        if (b->centreCaption)
            centred();
        else
            drawCaption(b->x0 + inset, b->y0 + inset);
    } else {
        // An empty caption: nothing to draw, the text ends where it starts
        // (inside the bevel), so the next flowing button follows the bevel.
        const int32_t inset = b->bevel ? kBevelInset : 0;
        gCaptionEndX = static_cast<int16_t>(b->x0 + inset);
        gCaptionEndY = static_cast<int16_t>(b->y0 + inset);
    }
    if (screen.pixels) {
        // A label is drawn as a button is, but no player presses it: id 0.
        zr::DrawnItem item;
        item.button = true;
        item.id = b->state == kButtonLabel ? 0 : b->id;
        item.pane = menu->pane;
        item.x = b->x0;
        item.y = b->y0;
        item.text = b->caption;
        item.box = box;
        item.paneBox = PaneScreenBox(pane);
        zr::Backend().LayoutDrawn(screen, item);
    }
    // A button's own inks go back to the defaults after its callback drew.
    if (b->drawCallback) SetDefaultTextColours();
    gCurrentFont = savedFont;
    gFixedPitch = savedPitch;
    gTextCursorX = savedX;
    gTextCursorY = savedY;
    gTextBackground = savedBackground;
}

// The menu's slot must be -1 or one it holds, because the buttons in that slot are freed first.
// The active list is not touched: a menu rebuilt while active stays active with its new buttons.
void CreateButtonMenu(ButtonMenu* menu, int16_t x, int16_t y, int16_t titleId, const char* title) {
    if (!menu) return;
    ReleaseSlot(menu->slot);
    // This stays -1 when all slots are taken, and CanAdd then refuses every button.
    menu->slot = -1;
    menu->firstButton = nullptr;
    for (int16_t s = 0; s < kMenuSlots; ++s) {
        if (!gMenuSlots[s].inUse) {
            gMenuSlots[s] = {1, nullptr};
            menu->slot = s;
            break;
        }
    }
    // The menu stays bound to the pane current now, whatever pane is selected later.
    menu->pane = static_cast<int16_t>(gCurrentPane);
    menu->buttonCount = 0;
    menu->layoutX = 0;
    menu->layoutY = 0;
    if (zr::HasBackend()) zr::Backend().LogMenuStart();
    // The title is a label that the first flowing buttons follow; it counts
    // as the menu's first button.
    if (menu->slot >= 0)
        PlaceTextButton(menu, titleId, x, y, title, true);
    else
        menu->buttonCount = 1;
    // Automatic ids continue from the title's: a title id of 0 makes the first one 1, and -5 makes
    // it 6.
    gNextButtonId = static_cast<int16_t>(std::abs(titleId));
    gHoverButtonId = -1;
    // A key or click meant for the previous screen must not choose a button of this one.
    gLastKey = 0;
    gFreshClick.armed = 0;
    ClearMouseClicks();
}

// The other menus are only unlinked; their buttons survive and they can be activated again.
void ShowSoleMenu(ButtonMenu* menu) {
    ClearActiveMenus();
    ActivateMenu(menu);
}

// Puts the menu at the head of the list. One already listed is left where it is, as linking it
// twice would break the chain. The list holds the caller's object itself, which must therefore
// outlive its time in the list.
void ActivateMenu(ButtonMenu* menu) {
    if (!menu || IsMenuActive(menu)) return;
    menu->previous = nullptr;
    menu->next = gActiveMenus;
    if (gActiveMenus) gActiveMenus->previous = menu;
    gActiveMenus = menu;
}

// Frees no buttons and only cuts links, so each menu is ready for another ActivateMenu.
void ClearActiveMenus() {
    ButtonMenu* m = gActiveMenus;
    while (m) {
        ButtonMenu* next = m->next;
        m->next = m->previous = nullptr;
        m = next;
    }
    gActiveMenus = nullptr;
    if (zr::HasBackend()) zr::Backend().LogMenusCleared();
}

bool IsMenuActive(const ButtonMenu* menu) {
    for (const ButtonMenu* m = gActiveMenus; m; m = m->next)
        if (m == menu) return true;
    return false;
}

// Acts only on an active menu; any other keeps its slot and buttons. Afterwards the slot of -1
// makes the add calls refuse the menu until CreateButtonMenu runs again.
void CloseButtonMenu(ButtonMenu* menu) {
    if (!menu || !IsMenuActive(menu)) return;
    ReleaseSlot(menu->slot);
    menu->slot = -1;
    if (menu->previous)
        menu->previous->next = menu->next;
    else
        gActiveMenus = menu->next;
    if (menu->next) menu->next->previous = menu->previous;
    menu->next = menu->previous = nullptr;
    menu->firstButton = nullptr;
}

namespace {

// How a text button's id and place are chosen.
enum class TextPlacement { NextId, GivenId, GivenPlace };

void AddTextButtonV(ButtonMenu* menu, TextPlacement how, int16_t id, int16_t x, int16_t y,
                    const char* format, va_list args) {
    if (!CanAdd(menu)) return;
    char text[kFormatSize];
    VFormat(text, sizeof text, format, args);
    // After a button numbered 7, the next automatic one gets 8. The counter is shared by all
    // menus, and shape buttons and hot areas do not advance it.
    if (how == TextPlacement::NextId) id = static_cast<int16_t>(gNextButtonId + 1);
    // With the layout cursor at 0, x and y count from the pane's corner. The other placements pass
    // 0, 0 and so land on the cursor. Later flowing buttons continue from here.
    if (how == TextPlacement::GivenPlace) {
        menu->layoutX = 0;
        menu->layoutY = 0;
    }
    PlaceTextButton(menu, id, x, y, text, false);
    gNextButtonId = id;
}

// Returns 0 when the menu can take no button or the shape is null, otherwise 1.
int AddShapeButtonV(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape, int16_t frame,
                    int16_t hotkey, const char* format, va_list args) {
    char text[kFormatSize];
    VFormat(text, sizeof text, format, args);
    return AddShape(menu, id, x, y, shape, frame, hotkey, text);
}

} // namespace

void AddTextButton(ButtonMenu* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AddTextButtonV(menu, TextPlacement::NextId, 0, 0, 0, format, args);
    va_end(args);
}

void AddNumberedButton(int16_t id, ButtonMenu* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AddTextButtonV(menu, TextPlacement::GivenId, id, 0, 0, format, args);
    va_end(args);
}

void AddTextButtonAt(int16_t id, int16_t x, int16_t y, ButtonMenu* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AddTextButtonV(menu, TextPlacement::GivenPlace, id, x, y, format, args);
    va_end(args);
}

int AddShapeButton(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape, int16_t frame,
                   const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Hotkey 0 means no key: FindHotkeyButton skips such buttons.
    const int added = AddShapeButtonV(menu, id, x, y, shape, frame, 0, format, args);
    va_end(args);
    return added;
}

int AddShapeButtonKey(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape,
                      int16_t frame, int16_t hotkey, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int added = AddShapeButtonV(menu, id, x, y, shape, frame, hotkey, format, args);
    va_end(args);
    return added;
}

int AddShapeButtonFrames(ButtonMenu* menu, int16_t id, int16_t x, int16_t y, void* shape,
                         int16_t firstFrame, int16_t hotkey) {
    return AddShape(menu, id, x, y, shape, firstFrame, hotkey, "");
}

// Adds a rectangle that answers the pointer but has neither shape nor caption, so a redraw on
// hovering paints no picture or text of its own. Only the log and the layout check are told of it
// here.
void AddHotArea(ButtonMenu* menu, int16_t id, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    if (!CanAdd(menu)) return;
    MenuButton* b = NewButton(0, 1);
    b->id = id;
    b->x0 = x0;
    b->y0 = y0;
    b->x1 = x1;
    b->y1 = y1;
    Append(menu, b);
    LogOffered(menu, b);
    const GfxPane* pane = MenuPane(menu);
    const zr::ScreenPixels screen = LayoutScreen(pane);
    if (!screen.pixels) return;
    zr::DrawnItem item;
    item.button = item.hotArea = true;
    item.id = id;
    item.pane = menu->pane;
    item.x = x0;
    item.y = y0;
    item.box = {pane->x0 + x0, pane->y0 + y0, pane->x0 + x1, pane->y0 + y1};
    item.paneBox = PaneScreenBox(pane);
    zr::Backend().LayoutDrawing(screen, item.box);
    zr::Backend().LayoutDrawn(screen, item);
}

// Searches this menu alone, active or not, title included. With equal ids the one added first is
// found.
MenuButton* FindButton(ButtonMenu* menu, int16_t id) {
    if (!menu) return nullptr;
    for (MenuButton* b = menu->firstButton; b; b = b->next)
        if (b->id == id) return b;
    return nullptr;
}

// Changes the state without drawing; RedrawButton makes it visible. Returns 0 when the menu has no
// such id.
int SetButtonStyle(ButtonMenu* menu, int16_t id, int32_t state) {
    MenuButton* b = FindButton(menu, id);
    if (!b) return 0;
    b->state = state;
    return 1;
}

int SetButtonEnabled(ButtonMenu* menu, int16_t id, uint8_t value) {
    MenuButton* b = FindButton(menu, id);
    if (!b) return 0;
    b->selected = value;
    return 1;
}

// Redraws at once, so the callback runs before this returns. A null callback is allowed and leaves
// the button to the current colour tables.
int SetButtonCallback(ButtonMenu* menu, int16_t id, ButtonDrawCallback callback) {
    MenuButton* b = FindButton(menu, id);
    if (!b) return 0;
    b->drawCallback = callback;
    DrawButton(menu, b);
    return 1;
}

int RedrawButton(ButtonMenu* menu, int16_t id, int32_t) {
    MenuButton* b = FindButton(menu, id);
    if (!b) return 0;
    DrawButton(menu, b);
    return 1;
}

// Escape gives kEscapeId whether or not a button has that id. Other keys match in either case, so
// a hotkey of 'S' answers to 's' as well; the cast keeps the argument in the range the character
// functions accept. With no match the result is -1.
int16_t FindHotkeyButton(int16_t key) {
    if (key == 27) return kEscapeId;
    const int lower = std::tolower(static_cast<unsigned char>(key));
    const int upper = std::toupper(static_cast<unsigned char>(key));
    int16_t found = -1;
    ForEachActiveButton([&](ButtonMenu*, MenuButton* b) {
        if (b->id > 0 && b->hotkey != 0 && (b->hotkey == lower || b->hotkey == upper)) {
            found = b->id;
            return false;
        }
        return true;
    });
    return found;
}

// Returns the chosen id or -1. With take 0 it still follows the hover and matches a fresh click,
// but leaves that click pending and the keys untouched for a later taking poll.
int16_t PollMenuInput(int take) {
    if (take && zr::HasBackend()) zr::Backend().NoteInputPolled();
    // 1. A fresh click: the last active menu whose button holds it decides.
    if (gFreshClick.armed) {
        for (ButtonMenu* m = gActiveMenus; m; m = m->next) {
            int32_t ox = 0, oy = 0;
            PaneOrigin(m, ox, oy);
            for (MenuButton* b = m->firstButton; b; b = b->next) {
                // Buttons are relative to their pane: with the pane at x 100, a click at 130 is
                // tested as 30.
                if (b->id > 0 && Holds(b, gFreshClick.x - ox, gFreshClick.y - oy)) {
                    gPendingClickId = b->id;
                    // This leaves only the button loop. Later menus are still searched and may
                    // overwrite the id, so the menu activated earliest decides.
                    break;
                }
            }
        }
        // Dropped even when it hit nothing, so a click on empty ground cannot press a button that
        // appears there later.
        gFreshClick.armed = 0;
    }

    // 2. The hovered button is drawn highlighted; the one left is drawn plain.
    ButtonMenu* hoverMenu = nullptr;
    MenuButton* hover = nullptr;
    // Hovering stops at the first hit, so here the menu activated latest wins.
    for (ButtonMenu* m = gActiveMenus; m && !hover; m = m->next) {
        int32_t ox = 0, oy = 0;
        PaneOrigin(m, ox, oy);
        for (MenuButton* b = m->firstButton; b; b = b->next) {
            if (b->state != kButtonLabel && Holds(b, gPointerX - ox, gPointerY - oy)) {
                hover = b;
                hoverMenu = m;
                break;
            }
        }
    }
    // A button shown disabled (a label with an id of its own) is never
    // highlighted, but the pointer on it still shows its help, so that the
    // player learns what it would do.
    int16_t shownDisabled = -1;
    for (ButtonMenu* m = gActiveMenus; m && !hover && shownDisabled < 0; m = m->next) {
        int32_t ox = 0, oy = 0;
        PaneOrigin(m, ox, oy);
        for (MenuButton* b = m->firstButton; b; b = b->next)
            if (b->state == kButtonLabel && b->id > 0 && Holds(b, gPointerX - ox, gPointerY - oy) &&
                FindButtonHelp(b->id)) {
                shownDisabled = b->id;
                break;
            }
    }
    const int16_t newId = hover ? hover->id : shownDisabled;
    // Drawing happens only when the id changes, so a resting pointer causes no redraws.
    if (hover && newId != gHoverButtonId) {
        hover->state |= kButtonHovered;
        DrawButton(hoverMenu, hover);
    }
    if (newId != gHoverButtonId && gHoverButtonId != -1) {
        const int16_t oldId = gHoverButtonId;
        // The old button is looked up by id, so nothing is touched if its menu has been closed
        // meanwhile. The search runs on to the end and clears each active button with that id.
        ForEachActiveButton([&](ButtonMenu* m, MenuButton* b) {
            if (b->id == oldId && b->state != kButtonLabel) {
                b->state &= ~kButtonHovered;
                DrawButton(m, b);
            }
            return true;
        });
    }
    gHoverButtonId = newId;

    // 3. A click wins over a key typed between the same two polls.
    int16_t result = -1;
    if (gPendingClickId > 0 && take) {
        result = gPendingClickId;
        gPendingClickId = -1;
        NoteClickTaken();
    }
    // 4. Keys: an arrow pressed since the last poll scrolls the map and drops
    //    the key; a key that no button takes stays for the screen. The
    //    presses the map has not used up yet do not count: on a screen
    //    without a map they would drop every later key.
    if (take) {
        const bool arrows = gArrowPressesSincePoll > 0;
        gArrowPressesSincePoll = 0;
        // When a click has already won, neither branch runs and the key waits for the next poll.
        if (result == -1 && arrows) {
            gLastKey = 0;
        } else if (result == -1 && gLastKey > 0) {
            // The lower-case form is stored back, so a screen that reads an unclaimed 'S' finds
            // 's'.
            gLastKey = static_cast<int16_t>(std::tolower(static_cast<unsigned char>(gLastKey)));
            result = FindHotkeyButton(gLastKey);
            if (result != -1) {
                NoteKeyTaken();
                gLastKey = 0;
            } else {
                NoteKeySeen();
            }
        }
    }
    // 5. The chosen button is shown pressed for a moment.
    if (result != -1) {
        ButtonMenu* menu = nullptr;
        MenuButton* chosen = nullptr;
        // Escape may match no button, in which case only the click sound plays.
        ForEachActiveButton([&](ButtonMenu* m, MenuButton* b) {
            if (b->id != result) return true;
            menu = m;
            chosen = b;
            return false;
        });
        if (chosen) chosen->state |= kButtonSelected;
        PlayInterfaceClick();
        if (chosen) {
            DrawButton(menu, chosen);
            // Only the pressed bit is cleared, so a button under the pointer returns to its
            // highlighted look.
            chosen->state &= ~kButtonSelected;
            DrawButton(menu, chosen);
        }
    }
    return result;
}

// Clears all three stages a click passes through: the mouse input, the fresh click, and the one
// matched to a button but not yet taken.
void ForgetClicks() {
    ClearMouseClicks();
    gFreshClick.armed = 0;
    gPendingClickId = -1;
}

void RefreshDisplay() {
    RefreshDisplayFor(gCurrentPane);
}

// The pane number only goes into the recorded event; the present call takes no pane.
void RefreshDisplayFor(int pane) {
    SalServeQueue();
    if (gDisplayDelays && RecorderTakesTexts()) RecordEvent(kEventRefresh, pane);
    PresentBackBuffer();
}

// Buttons are freed while their menus are still linked, which works because ClearActiveMenus
// touches only the links and never a button.
void ResetButtonMenus() {
    for (int16_t s = 0; s < kMenuSlots; ++s)
        ReleaseSlot(s);
    ClearActiveMenus();
    gMenu = ButtonMenu{};
    gHoverButtonId = -1;
    gPendingClickId = -1;
    gNextButtonId = 0;
    gMinButtonWidth = 0;
    gMaxButtonHeight = 0;
    gButtonStyleTemplate = {};
}
