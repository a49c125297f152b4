// The passes of the map redraw that draw what stands on the map: map
// objects, units with their shadows and labels, aircraft with their ground
// shadows, fire-order markers, pre-registered targets and ID tags. Every
// sprite is a frame of the unit-icon archives scaled to the zoom.
#pragma once

#include "data/preferences.h"
#include "platform/gfx.h"
#include "platform/mapview/mapdraw.h"

#include <cstdint>

extern uint8_t gHideWrecks;     // 1: destroyed units and their effects are not drawn
extern uint8_t gShowUnitLabels; // unit labels on the map
// The formation selected in the orders phase, -1 none (its family is labelled).
extern int16_t gCurrentFormation;
constexpr int kPriorityTargetSprite = 1805;

// The icon archive and frame of a sprite number: units count from s + 1,
// map objects from s.
void UnitSpriteFrame(int sprite, int* archive, int* frame);
void ObjectSpriteFrame(int sprite, int* archive, int* frame);

// True when the viewing side may see the location: on the map and either
// its own or spotted.
bool IsLocationVisible(int index, int side);

void DrawUnitSprite(int vx, int vy, int sprite, int facing, int stackIndex, int stackSize);
void DrawObjectSprite(int vx, int vy, int sprite, int direction, int stackIndex, int stackSize);
void DrawShadowSprite(int vx, int vy, int sprite, int facing, int stackIndex, int stackSize, int dx,
                      int dy);
// Where an aircraft's ground shadow falls, relative to the aircraft: further
// down and to the left the higher it flies.
void AircraftShadowOffset(int altitude, int groundHeight, int zoom, int* dx, int* dy);

void DrawUnitShadows(int side);
// Draws the map objects the side sees; the slots to draw are found once in
// a redraw, till ListMapObjectsAnew (at the start of each redraw).
void DrawMapObjects(int side);
void ListMapObjectsAnew();
// The units, their effects and tags and the map objects a redraw draws are
// those on a hex of the view's drawing range, listed once per redraw; set,
// every slot is walked at every pass as if it lay in view (the same
// pictures, slower: a check of the lists).
extern bool gMapFullWalks;
void DrawUnits(int side);
void DrawAircraftShadows(int side);
void DrawAircraft(int side);
// The font of the unit labels.
GfxFont LabelFont();
// The label of a unit of the selected formation's family; one that would
// cover a label drawn since ForgetUnitLabels is left out (the player reads
// it on zooming in), so labels of units standing close never jumble.
void DrawUnitLabel(int side, int unit);
// A new drawing of the map: no unit label stands on it yet.
void ForgetUnitLabels();
// The part of the map pane that the unit's pictures cover at the zoom (a
// point at its place when it shows none); false when it is not in view.
bool UnitIconBox(int unit, MapLabelBox* box);
// The top row of the unit's label in the current font, clear of the unit's
// pictures; false when the label would leave the map pane.
bool UnitLabelTop(int unit, int* top);
