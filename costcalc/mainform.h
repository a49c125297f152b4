// The cost calculator's window: the loaded file's name and info, the five
// command buttons, the cost and weapon value pages with Find, and the status
// bar with the batch's progress. Its handlers call the calculator's commands
// and show what they leave behind.
#pragma once

#include "costcalc/core/calculator.h"

#include <QMainWindow>

#include <filesystem>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace tallyon {

class GridModel;

class TFormMain : public QMainWindow, private CalculatorDialogs {
    Q_OBJECT
  public:
    // `installFolder` is the installation the program runs in; `dialogs`
    // answers the open dialog, questions and messages.
    TFormMain(const std::filesystem::path& installFolder, CalculatorDialogs& dialogs,
              QWidget* parent = nullptr);
    ~TFormMain() override;

    Calculator& GetCalculator() { return calculator_; }
    QPushButton* BitBtnReCalc() const { return reCalc_; }
    QPushButton* BitBtnWriteOOB() const { return writeOob_; }
    QPushButton* BitBtnLoadOB() const { return loadOb_; }
    QPushButton* BitBtnBatchCalc() const { return batchCalc_; }
    QPushButton* BitBtnExit() const { return exit_; }
    QPushButton* BitBtnFind() const { return find_; }
    QPushButton* BatchCancel() const { return cancel_; }
    QLineEdit* EditOBFileName() const { return fileName_; }
    QLineEdit* EditOBInfo() const { return info_; }
    QLineEdit* EditFindUnit() const { return findUnit_; }
    QTabBar* PageControl1() const { return pages_; }
    QTableView* StringGridCosts() const { return costs_; }
    QTableView* StringGridWpns() const { return weapons_; }
    QProgressBar* BatchProgressBar() const { return progress_; }
    QString StatusText() const;

  public slots:
    void BitBtnLoadOBClick();
    void BitBtnReCalcClick();
    void BitBtnWriteOOBClick();
    void BitBtnBatchCalcClick();
    void BitBtnFindClick();
    void BitBtnExitClick();

  private:
    // CalculatorDialogs: prompts go to the given dialogs; the batch's
    // progress is shown here.
    std::string OpenFile(const std::string& title, const std::filesystem::path& folder,
                         const std::vector<std::string>& filters, int selectedFilter) override;
    bool Ask(const std::string& question) override;
    void Error(const std::string& text) override;
    void Message(const std::string& text) override;
    bool BatchProgress(int done, int listed, const std::string& status) override;

    void ShowState();
    void FitColumns();
    QTableView* MakeGrid(GridModel* model, const std::vector<int>& widths);

    Calculator calculator_;
    CalculatorDialogs& dialogs_;
    bool cancelRequested_ = false;
    GridModel* costModel_ = nullptr;
    GridModel* weaponModel_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QLineEdit* info_ = nullptr;
    QPushButton* reCalc_ = nullptr;
    QPushButton* writeOob_ = nullptr;
    QPushButton* loadOb_ = nullptr;
    QPushButton* batchCalc_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLineEdit* findUnit_ = nullptr;
    QTabBar* pages_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QTableView* costs_ = nullptr;
    QTableView* weapons_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<int> costWidths_ = {80, 110, 80, 80, 80, 80, 80, 80, 80, 100, 80};
    std::vector<int> weaponWidths_ = {64, 168, 102, 80, 76, 74, 82, 80, 64};
    QProgressBar* progress_ = nullptr;
};

} // namespace tallyon
