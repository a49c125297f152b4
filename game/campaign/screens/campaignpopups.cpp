/*
 * Draws two framed boxes over the map pane, one for a leader and one for a unit. Each function
 * checks its arguments and the pane, clears its box, prints the text and presents the back buffer.
 * The text flows through the shared cursor: a line end moves gTextCursorY down, the next print
 * starts there, and BoxMargin holds gLeftMargin at the box's column until the function returns.
 */
#include "campaign/screens/campaignpopups.h"

#include "campaign/rules/leaderpopup.h"
#include "campaign/rules/unitimproves.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/leadernames.h"
#include "data/unitrecord.h"
#include "orders/screens/unitpanels.h"
#include "platform/framebuffer.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/unitpanel.h"
#include "platform/text.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

namespace {

constexpr uint8_t kFrameInk = 14;
constexpr uint8_t kTitleInk = 14;
constexpr uint8_t kTextInk = 13;

struct Box {
    int x0, y0, x1, y1;
};
// Text starts 8 inside the left edge, at 208 and 168. A box that moves needs its print columns and
// margin moved with it.
constexpr Box kLeaderBox{200, 30, 340, 190};
constexpr Box kUnitBox{160, 30, 450, 190};

// While it lives, a line end in a text starts the next line at the box's
// text column.
class BoxMargin {
  public:
    explicit BoxMargin(int x) : saved_(gLeftMargin) { gLeftMargin = int16_t(x); }
    ~BoxMargin() { gLeftMargin = saved_; }
    // A copy would write the saved margin back a second time, perhaps while another box is still
    // printing.
    BoxMargin(const BoxMargin&) = delete;
    BoxMargin& operator=(const BoxMargin&) = delete;

  private:
    int16_t saved_;
};

// A black box over the map, framed.
void ClearFramedBox(const Box& b) {
    ClearPaneRect(gMapPane, b.x0, b.y0, b.x1, b.y1);
    FrameRect(MapPane(), b.x0, b.y0, b.x1, b.y1, kFrameInk);
}

// A label at x and its value at x 310 on the label's line; the value's line
// end moves the cursor down.
void PrintRating(const char* label, int value) {
    const int y = gTextCursorY;
    PrintAt(208, y, "%s", label);
    PrintAt(310, y, " %d\n", value);
}

} // namespace

// Draws over the map as it stands, without a redraw. A number that is no leader slot, or a missing
// map pane, leaves the screen untouched.
void DrawLeaderPromotedPopup(int leader, int formation, int unit) {
    if (!IsLeaderSlot(leader) || !MapPane()) return;
    const LeaderRecord& l = gLeader[leader];
    ClearFramedBox(kLeaderBox);
    const MapTextStyle style(kTitleInk, gFontValue);
    const BoxMargin margin(208);
    PrintAt(208, 40, "LEADER PROMOTED\n");
    SetTextInk(kTextInk);
    PrintAt(208, gTextCursorY, "Leader %u\n", unsigned(leader));
    PrintAt(208, gTextCursorY, "%s %.15s\n\n", RankTitleOf(l), l.name);
    PrintRating("Rally", l.rally);
    PrintRating("Inf Command", l.infantryCommand);
    PrintRating("Art Command", l.artilleryCommand);
    PrintRating("Arm Command", l.armourCommand);
    PrintRating("Kills", l.kills);
    PrintAtCursor("\n");
    // A negative number, or one from kLeaderPopupFormation up, names no single unit, so the
    // formation line is printed. The test also keeps such numbers from indexing gUnit.
    if (unit >= 0 && unit < kLeaderPopupFormation)
        PrintAt(208, gTextCursorY, "Unit %s%d", FormationLetters(formation),
                gUnit[unit].formPosition);
    else
        PrintAt(208, gTextCursorY, "Formation %s", FormationLetters(formation));
    PresentBackBuffer();
}

void DrawUnitImprovesPopup(int unit, int band) {
    static constexpr const char* kBandLines[4] = {
        "and is a green unit\n", "and is an average unit\n", "and is veteran unit\n",
        "and is an elite unit\n"};
    // Both numbers are used as indexes below, so a bad one returns before the map is redrawn.
    if (unit < 0 || unit >= kMaxUnits || band < kBandGreen || band > kBandElite) return;
    // Puts the map back first, so nothing drawn there earlier shows around the new box. The pane
    // is fetched after it.
    RedrawMap(0, 0);
    const GfxPane* pane = MapPane();
    if (!pane) return;
    const UnitRecord& u = gUnit[unit];
    ClearFramedBox(kUnitBox);
    const MapTextStyle style(kTextInk, gFontValue);
    const BoxMargin margin(168);
    PrintAt(168, 40, "%s%d> %.15s improves\n\n", FormationLetters(u.formation), u.formPosition,
            u.name);
    PrintAt(168, gTextCursorY, "%s", kBandLines[band]);
    // Kills are kept with the leader and not with the unit, so a unit without a leader shows 0.
    const int kills = IsLeaderSlot(u.leader) ? gLeader[u.leader].kills : 0;
    PrintAt(168, gTextCursorY, "\nExperience : %d    Kills : %d\n\n", u.experience, kills);
    // A unit that is destroyed or off the map gets the text and badge but no icon panel.
    if (u.status != kStatusDestroyed && u.offMapClass == 0)
        DrawUnitIconPanel(168, gTextCursorY, int16_t(unit), 0, 0);
    // The badge follows the band passed in, as the text line does, and not the experience in the
    // unit's record.
    DrawShapeFrame(pane, gShapeActMenu, ExperienceBadgeFrame(ExperienceBand(band)), 380, 40);
    PresentBackBuffer();
}
