#include "campaign/screens/pbemcampaignscreens.h"

#include "battle/screens/battlemenupage.h"
#include "battle/screens/security.h"
#include "campaign/rules/campaigntallies.h"
#include "campaign/rules/pbemcampaignrules.h"
#include "campaign/screens/continuepage.h"
#include "data/battlecursor.h"
#include "data/battleoptions.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/screens/saveloadscreens.h"
#include "data/unitslots.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/viewrandom.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/screens/unitlistpanel.h"
#include "shell/core/soundlist.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr uint8_t kTextInk = 13;
constexpr uint8_t kTitleInk = 14;

// The summary's rows, 10 pixels apart, in the boxes the etched lines of
// "biglcd11.shp" draw: the tallies and, after a gap, the scores in the
// upper box (the second score just above its lower line), the last results
// in the lower one (each word under its label: the two do not fit
// side by side between the photographs), the campaign's result under the
// lower box.
constexpr int16_t kLabelX = 230;
constexpr int16_t kValueX = 390;
constexpr int16_t kResultX = 330;
constexpr int16_t kVerdictX = 340;
constexpr int16_t kFirstRowY = 144;
constexpr int16_t kScoresY = 210;
constexpr int16_t kLastResultsY = 238;
constexpr int16_t kVerdictY = 290;
constexpr int16_t kRowStep = 10;
// The tallies stand 11 apart: at 10 the descender of "Marginal Victories"
// runs into "Decisive Victories" below; "Battles Fought" ends 11 above the
// scores.
constexpr int16_t kTallyStep = 11;

// The page's text is drawn on the whole screen in the value font.
void BeginPageText(uint8_t ink) {
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(ink);
}

// Both players' tallies, the battles fought, both scores (after a gap) and
// both last results.
void PrintBothPlayers() {
    const ScenarioHeader& s = gScenario;
    // The header is packed: each tally is copied by value, never read
    // through a pointer (its fields can lie at odd addresses).
    const struct {
        const char* label;
        int tally[2];
    } tallies[5] = {{"Decisive Defeats (P1/P2)", {s.decisiveDefeats[0], s.decisiveDefeats[1]}},
                    {"Marginal Defeats", {s.marginalDefeats[0], s.marginalDefeats[1]}},
                    {"Drawn Battles", {s.draws[0], s.draws[1]}},
                    {"Marginal Victories", {s.marginalVictories[0], s.marginalVictories[1]}},
                    {"Decisive Victories", {s.decisiveVictories[0], s.decisiveVictories[1]}}};
    int16_t y = kFirstRowY;
    for (const auto& t : tallies) {
        PrintAt(kLabelX, y, "%s", t.label);
        PrintAt(kValueX, y, "%d / %d", t.tally[0], t.tally[1]);
        y = int16_t(y + kTallyStep);
    }
    PrintAt(kLabelX, y, "Battles Fought");
    PrintAt(kValueX, y, "%d", s.battlesFought);
    y = kScoresY;
    for (int side = 0; side < 2; ++side) {
        PrintAt(kLabelX, y, "Campaign Score  [P%d] :", side + 1);
        PrintAt(kValueX, y, "%d", PbemCampaignScore(side));
        y = int16_t(y + kRowStep);
    }
    y = kLastResultsY;
    for (int side = 0; side < 2; ++side) {
        PrintAt(kLabelX, y, "Last Result [P%d] :", side + 1);
        PrintBeforeRightColumn(kResultX, int16_t(y + kRowStep),
                               ResultLevelName(s.resultLevel[side]));
        y = int16_t(y + 2 * kRowStep);
    }
}

void DrawSummary(int final) {
    ShowGraphicsPicture("biglcd11.shp");
    BeginPageText(kTextInk);
    if (final) {
        SetTextInk(kTitleInk);
        PrintBeforeRightColumn(250, 95, "THE PBEM CAMPAIGN IS FINISHED !!");
        PrintAt(259, 105, "Here is your final score:");
        SetTextInk(kTextInk);
    } else {
        PrintAt(268, 95, "PBEM CAMPAIGN SUMMARY");
        const int year = gScenario.year;
        if (year > 99)
            PrintAt(288, 105, "Date: %d/20%.2d\n", gScenario.month, year - 100);
        else
            PrintAt(288, 105, "Date: %d/19%.2d\n", gScenario.month, year);
    }
    PrintBothPlayers();
    if (final) {
        PrintAt(kLabelX, kVerdictY, "Campaign Result");
        PrintBeforeRightColumn(kVerdictX, kVerdictY, PbemCampaignVerdict());
    }
}

} // namespace

void ShowPbemCampaignMessage(int id) {
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    DrawBackground(0);
    CloseButtonMenu(&gMenu);
    ClearActiveMenus();
    ClearMouseClicks();
    ShowGraphicsPicture("biglcd2.shp");
    AddContinueButton();
    DrawMenuPictureSet(ViewRandom(kListPhotoSets), kRightPhotoColumn);
    // The title stands inside the panel's frame, in the button font.
    gCurrentPane = kScreenPane;
    gTextBackground = -1;
    SetCurrentFont(gFontButton);
    SetTextInk(kTitleInk);
    PrintAt(160, 50, "PBEM CAMPAIGN MESSAGE");
    BeginPageText(kTextInk);
    if (id == kPbemSavedInSlot)
        PrintAt(60, 95, "SAVED IN SLOT %d >> now SEND TO OPPONENT!\n", gGameSlot);
    else if (id == kPbemChooseSlot)
        PrintAt(60, 95, "CHOOSE A PBEM SAVE SLOT FOR THIS GAME\n");
    SetDefaultTextColours();
    RefreshDisplay();
    WaitForContinue();
}

int AskPbemCampaignPassword(int side) {
    ClearActiveMenus();
    UpdateMusic();
    ClearMouseClicks();
    ClearButtonHelp();
    StopPaletteCycling();
    BeginMenuPage(240, 90);
    DrawPhotoColumns();
    RefreshDisplay();
    // The prompt takes the password as asterisks and compares its digest
    // with the one the file holds; the typed text is wiped there.
    const bool right = CheckPlayerPassword(side & 1);
    EndMenuPage();
    ClearScreen(0);
    StopMusic();
    return right ? 1 : 0;
}

bool PassPbemPasswordGate(int side) {
    for (int i = 0; i < kPbemPasswordTries; ++i) {
        if (AskPbemCampaignPassword(side)) return true;
        if (!SalIsStarted()) break;
    }
    return false;
}

uint8_t ComputePbemBattlePoints() {
    SetPbemBattlePoints();
    gActiveSide = 1;
    UnitListPanel(true, FirstUnitOfSide(1), false, false, -1);
    const uint8_t result = PurchaseScreen(1);
    gMineBuy2[1] = int16_t(gMineBuy);
    return result;
}

void ShowPbemCampaignSummary(int final) {
    StopPaletteCycling();
    int32_t ox = 0, oy = 0;
    SetupCentredWindows(ox, oy);
    ClearActiveMenus();
    ClearMouseClicks();
    DrawSummary(final);
    AddContinueButton();
    DrawPhotoColumns();
    SetDefaultTextColours();
    WaitForContinue();
}
