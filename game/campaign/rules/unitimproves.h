// A core unit's experience bands and the popup that tells, between two
// campaign battles, that a unit has reached a new band. The rule picks the
// band; the battle view draws the popup over the map.
#pragma once

// The experience bands: 0..49 green, 50..79 average, 80..99 veteran, 100
// and more elite.
enum ExperienceBand { kBandGreen = 0, kBandAverage = 1, kBandVeteran = 2, kBandElite = 3 };

ExperienceBand ExperienceBandOf(int experience);
// The band's badge: a frame of the action menu's sheet "actmenu.shp".
int ExperienceBadgeFrame(ExperienceBand band);

// Shows the unit, its new band with its badge, its experience and its
// leader's kills; waits up to a second for a key or click, then the popup
// delay. Nothing for a unit slot out of range.
void ShowUnitImprovesPopup(int unit);
