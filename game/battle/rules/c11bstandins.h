// Services of the battle driver and the computer's deployment that the turn
// menus call. Each stands here in its smallest working form until the part
// of the battle flow that owns it is built.
#pragma once

// The PBEM checkpoint: when `force` is set or player 2 has a password, the
// game of gGameSlot is written as a PBEM file with the recorder's channels,
// the PBEM block and the security mode, the integrity record refreshed
// without changing the counts.
void SaveAtPhase(int side, bool force);
// The computer deploys the side: for now the automatic placement stays.
void AiDeploySide(int side);
