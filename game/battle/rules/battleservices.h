// Services of the battle flow that the unit rules call. Each stands here in
// its smallest working form until the battle flow that owns it is built.
#pragma once

// The target of fire reacts to the firer (turns, replies, seeks cover).
// Does nothing for now.
void ReactToFire(int target, int firer);
