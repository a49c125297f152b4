// Services of the campaigns that the core force's update between battles
// calls. Each stands here in its smallest working form until the campaigns
// that own it are built.
#pragma once

// Clears the per-battle state before the next battle. Has no effect for now.
void ResetBattleState();
// Tells that a core unit has reached a new experience band. Shows nothing for now.
void ShowUnitImprovesPopup(int unit);
