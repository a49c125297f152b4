// Direct fire of one weapon slot at a soft target: the hit chance with its
// modifiers, the shots, hits and near misses, scatter, dust, suppression and
// the hits themselves.
#pragma once

struct WeaponRecord;

// Hits and near misses of a volley.
struct VolleyResult {
    int hits = 0, nearMisses = 0;
};

// The slot's shots at a target: 1, or for a primary infantry weapon in slot
// 0 at a target on the ground a share of the firer's men by the range.
int SlotShotCount(int firer, int slot, int target, int range);
// The bombs or rockets of an aircraft (44, 243) whose slot holds more than
// one in its AP byte: that many shots, the kill multiplied by the count; the
// kill is cut to 250 in every case.
int AircraftSalvoShots(int firer, int slot, int* kill);
// Draws Random (100) for each of `shots` shots at hit chance `chance`.
VolleyResult RollVolley(int chance, int shots, const WeaponRecord& weapon);
// One slot of the firer fires directly at a soft unit target.
void FireAtTarget(int firer, int slot, int target);
