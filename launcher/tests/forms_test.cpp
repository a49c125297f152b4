// Setwick's forms under the offscreen platform, on a copy of the starter
// installation: every tab and picker drawn and grabbed, the options changed
// through the controls and read back by the game, programs started through
// the recording desktop, and the order-of-battle set manager.
#include "common/ini.h"
#include "common/qt/screenfit.h"
#include "common/qt/scripteddialogs.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "launcher/core/texts.h"
#include "launcher/mainform.h"
#include "launcher/oobmanager.h"
#include "launcher/pickers.h"
#include "launcher/tests/recordinghost.h"
#include "launcher/vistawarning.h"
#include "platform/gamefolder.h"
#include "platform/settings.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cerrno>
#include <deque>
#include <optional>

using namespace setwick;
using setwick::test::RecordingPrompts;
using setwick::test::RecordingSystem;

namespace fs = std::filesystem;

namespace {

void SaveGrab(QWidget& widget, const char* name) {
    QDir().mkpath(SETWICK_GRAB_DIR);
    const QString file = QString(SETWICK_GRAB_DIR) + "/" + name + ".png";
    QVERIFY2(widget.grab().save(file), qPrintable(file));
}

// A copy of the starter installation with the launcher's window on it. Modal
// dialogs are shown without blocking and answered by the queued steps, each
// returning the dialog's result.
struct Launcher {
    zrtest::TempDir dir;
    fs::path game = dir.path() / "game";
    RecordingPrompts prompts;
    RecordingSystem system;
    zr::ScriptedDialogs dialogs;
    std::deque<std::function<int(QDialog&)>> steps;
    std::unique_ptr<TFormGCP> form;

    // `settings`, when given, replaces the installation's settings file.
    explicit Launcher(fs::path programFolder = zrtest::BinDir(), int version = 0,
                      const std::string& programFiles = "",
                      const std::optional<std::string>& settings = std::nullopt) {
        fs::copy(zrtest::GameDir(), game, fs::copy_options::recursive);
        if (settings) dir.Write("game/game data/QUILLGAME.INI", *settings);
        system.version = version;
        system.environment["programfiles"] = programFiles;
        form = std::make_unique<TFormGCP>(game, programFolder, prompts, system, dialogs);
        form->RunModal = [this](QDialog& dialog) {
            dialog.show();
            QTest::qWait(1);
            if (steps.empty()) {
                dialog.reject();
                return int(QDialog::Rejected);
            }
            auto step = steps.front();
            steps.pop_front();
            const int result = step(dialog);
            dialog.hide();
            return result;
        };
        form->show();
        QTest::qWait(1);
    }
    void Click(const char* button) {
        QPushButton* b = form->Button(button);
        QVERIFY2(b && b->isEnabled(), button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    int File(const char* section, const char* key) const {
        return zr::IniReadInt(game / "game data/QUILLGAME.INI", section, key, -12345);
    }
};

QListWidgetItem* ListItem(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

class SetwickFormsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void EveryTabAndPickerIsDrawn();
    void ChosenNationsDateAndWidthReachTheGame();
    void PickersKeepOrReturnWhatTheyShould();
    void TypedNumbersAndCyclesWriteAtOnce();
    void PlayClosesOnlyWhenTheGameStarted();
    void SetManagerInstallsAndRestoresSets();
    void Vista7DisablesTheGdiButtonAndWarnsAboutTheFolder();
    void ASettingsFileItCannotUseIsToldAndKept();
    void EveryWindowFitsASmallScreen();
};

// The window and each dialog its buttons open fit a 1280 x 720 screen with
// the desktop's frame.
void SetwickFormsTest::EveryWindowFitsASmallScreen() {
    Launcher l;
    QString problem = zr::WindowFitsSmallScreen(l.form.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const struct {
        int tab;
        const char* button;
    } openers[] = {{0, "SpeedButtonPlayerOne"},
                   {0, "SpeedButtonYrMonth"},
                   {0, "SpeedButtonScreenWidth"},
                   {2, "SpeedButton7"}};
    int checked = 0;
    for (const auto& o : openers) {
        l.form->Tabs()->setCurrentIndex(o.tab);
        l.steps.push_back([&](QDialog& d) {
            problem = zr::WindowFitsSmallScreen(&d);
            ++checked;
            return int(QDialog::Rejected);
        });
        l.Click(o.button);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QCOMPARE(checked, 4);
    TFormVistaDirectoryWarning warning;
    warning.show();
    problem = zr::WindowFitsSmallScreen(&warning);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void SetwickFormsTest::EveryTabAndPickerIsDrawn() {
    Launcher l;
    QVERIFY2(l.prompts.messages.empty(),
             l.prompts.messages.empty() ? "" : l.prompts.messages[0].c_str());
    QCOMPARE(l.form->windowTitle(), QString("WinZrTevor Game Options"));
    const char* tabs[] = {"setwick_main", "setwick_misc", "setwick_utilities", "setwick_help"};
    QCOMPARE(l.form->Tabs()->count(), 4);
    for (int i = 0; i < 4; ++i) {
        l.form->Tabs()->setCurrentIndex(i);
        QTest::qWait(1);
        SaveGrab(*l.form, tabs[i]);
    }
    // The pictures show: a tab's middle is not the plain page colour.
    const QImage main = l.form->Tabs()->widget(0)->grab().toImage();
    QVERIFY(main.pixelColor(main.width() / 2, 40) != QColor(40, 44, 36));

    l.form->Tabs()->setCurrentIndex(0);
    l.steps.push_back([](QDialog& d) {
        SaveGrab(d, "setwick_nation_picker");
        return int(QDialog::Rejected);
    });
    l.Click("SpeedButtonPlayerOne");
    l.steps.push_back([](QDialog& d) {
        SaveGrab(d, "setwick_date_picker");
        return int(QDialog::Rejected);
    });
    l.Click("SpeedButtonYrMonth");
    l.steps.push_back([](QDialog& d) {
        SaveGrab(d, "setwick_resolution");
        return int(QDialog::Rejected);
    });
    l.Click("SpeedButtonScreenWidth");
    l.form->Tabs()->setCurrentIndex(2);
    l.steps.push_back([](QDialog& d) {
        SaveGrab(d, "setwick_oob_manager");
        return int(QDialog::Rejected);
    });
    l.Click("SpeedButton7");
    TFormVistaDirectoryWarning warning;
    warning.show();
    QTest::qWait(1);
    SaveGrab(warning, "setwick_directory_warning");
    QVERIFY(l.steps.empty());
}

void SetwickFormsTest::ChosenNationsDateAndWidthReachTheGame() {
    Launcher l;
    QCOMPARE(l.form->Button("SpeedButtonPlayerOne")->text(), QString("USA"));
    l.steps.push_back([](QDialog& d) {
        auto& picker = static_cast<TFormNationPick&>(d);
        picker.ListView1()->setCurrentItem(ListItem(picker.ListView1(), "Britain"));
        return int(QDialog::Accepted);
    });
    l.Click("SpeedButtonPlayerOne");
    l.steps.push_back([](QDialog& d) {
        auto& picker = static_cast<TFormNationPick&>(d);
        QListWidgetItem* item = ListItem(picker.ListView1(), "Soviet Union");
        const QRect r = picker.ListView1()->visualItemRect(item);
        QTest::mouseClick(picker.ListView1()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(picker.ListView1()->viewport(), Qt::LeftButton, {}, r.center());
        return d.result();
    });
    l.Click("SpeedButtonPlayerTwo");
    l.steps.push_back([](QDialog& d) {
        auto& picker = static_cast<TFormPickDate&>(d);
        picker.ComboBoxMonth->setCurrentIndex(8);
        picker.ComboBoxYear->setCurrentIndex(13);
        return int(QDialog::Accepted);
    });
    l.Click("SpeedButtonYrMonth");
    l.steps.push_back([](QDialog& d) {
        QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    l.Click("SpeedButtonScreenWidth");
    QCOMPARE(l.form->Button("SpeedButtonPlayerOne")->text(), QString("Britain"));
    QCOMPARE(l.form->Button("SpeedButtonPlayerTwo")->text(), QString("Soviet Union"));
    QCOMPARE(l.form->Button("SpeedButtonYrMonth")->text(), QString("September 1943"));
    QCOMPARE(l.form->Button("SpeedButtonScreenWidth")->text(), QString("800 x 600"));

    // The game's own settings reader sees the choices.
    SetGameFolder(l.game);
    LoadDisplaySettings();
    QCOMPARE(int(gSettingsNation[0]), 7);
    QCOMPARE(int(gSettingsNation[1]), 11);
    QCOMPARE(gSettingsMonth, 9);
    QCOMPARE(gSettingsYear, 43);
    QCOMPARE(gScreenWidth, 800);

    // And the game, started in the copy, opens its screen at that width.
    const fs::path script = l.dir.Write("script.txt", "quit\n");
    QProcess game;
    game.setWorkingDirectory(QString::fromStdString(l.game.string()));
    game.start(QString::fromStdString((zrtest::BinDir() / "WinZrTevorScripted").string()),
               {"--script", QString::fromStdString(script.string()), "--log",
                QString::fromStdString((l.dir.path() / "log.txt").string())});
    QVERIFY(game.waitForFinished(60000));
    QCOMPARE(game.exitCode(), 0);
    const std::string log = zrtest::ReadText(l.dir.path() / "log.txt");
    QVERIFY2(log.rfind("window 800 600 ", 0) == 0, log.substr(0, 80).c_str());
}

void SetwickFormsTest::PickersKeepOrReturnWhatTheyShould() {
    Launcher l;
    // OK without a pick keeps the old nation.
    l.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
    l.Click("SpeedButtonPlayerOne");
    QCOMPARE(l.File("game", "ZRQPlayer0"), 12);
    QCOMPARE(l.form->NationPicker().PickedNation, -1);
    // Cancel after a pick keeps it too.
    l.steps.push_back([](QDialog& d) {
        auto& picker = static_cast<TFormNationPick&>(d);
        picker.ListView1()->setCurrentItem(ListItem(picker.ListView1(), "Germany"));
        QTest::mouseClick(d.findChild<QPushButton*>("BitBtnCancel"), Qt::LeftButton);
        return d.result();
    });
    l.Click("SpeedButtonPlayerOne");
    QCOMPARE(l.File("game", "ZRQPlayer0"), 12);
    // The list is alphabetical, whatever the codes.
    QListWidget* list = l.form->NationPicker().ListView1();
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(names, sorted);
    QCOMPARE(names.size(), 36); // every nation of the installation
    QCOMPARE(names.first(), QString("ANZAC"));
    QCOMPARE(names.last(), QString("Yugoslavia"));

    // The chooser opened at 700 checks 640 and returns it however it closes.
    TFormChooseResolution chooser;
    chooser.SelectResolution(700);
    QVERIFY(chooser.RadioButton(0)->isChecked());
    QCOMPARE(chooser.ChosenWidth, 640);
    chooser.SelectResolution(9999);
    QVERIFY(chooser.RadioButton(6)->isChecked());
    QCOMPARE(chooser.ChosenWidth, 9999);
    l.steps.push_back([](QDialog& d) {
        QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton7"), Qt::LeftButton);
        d.close();
        return int(QDialog::Rejected);
    });
    l.Click("SpeedButtonScreenWidth");
    QCOMPARE(l.File("Screen", "ScreenWidth"), 9999);
    QCOMPARE(l.form->Button("SpeedButtonScreenWidth")->text(), QString("Desktop"));
}

void SetwickFormsTest::TypedNumbersAndCyclesWriteAtOnce() {
    Launcher l;
    l.form->Tabs()->setCurrentIndex(1);
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        const char* section;
        const char* key;
        int written;
    };
    const Case cases[] = {{"EditScrollSpeed", "abc", "250", "game", "ScrollSpeed", 250},
                          {"EditScrollSpeed", "40000", "32000", "game", "ScrollSpeed", 32000},
                          {"EditAIAdvantage", "0", "1", "game", "AIAdjustPercent", 1},
                          {"EditShotgun", "75", "75", "game", "ZRQShotgunpercent", 75}};
    for (const Case& c : cases) {
        QLineEdit* edit = l.form->Edit(c.edit);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QCOMPARE(edit->text(), QString(c.shown));
        QCOMPARE(l.File(c.section, c.key), c.written);
    }
    QPushButton* range = l.form->Button("SpeedButtonZRQRangeCode");
    QCOMPARE(range->text(), QString("Metres"));
    l.Click("SpeedButtonZRQRangeCode");
    l.Click("SpeedButtonZRQRangeCode");
    QCOMPARE(range->text(), QString("Yards"));
    QCOMPARE(l.File("game", "ZRQRangeCode"), 0);
    l.Click("SpeedButtonUseLargeFonts");
    QCOMPARE(l.File("screen", "UseLargeFont"), 1);
    // The factory reset writes and shows the factory values.
    l.Click("SpeedButtonSetDefaults");
    QCOMPARE(l.form->Edit("EditScrollSpeed")->text(), QString("250"));
    QCOMPARE(l.form->Button("SpeedButtonScreenWidth")->text(), QString("800 x 600"));
    QCOMPARE(l.File("screen", "UseLargeFont"), 1);
    QCOMPARE(l.File("game", "AIAdjustPercent"), 1);
}

void SetwickFormsTest::PlayClosesOnlyWhenTheGameStarted() {
    {
        zrtest::TempDir empty;
        Launcher l(empty.path());
        l.Click("SpeedButtonPlay");
        QVERIFY(l.form->isVisible());
        QCOMPARE(l.prompts.messages.size(), std::size_t(1));
        QVERIFY(l.prompts.messages[0].find((empty.path() / "WinZrTevor").string()) !=
                std::string::npos);
        QVERIFY(l.system.starts.empty());
    }
    Launcher l;
    l.form->Tabs()->setCurrentIndex(2);
    l.Click("SpeedButtonRosterix"); // not built yet in every tree: started or reported
    l.Click("SpeedButtonHollarch");
    QCOMPARE(l.prompts.messages.back(),
             std::string("Setwick: The Hollarch Campaign Utility is not part of WinZrTevor: this "
                         "installation does not ship it."));
    l.form->Tabs()->setCurrentIndex(3);
    l.Click("SpeedButtonGG");
    QCOMPARE(l.system.opened.back(), (l.game / "game notes/zrtevorguide.htm").string());
    QVERIFY(!l.form->Button("SpeedButton3")->isEnabled());
    QVERIFY(!l.form->Button("SpeedButton1")->isEnabled());
    l.form->Tabs()->setCurrentIndex(0);
    l.Click("SpeedButtonPlay");
    QCOMPARE(l.system.starts.back().program, (zrtest::BinDir() / "WinZrTevor").string());
    QCOMPARE(l.system.starts.back().folder, l.game.string());
    QVERIFY(!l.form->isVisible());
}

void SetwickFormsTest::SetManagerInstallsAndRestoresSets() {
    Launcher l;
    const fs::path before = fs::current_path();
    const fs::path oobs = l.game / "game data/oobs";
    // The starter set's files, which the manager lists before the custom set.
    int starterFiles = 0;
    for (const auto& entry : fs::directory_iterator(oobs))
        starterFiles += entry.is_regular_file();
    // A custom set of two files, one named in capitals.
    fs::create_directories(oobs / "custom oobs/late war");
    fs::copy_file(oobs / "zrob016.obf", oobs / "custom oobs/late war/ZROB012.OBF");
    fs::copy_file(oobs / "zrob012.obf", oobs / "custom oobs/late war/zrob016.obf");
    l.form->Tabs()->setCurrentIndex(2);
    TFormOOBManager& manager = l.form->OobManager();
    l.dialogs.answers.push_back(
        QString::fromStdString((oobs / "custom oobs/late war/zrob016.obf").string()));
    // What the manager showed, checked once it has closed.
    std::vector<int> seen;
    l.steps.push_back([&](QDialog& d) {
        seen.push_back(manager.Button("BitBtnInstall")->isEnabled());
        seen.push_back(manager.ListBoxFiles()->count());
        QTest::mouseClick(manager.Button("BitBtn1"), Qt::LeftButton);
        seen.push_back(manager.ListBoxFiles()->count());
        seen.push_back(manager.Button("BitBtnInstall")->isEnabled());
        QTest::mouseClick(manager.Button("BitBtnInstall"), Qt::LeftButton);
        return d.result();
    });
    l.Click("SpeedButton7");
    QCOMPARE(seen, (std::vector<int>{0, starterFiles, 2, 1}));
    QCOMPARE(l.prompts.messages.back(), "Files Copied: 2 Files copied to " + oobs.string());
    // The capitalised name replaced the file the game reads.
    QVERIFY(zrtest::ReadText(oobs / "zrob012.obf") ==
            zrtest::ReadText(oobs / "custom oobs/late war/ZROB012.OBF"));
    QVERIFY(!fs::exists(oobs / "ZROB012.OBF"));

    // Install is disabled again at the next opening; restoring the defaults
    // puts back the whole starter set and reports it in one message.
    l.steps.push_back([&](QDialog& d) {
        seen.push_back(manager.Button("BitBtnInstall")->isEnabled());
        QTest::mouseClick(manager.Button("BitBtnRestore"), Qt::LeftButton);
        return d.result();
    });
    l.Click("SpeedButton7");
    QCOMPARE(seen.back(), 0);
    QCOMPARE(l.prompts.questions.back(), std::string("Restore: Restore the default OOB set?"));
    QCOMPARE(l.prompts.messages.back(),
             "Files Copied: " + std::to_string(starterFiles) + " Files copied to " + oobs.string());
    QVERIFY(zrtest::ReadText(oobs / "zrob012.obf") ==
            zrtest::ReadText(oobs / "default oobs/zrob012.obf"));
    QCOMPARE(fs::current_path(), before);
}

void SetwickFormsTest::Vista7DisablesTheGdiButtonAndWarnsAboutTheFolder() {
    Launcher l(zrtest::BinDir(), 2);
    QVERIFY(!l.form->Button("SpeedButtonUseGDI")->isEnabled());
    QCOMPARE(l.form->Label("LabelVista")->text(), QString("Windows Vista or Windows 7"));
    QCOMPARE(l.File("Screen", "WindowsVistaOrHigher"), 1);
    QCOMPARE(l.prompts.directoryWarnings, 0); // no "programfiles" text
    // Installed inside the program-files folder (the one the test's copy of
    // the installation lies in): the warning once, when the window is first
    // shown.
    Launcher inside(zrtest::BinDir(), 3, zrtest::TempDir::Root().string());
    QCOMPARE(inside.prompts.directoryWarnings, 1);
    QVERIFY(inside.form->Button("SpeedButtonUseGDI")->isEnabled());
    inside.form->hide();
    inside.form->show();
    QCOMPARE(inside.prompts.directoryWarnings, 1);
}

// The settings file as a new user meets it: a start leaves it as it is and
// names the system in the version label; a file of random bytes is reported
// and never written; a file the user may not write refuses each change with
// a message and the button goes on showing what the file holds. Writes are
// refused through the writer's failure seam, which holds for root too.
void SetwickFormsTest::ASettingsFileItCannotUseIsToldAndKept() {
    {
        Launcher l;
        const std::string before = zrtest::ReadText(l.game / "game data/QUILLGAME.INI");
        l.form->Tabs()->setCurrentIndex(0);
        QCOMPARE(l.form->Label("LabelVista")->text(), QString::fromStdString(l.system.systemName));
        SaveGrab(*l.form, "setwick_version_label");
        QCOMPARE(zrtest::ReadText(l.game / "game data/QUILLGAME.INI"), before);

        const QString shown = l.form->Button("SpeedButtonVideoOnOff")->text();
        zr::SimulateWriteError(EACCES);
        l.Click("SpeedButtonVideoOnOff");
        zr::SimulateWriteError(0);
        QCOMPARE(l.prompts.messages.size(), std::size_t(1));
        QVERIFY2(l.prompts.messages[0].find("(Permission denied)") != std::string::npos,
                 l.prompts.messages[0].c_str());
        QVERIFY(zr::SaveMessagePicture(QString::fromStdString(l.prompts.messages[0]),
                                       QString(SETWICK_GRAB_DIR) + "/setwick_write_failed.png"));
        QCOMPARE(l.form->Button("SpeedButtonVideoOnOff")->text(), shown);
        QCOMPARE(zrtest::ReadText(l.game / "game data/QUILLGAME.INI"), before);
    }
    std::string garbage;
    for (int i = 0; i < 256; ++i)
        garbage += char((i * 97 + 13) % 256);
    Launcher l(zrtest::BinDir(), 0, "", garbage);
    QCOMPARE(l.prompts.messages.size(), std::size_t(1));
    QVERIFY(zr::SaveMessagePicture(QString::fromStdString(l.prompts.messages[0]),
                                   QString(SETWICK_GRAB_DIR) + "/setwick_unreadable.png"));
    l.Click("SpeedButtonVideoOnOff");
    QCOMPARE(l.prompts.messages.size(), std::size_t(2));
    QVERIFY(zr::SaveMessagePicture(QString::fromStdString(l.prompts.messages[1]),
                                   QString(SETWICK_GRAB_DIR) + "/setwick_not_stored.png"));
    QCOMPARE(zrtest::ReadText(l.game / "game data/QUILLGAME.INI"), garbage);
}

QTEST_MAIN(SetwickFormsTest)
#include "forms_test.moc"
