#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapeditor/editor/undoring.h"
#include "platform/toolkit/tests/screenfixture.h"

namespace {

// The undo ring on a screen of the scripted back end, whose log holds what
// the message pane printed. Each "edit" writes its number into one hex.
class UndoRing : public zrtest::ScreenFixture {
  protected:
    void SetUp() override {
        Start("");
        ClearBattleState();
        gMaxX = 40;
        gMaxY = 40;
        ResetUndoRing();
    }
    static void Edit(int n) { gBlock[5 * kMapMaxY + 5].height = int16_t(n); }
    static int EditShown() { return gBlock[5 * kMapMaxY + 5].height; }
    // The undo and redo points printed, in order.
    std::vector<std::string> Points() const {
        std::vector<std::string> points;
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);)
            if (line.find(" point ") != std::string::npos)
                points.push_back(line.substr(line.find("text 3 3 3 ") + 11));
        return points;
    }
};

TEST_F(UndoRing, UndoWalksBackAndWrapsToTheNewestCopy) {
    Edit(100);
    PushUndoSnapshot(); // the screen opens
    PushUndoSnapshot(); // before the edit
    Edit(101);
    UndoEdit();
    EXPECT_EQ(EditShown(), 100);
    UndoEdit();
    EXPECT_EQ(EditShown(), 100);
    UndoEdit();
    const std::vector<std::string> want = {"At Undo point 2", "At Undo point 1", "At Undo point 2"};
    EXPECT_EQ(Points(), want);
}

TEST_F(UndoRing, TheNewestEditIsHeldByNoSlotAndRedoWalksOn) {
    PushUndoSnapshot(); // the screen opens: position 0
    Edit(7);
    PushUndoSnapshot(); // before the second edit: position 1 holds 7
    Edit(8);
    UndoEdit();
    EXPECT_EQ(EditShown(), 7);
    RedoEdit();
    EXPECT_EQ(EditShown(), 0);
    const std::vector<std::string> want = {"At Undo point 2", "Advance to Redo point 1"};
    EXPECT_EQ(Points(), want);
}

TEST_F(UndoRing, ThirteenPushesLoseTheFirst) {
    for (int n = 1; n <= 13; ++n) {
        Edit(n);
        PushUndoSnapshot();
    }
    EXPECT_EQ(UndoPushPosition(), 1);
    std::vector<int> seen;
    for (int k = 0; k < 12; ++k) {
        UndoEdit();
        seen.push_back(EditShown());
    }
    const std::vector<int> want = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    EXPECT_EQ(seen, want);
    UndoEdit(); // from the oldest copy round to the newest
    EXPECT_EQ(EditShown(), 13);
}

TEST_F(UndoRing, UndoAcrossASizeChangeBringsTheSizeBackAndRebuildsTheBorder) {
    constexpr int kEastBorder40 = 39 * kMapMaxY + 20, kEastBorder80 = 79 * kMapMaxY + 30;
    gRoad[kEastBorder40] = 55; // a road tile left on what becomes the border
    PushUndoSnapshot();
    gMaxX = 80;
    gMaxY = 60;
    gRoad[kEastBorder80] = 66;
    PushUndoSnapshot();
    UndoEdit(); // the same size: the copy as it was taken
    EXPECT_EQ(gRoad[kEastBorder80], 66);
    UndoEdit();
    EXPECT_EQ(gMaxX, 40);
    EXPECT_EQ(gMaxY, 40);
    EXPECT_EQ(gRoad[kEastBorder40], -1);
}

TEST_F(UndoRing, TheSnapshotIsKeptApartFromTheRing) {
    EXPECT_FALSE(HasUserSnapshot());
    Edit(3);
    RestoreUserSnapshot(); // nothing to restore yet
    EXPECT_EQ(EditShown(), 3);
    SaveUserSnapshot();
    EXPECT_TRUE(HasUserSnapshot());
    Edit(4);
    for (int n = 0; n < 13; ++n)
        PushUndoSnapshot();
    gBlock[5 * kMapMaxY + 5].mark = 9;
    RestoreUserSnapshot();
    EXPECT_EQ(EditShown(), 3);
    EXPECT_EQ(+gBlock[5 * kMapMaxY + 5].mark, 0);
    ResetUndoRing();
    EXPECT_FALSE(HasUserSnapshot());
}

} // namespace
