// What the end of a turn does to wrecks and stranded units: abandoned
// vehicles overrun by the enemy, the smoke and rubble over wrecks, and units
// drowned in deep water.
#pragma once

// Every abandoned vehicle sharing a hex with a Ready enemy is destroyed and
// set burning; no roll is needed.
void OverrunAbandonedVehicles();
// Places the rubble of destroyed bunkers and fortifications and the smoke of
// abandoned vehicles and destroyed guns again; removes the effect of a bunker
// or gun still fighting.
void UpdateWreckEffects();
// Destroys every unit that cannot swim or fly standing in deep water without
// a bridge, stream or swamp under it.
void DrownUnitsInDeepWater();
