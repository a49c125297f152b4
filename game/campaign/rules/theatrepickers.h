// The theatre pickers: chronologies, one per nation pair or nation, that
// choose a battle's region month by month from the campaigns that pair
// fought. Each takes the battle's two-digit year, its month and the nations
// of player 1 and player 2 (some ignore them and read the battle date) and
// returns a region id 0..250, leaving the other outputs of a pick (see
// pickdraws.h). The battle location picker calls them.
#pragma once

// Western Europe and North Africa against Germany.
int PickGermanBritishLocation(int year, int month, int nationA, int nationB);
int PickGermanAmericanLocation(int year, int month, int nationA, int nationB);
int PickGermanPolishLocation(int year, int month, int nationA, int nationB);
int PickGermanFrenchLocation(int year, int month, int nationA, int nationB);
int PickLowCountriesLocation(int year, int month, int nationA, int nationB);
int PickGermanGreekLocation(int year, int month, int nationA, int nationB);
int PickGermanCanadianLocation(int year, int month, int nationA, int nationB);

// Italy's wars and Vichy France.
int PickItalianBritishLocation(int year, int month, int nationA, int nationB);
int PickItalianAmericanLocation(int year, int month, int nationA, int nationB);
int PickVichyFranceLocation(int year, int month, int nationA, int nationB);

// Eastern Europe, the Balkans and Scandinavia.
int PickBalkansLocation(int year, int month, int nationA, int nationB);
int PickEasternFrontLocation(int year, int month, int nationA, int nationB);
int PickSwedenLocation(int year, int month, int nationA, int nationB);
int PickHungarianRussianLocation(int year, int month, int nationA, int nationB);
int PickSpanishRussianLocation(int year, int month, int nationA, int nationB);
int PickRomanianRussianLocation(int year, int month, int nationA, int nationB);
int PickFinnishRussianLocation(int year, int month, int nationA, int nationB);
int PickSlovakLocation(int year, int month, int nationA, int nationB);
int PickBulgarianLocation(int year, int month, int nationA, int nationB);

// Asia and the Pacific.
int PickJapanLocation(int year, int month, int nationA, int nationB);
int PickThailandLocation(int year, int month, int nationA, int nationB);
