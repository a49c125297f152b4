// A smoke screen or a bombardment in front of an attacking computer side,
// called by one of its observers during the computer's orders phase.
#pragma once

// For an Assault side before turn 10: picks a hex ahead of the side's
// deployment band and hands it to the unit as a smoke mission or, less
// often, a bombardment. A deployment band never set becomes rows 5..H-5.
void SetAiFormationObjective(int unit);
