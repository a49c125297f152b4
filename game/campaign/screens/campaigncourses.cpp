// The generated, long and user campaigns as the main menu starts or resumes
// them: their courses answered by the screens.
#include "campaign/screens/generatedcampaign.h"
#include "campaign/screens/longcampaign.h"
#include "campaign/screens/screencampaignanswers.h"
#include "campaign/screens/usercampaign.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/statusline.h"

void RunGeneratedCampaign() {
    ScreenCampaignAnswers answers;
    RunGeneratedCampaign(answers);
}

void StartGeneratedCampaign() {
    ScreenCampaignAnswers answers;
    StartGeneratedCampaign(answers);
}

void StartLongCampaign() {
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    UseButtonSheet("batbut.shp");
    ScreenCampaignAnswers answers;
    StartLongCampaign(answers);
    ClearMouseClicks();
    ClearActiveMenus();
}

void RunLongCampaign() {
    ScreenCampaignAnswers answers;
    RunLongCampaign(answers);
}

void StartUserCampaign(int slot) {
    ScreenCampaignAnswers answers;
    StartUserCampaign(answers, slot);
}

void RunUserCampaign(int slot) {
    ScreenCampaignAnswers answers;
    RunUserCampaign(answers, slot);
}
