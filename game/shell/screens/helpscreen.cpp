/*
 * Shows a text file page by page, either as the help screen with its topic buttons or as the
 * formation information screen. Both public functions fill a PagedScreen and hand it to
 * RunPagedScreen, which owns the loop until EXIT. DrawPagedScreen draws the page at the history's
 * current start and returns where the next one begins; the handler keeps that offset for the MORE
 * button. Each choice therefore changes the history or the topic first, then draws, and the draw
 * renews the offset.
 */
#include "shell/screens/helpscreen.h"

#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"
#include "shell/core/helptexts.h"
#include "shell/screens/shellscreens.h"

#include <string>

namespace {

// These ids must stay clear of 100 to 100 + kHelpTopics - 1, which the handler takes for topic
// buttons.
constexpr int16_t kBeginningId = 700;
constexpr int16_t kMoreId = 701;
constexpr int16_t kPreviousId = 702;
constexpr int16_t kExitId = 999;
// This frame serves the paging buttons along the foot of the help screen; the right-hand column of
// both screens uses kCommandFrame.
constexpr int16_t kPageFrame = 253;
constexpr int16_t kCommandFrame = 8;

// One of the two paged screens: what it shows and where its buttons stand.
struct PagedScreen {
    bool help;        // the HELP screen, else the formation information screen
    // Read only when help is set. It must change together with path, since the title is drawn from
    // the topic and the text from the path.
    int topic;        // the help topic
    std::string path; // the text shown
};

void AddPageButton(int16_t id, int16_t x, int16_t y, int16_t frame, const char* caption,
                   const char* help) {
    AddShapeButton(&gMenu, id, x, y, gButtonSheet, frame, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

// Draws the page that starts at the history's current start; returns where
// the next page starts (-1 when the text cannot be read).
int32_t DrawPagedScreen(const PagedScreen& s, const PageHistory& history) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    // For the formation screen the origin set here replaces the one just read, and the text box
    // below is placed by it.
    if (!s.help) SetupCentredWindows(ox, oy);
    DrawBackground(0);
    ShowGraphicsPicture(s.help ? "BIGLCD5.Shp" : "BIGLCD7.SHP");
    RequireButtonSheet("battle.shp");
    gTextBackground = -1;
    ClearButtonHelp();
    SetPageStatusPane();
    gCurrentPane = 5;
    ShowSoleMenu(&gMenu);
    // The minimum width is a global, so it is raised only while this menu is created and then goes
    // back to 0.
    if (!s.help) gMinButtonWidth = 100;
    CreateButtonMenu(&gMenu, 110, 330, -1, "");
    gMinButtonWidth = 0;

    if (s.help) {
        const HelpTopic& t = kHelpTopicTable[s.topic];
        SetCurrentFont(gFontButton);
        SetTextInk(14);
        PrintAt(t.titleX, 45, "%s", t.title);
        SetCurrentFont(GameFont(kFontZr9));
        SetTextInk(11);
    } else {
        SetCurrentFont(gFontValue);
        SetTextInk(10);
    }
    // The box is given in screen positions, hence the added origin. Help text must end at 420,
    // where its paging buttons stand; the formation buttons are all at x 450, right of the box, so
    // that text may run to 430.
    const int32_t next =
        ShowTextFile(s.path.c_str(), int16_t(ox + 40), int16_t(oy + 40), int16_t(ox + 430),
                     int16_t(oy + (s.help ? 420 : 430)), 0, history.current);
    // The pane, font and ink are set again after the text, so that the captions below do not take
    // the font of the page.
    gCurrentPane = 5;
    SetCurrentFont(gFontButton);
    SetTextInk(10);
    const bool beginning = history.ShowsBeginning();
    const bool more = PageHistory::ShowsMore(next);
    if (s.help) {
        // BEGINNING and PREVIOUS come and go together, and each button has a fixed place, so MORE
        // stays at x 315 when they are absent.
        if (beginning) {
            AddPageButton(kBeginningId, 55, 420, kPageFrame, "BEGINNING",
                          "Show text from the start");
            AddPageButton(kPreviousId, 185, 420, kPageFrame, "PREVIOUS",
                          "Go back to the last page of text");
        }
        if (more) AddPageButton(kMoreId, 315, 420, kPageFrame, "MORE", "Show more text");
        // The order down the column comes from kHelpButtonOrder, not from the table itself. Rows
        // are 40 apart, so k = 3 stands at y 195.
        for (int k = 0; k < kHelpTopics; ++k) {
            const HelpTopic& t = kHelpTopicTable[kHelpButtonOrder[k]];
            AddPageButton(int16_t(t.buttonId), 450, int16_t(75 + 40 * k), kCommandFrame,
                          t.buttonText, t.buttonHelp);
        }
        AddPageButton(kExitId, 450, 420, kCommandFrame, "EXIT", "Exit the help screen");
    } else {
        AddPageButton(kExitId, 450, 40, kCommandFrame, "EXIT",
                      "Exit the formation information screen");
        if (more) AddPageButton(kMoreId, 450, 75, kCommandFrame, "MORE", "Show more text");
        if (beginning) {
            AddPageButton(kBeginningId, 450, 110, kCommandFrame, "BEGINNING",
                          "Show text from the start");
            AddPageButton(kPreviousId, 450, 145, kCommandFrame, "PREVIOUS",
                          "Go back to the last page of text");
        }
    }
    // The status line is drawn again by the loop.
    gShownHelpId = -1;
    gLastPointerX = gLastPointerY = -1;
    PresentBackBuffer();
    return next;
}

// The screen is taken by value, because choosing another topic rewrites its topic and path.
void RunPagedScreen(PagedScreen s) {
    ClearActiveMenus();
    ClearMouseClicks();
    gFreshClick.armed = 0;
    ClearButtonHelp();
    // The history of a long text is kept off the stack.
    static PageHistory history;
    // The static history still holds the pages of the last run, so it must be reset before the
    // first draw reads its current start.
    history.Beginning();
    int32_t next = DrawPagedScreen(s, history);
    RunScreenLoop([] { SetCurrentFont(gFontValue); },
                  [&](int16_t id) {
                      if (id == kExitId) return false;
                      // Any id but -1 redraws the page, even one that matches no branch below.
                      bool redraw = id != -1;
                      if (id == kBeginningId) {
                          history.Beginning();
                      } else if (id == kMoreId) {
                          // Here next is still the offset returned by the draw of the page on
                          // show; the redraw below replaces it.
                          history.More(next);
                      } else if (id == kPreviousId) {
                          history.Previous();
                      } else if (s.help && id >= 100 && id < 100 + kHelpTopics) {
                          // The topic is looked up by its button id, so the table need not be in
                          // id order.
                          for (int t = 0; t < kHelpTopics; ++t)
                              if (kHelpTopicTable[t].buttonId == id) {
                                  s.topic = t;
                                  s.path = HelpFilePath(t);
                              }
                          // Offsets into the old topic's file mean nothing in the new one, so the
                          // history is told before the redraw.
                          history.NewTopic();
                      }
                      if (redraw) next = DrawPagedScreen(s, history);
                      // The status line after the screen acted: a frame shown before the
                      // redraw would let the next click reach the old menu.
                      UpdateStatusLine(0, 0);
                      RefreshDisplay();
                      return true;
                  });
    // Clicks are cleared on the way out as on the way in, so that the one on EXIT is not left for
    // the screen that called this one.
    CloseButtonMenu(&gMenu);
    ClearMouseClicks();
    gFreshClick.armed = 0;
    ClearActiveMenus();
    gCurrentPane = 5;
}

} // namespace

void ShowHelpScreen(int topic) {
    // A topic outside the table falls back to the first, as it is used as an index into
    // kHelpTopicTable.
    if (topic < 0 || topic >= kHelpTopics) topic = 0;
    RunPagedScreen({true, topic, HelpFilePath(topic)});
}

void ShowFormationInfoText(int nation, int formation) {
    // The topic 0 is only a filler, which is not read while help is false.
    RunPagedScreen({false, 0, FormationTextPath(nation, formation)});
}
