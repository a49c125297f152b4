// The database check window: finders and consistency checks over the loaded
// order of battle, shown as read-only report memos, and a scratchpad that
// loads, saves and prints text. Every report comes from the core; a click on
// a report line that begins with a record number shows that record in the
// main window.
#pragma once

#include "common/qt/formdialogs.h"
#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/editor.h"

#include <QDialog>
#include <QFont>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace rosterix {

class TFormFormSearch : public QDialog {
    Q_OBJECT
  public:
    // `jump` shows slot `slot` of page `page` in the main window.
    TFormFormSearch(RosterixEditor& editor, zr::FormDialogs& dialogs,
                    std::function<void(int page, int slot)> jump, QWidget* parent = nullptr);

    // Runs every list and report of the window over the record.
    void RunAllReports();
    QPlainTextEdit* Memo(const QString& name) const;
    QTabWidget* MainPages() const { return pageControlMain_; }
    // Clicks line `line` of a report memo.
    void ClickReportLine(const QString& memo, int line);
    // Prints the scratchpad (or its selection when `selectionOnly`) on
    // `printer`; false with a message when the printer cannot be opened.
    bool PrintScratchpad(QPrinter& printer, bool selectionOnly, std::string& error);
    QString PrinterFontCaption() const;
    // Chooses the printer before "Print" prints; false when cancelled. The
    // program shows the print dialog; tests choose a PDF file.
    std::function<bool(QPrinter&)> choosePrinter;
    // Chooses the printer font; false when cancelled.
    std::function<bool(QFont&)> chooseFont;

  public slots:
    void FillCheckLists();
    void FindFormationsUsingClass(int unitClass);
    void RunBrokenLinks();
    void RunX3Dates();
    void RunFormationDates();
    void RunPlatoonsInPlatoons();
    void FindOrphanClasses();
    void FindUnusedWeapons();
    void ClearUnusedWeapons();
    void LoadScratchpad();
    void SaveScratchpad();
    void PrintScratchpadClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildFormationChecks();
    QWidget* BuildUnitChecks();
    QWidget* BuildWeaponChecks();
    QWidget* BuildScratchpad();
    QPlainTextEdit* AddMemo(const QString& name, bool heading, int page);
    QListWidget* AddList(const QString& name);
    QWidget* ListAndMemo(QListWidget* list, QPlainTextEdit* memo, QWidget* above = nullptr);
    QWidget* ButtonAndMemo(const QString& caption, const QString& note, QPlainTextEdit* memo,
                           void (TFormFormSearch::*handler)());
    void Show(QPlainTextEdit* memo, const std::vector<std::string>& lines);
    void ShowReport(QPlainTextEdit* memo, const Report& report);
    CheckProgress Progress();
    void Status(const QString& text);

    RosterixEditor& editor_;
    zr::FormDialogs& dialogs_;
    std::function<void(int, int)> jump_;
    QTabWidget* pageControlMain_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::map<QString, QPlainTextEdit*> memos_;
    struct MemoJump {
        bool heading;
        int page;
    };
    std::map<QPlainTextEdit*, MemoJump> jumps_;
    QListWidget *classList_ = nullptr, *unitClassList_ = nullptr, *templateList_ = nullptr,
                *platoonList_ = nullptr, *companyList_ = nullptr, *weaponList_ = nullptr,
                *weaponClassList_ = nullptr;
    QPlainTextEdit* scratch_ = nullptr;
    QFont printerFont_;
    QString lastOpened_;
    int SearchClass = 0;
};

} // namespace rosterix
