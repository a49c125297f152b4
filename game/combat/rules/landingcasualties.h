// Jumpers coming down: every unit of a side hanging under its parachute
// descends, lands on its hex and may take casualties, be damaged or be
// destroyed by the risk of its class, the ground and its experience.
#pragma once

void ResolveLandingCasualties(int side);
