// Icons of the deployment screen, its map view and the build menu, drawn in
// code: the build menu's pictures in "pzbut.shp" and the deployment's own
// pictures in "newbut.shp".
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
