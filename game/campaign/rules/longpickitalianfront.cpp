// The Italian front of the long campaign, shared by the pickers of France,
// Poland, Britain and Canada, the USA, India and ANZAC: Sicily and southern
// Italy in 1943, the RSI's divisions from its founding, Rome and the advance
// north in the summer of 1944, and the Gothic Line in the autumn.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "platform/random.h"

namespace {

constexpr int kItalyNorth = 60, kItalySouth = 61, kCassino = 239, kAnzio = 221;

// 1943: Sicily and the landings in the south. True when the rules stop
// there.
bool Summer1943(ItalianFront variant, LongPick& pick) {
    const bool fromJune = variant == ItalianFront::kIndia || variant == ItalianFront::kAnzac;
    if (!InWindow(fromJune ? 6 : 7, 43, 9, 43)) return false;
    SetMissionBias(10);
    if (fromJune) {
        pick.opponent = kGermany;
        return false;
    }
    if (variant == ItalianFront::kFrance && DrawAbove(60)) pick.opponent = kItaly;
    return true;
}

// 1944: the winter line at Cassino for India and ANZAC, the summer's
// advance for the others.
void Year1944(ItalianFront variant, LongPick& pick) {
    if (variant == ItalianFront::kIndia || variant == ItalianFront::kAnzac) {
        if (!InWindow(1, 44, 3, 44)) return;
        pick.region = kCassino;
        SetMissionBias(variant == ItalianFront::kIndia ? 20 : 25);
        if (RollDie(3) == 1) SetMissionBias(10);
        return;
    }
    if (!InWindow(6, 44, 12, 45)) return;
    SetMissionBias(variant == ItalianFront::kBritain ? 5 : 10);
    pick.region = RollDie(2) == 1 ? kItalyNorth : kItalySouth;
}

} // namespace

void ApplyItalianFrontRules(ItalianFront variant, LongPick& pick) {
    if (variant == ItalianFront::kFrance && InWindow(1, 10, 6, 43)) MoveBattleDate(7, 43);
    pick.region = variant == ItalianFront::kPoland ? kItalyNorth : kPickerChoosesRegion;
    pick.opponent = kGermany;
    if (variant != ItalianFront::kUsa) SetMissionBias(5);
    SetMediterraneanTerrain();
    if (InWindow(10, 43, 4, 46) && DrawAbove(95)) pick.opponent = kRsi;
    if (Summer1943(variant, pick)) return;
    if (variant == ItalianFront::kIndia && InWindow(10, 43, 12, 45)) SetMissionBias(5);
    Year1944(variant, pick);
    if (InWindow(8, 44, 10, 44)) {
        pick.region = RollDie(3) == 1 ? kAnzio : kCassino;
        SetMissionBias(20);
        SetPickedName("Gothic Line");
    }
}
