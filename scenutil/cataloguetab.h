// The Sort and SQL tabs: a memo of SQL text, the commands that build the
// catalogue tables, run the memo, search titles, load SQL text and write CSV,
// and a grid over the rows of the last query. A double-click on a row jumps
// to its scenario (and unit) in the Scenario Fixer.
#pragma once

#include "common/qt/formdialogs.h"
#include "scenutil/core/catalogue.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <filesystem>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QPlainTextEdit;
class QTableView;

namespace scurran {

// The rows of a query as a read-only table model.
class CatalogueModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    void SetRows(CatalogueRows rows);
    const CatalogueRows& Rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    CatalogueRows rows_;
};

enum class CatalogueTable { kScenarios, kUnits };

// What the tab asks of the main window.
struct CatalogueTabHooks {
    // Rebuilds the tab's table; true when it was built.
    std::function<bool()> fill;
    // Loads the slot in the Scenario Fixer and selects the unit's row (-1 none).
    std::function<void(int slot, int unit)> jump;
    // The Choose Sort dialog's result, 1..6.
    std::function<int()> chooseSort;
};

class TCatalogueTab : public QWidget {
    Q_OBJECT
  public:
    TCatalogueTab(CatalogueTable table, std::filesystem::path database, zr::FormDialogs& files,
                  CatalogueTabHooks hooks);

    QPlainTextEdit* Memo() const { return memo_; }
    QLineEdit* SearchEdit() const { return search_; }
    QTableView* Grid() const { return grid_; }
    const CatalogueModel& Model() const { return model_; }
    QPushButton* StopButton() const { return stop_; }
    QLabel* Notice() const { return notice_; }
    // The limits the tab's queries run within (the tests lower them).
    QueryLimits& Limits() { return limits_; }

    void MakeTablesClick(); // "Create Tables" / "Make Tables"
    void RunSqlClick();
    void SortClick();
    void SearchTitleClick();
    void LoadSqlClick();
    void WriteCsvClick();
    void GridDoubleClick(int row);
    // Stop: the running query ends at its next check with the rows so far.
    void StopClick();
    // Runs the memo when the table exists; Sort builds it first when it does not.
    void ShowTable();

  private:
    void ShowRows(CatalogueRows rows);
    // Runs a query of the tab within its limits; the window handles its
    // events while it runs, and only Stop of the catalogue's commands works.
    CatalogueRows RunQuery(const std::function<CatalogueRows(const QueryLimits&)>& query);

    CatalogueTable table_;
    std::filesystem::path database_;
    zr::FormDialogs& files_;
    CatalogueTabHooks hooks_;
    CatalogueModel model_;
    QPlainTextEdit* memo_;
    QLineEdit* search_ = nullptr;
    QTableView* grid_;
    QPushButton* stop_;
    QLabel* notice_;
    QueryLimits limits_;
    bool stopRequested_ = false;
};

} // namespace scurran
