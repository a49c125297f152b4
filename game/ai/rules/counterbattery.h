// The computer's off-map artillery takes up counter-battery duty.
#pragma once

// Experienced off-map batteries of the side that reach the enemy's off-map
// artillery may get the counter-battery mission code.
void AiAssignCounterBattery(int side);
