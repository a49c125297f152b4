// The map review after a battle: the battlefield with every unit, marker
// and obstacle of both sides revealed, stepped through unit by unit.
#pragma once

// Runs the review until "q". The battle is left as it was except the
// reveal and the display switches; the turn shows one less while it runs
// and is given back on leaving.
void RunMapReviewScreen();
