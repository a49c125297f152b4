#include "data/screens/resulttexts.h"

#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/input.h"
#include "platform/mempool.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"
#include "platform/toolkit/textviewer.h"

#include <cstdio>
#include <cstring>

const ResultTextFile kResultTexts[5] = {
    {1001, "scenarios/scendd.txt", 15},  {1002, "scenarios/scenmd.txt", 14},
    {1003, "scenarios/scendrw.txt", 11}, {1004, "scenarios/scenmv.txt", 118},
    {1005, "scenarios/scendv.txt", 13},
};
const char* const kCampaignTextSuffixes[4] = {"in", "lo", "mv", "dv"};

namespace {

constexpr int16_t kPreviousPage = 1;
constexpr int16_t kNextPage = 2;
constexpr int16_t kGoOn = 3;
constexpr const char* kSheet = "battle.shp";

// How a text screen looks: its backdrop, text area and the place of its
// caption and Exit buttons.
struct TextScreen {
    const char* path;
    uint8_t colour;
    bool campaign;
    const char* caption;
    bool exitAllowed;
};

// Draws the page that starts at `start` with its buttons; the offset of the
// next page, or -1 when the text cannot be shown.
int32_t DrawTextPage(const TextScreen& screen, int32_t start, bool firstPage) {
    int32_t ox = 0, oy = 0;
    GetScreenOrigin(ox, oy);
    gCurrentPane = 5;
    if (!screen.campaign) ShowGraphicsPicture("BIGLCD9.SHP");
    RequireButtonSheet(kSheet);
    if (GameFileSize(screen.path) <= 0) return -1;
    if (screen.campaign) {
        DrawShapeFrame(gPaneTable[5], gButtonSheet, 287, ox, oy);
        DrawShapeFrame(gPaneTable[5], gButtonSheet, 286, ox + 50, oy + 30);
    }
    const uint8_t savedInk = gTextColourTables[0][9];
    gTextColourTables[0][9] = screen.colour;
    gTextBackground = -1;
    const int16_t left = static_cast<int16_t>(ox + (screen.campaign ? 480 : 40));
    const int16_t top = static_cast<int16_t>(oy + (screen.campaign ? 40 : 80));
    const int32_t next = ShowTextFile(screen.path, left, top, static_cast<int16_t>(ox + 600),
                                      static_cast<int16_t>(oy + 450), 0, start);
    gTextColourTables[0][9] = savedInk;
    if (next < 0) return -1;
    gCurrentPane = 5;
    ShowSoleMenu(&gMenu);
    CreateButtonMenu(&gMenu, static_cast<int16_t>(ox + 110), static_cast<int16_t>(oy + 330), -1,
                     "");
    const int16_t px = static_cast<int16_t>(ox + 590);
    if (!firstPage) {
        DrawShapeFrame(gPaneTable[5], gButtonSheet, 45, px, oy + 430);
        AddShapeButtonFrames(&gMenu, kPreviousPage, px, static_cast<int16_t>(oy + 430),
                             gButtonSheet, 25, 0);
    }
    if (next != kTextEnded) {
        DrawShapeFrame(gPaneTable[5], gButtonSheet, 46, px, oy + 450);
        AddShapeButtonFrames(&gMenu, kNextPage, px, static_cast<int16_t>(oy + 450), gButtonSheet,
                             30, 0);
    }
    const int16_t bx = static_cast<int16_t>(ox + (screen.campaign ? 294 : 150));
    if (screen.caption)
        AddShapeButton(&gMenu, kGoOn, bx, static_cast<int16_t>(oy + 422), gButtonSheet, 20, "%.79s",
                       screen.caption);
    else
        AddShapeButtonFrames(&gMenu, kGoOn, bx, static_cast<int16_t>(oy + 422), gButtonSheet, 20,
                             0);
    // Exit stands just below the caption button, whose frame is 22 rows high
    // (422 to 443): any higher and the two buttons would overlap.
    if (screen.exitAllowed)
        AddTextButtonAt(kEscapeId, bx, static_cast<int16_t>(oy + 446), &gMenu, "Exit");
    return next;
}

// The screen loop. A page is drawn as soon as the player turns to it, so a
// click that arrives with the next serve finds the new page's buttons.
int RunTextScreen(const TextScreen& screen) {
    SetMouseCursor(kCursorArrow);
    StopPaletteCycling();
    CloseButtonMenu(&gMenu);
    // The start of every page seen so far; at most thirty pages are kept.
    int32_t history[kMaxTextPages] = {0};
    int page = 0;
    int result = 1;
    int32_t next = DrawTextPage(screen, 0, true);
    if (next >= 0)
        RunScreenLoop([&](int16_t id) {
            UpdateStatusLine(0, 0);
            if (id == kPreviousPage && page > 0) {
                --page;
                next = DrawTextPage(screen, history[page], page == 0);
            } else if (id == kNextPage && next != kTextEnded && page + 1 < kMaxTextPages) {
                history[++page] = next;
                next = DrawTextPage(screen, history[page], false);
            } else if (id == kGoOn) {
                result = 1;
                return false;
            } else if (id == kEscapeId && screen.exitAllowed) {
                result = 0;
                return false;
            }
            RefreshDisplay();
            return next >= 0;
        });
    ClearMouseClicks();
    CloseButtonMenu(&gMenu);
    return result;
}

// A character that may stand in a file name: printable, not a blank and
// not a path separator.
bool PlainNameCharacter(int c) {
    return c > ' ' && c < 127 && c != '/' && c != '\\' && c != ':';
}

} // namespace

int ShowBattleResultText(int16_t code) {
    for (const ResultTextFile& r : kResultTexts)
        if (r.code == code) return RunTextScreen({r.path, r.colour, false, nullptr, false});
    return 1;
}

bool CampaignTextPath(int16_t kind, int16_t location, int16_t suffix, char* out, unsigned size) {
    if (suffix < 0 || suffix > 3 || !out) return false;
    const int k = 64 + kind, l = 64 + location;
    if (!PlainNameCharacter(k) || !PlainNameCharacter(l)) return false;
    const int n =
        std::snprintf(out, size, "campaigns/camp%c%c%s.txt", k, l, kCampaignTextSuffixes[suffix]);
    return n > 0 && static_cast<unsigned>(n) < size;
}

int ShowCampaignText(int16_t kind, int16_t location, int16_t suffix, const char* caption,
                     int exitAllowed) {
    char path[64];
    if (!CampaignTextPath(kind, location, suffix, path, sizeof path)) return 1;
    if (GameFileSize(path) <= 0) return 1;
    return RunTextScreen({path, 11, true, caption ? caption : "", exitAllowed != 0});
}
