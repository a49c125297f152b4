/*
 * Draws the picture-and-armour panels for a unit or for a row of the unit type table, plus single
 * action icons. Each panel turns an icon into a pair of sprite numbers, draws hull and turret
 * through DrawIconParts and prints the sloped armour figures around them. The two type panels read
 * their row from gOobImage and print before drawing; the unit panel reads gUnit and draws first,
 * because a failed picture suppresses its figures. Panel pictures go to the pane gCurrentPane
 * names, so it has to be set beforehand.
 */
#include "platform/mapview/unitpanel.h"

#include "common/oobfile.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/adh.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"

// Nonzero makes both type panels print the icon number as well; in DrawOobUnitIconPanel it also
// selects full-size pictures where half size is otherwise used.
uint8_t gPreviewLargePanel = 0;

namespace {

constexpr int kPlainTable = 0;
constexpr int kLabelTable = 3;

enum class Size { Full, Half };

// Offsets are relative to the panel's x and y.
struct PanelParts {
    int hullX, hullY, turretX, turretY;
    Size parts;      // hull and turret
    Size repeatHull; // the hull again in the turret's place
    bool repeat;     // whether a missing turret shows the hull again
};

// Null when gCurrentPane is outside the pane table, so the table is never indexed out of range.
const GfxPane* CurrentPane() {
    return gCurrentPane >= 0 && gCurrentPane < kPaneCount ? gPaneTable[gCurrentPane] : nullptr;
}

// The archive must already be loaded and in range, as DrawIconParts checks. Frames count from 1
// here. Half size goes through the shared gScreenWorkBuffer.
void DrawPart(int archive, int frame, int x, int y, Size size) {
    const GfxShape shape = ShapeOfBlock(gIconShapes[archive]);
    if (size == Size::Full)
        GfxDrawFrame(CurrentPane(), shape, frame, x, y);
    else
        GfxDrawFrameScaled(CurrentPane(), shape, frame, x, y, gScreenWorkBuffer, 0, kPanelHalfScale,
                           kPanelHalfScale, 0);
}

// Hull and turret of the sprites; false when the drawing stopped early.
bool DrawIconParts(int x, int y, const int16_t sprite[2], const PanelParts& p) {
    // Stays -1 until a hull has been drawn, so a missing turret can only repeat a hull that is
    // there.
    int hullArchive = -1, hullFrame = 0;
    for (int part = 0; part < 2; ++part) {
        const int v = sprite[part];
        const int px = x + (part == 0 ? p.hullX : p.turretX);
        const int py = y + (part == 0 ? p.hullY : p.turretY);
        if (v >= 0) {
            // A sprite number packs archive * 100 + frame, with the frame counted from 0: 1234 is
            // archive 12, frame 34, drawn as frame 35. A negative number means the part is absent,
            // which is no failure.
            const int a = v / 100, f = v % 100;
            // The range test has to precede the load and the table lookup, both of which use the
            // archive number as an index.
            if (a >= kIconHandles || !AdhLoad(gIconGroup, a) || !gIconShapes[a]) return false;
            if (GfxShapeFrameCount(ShapeOfBlock(gIconShapes[a])) <= f) return false;
            DrawPart(a, f + 1, px, py, p.parts);
            if (part == 0) {
                hullArchive = a;
                hullFrame = f + 1;
            }
        } else if (part == 1 && hullArchive >= 0 && p.repeat) {
            DrawPart(hullArchive, hullFrame, px, py, p.repeatHull);
        }
    }
    return true;
}

// Slope raises the printed figure: 8 at 60 degrees shows as 16, while slope 0 leaves it flat.
int Sloped(int armour, int slope) {
    return SlopedArmourThickness(armour, slope);
}

// Turret figures take the label colours when there is no top armour, the plain ones otherwise.
const uint8_t* TurretTable(bool hasTop) {
    return gTextColourTables[hasTop ? kPlainTable : kLabelTable];
}

bool ValidRow(int row) {
    return row >= 0 && row < zr::kOobUnitTypes;
}

} // namespace

void DrawActionIcon(int pane, int frame, uint8_t present) {
    if (pane < 0 || pane >= kPaneCount) return;
    DrawShapeFrame(gPaneTable[pane], gShapeActMenu, frame, 0, 0);
    // Without the flag the icon is drawn into the pane but no display refresh is requested here.
    if (present) RefreshDisplayFor(pane);
}

int OobRowSeasonIcon(int row) {
    if (!ValidRow(row)) return -1;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, row);
    return SeasonIcon(u.icon, u.winterIcon, u.desertIcon);
}

void DrawOobUnitIconPanel(int x, int y, int16_t row) {
    if (!ValidRow(row)) return;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, row);
    const int icon = OobRowSeasonIcon(row);
    const bool aircraft = UnitClassMobility[u.unitClass] == kMobAir;
    const uint8_t* a = u.armour;
    const int8_t* s = u.slope;
    if (gPreviewLargePanel) PrintAt(x + 42, y + 150, "Icon %d    ", icon);
    if (aircraft) {
        // An aircraft's side figure is its side armour laid flat (slope 0),
        // not sloped by the front's slope byte.
        PrintAt(x + 115, y + 87, "( %d )", Sloped(a[1], 0));
    } else {
        // Entry 6 is the top armour; here it only picks the colours and is not printed.
        const uint8_t* turret = TurretTable(a[6] != 0);
        PrintAt(x + 85, y + 87, "%d", Sloped(a[0], s[0]));
        PrintAt(x + 41, y + 70, "%d", Sloped(a[1], s[1]));
        PrintAt(x + 41, y + 104, "%d", Sloped(a[1], s[1]));
        PrintAt(x, y + 87, "%d", Sloped(a[2], s[2]));
        PrintInWindow(x + 85, y + 17, turret, "%d", Sloped(a[3], s[3]));
        PrintInWindow(x + 41, y, turret, "%d", Sloped(a[4], s[4]));
        PrintInWindow(x + 41, y + 34, turret, "%d", Sloped(a[4], s[4]));
        PrintInWindow(x, y + 17, turret, "%d", Sloped(a[5], s[5]));
    }
    // Printed for both kinds: an aircraft's only front figure, a ground unit's second one.
    PrintAt(x + 100, y + 87, "%d", Sloped(a[0], s[0]));
    int16_t sprite[2];
    IconSprites(icon, sprite);
    // Aircraft use this size for both parts; ground units only for a hull repeated in place of a
    // turret.
    const Size large = gPreviewLargePanel ? Size::Full : Size::Half;
    if (aircraft)
        DrawIconParts(x, y, sprite, {45, 91, 45, 21, large, large, false});
    else
        DrawIconParts(x, y, sprite, {45, 91, 45, 21, Size::Full, large, true});
}

void DrawOobUnitArmourPanel(int x, int y, int16_t row) {
    if (!ValidRow(row)) return;
    const zr::OobUnitType u = zr::ReadOobUnitType(gOobImage, row);
    const int icon = OobRowSeasonIcon(row);
    const uint8_t* a = u.armour;
    const int8_t* s = u.slope;
    const uint8_t* turret = TurretTable(a[6] != 0);
    if (gPreviewLargePanel) PrintAt(x + 80, y + 50, "Icon %d    ", icon);
    PrintAt(x + 75, y + 12, "%d", Sloped(a[0], s[0]));
    PrintAt(x + 41, y - 5, "%d", Sloped(a[1], s[1]));
    PrintAt(x + 41, y + 39, "%d", Sloped(a[1], s[1]));
    PrintAt(x, y + 17, "%d", Sloped(a[2], s[2]));
    PrintInWindow(x + 195, y + 12, turret, "%d", Sloped(a[3], s[3]));
    PrintInWindow(x + 154, y - 5, turret, "%d", Sloped(a[4], s[4]));
    PrintInWindow(x + 154, y + 39, turret, "%d", Sloped(a[4], s[4]));
    PrintInWindow(x + 120, y + 18, turret, "%d", Sloped(a[5], s[5]));
    int16_t sprite[2];
    IconSprites(icon, sprite);
    DrawIconParts(x, y, sprite, {45, 21, 155, 21, Size::Full, Size::Half, true});
}

void DrawUnitIconPanel(int x, int y, int16_t unit, uint8_t fromLocation, int16_t kind) {
    if (unit < 0 || unit >= kMaxUnits) return;
    const UnitRecord& r = gUnit[unit];
    int16_t sprite[2];
    // Either the sprites the unit's map location holds now, or those worked out afresh from its
    // season icon.
    if (fromLocation) {
        const ObjectLocation& l = LocationOf(unit);
        sprite[0] = l.sprite[0];
        sprite[1] = l.sprite[1];
    } else {
        IconSprites(SeasonIconOf(unit), sprite);
    }
    const Size parts = r.airborne ? Size::Half : Size::Full;
    // A turret that fails to load also ends the panel here, with the hull already drawn.
    if (!DrawIconParts(x, y, sprite, {45, 24, 155, 24, parts, Size::Half, true})) return;
    const int k = kind == 0 ? 1 : 3; // AP, else HEAT
    // Nine locations share six slopes: 1 and 2 both use slope 1, 5 and 6 both use slope 4, and the
    // top, location 8, is printed unsloped.
    auto armour = [&](int location) { return int(r.armour[location][k]); };
    const uint8_t* s = r.slope;
    const uint8_t* turret = TurretTable(r.armour[kArmourLocations - 1][1] != 0);
    PrintAt(x + 85, y + 20, "%d", Sloped(armour(0), s[0]));
    PrintAt(x + 41, y, "%d", Sloped(armour(2), s[1]));
    PrintAt(x + 41, y + 39, "%d", Sloped(armour(1), s[1]));
    PrintAt(x, y + 20, "%d", Sloped(armour(3), s[2]));
    PrintInWindow(x + 195, y + 20, turret, "%d", Sloped(armour(4), s[3]));
    PrintInWindow(x + 154, y, turret, "%d", Sloped(armour(6), s[4]));
    PrintInWindow(x + 154, y + 39, turret, "%d", Sloped(armour(5), s[4]));
    PrintInWindow(x + 125, y + 20, turret, "%d", Sloped(armour(7), s[5]));
    PrintInWindow(x + 174, y + 49, turret, "Top %d", armour(kArmourLocations - 1));
}
