#include "campaign/screens/choosefront.h"

#include "battle/rules/nationicons.h"
#include "battle/screens/battlemenupage.h"
#include "campaign/rules/longfronts.h"
#include "campaign/rules/longpickers.h"
#include "data/nations.h"
#include "data/scenario.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mempool.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "shell/screens/picturehelpers.h"
#include "shell/screens/preferencesscreen.h"
#include "shell/screens/shellscreens.h"

#include <algorithm>

namespace {

enum : int16_t {
    kPreferencesId = 197,
    kContinueId = 199,
    kFlagId = 1000,
    kEuropeId = 1200,
    kAsiaId = 1201,
};

// The screen's own button sheet: a zone button (frames 10..14) and the
// lamp of a front button (frames 15..19), each in its five states.
constexpr const char* kFrontSheet = "frontbut.shp";
constexpr int16_t kZoneButtonFrame = 10;
constexpr int16_t kFrontButtonFrame = 15;

// The theatre maps of the picture folder.
constexpr int32_t kAsiaMap = 500;
constexpr int32_t kEuropeMap = 501;

constexpr int16_t kZoneButtonX = 336;
constexpr int16_t kFrontButtonX = 179;
// The top row of the frame round the backdrop's display.
constexpr int kDisplayFrameTop = 40;

struct FrontScreen {
    FrontChoice c;
    void* sheet = nullptr;
    bool redraw = true;
    bool done = false;
};

// A front button: its lamp, lit while the front is chosen, and its name to
// the left, which a click takes as well.
void AddFrontButton(const FrontScreen& s, int16_t id, int16_t y, const char* name, bool chosen) {
    if (!AddShapeButtonFrames(&gMenu, id, kFrontButtonX, y, s.sheet, kFrontButtonFrame, 0)) return;
    if (chosen) SetButtonStyle(&gMenu, id, kButtonSelected);
    RedrawButton(&gMenu, id, 0);
    SetCurrentFont(gFontButton);
    const int16_t left = int16_t(kFrontButtonX - 8 - TextWidth(name));
    SetTextInk(0);
    PrintAt(left, y + 2, "%s", name);
    AddHotArea(&gMenu, id, int16_t(left - 2), y, kFrontButtonX, int16_t(y + 16));
}

void DrawZoneButtons(const FrontScreen& s) {
    SetCurrentFont(gFontButton);
    for (int i = 0; i < s.c.buttonCount; ++i) {
        const ZoneButton& b = s.c.buttons[i];
        if (!AddShapeButton(&gMenu, b.zone, kZoneButtonX, b.y, s.sheet, kZoneButtonFrame, "%s",
                            b.caption))
            continue;
        SetButtonCallback(&gMenu, b.zone, SetCaptionColours4);
        SetButtonHelp(b.zone, "Fight the next battle in %s", b.caption);
        if (b.zone == s.c.zone) {
            SetButtonStyle(&gMenu, b.zone, kButtonSelected);
            RedrawButton(&gMenu, b.zone, 0);
        }
    }
}

void Draw(FrontScreen& s) {
    StoreFrontChoice(s.c);
    BeginMenuPage(110, 330, "biglcd7.shp");
    DrawPictureFitted(s.c.front == kAsiaFront ? kAsiaMap : kEuropeMap, 60, 50);
    gCurrentPane = kScreenPane;

    // The date stands on the steel above the display, its letters clear of
    // the display's frame.
    SetCurrentFont(gFontValue);
    SetTextInk(0);
    const int dateTop = std::min(35, kDisplayFrameTop - GfxFontLineHeight(gCurrentFont));
    PrintAt(450, dateTop, "Current Date : %d/19%.2d", s.c.month, s.c.year % 100);
    SetCurrentFont(gFontLabel);
    SetTextInk(14);
    PrintAt(400, 60, "CHOOSE FRONT");
    AddShapeButtonFrames(&gMenu, kFlagId, 340, 60, gButtonSheet,
                         int16_t(NationIconIndex(s.c.nation, 1)), 0);
    SetButtonHelp(kFlagId, "%s", NationNameOrUnused(s.c.nation));

    // The front buttons stand on the steel between the display (its frame
    // at row 314) and the strip below (its frame at row 376); CONTINUE
    // stands in the strip, clear of its frame.
    if (s.c.europe) AddFrontButton(s, kEuropeId, 326, "Europe", s.c.front == kEuropeFront);
    if (s.c.asia) AddFrontButton(s, kAsiaId, 354, "Asia", s.c.front == kAsiaFront);
    PrintZoneName(s.c.zone);
    DrawZoneButtons(s);

    SetCurrentFont(gFontButton);
    struct Command {
        int16_t id, y;
        const char* caption;
        const char* help;
    } commands[2] = {{kPreferencesId, 340, "PREFERENCES", "Go to the Preference Menu"},
                     {kContinueId, 390, "CONTINUE", "Start this campaign"}};
    for (const Command& c : commands) {
        AddShapeButton(&gMenu, c.id, 440, c.y, gButtonSheet, 8, "%s", c.caption);
        SetButtonCallback(&gMenu, c.id, SetCaptionColours4);
        SetButtonHelp(c.id, "%s", c.help);
    }
    SetDefaultTextColours();
    RefreshDisplayFor(kScreenPane);
    s.redraw = false;
}

void Act(FrontScreen& s, int16_t id) {
    if (id >= 1 && id <= 10) {
        s.c.zone = id;
    } else if (id == kEuropeId || id == kAsiaId) {
        s.c.front = id == kEuropeId ? kEuropeFront : kAsiaFront;
    } else if (id == kPreferencesId) {
        PreferencesScreen(1, 1);
        DrawBackground(0);
    } else if (id == kContinueId) {
        StoreFrontChoice(s.c);
        s.done = true;
        return;
    } else {
        return;
    }
    SettleFrontChoice(s.c);
    s.redraw = true;
}

} // namespace

int ChooseFrontScreen() {
    ClearActiveMenus();
    ClearMouseClicks();
    ClearButtonHelp();
    FrontScreen s;
    s.c = OpenFrontChoiceFromScenario();
    StoreFrontChoice(s.c);
    s.sheet = LoadGraphicsShape(kFrontSheet);
    RunPageLoop(s, Draw, Act);
    if (s.sheet) PoolFree(s.sheet);
    DrawBackground(0);
    return gScenario.longCampaignFront;
}

void PrintZoneName(int zone) {
    SetCurrentFont(gFontLabel);
    SetTextInk(13);
    PrintCentred(420, 80, 468, 104, "%s", ZoneName(zone));
}
