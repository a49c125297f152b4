#include "battle/rules/battleconditions.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "shell/core/servicedates.h"

#include <cstdio>

void RollVisibility() {
    uint8_t v = uint8_t(30 + Random(10) + Random(20) + Random(10));
    for (int i = 0; i < 2; ++i)
        if (Random(5) > 2) v = uint8_t(v + Random(10));
    for (int i = 0; i < 2; ++i)
        if (Random(5) > 3) v = uint8_t(v + Random(10));
    if (v < 60 && Random(99) > 80) v = uint8_t(60 + Random(10) + Random(10));
    // Poor visibility.
    if (Random(99) > 80) {
        v = uint8_t(6 + Random(6));
        for (int i = 0; i < 2; ++i)
            if (Random(99) > 80) v = uint8_t(v + Random(6));
    }
    // Night or fog: 1, and 2, 3, 4 while the draws allow.
    if (Random(99) > 80) {
        v = 1;
        while (v < 4 && Random(99) > 50)
            ++v;
    }
    gScenario.visibility = v;
}

namespace {

constexpr uint16_t kPlainsRegion = 126;
constexpr uint16_t kPlainsRiverRegion = 136;
constexpr uint16_t kDieppeRegion = 84;

} // namespace

void SetBattleConditions() {
    gWideRiver = gWaterCondition == 1 || gWaterCondition == 3;
    gRandomRiver = gWaterCondition == 3;
    gBeach = gWaterCondition == 2;
    if (gCamp == 0 && gUrbanisationChoice >= 0) gUrbanisation = gUrbanisationChoice;
    const uint16_t region = gBeach       ? kDieppeRegion
                            : gWideRiver ? kPlainsRiverRegion
                                         : kPlainsRegion;
    gScenario.location = region;
    const char* name = gBeach ? "Dieppe" : gWideRiver ? "Plains River" : "Plains";
    std::snprintf(gScenario.locationName, sizeof gScenario.locationName, "%s", name);
    const int month = gScenario.month;
    gScenario.season = month == 12 || month <= 2 ? 2 : 1;
    SetSideAlignment();
    RollVisibility();
}

void SetAirSupport() {
    gAirControl[0] = gAirControl[1] = 0;
}
