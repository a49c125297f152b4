/*
 * Runs the main window: slots are moved, copied and deleted on one tab, and a loaded scenario is
 * edited on another. Unit data goes from the records into state_->grid, from there into the report
 * table through ShowReport, and back through ReadReportCells before a save or search. Grid row 0
 * has no table row, so unit n stands in table row n and grid row n + 1. unsavedEdits_ and
 * state_->loadedSlot, -1 when nothing is loaded, decide whether a step that would drop edits has
 * to ask first.
 */
#include "scenutil/mainform.h"

#include "data/scenario.h"
#include "scenutil/core/batchruns.h"
#include "scenutil/core/iconsearch.h"
#include "scenutil/core/problemlist.h"
#include "scenutil/core/renumber.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/gametext.h"
#include "scenutil/reportdelegate.h"
#include "shell/core/headlessgame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstring>
#include <functional>

namespace scurran {

namespace {

constexpr const char* kMainCaption = "Scurran Scenario Utility for WinZrTevor V2.5";

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Builds the tabs, then the dialogs, then starts the game, and only after that fills the lists and
// the report. The order matters: the dialogs hold references to state_ and to one another, and the
// last steps use widgets the tabs created.
TFormScenutilMain::TFormScenutilMain(const std::filesystem::path& installation, ScurranUi& ui,
                                     zr::FormDialogs& files)
    : state_(std::make_unique<FixerState>()), installation_(installation), ui_(ui), files_(files) {
    setObjectName("FormScenutilMain");
    setWindowTitle(kMainCaption);
    auto* layout = new QVBoxLayout(this);
    label6_ = NamedLabel(this, "Label6");
    layout->addWidget(label6_);
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName("PageControl1");
    pageControl_->addTab(BuildRenumberTab(), "Renumber");
    pageControl_->addTab(BuildFixerTab(), "Scenario Fixer");
    const std::filesystem::path database = installation / kCatalogueFile;
    // Makes the callbacks for one catalogue tab. They read sort_ and the other members when
    // called, and sort_ is created further down, so none of them may run before that.
    auto hooks = [this](CatalogueTable table) {
        CatalogueTabHooks h;
        h.fill = [this, table] { return FillCatalogue(table); };
        h.jump = [this](int slot, int unit) { JumpToCatalogueRow(slot, unit); };
        h.chooseSort = [this] { return sort_->exec(); };
        return h;
    };
    sortTab_ = new TCatalogueTab(CatalogueTable::kScenarios, database, files_,
                                 hooks(CatalogueTable::kScenarios));
    sqlTab_ =
        new TCatalogueTab(CatalogueTable::kUnits, database, files_, hooks(CatalogueTable::kUnits));
    pageControl_->addTab(sortTab_, "Sort");
    pageControl_->addTab(sqlTab_, "SQL");
    layout->addWidget(pageControl_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* close = AddButton(this, "BitBtnClose", "Close", nullptr);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, [this] { QWidget::close(); });

    // The table is read into the state first, so the list covers cells typed but not yet saved.
    problemList_ = std::make_unique<TFormListProblemUnits>(files_, [this] {
        ReadReportCells();
        return ProblemListLines(*state_, S(labelLoaded_->text()));
    });
    errorList_ = std::make_unique<TFormScenErrorList>();
    sort_ = std::make_unique<TFormSort>();
    renationalise_ = std::make_unique<TFormRenationalise>();
    rename_ = std::make_unique<TFormScenRenameUnits>();
    ratings_ = std::make_unique<TFormLeaderRandom>(ui_);
    scenarioData_ = std::make_unique<TFormScenarioData>(ui_);
    // Has to come after renationalise_ and ratings_, whose objects it keeps by reference.
    formEditor_ = std::make_unique<TFormFormeditor>(*renationalise_, *ratings_, [this] {
        RefreshRatingColumns(*state_);
        ShowReport();
        unsavedEdits_ = true;
    });
    // The flag is set by hand here and in similar places because ShowReport holds back the table's
    // signals, so its changes would not mark the scenario as edited.
    unitChanger_ = std::make_unique<TFormCUD>(*state_, [this] {
        RefreshUnitReport(*state_);
        ShowReport();
        unsavedEdits_ = true;
    });
    searchIcon_ = std::make_unique<TFormSearchIcon>(
        ui_, [this](int target, int replacement, const bool kinds[3]) {
            // The report's cells as edited go into the state first, so that
            // only the replaced icon cells change.
            ReadReportCells();
            std::vector<std::string> lines = ReplaceIcons(*state_, target, replacement, kinds);
            ShowReport();
            unsavedEdits_ = true;
            return lines;
        });

    // Hot keys while Alt is held, whatever control of the window has the
    // focus: the window sees every key first.
    qApp->installEventFilter(this);

    // The game's initialisation, then the lists and the empty report.
    gameStarted_ = StartHeadlessGame(installation, "Scurran");
    FillScenarioNameList();
    ResetUnitReportGrid(*state_);
    ShowReport();
    SetScenarioButtons(false);
    // No scenario is loaded yet; SettleUnsavedEdits and RunOverSlots take a negative slot as
    // nothing to lose.
    state_->loadedSlot = -1;
    FillSlotListViews();
    // Stays off until ListBoxScennamesClick sees a slot in use selected.
    load_->setEnabled(false);
    // An sData table kept from an earlier run shows at once.
    if (CatalogueHasTable(database, "sData")) sqlTab_->RunSqlClick();
    // Connected last because adding the first tab already changes the current index, at a time
    // when sortTab_ was not yet set.
    connect(pageControl_, &QTabWidget::currentChanged, this,
            &TFormScenutilMain::PageControl1Change);
    // The window starts with nothing to save, whatever the set-up above signalled.
    unsavedEdits_ = false;
    resize(1180, 660);
}

TFormScenutilMain::~TFormScenutilMain() {
    if (gameStarted_) StopHeadlessGame();
}

// Gives true when the caller may go on and replace or drop the loaded scenario: nothing is
// unsaved, the save worked, or the user discards. Cancel and a failed save give false.
bool TFormScenutilMain::SettleUnsavedEdits() {
    if (!unsavedEdits_ || state_->loadedSlot < 0) return true;
    switch (files_.AskSaveChanges(this, kAppTitle,
                                  "The loaded scenario has edits that are not saved.")) {
    case zr::SaveChoice::Save:
        // A save that failed keeps the edits, and what asked waits.
        return SaveScenario(false);
    case zr::SaveChoice::Discard:
        // The flag stays set here. LoadSlot clears it on success, so if the load that follows
        // fails, the edits still count as unsaved.
        return true;
    case zr::SaveChoice::Cancel:
        break;
    }
    return false;
}

// Asks about unsaved edits before any other window is touched, so a cancelled close leaves them
// all open.
void TFormScenutilMain::closeEvent(QCloseEvent* event) {
    if (!SettleUnsavedEdits()) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program: the unit changer goes
    // first, then every other window still open, since the program runs on
    // while any of them is shown.
    unitChanger_->close();
    // These and the unit changer are the windows opened with show(); the other dialogs run through
    // exec() and are over before the main window can be closed.
    for (QWidget* window :
         {static_cast<QWidget*>(searchIcon_.get()), static_cast<QWidget*>(problemList_.get()),
          static_cast<QWidget*>(errorList_.get())})
        window->close();
    event->accept();
}

QPushButton* TFormScenutilMain::AddButton(QWidget* parent, const char* name, const char* caption,
                                          const char* hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (hint) button->setToolTip(hint);
    return button;
}

// Installed on the application, so it gets the events of every window. The test on window() keeps
// a key released in another dialog from starting a command here.
bool TFormScenutilMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A hot key is taken here: passed on, the release would come back
        // through this filter from each parent of the control and run its
        // command again.
        if (widget && widget->window() == this && FormKeyUp(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Gives true when the key was a command, which the caller takes as the sign to swallow it. Alt
// must still be down when the letter is released: letting go of Alt first does nothing. Releases
// made by key repeat are skipped, or holding Alt+T would start scan after scan.
bool TFormScenutilMain::FormKeyUp(const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::AltModifier) || key.isAutoRepeat()) return false;
    switch (key.key()) {
    case Qt::Key_A:
        ButtonTestClick();
        return true;
    case Qt::Key_T:
        ScanAllScenariosClick();
        return true;
    case Qt::Key_X:
        ExportAllScenariosClick();
        return true;
    default:
        return false;
    }
}

// Only the Sort tab is refreshed on being opened; the other tabs keep what they show.
void TFormScenutilMain::PageControl1Change(int index) {
    if (pageControl_->widget(index) != sortTab_) return;
    sortTab_->ShowTable();
    ShowDatabaseLabel();
}

// Runs a job over all slots with a progress window. It gives false only when the user refuses at
// the question, before anything ran. A run cancelled halfway still gives true, so callers have to
// look at the job's own result to tell the two apart.
bool TFormScenutilMain::RunOverSlots(const std::function<void(const SlotProgress&)>& run) {
    // The run loads every slot and then the loaded one again from its file.
    if (unsavedEdits_ && state_->loadedSlot >= 0 &&
        !ui_.Ask(kAppTitle, "The loaded scenario has unsaved changes, which this run over all "
                            "scenarios discards. Go on?"))
        return false;
    // Cleared before the run, since the edits are given up from here on, even if the run is then
    // cancelled.
    unsavedEdits_ = false;
    QProgressDialog progress("MAKING TABLES", "Cancel", 0, kScenarioSlots, this);
    progress.setObjectName("ProgressCatalogue");
    progress.setWindowTitle(kAppTitle);
    progress.setWindowModality(Qt::WindowModal);
    // Without this the progress window would wait some seconds before it appears.
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(420);
    progress.show();
    run([&](int slot, const std::string& title) {
        // Slots count from 0 and the display from 1: slot 0 shows as "Processed Scenario 1".
        progress.setValue(slot + 1);
        progress.setLabelText(QString("Processed Scenario %1 of %2\n%3")
                                  .arg(slot + 1)
                                  .arg(kScenarioSlots)
                                  .arg(Q(title)));
        // The job runs on the interface thread, so without this call the window would not repaint
        // and a click on Cancel would not arrive before the test below.
        QApplication::processEvents();
        if (onFillStep) onFillStep(&progress, slot);
        // False asks the job to stop after this slot.
        return !progress.wasCanceled();
    });
    progress.reset();
    // The run loaded every slot; the Scenario Fixer shows its own slot again.
    ShowReport();
    return true;
}

// Gives true only for a complete table. The result starts as failed because a refused run does not
// set it; testing ran as well keeps that case from showing an error with an empty text.
bool TFormScenutilMain::FillCatalogue(CatalogueTable table) {
    const std::filesystem::path database = installation_ / kCatalogueFile;
    std::string error;
    FillResult result = FillResult::kFailed;
    const bool ran = RunOverSlots([&](const SlotProgress& step) {
        result = table == CatalogueTable::kScenarios
                     ? FillScenarioCatalogue(database, *state_, step, error)
                     : FillUnitCatalogue(database, *state_, step, error);
    });
    if (ran && result == FillResult::kFailed) ui_.Error(kAppTitle, error);
    // Run in every case, as even a run that did not finish may have changed which tables exist.
    ShowDatabaseLabel();
    return result == FillResult::kDone;
}

// Collects the lines first and opens the error window at the end. A refused run leaves that window
// and its earlier lines alone.
void TFormScenutilMain::ScanAllScenariosClick() {
    std::vector<std::string> lines;
    if (!RunOverSlots(
            [&](const SlotProgress& step) { lines = ScanAllScenariosForProblems(*state_, step); }))
        return;
    errorList_->Memo()->clear();
    for (const std::string& line : lines)
        errorList_->Memo()->appendPlainText(Q(line));
    errorList_->show();
}

// Writes the file into the installation folder. As in FillCatalogue, only a run that took place
// and failed reports an error.
void TFormScenutilMain::ExportAllScenariosClick() {
    std::string error;
    FillResult result = FillResult::kFailed;
    const bool ran = RunOverSlots([&](const SlotProgress& step) {
        result = ExportAllScenariosCsv(*state_, installation_ / kScenarioDataCsv, step, error);
    });
    if (ran && result == FillResult::kFailed) ui_.Error(kAppTitle, error);
}

// Opens a catalogue row in the Scenario Fixer. The slot is checked before the question about
// unsaved edits, so a bad number asks nothing. The question comes before the selection because
// saving there moves the selection to the loaded slot.
void TFormScenutilMain::JumpToCatalogueRow(int slot, int unit) {
    if (slot < 0 || slot >= scenNames_->count() || !SettleUnsavedEdits()) return;
    scenNames_->setCurrentRow(slot);
    // Needed when the slot was already the current row: no signal comes then, and the label and
    // Load button would not be refreshed.
    ListBoxScennamesClick();
    pageControl_->setCurrentIndex(1);
    // A negative unit stands for a row without a unit: the scenario is loaded and no cell
    // selected. Otherwise the unit number is the report row.
    if (LoadSlot(slot) && unit >= 0) report_->setCurrentCell(unit, 0);
}

void TFormScenutilMain::SpeedButtonEditClick() {
    if (renationalise_->exec() != 1) return;
    ApplyRenationalise(*state_, renationalise_->Choice());
    unsavedEdits_ = true;
    ShowReport();
}

void TFormScenutilMain::SpeedButtonRenameClick() {
    if (rename_->exec() != 1) return;
    const QString oldName = rename_->TargetName()->text().trimmed();
    const QString newName = rename_->NewName()->text().trimmed();
    // The trimmed names go back into the dialog, so its fields show what was really searched for:
    // "Guards " with a trailing blank becomes "Guards".
    rename_->TargetName()->setText(oldName);
    rename_->NewName()->setText(newName);
    const int renamed = RenameUnits(*state_, S(oldName), S(newName));
    // Only a rename that hit at least one unit counts as an edit; with 0 the user is told and the
    // flag keeps its value.
    if (renamed > 0)
        unsavedEdits_ = true;
    else
        ui_.Message(kAppTitle, "No unit is named \"" + S(oldName) + "\": nothing was renamed.");
    ShowReport();
}

void TFormScenutilMain::SpeedButtonScenariodataClick() {
    // Fills the dialog for the loaded slot before it opens. Once accepted, the labels are set from
    // gScenario rather than from the dialog's fields.
    scenarioData_->FormShow(state_->loadedSlot);
    if (scenarioData_->exec() != 1) return;
    labelDate_->setText(Q(BattleDateText(gScenario.month, gScenario.year)));
    labelLength_->setText(Q("Length: " + std::to_string(+gScenario.gameLength)));
    unsavedEdits_ = true;
}

void TFormScenutilMain::SpeedButtonScenFormationEditClick() {
    formEditor_->exec();
    // Formation edits reach the records at once; the leader grid's only on
    // its Save.
    unsavedEdits_ = true;
}

// Builds the slot list on the left and the labels, buttons and report on the right. The buttons
// added to scenarioButtons_ work only with a scenario loaded; the problem list button is left out
// of that list because ShowReport shows or hides it instead.
QWidget* TFormScenutilMain::BuildFixerTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet2");
    auto* layout = new QHBoxLayout(tab);

    auto* left = new QVBoxLayout;
    scenNames_ = new QListWidget(tab);
    scenNames_->setObjectName("ListBoxScennames");
    scenNames_->setFixedWidth(260);
    left->addWidget(scenNames_);
    labelSelected_ = NamedLabel(tab, "LabelSelected", "None Selected");
    labelSelected_->setWordWrap(true);
    left->addWidget(labelSelected_);
    load_ = AddButton(tab, "ButtonTest", "Load", "Load a Scenario to Fix");
    left->addWidget(load_);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* labels = new QGridLayout;
    labelLoaded_ = NamedLabel(tab, "LabelLoaded", kNoneLoaded);
    QFont bold = labelLoaded_->font();
    bold.setBold(true);
    labelLoaded_->setFont(bold);
    labelNat1_ = NamedLabel(tab, "LabelNat1Name");
    labelNat2_ = NamedLabel(tab, "LabelNat2Name");
    labelDate_ = NamedLabel(tab, "LabelBattleDate");
    labelLength_ = NamedLabel(tab, "LabelLength", "Length: ");
    scenarioName_ = new QLineEdit(tab);
    scenarioName_->setObjectName("EditScenarioName");
    scenarioName_->setMaxLength(kScenarioNameLength);
    // Save writes the title typed here as the slot's new title.
    connect(scenarioName_, &QLineEdit::textEdited, this, [this] { unsavedEdits_ = true; });
    labels->addWidget(labelLoaded_, 0, 0, 1, 4);
    labels->addWidget(new QLabel("Title:", tab), 1, 0);
    labels->addWidget(scenarioName_, 1, 1, 1, 3);
    labels->addWidget(labelNat1_, 2, 0);
    labels->addWidget(new QLabel("vs", tab), 2, 1);
    labels->addWidget(labelNat2_, 2, 2);
    labels->addWidget(labelDate_, 2, 3);
    labels->addWidget(labelLength_, 2, 4);
    right->addLayout(labels);

    auto* buttons = new QHBoxLayout;
    struct ScenarioButton {
        const char* name;
        const char* caption;
        const char* hint;
        std::function<void()> click;
    };
    const ScenarioButton kButtons[] = {
        {"SpeedButtonEdit", "Nation", "Renationalise units, flags and victory hexes",
         [this] { SpeedButtonEditClick(); }},
        {"SpeedButtonRename", "Rename", "Rename units (search and Replace)",
         [this] { SpeedButtonRenameClick(); }},
        {"SpeedButtonScenariodata", "Scenario", "Edit Scenario data",
         [this] { SpeedButtonScenariodataClick(); }},
        {"SpeedButtonScenFormationEdit", "Formations", "Edit Formation and leader data",
         [this] { SpeedButtonScenFormationEditClick(); }},
        {"SpeedButtonIconSearch", "Icon Search", "Search for and/or replace Icons",
         [this] {
             if (!searchIcon_->isVisible()) searchIcon_->show();
         }},
        {"SpeedButtonRandomLeaders", "Ratings", "Adjust Morale, Experience and leader ratings",
         [this] {
             if (ratings_->exec() != 1) return;
             RefreshRatingColumns(*state_);
             // Only the experience and morale cells are rewritten, so cells typed in other columns
             // keep their text. ShowReport would put the grid's older values over them.
             for (int r = 0; r < kMaxUnits; ++r)
                 for (int c : {int(kColExperience), int(kColMorale)})
                     report_->item(r, c)->setText(Q(state_->grid[r + 1][c]));
             unsavedEdits_ = true;
         }},
        {"SpeedButtonCUD", "Change", "Change Unit Data",
         [this] {
             // Shown, or brought to the front when it already is.
             unitChanger_->show();
             unitChanger_->raise();
             unitChanger_->activateWindow();
         }},
    };
    for (const ScenarioButton& button : kButtons) {
        QPushButton* b = AddButton(tab, button.name, button.caption, button.hint);
        // The connection keeps its own copy of the click function, so the local array may go when
        // this method returns.
        connect(b, &QPushButton::clicked, this, button.click);
        buttons->addWidget(b);
        scenarioButtons_.push_back(b);
    }
    QPushButton* save = AddButton(tab, "SpeedButtonSave", "Save", "Save your changes");
    connect(save, &QPushButton::clicked, this, &TFormScenutilMain::SpeedButtonSaveClick);
    buttons->addWidget(save);
    scenarioButtons_.push_back(save);
    problemButton_ = AddButton(tab, "SpeedButtonproblemList", "List Problem Units",
                               "List Units that appear to have problems");
    connect(problemButton_, &QPushButton::clicked, this,
            &TFormScenutilMain::SpeedButtonproblemListClick);
    buttons->addWidget(problemButton_);
    buttons->addStretch();
    right->addLayout(buttons);

    auto* search = new QHBoxLayout;
    labelProblem_ = NamedLabel(tab, "LabelProblem", "Problem Unit(s) Found");
    labelProblem_->setStyleSheet("color: red; font-weight: bold");
    search->addWidget(labelProblem_);
    search->addStretch();
    nameSearch_ = new QLineEdit(tab);
    nameSearch_->setObjectName("EditNameSearch");
    search->addWidget(nameSearch_);
    QPushButton* find =
        AddButton(tab, "SpeedButton1", "Name Search", "Search for Unit Name in scenario");
    connect(find, &QPushButton::clicked, this, &TFormScenutilMain::SpeedButton1Click);
    search->addWidget(find);
    right->addLayout(search);

    report_ = new QTableWidget(kMaxUnits, kReportColumns, tab);
    // Catches typing in any cell. ShowReport blocks this signal while it fills the table, or each
    // load would count as an edit.
    connect(report_, &QTableWidget::itemChanged, this, [this] { unsavedEdits_ = true; });
    report_->setObjectName("StringGridReport");
    QStringList titles;
    for (const char* title : kReportTitles)
        titles << title;
    report_->setHorizontalHeaderLabels(titles);
    report_->verticalHeader()->setVisible(false);
    report_->verticalHeader()->setDefaultSectionSize(20);
    report_->setItemDelegate(new ReportCellDelegate(report_));
    // Each cell gets its item once, here. ShowReport, ReadReportCells and the ratings button use
    // item(r, c) without a null test and depend on it.
    for (int r = 0; r < kMaxUnits; ++r)
        for (int c = 0; c < kReportColumns; ++c)
            report_->setItem(r, c, new QTableWidgetItem);
    right->addWidget(report_);
    layout->addLayout(right, 1);

    // Selecting a slot only updates the label and the Load button; a double click or the button
    // loads it.
    connect(scenNames_, &QListWidget::currentRowChanged, this,
            &TFormScenutilMain::ListBoxScennamesClick);
    connect(scenNames_, &QListWidget::itemDoubleClicked, this, &TFormScenutilMain::ButtonTestClick);
    connect(load_, &QPushButton::clicked, this, &TFormScenutilMain::ButtonTestClick);
    return tab;
}

// Builds the source list on the left, the target list on the right and the three operations
// between them. Both lists have one line for each slot in slot order, so a row is a slot number.
QWidget* TFormScenutilMain::BuildRenumberTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet1");
    auto* layout = new QGridLayout(tab);
    sourcePanel_ = NamedLabel(tab, "PanelSourceScenario", kNoSource);
    targetPanel_ = NamedLabel(tab, "PaneltargetSlot", kNoTarget);
    for (QLabel* panel : {sourcePanel_, targetPanel_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumHeight(28);
    }
    moveSource_ = new QListWidget(tab);
    moveSource_->setObjectName("ListViewMoveSource");
    moveTarget_ = new QListWidget(tab);
    moveTarget_->setObjectName("ListViewMoveTarget");
    layout->addWidget(new QLabel("Scenarios", tab), 0, 0);
    layout->addWidget(new QLabel("Target Slots", tab), 0, 2);
    layout->addWidget(sourcePanel_, 1, 0);
    layout->addWidget(targetPanel_, 1, 2);
    layout->addWidget(moveSource_, 2, 0);
    layout->addWidget(moveTarget_, 2, 2);
    auto* middle = new QVBoxLayout;
    QPushButton* del =
        AddButton(tab, "SpeedButtonDeleteScenario", "Delete", "DELETE the selected scenario");
    QFont bold = del->font();
    bold.setBold(true);
    del->setFont(bold);
    QPushButton* move =
        AddButton(tab, "SpeedButtonMoveScen", "Move ->", "Move Scenario to new slot");
    QPushButton* copy = AddButton(tab, "SpeedButtonCopyScen", "Copy ->",
                                  "Make a copy of the scenario in the selected lot");
    middle->addStretch();
    for (QPushButton* b : {del, move, copy})
        middle->addWidget(b);
    middle->addStretch();
    layout->addLayout(middle, 2, 1);
    connect(del, &QPushButton::clicked, this, &TFormScenutilMain::SpeedButtonDeleteScenarioClick);
    connect(move, &QPushButton::clicked, this, &TFormScenutilMain::SpeedButtonMoveScenClick);
    connect(copy, &QPushButton::clicked, this, &TFormScenutilMain::SpeedButtonCopyScenClick);
    connect(moveSource_, &QListWidget::currentRowChanged, this,
            &TFormScenutilMain::ListViewMoveSourceClick);
    connect(moveTarget_, &QListWidget::currentRowChanged, this,
            &TFormScenutilMain::ListViewMoveTargetClick);
    return tab;
}

// Starts on the Scenario Fixer tab, index 1, with the scan's error window emptied and hidden.
void TFormScenutilMain::showEvent(QShowEvent* event) {
    errorList_->Memo()->clear();
    errorList_->hide();
    ShowDatabaseLabel();
    pageControl_->setCurrentIndex(1);
    QWidget::showEvent(event);
}

void TFormScenutilMain::ShowDatabaseLabel() {
    // The label stands only while the catalogue has neither table: Make
    // Tables of either tab creates the database. Shown at every start until
    // the Sort tab is opened, it would claim a missing database that is there.
    const std::filesystem::path database = installation_ / kCatalogueFile;
    label6_->setText(CatalogueHasTable(database, "ScenData") || CatalogueHasTable(database, "sData")
                         ? QString()
                         : QString(kDatabaseNotCreated));
}

void TFormScenutilMain::SetScenarioButtons(bool enabled) {
    for (QPushButton* b : scenarioButtons_)
        b->setEnabled(enabled);
}

// Holds back the list's signals during the refill, so ListBoxScennamesClick does not run while the
// list is half filled. Afterwards no row is selected; SaveScenario sets one itself.
void TFormScenutilMain::FillScenarioNameList() {
    const QSignalBlocker block(scenNames_);
    scenNames_->clear();
    for (const std::string& title : ScenarioSlotTitles())
        scenNames_->addItem(Q(title));
}

// Without a selection, or on a slot whose title marks it as unused, the Load button is switched
// off.
void TFormScenutilMain::ListBoxScennamesClick() {
    QListWidgetItem* item = scenNames_->currentItem();
    if (!item) {
        labelSelected_->setText("None Selected");
        load_->setEnabled(false);
        return;
    }
    labelSelected_->setText(item->text());
    load_->setEnabled(!IsUnusedTitle(S(item->text())));
}

void TFormScenutilMain::ButtonTestClick() {
    // Read before the edits are settled, because a save there selects the loaded slot: with slot 7
    // loaded and 12 picked, the row would be 7 afterwards, yet 12 has to be loaded.
    const int slot = scenNames_->currentRow();
    if (slot < 0 || !SettleUnsavedEdits()) return;
    LoadSlot(slot);
}

// Loads a slot without asking about unsaved edits, so callers settle those first. The slot must be
// a row of the list, as its item is used untested. Gives false on failure.
bool TFormScenutilMain::LoadSlot(int slot) {
    const LoadedLabels labels =
        LoadSelectedScenario(*state_, slot, S(scenNames_->item(slot)->text()));
    if (!labels.error.empty()) {
        // The scenario loaded before, its report as edited and its labels
        // stay: the failure loses nothing.
        ui_.Error(kAppTitle, labels.error);
        return false;
    }
    labelLoaded_->setText(Q(labels.loaded));
    labelNat1_->setText(Q(labels.nation1));
    labelNat2_->setText(Q(labels.nation2));
    labelDate_->setText(Q(labels.battleDate));
    labelLength_->setText(Q(labels.length));
    SetScenarioButtons(labels.scenarioButtons);
    scenarioName_->setText(Q(labels.loaded));
    ShowReport();
    // Cleared only here, after a successful load, as the report and title now match what was
    // loaded.
    unsavedEdits_ = false;
    return true;
}

// Fills the whole table from the grid and overwrites anything typed since the last
// ReadReportCells. Code that wants to keep typed cells has to read them back first. Updates are
// switched off so the table repaints once, not cell by cell.
void TFormScenutilMain::ShowReport() {
    const QSignalBlocker quiet(report_);
    report_->setUpdatesEnabled(false);
    for (int r = 0; r < kMaxUnits; ++r)
        for (int c = 0; c < kReportColumns; ++c)
            report_->item(r, c)->setText(Q(state_->grid[r + 1][c]));
    report_->resizeColumnsToContents();
    report_->setUpdatesEnabled(true);
    labelProblem_->setVisible(state_->problemFound);
    problemButton_->setVisible(state_->problemFound);
}

// The reverse of ShowReport: report row 41 goes to grid row 42, and grid row 0 is not touched.
void TFormScenutilMain::ReadReportCells() {
    for (int r = 0; r < kMaxUnits; ++r)
        for (int c = 0; c < kReportColumns; ++c)
            state_->grid[r + 1][c] = S(report_->item(r, c)->text());
}

void TFormScenutilMain::SpeedButtonSaveClick() {
    SaveScenario(true);
}

// Saves the loaded scenario: through SaveButton when ask is true, as for a click on Save, or
// through SaveAndTell when the user has just chosen to save. Gives true only if the save went
// through; otherwise the flag stays set, and closing or loading will ask again.
bool TFormScenutilMain::SaveScenario(bool ask) {
    ReadReportCells();
    const std::string title = S(scenarioName_->text());
    const bool saved = ask ? SaveButton(*state_, ui_, title) : SaveAndTell(*state_, ui_, title);
    // The report shows what the records hold: the OOB index and any value
    // held to its range as stored.
    ShowReport();
    if (!saved) return false;
    // The title may have changed, so the names are read anew. The refill drops the selection, and
    // the next line puts it back on the saved slot.
    FillScenarioNameList();
    scenNames_->setCurrentRow(state_->loadedSlot);
    unsavedEdits_ = false;
    return true;
}

// Reads the table back first, so that a name typed but not saved is found. An empty search text
// does nothing.
void TFormScenutilMain::SpeedButton1Click() {
    if (nameSearch_->text().isEmpty()) return;
    ReadReportCells();
    const int row = FindNextUnitName(*state_, S(nameSearch_->text()));
    if (row < 0) return;
    // The result is a grid row, one more than the table row: 42 selects table row 41. A negative
    // result means no match.
    report_->setCurrentCell(row - 1, kColName);
    report_->setFocus();
}

// A list already open is only brought to the front; a hidden one is shown.
void TFormScenutilMain::SpeedButtonproblemListClick() {
    if (problemList_->isVisible()) {
        problemList_->raise();
        problemList_->activateWindow();
        return;
    }
    problemList_->show();
}

// The picks in state_ and the panel texts are cleared together with the lists, as they describe
// rows that are about to be replaced. Signals are held back so that the refill cannot set a pick
// again.
void TFormScenutilMain::FillSlotListViews() {
    ForgetSlotPicks(*state_);
    sourcePanel_->setText(kNoSource);
    targetPanel_->setText(kNoTarget);
    const QSignalBlocker blockSource(moveSource_), blockTarget(moveTarget_);
    moveSource_->clear();
    moveTarget_->clear();
    for (const std::string& title : ScenarioSlotTitles()) {
        moveSource_->addItem(Q(title));
        moveTarget_->addItem(Q(title));
    }
}

// Records the pick in state_, where the delete, move and copy operations get it. With no current
// item the earlier pick stays.
void TFormScenutilMain::ListViewMoveSourceClick() {
    if (QListWidgetItem* item = moveSource_->currentItem()) {
        sourcePanel_->setText(item->text());
        state_->sourceSlot = moveSource_->currentRow();
    }
}

void TFormScenutilMain::ListViewMoveTargetClick() {
    if (QListWidgetItem* item = moveTarget_->currentItem()) {
        targetPanel_->setText(item->text());
        state_->targetSlot = moveTarget_->currentRow();
    }
}

// Both tabs list the slots by title, so a delete, move or copy has to refresh the two of them.
void TFormScenutilMain::AfterSlotOperation() {
    FillSlotListViews();
    FillScenarioNameList();
}

// The slot travels in state_->sourceSlot and only the title is passed here, empty when nothing is
// selected. The lists are refilled, and the picks forgotten, only when DeleteButton gives true.
void TFormScenutilMain::SpeedButtonDeleteScenarioClick() {
    const QListWidgetItem* item = moveSource_->currentItem();
    if (DeleteButton(*state_, ui_, item ? S(item->text()) : "")) AfterSlotOperation();
}

// Passes the title of the target, not of the source, as that is the slot to be filled; the copy
// below does the same.
void TFormScenutilMain::SpeedButtonMoveScenClick() {
    const QListWidgetItem* item = moveTarget_->currentItem();
    if (MoveButton(*state_, ui_, item ? S(item->text()) : "")) AfterSlotOperation();
}

void TFormScenutilMain::SpeedButtonCopyScenClick() {
    const QListWidgetItem* item = moveTarget_->currentItem();
    if (CopyButton(*state_, ui_, item ? S(item->text()) : "")) AfterSlotOperation();
}

} // namespace scurran
