/*
 * Sorts a unit's experience into four bands and briefly shows a popup with the band, paced by an
 * input wait and then a delay.
 */
#include "campaign/rules/unitimproves.h"

#include "combat/rules/messagedelay.h"
#include "data/battleview.h"
#include "data/unitrecord.h"

namespace {

constexpr int kFirstBadgeFrame = 6;
constexpr int kPopupInputWaitMs = 1000;
constexpr int kPopupDelay = 500;

} // namespace

ExperienceBand ExperienceBandOf(int experience) {
    if (experience >= 100) return kBandElite;
    if (experience >= 80) return kBandVeteran;
    if (experience >= 50) return kBandAverage;
    return kBandGreen;
}

int ExperienceBadgeFrame(ExperienceBand band) {
    // Adds the band's number to 6: green gives frame 6, veteran frame 8.
    return kFirstBadgeFrame + band;
}

void ShowUnitImprovesPopup(int unit) {
    if (unit < 0 || unit >= kMaxUnits) return;
    view::ShowUnitImproves(unit, ExperienceBandOf(gUnit[unit].experience));
    view::WaitForInput(kPopupInputWaitMs);
    WaitPopupDelay(kPopupDelay);
}
