// The long campaign's picker of Japan: China from Mukden to the last
// summer, the border war with the Soviet Union in Manchuria, Malaya and
// Burma, the Pacific from Wake to Kiska, and New Guinea. Every battle is
// fought on the Asian front whatever CHOOSE FRONT gave; the zone decides.
//
// A battle in South East Asia that no rule places goes where the battle
// location picker puts Japan's battles against that opponent at that date
// (its Malayan and Burmese chronology for the British and Indians); a rule
// that names a place in Burma without a region of its own is fought on the
// Burma region of its month, so that its name and its town reach the map.
#include "campaign/rules/longpickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "data/battleoptions.h"
#include "platform/random.h"

namespace {

constexpr int kMalaya = 74, kBurmaRetreat = 75, kBurmaArakan = 76, kFirstBurma = 80;
constexpr int kChina = 13, kMongolia = 20, kCaucasus = 41, kCzechoslovakia = 51, kNorthAfrica = 71,
              kAleutians = 90, kHongKong = 105;
constexpr int kFirstNewGuinea = 77, kJava = 238, kCassino = 239, kKokoda = 250;

// Japan's bias by date, set before the zone's rules (which may set it
// again): highest in the China war's first years, lowest from 1944.
struct DatedBias {
    uint8_t fromMonth, fromYear, toMonth, toYear;
    int16_t bias;
};
constexpr DatedBias kJapanBias[] = {
    {1, 30, 11, 37, 10},
    // December 1937, Nanking: the offensive of 1937 goes on.
    {12, 37, 12, 37, 10},
    {1, 38, 11, 41, 5},
    {12, 41, 3, 43, 0},
    {4, 43, 12, 43, 5},
    {1, 44, 12, 44, -5},
};
constexpr int kBiasLaterDates = -10;

void SetBiasByDate() {
    const DatedBias* row = FindDatedRow(kJapanBias);
    SetMissionBias(row != nullptr ? row->bias : kBiasLaterDates);
}

// One of the four Burma regions 80..83.
int BurmaRegion() {
    return kFirstBurma + Random(4);
}

// Malaya and Singapore, 12/41..2/42.
void Malaya(LongPick& pick) {
    pick.region = kMalaya;
    if (InMonth(12, 41) && RollDie(3) == 1) SetPickedName("Penang");
    pick.opponent = kIndia;
    if (InMonth(2, 42) && pick.r < 70) {
        SetMissionBias(90);
        SetUrbanisation(7 + Random(2));
        SetPickedName("Singapore");
    }
}

// Prome and the oilfields of Yenangyaung, where the Chinese came to the
// British's help, 4/42.
void Prome(LongPick& pick) {
    SetMissionBias(30);
    pick.opponent = kIndia;
    pick.region = kBurmaRetreat;
    SetUrbanisation(3 + Random(2));
    SetPickedName("Prome");
    if (Random(3) == 1) {
        SetPickedName("Yenangyaung");
        if (Random(3) == 1) {
            SetMissionBias(40);
            pick.opponent = kChineseCommunists;
        }
    }
}

// Operation U-Go, 3/44: the march on India.
void UGoMarch(LongPick& pick) {
    SetMissionBias(20);
    pick.opponent = kIndia;
    pick.region = BurmaRegion();
    SetPickedName("op. U-Go : Imphal");
    if (RollDie(3) == 1) SetPickedName("op. U-Go : Kohima");
    if (RollDie(3) == 1) SetPickedName("op. U-Go : Witok");
    if (RollDie(3) == 1) {
        pick.region = kBurmaArakan;
        SetPickedName("op. U-Go : Chindwin");
    }
}

// Operation U-Go, 4/44..5/44: the sieges of Imphal and Kohima.
void UGoSieges(LongPick& pick) {
    SetMissionBias(0);
    pick.opponent = kIndia;
    pick.region = BurmaRegion();
    SetPickedName("op. U-Go : Imphal/Kohima area");
    if (RollDie(3) == 1) {
        SetUrbanisation(3 + Random(3));
        SetPickedName("op. U-Go : Kohima");
        if (RollDie(3) == 1) SetPickedName("op. U-Go : Imphal");
    }
}

// Meiktila and Mandalay, 3/45.
void CentralBurma(LongPick& pick) {
    SetMissionBias(-20);
    pick.opponent = kIndia;
    pick.region = BurmaRegion();
    if (RollDie(3) == 1) {
        SetUrbanisation(3 + Random(3));
        SetPickedName("Meiktila");
    } else {
        SetUrbanisation(5 + Random(3));
        SetPickedName("Mandalay");
    }
}

// Zone 6: Malaya and Burma against the British and Indians, with the
// Chinese now and then and the Dutch in the first month.
void SoutheastAsia(LongPick& pick) {
    const int r = pick.r;
    if (InWindow(6, 42, 12, 45) && r < 10) {
        pick.opponent = kChineseCommunists;
        pick.region = BurmaRegion();
    }
    if (InMonth(12, 41) && r > 90) {
        pick.region = BurmaRegion();
        pick.opponent = kNetherlands;
    }
    if (InWindow(12, 41, 2, 42) && r < 80) Malaya(pick);
    if (InMonth(3, 42) && r < 30) {
        SetMissionBias(40);
        pick.opponent = kIndia;
        pick.region = kBurmaRetreat;
        SetUrbanisation(5 + Random(2));
        SetPickedName("Rangoon");
    }
    if (InMonth(4, 42) && r < 30) Prome(pick);
    if (InMonth(12, 42) && r < 30) {
        SetMissionBias(-15);
        pick.opponent = kIndia;
        pick.region = kBurmaArakan;
        SetUrbanisation(3 + Random(2));
        SetPickedName("Rathedaung");
    }
    if (InWindow(4, 43, 5, 43) && r < 60) {
        SetMissionBias(5);
        pick.opponent = kIndia;
        pick.region = BurmaRegion();
        SetPickedName("Arakan");
    }
    if (InMonth(3, 44) && r < 80) UGoMarch(pick);
    if (InWindow(4, 44, 5, 44) && r < 80) UGoSieges(pick);
    if (InMonth(6, 44) && r < 90) {
        SetMissionBias(-20);
        pick.opponent = kIndia;
        pick.region = BurmaRegion();
        SetUrbanisation(3 + Random(3));
        SetPickedName("op. U-Go : Kohima");
    }
    if (InMonth(7, 44) && r < 80) {
        SetMissionBias(-10);
        pick.opponent = kIndia;
        pick.region = BurmaRegion();
        if (RollDie(3) == 1) SetUrbanisation(1 + Random(2));
        SetPickedName("Ukhrul");
    }
    if (InMonth(3, 45) && r < 80) CentralBurma(pick);
}

// Zone 2: the Americans in the Pacific, Wake Island, and the Aleutians.
void Pacific(LongPick& pick) {
    const int r = pick.r;
    pick.region = kPickerChoosesRegion;
    pick.opponent = kUsmc;
    if (InWindow(12, 41, 6, 42) && r < 90) {
        SetMissionBias(35);
        pick.opponent = kUsa;
    }
    if (InMonth(12, 41) && r < 20) {
        pick.region = kNorthAfrica;
        SetPickedName("Wake Island");
        pick.opponent = kUsmc;
        RequestLanding();
        SetMissionBias(200);
    }
    if (InMonth(6, 42)) pick.region = kAleutians;
    if (InMonth(5, 43) && r < 20) {
        pick.region = kAleutians;
        SetMissionBias(-10);
        pick.opponent = kUsa;
        SetPickedName("Attu");
        if (RollDie(3) == 1) {
            SetUrbanisation(2 + Random(2));
            SetPickedName("Port Chicago");
        }
    }
    if (InMonth(8, 43) && r < 20) {
        pick.region = kAleutians;
        SetMissionBias(-15);
        pick.opponent = kUsa;
        SetPickedName("Kiska");
        if (RollDie(3) > 1) pick.opponent = kCanada;
    }
}

// Zone 10: the border war with the Soviet Union, Changkufeng in the summer
// of 1938 and Nomohan in 1939.
void Manchuria(LongPick& pick) {
    pick.region = kMongolia;
    pick.opponent = kRussia;
    SetMissionBias(5);
    if (DrawAbove(40)) SetUrbanisation(1);
    if (InWindow(1, 38, 8, 39)) {
        SetPickedName("Manchukuo");
        pick.region = kCaucasus;
        SetUrbanisation(1);
    }
    if (InWindow(7, 38, 8, 38)) {
        pick.region = kCzechoslovakia;
        SetPickedName("Changkufeng");
        SetMissionBias(InMonth(8, 38) ? -10 : 10);
    }
    if (InWindow(5, 39, 8, 39)) {
        pick.region = kCaucasus;
        SetPickedName("Nomohan/Khalkin Gol Area");
        if (InMonth(8, 39)) SetMissionBias(-15);
    }
}

// A Chinese battle on the location picker's ground may be fought in a
// town, a city or the hills.
void ChineseSettlement(LongPick& pick) {
    const bool chinese = pick.opponent == kChineseCommunists || pick.opponent == kNationalistChina;
    if (pick.region != kPickerChoosesRegion || gUrbanisation != -1 || !chinese) return;
    if (!DrawAbove(60)) return;
    SetUrbanisation(5);
    const bool named = gPickedLocationName[0] != 0;
    if (!named) SetPickedName("China - Town");
    if (DrawAbove(80)) {
        SetUrbanisation(7 + Random(2));
        if (!named) SetPickedName("China - City");
    }
    if (DrawAbove(90)) {
        pick.region = kCassino;
        SetUrbanisation(1);
        SetPickedName("China - Hills");
    }
}

// Zone 7: China, from Mukden and the Marco Polo Bridge to the Soviet
// offensive of August 1945, with Hong Kong in December 1941.
void China(LongPick& pick) {
    const int r = pick.r;
    pick.region = kPickerChoosesRegion;
    pick.opponent = DrawAbove(40) ? kNationalistChina : kChineseCommunists;
    if (InWindow(5, 31, 7, 31)) {
        pick.opponent = kNationalistChina;
        SetPickedName("Mukden");
        SetMissionBias(35);
    }
    if (InMonth(7, 37)) {
        pick.opponent = kNationalistChina;
        SetPickedName("Beijing");
        SetMissionBias(45);
        SetUrbanisation(5 + Random(3));
        pick.region = kChina;
    }
    if (InMonth(12, 41) && r < 60) {
        SetMissionBias(35);
        pick.opponent = r < 20 ? kCanada : kIndia;
        pick.region = kHongKong;
    }
    if (InMonth(8, 45) && r < 85) {
        pick.opponent = kRussia;
        SetMissionBias(-15);
    }
    if (pick.opponent == kChineseCommunists) SetMissionBias(gMissionBias + 10);
    ChineseSettlement(pick);
}

// 10/43..8/44: the Americans' and Australians' advance along the coast,
// told as the battles for Biak.
void Biak(LongPick& pick) {
    if (RollDie(3) > 1) pick.opponent = kUsa;
    SetMissionBias(-25);
    pick.region = kFirstNewGuinea + Random(3);
    if (RollDie(10) == 1) {
        SetPickedName("Biak - Mokmer");
        SetMissionBias(-40);
        pick.opponent = kUsa;
        return;
    }
    if (InMonth(5, 44) && pick.r < 20) {
        SetPickedName("Biak");
        pick.opponent = kUsa;
        SetMissionBias(-90);
        RequestLanding();
        return;
    }
    SetPickedName("Biak");
    pick.opponent = kUsa;
    SetMissionBias(-20);
}

// Zone 9: New Guinea against the Australians and the Americans, with Java
// against the Dutch first.
void NewGuinea(LongPick& pick) {
    const int r = pick.r;
    pick.region = kPickerChoosesRegion;
    pick.opponent = kAnzac;
    if (InWindow(1, 42, 3, 42)) {
        pick.opponent = kNetherlands;
        SetMissionBias(30);
        pick.region = kJava;
    }
    if (InWindow(4, 42, 7, 42)) {
        pick.opponent = kAnzac;
        SetPickedName("Kokoda Trail");
        pick.region = kKokoda;
    }
    if (InWindow(9, 42, 12, 45) && r < 40) pick.opponent = kUsa;
    if (InMonth(9, 42) && r < 40) {
        SetMissionBias(40);
        SetUrbanisation(4 + Random(2));
        pick.opponent = kAnzac;
        SetPickedName("Port Moresby");
    }
    if (InMonth(10, 42)) {
        SetMissionBias(-15);
        // A New Guinea region is drawn first, and the trail replaces it.
        pick.region = kFirstNewGuinea + Random(2);
        pick.region = kKokoda;
        SetPickedName("Kokoda Trail");
        if (RollDie(3) == 1) {
            SetUrbanisation(3 + Random(2));
            pick.opponent = kAnzac;
            SetPickedName("Kokoda");
        }
    }
    if (InMonth(12, 42)) {
        SetMissionBias(10);
        pick.region = kFirstNewGuinea + Random(2);
        pick.opponent = kAnzac;
        SetPickedName("Buna");
    }
    if (InWindow(1, 43, 6, 43) && r < 30) {
        SetMissionBias(-15);
        pick.opponent = kAnzac;
        pick.region = kFirstNewGuinea + Random(3);
        SetPickedName("Papua New Guinea");
        if (InMonth(6, 43)) {
            pick.opponent = kUsa;
            if (RollDie(3) == 1) {
                SetMissionBias(-90);
                RequestLanding();
                SetPickedName("Woodlark Island");
            }
        }
    }
    if (InMonth(8, 43)) {
        pick.opponent = r < 60 ? kUsa : kAnzac;
        SetMissionBias(-10);
        pick.region = kFirstNewGuinea + Random(3);
        SetPickedName("New Georgia");
    }
    if (InMonth(9, 43)) {
        pick.opponent = kAnzac;
        SetMissionBias(-25);
        pick.region = kFirstNewGuinea + Random(3);
        if (r < 50) {
            SetUrbanisation(2 + Random(2));
            SetPickedName("Lae");
        }
    }
    if (InWindow(10, 43, 8, 44)) Biak(pick);
}

} // namespace

void PickJapanCampaignBattle(int16_t, int16_t zone) {
    LongPick pick = StartLongPick(kIndia, kPickerChoosesRegion);
    ClearLanding();
    SetBiasByDate();
    switch (zone) {
    case kZoneBurma:
        SoutheastAsia(pick);
        break;
    case kZonePacific:
        Pacific(pick);
        break;
    case kZoneMongolia:
        Manchuria(pick);
        break;
    case kZoneChina:
        China(pick);
        break;
    case kZoneSouthWestPacific:
        NewGuinea(pick);
        break;
    default:
        break;
    }
    FinishLongPick(pick);
}
