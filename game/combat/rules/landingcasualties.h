// Jumpers coming down: every unit of a side hanging under its parachute
// descends, lands on its hex and may take casualties, be damaged or be
// destroyed by the risk of its class, the ground and its experience.
#pragma once

struct UnitRecord;

void ResolveLandingCasualties(int side);
// The risk in 100 of the jumper's landing on (x, y) before its experience
// and strength adjust it: visibility, its class unless it is a trained
// jumper, the ground and dragon's teeth.
int JumpLandingRisk(const UnitRecord& jumper, int x, int y);
