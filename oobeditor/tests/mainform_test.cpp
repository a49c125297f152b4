// The editor's window under the offscreen platform on a copy of the starter
// installation: open Germany's order of battle, show every page on a filled
// slot, commit an edit with F12 and save; each page is grabbed as a PNG.
#include "common/qt/screenfit.h"
#include "common/qt/scripteddialogs.h"
#include "oobeditor/core/unitpictures.h"
#include "oobeditor/dialogs.h"
#include "oobeditor/gameicontables.h"
#include "oobeditor/mainform.h"
#include "oobeditor/pickform.h"
#include "oobeditor/tests/formfixture.h"
#include "oobeditor/tests/testinstall.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace rosterix;
using namespace rosterixtest;

namespace {

int FirstNamed(const OobRecord& r, int page) {
    const int last = page == kPageWeapons ? kLastWeapon : kLastUnit;
    for (int n = 1; n <= last; ++n) {
        const char* name = page == kPageWeapons ? r.weapons[n].name
                           : page == kPageUnits ? r.units[n].name
                                                : r.formations[n].name;
        if (name[0]) return n;
    }
    return 1;
}

// The first named unit slot that `wanted` accepts, or 0.
template <class Wanted> int FirstNamedUnit(const OobRecord& r, Wanted wanted) {
    for (int u = 1; u <= kLastUnit; ++u)
        if (r.units[u].name[0] && wanted(r.units[u])) return u;
    return 0;
}

// Opens Germany on the unit page at its first named foot unit, whose icon
// follows its crew and icon set; that unit's number, or 0 when none.
int ShowFirstFootUnit(WindowOnStarterCopy& w) {
    w.Open("zrob16 - Germany");
    const int foot = FirstNamedUnit(w.form.Editor().store.Record(), [](const OobUnit& u) {
        return UnitIconNumber(GameTables(), u.unitClass, u.crew, u.nation).has_value();
    });
    if (foot > 0) w.form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(foot - 1);
    return foot;
}

// Runs `act` on the modal dialog named `name` once it is shown.
template <class Act> void InModal(const char* name, Act act) {
    QTimer::singleShot(0, [name, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog && dialog->objectName() == name);
        act(*dialog);
    });
}

void ClickButton(QDialog& dialog, const char* text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text) b->click();
}

} // namespace

class RosterixFormsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void OpensGermanyShowsEveryPageCommitsAndSaves();
    void ExitAsksOnlyWhenSomethingWouldBeLost();
    void OpenAsksBeforeDroppingCommittedEdits();
    void ChoosingAnotherUnitAsksForTypedValues();
    void F7EmptiesTheSlotAndMovesAskBeforeDroppingEdits();
    void PasteManagerClearsUnitOptionsForFormations();
    void SlotOneClampsOnEveryKey();
    void TypingIntoTheFormationEditsAppliesTheirRulesAtOnce();
    void ColourDialogAndSplash();
    void DeleteDialogKeepsItsChoices();
    void ColourDialogShowsItsLastValueAgain();
    void SearchAndReplaceKeepsItsTexts();
    void EveryWindowFitsASmallScreen();
    void StartsWithItsMenuAndTheHintsOfItsSettings();
    void AMissingFolderOfFilesIsReported();
    void PageCaptionsStandWhereTheyBelong();
    void ShortEditsStopTakingCharacters();
    void FileListRunsDownThreeColumns();
    void FormationNationEditMarksAForeignNation();
    void ErasedFormationPageShowsNoCodeNames();
    void UnitCodeNamesWaitForAShowPickOrErase();
    void PickButtonsCarryTheirHints();
    void IconUpDownsStepWithinTheirRange();
    void FootUnitSeasonIconsFollowTheMainIcon();
    void F5AndTheMenuDumpTheIconsShown();
    void ATurretedTypeShowsItsTurretOverItsHull();
    void InfoPageCommitsWithTheCommitButton();
    void WeaponPageEditsAreBold();
    void WeaponClassLabelWaitsForAShowOrAPick();
};

// The main window as it opens, with its status line, and each of its
// dialogs fit a 1280 x 720 screen with the desktop's frame.
void RosterixFormsTest::EveryWindowFitsASmallScreen() {
    zrtest::TempDir dir;
    zr::ScriptedDialogs files;
    RecordingUi prompts;
    TSDIAppForm form(StarterCopy(dir), files, prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    std::vector<QWidget*> windows = {&form};
    for (QDialog* d : form.findChildren<QDialog*>())
        windows.push_back(d);
    QVERIFY(windows.size() > 4);
    for (QWidget* w : windows) {
        const QString problem = zr::WindowFitsSmallScreen(w);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // With an order of battle open, on every page the status line lies whole
    // inside the window and the window still fits.
    auto* list = form.findChild<QListWidget*>("DezListBox");
    list->setCurrentItem(list->findItems("zrob16 - Germany", Qt::MatchExactly).value(0));
    QTest::mouseClick(form.findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
    QVERIFY(form.Viewer()->count() > 3);
    for (int page = form.Viewer()->count() - 1; page >= 0; --page) {
        form.Viewer()->setCurrentIndex(page);
        const QString problem = zr::WindowFitsSmallScreen(&form);
        QVERIFY2(problem.isEmpty(), qPrintable(form.Viewer()->tabText(page) + ": " + problem));
        QStatusBar* status = form.statusBar();
        const QRect line(status->mapTo(&form, QPoint(0, 0)), status->size());
        QVERIFY2(status->isVisible() && form.rect().contains(line),
                 qPrintable(form.Viewer()->tabText(page)));
        if (page == 1) Grab(&form, "rosterix_small_screen");
    }
    prompts.answers = {true};
    form.close();
}

void RosterixFormsTest::OpensGermanyShowsEveryPageCommitsAndSaves() {
    WindowOnStarterCopy w;
    TSDIAppForm& form = w.form;
    RecordingUi& prompts = w.prompts;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Grab(&form, "load");
    w.Open("zrob16 - Germany");
    QCOMPARE(form.Editor().store.OobNation, 16);
    QCOMPARE(form.windowTitle(), QString("Rosterix for WinZrTevor : - zrob16 - Germany"));
    QCOMPARE(form.Viewer()->currentWidget()->objectName(), QString("Units"));

    // A filled unit, an edit and F12.
    const OobRecord& r = form.Editor().store.Record();
    const int unit = FirstNamed(r, kPageUnits);
    form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(unit - 1);
    QCOMPARE(form.Editor().CurrentUnit, unit);
    QLineEdit* crew = form.EditNamed("UnitCrewEdit");
    QCOMPARE(crew->text(), QString::number(r.units[unit].crew));
    crew->setFocus();
    crew->selectAll();
    QTest::keyClicks(crew, "7x");
    QTest::keyClick(crew, Qt::Key_F12);
    QCOMPARE(int(r.units[unit].crew), 7);
    QCOMPARE(crew->text(), QString("7"));
    QVERIFY(prompts.messages.empty());
    Grab(&form, "units");
    // A tank, for its armour and weapons.
    int tank = unit;
    while (tank < kLastUnit && r.units[tank].armour[0] == 0)
        ++tank;
    form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(tank - 1);
    QCOMPARE(form.EditNamed("UnitSteelHFEdit")->text(), QString::number(r.units[tank].armour[0]));
    Grab(&form, "units_tank");

    form.Viewer()->setCurrentIndex(2);
    QCOMPARE(form.Editor().CurrentPage, int(kPageWeapons));
    form.findChild<QListWidget*>("wpnlistbox")->setCurrentRow(FirstNamed(r, kPageWeapons) - 1);
    QVERIFY(!form.EditNamed("WeaponNameEdit")->text().isEmpty());
    Grab(&form, "weapons");

    form.Viewer()->setCurrentIndex(3);
    int formation = FirstNamed(r, kPageFormations);
    for (int f = kLastFormation; f >= 1; --f)
        for (uint16_t v : r.formations[f].subunit)
            if (r.formations[f].name[0] && v > 1000) formation = f;
    form.findChild<QListWidget*>("FormationListBox")->setCurrentRow(formation - 1);
    QVERIFY(!form.EditNamed("FormNameEdit")->text().isEmpty());
    // Panzerkompanie: a tank and three platoons of five tanks.
    QCOMPARE(form.findChild<QLabel*>("TotalCount")->text().toInt(),
             TotalCount(form.Editor().formationPage, r));
    QVERIFY(form.findChild<QLabel*>("TotalCount")->text().toInt() > 1);
    Grab(&form, "formations");

    form.Viewer()->setCurrentIndex(4);
    QCOMPARE(form.EditNamed("RyqCommentEdit")->text().toStdString(), InfoText(r));
    Grab(&form, "info");

    form.Viewer()->setCurrentIndex(0);
    QTest::mouseClick(form.findChild<QPushButton*>("SaveBtn"), Qt::LeftButton);
    QVERIFY(prompts.messages.empty());
    const zr::OobFile saved =
        Decode(zr::ReadFileBytes(w.dir.path() / "game data/oobs/zrob016.obf", 1 << 20).value());
    QCOMPARE(int(saved.units[unit].crew), 7);

    TPickForm* pick = form.PickForm();
    pick->Fill(MakePickList(kPickUnit, r, form.Editor().settings, 0));
    pick->ListBox()->setCurrentRow(unit);
    pick->show();
    QVERIFY(QTest::qWaitForWindowExposed(pick));
    Grab(pick, "picklist");
    pick->hide();
}

namespace {

// Opens Germany on the unit page and, unless `typing` is kNothing, types a
// new crew (its value then in `before`, the new one in `typed`), committed
// with F12 for kCommit; the unit shown.
enum Typing { kNothing, kType, kCommit };
int OpenGermanyAndType(WindowOnStarterCopy& w, Typing typing, QString& before, QString& typed) {
    if (!QTest::qWaitForWindowExposed(&w.form)) return 0;
    w.Open("zrob16 - Germany");
    QLineEdit* crew = w.form.EditNamed("UnitCrewEdit");
    before = crew->text();
    typed = before == "7" ? "8" : "7";
    if (typing != kNothing) {
        crew->setFocus();
        crew->selectAll();
        QTest::keyClicks(crew, typed);
    }
    if (typing == kCommit) QTest::keyClick(crew, Qt::Key_F12);
    return w.form.Editor().CurrentUnit;
}

// The crew of the unit shown as Germany's file on disk holds it.
int CrewOnDisk(const WindowOnStarterCopy& w, int unit) {
    const zr::OobFile file =
        Decode(zr::ReadFileBytes(w.dir.path() / "game data/oobs/zrob016.obf", 1 << 20).value());
    return file.units[unit].crew;
}

} // namespace

// Exit asks its question only when something would be lost: with no file
// loaded, or one loaded and unchanged, or changed and saved, the window
// closes at once; a value typed and not committed, or a commit not saved,
// asks first. The question offers Save, Discard and Cancel: Save (the
// default, what Enter gives) commits and saves, then closes; Discard closes;
// Cancel, or a question left unanswered, keeps the window and the work.
void RosterixFormsTest::ExitAsksOnlyWhenSomethingWouldBeLost() {
    {
        WindowOnStarterCopy w;
        QVERIFY(w.form.close());
    }
    const QString question =
        "Program Exit: Do you really want to quit?\r\n\r\n - Have you saved all your edits?";
    enum Change { kNone, kTyped, kCommitted, kSaved };
    const struct Case {
        Change change;
        bool asks;
        zr::SaveChoice answer;
        bool closes, savedAfter;
    } cases[] = {
        {kNone, false, zr::SaveChoice::Cancel, true, false},
        {kTyped, true, zr::SaveChoice::Cancel, false, false},
        {kTyped, true, zr::SaveChoice::Save, true, true},
        {kTyped, true, zr::SaveChoice::Discard, true, false},
        {kCommitted, true, zr::SaveChoice::Cancel, false, false},
        {kCommitted, true, zr::SaveChoice::Save, true, true},
        {kCommitted, true, zr::SaveChoice::Discard, true, false},
        {kSaved, false, zr::SaveChoice::Cancel, true, true},
    };
    for (const Case& c : cases) {
        WindowOnStarterCopy w;
        QString before, typed;
        const int unit = OpenGermanyAndType(w,
                                            c.change == kNone    ? kNothing
                                            : c.change == kTyped ? kType
                                                                 : kCommit,
                                            before, typed);
        if (c.change == kSaved) {
            w.form.Viewer()->setCurrentIndex(0);
            QTest::mouseClick(w.form.findChild<QPushButton*>("SaveBtn"), Qt::LeftButton);
        }
        w.files.saveAnswers = {c.answer};
        QCOMPARE(w.form.close(), c.closes);
        QCOMPARE(w.files.messages, c.asks ? QStringList{question} : QStringList{});
        if (c.change != kNone)
            QCOMPARE(CrewOnDisk(w, unit), (c.savedAfter ? typed : before).toInt());
        if (c.closes) continue;
        // What was typed is still there.
        if (c.change == kTyped) QCOMPARE(w.form.EditNamed("UnitCrewEdit")->text(), typed);
        QVERIFY(w.form.Editor().store.Changed() || c.change == kTyped);
        w.files.saveAnswers = {zr::SaveChoice::Discard};
        QVERIFY(w.form.close());
    }
}

// Open replaces the record: with a commit not saved it asks "Save
// changes?" first, for another nation and for the one open alike. Save
// writes the file and opens, Discard opens without saving, Cancel keeps the
// record as edited and opens nothing.
void RosterixFormsTest::OpenAsksBeforeDroppingCommittedEdits() {
    const struct Case {
        const char* entry;
        zr::SaveChoice answer;
    } cases[] = {
        {"zrob12 - USA", zr::SaveChoice::Save},        {"zrob12 - USA", zr::SaveChoice::Discard},
        {"zrob12 - USA", zr::SaveChoice::Cancel},      {"zrob16 - Germany", zr::SaveChoice::Save},
        {"zrob16 - Germany", zr::SaveChoice::Discard}, {"zrob16 - Germany", zr::SaveChoice::Cancel},
    };
    for (const Case& c : cases) {
        WindowOnStarterCopy w;
        QString before, typed;
        const int unit = OpenGermanyAndType(w, kCommit, before, typed);
        w.form.Viewer()->setCurrentIndex(0);
        QVERIFY(w.files.messages.isEmpty());
        w.files.saveAnswers = {c.answer};
        w.Open(c.entry);
        QCOMPARE(
            w.files.messages,
            QStringList{"Rosterix: Save changes?\n\nzrob016.obf has edits that are not saved."});
        const bool saved = c.answer == zr::SaveChoice::Save;
        const bool opened = c.answer != zr::SaveChoice::Cancel;
        QCOMPARE(CrewOnDisk(w, unit), (saved ? typed : before).toInt());
        const OobStore& store = w.form.Editor().store;
        QCOMPARE(store.OobNation, opened && c.entry[5] == '2' ? 12 : 16);
        QCOMPARE(store.Changed(), !opened);
        if (!opened) QCOMPARE(int(store.Record().units[unit].crew), typed.toInt());
        w.files.saveAnswers = {zr::SaveChoice::Discard};
    }
}

// A value typed and another unit chosen before Commit: "Save changes?";
// Save commits it and shows the other unit, Discard drops it and shows the
// other unit, Cancel keeps the unit and what was typed, on its tab.
void RosterixFormsTest::ChoosingAnotherUnitAsksForTypedValues() {
    const struct Case {
        zr::SaveChoice choice;
        int shownAfter;
        bool committed;
    } cases[] = {{zr::SaveChoice::Save, 3, true},
                 {zr::SaveChoice::Discard, 3, false},
                 {zr::SaveChoice::Cancel, 2, false}};
    for (const Case& c : cases) {
        WindowOnStarterCopy w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.Open("zrob16 - Germany");
        const OobRecord& r = w.form.Editor().store.Record();
        auto* list = w.form.findChild<QListWidget*>("UnitListBox");
        list->setCurrentRow(1);
        const int before = r.units[2].crew;
        const int typed = before == 7 ? 8 : 7;
        QLineEdit* crew = w.form.EditNamed("UnitCrewEdit");
        crew->setFocus();
        crew->selectAll();
        QTest::keyClicks(crew, QString::number(typed));
        w.files.saveAnswers = {c.choice};
        list->setCurrentRow(2);
        QCOMPARE(w.files.messages,
                 QStringList{"Rosterix: Save changes?\n\nUnit 002 has values that are not "
                             "committed."});
        QCOMPARE(w.form.Editor().CurrentUnit, c.shownAfter);
        QCOMPARE(list->currentRow(), c.shownAfter - 1);
        QCOMPARE(int(r.units[2].crew), c.committed ? typed : before);
        if (c.choice != zr::SaveChoice::Cancel) continue;
        QCOMPARE(crew->text(), QString::number(typed));
        w.form.Viewer()->setCurrentIndex(2);
        QCOMPARE(w.form.Editor().CurrentPage, int(kPageUnits));
        QCOMPARE(w.form.Viewer()->currentWidget()->objectName(), QString("Units"));
        QCOMPARE(crew->text(), QString::number(typed));
    }
}

void RosterixFormsTest::F7EmptiesTheSlotAndMovesAskBeforeDroppingEdits() {
    WindowOnStarterCopy w;
    TSDIAppForm& form = w.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    w.Open("zrob16 - Germany");
    const OobRecord& r = form.Editor().store.Record();
    QVERIFY(r.units[2].name[0] != 0);

    // A name typed and the forward arrow without F12: asked, and dropped
    // when the answer is Discard.
    form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(1);
    QLineEdit* name = form.EditNamed("UnitnameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Lost Name");
    w.files.saveAnswers = {zr::SaveChoice::Discard};
    QTest::mouseClick(form.findChild<QToolButton*>("Fwd1Btn"), Qt::LeftButton);
    QCOMPARE(w.files.messages.size(), 1);
    QCOMPARE(form.Editor().CurrentUnit, 3);
    QVERIFY(NameText(r.units[2].name) != "Lost Name");

    QTest::keyClick(form.EditNamed("UnitCrewEdit"), Qt::Key_F7);
    QCOMPARE(int(r.units[3].name[0]), 0);
    QCOMPARE(int(r.units[3].lastMonth), 12);
    QCOMPARE(form.findChild<QListWidget*>("UnitListBox")->item(2)->text(), QString("003  "));
}

void RosterixFormsTest::PasteManagerClearsUnitOptionsForFormations() {
    zrtest::TempDir dir;
    CopyStarterFiles(dir.path());
    RecordingUi prompts;
    RosterixEditor editor(dir.path(), prompts);
    TPasterDlg paster(editor);
    const QList<QCheckBox*> boxes = paster.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 7);
    for (QCheckBox* b : boxes)
        b->setChecked(true);
    QVERIFY(editor.paste.options.PasteArmourOnly);
    paster.Open(kPasteFormations, kActionCopy);
    paster.Open(kPasteUnits, kActionPaste);
    for (QCheckBox* b : boxes)
        QCOMPARE(b->isChecked(), b->text() == "Paste As Target Nation");
    QVERIFY(!editor.paste.options.PasteArmourOnly);
    QVERIFY(!editor.paste.options.PasteOnlyIconData);
    QVERIFY(editor.paste.options.PasteAsTargetNation);
    QCOMPARE(paster.ListBox()->count(), 999);
    QCOMPARE(paster.ListBox()->item(0)->text(), QString("001: *Unused*         [..]  ..."));
}

void RosterixFormsTest::SlotOneClampsOnEveryKey() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.Open("zrob16 - Germany");
    w.form.Viewer()->setCurrentIndex(3);
    QLineEdit* slot1 = w.form.EditNamed("FormSlot1Edit");
    struct Case {
        const char* typed;
        const char* shown;
    } const cases[] = {{"1005", "999"}, {"-5", "0"}, {"4a2", "42"}};
    for (const Case& c : cases) {
        slot1->setFocus();
        slot1->selectAll();
        QTest::keyClicks(slot1, c.typed);
        QCOMPARE(slot1->text(), QString(c.shown));
    }
}

void RosterixFormsTest::TypingIntoTheFormationEditsAppliesTheirRulesAtOnce() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.Open("zrob16 - Germany");
    w.form.Viewer()->setCurrentIndex(3);
    auto* labelCo = w.form.findChild<QLabel*>("LabelCo");
    struct Case {
        const char* edit;
        const char* typed; // empty: the edit is emptied
        const char* shown;
        const char* labelCo; // LabelCo afterwards, or null
    } const cases[] = {
        {"FormTypeEdit", "3", "3", "Combat Group (is allowed sub-formations of sections only)"},
        {"FormTypeEdit", "1", "1", "Platoon type formation (may only contain units)"},
        {"FormPageEdit", "007", "7", nullptr},
        {"FormSlot3Edit", "x", "0", nullptr},
        {"FormSlot5Edit", "12345", "1234", nullptr},
        // A lone "-" is a number being typed; a negative slot reads 0.
        {"FormSlot6Edit", "-5", "0", nullptr},
        // An emptied slot stays empty until a commit reads it as 0.
        {"FormSlot4Edit", "", "", nullptr},
    };
    for (const Case& c : cases) {
        QLineEdit* edit = w.form.EditNamed(c.edit);
        edit->setFocus();
        edit->selectAll();
        if (*c.typed)
            QTest::keyClicks(edit, c.typed);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString(c.shown));
        if (c.labelCo) QCOMPARE(labelCo->text(), QString(c.labelCo));
    }
}

void RosterixFormsTest::ColourDialogAndSplash() {
    int colour = 240, applied = 0;
    TFormColour dialog(colour, [&applied] { ++applied; });
    auto button = [&dialog](const char* text) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    // OK without touching the spin box takes its value, 0 the first time.
    QTimer::singleShot(0, &dialog, [&] { button("OK")->click(); });
    dialog.Run();
    QCOMPARE(colour, 0);
    // Cancel gives back the colour in force when the dialog was shown.
    colour = 240;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QSpinBox*>()->setValue(77);
        button("Cancel")->click();
    });
    dialog.Run();
    QCOMPARE(colour, 240);
    QVERIFY(applied >= 2);

    int helpOpened = 0;
    TmyAboutBox about("", [&helpOpened] { ++helpOpened; });
    ClickButton(about, "Help && discussion area for WinZrTevor");
    QCOMPARE(helpOpened, 1);

    TSplash splash("");
    QVERIFY(splash.Waiting());
    QTest::keyRelease(&splash, Qt::Key_Space);
    QVERIFY(!splash.Waiting());
}

// "Delete all marked" opened again shows the nation and the choices of its
// last use, whether that use deleted or quit.
void RosterixFormsTest::DeleteDialogKeepsItsChoices() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.Open("zrob16 - Germany");
    auto inDialog = [](auto act) { InModal("TFormDeleteAll", act); };
    QString shown;
    bool unitsTicked = false, formationsTicked = false;
    inDialog([&](QDialog& d) {
        d.findChild<QLineEdit*>("RenatFromEdit")->setText("77");
        d.findChild<QCheckBox*>("CheckBoxDelFormations")->setChecked(false);
        ClickButton(d, "Delete");
    });
    w.prompts.answers = {true};
    w.form.Deleteallmarked1Click();
    for (int use = 0; use < 2; ++use) {
        inDialog([&](QDialog& d) {
            shown = d.findChild<QLineEdit*>("RenatFromEdit")->text();
            unitsTicked = d.findChild<QCheckBox*>("CheckBoxDelUnits")->isChecked();
            formationsTicked = d.findChild<QCheckBox*>("CheckBoxDelFormations")->isChecked();
            ClickButton(d, "Quit");
        });
        w.form.Deleteallmarked1Click();
        QCOMPARE(shown, QString("77"));
        QVERIFY(unitsTicked);
        QVERIFY(!formationsTicked);
    }
}

// The colour dialog's spin box starts at 0 only the first time: opened again
// it shows its last value, so OK without touching it keeps that colour.
void RosterixFormsTest::ColourDialogShowsItsLastValueAgain() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const int& colour = w.form.Editor().settings.transparentColour;
    InModal("TFormColour", [](QDialog& d) {
        d.findChild<QSpinBox*>()->setValue(77);
        ClickButton(d, "OK");
    });
    w.form.ChangeTransparentColour1Click();
    QCOMPARE(colour, 77);
    InModal("TFormColour", [](QDialog& d) { ClickButton(d, "OK"); });
    w.form.ChangeTransparentColour1Click();
    QCOMPARE(colour, 77);
}

// The search-and-replace dialog shows the texts and the choice of its last
// use when it is opened again.
void RosterixFormsTest::SearchAndReplaceKeepsItsTexts() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.Open("zrob16 - Germany");
    InModal("TFormSandR", [](QDialog& d) {
        auto& s = static_cast<TFormSandR&>(d);
        s.EditsearchString->setText("Pz");
        s.EditReplace->setText("Panzer");
        s.CheckBoxPartString->setChecked(true);
        ClickButton(d, "Cancel");
    });
    w.form.SpeedButtonSandRClick();
    QString search, replace;
    bool part = false;
    InModal("TFormSandR", [&](QDialog& d) {
        auto& s = static_cast<TFormSandR&>(d);
        search = s.EditsearchString->text();
        replace = s.EditReplace->text();
        part = s.CheckBoxPartString->isChecked();
        ClickButton(d, "Cancel");
    });
    w.form.SpeedButtonSandRClick();
    QCOMPARE(search, QString("Pz"));
    QCOMPARE(replace, QString("Panzer"));
    QVERIFY(part);
}

// Before a file is open the File menu stands in its order with only the
// items that need no order of battle enabled; hints come on yellow after
// the settings file's pause.
void RosterixFormsTest::StartsWithItsMenuAndTheHintsOfItsSettings() {
    zrtest::TempDir dir;
    StarterCopy(dir);
    zr::IniDocument ini = zr::IniLoad(dir.path() / kSettingsFile);
    ini.Set("Rosterix", "Hints", "1");
    ini.Set("Rosterix", "HintDelay", "4");
    QVERIFY(zr::IniSave(dir.path() / kSettingsFile, ini));
    zr::ScriptedDialogs files;
    RecordingUi prompts;
    TSDIAppForm form(dir.path(), files, prompts);
    const struct Item {
        const char* text;
        bool enabled;
    } menu[] = {
        {"&Save Current File", false},
        {"Write CSV Files", false},
        {"Reclassify", false},
        {"Renationalise (Renumber units, formations to another nation's ID)", false},
        {"Reset All Icons", true},
        {"Save File As..", false},
        {"Change Transparent Colour", false},
        {"Database Check Utilities", false},
        {"Delete all marked", false},
        {"Dump Icon Bitmaps [F5]", false},
        {"E&xit", true},
    };
    const QList<QAction*> actions = form.menuBar()->actions().value(0)->menu()->actions();
    QCOMPARE(actions.size(), qsizetype(std::size(menu)));
    for (std::size_t i = 0; i < std::size(menu); ++i) {
        QCOMPARE(actions[i]->text(), QString(menu[i].text));
        QVERIFY2(actions[i]->isEnabled() == menu[i].enabled, menu[i].text);
    }
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::yellow));
    QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 2000);
}

// Without the folder of the order-of-battle files the window says so
// instead of showing an empty list alone.
void RosterixFormsTest::AMissingFolderOfFilesIsReported() {
    zrtest::TempDir dir;
    zr::ScriptedDialogs files;
    RecordingUi prompts;
    TSDIAppForm form(dir.path(), files, prompts);
    QCOMPARE(prompts.errors.size(), std::size_t(1));
    QVERIFY(prompts.errors[0].find("oobs") != std::string::npos);
    QCOMPARE(form.findChild<QListWidget*>("DezListBox")->count(), 0);
}

// The dates read "Avaiable From" month "Of" year and "Until" month "Of"
// year on the unit page, "Available from" month "of " year and "Until" on the
// formation page; each armour row has its caption in front and the sides
// head the columns.
void RosterixFormsTest::PageCaptionsStandWhereTheyBelong() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    auto captionOf = [&](const char* edit) {
        for (QLabel* label : w.form.findChildren<QLabel*>())
            if (label->buddy() == w.form.EditNamed(edit)) return label->text();
        return QString();
    };
    const struct {
        const char* edit;
        const char* caption;
    } beside[] = {{"UnitMonthAvailEdit", "Avaiable From"},
                  {"UnitYrAvailEdit", "Of"},
                  {"UnitMonthUnAvailEdit", "Until"},
                  {"UnitYrUnavailEdit", "Of"},
                  {"UnitSteelHFEdit", "Steel"},
                  {"UnitHEATHFEdit", "HEAT"},
                  {"FormMonthAvailEdit", "Available from"},
                  {"FormAvailEdit", "of "},
                  {"FormMonthUnAvailEdit", "Until"},
                  {"FormUntilEdit", "of "}};
    for (const auto& b : beside)
        QVERIFY2(captionOf(b.edit) == b.caption, b.edit);
    const struct {
        const char* edit;
        const char* side;
    } under[] = {{"UnitSteelHFEdit", "HF"},   {"UnitSteelHSEdit", "HS"}, {"UnitSteelHREdit", "HR"},
                 {"UnitSteelTFEdit", "TF"},   {"UnitSteelTSEdit", "TS"}, {"UnitSteelTREdit", "TR"},
                 {"UnitSteelTopEdit", "Top"}, {"UNITHEATTSEdit", "TS"}};
    for (const auto& u : under) {
        QLineEdit* edit = w.form.EditNamed(u.edit);
        const QRect box(edit->mapTo(&w.form, QPoint(0, 0)), edit->size());
        bool headed = false;
        for (QLabel* label : w.form.findChildren<QLabel*>()) {
            if (label->text() != u.side || !label->isVisible()) continue;
            const QRect heading(label->mapTo(&w.form, QPoint(0, 0)), label->size());
            headed |= heading.bottom() <= box.top() && heading.left() < box.right() &&
                      heading.right() > box.left();
        }
        QVERIFY2(headed, u.edit);
    }
}

// The nation, purchase page and type edits take two characters as typed,
// the formation slots four and the modifiers three.
void RosterixFormsTest::ShortEditsStopTakingCharacters() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    const struct {
        int tab;
        const char* edit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {1, "UnitNationEdit", "123", "12"},    {3, "FormNationEdit", "123", "12"},
        {3, "FormPageEdit", "456", "45"},      {3, "FormTypeEdit", "234", "23"},
        {3, "FormSlot2Edit", "10123", "1012"}, {3, "FormSlot10Edit", "12345", "1234"},
        {3, "FormExpModEdit", "-255", "-25"},  {3, "FormMoraleModEdit", "1234", "123"},
    };
    for (const auto& c : cases) {
        w.form.Viewer()->setCurrentIndex(c.tab);
        QLineEdit* edit = w.form.EditNamed(c.edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QVERIFY2(edit->text() == c.kept, c.edit);
        QTest::keyClick(edit, Qt::Key_F9);
    }
}

// A formation's nation edit always holds a number and turns maroon, with
// its label, for a nation other than the one loaded; the name beside it
// stays as shown until a pick.
void RosterixFormsTest::FormationNationEditMarksAForeignNation() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    w.form.Viewer()->setCurrentIndex(3);
    QLineEdit* nation = w.form.EditNamed("FormNationEdit");
    auto* label = w.form.findChild<QLabel*>("FormNationLabel");
    const QString shown = label->text();
    const struct {
        bool backspace;    // first, on the whole text selected
        const char* typed; // over the whole text selected
        const char* text;
        bool maroon;
    } cases[] = {
        {true, "", "0", true},
        {false, "x", "0", true},
        {true, "7", "07", true},
        {false, "16", "16", false},
    };
    for (const auto& c : cases) {
        nation->setFocus();
        nation->selectAll();
        if (c.backspace) QTest::keyClick(nation, Qt::Key_Backspace);
        QTest::keyClicks(nation, c.typed);
        QVERIFY2(nation->text() == c.text, c.typed);
        QVERIFY2(nation->styleSheet().contains("maroon") == c.maroon, c.typed);
        QVERIFY2(label->styleSheet().contains("maroon") == c.maroon, c.typed);
        QCOMPARE(label->text(), shown);
    }
    QTest::keyClick(nation, Qt::Key_F9);
}

// The totals under the slots count the formation as shown: a slot typed
// counts from the next show. Erasing the formation page empties the names
// beside its nation, purchase page and type edits and makes the units 0.
void RosterixFormsTest::ErasedFormationPageShowsNoCodeNames() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    w.form.Viewer()->setCurrentIndex(3);
    const OobRecord& r = w.form.Editor().store.Record();
    w.form.findChild<QListWidget*>("FormationListBox")
        ->setCurrentRow(FirstNamed(r, kPageFormations) - 1);
    QVERIFY(!w.form.findChild<QLabel*>("FormNationLabel")->text().isEmpty());
    auto* units = w.form.findChild<QLabel*>("TotalCount");
    auto* men = w.form.findChild<QLabel*>("LabelTotalCrew");
    const QString shownUnits = units->text(), shownMen = men->text();
    QLineEdit* slot = w.form.EditNamed("FormSlot10Edit");
    slot->setFocus();
    slot->selectAll();
    QTest::keyClicks(slot, "1");
    QCOMPARE(units->text(), shownUnits);
    QCOMPARE(men->text(), shownMen);
    QTest::mouseClick(w.form.findChild<QToolButton*>("EraseButton"), Qt::LeftButton);
    for (const char* name : {"FormNationLabel", "FormCatLabel", "FormTypeLabel"})
        QVERIFY2(w.form.findChild<QLabel*>(name)->text().isEmpty(), name);
    QCOMPARE(units->text(), QString("0"));
    QCOMPARE(men->text(), shownMen);
    // The purchase page's name follows a page number typed.
    QLineEdit* buyPage = w.form.EditNamed("FormPageEdit");
    buyPage->setFocus();
    QTest::keyClicks(buyPage, "1");
    QCOMPARE(w.form.findChild<QLabel*>("FormCatLabel")->text(),
             QString::fromStdString(BuyPageName(1)));
    QTest::keyClick(buyPage, Qt::Key_F9);
}

// The names beside the unit's nation, class, move class and weapon edits
// come from the record or a pick: typing a number leaves them; erasing the
// page shows nation 0's name and empties the others.
void RosterixFormsTest::UnitCodeNamesWaitForAShowPickOrErase() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    const OobRecord& r = w.form.Editor().store.Record();
    const int unit =
        FirstNamedUnit(r, [](const OobUnit& u) { return u.unitClass != 0 && u.weapon[0] != 0; });
    QVERIFY(unit > 0);
    w.form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(unit - 1);
    const char* const labels[] = {"UnitNationLabel", "UnitClassLabel", "UnitMCLabel",
                                  "UnitWpn1NameLbl"};
    QStringList shown;
    for (const char* name : labels)
        shown << w.form.findChild<QLabel*>(name)->text();
    QVERIFY(!shown[1].isEmpty() && !shown[3].isEmpty());
    for (const char* edit : {"UnitNationEdit", "UnitClassEdit", "UnitMCEdit", "UnitWpn1Edit"}) {
        QLineEdit* e = w.form.EditNamed(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "3");
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY2(w.form.findChild<QLabel*>(labels[i])->text() == shown[i], labels[i]);
    QTest::mouseClick(w.form.findChild<QToolButton*>("EraseButton"), Qt::LeftButton);
    const QString erased[] = {"Unused", "", "", ""};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(w.form.findChild<QLabel*>(labels[i])->text() == erased[i], labels[i]);
    QTest::keyClick(w.form.EditNamed("UnitCrewEdit"), Qt::Key_F9);
}

// A foot unit's icon follows its crew and icon set: its winter and desert
// icon edits are off and show the main icon number, which a commit stores.
void RosterixFormsTest::FootUnitSeasonIconsFollowTheMainIcon() {
    WindowOnStarterCopy w;
    const int foot = ShowFirstFootUnit(w);
    QVERIFY(foot > 0);
    QLineEdit* icon = w.form.EditNamed("UnitIconEdit");
    icon->setFocus();
    icon->selectAll();
    QTest::keyClicks(icon, "1234");
    for (const char* season : {"UnitWinterIconEdit", "UnitDesertIconEdit"}) {
        QVERIFY2(!w.form.EditNamed(season)->isEnabled(), season);
        QCOMPARE(w.form.EditNamed(season)->text(), QString("1234"));
    }
    QTest::keyClick(icon, Qt::Key_F12);
    const OobRecord& r = w.form.Editor().store.Record();
    QCOMPARE(int(r.units[foot].winterIcon), 1234);
    QCOMPARE(int(r.units[foot].desertIcon), 1234);
}

// F5 and "Dump Icon Bitmaps [F5]" write the previews shown (a foot unit
// shows its hull image alone) into the folder of the order of battle files.
void RosterixFormsTest::F5AndTheMenuDumpTheIconsShown() {
    WindowOnStarterCopy w;
    const int foot = ShowFirstFootUnit(w);
    QVERIFY(foot > 0);
    const std::filesystem::path oobs = w.form.Editor().OobDir;
    QTest::keyClick(&w.form, Qt::Key_F5);
    QVERIFY(std::filesystem::exists(oobs / "hullimage.bmp"));
    QVERIFY(!std::filesystem::exists(oobs / "TurretImage.bmp"));
    QVERIFY(!std::filesystem::exists(oobs / "BigImage.bmp"));
    std::filesystem::remove(oobs / "hullimage.bmp");
    QAction* item = w.form.menuBar()->actions().value(0)->menu()->actions().value(9);
    QCOMPARE(item->text(), QString("Dump Icon Bitmaps [F5]"));
    QCOMPARE(item->statusTip(), QString("Dumps the unit icon data to 3 bitmap files"));
    item->trigger();
    QVERIFY(std::filesystem::exists(oobs / "hullimage.bmp"));
    QVERIFY(w.prompts.errors.empty());
}

// The unit page previews a turreted type's hull and, over it, its turret
// from the installation's icon slot table; a type with a fixed gun shows
// its hull alone. F5 then writes the turret picture too.
void RosterixFormsTest::ATurretedTypeShowsItsTurretOverItsHull() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    auto named = [&](const char* wanted) {
        return FirstNamedUnit(w.form.Editor().store.Record(), [&](const OobUnit& u) {
            return std::string(u.name, strnlen(u.name, sizeof u.name)) == wanted;
        });
    };
    auto* hull = w.form.findChild<QLabel*>("HullImage");
    auto* turret = w.form.findChild<QLabel*>("TurretImage");
    const struct {
        const char* name;
        bool turret;
    } cases[] = {{"Panther A", true}, {"Jagdpanther", false}};
    for (const auto& c : cases) {
        const int unit = named(c.name);
        QVERIFY2(unit > 0, c.name);
        w.form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(unit - 1);
        QVERIFY2(!hull->isHidden() && !hull->pixmap().isNull(), c.name);
        QVERIFY2(turret->isHidden() != c.turret, c.name);
        if (c.turret) QVERIFY2(!turret->pixmap().isNull(), c.name);
    }
    w.form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(named("Panther A") - 1);
    QTest::keyClick(&w.form, Qt::Key_F5);
    QVERIFY(std::filesystem::exists(w.form.Editor().OobDir / "TurretImage.bmp"));
}

// The Info page keeps the buttons of the page before: its comment commits
// with the Commit button, and the find controls stay on; the Load page
// turns the data buttons off.
void RosterixFormsTest::InfoPageCommitsWithTheCommitButton() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    auto button = [&w](const char* name) { return w.form.findChild<QToolButton*>(name); };
    w.form.Viewer()->setCurrentIndex(4);
    for (const char* name : {"CommitButton", "SpeedButtonFind", "SpeedButtonSandR"})
        QVERIFY2(button(name)->isEnabled(), name);
    QLineEdit* info = w.form.EditNamed("RyqCommentEdit");
    info->setText("Checked against the 1944 tables");
    QTest::mouseClick(button("CommitButton"), Qt::LeftButton);
    QCOMPARE(InfoText(w.form.Editor().store.Record()),
             std::string("Checked against the 1944 tables"));
    w.form.Viewer()->setCurrentIndex(0);
    QVERIFY(!button("CommitButton")->isEnabled());
}

// Every edit of the weapon page, its name too, is in bold.
void RosterixFormsTest::WeaponPageEditsAreBold() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    QVERIFY(w.form.EditNamed("WeaponNameEdit")->font().bold());
    for (const FieldSpec& f : WeaponFields())
        QVERIFY2(w.form.EditNamed(f.edit)->font().bold(), f.edit);
}

// The weapon class's name beside its edit comes from the record or a pick:
// erasing the page or typing another class leaves it as it was.
void RosterixFormsTest::WeaponClassLabelWaitsForAShowOrAPick() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    const OobRecord& r = w.form.Editor().store.Record();
    int weapon = 0;
    for (int n = 1; n <= kLastWeapon && !weapon; ++n)
        if (r.weapons[n].name[0] && r.weapons[n].weaponClass != 0) weapon = n;
    QVERIFY(weapon > 0);
    w.form.Viewer()->setCurrentIndex(2);
    w.form.findChild<QListWidget*>("wpnlistbox")->setCurrentRow(weapon - 1);
    auto* label = w.form.findChild<QLabel*>("WeaponClassLabel");
    const QString shown = QString::fromStdString(WeaponClassName(r.weapons[weapon].weaponClass));
    QCOMPARE(label->text(), shown);
    QLineEdit* weaponClass = w.form.EditNamed("WeaponClassEdit");
    weaponClass->setFocus();
    weaponClass->selectAll();
    QTest::keyClicks(weaponClass, "0");
    QCOMPARE(label->text(), shown);
    QTest::mouseClick(w.form.findChild<QToolButton*>("EraseButton"), Qt::LeftButton);
    QCOMPARE(label->text(), shown);
    QTest::keyClick(weaponClass, Qt::Key_F9);
}

// The file list fills its first column top to bottom, then the next; three
// columns share its width.
void RosterixFormsTest::FileListRunsDownThreeColumns() {
    WindowOnStarterCopy w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto* list = w.form.findChild<QListWidget*>("DezListBox");
    QVERIFY(list->count() > 30);
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    QCOMPARE(second.left(), first.left());
    QVERIFY(second.top() > first.top());
    const int third = list->viewport()->width() / 3;
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    QVERIFY(last.left() == third || last.left() == 2 * third);
}

// The pick buttons of the unit page and the formation's nation say what
// they pick.
void RosterixFormsTest::PickButtonsCarryTheirHints() {
    WindowOnStarterCopy w;
    const struct {
        const char* edit;
        const char* hint;
    } buttons[] = {
        {"UnitNationEdit", "Select nation "},
        {"UnitClassEdit", "Select unit class (type)"},
        {"UnitMCEdit", "You can have a unit move other than its default for its class"},
        {"UnitWpn1Edit", "Select weapon"},
        {"UnitWpn4Edit", "Select weapon"},
        {"FormNationEdit", "Choose which nation"},
        {"FormSlot1Edit", "slot 1 MUST be a unit - NOT a formation"},
        {"FormSlot6Edit", "Right click to pick formation"},
    };
    for (const auto& b : buttons) {
        auto* button = w.form.findChild<QToolButton*>(QString(b.edit) + "Pick");
        QVERIFY2(button && button->toolTip() == b.hint, b.edit);
    }
}

// The up-down controls beside the icon edits step the number by one within
// 0..32000; a text that is no number steps from 0.
void RosterixFormsTest::IconUpDownsStepWithinTheirRange() {
    WindowOnStarterCopy w;
    w.Open("zrob16 - Germany");
    const OobRecord& r = w.form.Editor().store.Record();
    const int tank = FirstNamedUnit(r, [](const OobUnit& u) {
        return !UnitIconNumber(GameTables(), u.unitClass, u.crew, u.nation) &&
               !IsAirUnitClass(u.unitClass) && !HasNoSize(u.unitClass);
    });
    QVERIFY(tank > 0);
    w.form.findChild<QListWidget*>("UnitListBox")->setCurrentRow(tank - 1);
    const struct {
        const char* edit;
        const char* upDown;
        const char* before;
        bool up;
        const char* after;
    } cases[] = {
        {"UnitIconEdit", "UpDown1", "41", true, "42"},
        {"UnitIconEdit", "UpDown1", "41", false, "40"},
        {"UnitIconEdit", "UpDown1", "32000", true, "32000"},
        {"UnitIconEdit", "UpDown1", "0", false, "0"},
        {"UnitWinterIconEdit", "UpDown2", "40000", false, "31999"},
        {"UnitDesertIconEdit", "UpDown3", "x", true, "1"},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = w.form.EditNamed(c.edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.before);
        QTest::mouseClick(
            w.form.findChild<QToolButton*>(QString(c.upDown) + (c.up ? "Up" : "Down")),
            Qt::LeftButton);
        QVERIFY2(edit->text() == c.after, c.before);
    }
    QTest::keyClick(w.form.EditNamed("UnitIconEdit"), Qt::Key_F9);
}

QTEST_MAIN(RosterixFormsTest)
#include "mainform_test.moc"
