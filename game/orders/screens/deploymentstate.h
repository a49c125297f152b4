// What the deployment screen keeps while it runs, and the parts of it that
// live in their own files: the map clicks, the buttons and keys of the
// deployment, and the map view of the purchase screen.
#pragma once

#include <cstdint>

#include "mapgen/rules/generatoroptions.h"
#include "orders/rules/deploymentline.h"

// The placement hex of no click yet.
constexpr int16_t kNoPlacement = 222;

// The battle location settings the map view copies, writes back and resets.
struct LocationCopy {
    KeptGeneratorOptions options;
    char name[110] = {};
};

struct DeployScreenState {
    int16_t side = 0; // 2: the map view
    int16_t unit = -1;
    DeploymentLimits limits;
    int16_t placeX = kNoPlacement, placeY = kNoPlacement;
    bool redraw = true;
    bool exit = false;
    LocationCopy location;
    // The next unit after a placement (the unit cycling of the orders phase).
    int (*nextUnit)(int unit, int side, int any) = nullptr;
};

bool IsMapViewMode(const DeployScreenState& s);
// The current unit becomes `unit` (its top carrier when it rides one), and
// the current formation follows it.
void SetCurrentDeployUnit(DeployScreenState& s, int unit);
void ClearPlacementHex(DeployScreenState& s);

// A map click at the cursor hex (gPickedUnit the unit under the pointer).
void DeploymentMapClick(DeployScreenState& s, bool left, bool shift);

// The buttons of the deployment and their actions; true when `id` was one.
void AddDeploymentButtons(const DeployScreenState& s);
bool DeploymentButtonAction(DeployScreenState& s, int id);
// The keys read when no button answered.
void DeploymentKey(DeployScreenState& s, int key);

// The map view of the purchase screen.
void TakeLocationCopy(LocationCopy& copy);
void AddMapViewButtons(const DeployScreenState& s);
bool MapViewButtonAction(DeployScreenState& s, int id);

// The game length prompt of both modes; a cancelled or negative answer
// changes nothing.
void PromptGameLength();
// Fixed auxiliary units of a user campaign keep their hex, facing and load
// while the battle has not started (outside the editor).
bool IsFixedAuxiliaryAtStart(int unit);
// The help topic of deployment, with the palette cycling held meanwhile.
void ShowDeploymentHelp();
// Zoom in (+1) or out (-1) within the levels 0..5; the map is centred on
// the cursor even at a limit.
void ZoomDeploymentMap(int step);
