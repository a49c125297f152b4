// The utility's main window: the Renumber, Scenario Fixer, Sort and SQL
// tabs over the Qt-free core, which runs the game's modules on the game's
// tables. The window starts the game when it is made and stops it when it
// goes.
#pragma once

#include "common/qt/formdialogs.h"
#include "scenutil/bulkeditforms.h"
#include "scenutil/cataloguetab.h"
#include "scenutil/core/fixerstate.h"
#include "scenutil/core/scurranui.h"
#include "scenutil/formationsform.h"
#include "scenutil/iconsearchform.h"
#include "scenutil/ratingsform.h"
#include "scenutil/scenariodataform.h"
#include "scenutil/smallforms.h"
#include "scenutil/unitchangeform.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace scurran {

class TFormScenutilMain : public QWidget {
    Q_OBJECT
  public:
    TFormScenutilMain(const std::filesystem::path& installation, ScurranUi& ui,
                      zr::FormDialogs& files);
    ~TFormScenutilMain() override;

    FixerState& State() { return *state_; }
    TFormListProblemUnits* ProblemList() { return problemList_.get(); }
    TFormScenErrorList* ErrorList() { return errorList_.get(); }
    TFormSort* SortDialog() { return sort_.get(); }
    TCatalogueTab* SortTab() { return sortTab_; }
    TCatalogueTab* SqlTab() { return sqlTab_; }
    QTableWidget* Report() { return report_; }
    QTabWidget* Pages() { return pageControl_; }
    // For tests: called after each slot of a catalogue fill with its
    // progress window.
    std::function<void(QWidget* progress, int slot)> onFillStep;

    // The Scenario Fixer.
    void FillScenarioNameList();
    void ListBoxScennamesClick();
    void ButtonTestClick();
    void SpeedButtonSaveClick();
    void SpeedButton1Click(); // Name Search
    void SpeedButtonproblemListClick();
    void SpeedButtonEditClick();   // Nation
    void SpeedButtonRenameClick(); // Rename
    TFormRenationalise* RenationaliseDialog() { return renationalise_.get(); }
    TFormScenRenameUnits* RenameDialog() { return rename_.get(); }
    TFormSearchIcon* SearchIconWindow() { return searchIcon_.get(); }
    TFormLeaderRandom* RatingsDialog() { return ratings_.get(); }
    TFormScenarioData* ScenarioDataDialog() { return scenarioData_.get(); }
    TFormFormeditor* FormationsEditor() { return formEditor_.get(); }
    TFormCUD* UnitChanger() { return unitChanger_.get(); }
    void SpeedButtonScenariodataClick();
    void SpeedButtonScenFormationEditClick();
    // The Renumber tab.
    void FillSlotListViews();
    void SpeedButtonDeleteScenarioClick();
    void SpeedButtonMoveScenClick();
    void SpeedButtonCopyScenClick();
    // The catalogue tabs.
    void PageControl1Change(int index);
    bool FillCatalogue(CatalogueTable table);
    void ScanAllScenariosClick();   // Alt+T
    void ExportAllScenariosClick(); // Alt+X
    void JumpToCatalogueRow(int slot, int unit);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Close and the window's close button: with edits of the loaded
    // scenario not yet saved, "Save changes?" first.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Before the loaded scenario is replaced or the window closes: with
    // edits not yet saved, "Save changes?" (Save, Discard, Cancel); Save
    // saves at once, without a second question. True when the caller may go
    // on (saved, discarded, or nothing to lose).
    bool SettleUnsavedEdits();
    // The report's cells back into the records and the slot written; with
    // `ask`, "Save these edits?" first. True when saved.
    bool SaveScenario(bool ask);
    // Loads the slot into the Scenario Fixer; a slot that does not load is
    // named in a box and what was loaded stays. True when it loaded.
    bool LoadSlot(int slot);

  private:
    QWidget* BuildFixerTab();
    QWidget* BuildRenumberTab();
    QPushButton* AddButton(QWidget* parent, const char* name, const char* caption,
                           const char* hint);
    // Alt+A loads, Alt+T and Alt+X run the batch commands; true for those.
    bool FormKeyUp(const QKeyEvent& key);
    void SetScenarioButtons(bool enabled);
    void ShowDatabaseLabel();
    // Runs a job over all slots behind a progress window with Cancel, after
    // asking when the loaded scenario has unsaved edits; false when declined.
    bool RunOverSlots(const std::function<void(const SlotProgress&)>& run);
    void ShowReport();
    void ReadReportCells();
    void AfterSlotOperation();
    void ListViewMoveSourceClick();
    void ListViewMoveTargetClick();

    std::unique_ptr<FixerState> state_;
    std::filesystem::path installation_;
    ScurranUi& ui_;
    zr::FormDialogs& files_;
    bool gameStarted_ = false;
    bool unsavedEdits_ = false; // report cells or bulk edits not yet saved

    QLabel* label6_;
    QTabWidget* pageControl_;
    QListWidget* scenNames_;
    QLabel* labelSelected_;
    QLabel* labelLoaded_;
    QLabel* labelNat1_;
    QLabel* labelNat2_;
    QLabel* labelDate_;
    QLabel* labelLength_;
    QLabel* labelProblem_;
    QLineEdit* scenarioName_;
    QLineEdit* nameSearch_;
    QTableWidget* report_;
    QPushButton* load_;
    QPushButton* problemButton_;
    std::vector<QPushButton*> scenarioButtons_;
    QListWidget* moveSource_;
    QListWidget* moveTarget_;
    QLabel* sourcePanel_;
    QLabel* targetPanel_;
    TCatalogueTab* sortTab_;
    TCatalogueTab* sqlTab_;

    std::unique_ptr<TFormListProblemUnits> problemList_;
    std::unique_ptr<TFormScenErrorList> errorList_;
    std::unique_ptr<TFormSort> sort_;
    std::unique_ptr<TFormRenationalise> renationalise_;
    std::unique_ptr<TFormScenRenameUnits> rename_;
    std::unique_ptr<TFormSearchIcon> searchIcon_;
    std::unique_ptr<TFormLeaderRandom> ratings_;
    std::unique_ptr<TFormScenarioData> scenarioData_;
    std::unique_ptr<TFormFormeditor> formEditor_;
    std::unique_ptr<TFormCUD> unitChanger_;
};

} // namespace scurran
