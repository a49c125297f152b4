// Stand-ins for the screens the purchase screens open that other parts of
// the game build later: each shows a notice that it is not available yet.
#pragma once

// The battle's particulars for the side.
void ShowBattleInfoPanel(int side);
