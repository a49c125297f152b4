// The sprite editor's forms, driven through their buttons under the
// offscreen platform.
#include "common/qt/screenfit.h"
#include "common/qt/scripteddialogs.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "spriteeditor/bmpform.h"
#include "spriteeditor/helpform.h"
#include "spriteeditor/mainform.h"
#include "spriteeditor/shpform.h"
#include "spriteeditor/transform.h"
#include "spriteeditor/zrfix.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace glyptor;
using zr::ScriptedDialogs;

namespace {

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Twelve small vehicles in the start-up palette's colours, each canvas with
// a transparent margin, the first six sharing a palette block.
void WriteSampleArchive(const std::filesystem::path& file) {
    // Image k is 40 + 2k wide and 30 + k high. Other tests depend on these sizes: image 2 (k = 1)
    // is 42 x 31 and image 3 (k = 2) is 44 wide.
    std::vector<zr::ShapeFrame> frames;
    for (int k = 0; k < 12; ++k) {
        const int w = 40 + 2 * k, h = 30 + k;
        std::vector<uint8_t> px(std::size_t(w) * h, zr::kShapeTransparent);
        // Writes outside the canvas are dropped, so the shapes below need no clipping of their
        // own.
        auto put = [&](int x, int y, uint8_t v) {
            if (x >= 0 && y >= 0 && x < w && y < h) px[std::size_t(y) * w + x] = v;
        };
        // The body colour runs from 23 (k = 0) to 203 (k = 5) and the turret uses the next index,
        // so both stay inside the 240 entries stored with the archive.
        const uint8_t body = uint8_t(16 + 36 * (k % 6) + 7), track = 3, gun = 9;
        for (int y = h / 3; y < h - 6; ++y)
            for (int x = 4; x < w - 4; ++x)
                put(x, y, body);
        for (int y = h - 6; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                put(x, y, (x + y) % 3 ? track : 1);
        for (int y = h / 3 - 6; y < h / 3; ++y)
            for (int x = w / 3; x < 2 * w / 3; ++x)
                put(x, y, uint8_t(body + 1));
        // The gun ends at column w - 2 and the tracks start at column 2, which together set the
        // opaque width. The header test relies on this: for w = 44 the opaque columns are 2 to 42.
        for (int x = 2 * w / 3; x < w - 1; ++x)
            put(x, h / 3 - 4, gun);
        frames.push_back(zr::EncodeShapeFrame(px.data(), w, h));
        // The value is an index into the palette list given to WriteShapeArchive, which holds a
        // single block, so 0 is the one index that fits.
        if (k < 6) frames.back().palette = 0;
    }
    Palette palette = StartupPalette();
    std::string error;
    zr::WriteShapeArchive(file, frames, {zr::MakeShapePalette(palette, 0, 240)}, error);
}

// An archive of the starter installation, if the installation has one.
std::filesystem::path StarterArchive() {
    // The error_code forms of the filesystem calls are used so that a missing or unreadable folder
    // ends the search without an exception. An empty path tells the caller that there is nothing
    // to use.
    std::error_code ec;
    const std::filesystem::path game = zrtest::GameDir();
    if (!std::filesystem::exists(game, ec)) return {};
    std::vector<std::filesystem::path> found;
    for (auto it = std::filesystem::recursive_directory_iterator(game, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string ext = it->path().extension().string();
        for (char& c : ext)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (it->is_regular_file(ec) && ext == ".shp") found.push_back(it->path());
    }
    // The one with the most images, the first by name among equals.
    std::sort(found.begin(), found.end());
    std::filesystem::path best;
    int most = 0;
    for (const auto& p : found) {
        SpriteArchive a;
        std::string error;
        // The comparison is strict, so the earlier name wins a tie, and because the count starts
        // at 0 an archive without images is not chosen.
        if (a.Load(p, error) == SpriteArchive::LoadStatus::Ok && a.ImageCount() > most) {
            best = p;
            most = a.ImageCount();
        }
    }
    return best;
}

// The form adds its messages at the end of the memo, so last() on this list is the message of the
// latest action, provided the text does not end in a newline.
QStringList MemoLines(TMainForm& form) {
    return form.findChild<QPlainTextEdit*>("MessageMemo")->toPlainText().split('\n');
}

// Presses a button by its object name. A disabled button would swallow the click without a word,
// so its state is checked first; a failed check leaves this helper and marks the running test as
// failed.
void Click(TMainForm& form, const char* button) {
    QToolButton* b = form.Button(button);
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Looks for a pixel that is neither the given background nor the pale pink (255, 225, 225). Only
// even rows and columns are sampled, so a drawing one pixel wide at an odd position can be missed.
bool PictureHasColour(const QImage& picture, QRgb ignore) {
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.pixel(x, y) != ignore && picture.pixel(x, y) != qRgb(255, 225, 225))
                return true;
    return false;
}

} // namespace

// Each private slot is a test of its own, run by Qt Test in the order declared. A test builds its
// own temporary folder, its own ScriptedDialogs and at least one TMainForm on them.
// ScriptedDialogs stands in for the user: it hands out the paths in answers when a file is asked
// for, and records boxes in messages, with failures in errors as well.
class GlyptorFormsTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it creates the application object, which is when Qt picks its
    // platform plugin; set later, the variable would have no effect. A platform already chosen in
    // the environment is kept.
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void OpensAnArchiveAndStepsThroughItsImages();
    void ConvertsABitmapAndReplacesAnImage();
    void HeaderFixWritesOnlyALoadedImageInRange();
    void TransferWindowRunsItsScript();
    void SettingsFileIsRewrittenOnlyWhenItSaysSo();
    void ErrorBoxesShowTheErrorIcon();
    void EveryWindowFitsASmallScreen();
};

void GlyptorFormsTest::OpensAnArchiveAndStepsThroughItsImages() {
    zrtest::TempDir dir;
    std::filesystem::path archive = StarterArchive();
    if (archive.empty()) {
        // The starter installation has no sprite archive yet: use one made
        // here with the archive codec.
        archive = dir.path() / "sample.shp";
        WriteSampleArchive(archive);
        qInfo("no .shp in %s; using %s", zrtest::GameDir().c_str(), archive.c_str());
    }
    ScriptedDialogs dialogs;
    // Joining an empty name gives the folder path a trailing separator. The third argument lists
    // files to open at start, so the archive is loaded without a click on LoadShpBtn.
    TMainForm form(dir.path() / "", dialogs, {Q(archive)});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QLabel*>("IntroImage"), Qt::LeftButton);
    QVERIFY(!form.findChild<QLabel*>("IntroImage")->isVisible());

    // The archive is loaded a second time without the form, so that the image count the window
    // shows is compared with an independent reading.
    SpriteArchive expected;
    std::string error;
    QCOMPARE(expected.Load(archive, error), SpriteArchive::LoadStatus::Ok);
    QCOMPARE(form.EditCaption(), QString::fromStdString(EditingLabel(archive.string())));
    QVERIFY(MemoLines(form).contains(QString("%1 Icons").arg(expected.ImageCount())));

    auto* imageEdit = form.findChild<QSpinBox*>("ImageEdit");
    // The spin box counts images from 1, so its maximum equals the image count.
    QCOMPARE(imageEdit->maximum(), expected.ImageCount());
    const int steps = std::min(expected.ImageCount(), 6);
    for (int n = 1; n <= steps; ++n) {
        imageEdit->setValue(n);
        Click(form, "ShowBtn");
        const QString last = MemoLines(form).last();
        QVERIFY2(last.startsWith("cols ") || last.startsWith("No image #"), qPrintable(last));
        // An archive from the starter installation may hold image numbers with nothing to draw,
        // and the memo then says "No image #". The picture is checked only after a "cols " line,
        // which reports a drawn image.
        if (last.startsWith("cols "))
            QVERIFY(PictureHasColour(form.ShpForm()->Picture(), qRgb(0, 255, 255)));
    }
    QVERIFY(form.Button("WriteBmpBtn")->isEnabled());

    imageEdit->setValue(1);
    Click(form, "CollageBtn");
    QVERIFY(MemoLines(form).last().startsWith("Last #"));
    QVERIFY(dialogs.messages.isEmpty());

    // GLYPTOR_GRAB_DIR comes from the build and must name an existing folder, since QPixmap::save
    // does not create one and the check on it would fail.
    const QString grabMain = QString(GLYPTOR_GRAB_DIR) + "/glyptor_main.png";
    const QString grabImage = QString(GLYPTOR_GRAB_DIR) + "/glyptor_collage.png";
    QVERIFY(form.grab().save(grabMain));
    QVERIFY(form.ShpForm()->grab().save(grabImage));
    qInfo("window grabs: %s %s", qPrintable(grabMain), qPrintable(grabImage));
}

void GlyptorFormsTest::ConvertsABitmapAndReplacesAnImage() {
    zrtest::TempDir dir;
    const auto archive = dir.path() / "set.shp";
    WriteSampleArchive(archive);
    // The program is installed where the user cannot write: its folder's
    // parent is a regular file, which refuses every write even to root.
    const auto program = dir.Write("installed", "a file") / "bin";
    ScriptedDialogs dialogs;
    TMainForm form(program / "", dialogs, {Q(archive)});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<QLabel*>("IntroImage"), Qt::LeftButton);

    // Image 2 goes out as a bitmap and comes back in. Drawn with the full
    // palette, every colour maps back to its own index.
    form.findChild<QCheckBox*>("FullPalCB")->setChecked(true);
    form.findChild<QSpinBox*>("ImageEdit")->setValue(2);
    Click(form, "ShowBtn");
    // The answers are used up in order: the first path is where WriteBmpBtn saves, the second is
    // what LoadBmpBtn opens. Both name the same file, which makes the round trip.
    dialogs.answers = {Q(dir.path() / "two.bmp"), Q(dir.path() / "two.bmp")};
    Click(form, "WriteBmpBtn");
    Click(form, "LoadBmpBtn");
    QCOMPARE(form.GetEditor().bitmap.width, 42);
    Click(form, "CvtBmpBtn");
    const std::filesystem::path newImage = form.GetEditor().NewImageFile();
    QVERIFY(std::filesystem::exists(newImage));
    // The work file lies in a folder of its own one level below the system's temporary folder,
    // hence the two parent_path steps. It cannot go to the program's folder, which refuses writes
    // in this test.
    QCOMPARE(newImage.parent_path().parent_path(), std::filesystem::temp_directory_path());
    // Convert's one-image archive goes beside the archive, and the memo
    // says so; Replace names the file it wrote.
    QVERIFY(std::filesystem::exists(dir.path() / "New_shp.shp"));
    QCOMPARE(MemoLines(form).last(), "New_shp.shp written: " + Q(dir.path() / "New_shp.shp"));
    QVERIFY(form.findChild<QToolButton*>("InsertBtn")->isEnabled());
    QVERIFY(form.ShpForm()->grab().save(QString(GLYPTOR_GRAB_DIR) + "/glyptor_convert.png"));
    Click(form, "InsertBtn");
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(
        MemoLines(form).contains("Image #2 replaced: written to " + Q(dir.path() / "Bignew.shp")));
    QVERIFY(form.grab().save(QString(GLYPTOR_GRAB_DIR) + "/glyptor_replace_told.png"));
    // The replaced image is the one that went out.
    SpriteArchive before, after;
    std::string error;
    // Bignew.shp is a new file and the source archive is left in place, so both can be loaded and
    // compared.
    before.Load(archive, error);
    QCOMPARE(after.Load(dir.path() / "Bignew.shp", error), SpriteArchive::LoadStatus::Ok);
    PixelBuffer a, b;
    // The archive class counts from 0, so index 1 is the image the window calls #2. Decoded pixels
    // are compared over its whole 42 x 31 canvas.
    before.DecodeSpriteRows(1, *before.ReadSpriteHeader(1), a);
    after.DecodeSpriteRows(1, *after.ReadSpriteHeader(1), b);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 42; ++x)
            QCOMPARE(b.Get(x, y), a.Get(x, y));
    // The user opens the result and sees the image put back.
    dialogs.answers = {Q(dir.path() / "Bignew.shp")};
    Click(form, "LoadShpBtn");
    form.findChild<QSpinBox*>("ImageEdit")->setValue(2);
    Click(form, "ShowBtn");
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(form.grab().save(QString(GLYPTOR_GRAB_DIR) + "/glyptor_replace.png"));
    QVERIFY(form.ShpForm()->grab().save(QString(GLYPTOR_GRAB_DIR) + "/glyptor_replaced.png"));

    // An archive cut short loads what it can and names what is lost.
    const auto whole = *zr::ReadFileBytes(archive, 1 << 20);
    zr::WriteFileAtomic(dir.path() / "cut.shp",
                        std::vector<uint8_t>(whole.begin(), whole.begin() + 400));
    dialogs.answers = {Q(dir.path() / "cut.shp")};
    Click(form, "LoadShpBtn");
    QCOMPARE(dialogs.messages.size(), qsizetype(1));
    QVERIFY2(dialogs.messages[0].contains("cut.shp is cut short at 400 bytes: "),
             qPrintable(dialogs.messages[0]));
    QVERIFY(zr::SaveMessagePicture(dialogs.messages[0],
                                   QString(GLYPTOR_GRAB_DIR) + "/glyptor_cut_archive.png"));
    // An error is recorded in both lists, so equal lists mean that no plain notice was shown.
    QCOMPARE(dialogs.errors, dialogs.messages);
    // Both lists are emptied, because the size checks that follow count only the boxes of the next
    // action.
    dialogs.messages.clear();
    dialogs.errors.clear();
    // Replace from it is refused in a box, and Bignew.shp stays as it was.
    const auto bignew = *zr::ReadFileBytes(dir.path() / "Bignew.shp", 1 << 20);
    Click(form, "InsertBtn");
    QCOMPARE(dialogs.errors.size(), qsizetype(1));
    QVERIFY2(dialogs.errors[0].contains("cut.shp is damaged: "), qPrintable(dialogs.errors[0]));
    QVERIFY(*zr::ReadFileBytes(dir.path() / "Bignew.shp", 1 << 20) == bignew);
    dialogs.messages.clear();
    dialogs.errors.clear();

    // A bitmap larger than the editor's buffer is refused with a message.
    std::vector<uint8_t> big(54, 0);
    // A bare bitmap header: the pixel data offset is 54 and the width is 3 * 256 + 0x48 = 840,
    // with a height of 10. No pixels follow, so the refusal has to come from the size in the
    // header.
    big[0] = 'B', big[1] = 'M', big[10] = 54, big[18] = 0x48, big[19] = 3, big[22] = 10;
    zr::WriteFileAtomic(dir.path() / "big.bmp", big);
    dialogs.answers = {Q(dir.path() / "big.bmp")};
    Click(form, "LoadBmpBtn");
    QCOMPARE(dialogs.messages.size(), qsizetype(1));
    QVERIFY(dialogs.messages[0].startsWith("Sorry, an error!: The bitmap is 840 x 10"));
    QCOMPARE(dialogs.errors, dialogs.messages);
    // The refused file leaves the earlier bitmap in the editor, still 42 wide.
    QCOMPARE(form.GetEditor().bitmap.width, 42);
}

void GlyptorFormsTest::HeaderFixWritesOnlyALoadedImageInRange() {
    zrtest::TempDir dir;
    const auto archive = dir.path() / "set.shp";
    WriteSampleArchive(archive);
    const auto original = *zr::ReadFileBytes(archive, 1 << 20);
    ScriptedDialogs dialogs;
    TMainForm form(dir.path() / "", dialogs, {});
    // No archive has been opened yet, so the write has to end in an error box.
    form.ZrFix()->WriteBtnClick();
    QCOMPARE(dialogs.messages, QStringList{"Sorry, an error!: No SHP file is loaded."});
    QCOMPARE(dialogs.errors, dialogs.messages);

    dialogs.answers = {Q(archive)};
    Click(form, "LoadShpBtn");
    form.findChild<QSpinBox*>("ImageEdit")->setValue(3);
    form.ZrFix()->show();
    form.ZrFix()->MagShowBtnClick();
    QCOMPARE(form.ZrFix()->findChild<QLabel*>("NumberLbl")->text(), QString("#3"));
    // Another image picked in the main window shows when the user comes back
    // to the open header window.
    form.findChild<QSpinBox*>("ImageEdit")->setValue(4);
    // The event is sent by hand, so the refresh is tested without depending on how the platform
    // moves the focus between windows.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.ZrFix(), &activate);
    QCOMPARE(form.ZrFix()->findChild<QLabel*>("NumberLbl")->text(), QString("#4"));
    form.findChild<QSpinBox*>("ImageEdit")->setValue(3);
    // Image 3 is 44 wide with opaque columns 2..42: measured from column 0
    // its rows are 41 wide, so New Right is 41 - |Left| - 1.
    QCOMPARE(form.ZrFix()->NewFields().right, 38);
    // One step to the left takes Left from 2 to 1. The edits are numbered like the texts of
    // ParseHeaderFields, so 4 is Left and 7 is Bottom.
    form.ZrFix()->XUpDownClick(true);
    QCOMPARE(form.ZrFix()->NewEdit(4)->text(), QString("1"));
    form.ZrFix()->NewEdit(7)->setText("x");
    form.ZrFix()->WriteBtnClick();
    QCOMPARE(dialogs.messages.last(), QString("Glyptor: 'x' is not a valid integer value"));
    QCOMPARE(dialogs.errors, dialogs.messages);
    // One unreadable field stops the whole write: the nudged Left, though valid, has not reached
    // the file either.
    QCOMPARE(*zr::ReadFileBytes(archive, 1 << 20), original);
    form.ZrFix()->NewEdit(7)->setText("20");
    form.ZrFix()->WriteBtnClick();
    // Image #3 has index 2 in the archive class. The header is read through the form's own
    // archive, so this also shows that the loaded copy follows the write.
    QCOMPARE(form.GetEditor().archive.ReadSpriteHeader(2)->bottom, 20);
}

void GlyptorFormsTest::TransferWindowRunsItsScript() {
    zrtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "source");
    std::filesystem::create_directories(dir.path() / "dest");
    WriteSampleArchive(dir.path() / "source/five.shp");
    WriteSampleArchive(dir.path() / "dest/into.shp");
    ScriptedDialogs dialogs;
    TMainForm form(dir.path() / "", dialogs, {});
    TTransForm* t = form.TransForm();
    // Transfer rows count icons from 0, unlike the main window. Source icon 3 exists, icon 12 is
    // one past the last of twelve, and the third row is incomplete because its source icon is
    // empty.
    t->SetRow(0, {"first", "into", "0", "five", "3"});
    t->SetRow(1, {"second", "into", "1", "five", "12"});
    t->SetRow(2, {"third", "into", "2", "five", ""});
    t->findChild<QCheckBox*>("AutoCB")->setChecked(true);
    // With AutoCB set a single click carries on from row to row. The first row runs without a box
    // and the second stops the run, so exactly one message is expected.
    t->TransBtnClick();
    QCOMPARE(dialogs.messages, QStringList{"Input Error: Icon 12 of 12 does not exist. Aborting."});
    QCOMPARE(dialogs.errors, dialogs.messages);
    QCOMPARE(t->findChild<QLabel*>("FromLbl")->text(), QString("source/five.shp"));

    dialogs.answers = {Q(dir.path() / "script.csv")};
    t->SaveScriptBtnClick();
    // The row that failed is saved too, since it is complete; the third lacks a source icon and is
    // left out.
    QCOMPARE(QString::fromStdString(zrtest::ReadText(dir.path() / "script.csv")),
             QString("first,into,0,five,3\nsecond,into,1,five,12\n"));
}

void GlyptorFormsTest::SettingsFileIsRewrittenOnlyWhenItSaysSo() {
    zrtest::TempDir dir;
    dir.Write("Glyptor.cfg", "0\nzr.pal\n");
    {
        ScriptedDialogs dialogs;
        TMainForm form(dir.path() / "", dialogs, {});
        form.close();
    }
    QCOMPARE(QString::fromStdString(zrtest::ReadText(dir.path() / "Glyptor.cfg")),
             QString("0\nzr.pal\n"));

    // The first line is the switch: with 1 the file is written again when the form closes, with 0
    // above it stayed as it was.
    dir.Write("Glyptor.cfg", "1\nzr.pal\ndefault\n10 20\n0 0\n0 0\n0 0\n0 0\n");
    dir.Write("zr.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 5 6\n");
    ScriptedDialogs dialogs;
    TMainForm form(dir.path() / "", dialogs, {});
    QCOMPARE(form.findChild<QLabel*>("PaletteLbl")->text(), QString("zr.pal"));
    // The palette file gives two colours and the second is 4 5 6, so entry 1 has blue 6.
    QCOMPARE(form.GetEditor().fullPalette[1].b, uint8_t(6));
    form.close();
    const QString written = QString::fromStdString(zrtest::ReadText(dir.path() / "Glyptor.cfg"));
    QVERIFY2(written.startsWith("1\nzr.pal\ndefault\n"), qPrintable(written));
    // The eight lines are the switch, the palette file, the word default and five pairs of
    // numbers. The pairs are counted but not compared.
    QCOMPARE(written.count(QChar(10)), qsizetype(8));
}

// The tools' message boxes: a failure shows the error icon, a notice the
// information icon; the About box is a notice.
void GlyptorFormsTest::ErrorBoxesShowTheErrorIcon() {
    // This part uses the real Qt dialogs, as the icon exists only on an actual message box.
    zr::QtFormDialogs qt;
    struct Case {
        void (zr::QtFormDialogs::*show)(QWidget*, const QString&, const QString&);
        QMessageBox::Icon icon;
    } const cases[] = {{&zr::QtFormDialogs::Error, QMessageBox::Critical},
                       {&zr::QtFormDialogs::Message, QMessageBox::Information}};
    for (const Case& c : cases) {
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        // The timer has to be set before the box opens, because the call that shows it blocks in
        // an event loop of its own. The callback runs inside that loop, notes the icon and accepts
        // the box, which lets the call return.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                box->accept();
            }
        });
        (qt.*c.show)(nullptr, "Sorry, an error!", "Could not open file x.shp.");
        QCOMPARE(shown, c.icon);
    }
    zrtest::TempDir dir;
    ScriptedDialogs dialogs;
    TMainForm form(dir.path() / "", dialogs, {});
    Click(form, "AboutBtn");
    QCOMPARE(dialogs.messages.size(), qsizetype(1));
    QVERIFY(dialogs.errors.isEmpty());
}

// The main window and the image, bitmap, header, transfer and help windows
// fit a 1280 x 720 screen with the desktop's frame.
void GlyptorFormsTest::EveryWindowFitsASmallScreen() {
    zrtest::TempDir dir;
    ScriptedDialogs dialogs;
    TMainForm form(dir.path() / "", dialogs, {});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* windows[] = {&form,        form.ShpForm(),   form.BmpForm(),
                          form.ZrFix(), form.TransForm(), form.findChild<THelpForm*>()};
    // findChild gives null when the form has no help window, so each pointer is checked before
    // use. A window is shown before it is measured so that its layout has been applied; an empty
    // string means that it fits.
    for (QWidget* w : windows) {
        QVERIFY(w);
        w->show();
        const QString problem = zr::WindowFitsSmallScreen(w);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// The test class is declared in a .cpp file, so the generated .moc has to be included below it;
// without it the class's meta-object would be missing at link time.
QTEST_MAIN(GlyptorFormsTest)
#include "mainform_test.moc"
