// The one walk of a unit step by step, along a found path or straight for
// its goal, for the player's move order, a formation's members, a retreat
// and the computer's drives: what differs between them (the sidesteps of a
// step, retrying a missed node, the shows of each step, what ends the walk)
// is the walk's style.
#pragma once

#include <cstdint>

// What the walk shows of each step: the hex the unit stands in (the first
// step with the unit's sound), a retreat's message and the map following
// the unit (each step with its sound, while the unit is seen), or nothing.
enum class WalkShows : uint8_t { kHex, kRetreat, kNothing };

struct WalkStyle {
    WalkShows shows = WalkShows::kHex;
    int attempts = 2;            // a step's tries: the direct direction, then sidesteps
    int force = 0;               // moves a unit the computer has finished with
    bool retryNode = false;      // a node not reached is tried again (a sidestep)
    bool pathOnly = false;       // the walk ends with its path, never heading straight
                                 // for the goal
    bool stopBeforeShow = false; // a step refused ends the walk before its show
    bool stopOnInterrupt = true; // an enemy's reaction ends the walk
    bool stopOnArrival = true;   // standing on the goal ends the walk
    bool startArrived = false;   // a unit already on the goal takes no step
    bool handOver = false;       // boarding a carrier or being lost ends the walk
    bool logSteps = false;       // each step's hex goes to the back end's log
    bool retreatSeen = true;     // kRetreat: the retreat is shown (a computer
                                 // unit's is while it is not hidden)
    int maxSteps = 0;
    const char* capRoutine = nullptr; // the loop cap's routine name, or none
};

// The walks of the game. The player's move order: a missed node is tried
// again, each step logged and its hex shown, boarding a carrier or being
// lost ends it. A formation member to its place: along its path only, a
// refused step ends it unshown. A retreat: each step shown as a retreat
// (`seen` whether it is shown at first), the interrupt flag unheeded, its
// passes capped. The computer's drive: straight for the hex, one try a
// step, nothing shown, at most `maxSteps` steps; `toTheHex` ends it on the
// hex (a unit already there takes no step), else it steps on.
WalkStyle OrderWalk();
WalkStyle FormationWalk();
WalkStyle RetreatWalk(bool seen);
WalkStyle DriveWalk(int force, int maxSteps, bool toTheHex);

// How a walk ended.
enum class WalkEnd : uint8_t {
    kArrived,     // the unit stands on the goal
    kBlocked,     // a step took the unit nowhere
    kInterrupted, // fire or an ambush stopped the unit
    kBoarded,     // the unit boarded a carrier
    kUnitGone,    // the unit's slot is no longer in use
    kPathUsedUp,  // a path-only walk ran out of nodes
    kStepCap,     // the most steps were taken
};

struct WalkResult {
    WalkEnd end = WalkEnd::kBlocked;
    int steps = 0;    // the steps that moved the unit
    bool seen = true; // kRetreat: the retreat was shown at the last step
};

// The search before a walk: clears the interrupt flag, counts the units
// per hex for `side` and finds the unit's path to (goalX, goalY). `nodes`
// is the path's length (gPath holds it, goal first), `distance` the hexes
// to the goal.
struct PathPlan {
    int nodes = 0;
    int distance = 0;
    // A goal next door needs no path; a farther one does.
    bool Reaches() const { return nodes > 0 || distance < 2; }
};
PathPlan PlanPath(int unit, int side, int goalX, int goalY);

// Walks the unit along the planned path to (goalX, goalY) in the style; a
// plan with no nodes heads straight for the goal.
WalkResult WalkPath(int unit, int goalX, int goalY, PathPlan plan, const WalkStyle& style);
