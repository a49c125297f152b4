// Icons of the deployment screen, its map view and the build menu, drawn in
// code: the build menu's pictures in "pzbut.shp", the deployment's own
// pictures in "newbut.shp", and the obstacles it lays on the map in effects
// archive 14.
#pragma once

#include <vector>

#include "install/artcanvas.h"

// Grows the sheet to frame 176 when it is shorter and draws the build
// menu's eight pictures at 144, 148, ... 172 (four states each; the fifth
// state of a picture is the next picture's first frame).
void AddBuildMenuIcons(std::vector<art::Canvas>& pzbutFrames);
// Draws the deployment screen's pictures that no other screen names, five
// states each, growing the sheet when one lies beyond its end.
void AddDeploymentIcons(std::vector<art::Canvas>& newbutFrames);
// Draws the obstacles' map sprites into archive 14 (frame = sprite - 1400),
// growing it to frame 91: dragon's teeth 21..24 (two pictures of a low and
// two of a high belt), minefields 26..29 (four densities) and barbed wire 91.
void AddObstacleSprites(std::vector<art::Canvas>& archive14Frames);
