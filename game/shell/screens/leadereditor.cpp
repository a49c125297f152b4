#include "shell/screens/leadereditor.h"

#include "data/leader.h"
#include "data/leadernames.h"
#include "data/rules/leaderedits.h"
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

namespace {

enum : int16_t { kNameId = 2, kRankId = 3, kExitId = 25 };

// The numbered fields and their prompts. An answer is held to what the
// field holds rather than cut to its low byte, so 300 does not become a
// rally of 44 and a rank never passes the last title there is.
struct Rating {
    int16_t id;
    const char* caption;
    const char* help;
    const char* prompt;
    LeaderRating rating;
};
constexpr Rating kRatings[] = {
    {kRankId, " Rank\n", "Change Leader's Rank\n", "Enter Rank # ", LeaderRating::Rank},
    {4, " Rally Rating\n", "Change Leader's Rally Rating\n", "Enter Rally # ", LeaderRating::Rally},
    {5, " Infantry Command Rating\n", "Change Leader's Infantry Command Rating\n",
     "Enter Infantry Command # ", LeaderRating::InfantryCommand},
    {6, " Artillery Command Rating\n", "Change Leader's Artillery Command Rating\n",
     "Enter Artillery Command # ", LeaderRating::ArtilleryCommand},
    {7, " Armour Command Rating\n", "Change Leader's Armour Command Rating\n",
     "Enter Armour Command # ", LeaderRating::ArmourCommand},
};

struct LeaderState {
    uint16_t leader = 0;
    bool redraw = true, done = false;
};

void Draw(LeaderState& s) {
    const LeaderRecord& l = gLeader[s.leader];
    ShowSoleMenu(&gMenu);
    SetPageStatusPane();
    RequireButtonSheet("BATTLE.SHP");
    ShowGraphicsPicture("BIGLCD7.SHP");
    gFixedPitch = 1;
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(240);
    PrintAt(60, 90, "%.9s %.15s\n\n", RankTitleOf(l), l.name);
    SetCurrentFont(gFontLabel);
    SetTextInk(118);
    // The labels in proportional letters and the values at x 236, right of
    // the longest label "Artillery Command", which a column at x 180 overlaps.
    gFixedPitch = 0;
    struct Row {
        const char* label;
        int value;
    };
    const Row rows[] = {{"Rally", l.rally},
                        {"Infantry Command", l.infantryCommand},
                        {"Artillery Command", l.artilleryCommand},
                        {"Armour Command", l.armourCommand}};
    for (const Row& r : rows) {
        const int y = gTextCursorY;
        PrintAt(60, y, "%s", r.label);
        PrintAt(236, y, "%3d\n", r.value);
    }
    gFixedPitch = 1;
    SetTextInk(11);
    gLeftMargin = 328;
    gMinButtonWidth = 200;
    SetCurrentFont(gFontButton);
    CreateButtonMenu(&gMenu, 328, 68, -1, "      EDIT LEADER DATA\n\n");
    SetCurrentFont(gFontLabel);
    AddNumberedButton(kNameId, &gMenu, " Name\n");
    SetButtonHelp(kNameId, "Type in New Leader Name\n");
    for (const Rating& r : kRatings) {
        AddNumberedButton(r.id, &gMenu, "%s", r.caption);
        SetButtonHelp(r.id, "%s", r.help);
    }
    SetCurrentFont(gFontButton);
    AddShapeButton(&gMenu, kExitId, 75, 395, gButtonSheet, 253, "Exit");
    SetButtonHelp(kExitId, "Exit the Leader Editor\n");
    SetDefaultTextColours();
    RefreshDisplay();
    s.redraw = false;
}

// A line typed after the label: Enter stores its first 15 characters (an
// empty line empties the name), Esc keeps the name, so backing out of the
// prompt does not wipe the leader's name.
void EditName(uint16_t leader) {
    const KeyReader reader; // keys typed at once wait while the label is shown
    FillPaneRecorded(kTopLinePane, 12);
    gTextBackground = -1;
    gCurrentPane = kTopLinePane;
    PrintAt(8, 3, "New Name >");
    RefreshDisplay();
    char line[kPromptBufferSize] = {};
    bool cancelled = false;
    EditLine(kTopLinePane, line, 1, kPromptBufferSize, &cancelled);
    if (cancelled) return;
    SetLeaderName(leader, line);
}

void Act(LeaderState& s, int16_t id) {
    if (id < 0) return;
    s.redraw = true;
    if (id == kNameId) EditName(s.leader);
    for (const Rating& r : kRatings) {
        if (r.id != id) continue;
        const int16_t answer = PromptNumber(kTopLinePane, r.prompt);
        // Esc leaves the field as it was instead of storing the prompt's -9999.
        if (answer != kPromptCancelled) SetLeaderRating(s.leader, r.rating, answer);
    }
    if (id == kExitId || id == kEscapeId) s.done = true;
    gCurrentPane = kScreenPane;
}

} // namespace

void EditLeaderData(uint16_t leader) {
    if (!IsLeaderSlot(leader)) return;
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    LeaderState s;
    s.leader = leader;
    RunPageLoop(s, Draw, Act);
    FillPaneRecorded(0, 0);
    gTextBackground = 0;
    gFixedPitch = 0;
}
