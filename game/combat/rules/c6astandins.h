// Air missions that the bombardment phase sends, in their smallest working
// form until the air strikes and the bombers' runs are built.
#pragma once

// A fighter-bomber or ground-attack aircraft flies its strike at its
// mission hex. Flies none for now: the mission waits.
void RunAirAttack(int unit);
// A level bomber flies its bomb run at its mission hex. Flies none for now.
void FlyBombRun(int unit);
