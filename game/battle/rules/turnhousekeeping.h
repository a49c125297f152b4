// The units between two campaign battles.
#pragma once

// After a campaign battle (the turn becomes 99): core crews climb back into
// their vehicles (a vehicle damaged beyond its cost stays immobilised for
// good) and are Ready, destroyed core units stay Destroyed, and every unit
// outside the core force leaves the map.
void TurnHousekeeping();
