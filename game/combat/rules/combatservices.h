// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call. Each stands here in its smallest working
// form until the combat rules that own it are built.
#pragma once

// Destroys a unit.
void DestroyUnit(int unit, int flag, int attacker);
// The crew leaves its vehicle as a unit of its own; the new unit or -1.
int RetreatMove(int unit, int force, int reserved);
// Hands every formation a headquarters and renumbers its units.
void ReassignFormationHeadquarters();
// The reaction-fire decision of a unit that has just noticed an enemy: 1 when
// it fired or assaulted, 0 when it held its fire. Holds its fire for now.
int DecideOpFire(int firer, int target);
// A close assault of the unit on the target. Has no effect for now.
void CloseAssault(int unit, int target, int flag);
// A vehicle fires a smoke round towards an enemy. Has no effect for now.
void LaySmokeTowards(int unit, int enemy);
// The crew of a hit vehicle may bail out. Has no effect for now.
void CrewBailOut(int vehicle, int severity);
// Shows the unit's effect sprite (a wreck, smoke) on its hex. Has no effect for now.
void SetUnitFxSprite(int unit, int sprite, int spread);
// Suppresses the passengers of a destroyed carrier. Has no effect for now.
void SuppressPassengersOfDestroyed(int unit);
// A unit that has lost heavily may break up; 1 when it did. Never breaks up for now.
int SurvivorsDisperse(int unit, int attacker, bool cannotPullBack);
// Adds smoke (or dust) to a hex. Has no effect for now.
void AddSmokeToHex(int x, int y, int amount);
// Direct fire at an armoured target or aircraft. Has no effect for now.
void FireAtHardTarget(int firer, int slot, int target);
// The blast of a shell around its hex, sparing `excluded`. Has no effect for now.
void ApplyBlastAroundHex(int x, int y, int excluded, int firer, int weapon, int ammo);
// A shell lands `steps` hexes off its aim. Leaves the hex as it is for now.
void ScatterHex(int* x, int* y, int steps);
// A shell marks the ground of its hex. Has no effect for now.
void ApplyShellToTerrain(int x, int y, int weapon, bool bombardment);
// A shell of the warhead size collapses a bridge or leaves a crater. Has no
// effect for now.
void CollapseBridgeOrCrater(int x, int y, int warheadSize);
// A demolition or explosive load goes off; above 0 when it did. Never does for now.
int DetonateExplosiveLoad(int unit);
// Indirect fire of a slot at a hex. Has no effect for now.
void BombardHex(int firer, int slot, int x, int y);
// Starts a cluster or area bombardment of a hex. Has no effect for now.
void StartBombardment(int firer, int slot, int x, int y);
// A slot fires smoke at a hex. Has no effect for now.
void FireSmokeMission(int firer, int slot, int x, int y);
// The computer side calls artillery on a hex it has seen fire. Has no effect for now.
void AiCallArtillery(int x, int y, int chance, int side);
// The target turns to face a hidden firer. Has no effect for now.
void TurnTowardAttacker(int target, int firer);
