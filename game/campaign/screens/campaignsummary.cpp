#include "campaign/screens/campaignsummary.h"

#include "battle/screens/battlemenupage.h"
#include "campaign/rules/campaigntallies.h"
#include "campaign/screens/continuepage.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr uint8_t kTextInk = 13;
constexpr uint8_t kTitleInk = 14;
constexpr int16_t kLabelX = 230;
constexpr int16_t kTallyX = 400;

// Player 1's tallies, one line each from y 144, 11 pixels apart: at 10 the
// descender of "Marginal Victories" runs into "Decisive Victories" below.
void PrintTallies() {
    const ScenarioHeader& s = gScenario;
    const struct {
        const char* label;
        int value;
    } lines[6] = {{"Decisive Defeats", s.decisiveDefeats[0]},
                  {"Marginal Defeats", s.marginalDefeats[0]},
                  {"Drawn Battles", s.draws[0]},
                  {"Marginal Victories", s.marginalVictories[0]},
                  {"Decisive Victories", s.decisiveVictories[0]},
                  {"Battles Fought", uint16_t(s.battlesFought)}};
    int16_t y = 144;
    for (const auto& line : lines) {
        PrintAt(kLabelX, y, "%s", line.label);
        PrintAt(kTallyX, y, "%d", line.value);
        y = int16_t(y + 11);
    }
}

void DrawSummary(int final, int score) {
    ShowGraphicsPicture("biglcd11.shp");
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(kTextInk);
    if (final) {
        SetTextInk(kTitleInk);
        PrintAt(237, 95, "THE CAMPAIGN IS FINISHED !!");
        PrintAt(259, 105, "Here is your final score:");
        SetTextInk(kTextInk);
    } else {
        PrintAt(268, 95, "CAMPAIGN SUMMARY\n");
        const int year = gScenario.year;
        if (year >= 100)
            PrintAt(288, 105, "Date: %d/20%.2d\n", gScenario.month, year - 100);
        else
            PrintAt(288, 105, "Date: %d/19%.2d\n", gScenario.month, year);
    }
    PrintTallies();
    PrintAt(kLabelX, 245, "Campaign Score");
    PrintAt(350, 245, "%d", score);
    PrintAt(kLabelX, 255, "Last Result:");
    PrintBeforeRightColumn(330, 255, ResultLevelName(gScenario.resultLevel[0]));
    if (final && gCampNum == kUserCampaignKind) {
        // The verdict on the line below its label: the longest one, ended
        // before the photographs' column, would touch the label beside it.
        PrintAt(kLabelX, 265, "Campaign Result");
        PrintBeforeRightColumn(330, 276, UserCampaignVerdict(score));
    }
    RefreshDisplay();
}

} // namespace

// No film clip plays here: the game has no clip player, so the summary
// shows its photographs alone.
void ShowCampaignSummary(int final) {
    StopPaletteCycling();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearActiveMenus();
    ClearMouseClicks();
    const int score = CampaignScore();
    DrawSummary(final, score);
    AddContinueButton();
    DrawPhotoColumns();
    WaitForContinue();
    ResetOneBattleMapOptions();
}
