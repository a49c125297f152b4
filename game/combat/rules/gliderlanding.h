// A glider's flight and landing: it comes in from its entry zone straight
// at its landing point, descending one height step every eight hexes, and
// lands normally, heavily or crashes by the risk of the landing hex; what it
// carries gets out more or less hurt, and the glider stays as an empty hulk.
#pragma once

struct UnitRecord;

void FlyGliderLanding(int unit);
// The risk in 100 of landing the glider on (x, y) before its pilot's
// experience softens it: visibility, ground, obstacles, damage, and three
// times as much for a glider going down.
int GliderLandingRisk(const UnitRecord& glider, int x, int y, bool goingDown);
