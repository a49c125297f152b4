/*
 * Builds the calculator's window and ties its buttons to the Calculator, which holds the loaded
 * file and the grids. A click runs one calculator command; the handler then refreshes the two grid
 * models where the grids may have changed and calls ShowState to copy the calculator's texts and
 * loaded flag into the widgets. The calculator calls back through the CalculatorDialogs methods
 * during a command: prompts are passed on to the dialogs given at construction, while batch
 * progress is drawn here. The batch runs inside its click handler, so Cancel works only because
 * BatchProgress lets events through.
 */
#include "costcalc/mainform.h"

#include "common/qt/formdialogs.h"
#include "costcalc/core/texts.h"
#include "costcalc/gridmodel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tallyon {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QPushButton* CommandButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setMinimumWidth(96);
    return button;
}

} // namespace

// The dialogs are kept by reference and must outlive the window. The calculator is a member, built
// before any widget or model that reads it.
TFormMain::TFormMain(const std::filesystem::path& installFolder, CalculatorDialogs& dialogs,
                     QWidget* parent)
    : QMainWindow(parent), calculator_(installFolder), dialogs_(dialogs) {
    setWindowTitle(text::kCaption);
    resize(930, 600);
    // Without a primary screen the window keeps its default place.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // The top panel: the loaded file on the left, the commands on the right.
    auto* top = new QHBoxLayout;
    auto* fileBox = new QVBoxLayout;
    fileBox->addWidget(new QLabel("Currently loaded OB File :", central));
    fileName_ = new QLineEdit(text::kNoFile, central);
    fileName_->setReadOnly(true);
    info_ = new QLineEdit(central);
    info_->setReadOnly(true);
    fileBox->addWidget(fileName_);
    fileBox->addWidget(info_);
    top->addLayout(fileBox, 1);
    reCalc_ = CommandButton("Recalculate", central);
    writeOob_ = CommandButton("SAVE OOB", central);
    loadOb_ = CommandButton("Load OB", central);
    batchCalc_ = CommandButton("Batch Calc", central);
    exit_ = CommandButton("Exit", central);
    for (QPushButton* button : {reCalc_, writeOob_, loadOb_, batchCalc_, exit_})
        top->addWidget(button);
    layout->addLayout(top);

    // The pages, their tabs drawn as buttons, with Find beside the tabs.
    auto* tabRow = new QHBoxLayout;
    pages_ = new QTabBar(central);
    pages_->setDrawBase(false);
    pages_->setStyleSheet("QTabBar::tab { border: 1px solid gray; border-radius: 3px;"
                          " padding: 4px 12px; margin-right: 4px; }"
                          " QTabBar::tab:selected { background: palette(mid); }");
    // Tab order must match the order in which the grids are added to the stack, since the tab's
    // index is passed straight on as the page's index.
    pages_->addTab("Calculated Cost");
    pages_->addTab("Weapons Values");
    tabRow->addWidget(pages_);
    tabRow->addStretch(1);
    findUnit_ = new QLineEdit(central);
    findUnit_->setFixedWidth(160);
    find_ = new QPushButton("Find", central);
    tabRow->addWidget(findUnit_);
    tabRow->addWidget(find_);
    layout->addLayout(tabRow);

    // The cell functions hold a reference to the calculator and index its sheet anew at each call,
    // so they still find the right text after a command has replaced a grid's contents.
    Calculator& c = calculator_;
    costModel_ = new GridModel(
        kCostRows, kCostColumns,
        [&c](int row, int column) -> const std::string& { return c.sheet.costGrid[row][column]; },
        this);
    // Leaves out the spare grid rows past the last weapon slot. The header texts come from
    // WeaponGridHeaders, so they show even before BuildWeaponValues has filled row 0 of the
    // sheet's grid.
    weaponModel_ = new GridModel(
        zr::kOobWeapons, kWeaponColumns,
        [&c](int row, int column) -> const std::string& {
            return row == 0 ? WeaponGridHeaders()[column] : c.sheet.weaponGrid[row][column];
        },
        this);
    stack_ = new QStackedWidget(central);
    costs_ = MakeGrid(costModel_, costWidths_);
    weapons_ = MakeGrid(weaponModel_, weaponWidths_);
    stack_->addWidget(costs_);
    stack_->addWidget(weapons_);
    connect(pages_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
    layout->addWidget(stack_, 1);
    setCentralWidget(central);

    // The status bar, with the batch's progress and its Cancel button.
    status_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);
    progress_ = new QProgressBar(this);
    progress_->setFixedWidth(220);
    // Qt puts the current value for %v and the maximum for %m, which BatchProgress sets.
    progress_->setFormat("%v of %m files");
    cancel_ = new QPushButton("Cancel", this);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(cancel_);
    // Both stay hidden until the first BatchProgress call of a batch shows them.
    progress_->hide();
    cancel_->hide();

    connect(loadOb_, &QPushButton::clicked, this, &TFormMain::BitBtnLoadOBClick);
    connect(reCalc_, &QPushButton::clicked, this, &TFormMain::BitBtnReCalcClick);
    connect(writeOob_, &QPushButton::clicked, this, &TFormMain::BitBtnWriteOOBClick);
    connect(batchCalc_, &QPushButton::clicked, this, &TFormMain::BitBtnBatchCalcClick);
    connect(exit_, &QPushButton::clicked, this, &TFormMain::BitBtnExitClick);
    connect(find_, &QPushButton::clicked, this, &TFormMain::BitBtnFindClick);
    connect(findUnit_, &QLineEdit::returnPressed, this, &TFormMain::BitBtnFindClick);
    // Only raises a flag; the batch learns of it from the return value of the next BatchProgress
    // call.
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });

    pages_->setCurrentIndex(0);
    // With no file loaded this hides every command but Load OB and Exit.
    ShowState();
}

TFormMain::~TFormMain() {
    // The models read the calculator, which goes before the widgets do.
    costs_->setModel(nullptr);
    weapons_->setModel(nullptr);
    // The window is the models' parent and would delete them itself, but only in its base
    // destructor, after calculator_ is gone. Deleting a model here also takes it off the parent's
    // list, so it isn't deleted twice.
    delete costModel_;
    delete weaponModel_;
}

QTableView* TFormMain::MakeGrid(GridModel* model, const std::vector<int>& widths) {
    auto* grid = new QTableView(this);
    // The model must be set before the widths below, because the view has no columns without one.
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hides the row numbers that GridModel::headerData offers.
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < int(widths.size()); ++c)
        grid->setColumnWidth(c, widths[c]);
    return grid;
}

QString TFormMain::StatusText() const {
    return status_->text();
}

void TFormMain::FitColumns() {
    // Each column at least as wide as its header and its longest text.
    for (auto [grid, widths] :
         {std::pair{costs_, &costWidths_}, std::pair{weapons_, &weaponWidths_}}) {
        // This can also narrow a column, hence the starting width as a lower limit: a class column
        // whose texts need 60 pixels goes back to 100. Widths the user has dragged are lost.
        grid->resizeColumnsToContents();
        for (int c = 0; c < int(widths->size()); ++c)
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), (*widths)[c]));
    }
}

// Brings the widgets in line with the calculator. It doesn't touch the grids, so a command that
// changes them needs the models' Refresh as well.
void TFormMain::ShowState() {
    const bool loaded = calculator_.loaded;
    reCalc_->setVisible(loaded);
    writeOob_->setVisible(loaded);
    batchCalc_->setVisible(loaded);
    batchCalc_->setEnabled(loaded);
    findUnit_->setVisible(loaded);
    find_->setVisible(loaded);
    fileName_->setText(Q(calculator_.fileNameText));
    info_->setText(Q(calculator_.infoText));
    status_->setText(Q(calculator_.statusText));
}

void TFormMain::BitBtnLoadOBClick() {
    // The grids are read again only after a successful load; the texts are updated either way, so
    // that the outcome shows in the status bar.
    if (calculator_.LoadOb(*this)) {
        costModel_->Refresh();
        weaponModel_->Refresh();
        FitColumns();
    }
    ShowState();
}

void TFormMain::BitBtnReCalcClick() {
    calculator_.Recalculate();
    costModel_->Refresh();
    weaponModel_->Refresh();
    FitColumns();
    ShowState();
}

void TFormMain::BitBtnWriteOOBClick() {
    calculator_.SaveOob(*this);
    ShowState();
}

void TFormMain::BitBtnBatchCalcClick() {
    // Clears a Cancel click left from an earlier batch, which would otherwise end this one at its
    // first progress call.
    cancelRequested_ = false;
    {
        // The inner block ends the wait cursor's life as soon as the batch returns, before the
        // window is brought up to date.
        zr::TWaitCursor wait;
        calculator_.BatchCalc(*this);
    }
    progress_->hide();
    cancel_->hide();
    // Refreshed without asking how the batch ended, since a cancelled one may have changed the
    // sheet too.
    costModel_->Refresh();
    weaponModel_->Refresh();
    FitColumns();
    ShowState();
}

void TFormMain::BitBtnFindClick() {
    // Find searches the page in view, so the same text can be looked up among units or weapons.
    const bool weaponsShown = stack_->currentWidget() == weapons_;
    QTableView* grid = weaponsShown ? weapons_ : costs_;
    const int rows = weaponsShown ? zr::kOobWeapons : kCostRows;
    // Indexed by grid row with the header at 0, while the view counts without it. Table row 4 is
    // therefore entry 5: 1 is added to the current row on the way in and taken off the hit on the
    // way out.
    std::vector<std::string> names(rows);
    for (int row = 0; row < rows; ++row)
        names[row] = weaponsShown ? (row == 0 ? WeaponGridHeaders()[1]
                                              : calculator_.sheet.weaponGrid[row][1])
                                  : calculator_.sheet.costGrid[row][1];
    const QModelIndex current = grid->currentIndex();
    // With no row chosen yet the search starts at the first slot.
    const int currentRow = current.isValid() ? current.row() + 1 : 0;
    // The typed text is put in upper case before the search, so it doesn't matter how the user
    // types it.
    const int hit = FindNameRow(names, currentRow, findUnit_->text().toUpper().toStdString());
    if (hit < 1) return; // row 0 is the header
    const QModelIndex index = grid->model()->index(hit - 1, 1);
    // The hit becomes the current row and so the starting point handed to the next Find.
    grid->setCurrentIndex(index);
    grid->scrollTo(index);
}

void TFormMain::BitBtnExitClick() {
    close();
}

std::string TFormMain::OpenFile(const std::string& title, const std::filesystem::path& folder,
                                const std::vector<std::string>& filters, int selectedFilter) {
    return dialogs_.OpenFile(title, folder, filters, selectedFilter);
}

bool TFormMain::Ask(const std::string& question) {
    return dialogs_.Ask(question);
}

void TFormMain::Error(const std::string& text) {
    dialogs_.Error(text);
}

void TFormMain::Message(const std::string& text) {
    // Updates the window first, because the message box holds up the handler and its closing
    // ShowState until the user answers.
    ShowState();
    dialogs_.Message(text);
}

bool TFormMain::BatchProgress(int done, int listed, const std::string& status) {
    // If listed is 0, Qt shows a moving busy bar instead of a count.
    progress_->setRange(0, listed);
    progress_->setValue(done);
    progress_->show();
    cancel_->show();
    status_->setText(Q(status));
    fileName_->setText(Q(calculator_.fileNameText));
    // The batch keeps the event loop waiting, so without this call the bar wouldn't repaint and a
    // Cancel click wouldn't arrive.
    QCoreApplication::processEvents();
    // Asked on every call, even when Cancel was already clicked, so the given dialogs see each
    // step. Either of the two can request the stop.
    const bool scripted = dialogs_.BatchProgress(done, listed, status);
    return cancelRequested_ || scripted;
}

} // namespace tallyon
