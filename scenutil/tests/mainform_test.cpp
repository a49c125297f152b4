// The main window under the offscreen platform on a copy of the starter
// installation: the slot list, loading, a report edit saved and loaded
// again, the Renumber tab, the problem list and the sort choice. Grabs of
// the windows go to the build's tests folder.
#include "common/qt/screenfit.h"
#include "common/qt/scripteddialogs.h"
#include "common/safefile.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/catalogue.h"
#include "scenutil/core/renumber.h"
#include "scenutil/core/reportsave.h"
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/mainform.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>

using namespace scurran;

namespace {

void Grab(QWidget* w, const char* name) {
    std::filesystem::create_directories(SCURRAN_GRAB_DIR);
    QVERIFY(w->grab().save(QString(SCURRAN_GRAB_DIR) + "/" + name + ".png"));
}

// The main window on a copy of the starter installation, shown.
struct WindowOnStarterCopy {
    zrtest::TempDir dir;
    scurrantest::RecordingUi ui;
    zr::ScriptedDialogs files;
    std::unique_ptr<TFormScenutilMain> form;

    WindowOnStarterCopy() {
        scurrantest::CopyStarterInstallation(dir.path());
        form = std::make_unique<TFormScenutilMain>(dir.path(), ui, files);
        form->resize(1820, 900);
        form->show();
    }
    template <typename T> T* Find(const char* name) {
        T* w = form->findChild<T*>(name);
        if (!w) w = form->ProblemList()->findChild<T*>(name);
        return w;
    }
    QTableWidget* Report() { return Find<QTableWidget>("StringGridReport"); }
    QString Text(const char* label) { return Find<QLabel>(label)->text(); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    void Load(int slot) {
        Find<QListWidget>("ListBoxScennames")->setCurrentRow(slot);
        Click("ButtonTest");
    }
    // The slots whose title is their own.
    std::vector<int> TitledSlots() {
        std::vector<int> titled;
        auto* list = Find<QListWidget>("ListBoxScennames");
        for (int i = 0; i < list->count(); ++i)
            if (!IsUnusedTitle(list->item(i)->text().toStdString())) titled.push_back(i);
        return titled;
    }
};

} // namespace

class ScurranFormTest : public QObject {
    Q_OBJECT

  private slots:
    void StartsOnTheFixerWithEverySlotListed() {
        WindowOnStarterCopy w;
        QCOMPARE(w.form->windowTitle(), QString("Scurran Scenario Utility for WinZrTevor V2.5"));
        auto* tabs = w.Find<QTabWidget>("PageControl1");
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(0), QString("Renumber"));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(w.Find<QListWidget>("ListBoxScennames")->count(), 1000);
        QCOMPARE(w.Find<QListWidget>("ListViewMoveSource")->count(), 1000);
        QCOMPARE(w.Text("LabelLoaded"), QString("None Loaded"));
        QCOMPARE(w.Text("Label6"), QString("Database not yet created!"));
        QVERIFY(!w.Find<QPushButton>("ButtonTest")->isEnabled());
        QVERIFY(!w.Find<QPushButton>("SpeedButtonSave")->isEnabled());
        QVERIFY(!w.Find<QPushButton>("SpeedButtonproblemList")->isVisible());
        // Alt+A with nothing selected does nothing.
        QTest::keyClick(w.form.get(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(w.Text("LabelLoaded"), QString("None Loaded"));
        QVERIFY(w.ui.boxes.empty());
        // Alt+T runs the scan of all slots into the error list.
        QTest::keyClick(w.form.get(), Qt::Key_T, Qt::AltModifier);
        QVERIFY(w.form->ErrorList()->isVisible());
        QVERIFY(w.form->ErrorList()->Memo()->toPlainText().startsWith("Start Run"));
        QVERIFY(w.ui.boxes.empty());
        // A key without Alt does nothing; Alt+A loads the selected slot.
        w.Find<QListWidget>("ListBoxScennames")->setCurrentRow(1);
        QTest::keyClick(w.form.get(), Qt::Key_A);
        QCOMPARE(w.Text("LabelLoaded"), QString("None Loaded"));
        QTest::keyClick(w.Find<QListWidget>("ListBoxScennames"), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(w.Text("LabelLoaded"), QString::fromStdString(ScenarioSlotTitle(1)));
        QCOMPARE(w.Report()->horizontalHeaderItem(12)->text(), QString("Form Leader? "));
        // The cell editors take what their column's mask allows.
        struct Limit {
            int column, maxLength;
            const char* typed;
            const char* kept;
        } limits[] = {{kColName, 15, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
                      {kColNation, 2, "1x23", "12"},
                      {kColIdTag, 3, "99a99", "999"},
                      {kColMorale, 32767, "300", "300"}};
        for (const Limit& l : limits) {
            QTableWidgetItem* cell = w.Report()->item(3, l.column);
            w.Report()->setCurrentItem(cell);
            w.Report()->editItem(cell);
            auto* editor = w.Report()->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            QCOMPARE(editor->maxLength(), l.maxLength);
            editor->selectAll();
            QTest::keyClicks(editor, l.typed);
            QCOMPARE(editor->text(), QString(l.kept));
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void LoadsEachSlotEditsSavesAndLoadsAgain() {
        WindowOnStarterCopy w;
        std::vector<int> titled = w.TitledSlots();
        if (titled.empty()) {
            // Without starter scenarios the test writes its own.
            QVERIFY(scurrantest::WriteTestScenario(3, "Meeting at the crossroads", 6));
            QVERIFY(scurrantest::WriteTestScenario(8, "River line", 4));
            w.form->FillScenarioNameList();
            titled = w.TitledSlots();
        }
        QVERIFY(!titled.empty());
        for (int slot : titled) {
            w.Load(slot);
            QCOMPARE(w.Text("LabelLoaded"), QString::fromStdString(ScenarioSlotTitle(slot)));
            QVERIFY(w.Find<QPushButton>("SpeedButtonSave")->isEnabled());
            QVERIFY(!w.Report()->item(0, kColName)->text().isEmpty());
            QVERIFY(w.Text("LabelLength").startsWith("Length: "));
        }
        const int slot = titled.front();
        w.Load(slot);
        QTableWidget* report = w.Report();
        report->item(0, kColName)->setText("Renamed Unit");
        report->item(0, kColMorale)->setText("300");
        report->item(1, kColOobIndex)->setText("998"); // an empty order-of-battle entry
        // An 8-bit character of a name is stored as its own byte.
        report->item(2, kColName)->setText(QString::fromLatin1("Sch\xfctze"));
        w.Find<QLineEdit>("EditScenarioName")->setText("Edited by Scurran");
        w.Click("SpeedButtonSave");
        QCOMPARE(w.ui.boxes.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(w.ui.boxes[0]),
                 QString("Save Scenario: Save these edits?"));
        // The morale the record cannot hold is named as it is stored, and the
        // report shows the stored value at once.
        QCOMPARE(QString::fromStdString(w.ui.boxes[1]),
                 QString("Scurran: ") + kValuesHeld +
                     "\nunit 0 (Renamed Unit): morale 300 is stored as 255 (0 to 255)");
        QCOMPARE(report->item(0, kColMorale)->text(), QString("255"));
        QVERIFY(zr::SaveMessagePicture(QString::fromStdString(w.ui.boxes[1]),
                                       QString(SCURRAN_GRAB_DIR) + "/scurran_values_held.png"));
        QCOMPARE(w.Find<QListWidget>("ListBoxScennames")->currentRow(), slot);
        QCOMPARE(w.Find<QListWidget>("ListBoxScennames")->item(slot)->text(),
                 QString("Edited by Scurran"));

        w.Load(slot);
        QCOMPARE(report->item(0, kColName)->text(), QString("Renamed Unit"));
        QCOMPARE(report->item(0, kColMorale)->text(), QString("255"));
        QCOMPARE(std::string(gUnit[2].name), std::string("Sch\xfctze"));
        QCOMPARE(report->item(2, kColName)->text(), QString::fromLatin1("Sch\xfctze"));
        QVERIFY(report->item(1, kColProblem)->text().startsWith("Yes"));
        QVERIFY(w.Find<QLabel>("LabelProblem")->isVisible());
        QVERIFY(w.Find<QPushButton>("SpeedButtonproblemList")->isVisible());
        Grab(w.form.get(), "scurran_fixer");

        w.Click("SpeedButtonproblemList");
        QVERIFY(w.form->ProblemList()->isVisible());
        const QStringList lines = w.form->ProblemList()->Memo()->toPlainText().split('\n');
        QCOMPARE(lines[0], QString("Edited by Scurran"));
        QCOMPARE(lines[1], QString(27, '='));
        QVERIFY(lines.size() >= 4);
        QVERIFY(lines[3].startsWith("001 - "));
        Grab(w.form->ProblemList(), "scurran_problem_list");
        w.files.answers = {QString::fromStdString((w.dir.path() / "ProblemList").string())};
        w.Click("BitBtn2");
        QVERIFY(std::filesystem::exists(w.dir.path() / "ProblemList.txt"));
        w.form->ProblemList()->close();

        // Name search: the first looks at units 1 to 999 only, the second
        // comes round to unit 0.
        report->setCurrentCell(5, 5);
        w.Find<QLineEdit>("EditNameSearch")->setText("renamed");
        w.Click("SpeedButton1");
        QCOMPARE(report->currentRow(), 5);
        w.Click("SpeedButton1");
        QCOMPARE(report->currentRow(), 0);
        QCOMPARE(report->currentColumn(), int(kColName));

        // A damaged slot: a message of its file and why, and the scenario
        // loaded before stays loaded.
        QVERIFY(scurrantest::WriteTestScenario(950, "Broken", 2));
        std::filesystem::resize_file(w.dir.path() / "scenarios/zrscn950.dat", 60);
        w.form->FillScenarioNameList();
        w.ui.boxes.clear();
        w.Load(950);
        QCOMPARE(w.Text("LabelLoaded"), QString("Edited by Scurran"));
        QCOMPARE(w.form->State().loadedSlot, slot);
        QCOMPARE(w.ui.boxes.size(), std::size_t(1));
        QVERIFY2(w.ui.boxes[0].starts_with("Scurran: Could not load the scenario \"Broken\"\n" +
                                           (w.dir.path() / "scenarios/zrscn950.dat").string() +
                                           ": "),
                 w.ui.boxes[0].c_str());
        QVERIFY(zr::SaveMessagePicture(QString::fromStdString(w.ui.boxes[0]),
                                       QString(SCURRAN_GRAB_DIR) + "/scurran_damaged_slot.png"));

        // A save the disk refuses names the file and why.
        w.Load(slot);
        w.ui.boxes.clear();
        zr::SimulateWriteError(EACCES);
        w.Click("SpeedButtonSave");
        zr::SimulateWriteError(0);
        QCOMPARE(w.ui.boxes.size(), std::size_t(2));
        QVERIFY2(w.ui.boxes[1].starts_with("Scurran: Save FAILED!\n") &&
                     w.ui.boxes[1].ends_with(": Permission denied. The slot's files are as they "
                                             "were."),
                 w.ui.boxes[1].c_str());
        QVERIFY(zr::SaveMessagePicture(QString::fromStdString(w.ui.boxes[1]),
                                       QString(SCURRAN_GRAB_DIR) + "/scurran_save_failed.png"));
    }

    void RenumberTabMovesASlot() {
        WindowOnStarterCopy w;
        QVERIFY(scurrantest::WriteTestScenario(900, "To be moved", 2));
        w.form->FillSlotListViews();
        w.Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
        Grab(w.form.get(), "scurran_renumber_start");
        w.Find<QListWidget>("ListViewMoveSource")->setCurrentRow(900);
        w.Find<QListWidget>("ListViewMoveTarget")->setCurrentRow(901);
        QCOMPARE(w.Text("PanelSourceScenario"), QString("To be moved"));
        QCOMPARE(w.Text("PaneltargetSlot"), QString("901 - UNUSED - "));
        Grab(w.form.get(), "scurran_renumber_picked");
        w.Click("SpeedButtonMoveScen");
        QCOMPARE(w.Text("PanelSourceScenario"), QString("No source"));
        QCOMPARE(w.Text("PaneltargetSlot"), QString("No target"));
        QCOMPARE(w.Find<QListWidget>("ListViewMoveSource")->item(901)->text(),
                 QString("To be moved"));
        QCOMPARE(w.Find<QListWidget>("ListBoxScennames")->item(900)->text(),
                 QString("900 - UNUSED - "));
        w.Find<QListWidget>("ListViewMoveSource")
            ->scrollToItem(w.Find<QListWidget>("ListViewMoveSource")->item(895));
        Grab(w.form.get(), "scurran_renumber");
    }

    // Both catalogue tables over the starter slots, with the progress window
    // grabbed mid-run; a sort, a bad and a good user query, a CSV export and
    // the jump from a unit row to the Scenario Fixer.
    void CatalogueTabsBuildQueryAndJump() {
        WindowOnStarterCopy w;
        bool grabbed = false;
        w.form->onFillStep = [&](QWidget* progress, int slot) {
            if (slot != 500 || grabbed) return;
            grabbed = true;
            Grab(progress, "scurran_catalogue_progress");
            QVERIFY(progress->isVisible());
            QVERIFY(static_cast<QProgressDialog*>(progress)->labelText().contains("501 of 1000"));
        };
        auto* tabs = w.Find<QTabWidget>("PageControl1");
        QCOMPARE(w.Text("Label6"), QString("Database not yet created!"));
        tabs->setCurrentIndex(2); // opening Sort builds ScenData
        QVERIFY(grabbed);
        QCOMPARE(w.Text("Label6"), QString());
        TCatalogueTab* sort = w.form->SortTab();
        const std::vector<int> titled = w.TitledSlots();
        QVERIFY(!titled.empty());
        // Empty slots and slots of no known battle type are hidden.
        const int shown = sort->Model().rowCount();
        QVERIFY(shown > 0 && shown <= int(titled.size()));
        QTimer::singleShot(0, w.form->SortDialog(), [&w] {
            QTest::mouseClick(w.form->SortDialog()->findChild<QPushButton*>("Button6"),
                              Qt::LeftButton);
        });
        w.Click("ButtonSort");
        QVERIFY(sort->Memo()->toPlainText().endsWith("Order by Turns,ScenID"));
        QCOMPARE(sort->Model().rowCount(), shown);
        Grab(w.form.get(), "scurran_sort_tab");

        tabs->setCurrentIndex(3);
        w.Click("BitBtnTableCreate");
        TCatalogueTab* sql = w.form->SqlTab();
        QVERIFY(sql->Model().rowCount() > 0);
        const int units = sql->Model().rowCount();
        sql->Memo()->setPlainText("delete from sData.db");
        w.Click("ButtonSQL2");
        QCOMPARE(w.files.messages.size(), 1);
        QCOMPARE(sql->Model().rowCount(), units); // the previous rows stay
        // A refused statement says why rather than showing an empty grid.
        sql->Memo()->setPlainText("PRAGMA writable_schema=1");
        w.Click("ButtonSQL2");
        QCOMPARE(w.files.messages.size(), 2);
        QVERIFY(w.files.messages.last().contains("PRAGMA writable_schema is refused"));
        QCOMPARE(w.files.errors, w.files.messages); // both with the error icon
        QCOMPARE(sql->Model().rowCount(), units);
        sql->Memo()->setPlainText(
            "select ScenNum, Unit, uName, Nation, uClassname, Problem from sData.db\n"
            "where Unit = 3 order by ScenNum");
        w.Click("ButtonSQL2");
        QVERIFY(sql->Model().rowCount() > 0);
        Grab(w.form.get(), "scurran_sql_tab");
        w.files.answers.push_back(QString::fromStdString((w.dir.path() / "units.csv").string()));
        w.Click("ButtonWriteCSV");
        QVERIFY(std::filesystem::exists(w.dir.path() / "units.csv"));

        const int slot = std::stoi(sql->Model().Rows().rows[0][0]);
        sql->GridDoubleClick(0);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(w.form->State().loadedSlot, slot);
        QCOMPARE(w.Report()->currentRow(), 3); // the row of unit 3

        // Alt+T and Alt+X run over all slots and leave the same slot loaded.
        QTest::keyRelease(w.form.get(), Qt::Key_X, Qt::AltModifier);
        QVERIFY(std::filesystem::exists(w.dir.path() / "ScenarioData.csv"));
        QTest::keyRelease(w.form.get(), Qt::Key_T, Qt::AltModifier);
        QVERIFY(w.form->ErrorList()->isVisible());
        QVERIFY(w.form->ErrorList()->Memo()->toPlainText().endsWith("===\nRun Complete"));
        QCOMPARE(w.form->State().loadedSlot, slot);
    }

    // The main window as it opens, and each of its dialogs, fit a 1280 x 720
    // screen with the desktop's frame: Load and Close stay on the screen.
    void EveryWindowFitsASmallScreen() {
        zrtest::TempDir dir;
        scurrantest::CopyStarterInstallation(dir.path());
        scurrantest::RecordingUi ui;
        zr::ScriptedDialogs files;
        TFormScenutilMain form(dir.path(), ui, files);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Grab(&form, "scurran_main_small_screen");
        QWidget* windows[] = {&form,
                              form.ProblemList(),
                              form.ErrorList(),
                              form.SortDialog(),
                              form.RenationaliseDialog(),
                              form.RenameDialog(),
                              form.SearchIconWindow(),
                              form.RatingsDialog(),
                              form.ScenarioDataDialog(),
                              form.FormationsEditor(),
                              form.UnitChanger()};
        for (QWidget* w : windows) {
            const QString problem = zr::WindowFitsSmallScreen(w);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // Load and Close lie inside the window as it opens.
        for (const char* name : {"ButtonTest", "BitBtnClose"}) {
            auto* button = form.findChild<QPushButton*>(name);
            QVERIFY2(button, name);
            const QRect inWindow(button->mapTo(&form, QPoint(0, 0)), button->size());
            QVERIFY2(form.rect().contains(inWindow), name);
        }
    }

    // Make Tables on the SQL tab, before the Sort tab was ever opened, creates
    // the database: the label that says it is missing goes.
    void MakeTablesOnTheSqlTabClearsTheDatabaseLabel() {
        WindowOnStarterCopy w;
        QCOMPARE(w.Text("Label6"), QString("Database not yet created!"));
        w.Find<QTabWidget>("PageControl1")->setCurrentIndex(3);
        w.Click("BitBtnTableCreate");
        QVERIFY(w.form->SqlTab()->Model().rowCount() > 0);
        QCOMPARE(w.Text("Label6"), QString());
        QVERIFY(w.files.messages.isEmpty());
    }

    // The rename dialog opens empty each time with the typing in "Change
    // any", so a key typed at it never applies the last rename again; a name
    // that matches no unit says so and leaves the scenario unedited.
    void RenameOpensEmptyAndSaysWhenNothingMatches() {
        WindowOnStarterCopy w;
        w.Load(1);
        const std::string name = w.Report()->item(0, kColName)->text().toStdString();
        TFormScenRenameUnits* dialog = w.form->RenameDialog();
        struct Case {
            QString target, typed;
            const char* button;
            const char* report; // unit 0's name afterwards
            std::vector<std::string> boxes;
        } const cases[] = {
            {QString::fromStdString(name), "Renamed", "BitBtnOK", "Renamed", {}},
            // A space typed at the opened dialog goes into the empty edit;
            // Cancel then leaves everything as it was.
            {"", " ", "BitBtnCancel", "Renamed", {}},
            {"Nobody",
             "Ghost",
             "BitBtnOK",
             "Renamed",
             {"Scurran: No unit is named \"Nobody\": nothing was renamed."}},
        };
        for (const Case& c : cases) {
            QString openedWith, focused;
            QTimer::singleShot(0, dialog, [&] {
                openedWith = dialog->TargetName()->text() + "|" + dialog->NewName()->text();
                focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
                if (c.target.isEmpty()) {
                    QTest::keyClicks(dialog->focusWidget(), c.typed);
                } else {
                    QTest::keyClicks(dialog->focusWidget(), c.target);
                    dialog->NewName()->setText(c.typed);
                }
                QVERIFY(dialog->isVisible());
                QTest::mouseClick(dialog->findChild<QPushButton*>(c.button), Qt::LeftButton);
            });
            w.Click("SpeedButtonRename");
            QCOMPARE(openedWith, QString("|"));
            QCOMPARE(focused, QString("EditTargetName"));
            QCOMPARE(w.Report()->item(0, kColName)->text(), QString(c.report));
            QCOMPARE(w.ui.boxes, c.boxes);
        }
        QVERIFY(w.ui.errors.empty());
    }

    // Nation and Rename through their dialogs on a loaded starter slot; Cancel
    // changes nothing.
    void NationAndRenameDialogs() {
        WindowOnStarterCopy w;
        w.Load(1);
        QVERIFY(w.Find<QPushButton>("SpeedButtonEdit")->isEnabled());
        const int nation = gUnit[0].nation;
        const std::string name = w.Report()->item(0, kColName)->text().toStdString();
        auto answer = [](QDialog* dialog, std::function<void()> fill, const char* button,
                         const char* grab) {
            QTimer::singleShot(0, dialog, [=] {
                fill();
                if (grab) Grab(dialog, grab);
                QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            });
        };
        TFormRenationalise* nationDialog = w.form->RenationaliseDialog();
        auto setNations = [nationDialog, nation] {
            nationDialog->findChild<QLineEdit*>("EditNatOne")->setText(QString::number(nation));
            nationDialog->findChild<QLineEdit*>("EditNatTwo")->setText("9");
        };
        answer(nationDialog, setNations, "ButtonCancel", nullptr);
        w.Click("SpeedButtonEdit");
        QCOMPARE(+gUnit[0].nation, nation);
        answer(nationDialog, setNations, "ButtonOK", "scurran_nation_dialog");
        w.Click("SpeedButtonEdit");
        QCOMPARE(+gUnit[0].nation, 9);
        QCOMPARE(w.Report()->item(0, kColNation)->text(), QString("9"));

        TFormScenRenameUnits* renameDialog = w.form->RenameDialog();
        answer(
            renameDialog,
            [renameDialog, name] {
                renameDialog->TargetName()->setText(QString::fromStdString(name).toLower());
                renameDialog->NewName()->setText(" Renamed ");
            },
            "BitBtnOK", "scurran_rename_dialog");
        w.Click("SpeedButtonRename");
        QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Renamed"));
        QCOMPARE(renameDialog->NewName()->text(), QString("Renamed"));

        // A run over all slots asks first about the unsaved edits; declined,
        // nothing runs; accepted, the slot is loaded again from its file.
        w.ui.answers = {false};
        QTest::keyRelease(w.form.get(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w.ui.boxes.size(), std::size_t(1));
        QVERIFY(!std::filesystem::exists(w.dir.path() / "ScenarioData.csv"));
        QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Renamed"));
        w.ui.answers = {true};
        QTest::keyRelease(w.form.get(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(w.ui.boxes.size(), std::size_t(2));
        QVERIFY(std::filesystem::exists(w.dir.path() / "ScenarioData.csv"));
        QCOMPARE(w.form->State().loadedSlot, 1);
        QCOMPARE(w.Report()->item(0, kColName)->text(), QString::fromStdString(name));
    }

    // Close asks "Save changes?" only while the loaded scenario has edits not
    // yet saved: Cancel keeps the window and the edits, Save writes them
    // and closes, Discard closes and leaves the file as it was.
    void CloseAsksOnlyWithUnsavedEdits() {
        const QStringList asked = {
            "Scurran: Save changes?\n\nThe loaded scenario has edits that are not saved."};
        struct Case {
            bool edit;
            zr::SaveChoice choice;
            bool stays, written;
        } cases[] = {
            {false, zr::SaveChoice::Cancel, false, false},
            {true, zr::SaveChoice::Cancel, true, false},
            {true, zr::SaveChoice::Save, false, true},
            {true, zr::SaveChoice::Discard, false, false},
        };
        for (const Case& c : cases) {
            WindowOnStarterCopy w;
            QVERIFY(scurrantest::WriteTestScenario(3, "Meeting at the crossroads", 6));
            w.form->FillScenarioNameList();
            const std::filesystem::path file = w.dir.path() / "scenarios/zrscn003.dat";
            const std::string before = zrtest::ReadText(file);
            QVERIFY(!before.empty());
            w.Load(3);
            if (c.edit) w.Report()->item(0, kColName)->setText("Closing Edit");
            w.files.saveAnswers = {c.choice};
            w.Click("BitBtnClose");
            QCOMPARE(w.files.messages, c.edit ? asked : QStringList{});
            // "Save changes?" answered Save is the question: no second one.
            QVERIFY(w.ui.boxes.empty());
            QCOMPARE(w.form->isVisible(), c.stays);
            QCOMPARE(zrtest::ReadText(file) != before, c.written);
            if (c.stays) QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Closing Edit"));
        }
    }

    // Every way of loading another slot (the Load button, a double-click,
    // Alt+A, the catalogue's jump) asks "Save changes?" while the loaded
    // scenario has edits not yet saved, a report cell or the title typed:
    // Save writes them (asked once) and loads, Discard loads, Cancel keeps
    // the scenario loaded with its edits.
    void LoadAsksBeforeDroppingEdits() {
        const QStringList asked = {
            "Scurran: Save changes?\n\nThe loaded scenario has edits that are not saved."};
        enum Way { kButton, kDoubleClick, kAltA, kJump };
        struct Case {
            Way way;
            bool title; // the title typed, else a report cell
            zr::SaveChoice choice;
        } cases[] = {
            {kButton, false, zr::SaveChoice::Save},
            {kDoubleClick, false, zr::SaveChoice::Discard},
            {kAltA, true, zr::SaveChoice::Cancel},
            {kJump, false, zr::SaveChoice::Cancel},
            {kJump, true, zr::SaveChoice::Save},
            {kButton, true, zr::SaveChoice::Discard},
            {kDoubleClick, false, zr::SaveChoice::Cancel},
        };
        for (const Case& c : cases) {
            const QString trace = QString("way %1, title %2, choice %3")
                                      .arg(int(c.way))
                                      .arg(c.title)
                                      .arg(int(c.choice));
            WindowOnStarterCopy w;
            QVERIFY(scurrantest::WriteTestScenario(3, "Meeting at the crossroads", 6));
            QVERIFY(scurrantest::WriteTestScenario(8, "River line", 4));
            w.form->FillScenarioNameList();
            const std::filesystem::path file = w.dir.path() / "scenarios/zrscn003.dat";
            const std::string before = zrtest::ReadText(file);
            w.Load(3);
            if (c.title) {
                auto* name = w.Find<QLineEdit>("EditScenarioName");
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, "Crossroads again");
            } else {
                w.Report()->item(0, kColName)->setText("Loading Edit");
            }
            auto* list = w.Find<QListWidget>("ListBoxScennames");
            w.files.saveAnswers = {c.choice};
            switch (c.way) {
            case kButton:
                w.Load(8);
                break;
            case kDoubleClick:
                list->setCurrentRow(8);
                emit list->itemDoubleClicked(list->item(8));
                break;
            case kAltA:
                list->setCurrentRow(8);
                QTest::keyRelease(list, Qt::Key_A, Qt::AltModifier);
                break;
            case kJump:
                w.form->JumpToCatalogueRow(8, 2);
                break;
            }
            QVERIFY2(w.files.messages == asked,
                     qPrintable(trace + ": " + w.files.messages.join("|")));
            QVERIFY2(w.ui.boxes.empty(), qPrintable(trace)); // asked once
            const bool loads = c.choice != zr::SaveChoice::Cancel;
            QVERIFY2(w.form->State().loadedSlot == (loads ? 8 : 3), qPrintable(trace));
            QVERIFY2((zrtest::ReadText(file) != before) == (c.choice == zr::SaveChoice::Save),
                     qPrintable(trace));
            if (c.choice == zr::SaveChoice::Save && c.title)
                QCOMPARE(QString::fromStdString(ScenarioSlotTitle(3)), QString("Crossroads again"));
            if (loads) continue;
            QCOMPARE(w.Text("LabelLoaded"), QString("Meeting at the crossroads"));
            if (c.title)
                QCOMPARE(w.Find<QLineEdit>("EditScenarioName")->text(),
                         QString("Crossroads again"));
            else
                QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Loading Edit"));
            // Still unsaved: closing asks.
            w.files.messages.clear();
            w.files.saveAnswers = {zr::SaveChoice::Discard};
            w.Click("BitBtnClose");
            QCOMPARE(w.files.messages, asked);
        }
    }

    // A slot that does not load leaves the scenario loaded before: its
    // labels, its report with the edits typed, and Save, which writes them
    // to its own slot.
    void AFailedLoadKeepsTheLoadedScenario() {
        WindowOnStarterCopy w;
        QVERIFY(scurrantest::WriteTestScenario(3, "Meeting at the crossroads", 6));
        QVERIFY(scurrantest::WriteTestScenario(950, "Broken", 2));
        std::filesystem::resize_file(w.dir.path() / "scenarios/zrscn950.dat", 60);
        w.form->FillScenarioNameList();
        w.Load(3);
        const QString date = w.Text("LabelBattleDate");
        w.Report()->item(0, kColName)->setText("Kept Edit");
        w.files.saveAnswers = {zr::SaveChoice::Discard};
        w.Load(950);
        QCOMPARE(w.ui.errors.size(), std::size_t(1));
        QVERIFY(w.ui.errors[0].starts_with("Scurran: Could not load the scenario \"Broken\"\n"));
        QCOMPARE(w.form->State().loadedSlot, 3);
        QCOMPARE(w.Text("LabelLoaded"), QString("Meeting at the crossroads"));
        QCOMPARE(w.Text("LabelBattleDate"), date);
        QCOMPARE(w.Find<QLineEdit>("EditScenarioName")->text(),
                 QString("Meeting at the crossroads"));
        QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Kept Edit"));
        QVERIFY(w.Find<QPushButton>("SpeedButtonSave")->isEnabled());
        w.ui.boxes.clear();
        w.Click("SpeedButtonSave");
        QCOMPARE(std::string(gUnit[0].name), std::string("Kept Edit"));
        w.Load(3);
        QCOMPARE(w.Report()->item(0, kColName)->text(), QString("Kept Edit"));
    }

    // Close ends the program: no window of it stays open, whichever of the
    // windows that stand beside the main window were shown.
    void CloseLeavesNoWindowOpen() {
        WindowOnStarterCopy w;
        w.Load(1);
        w.Click("SpeedButtonIconSearch");
        w.Click("SpeedButtonCUD");
        w.form->ProblemList()->show();
        w.form->ErrorList()->show();
        const QWidget* windows[] = {w.form->SearchIconWindow(), w.form->UnitChanger(),
                                    w.form->ProblemList(), w.form->ErrorList()};
        for (const QWidget* window : windows)
            QVERIFY(window->isVisible());
        w.Click("BitBtnClose");
        QVERIFY(!w.form->isVisible());
        for (const QWidget* window : windows)
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    // The icon window on a loaded starter slot: a search lists the units, a
    // replace of winter icons only changes the winter column of the report.
    void IconSearchAndReplace() {
        WindowOnStarterCopy w;
        w.Load(1);
        w.Click("SpeedButtonIconSearch");
        TFormSearchIcon* icons = w.form->SearchIconWindow();
        QVERIFY(icons->isVisible());
        const QString standard = w.Report()->item(0, kColIcon)->text();
        const QString winter = w.Report()->item(0, kColWinterIcon)->text();
        icons->FindIcon()->setText("12a");
        QTest::mouseClick(icons->findChild<QPushButton*>("BitBtnGo"), Qt::LeftButton);
        QCOMPARE(icons->FindIcon()->text(), QString("0"));
        icons->FindIcon()->setText(winter);
        QTest::mouseClick(icons->findChild<QPushButton*>("BitBtnGo"), Qt::LeftButton);
        QVERIFY(icons->Memo()->toPlainText().startsWith("000 - "));
        icons->TargetIcon()->setText(winter);
        icons->NewIcon()->setText("4321");
        icons->KindBox(kIconStandard)->setChecked(false);
        icons->KindBox(kIconDesert)->setChecked(false);
        w.ui.answers = {true};
        QTest::mouseClick(icons->findChild<QPushButton*>("BitBtnReplace"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(w.ui.boxes.back()),
                 QString("Confirm: Replace instances of %1\nwith 4321 ?").arg(winter));
        QVERIFY(icons->Memo()->toPlainText().contains("w4321 -"));
        QVERIFY(icons->Memo()->toPlainText().contains("Changed "));
        QCOMPARE(w.Report()->item(0, kColWinterIcon)->text(), QString("4321"));
        QCOMPARE(w.Report()->item(0, kColIcon)->text(), standard);
        Grab(icons, "scurran_icon_search");
        icons->close();
    }

    // The ratings dialog sets the morale of the first unit's nation, and the
    // report's morale column follows.
    void RatingsDialog() {
        WindowOnStarterCopy w;
        w.Load(1);
        TFormLeaderRandom* dialog = w.form->RatingsDialog();
        const int nation = gUnit[0].nation;
        QTimer::singleShot(0, dialog, [dialog, nation] {
            dialog->Nation()->setText(QString::number(nation));
            dialog->Low(kRatingMorale)->setText("77");
            dialog->Range(kRatingMorale)->setChecked(false);
            Grab(dialog, "scurran_ratings_dialog");
            QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        });
        w.Click("SpeedButtonRandomLeaders");
        QCOMPARE(+gUnit[0].morale, 77);
        QCOMPARE(w.Report()->item(0, kColMorale)->text(), QString("77"));
        QCOMPARE(dialog->High(kRatingMorale)->text(), QString("77"));
    }

    // The scenario data dialog: Cancel and the close box keep the header,
    // equal map sides keep the dialog open, OK stores, and the briefing is
    // written by its own button.
    void ScenarioDataDialog() {
        WindowOnStarterCopy w;
        w.Load(1);
        TFormScenarioData* dialog = w.form->ScenarioDataDialog();
        const int length = gScenario.gameLength;
        const int edge = gScenario.mapEdge[0];
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->EndTurn()->setText("7");
            QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
        });
        w.Click("SpeedButtonScenariodata");
        QCOMPARE(+gScenario.gameLength, length);
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->EndTurn()->setText("7");
            dialog->close();
        });
        w.Click("SpeedButtonScenariodata");
        QCOMPARE(+gScenario.gameLength, length);

        QTimer::singleShot(0, dialog, [dialog, &w] {
            dialog->EndTurn()->setText("200");
            dialog->Year()->setValue(42);
            dialog->P2MapSide()->setValue(dialog->P1MapSide()->value());
            QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QCOMPARE(QString::fromStdString(w.ui.boxes.back()),
                     QString("Error: Map sides are the same - cannot close!"));
            dialog->P2MapSide()->setValue(1 - dialog->P1MapSide()->value());
            dialog->Briefing()->setPlainText("Hold the crossroads.\nWait for the armour.");
            QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtnsaveScenText"),
                              Qt::LeftButton);
            Grab(dialog, "scurran_scenario_data");
            QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        });
        w.Click("SpeedButtonScenariodata");
        QCOMPARE(+gScenario.gameLength, 90);
        QCOMPARE(+gScenario.year, 42);
        QCOMPARE(+gScenario.mapEdge[0], edge);
        QCOMPARE(w.Text("LabelLength"), QString("Length: 90"));
        std::ifstream briefing(w.dir.path() / "scenarios/zrscn001.txt", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(briefing)),
                               std::istreambuf_iterator<char>());
        QCOMPARE(QString::fromStdString(text),
                 QString("Hold the crossroads.\r\nWait for the armour.\r\n"));
    }

    // The formations editor opens on the Leaders tab; a formation's sub-unit
    // double-clicked shows its leader's row; a level is stored for checked
    // formations.
    void FormationsEditor() {
        WindowOnStarterCopy w;
        w.Load(1);
        int formation = -1;
        for (int u = 0; u < kMaxUnits && formation < 0; ++u)
            if (gUnit[u].inUse && gUnit[u].formation >= 0 && gUnit[u].leader >= 0)
                formation = gUnit[u].formation;
        QVERIFY(formation >= 0);
        TFormFormeditor* editor = w.form->FormationsEditor();
        QTimer::singleShot(0, editor, [editor, formation] {
            QCOMPARE(editor->Pages()->currentIndex(), 1);
            QCOMPARE(editor->Leaders()->rowCount(), 1000);
            Grab(editor, "scurran_leaders_tab");
            editor->Pages()->setCurrentIndex(0);
            editor->Formations()->setCurrentRow(formation);
            QVERIFY(editor->SubUnits()->count() > 0);
            editor->Formations()->item(formation)->setCheckState(Qt::Checked);
            editor->Level()->setCurrentIndex(2);
            QTest::mouseClick(editor->findChild<QPushButton*>("BitBtnChecked"), Qt::LeftButton);
            QCOMPARE(+gForm[formation].level, 1);
            QCOMPARE(editor->Formations()->item(formation)->checkState(), Qt::Checked);
            Grab(editor, "scurran_formations_tab");
            editor->SubUnits()->setCurrentRow(0);
            QScrollBar* across = editor->Leaders()->horizontalScrollBar();
            across->setValue(across->maximum());
            editor->ListBoxSubUnitsDblClick();
            QCOMPARE(editor->Pages()->currentIndex(), 1);
            QVERIFY(editor->Leaders()->currentRow() >= 0);
            // The jump scrolls the grid fully left: the ID column stays in view.
            QCOMPARE(across->value(), 0);
            // A rank typed and saved reaches the record, held to 10.
            const int row = editor->Leaders()->currentRow();
            editor->Leaders()->item(row, kLeaderColRank)->setText("12");
            QTest::mouseClick(editor->findChild<QPushButton*>("SpeedButtonSaveLeader"),
                              Qt::LeftButton);
            QCOMPARE(+gLeader[row].rank, 10);
            QTest::mouseClick(editor->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        });
        w.Click("SpeedButtonScenFormationEdit");
    }

    // The unit type changer replaces a checked unit of player 1 and the
    // report follows; the other player's checked unit stays.
    void UnitTypeChanger() {
        WindowOnStarterCopy w;
        w.Load(1);
        w.Click("SpeedButtonCUD");
        TFormCUD* cud = w.form->UnitChanger();
        QVERIFY(cud->isVisible());
        QCOMPARE(cud->Units()->count(), 1000);
        QVERIFY(cud->Types()->count() > 0);
        int mine = -1, theirs = -1;
        for (int u = 0; u < kMaxUnits; ++u) {
            if (!gUnit[u].inUse) continue;
            if (gUnit[u].side == 0 && mine < 0) mine = u;
            if (gUnit[u].side == 1 && theirs < 0) theirs = u;
        }
        QVERIFY(mine >= 0 && theirs >= 0);
        const QByteArray before(reinterpret_cast<const char*>(&gUnit[theirs]), sizeof(UnitRecord));
        cud->Units()->item(mine)->setCheckState(Qt::Checked);
        cud->Units()->item(theirs)->setCheckState(Qt::Checked);
        cud->Types()->setCurrentRow(cud->Types()->count() - 1);
        cud->Units()->setCurrentRow(mine);
        Grab(cud, "scurran_unit_changer");
        const QString typeName = cud->findChild<QLabel*>("LabelName")->text();
        QTest::mouseClick(cud->findChild<QPushButton*>("BitBtnOK"), Qt::LeftButton);
        QCOMPARE(w.Report()->item(mine, kColName)->text(), typeName);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&gUnit[theirs]), sizeof(UnitRecord)),
                 before);
        QCOMPARE(cud->Units()->item(mine)->checkState(), Qt::Unchecked);
        // Each click of the class filter, also the one that turns it off,
        // checks the unit filter first.
        auto* problemUnits = cud->findChild<QCheckBox*>("CheckBoxShowProblemUnits");
        auto* problemClasses = cud->findChild<QCheckBox*>("CheckBoxShowOnlyProblemClasses");
        problemClasses->click();
        QVERIFY(problemUnits->isChecked());
        problemUnits->click();
        problemClasses->click();
        QVERIFY(!problemClasses->isChecked());
        QVERIFY(problemUnits->isChecked());
        // The changed unit is not saved: Close asks, and Discard closes both.
        w.files.saveAnswers = {zr::SaveChoice::Discard};
        w.Click("BitBtnClose");
        QCOMPARE(w.files.messages.size(), 1);
        QVERIFY(!cud->isVisible());
    }

    // A query typed in the SQL tab runs within its limits while the window
    // handles its events: an endless one ends through Stop or at the row
    // cap with a notice, one whose rows outgrow the memory cap or whose work
    // outgrows the step cap ends with a clear message and leaves the grid as
    // it was, and an ordinary query shows all its rows.
    void SqlQueriesEndThroughStopTheRowCapOrTheMemoryOrStepCap() {
        zrtest::TempDir dir;
        const std::filesystem::path database = dir.path() / kCatalogueFile;
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(database.string().c_str(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db,
                                  "CREATE TABLE sData (ScenNum INTEGER, Unit INTEGER);"
                                  "WITH RECURSIVE r(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM r "
                                  "WHERE n < 24) INSERT INTO sData SELECT n, n * 2 FROM r;",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        zr::ScriptedDialogs files;
        TCatalogueTab tab(CatalogueTable::kUnits, database, files, {});
        tab.show();
        auto run = [&tab](const char* sql) {
            tab.Memo()->setPlainText(sql);
            QTest::mouseClick(tab.findChild<QPushButton*>("ButtonSQL2"), Qt::LeftButton);
        };
        constexpr const char* kCount = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                       "FROM r) SELECT count(*) FROM r";
        constexpr const char* kNumbers = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                         "FROM r) SELECT n FROM r";
        constexpr const char* kLongRows = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                          "FROM r) SELECT n, printf('%.1000c', 'x') FROM r";

        run("select * from sData.db order by ScenNum");
        QCOMPARE(tab.Model().rowCount(), 25);
        QCOMPARE(tab.Model().Rows().rows[24][1], std::string("48"));
        QCOMPARE(tab.Notice()->text(), QString());
        QVERIFY(!tab.StopButton()->isEnabled());

        // Stop, pressed while the endless count runs, which gives no row
        // before its end.
        // The timer fires only while the window handles its events, and
        // presses Stop once the query runs.
        bool pressed = false;
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &tab, [&] {
            if (!tab.StopButton()->isEnabled()) return;
            presser.stop();
            pressed = true;
            QTest::mouseClick(tab.StopButton(), Qt::LeftButton);
        });
        presser.start();
        run(kCount);
        QVERIFY(pressed);
        QVERIFY(!tab.StopButton()->isEnabled());
        QVERIFY(files.messages.isEmpty());
        QCOMPARE(tab.Notice()->text(), QString("Query stopped: first 0 rows shown."));
        QCOMPARE(tab.Model().rowCount(), 0);

        run(kNumbers);
        QCOMPARE(tab.Model().rowCount(), 10000);
        QCOMPARE(tab.Model().Rows().rows.back()[0], std::string("10000"));
        QVERIFY(tab.Notice()->text().contains("first 10,000 rows shown"));
        QVERIFY(files.messages.isEmpty());

        // Past the memory cap: endless rows of 1,000 characters, and one
        // value larger than the cap, which SQLite's heap limit stops.
        tab.Limits().maxBytes = std::size_t(4) << 20;
        const char* const overMemory[] = {kLongRows, "SELECT printf('%.*c', 100000000, 'x')"};
        for (const char* sql : overMemory) {
            files.messages.clear();
            run(kNumbers);
            run(sql);
            QCOMPARE(files.messages.size(), 1);
            QVERIFY2(
                files.messages[0].contains("The query was stopped: its rows need more than 4 MB "
                                           "of memory."),
                qPrintable(files.messages[0]));
            QCOMPARE(tab.Model().rowCount(), 10000); // the previous rows stay
            QVERIFY(!tab.StopButton()->isEnabled());
        }
        // Past the step cap: the endless count holds little memory and gives
        // no row; the cap ends it with its message and the rows shown stay.
        // Far past the cap a timer presses Stop, so that a count the cap
        // missed ends all the same.
        tab.Limits().maxSteps = 10'000'000;
        files.messages.clear();
        int ticks = 0;
        QTimer safety;
        safety.setInterval(0);
        QObject::connect(&safety, &QTimer::timeout, &tab, [&] {
            if (tab.StopButton()->isEnabled() && ++ticks == 20'000)
                QTest::mouseClick(tab.StopButton(), Qt::LeftButton);
        });
        safety.start();
        run(kCount);
        safety.stop();
        QCOMPARE(files.messages.size(), 1);
        QVERIFY2(files.messages[0].contains("did not end within 10,000,000 steps"),
                 qPrintable(files.messages[0]));
        QCOMPARE(tab.Model().rowCount(), 10000);
        QVERIFY(!tab.StopButton()->isEnabled());
        files.messages.clear();
        run("select * from sData.db where Unit > 40");
        QCOMPARE(tab.Model().rowCount(), 4);
        QCOMPARE(tab.Notice()->text(), QString());
        QVERIFY(files.messages.isEmpty());
    }

    void SortChoiceCloseBoxSortsByDate() {
        TFormSort sort;
        QTimer::singleShot(0, &sort, [&sort] { sort.close(); });
        QCOMPARE(sort.exec(), 2);
        QTimer::singleShot(0, &sort, [&sort] {
            QTest::mouseClick(sort.findChild<QPushButton*>("Button5"), Qt::LeftButton);
        });
        QCOMPARE(sort.exec(), 5);
    }
};

QTEST_MAIN(ScurranFormTest)
#include "mainform_test.moc"
