/*
 * Keeps one loaded order of battle in a store and, beside it, page objects with the edits of the
 * slot being shown. ShowPage fills a page from the record; picks, pastes and erases change the
 * page alone, and Commit carries the edits back into the record. The bulk commands work on the
 * record directly, and a save writes the record, not the page, to disk. Any refill therefore drops
 * edits not yet committed. The current page number decides which slot variable, page object and
 * transfer record a command uses, and the labels beside the edits are kept separately, so code
 * that changes an edit must update them too.
 */
#include "oobeditor/core/editor.h"

#include "common/gamepaths.h"
#include "oobeditor/core/bulkedits.h"
#include "oobeditor/core/csvdump.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace rosterix {

namespace fs = std::filesystem;

RosterixEditor::RosterixEditor(const fs::path& installFolder, RosterixUi& userInterface)
    : ui(userInterface) {
    ProgramDir = zr::ResolvePath(installFolder, "rosterix");
    settings = ReadRosterixSettings(zr::ResolvePath(installFolder, kSettingsFile));
    OobDir = zr::ResolvePath(installFolder, "game data/oobs");
    GraphicsDir = zr::ResolvePath(installFolder, "game data/graphics");
    PicturesDir = zr::ResolvePath(installFolder, "game data/pictures");
    // The store keeps its own copy of the folder, so it has to be set before SetList, which asks
    // the store which files exist.
    store.OobDir = OobDir;
    EraseUnitPage(unitPage);
    EraseWeaponPage(weaponPage);
    EraseFormationPage(formationPage);
    SetList();
}

void RosterixEditor::SetList() {
    fileList.clear();
    // Both lists are emptied and filled together: a position in `fileList` is the same position in
    // `ListNation`, and OpenListEntry relies on that to get from a chosen line to its nation.
    ListNation.clear();
    for (int n = 1; n <= kNationNames; ++n) {
        if (!store.OobFileExists(n) || NationName(settings, n) == "Unused") continue;
        char entry[16];
        // Nation 7 gives "zrob07"; the precision in the format pads to two digits.
        std::snprintf(entry, sizeof entry, "zrob%.2d", n);
        fileList.push_back(entry + (" - " + NationName(settings, n)));
        ListNation.push_back(n);
    }
}

// The loaded record stays as it is, but later saves, CSV dumps and icon bitmaps go to the new
// folder, because they take `OobDir` at the time they run.
void RosterixEditor::ChangeFolder(const fs::path& folder) {
    OobDir = folder;
    store.OobDir = folder;
    SetList();
    ui.Status("Searching in " + folder.string());
}

bool RosterixEditor::OpenListEntry(int position) {
    if (position < 0 || position >= static_cast<int>(ListNation.size())) return false;
    const int nation = ListNation[position];
    // The list may be older than the folder's contents, so the file is looked for again before the
    // load.
    if (!store.OobFileExists(nation)) {
        ui.Error("File Not Found", "Try changing your current directory !");
        return false;
    }
    std::string title, error;
    // A failed load returns before the caption, the current slots and the page are touched.
    if (!store.LoadOobFile(nation, title, error)) {
        ui.Error(title, error);
        return false;
    }
    // The title names the game as the start-up titles do, not by a shorter
    // name of its own.
    caption_ = "Rosterix for WinZrTevor : - " + fileList[position];
    // The slots go back to 1 before ViewerChange, which fills the unit page from whatever slot is
    // current.
    CurrentWeapon = CurrentUnit = CurrentFormation = 1;
    ui.Status("Loaded " + (OobDir / fileList[position]).string());
    ViewerChange(kPageUnits);
    return true;
}

// Returns 0 on a page without slots. Step, Move and Find test the page first, so they do not take
// that 0 for a slot.
int RosterixEditor::CurrentSlot() const {
    switch (CurrentPage) {
    case kPageWeapons:
        return CurrentWeapon;
    case kPageUnits:
        return CurrentUnit;
    case kPageFormations:
        return CurrentFormation;
    default:
        return 0;
    }
}

// Units and formations share one upper limit; weapons have their own.
int RosterixEditor::LastSlot() const {
    return CurrentPage == kPageWeapons ? kLastWeapon : kLastUnit;
}

void RosterixEditor::ViewerChange(int page) {
    CurrentPage = page;
    ShowPage();
}

// Replaces the edits of the current page with the record's values, so a caller that wants to keep
// typed text must commit it first. The counter goes up on every call, even for a page that has
// nothing to fill.
void RosterixEditor::ShowPage() {
    ++pageFills;
    OobRecord& r = store.Record();
    switch (CurrentPage) {
    case kPageUnits:
        unitPage = ShowUnit(r.units[CurrentUnit]);
        unitShown =
            DescribeUnitPage(unitPage, CurrentUnit, store.Record(), settings, store.OobNation);
        break;
    case kPageWeapons:
        weaponPage = ShowWeapon(r.weapons[CurrentWeapon]);
        weaponClassLabel = WeaponClassName(r.weapons[CurrentWeapon].weaponClass);
        break;
    case kPageFormations: {
        std::string message;
        formationPage = ShowFormation(r, CurrentFormation, message);
        // The type is taken from the edit just filled, and the rules and the type's name are
        // derived from it, so the three agree. Reading the type after the rules would leave those
        // of the formation shown before.
        CurrentFormationType = NumberOr(formationPage.Edit("FormTypeEdit"), 0);
        formationRules = UpdateFormationTypeRules(CurrentFormationType, CurrentFormation);
        formTypeLabel = FormTypeName(CurrentFormationType);
        NameFormationCodes();
        formTotalCount = TotalCount(formationPage, r);
        formTotalCrew = TotalCrew(formationPage, r);
        // The box comes last, when the rules, labels and totals already belong to the new
        // formation.
        if (!message.empty()) ui.Error("Error", message);
        break;
    }
    case kPageInfo:
        infoEdit = InfoText(r);
        break;
    default:
        break;
    }
}

// The range test relies on the weapon, unit and formation pages being numbered 1 to 3 without a
// gap; the load and info pages, 4 and 5, fall outside it.
void RosterixEditor::SelectSlot(int slot) {
    if (CurrentPage < kPageWeapons || CurrentPage > kPageFormations) return;
    // Slot 0 is refused as well as anything past the end. The choice that follows yields the
    // variable itself, not its value, so the assignment lands in the slot variable of the current
    // page.
    if (slot < 1 || slot > LastSlot()) return;
    (CurrentPage == kPageWeapons ? CurrentWeapon
     : CurrentPage == kPageUnits ? CurrentUnit
                                 : CurrentFormation) = slot;
    ShowPage();
}

void RosterixEditor::Step(int step) {
    if (CurrentPage < kPageWeapons || CurrentPage > kPageFormations) return;
    const int slot = CurrentSlot();
    int target = slot + step;
    // The two directions treat the ends differently: a step forward stops at the last slot, while
    // a step of -10 from slot 3 gives -7 and so stays at 3. The slot is still selected again then,
    // which refills the page.
    if (step > 0 && target > LastSlot()) target = LastSlot();
    if (step < 0 && target < 1) target = slot; // back only when there is room
    SelectSlot(target);
}

// All refusals are reported, one box each, and a single one prevents the save. The page is
// refilled in both cases, so after a refusal it shows the stored unit again rather than the typed
// one.
void RosterixEditor::CommitUnit() {
    const std::vector<std::string> refusals = CheckUnitWeapons(unitPage);
    for (const std::string& text : refusals)
        ui.Error("Error", text);
    if (refusals.empty()) SaveUnit(unitPage, store.Record().units[CurrentUnit]);
    ShowPage();
}

void RosterixEditor::CommitFormation() {
    FormTypeEditLeft(); // the check reads the type edit as leaving it does
    std::string message;
    if (!CheckFormationSlots(formationPage, CurrentFormation, store.Record(), message)) {
        ui.Error("Error", message);
        ui.Message("Warning", "Formation data was NOT saved!");
        // Leaves without a refill, so the rejected edits remain on the page to be corrected.
        return;
    }
    SaveFormation(formationPage, store.Record().formations[CurrentFormation]);
    ShowPage();
}

// A successful commit ends with a refill, so the page then shows the values as the record took
// them, which may differ from the text typed.
void RosterixEditor::Commit() {
    switch (CurrentPage) {
    case kPageWeapons:
        SaveWeapon(weaponPage, store.Record().weapons[CurrentWeapon]);
        ShowPage();
        break;
    case kPageUnits:
        CommitUnit();
        break;
    case kPageFormations:
        CommitFormation();
        break;
    case kPageInfo:
        SaveInfo(infoEdit, store.Record());
        ShowPage();
        break;
    default:
        ui.Status("Unknown Page!");
        break;
    }
}

// Undoes uncommitted edits simply by filling the page from the record again; what has been
// committed cannot be brought back this way.
void RosterixEditor::Restore() {
    if (CurrentPage >= kPageWeapons && CurrentPage <= kPageFormations)
        ShowPage();
    else
        ui.Status("Wrong Page");
}

// Empties the edits only. The record keeps the slot until Commit is called, which is why Move
// calls the two one after the other.
void RosterixEditor::Erase() {
    switch (CurrentPage) {
    case kPageWeapons:
        EraseWeaponPage(weaponPage);
        break;
    case kPageUnits:
        EraseUnitPage(unitPage);
        // The stored labels do not follow the edits by themselves, so they are reset here. The
        // number's look and the name's weight stay as last shown.
        unitShown.nation = NationName(settings, 0);
        unitShown.unitClass.clear();
        unitShown.moveClass.clear();
        unitShown.weapons = {};
        break;
    case kPageFormations:
        // Emptying the type edit is a change of it: it reads "0" again and
        // the slot rules become those of a platoon.
        EraseFormationPage(formationPage);
        FormTypeEditLeft();
        // The names beside the codes are emptied after the edits.
        formNationLabel.clear();
        formCatLabel.clear();
        formTypeLabel.clear();
        formTotalCount = 0;
        break;
    default:
        break;
    }
}

// Describes the whole page but takes over only the four kinds of name. The number's look and the
// name's weight are left alone, since they belong to the last show.
void RosterixEditor::NameUnitCodes() {
    const UnitLabels named =
        DescribeUnitPage(unitPage, CurrentUnit, store.Record(), settings, store.OobNation);
    unitShown.nation = named.nation;
    unitShown.unitClass = named.unitClass;
    unitShown.moveClass = named.moveClass;
    unitShown.weapons = named.weapons;
}

void RosterixEditor::NameUnitCode(const std::string& edit, int kind, int n) {
    switch (kind) {
    case kPickNationality:
        unitShown.nation = NationName(settings, n);
        break;
    case kPickUnitClass:
        unitShown.unitClass = UnitClassName(settings, n);
        break;
    case kPickMoveClass:
        unitShown.moveClass = MoveClassName(n);
        break;
    case kPickWeapon:
        // Weapon edits count from 1 and the labels from 0: "UnitWpn2Edit" sets `weapons[1]`. A
        // number outside 1 to `kLastWeapon` names no weapon slot, so its label is emptied instead
        // of reading past the table.
        for (std::size_t k = 0; k < unitShown.weapons.size(); ++k)
            if (edit == "UnitWpn" + std::to_string(k + 1) + "Edit")
                unitShown.weapons[k] =
                    n >= 1 && n <= kLastWeapon ? NameText(store.Record().weapons[n].name) : "";
        break;
    default:
        break;
    }
}

void RosterixEditor::EditTyped(const std::string& edit) {
    if (CurrentPage != kPageFormations || edit != "FormPageEdit") return;
    const int page = NumberOr(formationPage.Edit(edit), 0);
    // A negative number leaves the name that was there before.
    if (page >= 0) formCatLabel = BuyPageName(page);
}

void RosterixEditor::NameFormationCodes() {
    formNationLabel = NationName(settings, NumberOr(formationPage.Edit("FormNationEdit"), 0));
    formCatLabel = BuyPageName(NumberOr(formationPage.Edit("FormPageEdit"), 0));
}

// `text` is set only if the edit belongs to the page shown, so a button of another page changes
// nothing and gives false. Only the edit and its label change here; the record waits for a commit.
bool RosterixEditor::PickInto(const std::string& edit, int kind, bool subFormation) {
    std::string* text = nullptr;
    if (CurrentPage == kPageUnits && FieldIndex(UnitFields(), edit) >= 0)
        text = &unitPage.Edit(edit);
    if (CurrentPage == kPageWeapons && FieldIndex(WeaponFields(), edit) >= 0)
        text = &weaponPage.Edit(edit);
    if (CurrentPage == kPageFormations && FieldIndex(FormationFields(), edit) >= 0)
        text = &formationPage.Edit(edit);
    if (!text) return false;
    const bool typeButton = CurrentPage == kPageFormations && edit == "FormTypeEdit";
    // Formation 1 never reaches the pick list for its type. The 5 is written even if the edit held
    // it already, and the shared code at the end then updates the rules and the type's name.
    if (typeButton && CurrentFormation == 1) {
        *text = "5";
        ui.Message("Information", "Formation 1 is the one and only Bn HQ\r\nAnd the only class 5 "
                                  "formation allowed");
    } else {
        // Sub-formations go only where the formation type allows them.
        if (subFormation && !formationRules.subFormationsAllowed) return false;
        const PickList list = MakePickList(kind, store.Record(), settings, CurrentFormationType);
        const int n = PickedNumber(list, ui.Pick(list));
        // A negative number means nothing was picked, and the edit keeps its text. For a
        // sub-formation 1000 is added, so picking 12 writes "1012", but 0 stays "0" so that an
        // empty choice does not turn into 1000.
        if (n < 0) return false;
        *text = std::to_string(subFormation && n > 0 ? 1000 + n : n);
        if (kind == kPickWeaponClass) weaponClassLabel = WeaponClassName(n);
        if (CurrentPage == kPageUnits) NameUnitCode(edit, kind, n);
        if (CurrentPage == kPageFormations && kind == kPickNationality)
            formNationLabel = NationName(settings, n);
        if (CurrentPage == kPageFormations && kind == kPickPurchasePage)
            formCatLabel = BuyPageName(n);
    }
    // Writing the edit from here does not run FormTypeEditLeft, so the type, the rules and the
    // name have to be brought into line with the new text at this point.
    if (typeButton) {
        CurrentFormationType = NumberOr(*text, 0);
        formationRules = UpdateFormationTypeRules(CurrentFormationType, CurrentFormation);
        formTypeLabel = FormTypeName(CurrentFormationType);
    }
    return true;
}

// Reads the page, not the record, so typed values that were never committed are copied too.
void RosterixEditor::FillXferBufferUnit() {
    // The bytes the page has no edit for (`Ew` and the two carried bytes)
    // start at zero rather than keeping those of whatever record the
    // transfer held before: a copy never hands another unit's bytes on to
    // the paste buffer.
    unitTransfer = UnitTransfer{};
    unitTransfer.sourceNation = store.OobNation;
    // The name and the slopes are kept outside `edits` and are copied separately afterwards. The
    // months are written again further down, so those lines must stay after this one.
    StoreFields(UnitFields(), unitPage.edits, &unitTransfer.record);
    // Trimmed first and cut second, so leading blanks do not use up the limited name length.
    SetNameText(unitTransfer.record.name, TrimName(unitPage.name).substr(0, zr::kOobNameLength));
    std::memcpy(unitTransfer.record.slope, unitPage.slope, sizeof unitPage.slope);
    // The copy keeps a month of 0 where the commit would make it 1.
    unitTransfer.record.firstMonth =
        uint8_t(ClampNumber(0, 12, unitPage.Edit("UnitMonthAvailEdit")));
    unitTransfer.record.lastMonth =
        uint8_t(ClampNumber(0, 12, unitPage.Edit("UnitMonthUnAvailEdit")));
}

void RosterixEditor::FillXferBufferWpn() {
    weaponTransfer = WeaponTransfer{};
    weaponTransfer.sourceNation = store.OobNation;
    // Uses the same function as a commit, aimed at the transfer record, so a copied weapon is
    // converted exactly as a saved one.
    SaveWeapon(weaponPage, weaponTransfer.record);
}

void RosterixEditor::FillXferBufferFormation() {
    formationTransfer = FormationTransfer{};
    formationTransfer.sourceNation = store.OobNation;
    // No slot check runs here: a formation that a commit would refuse can be copied, and the check
    // comes when the pasted page is committed.
    SaveFormation(formationPage, formationTransfer.record);
}

// Each kind of page has its own transfer record, so copying a unit leaves a weapon or formation
// copied earlier ready to paste.
void RosterixEditor::Copy() {
    switch (CurrentPage) {
    case kPageWeapons:
        FillXferBufferWpn();
        break;
    case kPageUnits:
        FillXferBufferUnit();
        break;
    case kPageFormations:
        FillXferBufferFormation();
        break;
    default:
        break;
    }
}

// Works on the page it is given rather than on `unitPage`, which lets Move try the paste on a
// scratch page first. Fields that the options hold back keep the target's text, so the page must
// already show the target.
void RosterixEditor::PasteToUnit(UnitPage& page) const {
    const PasteOptions& o = paste.options;
    // The transfer record is turned into a page so that the paste is text to text, edit by edit.
    const UnitPage source = ShowUnit(unitTransfer.record);
    auto take = [&](std::initializer_list<const char*> edits) {
        for (const char* e : edits)
            page.Edit(e) = source.Edit(e);
    };
    // Tested first, so it overrides all the other options, armour only included.
    if (o.PasteOnlyIconData) {
        take({"UnitIconEdit", "UnitWinterIconEdit", "UnitDesertIconEdit"});
        return;
    }
    if (!o.PasteArmourOnly) {
        page.name = source.name;
        page.Edit("UnitNationEdit") =
            o.PasteAsTargetNation ? std::to_string(store.OobNation) : source.Edit("UnitNationEdit");
        if (!o.KeepTargetDates)
            take({"UnitYrAvailEdit", "UnitYrUnavailEdit", "UnitMonthAvailEdit",
                  "UnitMonthUnAvailEdit"});
        if (!o.KeepTargetUnitClass) take({"UnitClassEdit"});
        take({"UnitMCEdit", "UnitCostEdit", "UnitCrewEdit", "UnitSizeEdit", "UnitCarryEdit",
              "UnitWeightEdit", "UnitLBMEdit", "UnitSpeedEdit", "UnitSwimEdit", "UnitRadioEdit",
              "UnitVisionEdit"});
        if (!o.KeepTargetIcons) take({"UnitIconEdit", "UnitWinterIconEdit", "UnitDesertIconEdit"});
        take({"UnitFCEdit", "UnitROFEdit", "UnitRFEdit", "UnitSDEdit", "UnitStabiliserEdit",
              "UnitSurviveEdit"});
        // The weapon group also contains the sound edits. They are skipped by name here and taken
        // at the end of the method under the same condition, so keeping the target's weapons keeps
        // its sounds and its ammunition counts too.
        if (!o.KeepTargetWeapons)
            for (const FieldSpec& f : UnitFields())
                if (f.group == FieldGroup::Weapons && std::strstr(f.edit, "Sound") == nullptr)
                    take({f.edit});
        if (!o.KeepTargetWeapons) take({"UnitSabotAmmoEdit", "UnitHEATAmmoEdit"});
    }
    // The armour suite, slopes included, always travels.
    for (const FieldSpec& f : UnitFields())
        if (f.group == FieldGroup::Armour || f.group == FieldGroup::Era) take({f.edit});
    std::memcpy(page.slope, source.slope, sizeof page.slope);
    if (!o.PasteArmourOnly && !o.KeepTargetWeapons)
        take({"UnitSoundByteEdit", "UnitWPNSound1Edit", "UnitWPNSound2Edit", "UnitWPNSound3Edit",
              "UnitWPNSound4Edit"});
}

// Replaces the name and all edits at once, so unlike PasteToUnit it needs nothing from the target
// and also works on an empty page. The target nation is the one option it heeds.
void RosterixEditor::PasteToFormation(FormationPage& page) const {
    page.name = TrimName(NameText(formationTransfer.record.name));
    page.edits = ShowFields(FormationFields(), &formationTransfer.record);
    if (paste.options.PasteAsTargetNation)
        page.Edit("FormNationEdit") = std::to_string(store.OobNation);
}

// The order matters: the type is read from the edit first, and the rules and the name are then
// worked out from it.
void RosterixEditor::FormTypeEditLeft() {
    CurrentFormationType = FormTypeEditExit(formationPage);
    formationRules = UpdateFormationTypeRules(CurrentFormationType, CurrentFormation);
    formTypeLabel = FormTypeName(CurrentFormationType);
}

void RosterixEditor::PasteTransferToPage() {
    switch (CurrentPage) {
    case kPageWeapons:
        weaponPage = ShowWeapon(weaponTransfer.record);
        weaponClassLabel = WeaponClassName(weaponTransfer.record.weaponClass);
        break;
    case kPageUnits:
        PasteToUnit(unitPage);
        // The paste wrote edits only, so the names beside them would still be those of the unit
        // shown before.
        NameUnitCodes();
        break;
    case kPageFormations:
        // The pasted type is a change of the type edit: the slot rules, the
        // slot descriptions and the sub-formation pick follow it at once.
        PasteToFormation(formationPage);
        FormTypeEditLeft();
        NameFormationCodes();
        break;
    default:
        break;
    }
}

// Moving unit 12 to 40 copies the page of 12, tries the paste on a scratch page of 40, commits an
// emptied 12, then selects 40, pastes and commits. The copy replaces whatever the transfer record
// held, and it includes edits of the source not yet committed.
bool RosterixEditor::Move() {
    if (CurrentPage < kPageWeapons || CurrentPage > kPageFormations) return false;
    const int kind = CurrentPage == kPageWeapons ? kPickWeapon
                     : CurrentPage == kPageUnits ? kPickUnit
                                                 : kPickFormation;
    const PickList list = MakePickList(kind, store.Record(), settings, CurrentFormationType);
    const int target = PickedNumber(list, ui.Pick(list));
    const int source = CurrentSlot();
    // Covers a cancelled pick, which is negative, as well as 0 and the source itself. Moving a
    // slot onto itself has to stop here, before anything is emptied.
    if (target < 1 || target == source) return false;
    // Must come before Erase, which clears the edits that the copy reads.
    Copy();
    OobRecord& r = store.Record();
    // The target's commit check runs first: a refused move changes nothing.
    if (CurrentPage == kPageUnits) {
        // The scratch page starts from the target's own unit, so the check sees the same mix of
        // kept and pasted fields that the real paste will produce.
        UnitPage check = ShowUnit(r.units[target]);
        PasteToUnit(check);
        const std::vector<std::string> refusals = CheckUnitWeapons(check);
        for (const std::string& text : refusals)
            ui.Error("Error", text);
        if (!refusals.empty()) return false;
    } else if (CurrentPage == kPageFormations) {
        FormationPage check;
        PasteToFormation(check);
        std::string message;
        if (!CheckFormationSlots(check, target, r, message)) {
            ui.Error("Error", message);
            ui.Message("Warning", "Formation data was NOT saved!");
            return false;
        }
    }
    Erase();
    Commit();
    // Loads the target into the page before the paste, because PasteToUnit leaves the fields held
    // back by the options as it finds them.
    SelectSlot(target);
    PasteTransferToPage();
    Commit();
    ShowPage();
    return true;
}

// Shows its own message on failure, so callers only have to return. The target folder is the
// current `OobDir`, which may differ from the one the file was loaded from.
bool RosterixEditor::SaveLoaded() {
    if (!store.OobLoaded) {
        ui.Message(kProgramTitle, "Please load a file first!!");
        return false;
    }
    std::string error;
    if (!store.SaveOobFile(store.OobNation, OobDir, error)) {
        ui.Error("File Save Error", error);
        return false;
    }
    return true;
}

// A save that fails shows its error and writes no "Saved" status, which
// would report the failure as success.
bool RosterixEditor::Save() {
    if (!SaveLoaded()) return false;
    ui.Status("Saved " + (OobDir / OobFileNameFor(store.OobNation)).string());
    return true;
}

void RosterixEditor::SaveCurrentFile() {
    if (!SaveLoaded()) return;
    char name[16];
    std::snprintf(name, sizeof name, "zrob%.2d", store.OobNation);
    ui.Status("Saved " + (OobDir / name).string());
}

bool RosterixEditor::SaveAs(const fs::path& file) {
    if (!store.OobLoaded) {
        ui.Message("NO FILE", "Load an OOB to overwrite first!");
        return false;
    }
    std::string error;
    if (!store.SaveOobFileAs(file.filename().string(), file.parent_path(), error)) {
        ui.Error("File Save Error", error);
        return false;
    }
    // The file written may be one the list did not have yet, so the list is built again.
    SetList();
    return true;
}

void RosterixEditor::DumpCsv() {
    if (!store.OobLoaded) {
        ui.Message("NO FILE", "Load an OOB to report from first!");
        return;
    }
    std::vector<std::string> warnings;
    // Yes dumps every nation that loads; No does not cancel but dumps the loaded one alone. Both
    // take their data from the record, so edits not yet committed are missing from the files.
    if (!ui.Ask("Dump All?", "Dump all OOB CSV files?")) {
        DumpOobCsv(store.Record(), store.OobNation, store.OobNation, settings, OobDir, warnings);
    } else {
        // Every nation's file passes through the record; the order of battle
        // open before (with its unsaved edits) comes back afterwards, so the
        // record, `OobNation` and the caption still agree.
        const auto kept = std::make_unique<OobRecord>(store.Record());
        const int keptNation = store.OobNation;
        const std::string keptName = store.OobFileName;
        const fs::path keptPath = store.OobFilePath;
        // A nation whose file is missing or does not load gets no CSV files
        // and the record keeps what it held; the reasons, as a load gives
        // them, come in one box at the end rather than a box for each of
        // the nations an installation has no file for.
        std::string failed, failedTitle;
        for (int n = 1; n <= kNationNames; ++n) {
            std::string title, error;
            if (store.LoadOobFile(n, title, error)) {
                DumpOobCsv(store.Record(), n, n, settings, OobDir, warnings);
            } else {
                // One box can have only one title, so the last failure's title stands over all the
                // collected reasons.
                failedTitle = title;
                failed += (failed.empty() ? "" : "\n") + error;
            }
            ui.Status("Processing OOB Number " + std::to_string(n));
        }
        if (!failed.empty()) ui.Error(failedTitle, failed);
        // The record and the three fields that say where it came from are restored as a set. With
        // the record alone, a later save would write it under the nation loaded last.
        store.Record() = *kept;
        store.OobNation = keptNation;
        store.OobFileName = keptName;
        store.OobFilePath = keptPath;
        ShowPage();
    }
    for (const std::string& w : warnings)
        ui.Message("Warning", w);
    ui.Status("Text files written to " + OobDir.string());
}

bool RosterixEditor::Find(const std::string& text) {
    std::string lower = TrimName(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.empty()) return false;
    bool known = false;
    for (const std::string& h : findHistory)
        if (TrimName(h) == lower) known = true;
    // The history is newest first and holds trimmed lower-case texts. A text already in it keeps
    // its old place. It is recorded before the page test, so a search on a page without slots is
    // remembered too.
    if (!known) findHistory.insert(findHistory.begin(), lower);
    const std::string key = UpperCase(lower);
    if (CurrentPage < kPageWeapons || CurrentPage > kPageFormations) return false;
    const OobRecord& r = store.Record();
    auto nameOf = [&](int n) {
        return CurrentPage == kPageWeapons ? NameText(r.weapons[n].name)
               : CurrentPage == kPageUnits ? NameText(r.units[n].name)
                                           : NameText(r.formations[n].name);
    };
    // Both sides are in upper case and the text may stand anywhere in the name, so "pan" finds
    // "Light Panzer".
    auto matches = [&](int n) {
        return UpperCase(TrimName(nameOf(n))).find(key) != std::string::npos;
    };
    const int s = CurrentSlot(), m = LastSlot();
    int found = 0;
    for (int n = s + 1; n <= m && !found; ++n)
        if (matches(n)) found = n;
    // The search starts after the current slot so that repeating it moves on to the next match.
    // From slot 5 it tries 6 to the last, then 1 to 5, which leaves the current slot until the
    // end.
    if (!found && s >= 2)
        for (int n = 1; n <= s && !found; ++n)
            if (matches(n)) found = n;
    if (found) {
        SelectSlot(found);
        return true;
    }
    ShowPage();
    const char* what = CurrentPage == kPageWeapons ? "weapon"
                       : CurrentPage == kPageUnits ? "unit"
                                                   : "formation";
    ui.Message(kProgramTitle, std::string("Could not find a ") + what + " name containing " + key);
    return false;
}

// The names are changed in the record, for the table of the current page only, and the refill then
// shows the result.
void RosterixEditor::SearchAndReplace(const std::string& search, const std::string& replacement,
                                      bool subString) {
    if (CurrentPage < kPageWeapons || CurrentPage > kPageFormations) return;
    ReplaceNames(store.Record(), CurrentPage, search, replacement, subString);
    ShowPage();
}

// The same text goes to the status line and back to the caller.
std::string RosterixEditor::RenationaliseNations(const std::string& fromText,
                                                 const std::string& toText) {
    const RenationaliseCount count =
        Renationalise(store.Record(), ClampNumber(0, 99, fromText), ClampNumber(0, 99, toText));
    const std::string status = RenationaliseStatus(count);
    ui.Status(status);
    ShowPage();
    return status;
}

std::string RosterixEditor::ReclassifyUnits(const std::string& fromText,
                                            const std::string& toText) {
    const int count =
        Reclassify(store.Record(), ClampNumber(0, 255, fromText), ClampNumber(0, 255, toText));
    return count == 0 ? "Reclassified : 0" : "Reclassified : " + std::to_string(count) + " Units";
}

void RosterixEditor::DeleteAllMarked(const std::string& nationText, bool units, bool formations) {
    DeleteMarked(store.Record(), ClampNumber(0, 99, nationText), units, formations);
}

void RosterixEditor::ResetAllIconsToSummer() {
    // The question comes before any change; answering No leaves the record untouched.
    if (!ui.Ask("Icon Initialise", "Do you really want to set all Icons to Summer?")) return;
    ResetAllIcons(store.Record());
}

void RosterixEditor::DumpIconBitmaps(const UnitIconPreview& preview) {
    std::string error;
    if (!WriteIconBitmaps(OobDir, preview.hull, preview.turret, preview.big, error))
        ui.Error("Dump Icon Bitmaps", error);
}

// Slot 7 gives "007  " followed by the name. The slot is used as an index without a test, so the
// caller must keep it within the page's table. Any page other than weapons or units is read as
// formations.
std::string RosterixEditor::SlotListLine(int page, int slot) const {
    const OobRecord& r = store.Record();
    std::string name = page == kPageWeapons ? NameText(r.weapons[slot].name)
                       : page == kPageUnits ? NameText(r.units[slot].name)
                                            : TrimName(NameText(r.formations[slot].name));
    char number[16];
    std::snprintf(number, sizeof number, "%.3d  ", slot);
    return number + name;
}

std::vector<std::string> RosterixEditor::SlotListLines(int page) const {
    std::vector<std::string> lines;
    const int last = page == kPageWeapons ? kLastWeapon : kLastUnit;
    for (int n = 1; n <= last; ++n)
        lines.push_back(SlotListLine(page, n));
    return lines;
}

// Describes the page from its present edits, then puts back the labels that must stay as the last
// show, pick, paste or erase left them. What is not put back follows the typing.
UnitLabels RosterixEditor::UnitPageLabels() const {
    UnitLabels l =
        DescribeUnitPage(unitPage, CurrentUnit, store.Record(), settings, store.OobNation);
    l.numberLook = unitShown.numberLook;
    l.nameBold = unitShown.nameBold;
    l.nation = unitShown.nation;
    l.unitClass = unitShown.unitClass;
    l.moveClass = unitShown.moveClass;
    l.weapons = unitShown.weapons;
    return l;
}

// Depends on `formationRules` matching the type edit, which is why each change of the type made
// here updates the rules at once.
SlotDescription RosterixEditor::FormationSlotLabel(int j) {
    return DescribeFormationSlot(formationPage, j, store.Record(), formationRules);
}

} // namespace rosterix
