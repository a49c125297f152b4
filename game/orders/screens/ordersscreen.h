// What the parts of the orders phase share while the screen runs: the
// screen's own state and the orders its buttons, keys and clicks give.
#pragma once

#include <cstdint>

struct OrdersScreen {
    int side = 0;
    int current = -1;                 // the unit orders go to, -1 none
    bool redraw = true;               // the next pass rebuilds the whole screen
    bool exit = false;                // the loop ends after this pass
    bool first = true;                // the first redraw is still to come
    bool noUnits = false;             // no unit of the side can be used
    bool scrolled = false;            // the view scrolled in this pass
    int16_t goalX = 222, goalY = 222; // the last move click, 222 none
};

constexpr int16_t kNoGoal = 222;

// Messages at (16, 8) of the cleared message pane, presented.
void OrdersMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The message and a wait of 1000 ms.
void OrdersNotice(const char* text);
// The question; true on y (either case). The key is taken.
bool OrdersAsk(const char* question);
// The lower-cased key that answered the question, 0 for a click.
int OrdersAskKey(const char* question);
// True (after its notice) when the current unit is off the map.
bool RefusedOffMap(const OrdersScreen& s);
// A game with a password of either player.
bool IsPbemGame();

// The current unit made the one orders go to: undo state, formation and
// movement radius.
void TakeUnit(OrdersScreen& s, int unit);
// The side's first usable unit (entry and after the current one is gone).
void PickFirstUnit(OrdersScreen& s);

void RunOrdersButton(OrdersScreen& s, int id);
void RunOrdersKey(OrdersScreen& s, int key);
void FireCommand(OrdersScreen& s);
void AreaFireOrder(OrdersScreen& s);
void DirectFireSmokeOrder(OrdersScreen& s);
void FireOneWeapon(OrdersScreen& s);
void EndTurnOrder(OrdersScreen& s);
void ExitGameOrder(OrdersScreen& s);
void OrdersRightClick(OrdersScreen& s);
void OrdersLeftClick(OrdersScreen& s);
void MoveOrder(OrdersScreen& s);
void FireOrderAt(OrdersScreen& s, int enemy);
