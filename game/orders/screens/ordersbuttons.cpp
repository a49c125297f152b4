/*
 * Turns constant tables into the entries of the orders side panel. AddOrdersButtons walks the icon
 * table, then adds the replay button, the captioned buttons and, on request, the cheat keys, all
 * into gMenu. Positions are stored for the 640 x 480 layout, and the extra width and height are
 * added only on placing, so the tables hold for every screen size. Help texts are stored by button
 * id, apart from the button itself. The caller loads the button sheet and creates the menu first.
 */
#include "orders/screens/ordersbuttons.h"

#include "platform/filehelpers.h"
#include "platform/gfx.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

// Eleven rows 30 pixels apart, y 26 to 326, with two icons each make the 22 visible buttons; the
// bail-out key is entry 23. The size is fixed by kOrdersShapeButtons: with a row removed and the
// constant left alone, the last entry would be all zeros, a button with id 0.
const OrdersButtonSpec gOrdersShapeButtons[kOrdersShapeButtons] = {
    {kOrdPreviousUnit, kOrdRightColumn, 26, 750, 'p', "Find the Last Unit\n", nullptr},
    {kOrdNextUnit, kOrdLeftColumn, 26, 755, 'n', "Find the Next Unit\n", nullptr},
    {kOrdHelp, kOrdLeftColumn, 56, 700, '?', "Go to Help Screen", nullptr},
    {kOrdNextFormation, kOrdRightColumn, 56, 765, 'g', "Find the Next Formation HQ Unit\n",
     nullptr},
    {kOrdLoad, kOrdLeftColumn, 86, 770, 'l',
     "Load Unit onto a Vehicle OR Load Vehicle with a Unit\n", nullptr},
    {kOrdFireRange, kOrdRightColumn, 86, 775, 'y', "Set the Firing Range for the Current Unit\n",
     nullptr},
    {kOrdMissionPlanner, kOrdLeftColumn, 116, 780, 'b',
     "Plan a Bombardment, Airborne or AOP spotter Mission\n", nullptr},
    {kOrdRally, kOrdRightColumn, 116, 785, 'r', "Reduce Suppression of Current Unit\n", nullptr},
    {kOrdFire, kOrdLeftColumn, 146, 790, 'f', "Fire Weapons at Target of Current Unit\n", nullptr},
    {kOrdTarget, kOrdRightColumn, 146, 795, 't', "Set Direct Fire Target for Current Unit\n",
     nullptr},
    {kOrdAreaFire, kOrdLeftColumn, 176, 800, 'z', "Attack a Hex with Area Fire\n", nullptr},
    {kOrdDirectSmoke, kOrdRightColumn, 176, 805, 'x', "Create Smoke in a Hex with Direct Fire\n",
     nullptr},
    {kOrdZoomIn, kOrdLeftColumn, 206, 810, '+', "Zoom the Map\n", nullptr},
    {kOrdZoomOut, kOrdRightColumn, 206, 815, '-', "Unzoom the Map\n", nullptr},
    {kOrdSmokeToggle, kOrdLeftColumn, 236, 875, 'u', "Clear Dark and Smoke Hexes\n", nullptr},
    {kOrdUnitList, kOrdRightColumn, 236, 825, 'j', "Go to the unit menu", nullptr},
    {kOrdUndo, kOrdLeftColumn, 266, 830, 0, "Undo the last Move\n", nullptr},
    {kOrdHqMenu, kOrdRightColumn, 266, 840, 'h', "Go to the Headquarters menu\n", nullptr},
    {kOrdEncyclopaedia, kOrdLeftColumn, 296, 860, 'e', "Go to the Weapons Encyclopaedia", nullptr},
    {kOrdExitGame, kOrdRightColumn, 296, 835, '/', "End the Game and EXIT",
     "This button is to be used ONLY if you wish to complete your turn later."},
    {kOrdSaveGame, kOrdLeftColumn, 326, 845, 's', "Go to the Save Game Menu\n", nullptr},
    {kOrdEndTurn, kOrdRightColumn, 326, 850, 'q', "Quit the Orders Phase\n",
     "Auto-Save to END YOUR MOVE then send the files to your opponent."},
    {kOrdBailOut, kOrdOffScreen, kOrdOffScreen, 275, '@', nullptr, nullptr},
};

// The panel's left edge is 534, so the button stands 69 pixels into it. The frame given here is
// not the one drawn: AddOrdersButtons passes its own.
const OrdersButtonSpec gOrdersReplayButton = {
    kOrdReplay, 534 + 69, 6, kOrdReplayReady, 'v', "Playback last player's turn.", nullptr};

// No x is stored, because it depends on the width of the caption frame and is worked out on
// adding.
const OrdersTextButtonSpec gOrdersTextButtons[kOrdersTextButtons] = {
    {kOrdPreferences, 355, "Preferences", 0, "Go to the preferences menu"},
    {kOrdUnitView, 370, "Unit View", '}', "Show all hexes visible to unit (in all directions) [}]"},
    {kOrdRallyHex, 385, "Rally Hex", '^', "Set Formation Rally Point hex [^]"},
};

namespace {

// A button of the layout moved by the screen's extra width and height; a
// key-only button stays off the screen.
void AddIconButton(const OrdersButtonSpec& b, int16_t frame) {
    const bool off = b.x == kOrdOffScreen;
    // With an extra width of 160 the left column moves from 552 to 712, so the panel keeps its
    // distance from the right edge.
    const int16_t x = off ? b.x : int16_t(b.x + gExtraWidth);
    const int16_t y = off ? b.y : int16_t(b.y + gExtraHeight);
    AddShapeButtonFrames(&gMenu, b.id, x, y, gButtonSheet, frame, b.key);
}

} // namespace

void AddOrdersButtons(bool pbem, int16_t replayFrame, bool cheat) {
    for (const OrdersButtonSpec& b : gOrdersShapeButtons) {
        AddIconButton(b, b.frame);
        // Only EXIT GAME and END TURN have a PBEM text; the others fall back to the common help.
        const char* help = pbem && b.pbemHelp ? b.pbemHelp : b.help;
        // The bail-out key has no help text, so nothing is stored for it.
        if (help) SetButtonHelp(b.id, "%s", help);
    }
    AddIconButton(gOrdersReplayButton, replayFrame);
    // Without a turn to play back the button is still added, but gets no help; Redraw has cleared
    // the older texts.
    if (replayFrame == kOrdReplayReady) SetButtonHelp(kOrdReplay, "%s", gOrdersReplayButton.help);

    // The captioned buttons centred in the side panel, 5 pixels left of its
    // centre.
    void* sheet = gShapeMenuBut[0];
    const GfxShape shape = ShapeOfBlock(sheet);
    // The frame count is checked before the size is read. A missing sheet or frame gives width 0,
    // and the buttons are still added.
    const int width = shape.data && kOrdCaptionFrame < GfxShapeFrameCount(shape)
                          ? GfxShapeFrameSize(shape, kOrdCaptionFrame).width
                          : 0;
    // The panel is 106 pixels wide (640 - 534). A caption frame 80 wide gives 534 + 13 - 5 = 542
    // before the extra width.
    const int16_t x = int16_t(534 + gExtraWidth + (106 - width) / 2 - 5);
    for (const OrdersTextButtonSpec& t : gOrdersTextButtons) {
        AddShapeButtonKey(&gMenu, t.id, x, int16_t(t.y + gExtraHeight), sheet, kOrdCaptionFrame,
                          t.key, "%s", t.caption);
        SetButtonHelp(t.id, "%s", t.help);
    }
    if (!cheat) return;
    // Eight ids in a row, 777 to 784, get the keys '1' to '8'. The range includes kOrdBailOut
    // (783), which so answers to '7' as well as to its '@' from the table.
    for (int16_t id = kOrdCheatFirst; id <= kOrdCheatRecrew; ++id)
        AddShapeButtonFrames(&gMenu, id, kOrdOffScreen, kOrdOffScreen, gButtonSheet, kOrdCheatFrame,
                             char('1' + id - kOrdCheatFirst));
}
