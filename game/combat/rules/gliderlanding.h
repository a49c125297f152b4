// A glider's flight and landing: it comes in from its entry zone straight
// at its landing point, descending one height step every eight hexes, and
// lands normally, heavily or crashes by the risk of the landing hex; what it
// carries gets out more or less hurt, and the glider stays as an empty hulk.
#pragma once

void FlyGliderLanding(int unit);
