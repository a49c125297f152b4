// The player's fire orders: a shot at an enemy, the FIRE command at the
// unit's target, area fire, direct-fire smoke, one chosen weapon and the
// target screen's select-and-fire. Each carries out its whole order, the
// reaction pass and the computer's artillery answer included, and reports
// what happened for the screen to show.
#pragma once

#include <cstdint>

// The mission delay of a unit with no fire order under way.
constexpr uint8_t kMissionDelayIdle = 222;

// Why an order fired nothing before its first shot.
enum class FireRefusal : uint8_t {
    kNone,       // the order went ahead (it may still have fired nothing)
    kNoChance,   // no weapon of the firer could hit the target
    kNoShots,    // a weapon could hit but none has shots left
    kNotSeen,    // the firer does not see the target
    kCannotFire, // the firer may not fire now (its status, or no shots)
    kCancelled,  // no hex was picked for the order
};

struct FireReport {
    FireRefusal refused = FireRefusal::kNone;
    bool fired = false;           // a weapon fired
    int shots = 0;                // the shots the firer had at the target (a shot at an enemy)
    int menLost = 0;              // men the target unit lost
    int damageDone = 0;           // damage the target unit took
    bool targetDestroyed = false; // the target unit was abandoned or destroyed
    bool firerRevealed = false;   // the hidden firer was seen
    bool firerLost = false;       // the firer was abandoned, destroyed or gone by the end
};

// The unit turns to the enemy as far as it can, looks out again and fires
// at it with every weapon that may hit it, when it sees it (a sniper at a
// demolition team also when it does not); a new target starts its shot
// count and reaches it with the fire range. The movement radius is lit
// again for a unit still on its feet.
FireReport FireOrder(int unit, int enemy);

// The FIRE command: the unit fires at its target word (area fire when it
// holds the area-fire order) and, when it fired, the computer of `side`'s
// enemy answers with artillery near the firer's hex.
FireReport FireAtTargetWord(int unit, int side);

// Area fire at the hex the planner set, `plannedDistance` hexes away (0 or
// 99 and above: none picked, the order is cancelled). When it fired, the
// computer answers and a hidden firer may be seen.
FireReport AreaFire(int unit, int plannedDistance, int side);

// Direct-fire smoke at the hex the planner set (99 and above: none picked).
FireReport DirectFireSmoke(int unit, int plannedDistance, int side);

// Only weapon slot `slot` (1 to 4) fires at the unit's target.
FireReport FireSelectedSlot(int unit, int slot);

// The target screen's "select and fire": refused when the unit's first
// slot has no shots or the unit is neither Ready nor Pinned; else the
// enemy becomes its target and it fires, and those who now see it may
// fire back. No reaction-pass log line and no movement radius.
FireReport SelectTargetAndFire(int unit, int enemy);

// The hex the computer's artillery answer aims at: x jittered by two draws
// (in this order) and held inside the map's inner columns, so that the
// answer never aims at a hex off the map beside a firer on the edge.
int JitteredAnswerColumn(int x);
