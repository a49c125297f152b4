// Services of the campaigns that the core force's update between battles
// calls. Each stands here in its smallest working form until the campaigns
// that own it are built.
#pragma once

// Tells that a core unit has reached a new experience band. Shows nothing for now.
void ShowUnitImprovesPopup(int unit);
