// The air missions that the air strikes and landings hand over to. Each
// stands here in its smallest working form until the air missions are built.
#pragma once

// An aircraft's stand-off attack before it dives in: 1 when it was made (the
// aircraft then leaves without flying in), 0 when not. Never made for now.
int TryStandOffAttack(int unit);
// A glider flies in and lands its load. Has no effect for now.
void FlyGliderLanding(int unit);
// A transport flies in and drops its paratroops. Has no effect for now.
void FlyParadrop(int unit);
// A level bomber flies its bomb run at its mission hex. Flies none for now.
void FlyBombRun(int unit);
