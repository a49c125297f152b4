// The MAP GENERATOR screen: the current map beside the 22 variables of the
// random map generator, each changed by clicking its value; generates
// random maps with them as often as wanted, saves a map, shows the
// generator's help page and returns. What it leaves behind is the generated
// map, the generator globals it edits in place and the season.
#pragma once

void RunMapGeneratorScreen();
