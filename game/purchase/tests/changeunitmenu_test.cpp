// The change unit menu: what each kind of unit may become between campaign
// battles and in the editor, what a change keeps, paying for Change All,
// and the menu itself reached through its entry.
#include "purchase/screens/changeunitmenu.h"

#include "common/pngfile.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapview/mapstatusline.h"
#include "platform/random.h"
#include "platform/toolkit/statusline.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/nationratings.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ChangeMenu : public PurchaseScreens {
  protected:
    // One unit type of each class that the cases ask about.
    void Types() {
        const int classes[] = {1, 53, 11, 12, 24, 16, 57, 63, 4, 10, 26, 49};
        for (int i = 0; i < int(std::size(classes)); ++i)
            AddUnit(10 + i, classes[i], 20);
    }
    // A unit of side 0 made from unit type `type`, behind a headquarters.
    int MakeUnit(int type) {
        if (FirstUnitOfSide(0) < 0) InitUnitFromOob(AllocateUnit(0), 10, 0, true);
        const int u = AllocateUnit(0);
        InitUnitFromOob(u, type, 0, true);
        gUnit[u].side = 0;
        return u;
    }
    void Prepare(const std::string& script = "") {
        Begin(script);
        LoadNationOob(kFixtureNation);
        gMoney = 5000;
        SetRandomSeed(9);
    }
    // The classes of the unit's candidates.
    std::vector<int> ClassesOffered(int unit, int category = 0) {
        std::vector<int> classes;
        for (int16_t k : ChangeCandidates(unit, category)) {
            const int c = oob_->units[k].unitClass;
            if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
        }
        return classes;
    }
    static bool Has(const std::vector<int>& v, int c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    }
};

} // namespace

TEST_F(ChangeMenu, WhatAUnitMayBecomeBetweenCampaignBattles) {
    Types();
    Prepare();
    struct Case {
        int type;
        std::vector<int> offered, refused;
    } cases[] = {
        {11, {}, {1, 11, 12, 24, 53}},    // a helicopter: nothing
        {12, {11, 12, 24}, {16, 1, 26}},  // an armoured car: groups 1 and 2, not 3
        {13, {11, 12, 57}, {24, 16, 63}}, // a tank: group 1 only
        {17, {57, 63, 1, 4}, {12, 16}},   // an FO: FO Vehicle and infantry
        {10, {1, 4, 63}, {57, 12}},       // a rifle squad: no FO Vehicle
        {18, {1, 4, 16}, {12, 57}},       // a machine gun: also guns
        {19, {10, 16, 57, 63}, {4, 1}},   // artillery: never machine guns
        {21, {11, 24, 49, 1}, {12, 26}},  // a motorcycle
    };
    for (const Case& c : cases) {
        const int unit = MakeUnit(c.type);
        const std::vector<int> offered = ClassesOffered(unit);
        for (int k : c.offered)
            EXPECT_TRUE(Has(offered, k)) << "type " << c.type << " should become class " << k;
        for (int k : c.refused)
            EXPECT_FALSE(Has(offered, k)) << "type " << c.type << " should not become class " << k;
    }
    // The headquarters may become any class but the never-offered ones.
    const std::vector<int> hq = ClassesOffered(FirstUnitOfSide(0));
    EXPECT_TRUE(Has(hq, 53));
    EXPECT_TRUE(Has(hq, 12));
}

TEST_F(ChangeMenu, CandidatesDearerThanTheRepairPointsAreNotOffered) {
    Types();
    AddUnit(40, 12, 900);
    Prepare();
    const int unit = MakeUnit(13);
    gMoney = UnitCostForSide(20, 0, 0, 0);
    const std::vector<int16_t> offered = ChangeCandidates(unit, 0);
    EXPECT_FALSE(offered.empty());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), 40), offered.end());
}

TEST_F(ChangeMenu, TheEditorListsByCategory) {
    Types();
    AddUnit(30, 0, 20);   // Fortifications
    AddUnit(31, 254, 20); // Bunker
    AddUnit(32, 44, 20);  // aircraft are never offered
    Prepare();
    gEditorMode = 1;
    const int unit = MakeUnit(10);
    struct Case {
        int category;
        std::vector<int> offered, refused;
    } cases[] = {{1, {11, 12, 53}, {0, 254, 44, 1}},
                 {2, {16, 10}, {0, 1}},
                 {3, {1, 4, 63}, {12, 16}},
                 {4, {0, 254, 24, 26}, {12, 44}}};
    for (const Case& c : cases) {
        const std::vector<int> offered = ClassesOffered(unit, c.category);
        for (int k : c.offered)
            EXPECT_TRUE(Has(offered, k)) << c.category << " " << k;
        for (int k : c.refused)
            EXPECT_FALSE(Has(offered, k)) << c.category << " " << k;
    }
    // Tanks under Infantry only for player 1's first unit.
    EXPECT_TRUE(Has(ClassesOffered(FirstUnitOfSide(0), 3), 12));
    gEditorMode = 0;
}

TEST_F(ChangeMenu, AChangeKeepsMoraleAndMostOfTheExperience) {
    Types();
    struct Case {
        uint8_t editor;
        int experience;
    } cases[] = {{0, 90}, {1, 95}};
    for (const Case& c : cases) {
        Prepare();
        gEditorMode = c.editor;
        const int unit = MakeUnit(10);
        gUnit[unit].experience = 95;
        gUnit[unit].morale = 77;
        gUnit[unit].damage = 12;
        const int32_t money = gMoney;
        const uint16_t spent = gSpent;
        ChangeUnitTo(unit, 14);
        const int price = UnitCostForSide(20, 0, 0, 0);
        EXPECT_EQ(+gUnit[unit].oobType, 14);
        EXPECT_EQ(+gUnit[unit].experience, +c.experience);
        EXPECT_EQ(+gUnit[unit].morale, 77);
        EXPECT_EQ(+gUnit[unit].damage, 0);
        EXPECT_EQ(+gUnit[unit].cost, price);
        EXPECT_EQ(gMoney, money - price);
        EXPECT_EQ(gSpent, spent + price);
        gEditorMode = 0;
        TearDown();
    }
}

TEST_F(ChangeMenu, WhatIsSpentStopsAtTheTopOfSixteenBits) {
    Types();
    Prepare();
    const int unit = MakeUnit(10);
    gSpent = 65530;
    ChangeUnitTo(unit, 13);
    EXPECT_EQ(gSpent, 65535);
}

// With 100 repair points and three core units whose new type costs 60, the
// first two change (the second takes the points to -20), the third not.
TEST_F(ChangeMenu, ChangeAllPaysWhileRepairPointsRemain) {
    Types();
    Prepare();
    int cost = 1;
    while (UnitCostForSide(cost, 0, 0, 0) < 60)
        ++cost;
    ASSERT_EQ(UnitCostForSide(cost, 0, 0, 0), 60) << "no base cost gives 60";
    oob_->units[14].cost = uint16_t(cost);
    TearDown();
    Prepare();
    std::vector<int> units;
    for (int i = 0; i < 3; ++i) {
        units.push_back(MakeUnit(10));
        gUnit[units.back()].coreUnit = 1;
    }
    const int other = MakeUnit(10); // not of the core: never changed
    gMoney = 100;
    ChangeAllOfType(units[0], 14, 0);
    EXPECT_EQ(+gUnit[units[0]].oobType, 14);
    EXPECT_EQ(+gUnit[units[1]].oobType, 14);
    EXPECT_EQ(+gUnit[units[2]].oobType, 10);
    EXPECT_EQ(+gUnit[other].oobType, 10);
    EXPECT_EQ(gMoney, -20);
}

// The menu through its entry: a candidate changes the unit; the help of a
// long candidate list is kept for the twenty shown only, so the menu's own
// buttons keep theirs.
TEST_F(ChangeMenu, TheMenuChangesTheUnitAndKeepsItsOwnButtonsHelp) {
    for (int k = 1; k < 1000; ++k)
        AddUnit(k, 1, 1);
    Prepare("press #3\npress #1000\npress Exit\n");
    gEditorMode = 1;
    const int unit = MakeUnit(5);
    ChangeUnitMenu(unit);
    EXPECT_NE(+gUnit[unit].oobType, 5);
    EXPECT_TRUE(Shows("help 1000 Show more unit types"));
    EXPECT_TRUE(ShowsAfter("press #1000", "button 1001 "));
    EXPECT_EQ(FindButtonHelp(22), nullptr);
    EXPECT_STREQ(FindButtonHelp(1000), "Show more unit types");
    EXPECT_STREQ(FindButtonHelp(1001), "Show previous unit types");
    gEditorMode = 0;
}

// The editor's category buttons keep the part of the list shown: after
// More units the next category's list opens at its 21st type.
TEST_F(ChangeMenu, ACategoryOpensAsFarOnAsTheLastList) {
    for (int k = 1; k <= 25; ++k) {
        AddUnit(k, 12, 1);      // armour
        AddUnit(100 + k, 4, 1); // infantry
    }
    Prepare("press #1000\npress #2003\npress Exit\n");
    gEditorMode = 1;
    ChangeUnitMenu(MakeUnit(1));
    EXPECT_TRUE(ShowsAfter("press #2003", "button 1001 "));
    EXPECT_FALSE(ShowsAfter("press #2003", "button 1000 "));
    gEditorMode = 0;
}

// The photograph of the hovered unit type stands inside the frame the menu
// draws for it: its rows change within the frame and none below it, above
// the data page.
TEST_F(ChangeMenu, TheHoveredPhotographSitsInItsFrame) {
    for (int k = 1; k < 4; ++k)
        AddUnit(k, 1, 1).picture = 16;
    const std::string before = (dir_.path() / "before.png").string();
    const std::string hovered = (dir_.path() / "hovered.png").string();
    Prepare("move 600 470\nshot " + before + "\nmove 50 92\nmove 51 92\nshot " + hovered +
            "\npress Exit\n");
    InstallMapStatusLine();
    gEditorMode = 1;
    ChangeUnitMenu(MakeUnit(2));
    gEditorMode = 0;
    const auto a = zr::ReadPng(before), b = zr::ReadPng(hovered);
    ASSERT_TRUE(a.has_value() && b.has_value());
    const ChangeMenuFrame f = kChangeMenuPhotoFrame;
    auto changed = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = f.x0 + 1; x < f.x1; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(a->width) + std::size_t(x);
                n += a->pixels[i] != b->pixels[i];
            }
        return n;
    };
    EXPECT_GT(changed(f.y0 + 1, f.y1), 2000) << "the photograph within the frame";
    EXPECT_EQ(changed(f.y1 + 1, 130), 0) << "nothing of it below the frame";
}
