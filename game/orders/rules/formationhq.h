// The headquarters of formations as the HQ menu, the rally point screen and
// the company structure read them: checked look-ups of a formation's
// headquarters units, the classes whose formations take no way-points or
// control changes, stepping back through a side's formations, rally hexes
// applied to a company or a whole force, the computer's reaction turn and
// command level, and attaching a platoon to another company.
#pragma once

#include <cstdint>

// Artillery, fighter-bomber and heavy and light artillery headquarters: no
// way-points, no control change, not gone to from the HQ menu.
bool IsHqExceptedClass(int unitClass);
// The formation's designated headquarters unit, -1 when the formation slot
// or the unit slot is out of range.
int16_t FormationHqUnit(int formation);
// The unit commanding the formation from above, -1 when there is none.
int16_t FormationHigherHq(int formation);
// The formation of a unit, -1 for a slot out of range or a formation out of
// range.
int16_t UnitFormation(int unit);

// A unit of the previous formation of the unit's side that has a
// headquarters or a substitute unit on the map; wraps to the highest such
// formation, and gives the side's first unit when there is none.
int16_t PreviousFormationHq(int unit);

// The company of a formation: the formation itself for a headquarters
// level above platoon, else the formation of its higher headquarters; -1
// when the platoon has no higher headquarters.
int16_t CompanyFormation(int formation);
// The formation's own rally hex; (0, 0) clears it. A slot out of range is
// left alone.
void SetFormationRallyHex(int formation, int x, int y);
// Writes the rally hex into every formation in use of the side that is the
// formation, its company, or commanded by the company's headquarters unit;
// returns how many were written.
int ApplyRallyHexToCompany(int formation, int side, int x, int y);
// Writes the rally hex into every formation in use of the side.
int ApplyRallyHexToForce(int side, int x, int y);

// The answer of the reaction-turn prompt: a cancelled prompt keeps the old
// turn, any other answer stores its low byte.
void StoreReactionTurn(int formation, int16_t answer);
// The answer of the command-level prompt: 1 and 3 are kept, anything else is
// a platoon (0).
void StoreCommandLevel(int formation, int16_t answer);
// Sets computer (1) or human (0) control of a formation; refused (false)
// for an excepted headquarters class.
bool SetFormationControl(int formation, int computer);

// A company that the platoon may be attached to: in use, of the side, not
// the platoon's own company, a headquarters level, and for a platoon whose
// headquarters is a core unit a company whose headquarters is a core unit.
bool IsCrossAttachCandidate(int platoon, int company, int currentCompany, int side);
// The platoon's higher headquarters becomes the company's headquarters unit.
void CrossAttachPlatoon(int platoon, int company);
