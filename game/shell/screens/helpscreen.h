// The HELP screen (six topics, paged) and the formation information screen
// (the description of one formation type of a nation's order of battle).
#pragma once

// Runs the HELP screen from topic 0..5 until EXIT.
void ShowHelpScreen(int topic);
// Runs the formation information screen until EXIT.
void ShowFormationInfoText(int nation, int formation);
