#include "platform/mapview/mapunits.h"

#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/adh.h"
#include "platform/filehelpers.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/groundpicture.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapdrawlog.h"
#include "platform/mapview/mapslotwalk.h"
#include "platform/mapview/mapspriteboxes.h"
#include "platform/mapview/maptextinks.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/scaledframes.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

uint8_t gHideWrecks = 0;
bool gMapFullWalks = std::getenv("ZR_MAP_FULL_WALKS") != nullptr;
uint8_t gShowUnitLabels = 1;
int16_t gCurrentFormation = -1;

namespace {

constexpr int kSpritesPerArchive = 100;

// The sprites of the map at the current zoom and their facings, scaled and
// turned once for all the redraws that show them.
ScaledFrames gMapSprites;

// The icon archives whose file was found missing, with the cache's release
// count at that time: the map asks for a unit's archive at every redraw, and
// a missing file costs a search of its folder each time. The game writes no
// icon archives; once the cache releases anything (or starts anew) they are
// looked for again.
bool gIconMissing[kIconHandles] = {};
uint32_t gIconMissingAt[kIconHandles] = {};

GfxShape IconArchive(int archive) {
    if (archive < 0 || archive >= kIconHandles) return {};
    if (gIconMissing[archive] && gIconMissingAt[archive] == AdhReleases()) return {};
    if (!AdhLoad(gIconGroup, archive)) {
        // A file that is there but found no room in the pool is tried again.
        char path[260] = {};
        GraphicsGroupPath(gIconGroup, archive, path);
        gIconMissing[archive] = path[0] != 0 && GameFileSize(path) < 0;
        gIconMissingAt[archive] = AdhReleases();
        return {};
    }
    return ShapeOfArchive(AdhArchive(gIconGroup, archive));
}

// The top-left pixel of view hex (vx, vy) when it lies in the drawing range
// and on the map.
bool ViewHexOrigin(int vx, int vy, int* sx, int* sy) {
    if (vx < -1 || vx > gViewColumns + 1 || vy < -1 || vy > gViewRows + 1) return false;
    int x, y;
    return ViewHexToMap(vx, vy, &x, &y, sx, sy);
}

// Draws a frame scaled by the zoom and centred on (px, py).
void DrawIconFrame(int archive, int frame, int px, int py, int angle, bool mirrored,
                   bool throughTable) {
    const GfxPane* pane = MapPane();
    if (!pane) return;
    const uint8_t* table = throughTable ? GfxSelectedTable() : nullptr;
    const MapSpriteCall call{archive, frame, angle, mirrored, gZoomScale, px, py, table};
    if (MapSpriteMissesPart(call) && !KeptGroundChecked()) return;
    const GfxShape shape = IconArchive(archive);
    const GfxImage* image =
        gMapSprites.Get(shape, frame, angle, mirrored ? -gZoomScale : gZoomScale, gZoomScale);
    if (!image) {
        NoteMapSpriteBox(call, nullptr);
        return;
    }
    const int x = px - image->boxWidth / 2, y = py - image->boxHeight / 2;
    const int left = x + image->x, top = y + image->y;
    const MapPaneBox box{left, top, left + image->width - 1, top + image->height - 1};
    NoteMapSpriteBox(call, &box);
    if (LogMapPicture({3, uint64_t(archive), uint64_t(reinterpret_cast<uintptr_t>(shape.data)),
                       uint64_t(frame), uint64_t(angle), mirrored, uint64_t(gZoomScale),
                       MapLogPoint(x, y), uint64_t(reinterpret_cast<uintptr_t>(table))},
                      box))
        return;
    GfxDrawImage(pane, *image, x, y, table);
}

// How a unit sprite facing a bearing is drawn: its archive and frame, the
// angle it is turned by (tenths of a degree) and whether it is mirrored.
// Pictures face east; one that faces west is mirrored rather than turned
// upside down.
struct UnitSpriteLook {
    int archive, frame, angle;
    bool mirrored;
};
UnitSpriteLook LookOfUnitSprite(int sprite, int facing) {
    UnitSpriteLook look{};
    UnitSpriteFrame(sprite, &look.archive, &look.frame);
    facing = WrapBearing(facing); // games saved by earlier versions may hold 360..376
    look.mirrored = facing > 90 && facing < 270;
    look.angle = (look.mirrored ? facing + 180 : facing) * 10;
    return look;
}

void DrawUnitSpriteAt(int vx, int vy, int sprite, int facing, int k, int n, int dx, int dy,
                      bool throughTable) {
    int sx, sy;
    if (sprite == -1 || !ViewHexOrigin(vx, vy, &sx, &sy)) return;
    int px, py;
    StackPoint(sx, sy, k, n, &px, &py);
    const UnitSpriteLook look = LookOfUnitSprite(sprite, facing);
    DrawIconFrame(look.archive, look.frame, px + dx, py + dy, look.angle, look.mirrored,
                  throughTable);
}

// Widens the box by the pixels that a unit sprite drawn centred on (px, py)
// covers in the map pane.
void CoverSprite(int sprite, int facing, int px, int py, MapLabelBox& box, bool& any) {
    if (sprite == -1) return;
    const UnitSpriteLook look = LookOfUnitSprite(sprite, facing);
    const int scale = look.mirrored ? -gZoomScale : gZoomScale;
    const GfxImage* image =
        gMapSprites.Get(IconArchive(look.archive), look.frame, look.angle, scale, gZoomScale);
    if (!image || image->width <= 0 || image->height <= 0) return;
    const int x0 = px - image->boxWidth / 2 + image->x, y0 = py - image->boxHeight / 2 + image->y;
    const MapLabelBox drawn{x0, y0, x0 + image->width, y0 + image->height};
    if (!any) {
        box = drawn;
        any = true;
        return;
    }
    box = {std::min(box.x0, drawn.x0), std::min(box.y0, drawn.y0), std::max(box.x1, drawn.x1),
           std::max(box.y1, drawn.y1)};
}

bool IsAircraft(int unit) {
    const int c = gUnit[unit].unitClass;
    return c < kUnitClasses && UnitClassMobility[c] == kMobAir;
}

bool IsDestroyed(int unit) {
    return gUnit[unit].status > kStatusAbandoned;
}

int UnitLimit() {
    return gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
}

void DrawObjectAt(int index, int stackIndex, int stackSize, bool bothSprites) {
    const ObjectLocation& loc = LocationOf(index);
    const int vx = loc.x - gViewOriginX, vy = loc.y - gViewOriginY;
    DrawObjectSprite(vx, vy, loc.sprite[0], loc.dir[0], stackIndex, stackSize);
    if (bothSprites) DrawObjectSprite(vx, vy, loc.sprite[1], loc.dir[1], stackIndex, stackSize);
}

void DrawUnitBody(int unit, int stackIndex, int stackSize) {
    const ObjectLocation& loc = LocationOf(unit);
    const int vx = loc.x - gViewOriginX, vy = loc.y - gViewOriginY;
    DrawUnitSprite(vx, vy, loc.sprite[0], gUnit[unit].hullFacing, stackIndex, stackSize);
    DrawUnitSprite(vx, vy, loc.sprite[1], gUnit[unit].turretFacing, stackIndex, stackSize);
}

void DrawUnitShadow(int unit, int stackIndex, int stackSize, int dx, int dy) {
    const ObjectLocation& loc = LocationOf(unit);
    const int vx = loc.x - gViewOriginX, vy = loc.y - gViewOriginY;
    DrawShadowSprite(vx, vy, loc.sprite[0], gUnit[unit].hullFacing, stackIndex, stackSize, dx, dy);
    DrawShadowSprite(vx, vy, loc.sprite[1], gUnit[unit].turretFacing, stackIndex, stackSize, dx,
                     dy);
}

int FormationOfUnit(int unit) {
    return IsUnitSlot(unit) ? gUnit[unit].formation : -1;
}

// Where the unit labels drawn on this drawing of the map stand.
MapLabelBox gLabelPlaces[kMaxUnits];
int gLabelPlaceCount = 0;

bool CoversALabel(const MapLabelBox& b) {
    for (int k = 0; k < gLabelPlaceCount; ++k) {
        const MapLabelBox& o = gLabelPlaces[k];
        if (b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) return true;
    }
    return false;
}

// The object slots DrawMapObjects draws in the redraw under way, for the
// side it drew them for.
struct ObjectList {
    bool known = false;
    int side = -1;
    int originX = 0, originY = 0, columns = 0, rows = 0; // the view they were listed for
    std::vector<int> slots;
};
ObjectList gObjectList;

// The slots of units, their effects, fire markers and ID tags on a hex of
// the drawing range, found once in a redraw (a unit or tag off it draws
// nothing): the passes of a redraw, and the measuring pass and each part of
// a redraw drawn part by part, walk only these, in slot order.
struct ViewSlots {
    bool known = false;
    int originX = 0, originY = 0, columns = 0, rows = 0; // the view they were listed for
    std::vector<int> units, effects, fireMarkers, idTags;
    bool tagsKnown = false; // the tags are listed only when they are shown
};
ViewSlots gViewSlots;

// The hexes of the view's drawing range, one ring beyond the view on each
// side (every slot when the full walks are asked for).
struct DrawingRange {
    int x0 = gViewOriginX - 1, x1 = gViewOriginX + gViewColumns + 1;
    int y0 = gViewOriginY - 1, y1 = gViewOriginY + gViewRows + 1;
    bool all = gMapFullWalks;
    bool Holds(int index) const {
        const ObjectLocation& loc = gLoc[index];
        return loc.x != -1 && (all || (loc.x >= x0 && loc.x <= x1 && loc.y >= y0 && loc.y <= y1));
    }
};

const ViewSlots& SlotsInView() {
    ViewSlots& s = gViewSlots;
    if (s.known && !gMapFullWalks && s.originX == gViewOriginX && s.originY == gViewOriginY &&
        s.columns == gViewColumns && s.rows == gViewRows)
        return s;
    s.units.clear();
    s.effects.clear();
    s.fireMarkers.clear();
    s.tagsKnown = false;
    const DrawingRange range;
    const int n = UnitLimit();
    for (int u = 0; u < n; ++u)
        if (range.Holds(u)) s.units.push_back(u);
    // Most effects and fire markers stand nowhere: their empty slots are
    // passed over by the groups.
    const auto listed = [&range](std::vector<int>& list, int base) {
        return [&range, &list, base](int i) {
            if (range.Holds(i)) list.push_back(i - base);
        };
    };
    ForEachPlacedSlot(kEffectObjectBase, kEffectObjectBase + n,
                      listed(s.effects, kEffectObjectBase));
    ForEachPlacedSlot(kFireMarkerBase, kIdTagBase, listed(s.fireMarkers, 0));
    s.known = true;
    s.originX = gViewOriginX;
    s.originY = gViewOriginY;
    s.columns = gViewColumns;
    s.rows = gViewRows;
    return s;
}

// The units whose ID tags stand on a hex of the drawing range, listed once
// in a redraw with the other slots of the view, and only when the tags are
// shown.
const std::vector<int>& IdTagsInView() {
    SlotsInView();
    ViewSlots& s = gViewSlots;
    if (s.tagsKnown && !gMapFullWalks) return s.idTags;
    s.idTags.clear();
    const DrawingRange range;
    ForEachPlacedSlot(kIdTagBase, kIdTagBase + UnitLimit(), [&](int i) {
        if (range.Holds(i)) s.idTags.push_back(i - kIdTagBase);
    });
    s.tagsKnown = true;
    return s.idTags;
}

} // namespace

GfxFont LabelFont() {
    return gFontFiles[1] ? FontOfBlock(gFontFiles[1]) : gFontLabel;
}

void UnitSpriteFrame(int sprite, int* archive, int* frame) {
    *archive = (sprite + 1) / kSpritesPerArchive;
    *frame = (sprite + 1) % kSpritesPerArchive;
}

void ObjectSpriteFrame(int sprite, int* archive, int* frame) {
    *archive = sprite / kSpritesPerArchive;
    *frame = sprite % kSpritesPerArchive;
}

bool IsLocationVisible(int index, int side) {
    const ObjectLocation& loc = LocationOf(index);
    return loc.x != -1 && (loc.side == side || loc.hidden == 0);
}

void DrawUnitSprite(int vx, int vy, int sprite, int facing, int stackIndex, int stackSize) {
    DrawUnitSpriteAt(vx, vy, sprite, facing, stackIndex, stackSize, 0, 0, false);
}

void DrawObjectSprite(int vx, int vy, int sprite, int direction, int stackIndex, int stackSize) {
    static constexpr int kFrameOfDirection[6] = {1, 2, 2, 1, 0, 0};
    int sx, sy;
    if (sprite == -1 || !ViewHexOrigin(vx, vy, &sx, &sy)) return;
    const int d = direction >= 0 && direction < 6 ? direction : 0;
    int px, py;
    StackPoint(sx, sy, stackIndex, stackSize, &px, &py);
    int archive, frame;
    ObjectSpriteFrame(sprite, &archive, &frame);
    // Three pictures serve six directions: the western half mirrors them.
    DrawIconFrame(archive, frame + kFrameOfDirection[d], px, py, 0, d >= 2 && d <= 4, false);
}

void DrawShadowSprite(int vx, int vy, int sprite, int facing, int stackIndex, int stackSize, int dx,
                      int dy) {
    DrawUnitSpriteAt(vx, vy, sprite, facing, stackIndex, stackSize, dx, dy, true);
}

void AircraftShadowOffset(int altitude, int groundHeight, int zoom, int* dx, int* dy) {
    *dx = -(altitude * zoom) / 20 - 1;
    *dy = ((altitude - groundHeight) * zoom) / 8 + 1;
}

void DrawUnitShadows(int side) {
    static constexpr int kDx[kZoomCount] = {0, 0, 0, -1, -1, -2};
    static constexpr int kDy[kZoomCount] = {0, 0, 1, 2, 2, 3};
    const int z = ZoomIndex();
    GfxSelectTable(ShadowTable());
    for (int u : SlotsInView().units) {
        if (!IsLocationVisible(u, side) || IsAircraft(u)) continue;
        if (gHideWrecks == 1 && IsDestroyed(u)) continue;
        const MapLogItem item(kUnitShadowPass, u);
        DrawUnitShadow(u, gLoc[u].stackIndex, gLoc[u].stackSize, kDx[z], kDy[z]);
    }
    GfxSelectTable(MarkTable());
}

void ListMapObjectsAnew() {
    gObjectList.known = false;
    gViewSlots.known = false;
    ForgetMapSpriteBoxes();
}

void DrawMapObjects(int side) {
    // The slots to draw, walked once for all the passes of a redraw (some
    // 27,000 slots, most of them empty).
    ObjectList& list = gObjectList;
    if (!list.known || gMapFullWalks || list.side != side || list.originX != gViewOriginX ||
        list.originY != gViewOriginY || list.columns != gViewColumns || list.rows != gViewRows) {
        list.slots.clear();
        // Only objects on a hex of the drawing range can be drawn (an
        // empty slot lies on none of them).
        const DrawingRange range;
        const auto inRange = [&range](int i) { return range.Holds(i); };
        const auto shown = [&](int i) {
            if (inRange(i) && IsLocationVisible(i, side)) list.slots.push_back(i);
        };
        ForEachPlacedSlot(kMineObjectBase, kMaxObjects, [&](int i) {
            if (inRange(i) && (gEditorMode || IsLocationVisible(i, side))) list.slots.push_back(i);
        });
        ForEachPlacedSlot(kMarkerBase, kFireMarkerBase, shown);
        if (gPref[kPrefObjectiveFlags]) ForEachPlacedSlot(kObjectiveFlagBase, kMarkerBase, shown);
        list.known = true;
        list.side = side;
        list.originX = gViewOriginX;
        list.originY = gViewOriginY;
        list.columns = gViewColumns;
        list.rows = gViewRows;
    }
    // Each object slot is drawn in one of the loops only: its slot is its
    // thing.
    for (int i : list.slots) {
        const MapLogItem item(kMapObjectPass, i);
        DrawObjectAt(i, 0, 1, true);
    }
}

void ForgetUnitLabels() {
    gLabelPlaceCount = 0;
}

void DrawUnits(int side) {
    ForgetUnitLabels();
    const ViewSlots& slots = SlotsInView();
    for (int u : slots.units) {
        if (!IsLocationVisible(u, side) || IsAircraft(u)) continue;
        if (gHideWrecks == 1 && IsDestroyed(u)) continue;
        const MapLogItem item(kUnitPass, u);
        DrawUnitBody(u, gLoc[u].stackIndex, gLoc[u].stackSize);
        DrawUnitLabel(side, u);
    }
    // Effects (fire, smoke of a burning wreck) show whether or not the unit
    // has been spotted.
    for (int u : slots.effects) {
        if (gHideWrecks == 1 && IsDestroyed(u)) continue;
        const MapLogItem item(kUnitEffectPass, u);
        DrawObjectAt(kEffectObjectBase + u, gLoc[u].stackIndex, gLoc[u].stackSize, true);
    }
    for (int i : slots.fireMarkers)
        if (IsLocationVisible(i, side)) {
            const MapLogItem item(kFireMarkerPass, i);
            DrawObjectAt(i, 0, 1, false);
        }
    if (side == 0 || side == 1)
        for (int k = 0; k < 10; ++k) {
            const PriorityTarget& entry = gPri[side][k];
            const MapLogItem item(kPriorityTargetPass, k);
            if (entry.used && entry.shown)
                DrawObjectSprite(entry.x - gViewOriginX, entry.y - gViewOriginY,
                                 kPriorityTargetSprite + k, 0, 0, 1);
        }
    if (gPref[kPrefIdTags])
        for (int u : IdTagsInView()) {
            const ObjectLocation& tag = gLoc[kIdTagBase + u];
            if (tag.side != side && gLoc[u].hidden) continue;
            if (gUnit[u].status >= kStatusAbandoned) continue;
            const MapLogItem item(kIdTagPass, u);
            DrawObjectAt(kIdTagBase + u, 0, 1, false);
        }
}

void DrawAircraftShadows(int side) {
    GfxSelectTable(ShadowTable());
    for (int u : SlotsInView().units) {
        const ObjectLocation& loc = gLoc[u];
        if (!IsLocationVisible(u, side) || !IsAircraft(u)) continue;
        if (loc.altitude <= 0 || gUnit[u].status >= kStatusDestroyed) continue;
        int dx, dy;
        AircraftShadowOffset(loc.altitude, HexAt(loc.x, loc.y).height, gZoom, &dx, &dy);
        const MapLogItem item(kAircraftShadowPass, u);
        DrawUnitShadow(u, 0, 1, dx, dy);
    }
    GfxSelectTable(MarkTable());
}

void DrawAircraft(int side) {
    constexpr int kLabelledAirClass = 53;
    for (int u : SlotsInView().units) {
        if (!IsLocationVisible(u, side) || !IsAircraft(u)) continue;
        const MapLogItem item(kAircraftPass, u);
        DrawUnitBody(u, 0, 1);
        if (gUnit[u].unitClass == kLabelledAirClass) DrawUnitLabel(side, u);
    }
}

void DrawUnitLabel(int side, int unit) {
    if (gShowUnitLabels != 1 || !IsLiveUnit(unit)) return;
    const UnitRecord& r = gUnit[unit];
    const ObjectLocation& loc = gLoc[unit];
    // A unit of a kind that fights from off the map (off-map artillery,
    // strike aircraft), or that is off the map now, has no label.
    if (r.side != side || loc.x == -1 || r.offMapNow != 0 || r.offMapClass != 0 ||
        IsUnitSlot(r.carrier))
        return;
    const int f = gCurrentFormation;
    if (!IsFormationSlot(f)) return;
    const int family =
        gForm[f].level == 1 || gForm[f].level == 3 ? f : FormationOfUnit(gForm[f].higherHq);
    const int own = r.formation;
    if (!IsFormationSlot(own)) return;
    // Without a higher headquarters unit there is no family formation: a
    // formation that has none of its own is not taken for one.
    int ink;
    if (own == f) {
        ink = gForm[f].designatedHq == unit ? kLabelInkHq : kLabelInkOwn;
    } else if (family >= 0 && (own == family || FormationOfUnit(gForm[own].higherHq) == family)) {
        ink = gScenario.season == 2 ? kLabelInkFamilyWinter : kLabelInkFamily;
    } else {
        return;
    }
    const char* suffix = "";
    if (gForm[own].designatedHq == unit)
        suffix = gForm[own].level == 1 ? "-CO" : gForm[own].level == 3 ? "-BN" : "-PL";
    int sx, sy, px, py;
    if (!ViewHexOrigin(loc.x - gViewOriginX, loc.y - gViewOriginY, &sx, &sy)) return;
    StackPoint(sx, sy, loc.stackIndex, loc.stackSize, &px, &py);
    if (px < 0 || py < 0) return;
    const MapTextStyle style(uint8_t(ink), LabelFont());
    char text[32];
    std::snprintf(text, sizeof text, "%s%d%s", FormationLetters(own), r.formPosition, suffix);
    int top = 0;
    if (!UnitLabelTop(unit, &top)) return;
    const MapLabelBox place = MapLabelPlace(px, -top, text);
    if (CoversALabel(place) || gLabelPlaceCount >= kMaxUnits) return;
    gLabelPlaces[gLabelPlaceCount++] = place;
    PrintMapLabel(px, -top, "%s", text);
}

bool UnitIconBox(int unit, MapLabelBox* box) {
    if (!IsUnitSlot(unit) || gLoc[unit].x == -1) return false;
    const ObjectLocation& loc = gLoc[unit];
    int sx, sy, px, py;
    if (!ViewHexOrigin(loc.x - gViewOriginX, loc.y - gViewOriginY, &sx, &sy)) return false;
    StackPoint(sx, sy, loc.stackIndex, loc.stackSize, &px, &py);
    bool any = false;
    CoverSprite(loc.sprite[0], gUnit[unit].hullFacing, px, py, *box, any);
    CoverSprite(loc.sprite[1], gUnit[unit].turretFacing, px, py, *box, any);
    if (!any) *box = {px, py, px, py};
    return true;
}

// A label stands centred under its unit's pictures, its ring clear of
// them; where the map pane ends below them, above them. (Centred on the
// unit, as it once stood, the label hid the picture it names.)
bool UnitLabelTop(int unit, int* top) {
    MapLabelBox icon{};
    if (!UnitIconBox(unit, &icon)) return false;
    const GfxPane* pane = MapPane();
    const int paneHeight = pane ? pane->y1 - pane->y0 + 1 : 0;
    const int height = GfxFontLineHeight(gCurrentFont);
    // MapLabelPlace's box is one pixel wider than the text on each side.
    *top = icon.y1 + 1;
    if (*top + height + 1 > paneHeight) *top = icon.y0 - 1 - height;
    // A label above the pane's top is not drawn; 0 would read as a centre.
    return *top > 0;
}
