// The computer's deployment of a side: its line and band of rows, the
// defender's works, every formation set down by its headquarters class and
// the side's mission, then transports, digging in, reinforcements held back,
// the force headquarters and the demolition charges.
#pragma once

// Places the whole side; the band it used stays in gDeployBandTop/Bottom.
void AiDeploySide(int side);
// The column along which the side faces the enemy when the computer
// deploys it (its formations stand on it or behind it).
int AiDeploymentLine(int side);
