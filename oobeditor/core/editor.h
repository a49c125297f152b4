// The order-of-battle editor behind its main window: the loaded order of
// battle, the page and slot shown, the edits of each page, and every command
// of the window. The window calls these and draws what they leave; messages,
// questions, pick lists and the status line go through `RosterixUi`, which
// tests answer.
#pragma once

#include "oobeditor/core/formationpage.h"
#include "oobeditor/core/icondump.h"
#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"
#include "oobeditor/core/pastebuffers.h"
#include "oobeditor/core/picklist.h"
#include "oobeditor/core/unitpage.h"
#include "oobeditor/core/weaponpage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rosterix {

class RosterixUi {
  public:
    virtual ~RosterixUi() = default;
    // A message box with an OK button.
    virtual void Message(const std::string& title, const std::string& text) = 0;
    // The same with the error icon, for a command that failed.
    virtual void Error(const std::string& title, const std::string& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Ask(const std::string& title, const std::string& text) = 0;
    virtual void Status(const std::string& text) = 0;
    // Shows the pick list modally: the index chosen, or kPickCancelled.
    virtual int Pick(const PickList& list) = 0;
};

enum Page { kPageWeapons = 1, kPageUnits = 2, kPageFormations = 3, kPageLoad = 4, kPageInfo = 5 };

inline constexpr const char* kProgramTitle = "Rosterix";

class RosterixEditor {
  public:
    // `installFolder` is the game's installation (the current folder): the
    // settings file is "rosterix/qztevor.ini", the orders of battle are in
    // "game data/oobs".
    RosterixEditor(const std::filesystem::path& installFolder, RosterixUi& ui);

    // The file list: nations 1..50 whose file is in `OobDir` and whose name
    // is not "Unused", as "zrob07 - Britain".
    void SetList();
    void ChangeFolder(const std::filesystem::path& folder);
    // Loads the nation at list position `position` (0-based).
    bool OpenListEntry(int position);

    // Enters a page: refills what it shows from the record.
    void ViewerChange(int page);
    void ShowPage(); // the current slot of the page shown, from the record
    // How many times ShowPage filled the page from the record: what the
    // window shows after a fill is what the record holds, and a text that
    // differs from it later was typed (or picked, pasted, erased) and is
    // not committed yet.
    int pageFills = 0;
    void Commit();
    void Restore();
    void Erase();
    // Moves by `step` slots (negative: back), as the arrow buttons do.
    void Step(int step);
    void SelectSlot(int slot);
    int CurrentSlot() const;
    int LastSlot() const;

    // A pick button beside `edit` of the page shown: asks with the list of
    // `kind` and puts the number chosen into the edit (a slot's right button,
    // `subFormation`, puts 1000 + the formation). The type button of
    // formation 1 asks nothing: the type is 5. False when nothing changed.
    bool PickInto(const std::string& edit, int kind, bool subFormation = false);
    // After the user changed `edit` of the page shown: the purchase page's
    // name follows a number of 0 or more typed into its edit.
    void EditTyped(const std::string& edit);

    void Copy(); // fills the transfer record of the page from its edits
    // Writes the transfer record of the page into its edits (a paste with
    // the result OK).
    void PasteTransferToPage();
    // Asks for a target with the page's pick list and moves the slot there.
    // The target's commit check runs before the source is emptied.
    bool Move();

    // Save: true when the file was written.
    bool Save();
    void SaveCurrentFile();
    bool SaveAs(const std::filesystem::path& file);
    void DumpCsv();
    bool Find(const std::string& text);
    void SearchAndReplace(const std::string& search, const std::string& replacement,
                          bool subString);
    std::string RenationaliseNations(const std::string& fromText, const std::string& toText);
    std::string ReclassifyUnits(const std::string& fromText, const std::string& toText);
    void DeleteAllMarked(const std::string& nationText, bool units, bool formations);
    void ResetAllIconsToSummer();
    // The icon previews shown, as bitmaps in the folder of the order of
    // battle files; a file that cannot be written is reported.
    void DumpIconBitmaps(const UnitIconPreview& preview);

    // "%3.3d  %s" lines of the page's slot list.
    std::vector<std::string> SlotListLines(int page) const;
    std::string SlotListLine(int page, int slot) const;
    UnitLabels UnitPageLabels() const;
    SlotDescription FormationSlotLabel(int j);
    std::string Caption() const { return caption_; }

    RosterixUi& ui;
    RosterixSettings settings;
    OobStore store;
    PasteBuffers paste;
    UnitTransfer unitTransfer;
    WeaponTransfer weaponTransfer;
    FormationTransfer formationTransfer;

    int CurrentPage = kPageLoad;
    int CurrentWeapon = 1, CurrentUnit = 1, CurrentFormation = 1;
    int CurrentFormationType = 0;
    FormationTypeRules formationRules;
    // Leaving the formation type edit, or any change of it other than the
    // page's own fill: the type is read back from the edit and the slot
    // rules follow it.
    void FormTypeEditLeft();
    UnitPage unitPage;
    // The unit number's colour, the name's weight and the names beside the
    // nation, class, move class and weapon edits as the last show, pick or
    // erase left them: typing a number leaves them.
    UnitLabels unitShown;
    WeaponPage weaponPage;
    // The weapon class's name as last shown or picked: typing a class or
    // erasing the page leaves it.
    std::string weaponClassLabel;
    FormationPage formationPage;
    // The names beside the formation's nation and purchase page edits, as
    // last shown, picked or erased: typing a number leaves them.
    std::string formNationLabel, formCatLabel;
    // The formation type's name, as last shown, picked, read back from its
    // edit or erased.
    std::string formTypeLabel;
    // "Total units" and "Template men" as the formation was last shown (an
    // erase makes the units 0): slots typed count from the next show.
    int formTotalCount = 0, formTotalCrew = 0;
    std::string infoEdit;

    std::filesystem::path ProgramDir, OobDir, GraphicsDir, PicturesDir;
    std::vector<std::string> fileList;
    std::vector<int> ListNation; // nation at each list position
    std::vector<std::string> findHistory;

  private:
    // Saves the loaded nation's file into `OobDir`; false with its message.
    bool SaveLoaded();
    void CommitUnit();
    void CommitFormation();
    void FillXferBufferUnit();
    void FillXferBufferWpn();
    void FillXferBufferFormation();
    void PasteToUnit(UnitPage& page) const;
    void PasteToFormation(FormationPage& page) const;
    // The formation's nation and purchase page names from its edits.
    void NameFormationCodes();
    // The unit's nation, class, move class and weapon names from its edits.
    void NameUnitCodes();
    // The name beside `edit` of the unit page after `n` was picked for it.
    void NameUnitCode(const std::string& edit, int kind, int n);
    std::string caption_ = "Rosterix for WinZrTevor : No File Loaded ";
};

} // namespace rosterix
