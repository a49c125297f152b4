// Stand-in for the computer's deployment until it is built: a computer side
// keeps the automatic placement.
#pragma once

// Deploys the side for the computer; leaves the units where the automatic
// placement put them.
void AiDeploySide(int side);
