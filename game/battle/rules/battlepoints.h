// The purchase points of a single battle: player 1's from the year or the
// BATTLE POINTS preference, capped by player 1's mission and raised to a
// least when the computer buys; player 2's as a share of what player 1
// spent, by player 2's mission.
#pragma once

#include <cstdint>

// The most points player 2 may get: the share of a large purchase is held
// here instead of wrapping the 16-bit points word.
constexpr int32_t kMostPlayerTwoPoints = 65000;

// A side's share in per cent of the other side's points, by its mission.
int32_t MissionShare(int mission);

// Player 1's points from the rolled amount: the preference `prefPoints`
// replaces it when above 0; a defender gets at most 26000, a delayer at most
// 32500; a computer-bought force gets at least the least of its mission
// (300 to attack, 150 to delay or defend).
uint16_t PlayerOnePointsFor(int32_t rolled, uint16_t prefPoints, int mission, bool computerBuys);
// Player 2's points from player 1's spent points (at most what player 1 was
// allowed): the same in a meeting of two advances, else player 2's
// mission's share of them (278 % to assault, 200 % to advance, 50 % to
// delay, 36 % to defend), at most 65000; the preference `prefPoints`
// replaces them when above 0.
uint16_t PlayerTwoPointsFor(uint16_t spent, uint16_t allowed, int mission1, int mission2,
                            uint16_t prefPoints);

// The amount drawn for player 1 when no preference sets it: 500 + 100 a year
// from 1930 + Random (2500).
int32_t RolledBattlePoints();
// Player 1's points for the battle in gScenario: a random amount by the
// year, then as PlayerOnePointsFor with the preferences read again and
// gCompBuy. Sets gAllowed and clears gSpent.
uint16_t PlayerOnePoints();
// Player 2's points after player 1's purchase, as PlayerTwoPointsFor from
// gSpent and gAllowed. Sets gAllowed and clears gSpent.
uint16_t PlayerTwoPoints();
