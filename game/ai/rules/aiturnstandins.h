// Stand-in for the computer's turn until the computer opponent's orders
// are built: its formations give no orders.
#pragma once

// The computer's orders for the side's formations under its control; gives
// none yet, and clears gMenuRequested as the real turn does.
void AiOrdersPhase(int side);
