// The names new leaders are given and the titles of their ranks, per nation:
// built-in lists that the installation's names and ranks files replace line
// by line. The start-up loads them; the rules read them from here.
#pragma once

#include "data/leader.h"

#include <cstdio>

constexpr int kLeaderNations = 51;
constexpr int kLeaderNamesPerNation = 100;
constexpr int kRankNations = 99;
constexpr int kRanks = 11;
extern char gLeaderNames[kLeaderNations][kLeaderNamesPerNation][16];
extern char gRankTitles[kRankNations][kRanks][9];

// The built-in names, then each nation's "game data\names\ldrNN.dat": one
// name a line, cut to 15 characters; a blank line keeps the built-in name.
void LoadLeaderNames();
// One nation's names file, open at its start, over that nation's names.
void ReadLeaderNamesFrom(std::FILE* file, int nation);
// The built-in titles, then each nation's "game data\ranks\rnkNN.dat": one
// title a line, cut to 8 characters; fewer lines keep the rest.
void LoadRankTitles();
// One nation's ranks file, open at its start, over that nation's titles.
void ReadRankTitlesFrom(std::FILE* file, int nation);
// The title of the leader's rank in his title nation's words; empty for a
// nation or rank outside the table.
const char* RankTitleOf(const LeaderRecord& leader);
