// Sprite animations over the finished map picture: shots that fly from the
// firer to the target and explosions that burst on the map. Up to 50 actors
// play step scripts at a fixed frame period; each frame restores the map
// picture and draws every actor's current frame, scaled and rotated, in
// depth order.
#pragma once

#include "platform/gfx.h"

#include "data/preferences.h"

#include <cstdint>

constexpr int kAnimationActors = 50;
constexpr int kEndFrame = 9999; // a step frame at or above it ends the actor
constexpr int kMachineGunAnim = 1561;
constexpr int kBurningAnim = 6415;

#pragma pack(push, 1)
struct AnimationStep {
    int16_t frame;          // 9999 or more ends the actor
    int16_t duration;       // frames the step stays when the actor is not the first due
    int16_t dx, dy;         // offset of the frame's point from the actor's point
    int16_t next;           // next step, -1 none
    int32_t xScale, yScale; // 1/65536, a negative x scale mirrors
    int32_t angle;          // tenths of a degree
};
#pragma pack(pop)
static_assert(sizeof(AnimationStep) == 22);

struct AnimationActor {
    int16_t animNumber = 0;
    int16_t x = 0, y = 0; // the actor's point in its pane
    AnimationStep* script = nullptr;
    int16_t step = -9999; // -9999 before the first step, -1 when finished
    int16_t frame = -1;   // -1: load from the step at the next draw
    int16_t drawX = 0, drawY = 0;
    int32_t xScale = 65536, yScale = 65536, angle = 0;
    int32_t pane = 0;
    uint8_t active = 0;
    void* shape = nullptr;
    uint8_t scriptOwned = 0;
};

struct TimelineEntry {
    uint32_t delay; // frames
    int16_t actor;
};
struct DrawOrderEntry {
    int16_t depth;
    int16_t actor;
};

extern AnimationActor gActor[kAnimationActors];
extern TimelineEntry gTimeline[kAnimationActors];
extern int16_t gTimelineCount;
extern DrawOrderEntry gDrawOrder[kAnimationActors];
extern int16_t gDrawOrderCount;
extern int16_t gActiveActors;
extern uint32_t gFrameCounter;
extern uint32_t gFramesConsumed;
// Called after each frame of RunAnimations is shown, with the frame counter.
// Nothing in the game sets it: it is the tests' one way to see an animation's
// frames as they go by (the pictures mid-flight behind a rule's shot).
extern void (*gAnimationFrameHook)(uint32_t frame);
// The sound of the current shot (set by the fire command, 0 none).
extern int16_t gFireSound;

// An actor playing `script` from `shape` or, with no shape, from the sprite
// file named (or "anim<animNumber>.shp"), which stays kept for later shots.
int StartAnimation(int pane, int x, int y, int animNumber, AnimationStep* script,
                   uint32_t startDelay, int depth, const char* fileName, void* shape);
AnimationStep* BuildStepScript(int firstFrame, int duration, int count, int32_t xScale,
                               int32_t yScale);
void MarkScriptsOwned(int actor);
void RunAnimations(int ignored = 0);
bool AnimationsRunning();
void EndAnimation(int actor);
void StopAllAnimations();
void ClearAnimationQueue();
void PauseAnimations();
void ResumeAnimations();
// 0 nothing, 1 no flight (same hex or no script), 2 started; the target
// point goes to (tx, ty).
int StartShotAnimation(int x0, int y0, int x1, int y1, int exact, int anim, int weapon, int* tx,
                       int* ty);
void AnimateUnitAction(int x0, int y0, int x1, int y1, int exact, int anim, int weapon);
void AnimateExplosion(int x, int y, int anim, int count, int spread, int wait);
// Plays the running animations to their end (the map view's hook: a
// redraw finishes them first).
void FinishAnimations();
