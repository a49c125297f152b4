// The PBEM campaign's session driver: two human players on two machines
// pass one campaign back and forth by mail. Each session does the step the
// phase stored in the scenario header asks for (a few run two steps in a
// row), saves the game into its PBEM slot and tells the player to send the
// file; the other player loads it from the PBEM game list and the main menu
// calls the driver again.
#pragma once

#include "campaign/rules/pbemcampaignrules.h"

// What a session asks a player or shows him, called through this table.
// The game installs the screens; tests install their own choices (a
// purchase by the nation's script, the computer's deployment and orders)
// while the passwords are still typed at their prompts.
struct PbemCampaignSteps {
    // PBEM CAMPAIGN SET UP; 0 when the player left.
    int (*setUp)();
    // The side's core force with gAllowed points, its headquarters first;
    // false when the player left.
    bool (*corePurchase)(int side);
    // Player 1's purchase before a battle; false when he left.
    bool (*firstBattlePurchase)();
    // Player 2's purchase before a battle (his points from both forces);
    // false when he left.
    bool (*secondBattlePurchase)();
    // The side's security menu; false when the player chose EXIT.
    bool (*securityMenu)(int side);
    // The PBEM save list on which player 1 picks the campaign's slot.
    void (*chooseSlot)();
    // The password gate before a player's part; false after the last wrong
    // try.
    bool (*passwordGate)(int side);
    // The side's deployment menu; false when the password failed there.
    bool (*deploy)(int side);
    // The side's start-of-turn menu and orders; false when the password
    // failed there.
    bool (*turn)(int side);
    // After the side's turn: the orders of its formations under the
    // computer's control, carried out.
    void (*orders)(int side);
    void (*message)(int id);
    void (*summary)(int final);
    void (*scoreBattle)();
    void (*battleReport)();
    void (*recovery)(int side);
    void (*rebuild)(int side);
};

// The steps as the game plays them, on the screens.
PbemCampaignSteps ScreenPbemCampaignSteps();
// The steps in use (the screens' unless replaced).
extern PbemCampaignSteps gPbemCampaignSteps;

// One session of the campaign from the stored phase (a new campaign when no
// campaign is running); returns to the main menu. A step left early (a
// password failed three times, a purchase, deployment or menu left) saves
// nothing: the player may load the last file again.
void RunPbemCampaignSession();
// A new PBEM campaign, as the main menu's PBEM CAMPAIGN starts it: no
// campaign running, phase 0, the preferences read again, then the session.
void StartPbemCampaign();
