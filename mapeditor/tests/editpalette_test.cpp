/*
 * Builds the edit screen's button lists from a context and compares ids, cells, pictures and
 * labels, with no window or running editor. A test fills in a PaletteContext or EditPanelContext,
 * passes it to PaletteButtons, CommandButtons or ZoneButtons, and inspects the returned vector.
 * Ids checks what is offered and in which order, Find what stands at one position.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "mapeditor/editor/editpalette.h"

namespace {

std::vector<int> Ids(const std::vector<PanelButton>& buttons) {
    std::vector<int> ids;
    for (const PanelButton& b : buttons)
        ids.push_back(b.id);
    return ids;
}

// The result points into the caller's vector, so that vector must outlive it; null means that the
// cell is empty.
const PanelButton* Find(const std::vector<PanelButton>& buttons, int x, int y) {
    for (const PanelButton& b : buttons)
        if (b.x == x && b.y == y) return &b;
    return nullptr;
}

// Cells run three to a row, x 4, 36, 68, with rows 30 apart from y 20. The cell at 36,110 is
// therefore entry 3 * 3 + 1 = 10, counted from 0, which is id 37 on both pages.
TEST(EditPalette, SummerPagesOfferTheirButtonsInRowOrder) {
    PaletteContext c;
    c.season = 1;
    c.month = 6;
    const std::vector<int> page0 = {2,   3,   27,  7,  8,  70,  9,   10,  29,  36, 37, 38,
                                    16,  12,  13,  22, 28, 19,  17,  18,  31,  14, 15, 62,
                                    305, 301, 307, 78, 79, 306, 121, 111, 112, 33, 26, 300};
    EXPECT_EQ(Ids(PaletteButtons(c)), page0);
    c.page = 1;
    const std::vector<int> page1 = {2,   3,   27,  77,  8,   69, 9,  10,  29,  36,  37,  38,
                                    308, 309, 82,  22,  28,  84, 80, 81,  83,  310, 311, 21,
                                    30,  20,  101, 102, 103, 23, 85, 111, 112, 33,  26,  300};
    EXPECT_EQ(Ids(PaletteButtons(c)), page1);
}

TEST(EditPalette, PicturesFollowSeasonMonthTheatreAndJungle) {
    // A condition may swap the button itself or just its picture. At 4,50 id 7 stays while its
    // picture changes, and month 12 in theatre 3 keeps the picture of June; at 36,140 season 2
    // gives id 74 in month 1 but id 12 in month 12.
    struct Case {
        int season, month, theatre;
        bool jungle;
        int x, y;
        int id, picture;
    } cases[] = {
        {1, 6, 0, false, 4, 50, 7, 315},     {1, 1, 0, false, 4, 50, 7, 996},
        {1, 12, 3, false, 4, 50, 7, 315},    {2, 6, 0, false, 4, 50, 7, 946},
        {0, 6, 0, false, 4, 50, 7, 420},     {2, 12, 0, false, 36, 50, 65, 961},
        {1, 6, 3, true, 36, 50, 66, 966},    {2, 1, 0, false, 4, 140, 75, 1016},
        {2, 1, 0, false, 36, 140, 74, 1011}, {2, 12, 0, false, 36, 140, 12, 350},
        {1, 6, 3, true, 68, 140, 13, 655},   {2, 5, 0, false, 4, 170, 64, 185},
        {0, 6, 0, false, 68, 170, 58, 941},  {1, 11, 0, false, 68, 170, 19, 1001},
        {0, 6, 0, false, 68, 230, 76, 1021}, {1, 6, 3, true, 4, 320, 121, 660},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "season " << k.season << " month " << k.month << " cell "
                                        << k.x << "," << k.y);
        PaletteContext c;
        c.season = k.season;
        c.month = k.month;
        c.theatre = k.theatre;
        c.jungle = k.jungle;
        // Kept in a named variable because the pointer from Find refers to its elements.
        const auto buttons = PaletteButtons(c);
        const PanelButton* b = Find(buttons, k.x, k.y);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(+b->id, +k.id);
        EXPECT_EQ(+b->picture, +k.picture);
    }
}

TEST(EditPalette, TopHillCellShowsTheLevelAndNothingOutsideFiveToFifteen) {
    // 5 and 15 are the last levels shown, 4 and 16 the first ones left out. Outside the range the
    // cell has no button at all, not one with an empty label.
    for (int level : {5, 6, 15, 4, 16}) {
        PaletteContext c;
        c.topHillLevel = level;
        const auto buttons = PaletteButtons(c);
        const PanelButton* b = Find(buttons, 36, 110);
        if (level < 5 || level > 15) {
            EXPECT_EQ(b, nullptr) << level;
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::string(b->label), std::to_string(level));
    }
}

TEST(EditPalette, RestoreAndPasteShowOnlyWhenTheyHaveSomethingToGive) {
    EditPanelContext c;
    std::vector<int> ids = Ids(CommandButtons(c));
    const std::vector<int> plain = {333, 334, 335, 336, 338, 345, 350, 351, 354, 348, 347, 346};
    EXPECT_EQ(ids, plain);
    // With both flags set, 337 and 349 appear at their own places inside the list, not at its end,
    // and the other twelve keep their order.
    c.hasSnapshot = true;
    c.pasteAvailable = true;
    ids = Ids(CommandButtons(c));
    const std::vector<int> all = {333, 334, 337, 335, 336, 338, 345,
                                  349, 350, 351, 354, 348, 347, 346};
    EXPECT_EQ(ids, all);
}

TEST(EditPalette, ZonePanelPutsStopBeforeAllAndZoneCommandsOnlyForACompleteZone) {
    EditPanelContext c;
    const std::vector<int> open = {2, 3, 339, 340, 341, 344};
    EXPECT_EQ(Ids(ZoneButtons(c)), open);
    // The four added ids go between 341 and 344, so 344 stays last.
    c.zoneComplete = true;
    const std::vector<int> complete = {2, 3, 339, 340, 341, 342, 343, 352, 353, 344};
    EXPECT_EQ(Ids(ZoneButtons(c)), complete);
}

} // namespace
