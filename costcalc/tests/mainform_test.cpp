// The cost calculator's window, driven through its buttons under the
// offscreen platform on a copy of the starter installation.
#include "common/qt/screenfit.h"
#include "common/qt/scripteddialogs.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "costcalc/mainform.h"
#include "costcalc/tests/scriptedcalculatordialogs.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <filesystem>

using namespace tallyon;
using tallyontest::ScriptedCalculatorDialogs;
namespace fs = std::filesystem;

namespace {

// A copy of the starter installation in a temporary folder.
struct InstallCopy {
    // The body runs after dir has been built, so its folder is already there to receive the
    // recursive copy. Saves and batches in the tests then overwrite the copy and leave the starter
    // files as they were.
    InstallCopy() {
        fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
        oobs = dir.path() / "game data" / "oobs";
    }
    // Each test declares its InstallCopy before the form, so the form, which works on this path,
    // is destroyed first.
    zrtest::TempDir dir;
    fs::path oobs;
};

// A failed QVERIFY2 returns from this helper only: the failure is recorded, but the calling test
// goes on with its next line.
void Click(QPushButton* button) {
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Rows count from 0 while units and weapons count from 1, so row 0 shows number 1.
QString Cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

// An empty string means that the picture could not be saved, and the callers test for that. The
// folder may already exist; create_directories then does nothing.
QString Grab(QWidget& widget, const char* name) {
    fs::create_directories(TALLYON_GRAB_DIR);
    const QString file = QString(TALLYON_GRAB_DIR) + "/" + name;
    return widget.grab().save(file) ? file : QString();
}

} // namespace

// QTest runs the private slots as tests. Each one builds its own installation, dialogs and form,
// so none depends on what another loaded or wrote.
class TallyonFormTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it creates the application, which is when Qt picks its platform
    // plugin; initTestCase would be too late. A platform already set in the environment is kept.
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void LoadsRecalculatesFindsAndShowsBothPages();
    void SavesAndRunsTheBatchWithItsProgress();
    void TheWindowFitsASmallScreen();
};

// The window as it opens fits a 1280 x 720 screen with the desktop's frame.
void TallyonFormTest::TheWindowFitsASmallScreen() {
    InstallCopy install;
    ScriptedCalculatorDialogs dialogs;
    TFormMain form(install.dir.path(), dialogs);
    form.show();
    // The size and frame of the window are only worth measuring once it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The result is the problem in words, empty when the window fits, so it serves as the failure
    // text as well.
    const QString problem = zr::WindowFitsSmallScreen(&form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// One form goes through its states in order: nothing loaded, dialog cancelled, file loaded,
// recalculated, searched, second page. Each step needs the state the one before it left, so the
// blocks cannot be moved freely.
void TallyonFormTest::LoadsRecalculatesFindsAndShowsBothPages() {
    InstallCopy install;
    ScriptedCalculatorDialogs dialogs;
    TFormMain form(install.dir.path(), dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString("Tallyon - ZrQuill OOB Points Calculator V12.00"));

    // At start only "Load OB" and "Exit".
    QVERIFY(form.BitBtnLoadOB()->isVisible() && form.BitBtnExit()->isVisible());
    for (QPushButton* hidden :
         {form.BitBtnReCalc(), form.BitBtnWriteOOB(), form.BitBtnBatchCalc(), form.BitBtnFind()})
        QVERIFY(!hidden->isVisible());
    // The batch button is disabled as well as hidden at the start; after a load it has to be both
    // visible and enabled.
    QVERIFY(!form.BitBtnBatchCalc()->isEnabled());
    QCOMPARE(form.EditOBFileName()->text(), QString("No OB Loaded"));

    // A cancelled dialog changes nothing.
    Click(form.BitBtnLoadOB());
    QVERIFY(!form.BitBtnReCalc()->isVisible());
    // The file queue is empty here, so the dialog answered with a cancel. It still recorded the
    // filter and the folder it was offered, which is what these two checks read.
    QCOMPARE(dialogs.selectedFilter, 1);
    QCOMPARE(dialogs.openFolder, install.oobs);

    // The file has to be queued before the click, because the dialog asks for it while the click
    // is being handled.
    dialogs.files.push_back((install.oobs / "zrob016.obf").string());
    Click(form.BitBtnLoadOB());
    QCOMPARE(form.StatusText(), QString("Tevor OOB zrob016.obf loaded"));
    QCOMPARE(form.EditOBFileName()->text(), QString("Tevor OOB zrob016.obf"));
    for (QPushButton* shown :
         {form.BitBtnReCalc(), form.BitBtnWriteOOB(), form.BitBtnBatchCalc(), form.BitBtnFind()})
        QVERIFY(shown->isVisible() && shown->isEnabled());

    QTableView* costs = form.StringGridCosts();
    QCOMPARE(costs->model()->rowCount(), 999);
    QCOMPARE(costs->model()->headerData(7, Qt::Horizontal).toString(), QString("*Scaled Value*"));
    QCOMPARE(Cell(costs, 0, 0), QString("1"));
    QCOMPARE(Cell(costs, 0, 1), QString("Schuetzengruppe"));
    // toInt gives 0 for a cell that is empty or not a number, so the lower bound fails those too
    // without fixing the exact cost.
    QVERIFY(Cell(costs, 0, 7).toInt() >= 2);
    QCOMPARE(Cell(costs, 998, 1), QString("UNUSED"));

    Click(form.BitBtnReCalc());
    QCOMPARE(form.StatusText(), QString("Points Recalculated"));

    // Wide enough for every column in the pictures.
    form.resize(1180, 600);
    // Find on the cost page, then again past the first hit.
    form.EditFindUnit()->setText("panzer");
    Click(form.BitBtnFind());
    // The row of the first hit is kept to show that a second click moves on. The loaded file
    // therefore needs at least two unit names with "panzer" in them, in whatever case.
    const int first = costs->currentIndex().row();
    QVERIFY(Cell(costs, first, 1).toUpper().contains("PANZER"));
    Click(form.BitBtnFind());
    QVERIFY(costs->currentIndex().row() != first);
    QVERIFY(Cell(costs, costs->currentIndex().row(), 1).toUpper().contains("PANZER"));
    // Taken before the page changes, so that the picture shows the cost grid with its hit
    // selected.
    const QString costsPng = Grab(form, "tallyon_costs.png");
    QVERIFY(!costsPng.isEmpty());

    form.PageControl1()->setCurrentIndex(1);
    QTableView* weapons = form.StringGridWpns();
    QCOMPARE(weapons->model()->rowCount(), 249);
    QCOMPARE(weapons->model()->headerData(4, Qt::Horizontal).toString(), QString("AP Value"));
    form.EditFindUnit()->setText("mg");
    // The same button and search field now move the selection in the weapons grid: Find works on
    // the page that is open.
    Click(form.BitBtnFind());
    QVERIFY(Cell(weapons, weapons->currentIndex().row(), 1).toUpper().contains("MG"));
    const QString weaponsPng = Grab(form, "tallyon_weapons.png");
    QVERIFY(!weaponsPng.isEmpty());
    qInfo("window grabs: %s %s", qPrintable(costsPng), qPrintable(weaponsPng));
}

// The steps share one form and one set of recorded dialogs. zrob012.obf stays the loaded file
// through the failed load, and the write error further down relies on that.
void TallyonFormTest::SavesAndRunsTheBatchWithItsProgress() {
    InstallCopy install;
    ScriptedCalculatorDialogs dialogs;
    TFormMain form(install.dir.path(), dialogs);
    form.show();
    dialogs.files.push_back((install.oobs / "zrob012.obf").string());
    Click(form.BitBtnLoadOB());

    Click(form.BitBtnWriteOOB());
    QCOMPARE(form.StatusText(), QString("OB File Written OK"));

    // A file cut short and a file that cannot be written: each box names
    // the file and the reason under its own words.
    fs::copy_file(install.oobs / "zrob011.obf", install.dir.path() / "cut.obf");
    // The copy is cut in the root of the installation, not in the oobs folder, so the set that the
    // batch works through stays whole. The error has to name this size of 5000 bytes.
    fs::resize_file(install.dir.path() / "cut.obf", 5000);
    dialogs.files.push_back((install.dir.path() / "cut.obf").string());
    Click(form.BitBtnLoadOB());
    QCOMPARE(dialogs.errors.size(), std::size_t(1));
    QVERIFY(dialogs.errors[0].starts_with(
        "Could not Load\n" + (install.dir.path() / "cut.obf").string() + ": it has 5000 bytes"));
    QVERIFY(zr::SaveMessagePicture(QString("Tallyon - Quill Foundry Points Calculator: ") +
                                       QString::fromStdString(dialogs.errors[0]),
                                   QString(TALLYON_GRAB_DIR) + "/tallyon_could_not_load.png"));
    // The simulated error stays in force until it is set back to 0. That happens right after the
    // click, with no check in between that could leave the test early, so the batch below writes
    // normally.
    zr::SimulateWriteError(ENOSPC);
    Click(form.BitBtnWriteOOB());
    zr::SimulateWriteError(0);
    QCOMPARE(dialogs.errors.size(), std::size_t(2));
    // The box names zrob012.obf, not cut.obf, because the failed load did not replace the file
    // loaded before it.
    QCOMPARE(QString::fromStdString(dialogs.errors[1]),
             QString::fromStdString("FILE WRITE ERROR!!\n" +
                                    (install.oobs / "zrob012.obf").string() +
                                    ": No space left on device. The file on disk was not "
                                    "changed."));
    QVERIFY(zr::SaveMessagePicture(QString("Tallyon - Quill Foundry Points Calculator: ") +
                                       QString::fromStdString(dialogs.errors[1]),
                                   QString(TALLYON_GRAB_DIR) + "/tallyon_write_error.png"));
    // Emptied so that the check after the full batch sees only errors raised by the batches.
    dialogs.errors.clear();

    // Cancel after the third file of the list: file 1 is written, files 2
    // and 3 are missing, and the batch ends there.
    fs::remove(install.oobs / "zrob002.obf");
    fs::remove(install.oobs / "zrob003.obf");
    // BatchProgress answers true once done reaches this number. Missing files count as steps, so
    // the batch stops at 3 of 36 although only file 1 was written.
    dialogs.cancelAfter = 3;
    bool barShown = true;
    // The bar and its Cancel button are hidden again when the click returns, so they can only be
    // seen from inside a step. The results are joined with "and": one bad step makes the whole
    // check fail.
    dialogs.onProgress = [&] {
        barShown = barShown && form.BatchProgressBar()->isVisible() &&
                   form.BatchCancel()->isVisible() && form.BatchProgressBar()->maximum() == 36;
    };
    Click(form.BitBtnBatchCalc());
    QVERIFY(barShown);
    QCOMPARE(dialogs.progress.back(), std::make_pair(3, 36));
    QVERIFY(!form.BatchProgressBar()->isVisible());
    QVERIFY(!form.BatchCancel()->isVisible());
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    // The closing message also comes after a cancel. Missing files are listed in it and are not
    // raised as errors.
    QCOMPARE(QString::fromStdString(dialogs.messages[0]),
             QString("OOB Batch Calculation - Job Complete\nNo file for: Zrob002.obf, "
                     "Zrob003.obf"));

    // The whole set: every starter file is written.
    dialogs.cancelAfter = -1;
    // With cancelAfter at -1 no step presses Cancel. Files 2 and 3 are still missing, yet they are
    // counted, so the last step is 36 of 36.
    Click(form.BitBtnBatchCalc());
    QCOMPARE(dialogs.progress.back(), std::make_pair(36, 36));
    QVERIFY(dialogs.errors.empty());
    // The batch ends with the last file of the set loaded.
    std::string last;
    // A directory iterator gives no fixed order, so the greatest name is searched for. The numbers
    // are padded to three digits, which makes text order number order: zrob099 comes before
    // zrob100.
    for (const auto& entry : fs::directory_iterator(install.oobs))
        last = std::max(last, entry.path().filename().string());
    // The batch's own list writes the names with a capital Z, as in the message above, while the
    // files on disk begin with a small one.
    last[0] = 'Z';
    QCOMPARE(form.EditOBFileName()->text(), QString::fromStdString("Tevor OOB " + last));
}

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included below for
// the test to link.
QTEST_MAIN(TallyonFormTest)
#include "mainform_test.moc"
