// The check window, the unit page's previews and the picture browser under
// the offscreen platform on a copy of the starter installation: open the
// USA's order of battle, run every report, show a tank, an infantry unit and
// an aircraft, browse the photographs and print the scratchpad to PDF; each
// screen is grabbed as a PNG.
#include "oobeditor/checkform.h"
#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/unitpictures.h"
#include "oobeditor/gameicontables.h"
#include "oobeditor/lbmbrowser.h"
#include "oobeditor/tests/formfixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>

using namespace rosterix;
using namespace rosterixtest;

namespace {

// The first named unit of the nation that `wanted` accepts.
int FirstUnit(const OobRecord& r, const std::function<bool(const OobUnit&)>& wanted) {
    // Slots are searched from 1, which leaves 0 free to mean that no named unit matched.
    for (int u = 1; u <= kLastUnit; ++u)
        if (IsNamed(r.units[u].name) && wanted(r.units[u])) return u;
    return 0;
}

} // namespace

// Each test opens the same file in a WindowOnStarterCopy of its own, so a record changed in one
// test does not reach the next.
class RosterixCheckFormTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it creates the application object, while the platform can still
    // be chosen. A platform already set in the environment is kept.
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void RunsEveryReportAndJumps();
    void PreviewsATankAnInfantryUnitAndAnAircraft();
    void BrowsesThePhotographs();
    void PrintsTheScratchpad();
    void ClickingThePickedItemAgainReportsTheRecordOfNow();
    void TheWeaponListFollowsTheRecordWhenItsTabIsSelected();
    void TheWinterIconTypedIsPreviewed();
};

// Runs the reports in one go, checks that each memo received text, then clicks report lines and
// checks that the main window moves to the slot they name.
void RosterixCheckFormTest::RunsEveryReportAndJumps() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    QAction* opener = nullptr;
    for (QAction* a : w.form.findChildren<QAction*>())
        if (a->text() == "Database Check Utilities") opener = a;
    QVERIFY(opener);
    QCOMPARE(opener->statusTip(), QString("Tools to check formations"));
    w.form.FindformClick();
    TFormFormSearch* check = w.form.CheckWindow();
    QVERIFY(check->isVisible());
    check->resize(1000, 640);
    check->RunAllReports();
    const char* memos[] = {"Memo2",  "Memo3",  "Memo4",  "Memo1",          "Memo5",
                           "Memo7",  "Memo10", "Memo11", "MemoFoundUnits", "Memo6",
                           "Memo12", "Memo14", "Memo8",  "Memo9",          "Memo13"};
    for (const char* name : memos)
        QVERIFY2(!check->Memo(name)->toPlainText().isEmpty(), name);
    // These closing lines show that the two reports ran to their end; the loop above proves only
    // that something was written.
    QVERIFY(check->Memo("Memo10")->toPlainText().contains("============ run complete"));
    QVERIFY(check->Memo("Memo12")->toPlainText().contains("**** Run Complete ****"));
    QVERIFY(w.prompts.messages.empty());

    // One grab of each main page, showing its busiest report.
    auto* formationTabs = check->findChild<QTabWidget*>("PageControl1");
    auto* unitTabs = check->findChild<QTabWidget*>("PageControlUnits");
    auto* weaponTabs = check->findChild<QTabWidget*>("PageControlwpns");
    formationTabs->setCurrentIndex(6);
    check->MainPages()->setCurrentIndex(0);
    Grab(check, "check_formation_dates");
    formationTabs->setCurrentIndex(1);
    Grab(check, "check_broken_links");
    formationTabs->setCurrentIndex(0);
    Grab(check, "check_unit_class");
    check->MainPages()->setCurrentIndex(1);
    unitTabs->setCurrentIndex(2);
    Grab(check, "check_orphans");
    unitTabs->setCurrentIndex(0);
    Grab(check, "check_units_of_class");
    check->MainPages()->setCurrentIndex(2);
    weaponTabs->setCurrentIndex(2);
    Grab(check, "check_unused_weapons");

    // A line of "Find Units*" names its unit; its heading does nothing.
    const QStringList found = check->Memo("MemoFoundUnits")->toPlainText().split('\n');
    QVERIFY(found.size() > 1);
    check->ClickReportLine("MemoFoundUnits", 0);
    QCOMPARE(w.form.Viewer()->currentIndex(), 1); // still the units page shown on opening
    // The first three characters of a report line are the slot number: a line starting "012" gives
    // 12.
    const int unit = found[1].left(3).toInt();
    // The editor is first put on a different unit, 2 when the line names 1 and otherwise 1, so the
    // comparison below can hold only if the click moved it.
    w.form.Editor().CurrentUnit = unit == 1 ? 2 : 1;
    check->ClickReportLine("MemoFoundUnits", 1);
    QCOMPARE(w.form.Editor().CurrentUnit, unit);
    QCOMPARE(w.form.Editor().CurrentPage, kPageUnits);
    const QStringList weapons = check->Memo("Memo9")->toPlainText().split('\n');
    QVERIFY(weapons.size() > 1);
    // The unit click left the editor on the units page, so this also shows that a weapon line
    // switches pages.
    check->ClickReportLine("Memo9", 1);
    QCOMPARE(w.form.Editor().CurrentPage, kPageWeapons);
    QCOMPARE(w.form.Editor().CurrentWeapon, weapons[1].left(3).toInt());
    check->close();
}

// Finds its three units by searching the record instead of by fixed slot numbers, then checks that
// each one fills the expected picture label.
void RosterixCheckFormTest::PreviewsATankAnInfantryUnitAndAnAircraft() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    const OobRecord& r = w.form.Editor().store.Record();
    struct Case {
        const char* grab;
        int unit;
        const char* shown;
    } cases[] = {
        {"preview_tank",
         FirstUnit(r,
                   [](const OobUnit& u) {
                       return TrimmedName(u.name).find("Sherman") != std::string::npos;
                   }),
         "HullImage"},
        {"preview_infantry",
         FirstUnit(
             r,
             [](const OobUnit& u) {
                 // The infantry case is the first unit for which UnitIconNumber yields a number
                 // from its class, crew and nation.
                 return UnitIconNumber(GameTables(), u.unitClass, u.crew, u.nation).has_value();
             }),
         "HullImage"},
        {"preview_aircraft",
         FirstUnit(r, [](const OobUnit& u) { return IsAirUnitClass(u.unitClass); }), "BigImage"},
    };
    for (const Case& c : cases) {
        // FirstUnit returns 0 when nothing matches; failing here names the case before slot 0 is
        // shown.
        QVERIFY2(c.unit > 0, c.grab);
        w.form.ShowSlot(kPageUnits, c.unit);
        // The label is found by object name. The tank and the infantry are expected in HullImage,
        // the aircraft in BigImage.
        auto* shown = w.form.findChild<QLabel*>(c.shown);
        QVERIFY2(shown->isVisible(), c.grab);
        QVERIFY(!shown->pixmap().isNull());
        Grab(&w.form, c.grab);
    }
}

void RosterixCheckFormTest::BrowsesThePhotographs() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    TLBMBrowseForm* browser = w.form.PictureBrowser();
    browser->InitialLbmId = 18822; // around the USA's photographs (the M4 Sherman)
    browser->Prepare(w.form.Editor().PicturesDir);
    browser->show();
    QVERIFY(browser->Picture(4)->isVisible());
    QCOMPARE(browser->Picture(4)->pixmap().size(), QSize(160, 80));
    Grab(browser, "picture_browser");
    // Three less than 2 would be -1; the expected "0" shows that stepping back stops at zero.
    browser->IdEdit()->setText("2");
    browser->ClickPicture(1); // "minus 3"
    QCOMPARE(browser->IdEdit()->text(), QString("0"));
    browser->close();
}

void RosterixCheckFormTest::PrintsTheScratchpad() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    TFormFormSearch* check = w.form.CheckWindow();
    check->Memo("MemoScratch")->setPlainText("To do:\nCheck the Sherman dates\nRun the costs");
    const QString pdf = QString::fromStdString((w.dir.path() / "scratch.pdf").string());
    // Takes the place of the printer choice: it directs the output to a PDF in the test's folder
    // and returns true, as if the user had accepted.
    check->choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    // The printer font chosen shows on its button.
    check->chooseFont = [](QFont& font) {
        font.setPointSize(14);
        font.setBold(true);
        return true;
    };
    auto* fontButton = check->findChild<QPushButton*>("SpeedButtonprinterfont");
    QTest::mouseClick(fontButton, Qt::LeftButton);
    QVERIFY(fontButton->text().endsWith("14 pt Bold"));
    check->PrintScratchpadClick();
    QVERIFY(w.prompts.messages.empty());
    // The absence of messages alone would not prove that anything was printed, so the file must
    // also exist and hold data.
    QVERIFY(QFileInfo(pdf).size() > 0);

    // A printer that cannot open is reported.
    check->choosePrinter = [&](QPrinter& printer) {
        // The folder "no folder" is never created, so the PDF cannot be opened. Returning true
        // keeps this a failed print and not a cancelled one.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            QString::fromStdString((w.dir.path() / "no folder" / "scratch.pdf").string()));
        return true;
    };
    check->PrintScratchpadClick();
    // This message is collected by the file dialogs' object, not by the prompts checked above.
    QCOMPARE(int(w.files.messages.size()), 1);
}

// The check window does not follow edits, but a click on the item already
// picked runs its report again on what the record holds now.
void RosterixCheckFormTest::ClickingThePickedItemAgainReportsTheRecordOfNow() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    w.form.FindformClick();
    TFormFormSearch* check = w.form.CheckWindow();
    OobRecord& r = w.form.Editor().store.Record();
    int unused = -1; // a class no unit has
    // Searches down from 255, the largest value a uint8_t class can hold, and stops at the first
    // class that no named unit has.
    for (int c = 255; c >= 0 && unused < 0; --c)
        if (FirstUnit(r, [c](const OobUnit& u) { return u.unitClass == c; }) == 0) unused = c;
    QVERIFY(unused >= 0);
    int unit = 0; // a unit some formation names
    // A first subunit outside 1 to kLastUnit is not a unit slot, so such formations are passed
    // over.
    for (int f = 1; f <= kLastFormation && unit == 0; ++f)
        if (r.formations[f].subunit[0] >= 1 && r.formations[f].subunit[0] <= kLastUnit)
            unit = r.formations[f].subunit[0];
    QVERIFY(unit > 0);
    auto* classes = check->findChild<QListWidget*>("ListBox1");
    QPlainTextEdit* memo = check->Memo("Memo2");
    const QString none = QString("0 formations found using UC %1").arg(unused);
    // The row number serves as the class number. Selecting it runs the report once while the class
    // is still unused, which gives the text to compare against later.
    classes->setCurrentRow(unused);
    QCOMPARE(memo->toPlainText(), none);

    // Changes the record directly, without telling the window. At least one formation now holds a
    // unit of the class.
    r.units[unit].unitClass = uint8_t(unused);
    QListWidgetItem* item = classes->item(unused);
    // visualItemRect() is in viewport coordinates, so the item must be scrolled into view before
    // its centre can be clicked.
    classes->scrollToItem(item);
    // The row is already current, so this click changes no selection; the report has to run from
    // the click itself. Mouse events go to the viewport, not to the list widget.
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {},
                      classes->visualItemRect(item).center());
    const QStringList lines = memo->toPlainText().split('\n');
    QVERIFY2(lines.size() > 1 && lines.back() != none, qPrintable(memo->toPlainText()));
    check->close();
}

void RosterixCheckFormTest::TheWeaponListFollowsTheRecordWhenItsTabIsSelected() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    w.form.FindformClick();
    TFormFormSearch* check = w.form.CheckWindow();
    auto* weaponTabs = check->findChild<QTabWidget*>("PageControlwpns");
    check->MainPages()->setCurrentIndex(2);
    // Leaves the first tab before the rename, because selecting a tab that is already current
    // would signal no change.
    weaponTabs->setCurrentIndex(1);
    SetNameText(w.form.Editor().store.Record().weapons[5].name, "Renamed gun");
    weaponTabs->setCurrentIndex(0);
    // Rows count from 0 and weapons from 1, so weapon 5 is row 4, and its number is padded to
    // "005".
    QCOMPARE(check->findChild<QListWidget*>("ListBoxWpns1")->item(4)->text(),
             QString("005 - Renamed gun"));
    check->close();
}

void RosterixCheckFormTest::TheWinterIconTypedIsPreviewed() {
    WindowOnStarterCopy w;
    w.Open("zrob12 - USA");
    const OobRecord& r = w.form.Editor().store.Record();
    const int tank = FirstUnit(r, [](const OobUnit& u) {
        return TrimmedName(u.name).find("Sherman") != std::string::npos;
    });
    QVERIFY(tank > 0);
    const OobUnit& t = r.units[tank];
    // Draws the hull for a given icon with the tank's own class, crew and nation, so two results
    // can differ only through the icon. No hull gives an empty vector.
    auto hullOf = [&](int icon) {
        const UnitIconPreview p = MakeUnitIconPreview(
            GameTables(), w.form.Editor().GraphicsDir, std::to_string(icon),
            std::to_string(t.unitClass), std::to_string(t.crew), std::to_string(t.nation), 0);
        return p.hull ? p.hull->pixels : std::vector<uint8_t>{};
    };
    // The icon of another unit whose hull looks different.
    int other = -1;
    // A different icon number is not enough, since two icons may look alike: the hull must exist
    // and its pixels must differ from the tank's.
    for (int u = 1; u <= kLastUnit && other < 0; ++u) {
        const int icon = r.units[u].icon;
        if (IsNamed(r.units[u].name) && icon != t.icon && !hullOf(icon).empty() &&
            hullOf(icon) != hullOf(t.icon))
            other = icon;
    }
    QVERIFY(other >= 0);
    w.form.ShowSlot(kPageUnits, tank);
    auto* hull = w.form.findChild<QLabel*>("HullImage");
    // Keeps the picture as an image before typing, for both comparisons below.
    const QImage summer = hull->pixmap().toImage();
    QLineEdit* winter = w.form.EditNamed("UnitWinterIconEdit");
    // Selecting the old number first makes the typed digits replace it. Key clicks are used
    // because setText() would not emit textEdited as real typing does.
    winter->selectAll();
    QTest::keyClicks(winter, QString::number(other));
    QVERIFY(hull->isVisible());
    QVERIFY(hull->pixmap().toImage() != summer);
    // A fill of the page shows the summer icon again.
    w.form.ShowSlot(kPageUnits, tank);
    QCOMPARE(hull->pixmap().toImage(), summer);
}

QTEST_MAIN(RosterixCheckFormTest)
#include "checkform_test.moc"
