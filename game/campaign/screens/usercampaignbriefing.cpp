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
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"

#include <algorithm>
#include <string>

namespace {

constexpr int16_t kPreviousPage = 1;
constexpr int16_t kNextPage = 2;
constexpr int16_t kGoOn = 3;
constexpr int16_t kPreviousFrame = 25, kNextFrame = 30, kCaptionFrame = 20;

struct Briefing {
    std::string path;
    const char* caption;
    bool withExit;
    const char* sheet;
};

// The briefing's own button sheet, or the battle sheet that holds the same
// frames when the installation has none.
const char* BriefingSheet() {
    return UseButtonSheet("mbtopen.shp") ? "mbtopen.shp" : "battle.shp";
}

// Draws the page that starts at `start` with its buttons; the offset of the
// next page, or -1 when the text cannot be shown.
int32_t DrawBriefingPage(const Briefing& b, int32_t start, int page) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    gCurrentPane = kScreenPane;
    ShowGraphicsPicture("biglcd9.shp");
    UseButtonSheet(b.sheet);
    gTextBackground = -1;
    const int32_t next = ShowTextFile(b.path.c_str(), int16_t(ox + 40), int16_t(oy + 40),
                                      int16_t(ox + 580), int16_t(oy + 400), 0, start);
    gCurrentPane = kScreenPane;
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
    AddShapeButton(&gMenu, kGoOn, int16_t(ox + 294), int16_t(oy + 422), gButtonSheet, kCaptionFrame,
                   "%.79s", b.caption ? b.caption : "");
    if (b.withExit)
        AddShapeButton(&gMenu, kEscapeId, int16_t(ox + 294), int16_t(oy + 436), gButtonSheet,
                       kCaptionFrame, "Exit");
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
