// The course of a generated, long or user campaign as steps: the set-up,
// then battle after battle (the length, the opponent, the circumstances, the
// map, both purchases, the deployments, the turns, the scoring and the care
// of the core force between battles) until the campaign ends. The course
// holds the phases, the rolls and every record it writes; where a person
// acts it stops and returns what it needs, and goes on with the answer. The
// screens answer on screen; the headless campaign and the tests answer by
// rule.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the course needs before it goes on. The answer is a number where the
// need says so; the other needs are answered by being done (any answer).
enum class CampaignNeed : uint8_t {
    Nothing,              // the course is over: back to the main menu
    SetUp,                // the campaign's set-up (its choices in the scenario
                          // header); 0 when the player left
    SetUpLong,            // the long campaign's set-up; 0 when the player left
    ChooseFront,          // CHOOSE FRONT: the front chosen (the zone stored
                          // in the scenario header)
    CorePurchase,         // player 1's core force with gAllowed points, its
                          // headquarters first; `value` 1: from the whole list
                          // (a user campaign's OPEN core), else from the core
                          // units only; 0 when the player left
    BattlePurchase,       // the purchases of both sides before a battle; 0
                          // when player 1 left
    DeployPlayerOne,      // player 1's deployment; 0 when his password failed
    Rebuild,              // the rebuild menu between two battles
    ScoreBattle,          // the battle scored and its report shown
    ShowHeadquartersLost, // the news that the headquarters is lost and the
                          // campaign over
    SaveAfterBattle,      // the save offered after the scoring (phase 5)
    SpecialBattle,        // the briefing of the special battle of kind `value`
                          // that follows the battle just fought: the button
                          // pressed, kSpecialBattleDeclined to decline it
    Summary,              // the summary; `value` 1: the campaign's final one
    FinalReport,          // the long campaign's battle report once more at its end
    TakeSides,            // who plays: player 1 the human, the computer
                          // player 2, also in the game file's control block
    Briefing,             // a user campaign's briefing (`briefing`); 0 when the
                          // player chose Exit
    SupportPurchase,      // player 1's support purchase before a user
                          // campaign's battle; 0 when he left
    TurnMenu,             // the `value` side's start-of-turn menu and orders
                          // (the turn above 98 when he left the battle or ended
                          // it there); 0 when his password failed
    CampaignUnreadable,   // the user campaign's file `path` cannot be read

    // What the screen does around the course: the last screen's menus and
    // clicks dropped as the campaign is entered, the mini-map marked as a
    // battle starts, the battle's menu closed once it is scored, the screen
    // laid out afresh before the core force's refit and drawn after it, the
    // unit pane blanked after a long campaign's battle.
    EnterCampaign,
    StartBattle,
    CloseBattleMenu,
    LayOutBeforeRefit,
    DrawAfterRefit,
    BlankUnitPane,
};

// The briefing a user campaign shows (CampaignNeed::Briefing).
struct CampaignBriefing {
    int slot = 0;
    int node = 0;
    int kind = 0;
    const char* caption = "";
    bool withExit = false;
};

// One stop of the course: what it needs and what for.
struct CampaignStep {
    CampaignNeed need = CampaignNeed::Nothing;
    int value = 0;
    CampaignBriefing briefing;
    std::string path;
};

// How the course begins: a new campaign as the main menu starts one (the
// state of an earlier one cleared, then the set-up), or the campaign in
// play from its stored phase (the set-up only when none is running).
enum class CampaignEntry : uint8_t { New, Resume };

// Start() runs to the first need; Answer() gives the answer to the last need
// and runs to the next, until the need is Nothing.
class CampaignCourse {
  public:
    // `slot`: a user campaign's slot (clamped to 0..1000).
    CampaignCourse(int campaignKind, CampaignEntry entry, int slot = 0);
    CampaignStep Start();
    CampaignStep Answer(int answer);

  private:
    enum class Stage : uint8_t;

    CampaignStep Run();
    CampaignStep Ask(CampaignNeed need, int value, Stage next);
    CampaignStep Over();
    CampaignStep OfferSave();
    bool Long() const;
    bool User() const;
    void KeepAirControl();
    void GiveBackAirControl();
    void EnterPhase();
    void BeginTurn();
    bool FinishTurnOfPlayerOne();
    void PlayComputerTurn();
    Stage AfterFight(bool fought);

    int kind_;
    CampaignEntry entry_;
    int slot_;
    Stage stage_{};
    int answer_ = 0;
    // Whether the air control of single battles is kept aside.
    bool airKept_ = false;
    uint8_t keptAir_[2] = {};
    // A long campaign's battle is its first (set up with the campaign).
    bool firstBattle_ = false;
    // The turn just played ended the battle for player 1 (he left it or
    // ended it on his menu).
    bool turnLeft_ = false;
    // A user campaign: a FIXED core's first battle takes player 1's force
    // from its file; the node in play and its result level; the force merged.
    bool firstOfFixed_ = false;
    int node_ = 0;
    int level_ = 0;
    // The kind of special battle offered after the battle just fought.
    int specialKind_ = 0;
    bool merged_ = false;
    bool started_ = false;
};

// Answers one need of the course: the number the need asks for, any number
// where it asks none.
using CampaignAnswer = std::function<int(const CampaignStep& step)>;

// The course from Start() to its end, each need answered by `answer`.
void PlayCampaignCourse(CampaignCourse& course, const CampaignAnswer& answer);
