// National experience and morale by year band, and the prices and base
// ratings that come from them.
#pragma once

#include <cstdint>

constexpr int kRatingNations = 100;
constexpr int kYearBands = 13;

// The band of a two-digit battle year: 0 before 39, 1..6 for 39..44, 7 for
// 45-49, then one band a decade up to 12 from 90.
int YearBand(int year);
// The band of the battle year.
int BattleYearBand();

// Experience and morale of a nation in a band; a code outside the table
// gets the ratings of a nation without a row of its own.
int NationExperience(int nation, int band);
int NationMorale(int nation, int band);

// The price of a unit of base cost `cost` for the side, with the formation's
// morale and experience modifiers; at least 1.
int UnitCostForSide(int cost, int side, int moraleMod, int experienceMod);
// The side's base experience (its own nation's, or its troop quality when
// national ratings are off) and base morale.
int BaseExperienceRating(int side);
int BaseMoraleRating(int side);
