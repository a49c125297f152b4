// The course of one session of a PBEM campaign: two human players on two
// machines pass one campaign back and forth by mail. Each session does the
// step the phase stored in the scenario header asks for (a few run two steps
// in a row), saves the game into its PBEM slot and tells the player to send
// the file. The course holds the phases, the rolls, the map and the tallies;
// where a player acts (or the file is saved) it stops and returns what it
// needs, and goes on with the answer. The screens answer on screen; tests
// answer by rule.
#pragma once

#include <cstdint>

// The messages a session shows (PbemNeed::Message).
enum PbemCampaignMessage : int {
    kPbemSavedInSlot = 1, // "SAVED IN SLOT %d >> now SEND TO OPPONENT!" with gGameSlot
    kPbemChooseSlot = 2,  // "CHOOSE A PBEM SAVE SLOT FOR THIS GAME"
};

// What the course needs before it goes on. The answer is a yes or no where
// the need says so; the other needs are answered by being done.
enum class PbemNeed : uint8_t {
    Nothing,              // the session is over: back to the main menu
    SetUp,                // PBEM CAMPAIGN SET UP; no when the player left
    CorePurchase,         // the side's core force with gAllowed points, its
                          // headquarters first; no when the player left
    FirstBattlePurchase,  // player 1's purchase before a battle; no when left
    SecondBattlePurchase, // player 2's (his points from both forces); no when left
    SecurityMenu,         // the side's security menu; no when EXIT was chosen
    ChooseSlot,           // the PBEM save list on which player 1 picks the
                          // campaign's slot (gGameSlot tells, -1 for none)
    PasswordGate,         // the side's password before his part; no after the
                          // last wrong try
    Deploy,               // the side's deployment menu; no when the password
                          // failed there
    Turn,                 // the side's start-of-turn menu and orders; no when
                          // the password failed there
    Orders,               // after the side's turn: the orders of its
                          // formations under the computer's control
    Message,              // the PbemCampaignMessage `value`
    Summary,              // the summary; `value` 1: the campaign's final one
    ScoreBattle,          // the battle scored
    BattleReport,         // the last battle's report
    Recovery,             // the side's force recovers between battles
    Rebuild,              // the side's rebuild of its core force
    SaveHere,             // the game saved into the side's PBEM slot at the
                          // phase; no when the file could not be written
};

// One stop of the course: what it needs, and the side (or message, or
// summary kind) the need is for.
struct PbemStep {
    PbemNeed need = PbemNeed::Nothing;
    int value = 0;
};

// A new PBEM campaign, as the main menu's PBEM CAMPAIGN starts it: no
// campaign running, phase 0, no user campaign's record, the preferences
// read again. The session that follows sets it up.
void ReadyNewPbemCampaign();

// One session from the stored phase (a new campaign when no campaign is
// running). Start() runs to the first need; Answer() gives the answer to the
// last need and runs to the next, until the need is Nothing. A step left
// early (a password failed three times, a purchase, deployment or menu
// left) saves nothing: the player may load the last file again.
class PbemCampaignCourse {
  public:
    PbemStep Start();
    PbemStep Answer(bool answer);

  private:
    enum class Stage : uint8_t;

    PbemStep Run();
    PbemStep Ask(PbemNeed need, int value, Stage next);
    PbemStep Over();
    void SetPhase(int phase);
    PbemStep Send(int side);
    PbemStep StartNewCampaign();
    PbemStep RunCampaignPhase();
    PbemStep NewBattle();
    PbemStep DeploySide(int side);
    PbemStep FirstPlayerTurn();
    PbemStep PlaySideTurn(int side);
    PbemStep TurnLeft(int side);
    PbemStep SecondPlayerTurn();
    PbemStep CloseBattle();

    Stage stage_{};
    bool answer_ = false;
    // The side deploying or playing its turn.
    int side_ = 0;
    // Both sides' air support of single battles, kept aside while the
    // campaign is set up.
    uint8_t keptAir_[2] = {};
};
