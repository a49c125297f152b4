/*
 * Shows one table of the scenario catalogue, scenarios or units, as an editable SQL text above a
 * read-only grid. The buttons put a query into the text box or run the one there, and results
 * reach the grid through ShowRows, which replaces the model's rows only if the query succeeded.
 * The CSV export and the double-click work from those same rows, not from the query text. Filling
 * the tables, choosing a sort order and jumping to a scenario are left to hooks, and each is
 * checked before use because it may be unset.
 */
#include "scenutil/cataloguetab.h"

#include "scenutil/core/cataloguecsv.h"
#include "scenutil/core/scurranui.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

namespace scurran {

// The rows and the columns can both change with a new query, so the whole model is reset. The
// assignment must stay between the two calls, or the view would keep indexes into rows that are
// gone.
void CatalogueModel::SetRows(CatalogueRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int CatalogueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.rows.size());
}

int CatalogueModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.columns.size());
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // There is no range check here; the indexes are good as long as the counts above come from the
    // same rows_.
    const std::string& cell = rows_.rows[std::size_t(index.row())][std::size_t(index.column())];
    // Latin-1 turns each byte into one character, so bytes above 127 cannot fail to decode.
    // Passing the size keeps a cell with a zero byte whole.
    return QString::fromLatin1(cell.data(), qsizetype(cell.size()));
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(rows_.columns[std::size_t(section)]);
}

namespace {

QPushButton* Button(QWidget* parent, QHBoxLayout* row, const char* name, const char* caption,
                    const char* hint = nullptr) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (hint) button->setToolTip(hint);
    row->addWidget(button);
    return button;
}

// The user can write any query, so columns are found by name, in any case and position. The first
// match wins, and -1 means the query did not return that column.
int ColumnOf(const CatalogueRows& rows, const char* name) {
    for (std::size_t c = 0; c < rows.columns.size(); ++c)
        if (QString::fromStdString(rows.columns[c]).compare(name, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

} // namespace

TCatalogueTab::TCatalogueTab(CatalogueTable table, std::filesystem::path database,
                             zr::FormDialogs& files, CatalogueTabHooks hooks)
    : table_(table), database_(std::move(database)), files_(files), hooks_(std::move(hooks)) {
    // Here sort stands for the scenarios tab. The search field is created only in that branch, and
    // so is the button whose handler reads it.
    const bool sort = table_ == CatalogueTable::kScenarios;
    setObjectName(sort ? "TabSheet3" : "TabSheet4");
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    if (sort) {
        connect(Button(this, buttons, "ButtonCreatetables", "Create Tables"), &QPushButton::clicked,
                this, &TCatalogueTab::MakeTablesClick);
        connect(Button(this, buttons, "ButtonSort", "Sort"), &QPushButton::clicked, this,
                &TCatalogueTab::SortClick);
        connect(Button(this, buttons, "ButtonRunSQL", "Run SQL"), &QPushButton::clicked, this,
                &TCatalogueTab::RunSqlClick);
        connect(Button(this, buttons, "ButtonScenarioSearch", "Search Title",
                       "Search Scenario Title field"),
                &QPushButton::clicked, this, &TCatalogueTab::SearchTitleClick);
        search_ = new QLineEdit(this);
        search_->setObjectName("EditSearch");
        buttons->addWidget(search_);
        connect(Button(this, buttons, "ButtonCSVout", "Write CSV "), &QPushButton::clicked, this,
                &TCatalogueTab::WriteCsvClick);
    } else {
        connect(Button(this, buttons, "BitBtnTableCreate", "Make Tables"), &QPushButton::clicked,
                this, &TCatalogueTab::MakeTablesClick);
        connect(Button(this, buttons, "ButtonSQL2", "Run SQL"), &QPushButton::clicked, this,
                &TCatalogueTab::RunSqlClick);
        connect(Button(this, buttons, "ButtonLoadSQL", "Load SQL"), &QPushButton::clicked, this,
                &TCatalogueTab::LoadSqlClick);
        connect(Button(this, buttons, "ButtonWriteCSV", "Write CSV"), &QPushButton::clicked, this,
                &TCatalogueTab::WriteCsvClick);
    }
    buttons->addStretch();
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(sort ? "MemoSQL" : "MemoSQL2");
    memo_->setPlainText(
        QString::fromStdString(sort ? StartingScenarioQuery() : StartingUnitQuery()));
    memo_->setMaximumHeight(90);
    layout->addWidget(memo_);
    grid_ = new QTableView(this);
    grid_->setObjectName(sort ? "DBGrid1" : "DBGrid2");
    grid_->setModel(&model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    layout->addWidget(grid_, 1);
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { GridDoubleClick(index.row()); });
}

void TCatalogueTab::ShowRows(CatalogueRows rows) {
    // A bad query leaves the previous rows in the grid.
    if (!rows.ok) {
        files_.Error(this, kAppTitle, QString::fromStdString(rows.error));
        return;
    }
    model_.SetRows(std::move(rows));
    grid_->resizeColumnsToContents();
}

void TCatalogueTab::MakeTablesClick() {
    // Without a fill hook, or when the fill reports failure, the query is not run and the grid
    // keeps what it shows.
    if (hooks_.fill && hooks_.fill()) RunSqlClick();
}

void TCatalogueTab::ShowTable() {
    const char* name = table_ == CatalogueTable::kScenarios ? "ScenData" : "sData";
    // A missing scenario table is made at once, while the unit tab stays as it is until Make
    // Tables is pressed. Running the query without the table would only bring up an error.
    if (!CatalogueHasTable(database_, name)) {
        if (table_ == CatalogueTable::kScenarios) MakeTablesClick();
        return;
    }
    RunSqlClick();
}

void TCatalogueTab::RunSqlClick() {
    // Runs whatever the box holds, including the user's own changes to a query that a button put
    // there.
    ShowRows(RunCatalogueQuery(database_, memo_->toPlainText().toStdString()));
}

void TCatalogueTab::SortClick() {
    // Without a hook to ask the user, sort order 1 is used.
    const int choice = hooks_.chooseSort ? hooks_.chooseSort() : 1;
    memo_->setPlainText(QString::fromStdString(SortOrderQuery(choice)));
    RunSqlClick();
}

void TCatalogueTab::SearchTitleClick() {
    // The search text is turned into Latin-1 bytes, the encoding in which the model shows cells,
    // so an accented letter typed here is compared as the single byte it has there.
    const std::string text = search_->text().toLatin1().toStdString();
    memo_->setPlainText(QString::fromLatin1(TitleSearchQueryText(text).c_str()));
    // The search gets the text itself, and the query placed in the box is not what runs here. It
    // lets the user see the search, change it and run it again with Run SQL.
    ShowRows(SearchCatalogueTitles(database_, text));
}

void TCatalogueTab::LoadSqlClick() {
    const QString folder = QString::fromStdString(database_.parent_path().string());
    const QString name = files_.OpenFileName(this, "Load SQL", folder, "SQL files (*.sql *.SQL)");
    // An empty name means the file dialog was cancelled, which is no error.
    if (name.isEmpty()) return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        files_.Error(this, kAppTitle, "Unable to open file!");
        return;
    }
    // At most 1 MiB is read. The query is only placed in the box, so the user can look at it
    // before pressing Run SQL.
    memo_->setPlainText(QString::fromLatin1(file.read(1 << 20)));
}

void TCatalogueTab::WriteCsvClick() {
    const QString folder = QString::fromStdString(database_.parent_path().string());
    const QString name = files_.SaveFileName(this, "Write CSV", folder, "CSV files (*.csv)", "csv");
    if (name.isEmpty()) return;
    // Writes the rows in the grid, so a query that was edited but not run, or that failed, has no
    // effect on the file.
    if (!WriteCatalogueCsv(std::filesystem::path(name.toStdString()), model_.Rows()))
        files_.Error(this, kAppTitle, "Unable to open file!");
}

// The grid shows model_ directly, with no sorting layer between, so the view's row number is also
// the index into Rows(). A result without the slot column, or with a slot that is no number from 0
// to 999, does nothing on a double-click.
void TCatalogueTab::GridDoubleClick(int row) {
    const CatalogueRows& rows = model_.Rows();
    if (row < 0 || row >= int(rows.rows.size()) || !hooks_.jump) return;
    const bool sort = table_ == CatalogueTable::kScenarios;
    const int slotColumn = ColumnOf(rows, sort ? "ScenID" : "ScenNum");
    const int unitColumn = sort ? -1 : ColumnOf(rows, "Unit");
    if (slotColumn < 0) return;
    bool ok = false;
    const int slot =
        QString::fromStdString(rows.rows[std::size_t(row)][std::size_t(slotColumn)]).toInt(&ok);
    if (!ok || slot < 0 || slot >= 1000) return;
    // -1 stands for no particular unit. A unit that cannot be used does not stop the jump: slot 12
    // with unit 1000 calls jump(12, -1), and so does a result without a Unit column.
    int unit = -1;
    if (unitColumn >= 0) {
        unit =
            QString::fromStdString(rows.rows[std::size_t(row)][std::size_t(unitColumn)]).toInt(&ok);
        if (!ok || unit < 0 || unit >= 1000) unit = -1;
    }
    hooks_.jump(slot, unit);
}

} // namespace scurran
