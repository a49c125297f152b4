/*
 * Runs the editor for a user campaign, a table of scenario nodes with their result links, points
 * and air strikes, plus the campaign-wide settings. EditUserCampaign opens a slot and hands Draw
 * and Act to a page loop that shares one EditorState, while the campaign data itself lives in the
 * global gUserCampaign. Draw rebuilds the page as either the node table or the scenario list,
 * depending on whether a node is waiting for a scenario. Act turns a pressed button's id into a
 * change of the view or, through the campaign rules, of the campaign. Changes to the campaign
 * record reach its file when SAVE is pressed, and leaving does not save them.
 */
#include "campaign/screens/usercampaigneditor.h"

#include "battle/rules/nationicons.h"
#include "campaign/rules/campaignsetuprecords.h"
#include "campaign/rules/usercampaignedit.h"
#include "campaign/screens/picksidenation.h"
#include "data/commentfile.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/usercampaign.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/prompts.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Ids of row buttons are a base plus the screen row, 0 to 24. ActOnRow splits them with id % 100,
// so the bases it switches on must stay multiples of 100, and a new base must not overlap the link
// columns at 300, 400, 700, 800 and 900. Ids 600 and 601 are single buttons that Act handles
// before ActOnRow sees them.
enum : int16_t {
    kFlagId = 2,
    kNameId = 3,
    kSaveId = 10,
    kCancelChoiceId = 49,
    kEndCampaignId = 50,
    kNextNodesId = 51,
    kPreviousNodesId = 52,
    kClearSelectionId = 53,
    kFirstLevelId = 60, // 60..63 the levels, 64 the divisor
    kDivisorId = 64,
    kCoreTypeId = 65,
    kFirstTitleId = 200,
    kFirstSlotId = 500,
    kPreviousSlotsId = 600,
    kNextSlotsId = 601,
    kFirstNodeId = 1000,
    kFirstBuyId = 1100,
    kFirstSupportId = 1200,
    kFirstAirId = 1300,
};

constexpr int kRows = 25;
// The node rows: 25 rows of our font fit the panel below the column heads
// only 9 pixels apart.
constexpr int kRowStep = 9;
// First node of the last page, chosen so that 25 full rows still fit: 974 to 998. DrawNodeRow
// indexes the campaign arrays without a check of its own, so s.page must not pass this value.
constexpr int kLastNodePage = kUserCampaignNodes - kRows; // 974
// The last page of the scenario list covers slots 975 to 999.
constexpr int kLastSlotPage = 975;
// Has to differ from 0, because node 0 is a valid link target.
constexpr int kNoSelection = -1;
constexpr int kCommandFrame = 8; // of "battle.shp"
constexpr int kPromptLength = 30;
constexpr int32_t kMessageMs = 1000;
constexpr char kNoScenario[] = "-------------- No Scenario --------------";
// Comes to 232 pixels: titles start at x 80, the first link column at 315, and 3 pixels stay free
// between them.
constexpr int32_t kTitleWidth = 315 - 80 - 3;  // a node's title, up to the links
constexpr int32_t kSlotTitleWidth = 330 - 125; // a list row's title, cut at the panel's middle

// The five links of a row: the first id, the column and the prompt, in
// the order of the record (decisive loss .. decisive victory).
struct LinkColumn {
    int16_t firstId, x;
    const char* help;
    const char* prompt;
};
// The index in this table is also the result index in gUserCampaign.links and in SetNodeLink, so
// reordering the entries would attach the captions to the wrong results.
constexpr LinkColumn kLinkColumns[kUserCampaignResults] = {
    {300, 315, "Change the scenario link for decisive loss result",
     "Node to branch to if decisively beaten : "},
    {400, 345, "Change the scenario link for marginal loss result",
     "Node to branch to on a marginal loss : "},
    {700, 375, "Change the scenario link for a draw result", "Node to branch to if a draw : "},
    {800, 405, "Change the scenario link for a marginal victory result",
     "Node to branch to if a marginal victory : "},
    {900, 435, "Change the scenario link for a decisive victory result",
     "Node to branch to if a decisive victory: "},
};

// The victory levels and the divisor: label, row and help.
struct LevelRow {
    const char* label;
    int16_t y;
    const char* help;
};
// Entries 0 to 3 match gUserCampaign.levels, and entry 4 is the divisor. The index is added to
// kFirstLevelId, so the fifth entry gets id 64, which is kDivisorId.
constexpr LevelRow kLevelRows[5] = {
    {"ML Level", 390, "Change the score to achieve a MARGINAL LOSS for the campaign"},
    {"== Level", 400, "Change the score to achieve a DRAW for the campaign"},
    {"MV Level", 410, "Change the score to achieve a MARGINAL VICTORY for the campaign"},
    {"DV Level", 420, "Change the score to achieve a DECISIVE VICTORY for the campaign"},
    {"BPR Div", 435, "Change the VP allocated for remaining buy points (0=ignore)"},
};

struct ColumnHead {
    int16_t x;
    const char* text;
};
constexpr ColumnHead kColumnHeads[] = {
    {55, "Node                Scenario Name"},
    {315, " DL"},
    {345, " ML"},
    {370, "<-==+>"},
    {405, " MV"},
    {435, " DV"},
    {475, "Build"},
    {512, "Support"},
    {560, "Flights"},
};

// State of the view, not of the campaign. Both pages and the selection survive a change of view,
// so a target picked on one node page can be put into links on another.
struct EditorState {
    int slot = 0;
    int page = 0;                // the first node of the table
    int slotPage = 0;            // the first scenario slot of the list
    int selected = kNoSelection; // the link value a node number or 1000 chose
    // From 0 up it makes Draw show the scenario list, and -1 brings back the node table.
    int waitingNode = -1;        // the node whose scenario is being chosen
    // Act raises redraw for the ids it handles and Draw lowers it once the page is painted.
    // Leaving by Esc or EXIT sets done.
    bool redraw = true, done = false;
};

// The editor's inks: light words on the dark panel, brighter under the
// pointer and when chosen.
void SetEditorInks(MenuButton*) {
    gButtonStateColours[kButtonNormal][9] = 14;
    gButtonStateColours[kButtonHovered][9] = 13;
    // Chosen words keep the same ink with or without the pointer on them.
    gButtonStateColours[kButtonSelected][9] = 11;
    gButtonStateColours[kButtonSelected | kButtonHovered][9] = 11;
}

// The captions of the command buttons: dark on the button face.
void SetCommandInks(MenuButton*) {
    gButtonStateColours[kButtonNormal][9] = 0;
    gButtonStateColours[kButtonHovered][9] = 1;
    gButtonStateColours[kButtonSelected][9] = 10;
    gButtonStateColours[kButtonSelected | kButtonHovered][9] = 10;
}

// The button has to be added before its callback and help are set, since both are attached by id.
void AddCommandButton(int16_t id, int16_t x, int16_t y, const char* caption, const char* help) {
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, kCommandFrame, "%s", caption);
    SetButtonCallback(&gMenu, id, SetCommandInks);
    SetButtonHelp(id, "%s", help);
}

// The editor's words and numbers are plain captions on the panel, in rows
// 10 pixels apart (the node table's kRowStep).
class EditorWords {
  public:
    // The inks go into the shared button style template after rows_ has been constructed. Callers
    // therefore create an EditorWords first and add the buttons it is meant for while it is in
    // scope.
    explicit EditorWords(ButtonDrawCallback inks = SetEditorInks, int16_t rowHeight = 10)
        : rows_(rowHeight) {
        gButtonStyleTemplate.drawCallback = inks;
    }

  private:
    PlainRowButtons rows_;
};

// The caption and help pass through "%s", so a percent sign in a title or campaign name is printed
// as it is instead of being read as a format. A null help text leaves the button without one.
void AddWordButton(int16_t id, int16_t x, int16_t y, const char* help, const char* caption) {
    AddTextButtonAt(id, x, y, &gMenu, "%s", caption);
    if (help) SetButtonHelp(id, "%s", help);
}

// The format must take exactly one int. Its precision pads with zeros, so "%.3d" turns 7 into 007,
// and a text longer than 15 characters is cut by the buffer.
void AddNumberButton(int16_t id, int16_t x, int16_t y, const char* help, const char* format,
                     int value) {
    char caption[16];
    std::snprintf(caption, sizeof caption, format, value);
    AddWordButton(id, x, y, help, caption);
}

// Returns a static buffer that the next call overwrites, so the result must be used at once. The
// precision limits the read to the title field's size less one, so a stored title without a
// terminator does not run into the next field.
const char* TitleOf(int node) {
    static char title[sizeof kNoScenario];
    std::snprintf(title, sizeof title, "%.*s", int(sizeof gUserCampaign.title[0] - 1),
                  gUserCampaign.title[node]);
    if (!title[0]) std::snprintf(title, sizeof title, "%s", kNoScenario);
    // Cut where the links start.
    FitRowText(title, kTitleWidth);
    return title;
}

void DrawNodeRow(int i, int node) {
    const UserCampaign& c = gUserCampaign;
    const int16_t y = int16_t(80 + kRowStep * i);
    AddNumberButton(int16_t(kFirstNodeId + i), 55, y,
                    "Select this number, then click on a scenario link to change it", "%.3d", node);
    AddWordButton(int16_t(kFirstTitleId + i), 80, y,
                  "Link a scenario to this spot in the campaign. Press again to delete link.",
                  TitleOf(node));
    for (int r = 0; r < kUserCampaignResults; ++r) {
        const LinkColumn& l = kLinkColumns[r];
        // Four digits leave room for 1000, the value that ends the campaign.
        AddNumberButton(int16_t(l.firstId + i), l.x, y, l.help, "%.4d", c.links[node][r]);
    }
    AddNumberButton(int16_t(kFirstBuyId + i), 475, y,
                    "Select this to change buy points for this scenario node", "%.5d",
                    int(c.buyPoints[node]));
    AddNumberButton(int16_t(kFirstSupportId + i), 515, y,
                    "Select this to change battle support points for this scenario node", "%.5d",
                    int(c.supportPoints[node]));
    // With "%.2d" a value of -1, which stands for the preferences value, appears as -01.
    AddNumberButton(int16_t(kFirstAirId + i), 560, y,
                    "Select this to change the air strike number for this scenario node", "%.2d",
                    c.airStrikes[node]);
}

// The command buttons are added first in the button font. The headings and words that follow use
// the value font, so the two groups cannot be swapped without moving the font changes too.
void DrawNodeTable(const EditorState& s) {
    const UserCampaign& c = gUserCampaign;
    SetCurrentFont(gFontButton);
    AddCommandButton(kSaveId, 510, 380, "SAVE", "Save the campaign data");
    AddCommandButton(kEscapeId, 510, 410, "EXIT", "Exit the campaign editor");

    SetCurrentFont(gFontValue);
    SetTextInk(15);
    PrintAt(178, 27, "Linked Scenario Array for Campaign #%.4d", s.slot);
    SetTextInk(13);
    for (const ColumnHead& h : kColumnHeads)
        PrintAt(h.x, 68, "%s", h.text);
    PrintAt(335, 380, "Victory Conditions:");
    for (const LevelRow& r : kLevelRows)
        PrintAt(338, r.y, "%s", r.label);
    PrintAt(220, 380, "Campaign Type:");

    const EditorWords words;
    AddWordButton(kNameId, 55, 55, "Name the campaign", c.name);
    for (int k = 0; k < 5; ++k)
        AddNumberButton(int16_t(kFirstLevelId + k), 390, kLevelRows[k].y, kLevelRows[k].help,
                        "%.4d", k < 4 ? c.levels[k] : c.buyPointDivisor);
    AddWordButton(kCoreTypeId, 225, 400,
                  "Change the Campaign to a 'Fixed Core' or 'Open Core' Campaign",
                  c.coreType == 1 ? "FIXED Core" : "OPEN Core");
    {
        // The scope keeps the tighter 9-pixel height to the node rows, the last of which stands at
        // y 296. The words after it are added once this object is gone.
        const EditorWords rows(SetEditorInks, kRowStep);
        for (int i = 0; i < kRows; ++i)
            DrawNodeRow(i, s.page + i);
    }
    AddWordButton(kEndCampaignId, 45, 360,
                  "Select this number, then click on a scenario link to end the campaign at "
                  "that point",
                  "1000 -> End Campaign");
    // Without a selection there is nothing to clear, so the button is left out.
    if (s.selected != kNoSelection) {
        char caption[32];
        std::snprintf(caption, sizeof caption, "Clear Selection (%d)", s.selected);
        AddWordButton(kClearSelectionId, 45, 370, "Clear selection ", caption);
    }
    // NEXT is drawn on the last page as well, where Act's clamp keeps the page where it is.
    // PREVIOUS is left out on the first page.
    AddWordButton(kNextNodesId, 255, 360, "-> To next page of scenario nodes", "NEXT");
    if (s.page > 0)
        AddWordButton(kPreviousNodesId, 285, 360, "<- To previous page of scenario nodes",
                      "PREVIOUS");
}

// Takes the place of the node table while s.waitingNode is set, so the node in that field must be
// valid here.
void DrawScenarioChoice(const EditorState& s) {
    SetCurrentFont(gFontValue);
    {
        const EditorWords words;
        AddWordButton(kCancelChoiceId, 50, 400, "<- To previous page of scenario nodes",
                      "CANCEL scenario selection");
        // The node being filled keeps its title button, highlighted, beside
        // the list.
        const int16_t titleId = int16_t(kFirstTitleId + s.waitingNode - s.page);
        // The id is rebuilt from the waiting node's row, so pressing this title goes through
        // ActOnRow to the same node as in the table. That depends on the node being on the current
        // page, which holds because this view has no buttons that change s.page.
        AddWordButton(titleId, 340, 66,
                      "Link a scenario to this spot in the campaign. Press again to delete link.",
                      TitleOf(s.waitingNode));
        SetButtonStyle(&gMenu, titleId, kButtonSelected);
        RedrawButton(&gMenu, titleId, 0);
    }
    ShowScenarioSlotPage(s.slotPage);
}

// Rebuilds the whole page. The menu must be created before any button is added, and
// ClearButtonHelp has to run before the new help texts are set.
void Draw(EditorState& s) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    RequireButtonSheet("battle.shp");
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("BIGLCD7.SHP");
    ClearButtonHelp();
    SetPageStatusPane();
    CreateButtonMenu(&gMenu, 10, 330, -1, "");
    // Runs before the table is drawn, because the name button takes its caption from the campaign
    // record.
    NameUnnamedCampaign();

    const int nation = gUserCampaign.nation;
    // The flag is added before the choice of view, so it can be pressed in both of them.
    AddShapeButtonFrames(&gMenu, kFlagId, 560, 40, gButtonSheet,
                         int16_t(NationIconIndex(nation, 1)), 0);
    SetButtonHelp(kFlagId, "Pick a nation for this campaign, currently %s",
                  NationNameOrUnused(nation));
    if (s.waitingNode < 0)
        DrawNodeTable(s);
    else
        DrawScenarioChoice(s);
    SetCurrentFont(gFontButton);
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    RecountLinkedNodes();
    s.redraw = false;
}

// A message over the page for up to a second, or until a key or click;
// `untilKey` waits for the key or click however long it takes.
void ShowEditorMessage(const char* text, bool untilKey = false) {
    if (zr::HasBackend()) zr::Backend().LogLine(std::string("message ") + text);
    ShowMessagePane(190, 41, 450, 55, text, true, untilKey ? 0 : kMessageMs);
}

// A number typed in the top line; false when the prompt was left with Esc.
bool PromptValue(const char* label, int32_t& value) {
    // The prompt runs in the top line's pane, so the current pane is set back to the screen for
    // later drawing, whether or not a value was entered.
    const bool entered = PromptLong(kTopLinePane, label, kPromptLength, &value);
    gCurrentPane = kScreenPane;
    return entered;
}

// The name is passed on even when it is empty. Act has already asked for a redraw by then, and
// Draw calls NameUnnamedCampaign before showing the name again.
void PromptName() {
    FillPaneRecorded(kTopLinePane, 12);
    gCurrentPane = kTopLinePane;
    gTextBackground = -1;
    char line[kPromptBufferSize] = {};
    // Esc leaves the line empty, and so the name.
    PromptText(kTopLinePane, line, "Input Campaign Name  : ", 1, kPromptLength + 1, 3, 3);
    gCurrentPane = kScreenPane;
    SetCampaignName(line);
}

// Naming and recounting come before the write so that the file holds their results. A failure
// keeps its message up until a key or click, while success shows for at most a second, and the
// editor stays open in both cases.
void SaveCampaign(const EditorState& s) {
    NameUnnamedCampaign();
    RecountLinkedNodes();
    char text[48];
    if (WriteUserCampaign(s.slot)) {
        std::snprintf(text, sizeof text, "Campaign saved in slot %d", s.slot);
        ShowEditorMessage(text);
    } else {
        ShowEditorMessage("FAILED TO SAVE! (press a key to continue)", true);
    }
}

// On an error waitingNode is kept, so the list stays up and another scenario can be tried. Success
// clears it and returns to the node table.
void LinkScenario(EditorState& s, int scenarioSlot) {
    const int node = s.waitingNode;
    switch (LinkScenarioToNode(s.slot, node, scenarioSlot)) {
    case LinkResult::ScenarioUnreadable:
    case LinkResult::ScenarioOutOfRange:
        ShowEditorMessage("Error: Unable to load this scenario file");
        return;
    case LinkResult::BattleFileUnwritable:
        ShowEditorMessage("Error: Unable to save this campaign link");
        return;
    case LinkResult::Linked: {
        char text[48];
        // For campaign slot 7 and node 12 the text names C007s012.dat.
        std::snprintf(text, sizeof text, "Scenario saved as : C%.3ds%.3d.dat", s.slot, node);
        ShowEditorMessage(text);
        s.waitingNode = -1;
        return;
    }
    }
}

// A title pressed: an empty node waits for its scenario; a linked one is
// cleared (C) or waits for another scenario (R).
void ChooseNodeScenario(EditorState& s, int node) {
    // An empty title is what marks a node as having no scenario.
    if (gUserCampaign.title[node][0] == '\0') {
        s.waitingNode = node;
        return;
    }
    // The mask leaves just the low byte of the key, which keeps the argument in the range toupper
    // accepts, and lower-case c and r work too. Any other key leaves the node as it was.
    const int key = std::toupper(
        ShowMessagePane(190, 41, 450, 55, "Clear or Replace this scenario? (C/R) ", true) & 0xFF);
    if (key == 'C') ClearUserCampaignNode(node);
    if (key == 'R') s.waitingNode = node;
}

// A selected value is used without asking, and the prompt appears only when nothing is selected.
// The selection is kept afterwards, so one target can be given to several links in turn. With 12
// selected, a press on the first link column for node 28 calls SetNodeLink(28, 0, 12).
void SetLink(EditorState& s, int node, int result) {
    int32_t value = s.selected;
    if (s.selected == kNoSelection && !PromptValue(kLinkColumns[result].prompt, value)) return;
    SetNodeLink(node, result, value);
    s.waitingNode = -1;
}

// The setter runs only if a number was entered, so Esc leaves the node's old value in place.
void PromptPoints(void (*set)(int node, int value), int node, const char* label) {
    int32_t value = 0;
    if (PromptValue(label, value)) set(node, value);
}

// The buttons of the node table's rows; false for any other id.
bool ActOnRow(EditorState& s, int16_t id) {
    // The link columns are matched by range first, since their bases are not cases of the switch
    // below. On the page that starts at 25, id 403 is row 3 of the second column, which gives node
    // 28 and result 1.
    for (int r = 0; r < kUserCampaignResults; ++r)
        if (id >= kLinkColumns[r].firstId && id < kLinkColumns[r].firstId + kRows) {
            SetLink(s, s.page + id - kLinkColumns[r].firstId, r);
            return true;
        }
    // Id 1103 splits into row 3 and base 1100, the buy points. Remainders from 25 up belong to no
    // row and are refused before a node is worked out from them.
    const int row = id % 100;
    if (row >= kRows) return false;
    const int node = s.page + row;
    int32_t value = 0;
    switch (id - row) {
    case kFirstTitleId:
        ChooseNodeScenario(s, node);
        return true;
    case kFirstNodeId:
        s.selected = node;
        return true;
    case kFirstBuyId:
        PromptPoints(SetNodeBuyPoints, node, "Amount of buy points (0-> game default) : ");
        return true;
    case kFirstSupportId:
        PromptPoints(SetNodeSupportPoints, node,
                     "Amount of support troop buy points (0-> game default) : ");
        return true;
    case kFirstAirId:
        if (PromptValue("Amount of air strikes (-1[=use preferences value] or 0[=none] to 50) : ",
                        value))
            SetNodeAirStrikes(node, value);
        return true;
    case kFirstSlotId:
        // The slot is counted from the list's page, not the node table's. The check matters
        // because LinkScenario uses waitingNode as the node to fill.
        if (s.waitingNode >= 0) LinkScenario(s, s.slotPage + row);
        return true;
    default:
        return false;
    }
}

// Redraw is assumed for any id that is not negative, and the last line takes it back when nobody
// recognises the id. A new case therefore needs no redraw of its own.
void Act(EditorState& s, int16_t id) {
    if (id < 0) return;
    int32_t value = 0;
    s.redraw = true;
    switch (id) {
    case kEscapeId:
        // Esc while a scenario is chosen cancels the choice; EXIT and Esc
        // on the node table leave without saving.
        if (s.waitingNode >= 0)
            s.waitingNode = -1;
        else
            s.done = true;
        return;
    case kFlagId:
        // The nation picker works on a side, so side 0 is set to the campaign's nation first and
        // the picker's answer is then stored in the campaign. Side 0 is overwritten on the way.
        SetSideNation(0, gUserCampaign.nation);
        SetCampaignNation(PickSideNation(0));
        // The flag can also be pressed during a scenario choice, and this drops that choice and
        // returns to the node table.
        s.waitingNode = -1;
        return;
    case kNameId:
        PromptName();
        return;
    case kSaveId:
        SaveCampaign(s);
        s.waitingNode = -1;
        return;
    case kCancelChoiceId:
        s.waitingNode = -1;
        return;
    case kEndCampaignId:
        // The end marker is stored like a node number, so SetLink needs no special case for it.
        s.selected = kUserCampaignEnd;
        return;
    case kNextNodesId:
        // From 950 the sum 975 is cut to 974, so the last page repeats node 974 from the page
        // before. Going back from there gives 949, 924 and so on down to 24, and then 0 instead of
        // -1.
        s.page = std::min(s.page + kRows, kLastNodePage);
        return;
    case kPreviousNodesId:
        s.page = std::max(s.page - kRows, 0);
        return;
    case kClearSelectionId:
        s.selected = kNoSelection;
        return;
    case kDivisorId:
        if (PromptValue("Enter new divisor (1000-> 1 VP added per 1000 buy points left) : ", value))
            SetPointsDivisor(value);
        return;
    case kCoreTypeId:
        ToggleCoreType();
        return;
    case kPreviousSlotsId:
        s.slotPage = std::max(s.slotPage - kRows, 0);
        return;
    case kNextSlotsId:
        // Starting from 0 in steps of 25 the list reaches 975 exactly, so its last page does not
        // overlap the one before.
        s.slotPage = std::min(s.slotPage + kRows, kLastSlotPage);
        return;
    default:
        break;
    }
    // Ids 60 to 63 become levels 0 to 3. The divisor's id has been handled by its own case above.
    if (id >= kFirstLevelId && id < kDivisorId) {
        if (PromptValue("Enter new victory score : ", value))
            SetVictoryLevel(id - kFirstLevelId, value);
        return;
    }
    if (!ActOnRow(s, id)) s.redraw = false;
}

} // namespace

// The slot returned by OpenUserCampaignForEditing replaces the one asked for, and the messages,
// the heading and the saves all use it. Menus and pending clicks are cleared before anything is
// shown, as the error message below can be ended by a click.
void EditUserCampaign(int slot) {
    UserCampaignReadError why = UserCampaignReadError::None;
    std::string problem;
    slot = OpenUserCampaignForEditing(slot, &why, &problem);
    ClearActiveMenus();
    ClearMouseClicks();
    if (why != UserCampaignReadError::None) {
        // A file the editor cannot read is never replaced by an empty
        // campaign: the player is told and the editor does not open.
        // A damaged file names its first field outside its range.
        if (!problem.empty()) problem.insert(0, ": ");
        char text[200];
        std::snprintf(text, sizeof text,
                      "Error loading campaign %d: %s%s (press a key to continue)", slot,
                      UserCampaignReadErrorText(why), problem.c_str());
        ShowEditorMessage(text, true);
        return;
    }
    // Pages, selection and waiting node start afresh each time the editor opens.
    EditorState s;
    s.slot = slot;
    RunPageLoop(s, Draw, Act);
    gCurrentPane = kScreenPane;
}

// Adds its buttons to gMenu and does not create it, so the caller must have set up the menu and
// the screen pane first, as Draw does. `first` is the slot of the top row and should lie between 0
// and kLastSlotPage.
void ShowScenarioSlotPage(int first) {
    SetCurrentFont(gFontValue);
    SetTextInk(15);
    // The list starts higher than the node table so that its 25 rows keep
    // to the panel.
    PrintAt(155, 46, "SCENARIO LIST");
    // Each of the 25 rows reads its scenario's comment anew whenever the list is drawn, so the
    // hourglass covers that wait.
    SetMouseCursor(kCursorHourglass);
    {
        const EditorWords words;
        for (int i = 0; i < kRows; ++i) {
            const int slot = first + i;
            const int16_t y = int16_t(58 + 10 * i);
            SetTextInk(13);
            PrintAt(95, y, "%3.3d", slot);
            // Fills the shared gScenarioComment, which the next row reuses, so the text is copied
            // into a local title before it is cut to width.
            ReadScenarioComment(slot);
            char title[kCommentFileSize];
            std::snprintf(title, sizeof title, "%s",
                          gScenarioComment[0] ? gScenarioComment : "-- Empty Scenario --");
            FitRowText(title, kSlotTitleWidth);
            AddWordButton(int16_t(kFirstSlotId + i), 125, y, nullptr, title);
        }
    }
    SetMouseCursor(kCursorArrow);
    // The paging words use their own inks and are left out where there is nothing further in that
    // direction.
    const EditorWords pages(SetPageColours);
    if (first > 0)
        AddWordButton(kPreviousSlotsId, 175, 330, "Show previous part of list", "PREVIOUS");
    if (first < kLastSlotPage)
        AddWordButton(kNextSlotsId, 125, 330, "Show next part of list", "NEXT");
}
