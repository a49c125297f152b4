// The panel with the battle's particulars: the nations, the date, the
// location and the side's mission.
#pragma once

// Shows the panel for the side for 3000 ms.
void ShowBattleInfoPanel(int side);
// The mission line of the panel for the side: "Meeting Engagement" when
// both missions are equal, "Amphibious Landing" or "River Crossing" for the
// attacker of such a battle, else the side's mission name.
const char* BattleMissionText(int side);
