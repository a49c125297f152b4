// The tournament marks of the scenario header: both words hold the mark
// while player 2's initial password of a tournament scenario is still to be
// proven.
#pragma once

#include <cstdint>

// The value both tournament-mark words of the scenario header hold while
// player 2's initial password of a tournament scenario is still to be proven.
constexpr int16_t kTournamentPasswordMark = 9788;

// True while both words hold the mark.
bool TournamentMarkSet();
// A tournament scenario started from the main menu: the mark is set while
// the file holds player 2's initial password, who must then prove it before
// he sets his own; a tournament saved without one asks player 2 for nothing.
void MarkTournamentStart();
// The tournament maker is about to set player 2's initial password: the
// mark is set.
void SetTournamentPasswordMark();
// Player 2 is asked for his initial password: the words are drawn anew
// (0..199 and 0..126), so the mark no longer stands once he is past it.
void DrawTournamentMarksAway();
