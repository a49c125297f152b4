// A crew that bailed out climbs back into its abandoned vehicle.
#pragma once

// The crew (a unit of the crew type) takes over the abandoned vehicle within
// `distance`: the vehicle gets the crew's state, men and leader and the crew
// leaves the map. A negative vehicle or crew is looked for: the first
// abandoned vehicle or the first crew within the distance. During the battle
// (turns 1 to 89) the vehicle must be abandoned; before turn 90 the crew must
// have men, walk on its own and be no worse than Pinned. Returns the vehicle,
// or -1 when nothing happened.
int RecrewVehicle(int vehicle, int crew, int distance);
// Every crew of the unit's side that left a vehicle of its own climbs back
// into it, wherever it stands, and is made ready.
void RecrewAbandonedVehicles(int unit);
