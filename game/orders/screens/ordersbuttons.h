// The side panel of the orders phase: its shape buttons from "newbut.shp",
// its three captioned buttons, the replay button and the cheat keys, each
// with its id, place, first frame, hotkey and mouse-over help.
#pragma once

#include <cstdint>

// Button ids of the orders phase.
enum OrdersButtonId : int16_t {
    kOrdHelp = 2,
    kOrdNextFormation = 3,
    kOrdNextUnit = 4,
    kOrdPreviousUnit = 5,
    kOrdHqMenu = 6,
    kOrdMissionPlanner = 7,
    kOrdRally = 9,
    kOrdLoad = 12,
    kOrdUndo = 13,
    kOrdTarget = 14,
    kOrdFire = 15,
    kOrdSmokeToggle = 17,
    kOrdZoomIn = 18,
    kOrdZoomOut = 19,
    kOrdAreaFire = 20,
    kOrdDirectSmoke = 21,
    kOrdSaveGame = 22,
    kOrdFireRange = 25,
    kOrdEndTurn = 26,
    kOrdPreferences = 201,
    kOrdUnitView = 202,
    kOrdExitGame = 219,
    kOrdRallyHex = 221,
    kOrdEncyclopaedia = 401,
    kOrdCheatFirst = 777, // 777..781 force the results 1..5
    kOrdCheatDestroy = 782,
    kOrdBailOut = 783,
    kOrdCheatRecrew = 784,
    kOrdReplay = 786,
    kOrdUnitList = 910,
};

// Where a button of the side panel stands in the 640 x 480 layout.
constexpr int16_t kOrdLeftColumn = 552, kOrdRightColumn = 587;
constexpr int16_t kOrdOffScreen = 777;
constexpr int16_t kOrdCheatFrame = 275;
constexpr int16_t kOrdCaptionFrame = 15; // of the captioned-button sheet
// The replay button's frames: the last turn can be played back, the
// recorder runs without one, the recorder is off.
constexpr int16_t kOrdReplayReady = 905, kOrdReplayEmpty = 900, kOrdReplayOff = 910;

struct OrdersButtonSpec {
    int16_t id;
    int16_t x, y; // layout position; kOrdOffScreen for a key-only button
    int16_t frame;
    char key; // 0: reached by click only
    const char* help;
    const char* pbemHelp; // the help in a PBEM game, null: the same
};

// The 22 icon buttons of the two columns and the crew bail-out key.
constexpr int kOrdersShapeButtons = 23;
extern const OrdersButtonSpec gOrdersShapeButtons[kOrdersShapeButtons];
// The replay button (its frame chosen at each redraw).
extern const OrdersButtonSpec gOrdersReplayButton;
// The captioned buttons below the columns.
constexpr int kOrdersTextButtons = 3;
struct OrdersTextButtonSpec {
    int16_t id, y;
    const char* caption;
    char key;
    const char* help;
};
extern const OrdersTextButtonSpec gOrdersTextButtons[kOrdersTextButtons];

// Adds every button of the side panel to gMenu, in the order the hotkeys
// are matched: the columns, the replay button, the captioned buttons, then
// the cheat keys when `cheat` is set; their help texts are stored too.
void AddOrdersButtons(bool pbem, int16_t replayFrame, bool cheat);
