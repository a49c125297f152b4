/*
 * Moves a unit between its record and the texts of the page's edits, and works out the labels and
 * colour cues for what is typed. One field table ties each edit to a place in OobUnit; ShowUnit,
 * EraseUnitPage and SaveUnit all go through it, while the name and the slopes are handled apart.
 * CheckUnitWeapons judges the page without storing anything, so a commit has to ask it before
 * SaveUnit, which does not repeat the check. DescribeUnitPage reads the texts too, so its labels
 * follow edits not yet saved.
 */
#include "oobeditor/core/unitpage.h"

#include "oobeditor/core/picklist.h"

#include <cstddef>
#include <cstring>

namespace rosterix {

namespace {

constexpr FieldGroup M = FieldGroup::Main, W = FieldGroup::Weapons, A = FieldGroup::Armour,
                     E = FieldGroup::Era, I = FieldGroup::Icons;

// The byte offset of a member within OobUnit, which the field functions combine with the address
// of a unit; a renamed member fails to compile here.
#define UF(member) offsetof(OobUnit, member)

// The names in the first column are the keys by which page.Edit finds a text, so a name changed
// here must change in the functions below as well.
std::vector<FieldSpec> MakeUnitFields() {
    std::vector<FieldSpec> f = {
        {"UnitNationEdit", "Nation", UF(nation), 1, 0, 999, false, M},
        {"UnitClassEdit", "Unit Class", UF(unitClass), 1, 0, 255, false, M},
        {"UnitMCEdit", "Move Class", UF(moveClass), 1, 0, 255, false, M},
        {"UnitMonthAvailEdit", "Avaiable From", UF(firstMonth), 1, 1, 12, false, M},
        {"UnitYrAvailEdit", "Of", UF(firstYear), 1, 0, 120, false, M},
        {"UnitMonthUnAvailEdit", "Until", UF(lastMonth), 1, 1, 12, false, M},
        {"UnitYrUnavailEdit", "Of", UF(lastYear), 1, 0, 120, false, M},
        {"UnitSoundByteEdit", "Sound", UF(unitSound), 1, 0, 255, false, M},
        {"UnitCostEdit", "Cost", UF(cost), 2, 0, 999, false, M},
        {"UnitCrewEdit", "Crew", UF(crew), 1, 0, 255, false, M},
        {"UnitSizeEdit", "Size", UF(size), 1, 0, 255, false, M},
        {"UnitCarryEdit", "Carry", UF(liftCapacity), 1, 0, 255, false, M},
        {"UnitWeightEdit", "Weight", UF(loadCost), 1, 0, 255, false, M},
        {"UnitLBMEdit", "LBM", UF(picture), 2, 0, 99999, false, M},
        {"UnitSpeedEdit", "Speed", UF(speed), 1, 0, 255, false, M},
        {"UnitSwimEdit", "Swim", UF(swimSpeed), 1, 0, 255, false, M},
        {"UnitRadioEdit", "Radio", UF(radioChance), 1, 0, 255, false, M},
        {"UnitVisionEdit", "Vision", UF(vision), 1, 0, 255, false, M},
        {"UnitFCEdit", "Fire control", UF(fireControl), 1, 0, 255, false, M},
        {"UnitRFEdit", "Range Finder", UF(rangeFinder), 1, 0, 255, false, M},
        {"UnitStabiliserEdit", "Stabiliser", UF(stabiliser), 1, 0, 255, false, M},
        {"UnitSurviveEdit", "Survivability", UF(survivability), 1, 0, 255, false, M},
        {"UnitROFEdit", "ROF", UF(rateOfFire), 1, 0, 255, false, M},
        {"UnitSDEdit", "Smoke Dischargers", UF(smokeDischarger), 1, 0, 255, false, M},
        {"UnitSabotAmmoEdit", "Sabot", UF(sabotRounds), 1, 0, 255, false, M},
        {"UnitHEATAmmoEdit", "HEAT", UF(heatRounds), 1, 0, 255, false, M},
    };
    static const char* const kWeaponEdits[4][4] = {
        {"UnitWpn1Edit", "UnitWpn1HEAmmoEdit", "UnitWpn1APAmmoEdit", "UnitWPNSound1Edit"},
        {"UnitWpn2Edit", "UnitWpn2HEAmmoEdit", "UnitWpn2APAmmoEdit", "UnitWPNSound2Edit"},
        {"UnitWpn3Edit", "UnitWpn3HEAmmoEdit", "UnitWpn3APAmmoEdit", "UnitWPNSound3Edit"},
        {"UnitWpn4Edit", "UnitWpn4HEAmmoEdit", "UnitWpn4APAmmoEdit", "UnitWPNSound4Edit"}};
    static const char* const kWeaponCaptions[4] = {"Weapon 1", "Weapon 2", "Weapon 3", "Weapon 4"};
    // The array offsets are reckoned in bytes. HE and AP alternate in rounds, so k = 2 gives
    // weapon + 2, rounds + 4 for HE, rounds + 5 for AP and weaponSound + 2.
    for (int k = 0; k < 4; ++k) {
        f.push_back({kWeaponEdits[k][0], kWeaponCaptions[k], UF(weapon) + k, 1, 0, 249, false, W});
        f.push_back({kWeaponEdits[k][1], "HE", UF(rounds) + 2 * k, 1, 0, 255, false, W});
        f.push_back({kWeaponEdits[k][2], "AP", UF(rounds) + 2 * k + 1, 1, 0, 255, false, W});
        f.push_back({kWeaponEdits[k][3], "Sound", UF(weaponSound) + k, 1, 0, 255, false, W});
    }
    static const char* const kArmourEdits[3][7] = {
        {"UnitSteelHFEdit", "UnitSteelHSEdit", "UnitSteelHREdit", "UnitSteelTFEdit",
         "UnitSteelTSEdit", "UnitSteelTREdit", "UnitSteelTopEdit"},
        {"UnitHEATHFEdit", "UnitHEATHSEdit", "UNITHEATHREdit", "UnitHEATTFEdit", "UNITHEATTSEdit",
         "UnitHEATTREdit", "UnitHEATTopEdit"},
        {"UnitERAHFEdit", "UnitERAHSEdit", "UnitERAHREdit", "UnitERATFEdit", "UnitERATSEdit",
         "UnitERATREdit", "UnitERATopEdit"}};
    // Each row of armour is captioned once; the sides head the columns.
    static const char* const kArmourRows[3] = {"Steel", "HEAT", "Reactive"};
    // Steel and HEAT share the armour array, seven bytes a row, so HEAT with k = 3 lies at armour
    // + 10. The third row has its own array, era, and its own group.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 7; ++k)
            f.push_back({kArmourEdits[row][k], kArmourRows[row],
                         row < 2 ? UF(armour) + 7 * row + k : UF(era) + k, 1, 0, 255, false,
                         row < 2 ? A : E});
    f.push_back({"UnitIconEdit", "Icon", UF(icon), 2, 0, 99999, false, I});
    f.push_back({"UnitWinterIconEdit", "Winter Icon", UF(winterIcon), 2, 0, 99999, false, I});
    f.push_back({"UnitDesertIconEdit", "Desert Icon", UF(desertIcon), 2, 0, 99999, false, I});
    return f;
}

#undef UF

// The caller picks the fallback for a text that gives no number; -1 keeps such a text apart from a
// typed 0.
int EditNumber(const UnitPage& page, const char* edit, int fallback) {
    return NumberOr(page.Edit(edit), fallback);
}

} // namespace

const std::vector<FieldSpec>& UnitFields() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<FieldSpec> fields = MakeUnitFields();
    return fields;
}

UnitPage ShowUnit(const OobUnit& unit) {
    UnitPage page;
    page.name = TrimName(NameText(unit.name));
    page.edits = ShowFields(UnitFields(), &unit);
    // Slopes are copied as raw bytes because no edit shows them; SaveUnit copies them back, so the
    // two arrays must keep the same size.
    std::memcpy(page.slope, unit.slope, sizeof page.slope);
    return page;
}

void EraseUnitPage(UnitPage& page) {
    page.name.clear();
    // Sets the whole page to 0 first; the lines after it replace the fields for which 0 does not
    // suit a free slot. The months, for example, have a lowest value of 1 in the field table.
    page.edits.assign(UnitFields().size(), "0");
    page.Edit("UnitYrAvailEdit") = "01";
    page.Edit("UnitYrUnavailEdit") = "01";
    page.Edit("UnitMonthAvailEdit") = "1";
    page.Edit("UnitMonthUnAvailEdit") = "12";
    // The winter and desert icons are left blank, while the plain icon keeps its 0.
    page.Edit("UnitWinterIconEdit").clear();
    page.Edit("UnitDesertIconEdit").clear();
    std::memset(page.slope, 0, sizeof page.slope);
}

// Reads the class from the page, so a class just typed counts before it is saved. Class 47 with
// the weapon texts 12, 0, blank and 30 gives two messages, for 12 and 30.
std::vector<std::string> CheckUnitWeapons(const UnitPage& page) {
    std::vector<std::string> refusals;
    const int unitClass = NumberOr(page.Edit("UnitClassEdit"), 0);
    const bool noWeapons = unitClass == 47 || unitClass == 50 || unitClass == 60 || unitClass == 61;
    for (const char* edit : {"UnitWpn1Edit", "UnitWpn2Edit", "UnitWpn3Edit", "UnitWpn4Edit"}) {
        if (TrimName(page.Edit(edit)).empty()) continue;
        const int weapon = NumberOr(page.Edit(edit), 0);
        // Only numbers of real weapon slots are refused; 0 means no weapon.
        if (noWeapons && weapon >= 1 && weapon <= kLastWeapon)
            refusals.push_back(
                "Gliders, Transports and spotter planes do not use weapons! \r\n Unit data not "
                "saved!");
    }
    return refusals;
}

void SaveUnit(const UnitPage& page, OobUnit& unit) {
    // Comes first because the class test at the end reads the stored class, and the zeros set
    // there would be overwritten by a later store.
    StoreFields(UnitFields(), page.edits, &unit);
    // Trimmed before the cut, so leading blanks do not push letters out of the fixed-length name.
    SetNameText(unit.name, TrimName(page.name).substr(0, zr::kOobNameLength));
    std::memcpy(unit.slope, page.slope, sizeof unit.slope);
    // Units of class 228 lose speed, swim speed and vision whatever the page says.
    if (unit.unitClass == 228) unit.speed = unit.swimSpeed = unit.vision = 0;
}

// Includes the four classes that CheckUnitWeapons bars from weapons; a change to one list may call
// for a change to the other.
bool IsAirUnitClass(int unitClass) {
    for (int c : {44, 47, 50, 53, 60, 61, 62, 243, 244, 255})
        if (c == unitClass) return true;
    return false;
}

// Changes neither the page nor the record. Cues not set here keep the defaults given in
// UnitLabels.
UnitLabels DescribeUnitPage(const UnitPage& page, int unitNumber, const OobRecord& record,
                            const RosterixSettings& names, int oobNation) {
    UnitLabels l;
    l.number = SlotLabel("Unit", unitNumber);
    const int nation = EditNumber(page, "UnitNationEdit", 0);
    const std::string trimmedName = TrimName(page.name);
    // Red marks a slot that has the record's own nation but no name.
    l.numberLook = trimmedName.empty() && nation == oobNation ? Look::Red : Look::Navy;
    l.nation = NationName(names, nation);
    // Compares the texts themselves, so a blank edit does not count as 0. This keeps a page
    // cleared by EraseUnitPage navy, although its nation 0 may differ from the record's.
    const bool emptySlot = trimmedName.empty() && TrimName(page.Edit("UnitNationEdit")) == "0" &&
                           TrimName(page.Edit("UnitClassEdit")) == "0";
    l.nationLook = nation == oobNation || emptySlot ? Look::Navy : Look::Red;
    const int unitClass = EditNumber(page, "UnitClassEdit", -1);
    l.unitClass = UnitClassName(names, unitClass);
    l.moveClass = MoveClassName(EditNumber(page, "UnitMCEdit", 0));
    const char* const weaponEdits[4] = {"UnitWpn1Edit", "UnitWpn2Edit", "UnitWpn3Edit",
                                        "UnitWpn4Edit"};
    bool allNumbers = true, anyWeapon = false;
    for (int k = 0; k < 4; ++k) {
        // A blank slot gives -1, and numbers outside 1 to kLastWeapon leave the label empty
        // instead of indexing the weapons.
        const int w = EditNumber(page, weaponEdits[k], -1);
        if (w >= 1 && w <= kLastWeapon) l.weapons[k] = NameText(record.weapons[w].name);
        // A negative number typed is still a number.
        if (!IsNumber(page.Edit(weaponEdits[k]))) allNumbers = false;
        if (w > 0) anyWeapon = true;
    }
    l.nameBold = IsUsedInFormation(record, unitNumber);

    const int vision = EditNumber(page, "UnitVisionEdit", -1);
    if (vision >= 40) {
        l.visionCaption = "TI/GSR";
        l.visionLook = Look::Blue;
    }
    const int fireControl = EditNumber(page, "UnitFCEdit", -1);
    if (fireControl >= 100) {
        // Counts from 1 at fire control 100, so 103 reads AA Radar 4.
        l.fireControlCaption = "AA Radar " + std::to_string(fireControl - 99);
        l.fireControlLook = Look::Blue;
    }
    if (EditNumber(page, "UnitSurviveEdit", -1) > 6) l.survivabilityLook = Look::Maroon;
    // The cue needs a number in all four weapon edits, at least one weapon above 0 and a number
    // for the rate of fire. Then 0 shows red and 1 fuchsia; 2 or more shows no cue.
    const int rof = EditNumber(page, "UnitROFEdit", 2);
    if (allNumbers && anyWeapon && IsNumber(page.Edit("UnitROFEdit")) && rof <= 1)
        l.rateOfFireLook = rof == 0 ? Look::Red : Look::Fuchsia;
    static const char* const eraEdits[7] = {"UnitERAHFEdit", "UnitERAHSEdit", "UnitERAHREdit",
                                            "UnitERATFEdit", "UnitERATSEdit", "UnitERATREdit",
                                            "UnitERATopEdit"};
    // The cue starts at 11; a value of 10 still looks normal, and so does a blank edit, which
    // counts as -1.
    for (int k = 0; k < 7; ++k)
        l.eraLook[k] = EditNumber(page, eraEdits[k], -1) > 10 ? Look::Blue : Look::Normal;
    return l;
}

} // namespace rosterix
