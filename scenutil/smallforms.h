// The utility's small windows: the problem unit list with its save, the
// scenario error list that the scan of all slots fills, and the sort choice.
#pragma once

#include "common/qt/formdialogs.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace scurran {

class TFormListProblemUnits : public QWidget {
    Q_OBJECT
  public:
    // `lines` gives the list of the loaded scenario each time the window shows.
    TFormListProblemUnits(zr::FormDialogs& files, std::function<std::vector<std::string>()> lines);
    QPlainTextEdit* Memo() const { return memo_; }
    void BitBtn2Click(); // Save

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    zr::FormDialogs& files_;
    std::function<std::vector<std::string>()> lines_;
    QPlainTextEdit* memo_;
};

class TFormScenErrorList : public QWidget {
    Q_OBJECT
  public:
    TFormScenErrorList();
    QPlainTextEdit* Memo() const { return memo_; }

  private:
    QPlainTextEdit* memo_;
};

// Six buttons that close the dialog with 1..6; the close box gives 2, the
// platform's Cancel, which sorts by date.
class TFormSort : public QDialog {
    Q_OBJECT
  public:
    TFormSort();
    void reject() override { done(2); }
};

} // namespace scurran
