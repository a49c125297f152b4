// The victory objectives editor on the fixture map, driven by a script:
// stepping through the objectives, the value steps and their bounds, the
// owner's round, clearing and setting all objectives, and placing the
// current one with a click or the keyboard.
#include "shell/screens/objectiveseditor.h"

#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/mapunits.h"
#include "shell/tests/editortestsupport.h"

#include <string>

namespace {

using zrtest::Answer;

class ObjectivesEditor : public zrtest::OrderMapScreen {
  protected:
    // Objective i at (10 + i, 20), worth 10 i, held by i % 3; then the
    // editor with the script, which ends by leaving.
    void Run(const std::string& script, int value0 = 0) {
        if (begun_) TearDown();
        Begin(script + "key q\n");
        begun_ = true;
        for (int i = 0; i < kObjectiveCount; ++i) {
            gScenario.objectiveX[i] = uint8_t(10 + i);
            gScenario.objectiveY[i] = 20;
            gScenario.objectiveValue[i] = uint8_t(10 * i);
            gScenario.objectiveOwner[i] = uint8_t(i % 3);
        }
        gScenario.objectiveValue[0] = uint8_t(value0);
        gPref[kPrefObjectiveFlags] = 1;
        EditVictoryObjectives();
    }
    void TearDown() override {
        if (begun_) OrderMapScreen::TearDown();
        begun_ = false;
    }
    // The objective number the bottom bar showed last.
    int Shown() const {
        const std::string log = Log();
        const std::string line = "text 3 160 2 Objective ";
        const auto at = log.rfind(line);
        return at == std::string::npos ? -1 : std::stoi(log.substr(at + line.size()));
    }
    bool begun_ = false;
};

TEST_F(ObjectivesEditor, NextAndPreviousWrapRound) {
    struct Case {
        const char* keys;
        int shown;
    } cases[] = {{"key p\n", 20}, {"key p\nkey n\n", 0}, {"key n\nkey n\n", 2}};
    for (const Case& c : cases) {
        Run(c.keys);
        EXPECT_EQ(Shown(), c.shown) << c.keys;
    }
}

TEST_F(ObjectivesEditor, TheValueStepsByFiveWithinItsBounds) {
    struct Case {
        int start;
        const char* keys;
        int value;
    } cases[] = {
        {240, "key a\n", 245}, {245, "key a\n", 245}, {240, "key a\nkey a\n", 245},
        {10, "key s\n", 5},    {9, "key s\n", 9},     {0, "key a\nkey s\nkey s\n", 5},
    };
    for (const Case& c : cases) {
        Run(c.keys, c.start);
        EXPECT_EQ(+gScenario.objectiveValue[0], c.value) << c.start << " " << c.keys;
        EXPECT_EQ(+gScenario.objectiveValue[1], 10) << c.keys; // only the current one
    }
}

TEST_F(ObjectivesEditor, TheOwnerGoesRoundTheThreeHolders) {
    struct Case {
        int presses;
        int owner;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}};
    for (const Case& c : cases) {
        Run(zrtest::Times(c.presses, "key v\n"));
        EXPECT_EQ(+gScenario.objectiveOwner[0], c.owner) << c.presses;
        EXPECT_EQ(gPref[kPrefObjectiveFlags], 1) << c.presses;
    }
}

TEST_F(ObjectivesEditor, ClearAndSetAll) {
    const std::string pace = zrtest::kPace;
    struct Case {
        const char* what;
        std::string script;
        bool cleared;
        int value, owner; // -1: each keeps its own
    } cases[] = {
        {"n, 100, 3", "key c\nkey n\n" + pace + Answer("100") + Answer("3"), false, 100, -1},
        {"y, Esc, Esc", "key c\nkey y\n" + pace + "key Esc\n" + pace + "key Esc\n" + pace, true, -1,
         -1},
        {"n, 251, 1", "key c\nkey n\n" + pace + Answer("251") + Answer("1"), false, -1, 1},
        {"n, -1, 2", "key c\nkey n\n" + pace + Answer("-1") + Answer("2"), false, -1, 2},
        {"y, 0, 0", "key c\nkey y\n" + pace + Answer("0") + Answer("0"), true, 0, 0},
    };
    for (const Case& c : cases) {
        Run(c.script, 0);
        for (int i = 0; i < kObjectiveCount; ++i) {
            EXPECT_EQ(+gScenario.objectiveX[i], c.cleared ? 2 : 10 + i) << c.what << " " << i;
            EXPECT_EQ(+gScenario.objectiveY[i], c.cleared ? 2 : 20) << c.what << " " << i;
            EXPECT_EQ(+gScenario.objectiveValue[i], c.value >= 0 ? c.value : 10 * i)
                << c.what << " " << i;
            EXPECT_EQ(+gScenario.objectiveOwner[i], c.owner >= 0 ? c.owner : i % 3)
                << c.what << " " << i;
        }
    }
}

TEST_F(ObjectivesEditor, AClickOrEnterPlacesTheCurrentObjective) {
    // The view opens centred on objective 0 at (10, 20).
    Begin("");
    begun_ = true;
    const std::string click = ClickOn(13, 24, 10, 20);
    TearDown();
    Run("key n\n" + click);
    EXPECT_EQ(+gScenario.objectiveX[1], 13);
    EXPECT_EQ(+gScenario.objectiveY[1], 24);
    EXPECT_EQ(gCursorX, 13);
    EXPECT_EQ(gCursorY, 24);
    EXPECT_EQ(gLoc[kObjectiveFlagBase + 1].x, 13);
    EXPECT_EQ(gLoc[kObjectiveFlagBase + 1].y, 24);
    EXPECT_EQ(+gScenario.objectiveX[0], 10); // the others stay
    // "6" steps the cursor one hex east of objective 0; Enter places it there.
    Run("key 6\nkey Enter\n");
    int x = 10, y = 20;
    StepHex(0, 1, &x, &y);
    EXPECT_EQ(+gScenario.objectiveX[0], x);
    EXPECT_EQ(+gScenario.objectiveY[0], y);
    EXPECT_EQ(gLoc[kObjectiveFlagBase].x, x);
    EXPECT_EQ(gLoc[kObjectiveFlagBase].y, y);
}

TEST_F(ObjectivesEditor, TheScreenMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "objectives.png";
    Run("key a\nshot " + shot.string() + "\n", 0);
    zrtest::ExpectShotMatchesGolden(shot, "objectives_editor.png");
}

} // namespace
