// What the computer holds back when it deploys a side: tank formations that
// arrive later, and the barrage programmes of its indirect-fire units.
#pragma once

// True when the formation is in use, of level 0, and holds a tank.
bool FormationHasTanks(int formation);
// Makes every unit of the formation arrive on `turn` at (column, row) with
// chance 100; false (nothing changed) when one of them already arrives later.
bool MakeFormationReinforcement(int formation, int turn, int column, int row);
// Holds back some of a computer side's tank formations as reinforcements.
void ComputerReinforcements(int side);
// Writes the opening barrages of a computer side's indirect-fire units
// around `row` and the deployment band top .. bottom.
void ComputerBombardProgrammes(int side, int row, int top, int bottom);
