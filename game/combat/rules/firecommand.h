// The fire command: every unit of the game fires through it.
#pragma once

// Result codes of FireUnitWeapons besides the plain ones (0 nothing, 1 hex
// bombarded, 2 soft target, 3 hard target, 4 smoke, 9 out of range ...).
constexpr int kFireNoTarget = 100;
constexpr int kFireRetreating = 117;
constexpr int kFireNoShots = 154;

// The firer fires at its target word with every slot that may; `shots` is -1
// for the shots each slot has left, else the shots of every slot. Returns
// the last result code; gFiredThisOrder tells whether anything fired.
int FireUnitWeapons(int firer, int shots);

// Told of every fire order that fired something, after it: the firer. The
// headless runs watch the battle's first fire with it; the game sets none.
using FireWatcher = void (*)(int firer);
// Installs `watcher` (nullptr: none) and returns the one it replaces.
FireWatcher SetFireWatcher(FireWatcher watcher);
