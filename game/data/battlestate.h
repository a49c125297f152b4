// The battle-wide switches that the unit rules read, and the one call that
// clears the whole battle state.
#pragma once

#include <cstdint>

constexpr int kPrefSlots = 100;
// Preference slots read by the unit rules.
constexpr int kPrefMorale = 12;  // PREF_MORALE: suppression changes a unit's status
constexpr int kPrefSpotter = 13; // PREF_SPOTTER: only headquarters and observers call artillery
constexpr int kPrefCommand = 11; // PREF_COMMAND: units lose contact with distant headquarters
// Preference slots read by the combat rules.
constexpr int kPrefAmmo = 10;      // PREF_AMMO: rounds are spent
constexpr int kPrefMoveShoot = 14; // PREF_MOVE_SHOOT: firing costs moves, moving costs shots
constexpr int kPrefSpot0 = 20;     // PREF_SPOT0, PREF_SPOT1: search strength of each side
constexpr int kPrefHit0 = 22;      // PREF_HIT0, PREF_HIT1: hitting strength of each side
constexpr int kPrefRout0 = 24;     // PREF_ROUT0, PREF_ROUT1: rally strength (per cent)
constexpr int kPrefTankTough0 =
    28; // PREF_TANK_TOUGH0, PREF_TANK_TOUGH1: armour percent of each side
constexpr int kPrefInfTough0 =
    30; // PREF_INF_TOUGH0, PREF_INF_TOUGH1: infantry toughness percent of each side
constexpr int kPrefHiddenFire = 35; // PREF_HIDDEN_FIRE: a unit that fired may stay hidden
constexpr int kPrefAnimLevel = 18;  // PREF_ANIM_LEVEL: how much of a shot is animated
constexpr int kPrefArtyEffect = 32; // PREF_ARTY_EFFECT: artillery effect in per cent
constexpr int kPrefFastArt = 34;    // PREF_FAST_ART: bombardments without display delays

extern int16_t gPref[kPrefSlots];
extern int16_t gCamp;         // 0 single battle, 1 campaign
extern uint8_t gBeach;        // amphibious battle
extern uint8_t gWideRiver;    // river-crossing battle
extern uint8_t gEditorMode;   // 1 in the scenario editor
extern int16_t gUndoMoveUnit; // the unit whose last move may be undone, -1 none
extern uint16_t gCompSide;    // 0 player 1, 1 player 2, 2 none, 3 both
// The battle driver's state that is not saved: set again on load.
extern int32_t gTurnEnded;     // 1 when the player ended his turn, 0 when he saved it unfinished
extern uint8_t gViewSide;      // the side whose turn and view are shown
extern uint8_t gMenuRequested; // a key asked for the menu during the computer's turn
extern uint8_t gGameAbandoned; // a player confirmed ending the game; scoring does nothing
extern uint8_t gQuitBattle;    // the player left the battle with EXIT GAME (outside PBEM)
extern int16_t gPbemTurnSuspended; // the PBEM turn was saved to be finished later
extern int16_t gHqMenuUnit; // the orders phase's current unit; the HQ menu may ask for another
// 1 while the computer moves its units: the map view ignores the pointer (no
// picks, no mini-map clicks, no scrolling at the screen's edges).
extern uint8_t gMapBusy;

// The most units a side may field: 200 in a campaign, else 500.
int SideUnitLimit();

// Clears every table of the battle state: each table of the save-chunk table
// (the player's preferences, the map size and the PBEM block excepted), with
// every object off the map and every formation empty; the recorder channels
// closed; the unit count, the order-of-battle caches and the battle switches.
void ClearBattleState();
