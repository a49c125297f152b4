// The boxes drawn over the map between two campaign battles: a leader's
// promotion and a unit's new experience band. The map view's battle view
// draws them when the campaign rules ask; each brings the frame to the
// screen, and the rule waits after it.
#pragma once

// "LEADER PROMOTED" with the leader's rank title, name, ratings and kills,
// and the unit (below 200) or the formation he leads.
void DrawLeaderPromotedPopup(int leader, int formation, int unit);
// The unit that improves, its band (0 green .. 3 elite) and the band's
// badge, its experience and its leader's kills, and its icon panel.
void DrawUnitImprovesPopup(int unit, int band);
