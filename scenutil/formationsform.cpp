/*
 * Edits the formations and leaders of the loaded scenario in a two-tab dialog. Rows in both tabs
 * are slot numbers counted from 0, so a list or table row goes straight to the core functions. The
 * Formations tab writes through those functions on a button and then refills itself. The Leaders
 * tab works on grid_, a text copy whose row r shows in table row r - 1; what is typed there
 * reaches the records only through SaveLeaderGrid. The nation and ratings dialogs are borrowed
 * references and must outlive this one.
 */
#include "scenutil/formationsform.h"

#include "data/formation.h"
#include "data/leader.h"
#include "scenutil/bulkeditforms.h"
#include "scenutil/gametext.h"
#include "scenutil/ratingsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scurran {

namespace {

// The parent widget owns the field; the object name lets findChild reach it. Read-only, because
// ShowSelectedFormation alone fills these fields and nothing reads them back.
QLineEdit* ShowEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// A null hint leaves the button without a tooltip.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (hint) button->setToolTip(hint);
    return button;
}

} // namespace

// Builds both tabs first and connects the signals last, so that no handler runs on a half-built
// window. The lists stay empty until FormShow fills them. An empty ratingsChanged is allowed, as
// it is tested before the call.
TFormFormeditor::TFormFormeditor(TFormRenationalise& renationalise, TFormLeaderRandom& ratings,
                                 std::function<void()> ratingsChanged)
    : renationalise_(renationalise), ratings_(ratings), ratingsChanged_(std::move(ratingsChanged)) {
    setObjectName("FormFormeditor");
    setWindowTitle("Formations Editor");
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    layout->addWidget(pages_);

    // The Formations tab.
    auto* formsTab = new QWidget;
    auto* formsLayout = new QHBoxLayout(formsTab);
    forms_ = new QListWidget(formsTab);
    forms_->setObjectName("CheckListBoxforms");
    forms_->setMinimumWidth(340);
    formsLayout->addWidget(forms_);
    auto* right = new QVBoxLayout;
    heading_ = new QLabel(formsTab);
    heading_->setObjectName("PanelFormname");
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    right->addWidget(heading_);
    subUnits_ = new QListWidget(formsTab);
    subUnits_->setObjectName("ListBoxSubUnits");
    right->addWidget(subUnits_);
    auto* fields = new QGridLayout;
    leaderId_ = ShowEdit(formsTab, "EditShowleaderID");
    leaderName_ = ShowEdit(formsTab, "EditShowleadername");
    leaderRank_ = ShowEdit(formsTab, "EditShowleaderrank");
    leaderRankTitle_ = ShowEdit(formsTab, "EditShowleaderrankString");
    fields->addWidget(new QLabel("Leader ID", formsTab), 0, 0);
    fields->addWidget(leaderId_, 0, 1);
    fields->addWidget(new QLabel("Rank", formsTab), 0, 2);
    fields->addWidget(leaderRank_, 0, 3);
    fields->addWidget(leaderRankTitle_, 0, 4);
    fields->addWidget(new QLabel("Name", formsTab), 1, 0);
    fields->addWidget(leaderName_, 1, 1, 1, 4);
    formName_ = new QLineEdit(formsTab);
    formName_->setObjectName("EditFormName");
    // S turns each character into one byte, so the name handed on holds at most 15 bytes.
    formName_->setMaxLength(15);
    auto* setName = Button(formsTab, "SpeedButtonSetFormationname", "Set", nullptr);
    fields->addWidget(new QLabel("Formation Name", formsTab), 2, 0);
    fields->addWidget(formName_, 2, 1, 1, 3);
    fields->addWidget(setName, 2, 4);
    cmdUnitId_ = ShowEdit(formsTab, "EditCmdUnitID");
    cmdUnitName_ = ShowEdit(formsTab, "EditCmdUnitName");
    fields->addWidget(new QLabel("Command Unit", formsTab), 3, 0);
    fields->addWidget(cmdUnitId_, 3, 1);
    fields->addWidget(cmdUnitName_, 3, 2, 1, 3);
    level_ = new QComboBox(formsTab);
    level_->setObjectName("ComboBoxFormLevel");
    // The handlers pass on an entry's position, not its text, so the order of kLevelEntries
    // carries the meaning.
    for (const char* entry : kLevelEntries)
        level_->addItem(entry);
    // A combo box selects its first entry as soon as one is added; -1 puts it back to showing no
    // level until a formation is selected.
    level_->setCurrentIndex(-1);
    fields->addWidget(new QLabel("Formation Level", formsTab), 4, 0);
    fields->addWidget(level_, 4, 1, 1, 2);
    right->addLayout(fields);
    auto* formButtons = new QHBoxLayout;
    auto* checked = Button(formsTab, "BitBtnChecked", "Update Checked to level",
                           "Update all CHECKED formations to the above level");
    auto* saveLeaders = Button(formsTab, "SpeedButton1", "Save Leaders", "Save leader data");
    auto* ok = Button(formsTab, "ButtonOK", "OK", nullptr);
    formButtons->addWidget(checked);
    formButtons->addWidget(saveLeaders);
    formButtons->addStretch();
    formButtons->addWidget(ok);
    right->addLayout(formButtons);
    formsLayout->addLayout(right, 1);
    pages_->addTab(formsTab, "Formations");

    // The Leaders tab.
    auto* leadersTab = new QWidget;
    auto* leadersLayout = new QVBoxLayout(leadersTab);
    auto* toolbar = new QHBoxLayout;
    auto* save = Button(leadersTab, "SpeedButtonSaveLeader", "Save", "Save leader data");
    auto* reset = Button(leadersTab, "SpeedButtoncancelleader", "Reset",
                         "Reset leader changes to last saved values");
    auto* renat = Button(leadersTab, "SpeedButtonRenat", "Renationalise",
                         "Block change nation ID to new nationality");
    auto* random = Button(leadersTab, "SpeedButtonRandomLeaders", "Ratings",
                          "Adjust Morale, Experience and leader ratings");
    leaderFind_ = new QLineEdit(leadersTab);
    leaderFind_->setObjectName("EditLeaderFind");
    auto* find = Button(leadersTab, "SpeedButtonLeaderSearch", "Find Leader", nullptr);
    for (QWidget* w : {static_cast<QWidget*>(save), static_cast<QWidget*>(reset),
                       static_cast<QWidget*>(renat), static_cast<QWidget*>(random)})
        toolbar->addWidget(w);
    toolbar->addStretch();
    toolbar->addWidget(leaderFind_);
    toolbar->addWidget(find);
    leadersLayout->addLayout(toolbar);
    // One table row fewer than the grid has, as grid row 0 is not shown: leader 5 stands in table
    // row 5 and in grid_[6].
    leaders_ = new QTableWidget(kLeaderRows - 1, kLeaderColumns, leadersTab);
    leaders_->setObjectName("StringGridLeaders");
    QStringList titles;
    for (const char* title : kLeaderTitles)
        titles << title;
    leaders_->setHorizontalHeaderLabels(titles);
    leaders_->verticalHeader()->hide();
    leadersLayout->addWidget(leaders_);
    pages_->addTab(leadersTab, "Leaders");
    // Opens on the Leaders tab, which has index 1.
    pages_->setCurrentIndex(1);

    // Follows the current row rather than clicks, so that moving through the list with the
    // keyboard also updates the fields.
    connect(forms_, &QListWidget::currentRowChanged, this, &TFormFormeditor::ShowSelectedFormation);
    connect(setName, &QPushButton::clicked, this,
            &TFormFormeditor::SpeedButtonSetFormationnameClick);
    connect(checked, &QPushButton::clicked, this, &TFormFormeditor::BitBtnCheckedClick);
    connect(subUnits_, &QListWidget::itemDoubleClicked, this,
            &TFormFormeditor::ListBoxSubUnitsDblClick);
    connect(saveLeaders, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtonSaveLeaderClick);
    // Only closes the window with result 1. Leader cells typed since the last save are not written
    // by it.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(save, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtonSaveLeaderClick);
    connect(reset, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtoncancelleaderClick);
    connect(renat, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtonRenatClick);
    connect(random, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtonRandomLeadersClick);
    connect(find, &QPushButton::clicked, this, &TFormFormeditor::SpeedButtonLeaderSearchClick);
    resize(1100, 640);
}

// The window object is kept from one opening to the next, so each show reads the records again and
// picks up a scenario loaded in between.
void TFormFormeditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormFormeditor::FormShow() {
    FillFormationList();
    FillLeaderTable();
}

// Rebuilds the list with one line for each formation, nothing checked and nothing selected. The
// signals of forms_ are held back, so ShowSelectedFormation does not run in the middle; a caller
// that wants a row shown selects it afterwards, as Reselect does.
void TFormFormeditor::FillFormationList() {
    const QSignalBlocker quiet(forms_);
    forms_->clear();
    subUnits_->clear();
    subUnitLeaderIds_.clear();
    heading_->clear();
    for (int n = 0; n < kMaxFormations; ++n) {
        // Passing forms_ as the parent already adds the item to the list, which then owns it.
        auto* item = new QListWidgetItem(Q(FormationLine(n)), forms_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    forms_->setCurrentRow(-1);
}

// Copies the view that ShowFormation builds for the current row into the fields. With nothing
// selected the row is -1 and goes to ShowFormation like any other, so the fields are set in that
// case too.
void TFormFormeditor::ShowSelectedFormation() {
    const int formation = forms_->currentRow();
    const FormationView v = ShowFormation(formation);
    subUnits_->clear();
    for (const std::string& line : v.units)
        subUnits_->addItem(Q(line));
    // Kept in step with the lines of subUnits_: entry n is the leader of the unit on line n, which
    // ListBoxSubUnitsDblClick relies on.
    subUnitLeaderIds_ = v.unitLeaders;
    heading_->setText(Q(v.heading));
    leaderId_->setText(Q(v.leaderId));
    leaderName_->setText(Q(v.leaderName));
    leaderRank_->setText(Q(v.leaderRank));
    leaderRankTitle_->setText(Q(v.rankTitle));
    formName_->setText(Q(v.name));
    cmdUnitId_->setText(Q(v.commandUnitId));
    cmdUnitName_->setText(Q(v.commandUnitName));
    level_->setCurrentIndex(v.levelEntry);
}

// Refills the list after an edit, so that changed names and levels show, and then goes back to the
// given row. The row may be -1.
void TFormFormeditor::Reselect(int row) {
    // The check marks stay as they were across the refill.
    std::vector<Qt::CheckState> marks;
    for (int n = 0; n < forms_->count(); ++n)
        marks.push_back(forms_->item(n)->checkState());
    // Clears the check marks and the selection, which is why the marks are gathered before it and
    // put back after it.
    FillFormationList();
    for (int n = 0; n < forms_->count() && n < int(marks.size()); ++n)
        forms_->item(n)->setCheckState(marks[n]);
    forms_->setCurrentRow(row);
    // Called outright because setCurrentRow signals only a change: after the refill the row is
    // already -1, so going back to -1 would leave the fields as they were.
    ShowSelectedFormation();
}

// Sets name and level together from the two fields; a level index of -1 means that none is chosen.
// When the core function returns false, the list and the typed text stay as they are.
void TFormFormeditor::SpeedButtonSetFormationnameClick() {
    const int row = forms_->currentRow();
    if (!SetFormationNameAndLevel(row, S(formName_->text()), level_->currentIndex())) return;
    Reselect(row);
}

// Gives the chosen level to the checked formations, whichever one is selected. With rows 3 and 8
// checked, SetFormationLevels gets {3, 8}.
void TFormFormeditor::BitBtnCheckedClick() {
    std::vector<int> checked;
    for (int n = 0; n < forms_->count(); ++n)
        if (forms_->item(n)->checkState() == Qt::Checked) checked.push_back(n);
    if (!SetFormationLevels(checked, level_->currentIndex())) return;
    // The current row is read before Reselect starts, since the refill inside it drops the
    // selection.
    Reselect(forms_->currentRow());
}

// Goes from a unit of the formation to its leader's row on the Leaders tab.
void TFormFormeditor::ListBoxSubUnitsDblClick() {
    const int line = subUnits_->currentRow();
    // Covers a double click with no current line, and a line that has no entry in the leader list.
    if (line < 0 || line >= int(subUnitLeaderIds_.size())) return;
    const int leader = subUnitLeaderIds_[line];
    // A unit may hold a number that is no leader slot; there is then no row to go to, and the tab
    // stays as it is.
    if (!IsLeaderSlot(leader)) return;
    pages_->setCurrentIndex(1);
    // The ID column stands where the grid's fixed column stood, so "column 1
    // leftmost" is the grid scrolled fully left with the ID still in view.
    leaders_->setCurrentCell(leader, kLeaderColActive);
    leaders_->scrollToItem(leaders_->item(leader, 0), QAbstractItemView::PositionAtTop);
}

// Takes a new grid from the records and shows it. Whatever was typed into the table and not saved
// is overwritten, in the cells and in grid_ alike.
void TFormFormeditor::FillLeaderTable() {
    grid_ = FillLeaderGrid();
    const QSignalBlocker quiet(leaders_);
    leaders_->setUpdatesEnabled(false);
    for (int r = 1; r < kLeaderRows; ++r)
        for (int c = 0; c < kLeaderColumns; ++c) {
            QTableWidgetItem* item = leaders_->item(r - 1, c);
            // The items are made on the first fill and reused after it; the table owns them. Later
            // code reads item(r - 1, c) without a null test and so needs this fill to have run.
            if (!item) leaders_->setItem(r - 1, c, item = new QTableWidgetItem);
            item->setText(Q(grid_[r][c]));
        }
    leaders_->resizeColumnsToContents();
    leaders_->setUpdatesEnabled(true);
}

// Serves the save buttons of both tabs. The table is read back into grid_ first, as typing changes
// the cells only, and then the whole grid is written, not just the changed rows.
void TFormFormeditor::SpeedButtonSaveLeaderClick() {
    for (int r = 1; r < kLeaderRows; ++r)
        for (int c = 0; c < kLeaderColumns; ++c)
            grid_[r][c] = S(leaders_->item(r - 1, c)->text());
    SaveLeaderGrid(grid_);
}

// Nothing typed has reached the records before a save, so filling the table from them again is all
// a reset needs.
void TFormFormeditor::SpeedButtoncancelleaderClick() {
    FillLeaderTable();
}

void TFormFormeditor::SpeedButtonRenatClick() {
    // Leaders have no ID tags or victory hexes: those choices are off here.
    auto* idTag = renationalise_.findChild<QCheckBox*>("CheckBoxIDTag");
    auto* hexes = renationalise_.findChild<QCheckBox*>("CheckBoxChangeVictoryHexes");
    // The same dialog serves the main window's renationalising of units, where these boxes matter.
    // They are therefore switched on again below whether the dialog was accepted or not.
    idTag->setEnabled(false);
    hexes->setEnabled(false);
    if (renationalise_.exec() == 1) {
        RenationaliseLeaders(renationalise_.Choice().fromNation, renationalise_.Choice().toNation);
        FillLeaderTable();
    }
    idTag->setEnabled(true);
    hexes->setEnabled(true);
}

// The ratings dialog does its own work on the records; here only the views follow. A result other
// than 1 leaves them alone.
void TFormFormeditor::SpeedButtonRandomLeadersClick() {
    if (ratings_.exec() != 1) return;
    FillLeaderTable();
    if (ratingsChanged_) ratingsChanged_();
}

// Finds a leader by name and puts the cursor on the name cell. Only the name column is copied into
// grid_, so names typed but not saved are searched too and nothing is written to the records.
void TFormFormeditor::SpeedButtonLeaderSearchClick() {
    for (int r = 1; r < kLeaderRows; ++r)
        grid_[r][kLeaderColName] = S(leaders_->item(r - 1, kLeaderColName)->text());
    // lastFoundLeader_ outlives the click, which lets a repeated click carry on from an earlier
    // find. A negative result means no match and leaves the cursor where it is.
    const int leader = FindNextLeader(grid_, lastFoundLeader_, S(leaderFind_->text()));
    if (leader < 0) return;
    leaders_->setCurrentCell(leader, kLeaderColName);
    leaders_->setFocus();
}

} // namespace scurran
