// Banks along field and road edges: earth banks, rough ground and trees on
// the free neighbours of fields and roads, and road embankments.
#pragma once

// Banks, rough ground and trees on the free neighbours of crop fields, by
// bank kind 1..4 (4 only raises low ground).
void AddFieldBanks(int kind);
// Rough ground and trees beside roads, or hedgerows along roads when the
// road code is 1; nothing when the settlement option is 255.
void AddRoadsideBanks();
// Road and pavement hexes below level 1 become embankments of height 5;
// `pavedOnly` 1 raises paved roads only.
void RaiseRoadEmbankments(int pavedOnly);
