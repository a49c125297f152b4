// The messages and questions of the orders phase, and its two ways out:
// END TURN and EXIT GAME, in and out of a PBEM game.
#include "battle/screens/turnmenus.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/turnend.h"
#include "orders/screens/ordersphase.h"
#include "orders/screens/ordersscreen.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace {

// The ink pane text is left in, and the note ink that sets the last hint of ExitGameOrder apart
// from its reminder.
constexpr uint8_t kPlainInk = 10, kNoteInk = 11;

// The text goes in as an argument of "%s", so a percent sign in it prints as it stands. The plain
// ink is put back after every line.
void PrintPaneLine(int x, int y, uint8_t ink, const char* text) {
    ShowMoveMessage(x, y, ink, "%s", text);
    SetTextInk(kPlainInk);
}

} // namespace

void OrdersMessage(const char* format, ...) {
    // A message longer than 199 characters is cut off by vsnprintf.
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Clearing first makes each message replace the one before; lines meant to stand together have
    // to go through PrintPaneLine.
    ClearTextPane();
    PrintPaneLine(16, 8, kMoveMessageInk, text);
    PresentBackBuffer();
}

void OrdersNotice(const char* text) {
    OrdersMessage("%s", text);
    WaitMs(1000);
}

int OrdersAskKey(const char* question) {
    OrdersMessage("%s", question);
    WaitForKeyOrClick();
    // The mask keeps the value within what tolower accepts. The key is zeroed afterwards so that
    // the orders loop does not read the answer as a command.
    const int key = std::tolower(gLastKey & 0xff);
    gLastKey = 0;
    return key;
}

bool OrdersAsk(const char* question) {
    return OrdersAskKey(question) == 'y';
}

bool RefusedOffMap(const OrdersScreen& s) {
    // The test for no unit comes first, as -1 must not index gUnit. With no current unit the
    // result is false, so the caller still has to check for that case.
    if (s.current < 0 || gUnit[s.current].offMapNow != 1) return false;
    OrdersNotice("Not available if off map! ..");
    return true;
}

// On any answer but y the pane is cleared and no flag changes, so the phase goes on.
void EndTurnOrder(OrdersScreen& s) {
    DrawActionIcon(kMessagePane, 0, 0);
    const bool yes = OrdersAsk("Do you want to end your turn now? Y/N");
    ClearTextPane();
    if (!yes) return;
    // The next player of an e-mail game opens the file in his own turn.
    if (IsPbemGame()) HandOverPbemTurn(s.side);
    // Runs after the PBEM hand-over and before the flags that end the turn are set.
    AutoSaveGame(s.side);
    gTurnEnded = 1;
    gOrdersPhaseOver = 1;
    s.exit = true;
}

void ExitGameOrder(OrdersScreen& s) {
    // Read once, so that the question, the reminder and the way of leaving all agree.
    const bool pbem = IsPbemGame();
    if (!OrdersAsk(pbem ? "SAVE this turn now and finish it later? Y/N "
                        : "Do you really want to end the game  Y/N "))
        return;
    if (pbem) {
        ClearTextPane();
        PrintPaneLine(16, 8, kMoveMessageInk,
                      "REMEMBER! - this is NOT YET a finished PBEM turn so DO NOT send it to "
                      "your PBEM Opponent");
        PrintPaneLine(16, 17, kMoveMessageInk,
                      "UNTIL you have come back and COMPLETED it with the end turn button "
                      "(BLUE > triangle)");
        PresentBackBuffer();
        WaitMs(2000);
        PrintPaneLine(16, 27, kNoteInk, "(press any key to continue..)");
        PresentBackBuffer();
        WaitForKeyOrClick();
        gLastKey = 0;
    }
    LeaveOrdersTurn(s.side, pbem);
    // Unlike EndTurnOrder, this way out does not set gTurnEnded itself.
    gOrdersPhaseOver = 1;
    s.exit = true;
}
