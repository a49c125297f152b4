// The computer side's artillery plans: the opening plan of a battle (mortar
// and off-map missions, march hexes, the opening air missions), the attack
// plan of each turn (fire on enemies near key objectives, smoke in the early
// odd turns) and its test for an enemy near a key objective.
#pragma once

// The opening plan of a side the computer plays, once before the first
// turn; plans nothing in a prepared scenario or after a concentrated
// deployment. Ends with every off-map artillery unit holding a bombardment
// or smoke mission on a hex around the enemy's centre or an objective.
void AiArtilleryPlan(int side);
// Gives every unit record of the side a march hex near the far edge, its
// row kept within a few rows, and a march end turn (255 for guns, infantry
// and support weapons that walk).
void AiSetMarchHexes(int side);
// An attacking computer side's artillery each turn: from turn 5 fire on the
// enemy nearest a key objective; in turns 1, 3, 5, 7 and 9 its mortars lay
// smoke in front or near an objective.
void AiPlanAttackArtillery(int side);
// Mortars and howitzers that reach the first enemy standing near an
// objective worth 50 or more (radius 1, then 2, 3 and 4) bombard its hex;
// true when at least one got the mission.
bool AiBombardNearKeyObjective(int side);
// The unit is an unhidden enemy of the side with an objective worth 50 or
// more within `radius` hexes.
bool IsEnemyNearKeyObjective(int side, int unit, int radius);
