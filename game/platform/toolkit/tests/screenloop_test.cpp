#include "platform/backend.h"
#include "platform/toolkit/screenloop.h"
#include "platform/toolkit/tests/screenfixture.h"

#include <vector>

namespace {

class ScreenLoops : public zrtest::ScreenFixture {
  protected:
    void ThreeButtons() {
        ShowSoleMenu(&gMenu);
        CreateButtonMenu(&gMenu, 20, 40, -1, "");
        AddTextButton(&gMenu, "Alpha"); // id 2
        AddTextButton(&gMenu, "Beta");  // id 3
        AddTextButton(&gMenu, "Gamma"); // id 4
    }
    // Runs the loop with a pass that notes each choice and shows the frame;
    // the pass leaves on `leaveOn`, and the program closes on `closeOn`.
    // Counts the prepare steps and the passes.
    bool Run(int16_t leaveOn, int16_t closeOn = 0) {
        return RunScreenLoop([this] { ++prepared; },
                             [this, leaveOn, closeOn](int16_t id) {
                                 ++passes;
                                 if (id != -1) chosen.push_back(id);
                                 if (id == leaveOn) return false;
                                 if (id == closeOn) SalShutdown();
                                 PresentBackBuffer();
                                 return true;
                             });
    }
    std::vector<int16_t> chosen;
    int prepared = 0, passes = 0;
};

} // namespace

TEST_F(ScreenLoops, ThePassTakesEachChoiceAndTheLoopTellsLeavingFromClosing) {
    // Left by the pass: true, at the choice that leaves.
    Start("press Beta\npress Gamma\npress Alpha\n");
    ThreeButtons();
    const uint32_t start = zr::Backend().NowMs();
    EXPECT_TRUE(Run(4));
    EXPECT_EQ(chosen, (std::vector<int16_t>{3, 4}));
    // Every pass prepares once before its poll and waits 5 ms.
    EXPECT_EQ(prepared, passes);
    EXPECT_GE(zr::Backend().NowMs() - start, uint32_t(5 * passes));
    TearDown();

    // Ended by the program closing: false, and no pass after the close.
    chosen.clear();
    prepared = passes = 0;
    Start("press Beta\npress Gamma\n");
    ThreeButtons();
    EXPECT_FALSE(Run(4, 3));
    EXPECT_EQ(chosen, (std::vector<int16_t>{3}));
    EXPECT_EQ(prepared, passes);
}
