// The small location pickers that the battle location picker runs itself,
// one per nation pair or nation: each leaves the outputs of a pick (see
// pickdraws.h) and returns a region id. The battle location picker chooses
// which one applies.
#pragma once

// The fictional nations' random landscapes.
int PickGreenLandscape();
int PickBlueLandscape();
// Germany against India or ANZAC on the Gothic Line.
int PickGothicLine();
int PickGermanFinnishLocation();
// Germany against Italy, or the RSI.
int PickItalianCivilWarLocation();
int PickManchukuoLocation(int nationA, int nationB);
int PickItalianGreekLocation();
int PickRussianItalianLocation();
int PickItalianFrenchLocation(int year, int month, int nationA, int nationB);
// Russia against Poland or the LWP; Germany against the LWP before 6/43.
int PickRussianPolishLocation();
int PickGermanLwpLocation(int year, int month, int nationA, int nationB);
int PickSpanishCivilWarLocation();
int PickYugoslavLocation();
int PickCzechLocation(int nationA, int nationB);
int PickChineseLocation(int nationA, int nationB);
int PickGreekLocation();
// Romania's own pick; the German regions may follow it.
int PickRomanianLocation();
// The German regions of the last months of the war with Russia involved,
// over the result so far; the result unchanged outside them.
int PickGermanRegionsLate(int nationA, int nationB, int result);
