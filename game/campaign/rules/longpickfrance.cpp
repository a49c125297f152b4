// The long campaign of France: the battle of France, the Free French in
// Africa and the Levant, Italy with the expeditionary corps, and the
// liberation from June 1944.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/longpickeurope.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"

namespace {

// The winter of 1941 in Africa: Leclerc's column at the oasis of Kufra in
// March, the Eritrean campaign with Keren and Massawa in April. Both are
// fought against the Italians.
bool AfricanCampaigns1941(LongPick& pick) {
    if (InMonth(3, 41)) {
        SetPickedName("Koufra Oasis");
        pick.region = kRegionDesertRiver;
        pick.opponent = kItaly;
        SetMissionBias(10);
        return true;
    }
    if (InMonth(4, 41)) {
        SetPickedName("Eritrea");
        if (DrawAbove(70)) {
            SetPickedName("Massawa, Eritrea");
            SetUrbanisation(5);
        }
        pick.region = kRegionKeren;
        pick.opponent = kItaly;
        SetMissionBias(10);
        return true;
    }
    return false;
}

// The desert from November 1941: Bir Hakeim, El Alamein and Tunisia.
void DesertWar(LongPick& pick) {
    if (DrawBelow(85)) {
        pick.opponent = kGermany;
        SetMissionBias(0);
    }
    if (InMonth(6, 42)) {
        SetPickedName("Bir Hakeim, Libya");
        pick.region = kRegionBirElHarmat;
        SetMissionBias(-15);
    }
    if (InMonth(10, 42)) {
        pick.region = kRegionElAlamein;
        SetMissionBias(10);
    }
    if (InMonth(11, 42)) {
        pick.opponent = kGermany;
        SetPickedName("Medjez el Bab, Tunisia");
        SetAridTerrain();
        pick.region = kRegionBouArada;
        SetMissionBias(0);
    }
}

// North Africa and the Levant, against the Italians unless a rule says
// otherwise.
void Africa(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kItaly;
    SetMissionBias(10);
    if (InMonth(11, 40)) {
        pick.region = kRegionSidiBarrani;
        SetMissionBias(15);
        if (DrawAbove(80)) {
            pick.opponent = kVichyFrance;
            pick.region = kPickerChoosesRegion;
            SetMissionBias(10);
        }
    }
    if (InWindow(1, 41, 4, 41)) {
        if (AfricanCampaigns1941(pick)) return;
        if (DrawBelow(33)) {
            pick.opponent = kGermany;
            SetMissionBias(-5);
        }
        return;
    }
    if (InWindow(5, 41, 10, 41)) {
        // Syria and Lebanon against the Vichy French.
        if (InWindow(6, 41, 7, 41)) {
            pick.opponent = kVichyFrance;
            pick.region = kPickerChoosesRegion;
            SetMissionBias(5);
            return;
        }
        if (DrawBelow(66)) {
            pick.opponent = kGermany;
            SetMissionBias(-5);
        }
        return;
    }
    if (InWindow(11, 41, 6, 43)) DesertWar(pick);
}

// Europe: 1940, then the liberation (1940 leaves the bias of the battle
// before).
void Europe(LongPick& pick) {
    pick.region = kPickerChoosesRegion;
    pick.opponent = kGermany;
    SetWesternFrontBias1944(5, 5);
}

} // namespace

void PickFranceCampaignBattle(int16_t front, int16_t zone) {
    LongPick pick = StartLongPick(kGermany, kRegionNorthernEurope);
    if (front != kAsiaFront) {
        if (zone == kZoneItaly)
            ApplyItalianFrontRules(ItalianFront::kFrance, pick);
        else if (zone == kZoneNorthAfrica)
            Africa(pick);
        else
            Europe(pick);
    }
    FinishLongPick(pick);
}
