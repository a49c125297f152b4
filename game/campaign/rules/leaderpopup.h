// The popup that tells of a promoted or replaced leader. It stands here in
// its smallest form (it shows nothing) until the campaigns are built.
#pragma once

void ShowLeaderChangePopup(int leader, int formation, int unit, int kind);
