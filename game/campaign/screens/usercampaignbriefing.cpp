// ShowCampaignBriefing: a user campaign's own text of a node before its
// battle or after its result, paged on the briefing screen.
#include "campaign/rules/usercampaignplay.h"
#include "campaign/screens/usercampaign.h"
#include "data/screens/resulttexts.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>
#include <string>

namespace {

constexpr int16_t kPreviousPage = 1;
constexpr int16_t kNextPage = 2;
constexpr int16_t kGoOn = 3;
constexpr int16_t kPreviousFrame = 25, kNextFrame = 30;

// Where the caption and Exit buttons stand and their frame: the briefing
// sheet's small buttons one above the other, or the battle sheet's plain
// captioned buttons side by side.
struct BriefingButtons {
    const char* sheet;
    int16_t frame, captionX, captionY, exitX, exitY;
};
constexpr BriefingButtons kBriefingSheet{"mbtopen.shp", 20, 294, 422, 294, 436};
constexpr BriefingButtons kBattleSheet{"battle.shp", 8, 175, 415, 315, 415};

struct Briefing {
    std::string path;
    const char* caption;
    bool withExit;
    const BriefingButtons* buttons;
};

// The briefing's own button sheet, or the battle sheet when the
// installation has none; without either there is no button to go on with.
const BriefingButtons* BriefingSheet() {
    if (UseButtonSheet(kBriefingSheet.sheet)) return &kBriefingSheet;
    RequireButtonSheet(kBattleSheet.sheet);
    return &kBattleSheet;
}

// Draws the page that starts at `start` with its buttons; the offset of the
// next page, or -1 when the text cannot be shown.
int32_t DrawBriefingPage(const Briefing& b, int32_t start, int page) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    gCurrentPane = kScreenPane;
    ShowGraphicsPicture("biglcd9.shp");
    UseButtonSheet(b.buttons->sheet);
    gTextBackground = -1;
    // The same face and ink as a scenario's briefing, whatever the battle
    // before left set.
    SetCurrentFont(gFontValue);
    SetTextInk(13);
    const int32_t next = ShowTextFile(b.path.c_str(), int16_t(ox + 40), int16_t(oy + 40),
                                      int16_t(ox + 580), int16_t(oy + 400), 0, start);
    gCurrentPane = kScreenPane;
    SetCurrentFont(gFontButton);
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, int16_t(ox + 110), int16_t(oy + 330), -1, "");
    if (next >= 0) {
        if (page > 0)
            AddShapeButtonFrames(&gMenu, kPreviousPage, int16_t(ox + 540), int16_t(oy + 415),
                                 gButtonSheet, kPreviousFrame, 0);
        if (next != kTextEnded)
            AddShapeButtonFrames(&gMenu, kNextPage, int16_t(ox + 540), int16_t(oy + 435),
                                 gButtonSheet, kNextFrame, 0);
    }
    const BriefingButtons& k = *b.buttons;
    AddShapeButton(&gMenu, kGoOn, int16_t(ox + k.captionX), int16_t(oy + k.captionY), gButtonSheet,
                   k.frame, "%.79s", b.caption ? b.caption : "");
    if (b.withExit)
        AddShapeButton(&gMenu, kEscapeId, int16_t(ox + k.exitX), int16_t(oy + k.exitY),
                       gButtonSheet, k.frame, "Exit");
    UpdateStatusLine(0, 0);
    PresentBackBuffer();
    return next;
}

} // namespace

int ShowCampaignBriefing(int slot, int node, int kind, const char* caption, int withExit) {
    StopPaletteCycling();
    CloseButtonMenu(&gMenu);
    int result = withExit ? 0 : 1;
    const std::string path = UserCampaignBriefingToShow(slot, node, std::clamp(kind, 0, 5));
    if (path.empty()) return 1;
    const Briefing b{path, caption, withExit != 0, BriefingSheet()};
    SetMouseCursor(kCursorArrow);
    // The start of every page seen so far; at most thirty pages are kept.
    int32_t starts[kMaxTextPages] = {0};
    int page = 0;
    int32_t next = DrawBriefingPage(b, 0, page);
    RunScreenLoop([&](int16_t id) {
        if (id == kPreviousPage && page > 0) {
            --page;
            next = DrawBriefingPage(b, starts[page], page);
        } else if (id == kNextPage && next >= 0 && next != kTextEnded && page + 1 < kMaxTextPages) {
            starts[++page] = next;
            next = DrawBriefingPage(b, starts[page], page);
        } else if (id >= kGoOn) {
            if (id == kGoOn) result = 1;
            return false;
        }
        UpdateStatusLine(0, 0);
        RefreshDisplay();
        return true;
    });
    ClearMouseClicks();
    CloseButtonMenu(&gMenu);
    return result;
}
