// The air missions that the air strikes and landings hand over to. Each
// stands here in its smallest working form until the air missions are built.
#pragma once

// A glider flies in and lands its load. Has no effect for now.
void FlyGliderLanding(int unit);
// A transport flies in and drops its paratroops. Has no effect for now.
void FlyParadrop(int unit);
// A level bomber flies its bomb run at its mission hex. Flies none for now.
void FlyBombRun(int unit);
