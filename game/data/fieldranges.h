// The ranges of the battle and campaign fields that files bring and the
// game's screens write: a file whose field lies outside its range is
// refused when it is read, and no editor writes one. Each range is kept
// here once; the readers, the state checker and the editors use it.
#pragma once

#include <cstdint>

// Nation codes 0..51 (the nation name table's rows).
constexpr int kNationCodes = 52;
// A battle's year, two digits: 1930 .. 1946.
constexpr int kFirstBattleYear = 30, kLastBattleYear = 46;
constexpr int kFirstMonth = 1, kLastMonth = 12;
// Missions 0 "Assault", 1 "Advance", 2 "Delay", 3 "Defend".
constexpr int kLastMission = 3;
// A battle's length in turns.
constexpr int kMinBattleLength = 1, kMaxBattleLength = 90;
// Visibility in hexes, as far as the set-up screen's arrows go (0: the
// deployment screen's prompt may write it).
constexpr int kMostVisibility = 99;
// A user campaign node's visibility: a battle's as the scenario editor's
// set-up gives it, 1 (night or fog) up. A node never holds the 0 that a
// battle's own header may (the deployment screen's prompt writes it, and no
// unit without a sight of its own then sees past its hex).
constexpr int kFewestNodeVisibility = 1;
// Map region ids in use (the region tables' rows 0..250).
constexpr int kRegionIdsInUse = 251;
// A battle's location: a region id, the node of a user campaign (0..998)
// while one is played, or 999, none.
constexpr int kNoLocation = 999;
// Seasons 0 desert, 1 summer, 2 winter; the wind's direction 0..5; a
// side's map edge 0 left, 1 right.
constexpr int kLastSeason = 2;
constexpr int kLastWindDirection = 5;
constexpr int kLastMapEdge = 1;
// An objective's owner: side 0, side 1 or 2, neither.
constexpr int kObjectiveNeither = 2;
// A bearing in whole degrees.
constexpr int kLastBearing = 359;

// A user campaign's own limits: the scores of the four levels, the points
// divisor, a node's buy and support points (the absolute value of a
// negative amount stays within what a battle's purchase allowance holds)
// and its air strikes (-1: the preference's value).
constexpr int kHighestVictoryLevel = 9000;
constexpr int kHighestPointsDivisor = 9999;
constexpr int32_t kMostNodePoints = 65000;
constexpr int kFewestAirStrikes = -1, kMostAirStrikes = 50;
