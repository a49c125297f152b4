#include "common/oobfile.h"
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapstatusline.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/mapview/tests/golden.h"
#include "platform/mapview/unitpanel.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/statusline.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct DrawnText {
    int x, y;
    const uint8_t* table;
    std::string text;
};
std::vector<DrawnText> gDrawn;

void RecordText(const GfxPane*, int32_t x, int32_t y, const uint8_t* table, const char* text) {
    gDrawn.push_back({x, y, table, text});
}

const DrawnText* FindText(const std::string& text) {
    for (const DrawnText& d : gDrawn)
        if (d.text.find(text) != std::string::npos) return &d;
    return nullptr;
}

// The fixture map's screen with the starter installation's photographs;
// every string drawn is recorded.
class Panels : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapStatusLine();
        gDrawn.clear();
        SetTextHook(RecordText);
        gCurrentPane = 5;
        gPreviewLargePanel = 0;
    }
    void TearDown() override {
        SetTextHook(nullptr);
        gStatusHexInfo = 0;
        FixtureScreenTest::TearDown();
    }
    // Formation 0, a platoon without headquarters, selected with the unit
    // labels shown.
    static void SelectLonePlatoon() {
        gForm[0] = {};
        gForm[0].inUse = 1;
        gForm[0].level = 2;
        gForm[0].higherHq = gForm[0].hq = gForm[0].designatedHq = -1;
        gCurrentFormation = 0;
        gShowUnitLabels = 1;
    }
    // Unit `u` of formation 0, alone in hex (x, y) and carried by none.
    static void PlaceLabelledUnit(int u, int x, int y) {
        gUnit[u].formation = 0;
        gUnit[u].carrier = -1;
        gLoc[u].x = int16_t(x);
        gLoc[u].y = int16_t(y);
        gLoc[u].stackIndex = 0;
        gLoc[u].stackSize = 1;
    }
};

int FirstClassOfMobility(int mobility) {
    for (int c = 1; c < kUnitClasses; ++c)
        if (UnitClassMobility[c] == mobility) return c;
    return -1;
}

TEST_F(Panels, AnAircraftRowShowsItsSideFigureInBrackets) {
    zr::OobUnitType u{};
    u.unitClass = uint8_t(FirstClassOfMobility(7));
    ASSERT_NE(u.unitClass, 255);
    u.armour[0] = 3;
    u.armour[1] = 4;
    u.slope[0] = 60; // slopes the front; the side figure stays flat
    u.icon = 0;
    zr::WriteOobUnitType(gOobImage, 7, u);
    DrawOobUnitIconPanel(100, 50, 7);
    const DrawnText* side = FindText("( 4 )");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->x, 215);
    EXPECT_EQ(side->y, 137);
    const DrawnText* front = FindText("6");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->x, 200);
    EXPECT_EQ(gDrawn.size(), 2u);
    // A ground row: four hull and four turret figures and the front again;
    // no top armour puts the turret figures in the label colours.
    gDrawn.clear();
    u.unitClass = uint8_t(FirstClassOfMobility(3));
    u.armour[3] = 9;
    u.slope[3] = 60;
    zr::WriteOobUnitType(gOobImage, 7, u);
    DrawOobUnitIconPanel(100, 50, 7);
    EXPECT_EQ(gDrawn.size(), 9u);
    const DrawnText* turret = FindText("18");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->x, 185);
    EXPECT_EQ(turret->table, gTextColourTables[3]);
    gDrawn.clear();
    u.armour[6] = 1; // with top armour: the plain colours
    zr::WriteOobUnitType(gOobImage, 7, u);
    DrawOobUnitArmourPanel(100, 50, 7);
    turret = FindText("18");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->x, 295);
    EXPECT_EQ(turret->table, gTextColourTables[0]);
}

TEST_F(Panels, AUnitPanelShowsTheArmourOfItsKindAndMatchesItsGoldenPicture) {
    UnitRecord& u = gUnit[0];
    const uint8_t ap[9] = {8, 4, 4, 3, 8, 5, 5, 4, 2};
    for (int l = 0; l < kArmourLocations; ++l) {
        u.armour[l][1] = ap[l];
        u.armour[l][3] = uint8_t(ap[l] + 10);
    }
    std::memset(u.slope, 0, sizeof u.slope);
    u.slope[0] = 60;
    GfxFill(gPaneTable[5], 0);
    DrawUnitIconPanel(40, 60, 0, 1, 0);
    ASSERT_NE(FindText("Top 2"), nullptr);
    const DrawnText* front = FindText("16"); // 8 at 60 degrees
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->x, 125);
    zrtest::ExpectGolden(zrtest::BackBufferPicture(30, 50, 290, 150), "unit_armour_panel.png");
    // Kind 2 is taken as HEAT.
    gDrawn.clear();
    DrawUnitIconPanel(40, 60, 0, 1, 2);
    EXPECT_NE(FindText("Top 12"), nullptr);
    // An icon archive that is missing ends the panel before any figure.
    gDrawn.clear();
    gLoc[0].sprite[0] = 29000;
    DrawUnitIconPanel(40, 60, 0, 1, 0);
    EXPECT_TRUE(gDrawn.empty());
}

TEST_F(Panels, PhotographsComeFromTheirLbmFiles) {
    char path[64];
    PhotoPath(0, path, sizeof path);
    EXPECT_STREQ(path, "game data/pictures/pm00000.lbm");
    // Photo 0 draws nothing and leaves the picture pane as it was.
    GfxFill(gPaneTable[5], 0);
    const PaneRect before = gPaneRect[6];
    ShowFramedPhoto(0, -1, 0, 0, 0);
    EXPECT_EQ(std::memcmp(&before, &gPaneRect[6], sizeof before), 0);
    EXPECT_EQ(GfxGetPixel(gPaneTable[5], 300, 160), 0);
    // The photograph of Germany's PzKpfw IV H in the default place, framed.
    ShowFramedPhoto(20428, -1, 0, 0, 0);
    EXPECT_EQ(GfxGetPixel(gPaneTable[5], 300, 200), 14);
    EXPECT_NE(GfxGetPixel(gPaneTable[5], 380, 200), 0);
    zrtest::ExpectGolden(zrtest::BackBufferPicture(290, 150, 470, 250), "unit_photo_framed.png");
    // A photograph that is missing draws nothing, not even a frame.
    GfxFill(gPaneTable[5], 0);
    ShowFramedPhoto(99999, -1, 0, 0, 0);
    ShowUnitPhoto(0, 10, 10);
    EXPECT_EQ(GfxGetPixel(gPaneTable[5], 300, 200), 0);
    EXPECT_EQ(GfxGetPixel(gPaneTable[5], 50, 50), 0);
}

TEST_F(Panels, ClearingTheTextPaneMakesItCurrentAndBlank) {
    GfxFill(gPaneTable[3], 5);
    gTextBackground = 7;
    ClearTextPane();
    EXPECT_EQ(gCurrentPane, 3);
    EXPECT_EQ(gTextBackground, -1);
    EXPECT_EQ(GfxGetPixel(gPaneTable[3], 3, 3), 0);
}

int gPageRow = -1;

TEST_F(Panels, HoveringAUnitTypesButtonShowsItsPhotographAndDataPage) {
    ButtonMenu menu{};
    gActiveMenus = &menu;
    gHoverButtonId = 5;
    SetButtonHelp(5, "Buy a tank");
    gPreviewPhotoOn = 1;
    gPreviewPanelOn = 1;
    gPreviewPicture[3] = 20428; // Germany's PzKpfw IV H
    gPreviewUnit[3] = 42;
    gPreviewPanelX = 0; // the compact panel over (-15, 13)-(220, 236)
    gPreviewPanelY = 0;
    gPreviewPhotoX = 300;
    gPreviewPhotoY = 300;
    gPageRow = -1;
    gStatusLineRules.drawPreviewPage = [](int row) {
        gPageRow = row;
        EXPECT_EQ(gCurrentPane, 5);
    };
    GfxFill(gPaneTable[5], 0);
    gPointerX = 30;
    gPointerY = 30;
    UpdateStatusLine(0, 0);
    EXPECT_NE(FindText("Buy a tank"), nullptr);
    EXPECT_EQ(gPageRow, 42);
    EXPECT_NE(GfxGetPixel(gPaneTable[5], 380, 310), 0); // the photograph
    EXPECT_EQ(gTextColourTables[0][9], 10);
    gActiveMenus = nullptr;
    gHoverButtonId = -1;
    gPreviewPhotoOn = gPreviewPanelOn = 0;
    gStatusLineRules.drawPreviewPage = nullptr;
}

TEST_F(Panels, UnitLabelsNameOnlyTheSelectedFormationsFamily) {
    CentreMapOn(12, 14, 0, 0);
    auto form = [](int slot, int level, int higherHq) {
        gForm[slot] = {};
        gForm[slot].inUse = 1;
        gForm[slot].level = uint8_t(level);
        gForm[slot].higherHq = int16_t(higherHq);
        gForm[slot].hq = gForm[slot].designatedHq = -1;
        gForm[slot].number = int16_t(slot + 1);
    };
    form(0, 2, -1); // the selected platoon, without a higher headquarters
    form(1, 2, -1); // another platoon without one
    form(2, 1, -1); // a company
    gUnit[0].formation = 0;
    gUnit[3].formation = 1;
    gUnit[4].formation = 2;
    gCurrentFormation = 0;
    gShowUnitLabels = 1;
    DrawUnitLabel(0, 0);
    EXPECT_EQ(gDrawn.size(), 1u); // its own formation
    gDrawn.clear();
    DrawUnitLabel(0, 3);
    EXPECT_TRUE(gDrawn.empty()); // no family: not taken for one
    // Both platoons under the company's headquarters unit: one family.
    gForm[0].higherHq = 4;
    gForm[1].higherHq = 4;
    DrawUnitLabel(0, 3);
    EXPECT_EQ(gDrawn.size(), 1u);
    gCurrentFormation = -1;
}

// A unit of an off-map kind (an artillery battery firing from behind the
// map edge) or one held off the map has no label even where its location
// still names a hex; the record's off-map bytes decide, not its class.
TEST_F(Panels, AUnitThatFightsFromOffTheMapHasNoLabel) {
    struct Case {
        uint8_t offMapClass, offMapNow;
        bool labelled;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    CentreMapOn(12, 14, 0, 0);
    SelectLonePlatoon();
    PlaceLabelledUnit(0, 12, 14);
    gUnit[0].unitClass = 10; // artillery
    for (const Case& c : cases) {
        gUnit[0].offMapClass = c.offMapClass;
        gUnit[0].offMapNow = c.offMapNow;
        gDrawn.clear();
        ForgetUnitLabels();
        DrawUnitLabel(0, 0);
        EXPECT_EQ(!gDrawn.empty(), c.labelled)
            << "off-map class " << int(c.offMapClass) << ", off the map now " << int(c.offMapNow);
    }
    gCurrentFormation = -1;
}

// Two units of the selected formation in neighbouring hexes: at the full
// size their labels stand apart, zoomed out the second would cover the
// first and is left out; a new drawing of the map starts afresh.
TEST_F(Panels, AUnitLabelThatWouldCoverAnotherIsLeftOut) {
    SelectLonePlatoon();
    PlaceLabelledUnit(0, 12, 14);
    PlaceLabelledUnit(3, 12, 15);
    struct Case {
        int zoom;
        std::size_t labels;
    } cases[] = {{kFullSizeZoom, 2}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        SetZoom(c.zoom);
        CentreMapOn(12, 14, 0, 0);
        ForgetUnitLabels();
        gDrawn.clear();
        DrawUnitLabel(0, 0);
        DrawUnitLabel(0, 3);
        EXPECT_EQ(gDrawn.size(), c.labels);
    }
    ForgetUnitLabels();
    gDrawn.clear();
    DrawUnitLabel(0, 3);
    EXPECT_EQ(gDrawn.size(), 1u);
    SetZoom(kFullSizeZoom);
    gCurrentFormation = -1;
}

// A unit's label stands clear of the unit's own pictures at every zoom,
// its ring included, and inside the map pane.
TEST_F(Panels, AUnitLabelNeverCoversTheIconItNames) {
    SelectLonePlatoon();
    PlaceLabelledUnit(0, 12, 14);
    for (int zoom = 0; zoom < kZoomCount; ++zoom) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        CentreMapOn(12, 14, 0, 0);
        ForgetUnitLabels();
        gDrawn.clear();
        DrawUnitLabel(0, 0);
        ASSERT_FALSE(gDrawn.empty());
        MapLabelBox icon{};
        ASSERT_TRUE(UnitIconBox(0, &icon));
        ASSERT_GT(icon.x1, icon.x0) << "the unit shows a picture";
        const DrawnText& label = gDrawn.front();
        const GfxFont font = gCurrentFont;
        SetCurrentFont(LabelFont());
        const int width = TextWidth(label.text.c_str());
        const int height = GfxFontLineHeight(gCurrentFont);
        SetCurrentFont(font);
        // The lettering and its ring of one pixel.
        const MapLabelBox box{label.x - 1, label.y - 1, label.x + width + 1, label.y + height + 1};
        const bool meets =
            box.x0 < icon.x1 && icon.x0 < box.x1 && box.y0 < icon.y1 && icon.y0 < box.y1;
        EXPECT_FALSE(meets) << "label " << box.x0 << "," << box.y0 << "-" << box.x1 << "," << box.y1
                            << " icon " << icon.x0 << "," << icon.y0 << "-" << icon.x1 << ","
                            << icon.y1;
        EXPECT_GE(box.y0, 0);
    }
    SetZoom(kFullSizeZoom);
    gCurrentFormation = -1;
}

// The pointer on the screen at a point of a map hex: p percent of the
// column step down from its top.
void PointAt(int x, int y, int p) {
    int sx, sy;
    HexToScreen(x - gViewOriginX, y - gViewOriginY, &sx, &sy);
    gPointerX = gPaneRect[0].x0 + sx + CentreOffset();
    gPointerY = gPaneRect[0].y0 + sy + ColumnStep() * p / 100;
}

TEST_F(Panels, TheStatusLineNamesTheHexAndTheUnitUnderThePointer) {
    CentreMapOn(18, 14, 0, 0);
    gStatusHexInfo = 1;
    gViewingSide = 0;
    for (int u = 0; u < 3; ++u)
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit%c", char('0' + u));
    std::snprintf(gUnit[8].name, sizeof gUnit[8].name, "Hidden");
    // Three units stand at (9, 12): a band each, top to bottom.
    CentreMapOn(12, 14, 0, 0);
    for (int k = 0; k < 3; ++k) {
        gDrawn.clear();
        PointAt(9, 12, k * 33 + 10);
        UpdateStatusLine(0, 1);
        EXPECT_EQ(gPointerOverMap, 1);
        EXPECT_EQ(gShownUnit, k);
        EXPECT_NE(FindText("Unit" + std::to_string(k)), nullptr);
        EXPECT_NE(FindText("Hex 9,12"), nullptr);
    }
    // The pointer at rest: nothing is redrawn.
    gDrawn.clear();
    UpdateStatusLine(0, 1);
    EXPECT_TRUE(gDrawn.empty());
    // A hidden enemy is not shown: the hex information instead.
    CentreMapOn(18, 14, 0, 0);
    gDrawn.clear();
    PointAt(19, 15, 50);
    UpdateStatusLine(0, 1);
    EXPECT_EQ(gShownUnit, -1);
    EXPECT_EQ(FindText("Hidden"), nullptr);
    EXPECT_NE(FindText("Hex 19,15"), nullptr);
    EXPECT_NE(FindText("Height"), nullptr);
    // Off the map the line is cleared.
    gPointerX = 600;
    gPointerY = 300;
    UpdateStatusLine(0, 1);
    EXPECT_EQ(gPointerOverMap, 0);
    EXPECT_EQ(gShownUnit, -1);
}

// The targeting cursor over an empty hex under hex targeting: the sight of
// the hex decides, and in area-fire mode the area fire range alone (99 is
// still in reach).
TEST(TargetCursor, OverAnEmptyHexBySightOrAreaFireRange) {
    struct Case {
        const char* what;
        uint8_t mode, needsSight, areaFire;
        int sight, range;
        bool on;
    } cases[] = {
        {"hex targeting off", 0, 0, 0, 5, 5, false},
        {"no sight needed", 1, 0, 0, 999, 999, true},
        {"in sight", 1, 1, 0, 99, 999, true},
        {"out of sight", 1, 1, 0, 100, 5, false},
        {"area fire in range, out of sight", 1, 1, 1, 999, 99, true},
        {"area fire in sight, out of range", 1, 1, 1, 5, 100, false},
    };
    static int sight, range;
    const StatusLineRules saved = gStatusLineRules;
    gStatusLineRules.canSeeHex = [](int, int, int) { return sight; };
    gStatusLineRules.areaFireRangeHex = [](int, int, int) { return range; };
    for (const Case& c : cases) {
        gHexTargetMode = c.mode;
        gHexTargetNeedsSight = c.needsSight;
        gAreaFireMode = c.areaFire;
        sight = c.sight;
        range = c.range;
        EXPECT_EQ(TargetCursorOverHex(9, 12), c.on) << c.what;
    }
    gStatusLineRules = saved;
    gHexTargetMode = gHexTargetNeedsSight = gAreaFireMode = 0;
}

} // namespace
