// The editor's main window: the tool bar, the five pages with their slot
// lists and edits, the file list and the menu. Every handler hands the
// edits to the core, runs its command and shows what the core then holds.
#pragma once

#include "common/qt/formdialogs.h"
#include "oobeditor/core/editor.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace rosterix {

class TFormColour;
class TFormDeleteAll;
class TFormFormSearch;
class TFormSandR;
class TLBMBrowseForm;
class TPasterDlg;
class TRenatDlg;
class TPickForm;

class TSDIAppForm : public QMainWindow, public RosterixUi {
    Q_OBJECT
  public:
    // `installFolder` is the game's installation (the current folder);
    // `prompts` answers message boxes, questions and pick lists.
    TSDIAppForm(const std::filesystem::path& installFolder, zr::FormDialogs& files,
                RosterixUi& prompts, QWidget* parent = nullptr);
    ~TSDIAppForm() override;

    // RosterixUi: boxes and picks through `prompts`, the status in the bar.
    void Message(const std::string& title, const std::string& text) override;
    void Error(const std::string& title, const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text) override;
    void Status(const std::string& text) override;
    int Pick(const PickList& list) override;

    RosterixEditor& Editor() { return editor_; }
    QTabWidget* Viewer() const { return viewer_; }
    QLineEdit* EditNamed(const QString& name) const;
    TPickForm* PickForm() const { return pickForm_; }
    TFormFormSearch* CheckWindow() const { return checkForm_; }
    TLBMBrowseForm* PictureBrowser() const { return lbmBrowser_; }
    // Shows slot `slot` of page `page`, as a click on a check report line does.
    void ShowSlot(int page, int slot);

  public slots:
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAs1Click();
    void SaveAsBtnClick();
    void ExportBtnClick();
    void ChooseFolderClick();
    void Button1Click();
    void CommitButtonClick();
    void RestoreButtonClick();
    void EraseButtonClick();
    void Fwd1BtnClick();
    void Back1BtnClick();
    void CopyButtonClick();
    void PasteButtonClick();
    void SpeedButtonMoveClick();
    void SpeedButtonFindClick();
    void SpeedButtonSandRClick();
    void Renationalise1Click();
    void Reclassify1Click();
    void Deleteallmarked1Click();
    void ResetAllIcons1Click();
    void DumpIconBitmapsF51Click();
    void ChangeTransparentColour1Click();
    void About1Click();
    void FindformClick();
    void LBMPickButtonClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildToolBar();
    void BuildMenu();
    QWidget* BuildLoadPage();
    QWidget* BuildUnitPage();
    QWidget* BuildWeaponPage();
    QWidget* BuildFormationPage();
    QWidget* BuildInfoPage();
    // The edit `box` with an up-down control named `name` beside it.
    QWidget* AddUpDown(QLineEdit* box, const char* name);
    QLineEdit* AddEdit(QGridLayout* grid, int row, int column, const char* edit,
                       const char* caption, std::map<std::string, QLineEdit*>& edits);
    void ViewerChange(int index);
    void SetButtons(bool on);
    void SetLoaded();
    // The edits of the page shown into the core, and back.
    void StoreEdits();
    void LoadEdits();
    void RefreshLabels();
    // The unit's photograph and icons from the unit page's edits.
    void UnitIconEditChange();
    void FillSlotList();
    void SelectListRow();
    QListWidget* PageList() const;
    void SlotListClick(int row);
    // Another tab chosen: as ViewerChange, once typed values are dealt with.
    void TabChange(int index);
    void StepSlots(int step);
    // The texts of the page's edits, name first.
    std::vector<QString> PageTexts() const;
    // Whether the page shows values typed since the record filled it.
    bool ValuesTyped() const;
    // Before another slot or page is shown: values typed since the record
    // filled the page ask "Save changes?"; Save commits them, Discard drops
    // them. False when the page stays (Cancel, or a commit refused). Showing
    // the record again would otherwise lose typed work without a word.
    bool LeaveTypedValues();
    // Before the record is replaced or the window closes with edits that
    // are not saved: `text` in a box titled `title` with Save, Discard and
    // Cancel. Save commits what is typed and saves the file. True when the
    // caller may go on (saved, discarded, or nothing to lose).
    bool SettleUnsavedWork(const QString& title, const QString& text);
    void ListBoxUpdate();

    RosterixEditor editor_;
    TFormFormSearch* checkForm_ = nullptr;
    TLBMBrowseForm* lbmBrowser_ = nullptr;
    std::map<std::string, QLabel*> previews_;
    // The icon previews as last shown, for the icon dump.
    UnitIconPreview iconPreview_;
    // The icon edit the previews show: the one last typed into or entered;
    // every fill of the page shows the summer icon again.
    std::string iconShown_ = "UnitIconEdit";
    zr::FormDialogs& files_;
    RosterixUi& prompts_;

    QTabWidget* viewer_ = nullptr;
    QListWidget *dezListBox_ = nullptr, *unitListBox_ = nullptr, *wpnListBox_ = nullptr,
                *formationListBox_ = nullptr;
    QComboBox* editFind_ = nullptr;
    std::map<QString, QToolButton*> toolButtons_;
    std::map<QString, QAction*> menuItems_;
    std::map<QString, QPushButton*> loadButtons_;
    std::map<std::string, QLineEdit*> unitEdits_, weaponEdits_, formEdits_;
    std::map<std::string, QLabel*> captions_;
    QLineEdit *unitName_ = nullptr, *weaponName_ = nullptr, *formName_ = nullptr,
              *infoEdit_ = nullptr;
    QLabel *unitNumLabel_ = nullptr, *unitNationLabel_ = nullptr, *unitClassLabel_ = nullptr,
           *unitMCLabel_ = nullptr;
    std::array<QLabel*, 4> unitWpnLabels_{};
    QLabel *weaponNumberLabel_ = nullptr, *weaponClassLabel_ = nullptr;
    QLabel *formNamelabel_ = nullptr, *formNationLabel_ = nullptr, *formCatLabel_ = nullptr,
           *formTypeLabel_ = nullptr, *labelCo_ = nullptr, *totalCount_ = nullptr,
           *labelTotalCrew_ = nullptr;
    std::array<std::array<QLabel*, 3>, 10> slotLabels_{}; // name, date, type
    bool filling_ = false;
    bool tabReverting_ = false;
    std::vector<QString> shownTexts_; // PageTexts() as the record last filled them
    int shownFill_ = -1;              // the editor's pageFills at that fill

    TPickForm* pickForm_ = nullptr;
    TPasterDlg* paster_ = nullptr;
    // Made once: they show what they last held when opened again.
    TFormDeleteAll* deleteAllDlg_ = nullptr;
    TRenatDlg* renatDlg_ = nullptr;
    TFormSandR* sandRDlg_ = nullptr;
    TFormColour* colourDlg_ = nullptr;
};

} // namespace rosterix
