#include "campaign/screens/battlereport.h"

#include "battle/rules/battleend.h"
#include "campaign/rules/battlescore.h"
#include "campaign/rules/losscategories.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "data/screens/resulttexts.h"
#include "orders/screens/unitlistscreen.h"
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
#include "shell/screens/mapreview.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr int16_t kContinueId = 9999;
constexpr int16_t kPlayerOneId = 1;
constexpr int16_t kPlayerTwoId = 2;
constexpr int16_t kViewMapId = 3;
constexpr int kButtonFrame = 8; // of "battle.shp": a plain captioned button
constexpr int16_t kButtonRow = 400;
constexpr int kPbemCampaign = 5;
constexpr int kUserCampaignKind = 3;

struct ReportButton {
    int16_t id, x;
    const char* caption;
    const char* help;
};
constexpr ReportButton kButtons[4] = {
    {kContinueId, 48, "Continue", "Exit this screen."},
    {kPlayerOneId, 183, "Player 1", "View player one's units."},
    {kPlayerTwoId, 318, "Player 2", "View player two's units."},
    {kViewMapId, 453, "View Map", "Review the end of battle positions of both players"},
};

// One row of losses: its label, where it stands and its colour, the
// category it counts (-1 the men lost), and the band it stands on: a light
// one under dark ink, a dark one under light ink. Light rows next to each
// other take the two light bands by turns, so the rows read as a striped
// list and not as a panel that a dark row leaves.
struct LossRow {
    const char* label;
    int16_t y;
    uint8_t colour;
    int category;
    uint8_t band;
};
constexpr uint8_t kLightBand = 110;  // a pale khaki
constexpr uint8_t kLightBand2 = 108; // a shade darker
constexpr uint8_t kDarkBand = 0;
constexpr LossRow kLossRows[7] = {
    {"Men", 120, 16, -1, kLightBand},
    {"Artillery", 130, 27, kLossArtillery, kDarkBand},
    {"Soft Vehicles", 140, 17, kLossSoftVehicle, kLightBand},
    {"APCs", 150, 67, kLossApc, kLightBand2},
    {"AFVs", 160, 179, kLossAfv, kLightBand},
    {"Air Transports/Helos", 170, 40, kLossAirTransport, kDarkBand},
    {"Aircraft", 180, 118, kLossAircraft, kDarkBand},
};
constexpr int16_t kBandLeft = 62, kBandRight = 578;

// Fills a rectangle of the page with one colour.
void FillPageRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    const int pane =
        OpenTempPane(int16_t(ox + x0), int16_t(oy + y0), int16_t(ox + x1), int16_t(oy + y1));
    if (pane < 0) return;
    GfxFill(gPaneTable[pane], colour);
    CloseTempPane(pane);
}

// The name printed for a player's nation; empty for a code without one.
const char* ReportNationName(int side) {
    const char* name = NationNameOfCode(gScenario.nation[side]);
    return name ? name : "";
}

bool PbemCampaign() {
    return gCampNum == kPbemCampaign;
}

void PrintLossRow(const LossRow& row) {
    SetTextInk(row.colour);
    PrintAt(70, row.y, "%s", row.label);
    int battle[2], total[2];
    for (int side = 0; side < 2; ++side) {
        if (row.category < 0) {
            battle[side] = gScenario.battleMenLost[side];
            total[side] = gScenario.campaignMenLost[side];
        } else {
            battle[side] = gScenario.battleLosses[side][row.category];
            total[side] = gScenario.campaignLosses[side][row.category];
        }
    }
    PrintAt(220, row.y, "    %5d : %5d        %5d : %5d", battle[0], total[0], battle[1], total[1]);
}

void DrawReport(const uint32_t standard[2]) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ShowSoleMenu(&gMenu);
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    ShowGraphicsPicture("biglcd7.shp");
    RequireButtonSheet("battle.shp");
    ClearButtonHelp();
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    SetPageStatusPane();
    // A fixed-pitch font keeps the columns of numbers under their headings.
    SetCurrentFont(GameFont(kFontZr6));
    SetTextInk(14);
    PrintAt(230, 60, "BATTLE REPORT");
    SetTextInk(13);
    PrintAt(199, 85, "       %-18.18s    %-18.18s", ReportNationName(0), ReportNationName(1));
    SetTextInk(14);
    PrintAt(199, 95, "       Player 1 Losses       Player 2 Losses");
    SetTextInk(13);
    PrintAt(199, 105, "       Battle : total        Battle : total");
    // Every band first, each under the whole of its row's letters: their
    // bodies from 2 below the row's y, the tails of g, p and y down to 10
    // below. A band from 1 above to 9 below left the tails on the next
    // row's band (text leaving its place).
    for (const LossRow& row : kLossRows)
        FillPageRect(kBandLeft, int16_t(row.y + 1), kBandRight, int16_t(row.y + 11), row.band);
    for (const LossRow& row : kLossRows)
        PrintLossRow(row);
    SetTextInk(11);
    PrintAt(70, 240, "Standard score:                %5u                 %5u", standard[0],
            standard[1]);
    PrintAt(70, 260, "Artillery Overload points:     %5d                 %5d",
            gScenario.artilleryPenalty[1], gScenario.artilleryPenalty[0]);
    PrintAt(70, 270, "Timed Objective points:        %5d                 %5d",
            gScenario.timedObjectivePoints[0], gScenario.timedObjectivePoints[1]);
    SetTextInk(14);
    PrintAt(70, 290, "TOTAL SCORE                    %5u                 %5u", gScenario.score[0],
            gScenario.score[1]);
    SetCurrentFont(gFontButton);
    for (const ReportButton& b : kButtons) {
        if (b.id != kContinueId && PbemCampaign()) continue;
        AddShapeButton(&gMenu, b.id, b.x, kButtonRow, gButtonSheet, kButtonFrame, "%s", b.caption);
        SetButtonHelp(b.id, "%s", b.help);
    }
    // The report has no map: the line shows help texts only, never the hex
    // line of a map a sub-screen showed (a text left out of its place).
    UpdateStatusLine(15, 0);
    PresentBackBuffer();
}

// The result text: the generic text of the level for single battles and
// the generated and long campaigns. A PBEM campaign shows its own text of
// the battle when it exists, else the generic text of player 1's level. A
// user campaign shows only its own text: the result briefing that its
// driver shows next brings the campaign's result text or the generic one,
// which is not shown twice.
void ShowResultText() {
    if (gCampNum == kUserCampaignKind || gCampNum == kPbemCampaign) {
        char path[64];
        const int16_t location = int16_t(gScenario.location + 1);
        const int16_t resultClass = int16_t(CampaignResultClass());
        if (CampaignTextPath(gCampNum, location, resultClass, path, sizeof path) &&
            GameFileSize(path) > 0) {
            ShowCampaignText(gCampNum, location, resultClass, "Go on", 0);
            return;
        }
        if (gCampNum == kPbemCampaign)
            ShowBattleResultText(int16_t(kResultTextDraw + gScenario.resultLevel[0]));
        return;
    }
    ShowBattleResultText(int16_t(kResultTextDraw + ResultTextLevel()));
}

// The decided report on screen until Continue, then the result text.
void RunReport(const uint32_t standard[2]) {
    ClearActiveMenus();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    StopPaletteCycling();
    ClearMouseClicks();
    DrawReport(standard);
    RunScreenLoop([&](int16_t id) {
        if (id == kContinueId) return false;
        if ((id == kPlayerOneId || id == kPlayerTwoId) && !PbemCampaign()) {
            UnitListScreen(id - kPlayerOneId, 0);
            DrawReport(standard);
        } else if (id == kViewMapId && !PbemCampaign()) {
            RunMapReviewScreen();
            DrawReport(standard);
        }
        UpdateStatusLine(15, 0);
        RefreshDisplay();
        return true;
    });
    ShowResultText();
    DrawBackground(0);
    CloseButtonMenu(&gMenu);
}

} // namespace

void ScoreBattle() {
    ShowBattleResult(ScoreBattleResult());
}

void ShowBattleReport() {
    const BattleResultReport report = DecideBattleResult();
    if (report.decided) RunReport(report.standard);
}

void ShowBattleResult(const BattleResultReport& report) {
    if (!report.scored) return;
    ClearActiveMenus();
    if (report.decided) RunReport(report.standard);
    ClearActiveMenus();
}
