// A walk over the screens a player reaches, on the scripted game with a
// fixed seed: every frame shown is checked for texts that leave their pane
// or the screen, lie over another text or a button, touch the text beside
// them, cross a frame of their picture or leave their panel, and the walk
// must end without a `layout` line in the log that is not a known fault. Each walk is a table of
// steps; the frames stay for a look when ZR_LAYOUT_SHOTS names a folder.
#include "common/testsupport/tempdir.h"
#include "tests/layoutfaults.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each step waits for the frames of the redraw before it, as a player
// would; a shot keeps the frame when ZR_LAYOUT_SHOTS is set.
class LayoutWalk : public testing::Test {
  protected:
    zrtest::TempDir dir_;
    std::string script_;

    void Step(const std::string& line) {
        script_ += "move 300 200\nmove 301 201\nmove 302 202\n" + line + "\n";
    }
    void Steps(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            Step(line);
    }
    void Shot(const std::string& name) {
        if (const char* keep = std::getenv("ZR_LAYOUT_SHOTS"))
            Step("shot " + std::string(keep) + "/" + name + ".png");
    }
    std::string log_;

    void Walk() {
        const zrtest::RunResult r = zrtest::RunScripted(dir_, script_, "--seed 7");
        log_ = r.log;
        zrtest::KeepShots(dir_, r, "layout_log.txt", std::vector<const char*>{});
        ASSERT_EQ(+r.exitCode, 0) << r.errors
                                  << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
        EXPECT_EQ(zrtest::LayoutFaults(r.log), "");
    }
};

} // namespace

// The encyclopaedia's sort screen, the main menu with each of its lists,
// every help topic with its pages, the preferences, the encyclopaedia with
// the pages of twenty unit types, and the battle set-up.
TEST_F(LayoutWalk, MainMenuListsHelpPreferencesEncyclopaediaAndSetUp) {
    Shot("menu");
    // The encyclopaedia's sort screen as the game starts, its date filter
    // set to the scenario's date and back to all dates.
    Steps({"press ENCYCLOPAEDIA", "press SORT", "press CURRENT DATE"});
    Shot("encyclopaediasort");
    Steps({"press ALL DATES", "press EXIT", "press EXIT"});
    Steps({"press SAVED GAMES", "press PBEM GAMES", "press TOURNAMENTS", "press SCENARIOS",
           "press NEXT", "press CAMPAIGNS"});
    Shot("campaigns");
    Steps({"press CANCEL", "press HELP"});
    for (const char* topic :
         {"GAME HELP", "DEPLOY HELP", "EDITOR HELP", "PBEM HELP", "MAPGEN HELP", "MAIN HELP"})
        Steps({std::string("press ") + topic, "press? MORE", "press? MORE"});
    Shot("help");
    Steps({"press EXIT", "press PREFERENCES"});
    Shot("preferences");
    Steps({"press EXIT", "press ENCYCLOPAEDIA"});
    // Twenty rows of the list, each page opened and closed again.
    for (int row = 102; row < 122; ++row)
        Steps({"press #" + std::to_string(row), "key Space"});
    Step("press NEXT");
    Shot("encyclopaedia");
    Steps({"press EXIT", "press BATTLE"});
    Shot("setup");
    Steps({"press EXIT", "press EXIT"});
    Walk();
}

// A battle from the set-up screen: player 1 buys seven armoured and eight
// infantry formations; on the deployment screen the information of twenty
// of his units is opened one after another; on the map the orders phase
// opens its help, HQ menu, unit list, encyclopaedia, preferences, the HQ
// menu's company structure and the artillery planner, and the save screen.
TEST_F(LayoutWalk, PurchaseDeploymentAndOrders) {
    Steps({"press BATTLE", "press CONTINUE", "await DONE"});
    for (int formation = 2; formation <= 8; ++formation)
        Steps({"press #" + std::to_string(formation), "press BUY", "press EXIT"});
    Step("press INFANTRY");
    for (int formation = 2; formation <= 9; ++formation)
        Steps({"press #" + std::to_string(formation), "press BUY", "press EXIT"});
    Shot("purchase");
    Steps({"press DONE", "press HUMAN DEPLOY"});
    Shot("deployment");
    for (int unit = 0; unit < 20; ++unit)
        Steps({"key Space", "press Continue", "key n"});
    Steps({"press #21", "await QUIT DEPLOY", "press QUIT DEPLOY", "await START TURN",
           "press START TURN"});
    Shot("orders");
    // Help, HQ menu, unit list, encyclopaedia and preferences, each left by
    // its EXIT.
    for (const char* panel : {"#2", "#6", "#910", "#401", "#201"})
        Steps({std::string("press ") + panel, "press EXIT"});
    // The HQ menu's company structure of the current formation.
    Steps({"press #6", "press Show Company Details"});
    Shot("companystructure");
    Steps({"press EXIT", "press EXIT"});
    Step("press #7");
    Shot("planner");
    Steps({"press #9999", "press? #22", "press? #3", "key W", "key Enter"});
    Step("quit");
    Walk();
}

// The scenario editor: its set-up, a random map, a force bought and
// deployed by the computer, the auto-save on leaving; then a starter
// tournament's PBEM security screen with a password typed.
TEST_F(LayoutWalk, ScenarioEditorAndPbemPassword) {
    // Germany against the USSR in July 1943.
    Steps({"press EDITOR", "press #2", "press #1001", "press #13", "press #201", "press #202",
           "press #239", "press Done", "press RANDOM"});
    Shot("editor");
    Steps({"press #1200", "press INFANTRY", "press #2", "press BUY", "press EXIT", "press DONE",
           "press #1300", "press #21", "press EXIT", "await SCENARIOS"});
    Steps({"press SAVED GAMES", "press PBEM GAMES", "press TOURNAMENTS", "press #501",
           "press START", "press Password", "key a", "key b", "key Enter"});
    Shot("security");
    Step("quit");
    Walk();
}

// In the battle: the area fire of the first unit with the narrow side
// panel above the mini-map, the op fire filter with its wide side panel
// (the unit's status line keeps to the narrowed pane), the orders panel
// again after it, the save screen with a game saved, and the question of
// "/" (EXIT GAME), answered no.
TEST_F(LayoutWalk, OpFireFilterSaveAndExitQuestion) {
    Steps({"press BATTLE", "press CONTINUE", "await DONE", "press #2", "press BUY", "press EXIT",
           "press DONE", "press HUMAN DEPLOY", "press #21", "await QUIT DEPLOY",
           "press QUIT DEPLOY", "await START TURN", "press START TURN", "key z"});
    Shot("areafire");
    Steps({"press #9999", "await #219", "key 0"});
    Shot("opfirefilter");
    // The orders screen takes a few frames to come back, as a player sees.
    Steps({"press #9999", "move 10 10", "move 11 11", "move 12 12", "move 13 13", "press #2",
           "press EXIT", "press #22"});
    Shot("save");
    Steps({"press #3", "key W", "key Enter", "move 10 10", "move 11 11", "key /"});
    Shot("exitquestion");
    Steps({"key n", "quit"});
    Walk();
}

// A game saved on the orders screen, the battle left by "/" answered yes,
// the game loaded from the main menu's list and started: its player
// control, start-of-turn menu and orders screen with the unit information,
// help, HQ menu, unit list, encyclopaedia, preferences, op fire filter and
// artillery planner; then "/" again, back to the main menu.
TEST_F(LayoutWalk, SavedGameLoadedBackIntoTheBattle) {
    Steps(zrtest::kToTheOrdersScreen);
    Steps(zrtest::kSaveLeaveAndChooseTheSave);
    Shot("loadlist");
    Steps({"press START", "await Continue"});
    Shot("playercontrol");
    Steps({"press Continue", "await START TURN"});
    Shot("loadedstartturn");
    Steps({"press START TURN", "key Space"});
    Shot("loadedinfo");
    Step("press Continue");
    for (const char* panel : {"#2", "#6", "#910", "#401", "#201"})
        Steps({"await #219", std::string("press ") + panel, "press EXIT"});
    Steps({"await #219", "key 0", "press #9999", "await #219", "press #7"});
    Shot("loadedplanner");
    Steps({"press #9999", "await #219", "key /", "key y", "await PBEM GAMES", "press EXIT"});
    Walk();
}

// The scenario editor's screens reached by its buttons: the purchase for a
// side, its deployment, the list of saved maps with one loaded, the map
// editor's notice, the timed objectives, the map size and the preferences,
// the location name typed on the top line, the list of scenarios and the
// save list after the question of a side without units.
TEST_F(LayoutWalk, ScenarioEditorSubEditors) {
    Steps({"press EDITOR", "press RANDOM", "press #1200", "press INFANTRY", "press #2", "press BUY",
           "press EXIT", "press DONE", "press #1302"});
    Shot("editordeploy");
    Steps({"press #21", "await CUSTOM", "press CUSTOM", "press #3", "await EDIT", "press EDIT",
           "await Help"});
    Shot("mapedit");
    Steps({"key n", "await Help"});
    Shot("mapeditpage1");
    Steps({"key Esc", "await EDIT", "press #1404", "press #209", "press EXIT", "await EDIT",
           "press NAME", "key B"});
    Shot("editorname");
    Steps({"key Enter", "press Load"});
    Shot("editorload");
    Steps({"press #9999", "await EDIT", "press Save", "key y"});
    Shot("editorsave");
    Steps({"key Esc", "await EDIT", "press PREFERENCES", "press EXIT", "await EDIT", "quit"});
    Walk();
}

// A starter tournament by e-mail in one installation: player 1 sets his
// password and saves, player 2 is refused Continue without one and sets
// his, and at player 1's turn 1 the password prompt over the start-of-turn
// menu takes his password.
TEST_F(LayoutWalk, PbemPasswordPromptAtATurnsStart) {
    Steps({"press SAVED GAMES",
           "press PBEM GAMES",
           "press TOURNAMENTS",
           "press #501",
           "press START",
           "press Password",
           "key a",
           "key b",
           "key c",
           "key Enter",
           "press Continue",
           "press #3",
           "key Enter",
           "key Space",
           "await SAVED GAMES",
           "press SAVED GAMES",
           "press PBEM GAMES",
           "press #501",
           "press START",
           "press Continue",
           "key Space",
           "press Password",
           "key x",
           "key y",
           "key z",
           "key Enter",
           "press Continue",
           "await TOURNAMENTS",
           "press #501",
           "press START",
           "key a",
           "key b"});
    Shot("pbemprompt");
    Steps({"key c", "key Enter", "await START TURN", "press START TURN", "quit"});
    Walk();
}

// A generated campaign's core purchase, whose line of the core troops left
// stands above the picture box; then the starter campaign, a FIXED core,
// whose first battle's purchase refuses to delete a core formation with a
// message that stands on one line in its pane.
TEST_F(LayoutWalk, CampaignCorePurchaseAndTheCoreFormationMessage) {
    Steps({"press CAMPAIGNS", "press GENERATE", "await CONTINUE", "press CONTINUE", "await DONE"});
    Shot("campaigncore");
    Step("quit");
    Walk();
    EXPECT_NE(log_.find("Max Core Troops ~= 200 ["), std::string::npos);
    script_.clear();
    Steps({"press CAMPAIGNS", "await START", "press #500", "press START", "await Start",
           "press Start", "await DONE", "press #5005"});
    Shot("coreformationmessage");
    Steps({"key Space", "await DONE", "quit"});
    Walk();
    EXPECT_NE(log_.find(" You cannot delete an existing core formation!\n"), std::string::npos);
}

// The CAMPAIGNS list with the starter campaign's description and then an
// empty slot chosen, the campaign editor's node page, its next page, a
// node's scenario choice, and the set-up of a generated campaign.
TEST_F(LayoutWalk, CampaignListEditorAndSetUp) {
    Steps({"press CAMPAIGNS", "press #500"});
    Shot("campaigndescription");
    Step("press #505");
    Shot("campaignlist");
    Steps({"press EDIT CAMPAIGN", "await #1000"});
    Shot("campaigneditor");
    Steps({"press #51", "await #1000", "press #52", "await #1000", "press #200", "await #49"});
    Shot("campaigneditorchoice");
    Steps({"press #49", "await #1000", "press EXIT", "await EDIT CAMPAIGN", "press GENERATE",
           "await CONTINUE"});
    Shot("campaignsetup");
    Steps({"press EXIT", "await EDIT CAMPAIGN", "press CANCEL", "quit"});
    Walk();
    // The description is a text page, whose known faults the walk passes
    // over: here none of its lines may cross the frame between the panels.
    std::string pages;
    std::istringstream lines(log_);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("layout 6 ", 0) == 0) pages += line + "\n";
    EXPECT_EQ(pages, "");
}
