// The scenario editor's list of scenarios: 25 slots a page with their
// titles, the briefing of the chosen scenario beside them with MORE and
// BEGINNING, and LOAD.
#pragma once

// 1 with `*slot` the scenario read by LOAD; 0 with `*slot` -1 on EXIT (or
// Esc). A scenario that cannot be read is said so and the list stays.
int ScenarioListScreen(int* slot);
