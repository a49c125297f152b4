// The costs the calculator saves are the ones the game reads: the game's own
// order-of-battle reader finds the grid's scaled value for every unit type.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "costcalc/core/calculator.h"
#include "costcalc/tests/scriptedcalculatordialogs.h"
#include "data/oobcache.h"
#include "platform/gamefolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(CostRoundTrip, TheGameReadsTheSavedCosts) {
    zrtest::TempDir dir;
    const fs::path oobs = dir.path() / "game data" / "oobs";
    fs::create_directories(oobs);
    fs::copy(zrtest::GameDir() / "game data" / "oobs", oobs, fs::copy_options::recursive);

    // Every nation gets a new calculator but shares the folder, so each one is saved and read back
    // before the next is loaded.
    for (int nation : {7, 11, 12, 16}) {
        tallyon::Calculator calculator(dir.path());
        tallyontest::ScriptedCalculatorDialogs dialogs;
        char name[32];
        std::snprintf(name, sizeof name, "zrob%03d.obf", nation);
        dialogs.files.push_back((oobs / name).string());
        ASSERT_TRUE(calculator.LoadOb(dialogs));
        calculator.SaveOob(dialogs);
        ASSERT_EQ(calculator.statusText, "OB File Written OK");

        // The reader must take the costs from the file just saved. Without clearing the caches and
        // the current nation, it could answer from data held since an earlier pass.
        SetGameFolder(dir.path());
        ClearOobCaches();
        gOobNation = -1;
        ASSERT_NE(LoadNationOob(nation), nullptr) << OobLoadError();
        int costed = 0;
        for (int u = 1; u < tallyon::kCostRows; ++u) {
            const std::string& scaled = calculator.sheet.costGrid[u][tallyon::kColScaled];
            // A row without a scaled value has no cost to compare, and std::stoi would throw on
            // the empty text.
            if (scaled.empty()) continue;
            const int16_t slot = CacheOobUnit(-1, nation, u);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(TemplateAt(slot)->cost, std::stoi(scaled)) << name << " unit " << u;
            // Each slot is given back before the next unit is asked for, so the loop never holds
            // more than one.
            ReleaseTemplate(slot);
            ++costed;
        }
        // Guards against a pass in which nearly every row was skipped and hardly anything was
        // compared.
        EXPECT_GT(costed, 20) << name;
    }
}
