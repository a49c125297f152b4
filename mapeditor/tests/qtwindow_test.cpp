// Terravell's Qt window under the offscreen platform: the back buffer shown
// through the palette pixel for pixel, the widget's input as the game's
// window messages, and the editor run whole in the widget.
#include "common/qt/screenfit.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "mapeditor/editor/editormainmenu.h"
#include "mapeditor/editorservices.h"
#include "mapeditor/qt/qtbackend.h"
#include "platform/entry.h"
#include "platform/sysmsg.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using terravell::FrameWidget;

constexpr int kW = 64, kH = 48;

// A frame of every colour index in stripes, and a palette of its own.
struct TestFrame {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(std::size_t(kW + 8) * kH);
    zr::PaletteEntry palette[256];
    explicit TestFrame(int shift) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW + 8; ++x)
                pixels[std::size_t(y) * (kW + 8) + x] = uint8_t((x * 4 + y) & 0xFF);
        for (int i = 0; i < 256; ++i)
            palette[i] = {uint8_t(i), uint8_t((i * 7 + shift) & 0xFF), uint8_t(255 - i)};
    }
};

std::vector<zr::SysMessage> TakeMessages(zr::PlatformBackend& backend) {
    std::vector<zr::SysMessage> out;
    for (zr::SysMessage m; backend.NextMessage(m);)
        out.push_back(m);
    return out;
}

// The editor on the Qt back end, run in a copy of the starter installation
// as its current folder; all put back when the test ends.
struct EditorInCopy {
    zrtest::TempDir dir;
    std::filesystem::path before = std::filesystem::current_path();
    EditorInCopy() {
        std::filesystem::copy(zrtest::GameDir(), dir.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::current_path(dir.path());
        zr::SetBackend(terravell::MakeQtBackend());
        InstallEditorServices();
    }
    ~EditorInCopy() {
        zr::SetBackend(nullptr);
        std::filesystem::current_path(before);
    }
};

} // namespace

class TerravellWindowTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

  private slots:
    void TheWidgetShowsTheBackBufferThroughThePalette();
    void WidgetInputBecomesWindowMessagesInGamePixels();
    void TheEditorRunsInTheWidgetUntilExit();
    void TheEditScreenPaintsWithThreeTools();
    void TheFirstClickAfterAToolPaints();
    void ADamagedMapIsNamedInABoxThatWaits();
    void TheQuestionAboutUnsavedWorkNeverDiscardsOnEnter();
};

void TerravellWindowTest::TheWidgetShowsTheBackBufferThroughThePalette() {
    auto backend = terravell::MakeQtBackend();
    QVERIFY(backend->OpenWindow("frame", kW, kH));
    FrameWidget* widget = terravell::WidgetOf(*backend);
    QVERIFY(widget);
    for (int scale : {1, 3}) {
        backend->SetWindowScale(scale);
        // A second palette stands for a step of palette cycling.
        for (int shift : {0, 40}) {
            const TestFrame f(shift);
            backend->Present(f.pixels.data(), kW, kH, kW + 8, f.palette);
            const QImage shown = widget->grab().toImage();
            QCOMPARE(shown.width(), kW * scale);
            QCOMPARE(shown.height(), kH * scale);
            for (int y = 0; y < kH * scale; ++y)
                for (int x = 0; x < kW * scale; ++x) {
                    const zr::PaletteEntry c =
                        f.palette[f.pixels[std::size_t(y / scale) * (kW + 8) + x / scale]];
                    if (shown.pixel(x, y) != qRgb(c.r, c.g, c.b))
                        QFAIL(qPrintable(
                            QString("pixel %1,%2 at scale %3").arg(x).arg(y).arg(scale)));
                }
        }
    }
}

void TerravellWindowTest::WidgetInputBecomesWindowMessagesInGamePixels() {
    auto backend = terravell::MakeQtBackend();
    QVERIFY(backend->OpenWindow("input", kW, kH));
    backend->SetWindowScale(2);
    const TestFrame f(0);
    backend->Present(f.pixels.data(), kW, kH, kW + 8, f.palette);
    FrameWidget* widget = terravell::WidgetOf(*backend);
    TakeMessages(*backend);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(21, 31));
    QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(127, 95));
    QTest::keyClick(widget, Qt::Key_A);
    QTest::keyClick(widget, Qt::Key_Left);
    QTest::keyClick(widget, Qt::Key_Return);
    widget->close();
    struct Want {
        uint32_t message;
        uintptr_t wparam;
        intptr_t lparam;
    } want[] = {
        {zr::WM_LBUTTONDOWN, 0, zr::MakePointParam(10, 15)},
        {zr::WM_LBUTTONUP, 0, zr::MakePointParam(10, 15)},
        {zr::WM_RBUTTONDOWN, 0, zr::MakePointParam(63, 47)},
        {zr::WM_RBUTTONUP, 0, zr::MakePointParam(63, 47)},
        {zr::WM_CHAR, 'a', 0},
        {zr::WM_KEYDOWN, zr::VK_LEFT, 0},
        {zr::WM_KEYDOWN, zr::VK_RETURN, 0},
        {zr::WM_CHAR, 13, 0},
        {zr::WM_CLOSE, 0, 0},
    };
    std::vector<zr::SysMessage> got;
    for (const zr::SysMessage& m : TakeMessages(*backend))
        if (m.message != zr::WM_MOUSEMOVE) got.push_back(m);
    QCOMPARE(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].message, want[i].message);
        QCOMPARE(got[i].wparam, want[i].wparam);
        QCOMPARE(got[i].lparam, want[i].lparam);
    }
    QVERIFY(widget->isVisible()); // the game closes its window itself
}

namespace {

// A click at a point of the game's screen, through the widget's scale.
void ClickGame(Qt::MouseButton button, int x, int y) {
    FrameWidget* widget = terravell::WidgetOf(zr::Backend());
    if (!widget) return;
    const int s = widget->width() / 640;
    QTest::mouseClick(widget, button, {}, QPoint(x * s + s / 2, y * s + s / 2));
}

void Grab(const char* name) {
    if (FrameWidget* widget = terravell::WidgetOf(zr::Backend()))
        widget->grab().toImage().save(QString(TERRAVELL_GRAB_DIR) + "/" + name);
}

// A palette button of the side panel (its top left in the panel) clicked.
void ClickPalette(int x, int y) {
    ClickGame(Qt::LeftButton, 534 + x + 14, y + 13);
}

// A step of a run in the widget: done once the screen it needs is up.
struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

bool MenuUp() {
    return FindButton(&gMenu, kLoadMapId) != nullptr;
}

// Runs the editor in the widget, taking each step a few tenths of a second
// apart once its screen is up, so that a slow machine only makes the run
// longer. A run that gets stuck closes the window after two minutes instead
// of hanging. The exit code, and in `taken` how many steps were taken.
int RunEditorThrough(const std::vector<Step>& steps, std::size_t& taken) {
    taken = 0;
    int ticks = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++ticks > 200) {
            if (FrameWidget* widget = terravell::WidgetOf(zr::Backend())) widget->close();
            return;
        }
        if (taken < steps.size() && steps[taken].ready()) steps[taken++].act();
    });
    driver.start(600);
    const int code = WinMain();
    driver.stop();
    return code;
}

// EXIT after the map changed asks first: the step answers Discard.
Step QuitWithoutSaving() {
    return {[] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box->text().startsWith("The map has changes that are not saved."));
                box->button(QMessageBox::Discard)->click();
            }};
}

} // namespace

void TerravellWindowTest::TheEditorRunsInTheWidgetUntilExit() {
    const EditorInCopy editor;
    // Once the menu is up, its frame is grabbed, the window is checked to
    // fit a 1280 x 720 screen, and EXIT clicked.
    QImage menu;
    QString fits = "not checked";
    const std::vector<Step> steps = {
        {MenuUp,
         [&] {
             if (FrameWidget* widget = terravell::WidgetOf(zr::Backend())) {
                 fits = zr::WindowFitsSmallScreen(widget);
                 menu = widget->grab().toImage();
                 menu.save(QString(TERRAVELL_GRAB_DIR) + "/terravell_menu.png");
             }
             ClickGame(Qt::LeftButton, 310, 340);
         }},
    };
    std::size_t taken = 0;
    const int code = RunEditorThrough(steps, taken);
    QCOMPARE(taken, steps.size());
    QCOMPARE(code, 0);
    QVERIFY(!menu.isNull());
    QCOMPARE(menu.width() % 640, 0);
    QVERIFY2(fits.isEmpty(), qPrintable(fits));
}

void TerravellWindowTest::TheEditScreenPaintsWithThreeTools() {
    const EditorInCopy editor;
    // Into the edit screen, a hill by a right click, a road by two clicks,
    // a house by a left click, then Quit and EXIT. The clicks stay two hexes
    // inside the view, where a click moves the cursor without moving the
    // view.
    const auto menuUp = MenuUp;
    const auto editUp = [] { return FindButton(&gMenu, 300) != nullptr; };
    const std::vector<Step> steps = {
        {menuUp, [] { ClickGame(Qt::LeftButton, 320, 297); }}, // Edit map
        {editUp, [] { Grab("terravell_edit.png"); }},
        {editUp, [] { ClickPalette(4, 80); }}, // level 1 hill
        {editUp, [] { ClickGame(Qt::RightButton, 200, 150); }},
        {editUp, [] { ClickPalette(4, 230); }}, // secondary road
        {editUp, [] { ClickGame(Qt::LeftButton, 140, 260); }},
        {editUp, [] { ClickGame(Qt::LeftButton, 350, 260); }},
        {editUp, [] { ClickPalette(4, 200); }}, // wooden house
        {editUp, [] { ClickGame(Qt::LeftButton, 280, 200); }},
        {editUp, [] { Grab("terravell_painted.png"); }},
        {editUp, [] { ClickPalette(36, 350); }}, // Quit
        {[&] { return menuUp() && !editUp(); },
         [] { ClickGame(Qt::LeftButton, 310, 340); }}, // EXIT
        QuitWithoutSaving(),
    };
    std::size_t next = 0;
    const int code = RunEditorThrough(steps, next);
    QCOMPARE(next, steps.size());
    QCOMPARE(code, 0);
    const QImage edit(QString(TERRAVELL_GRAB_DIR) + "/terravell_edit.png");
    const QImage painted(QString(TERRAVELL_GRAB_DIR) + "/terravell_painted.png");
    QVERIFY(!edit.isNull());
    QVERIFY(!painted.isNull());
    // The map view changed where the tools were used, and only there: a
    // view that moved would change the map's edge hexes too.
    const int s = edit.width() / 640;
    int changed = 0, outside = 0;
    for (int y = 20; y < 430; y += 2)
        for (int x = 2; x < 530; x += 2) {
            if (edit.pixel(x * s, y * s) == painted.pixel(x * s, y * s)) continue;
            ++changed;
            outside += x < 90 || x >= 420 || y < 40 || y >= 330;
        }
    QVERIFY2(changed > 200, qPrintable(QString("%1 map pixels changed").arg(changed)));
    QCOMPARE(outside, 0);
}

namespace {

// The pointer moved as a hand moves it: in steps from where it is to a point
// of the game's screen, each a mouse move the widget sees.
QPoint gHand(320, 240);
void MoveGame(int x, int y) {
    FrameWidget* widget = terravell::WidgetOf(zr::Backend());
    if (!widget) return;
    const int s = widget->width() / 640;
    const QPoint to(x, y);
    for (int i = 1; i <= 8; ++i) {
        const QPoint p = gHand + (to - gHand) * i / 8;
        QTest::mouseMove(widget, QPoint(p.x() * s + s / 2, p.y() * s + s / 2), 5);
    }
    gHand = to;
}
void HandClick(Qt::MouseButton button, int x, int y) {
    MoveGame(x, y);
    ClickGame(button, x, y);
}

QImage GrabNow() {
    FrameWidget* widget = terravell::WidgetOf(zr::Backend());
    return widget ? widget->grab().toImage() : QImage();
}

// Pixels of the map view that differ between two frames, counted on a
// 2-pixel grid of the game's screen inside the box x0..x1, y0..y1.
int ChangedIn(const QImage& a, const QImage& b, int x0, int y0, int x1, int y1) {
    if (a.isNull() || b.isNull()) return -1;
    const int s = a.width() / 640;
    int changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2)
            changed += a.pixel(x * s, y * s) != b.pixel(x * s, y * s);
    return changed;
}

} // namespace

// As a user works: the pointer travels from the palette to the map between
// clicks. The first click after a tool is chosen paints, also the click that
// answers the water tool's prompt, and the view stays where it is.
void TerravellWindowTest::TheFirstClickAfterAToolPaints() {
    const EditorInCopy editor;
    const auto editUp = [] { return FindButton(&gMenu, 300) != nullptr; };
    QImage before, afterHill, afterWater, helpLine, afterStream, waterOnStream;
    const std::vector<Step> steps = {
        {MenuUp, [] { HandClick(Qt::LeftButton, 320, 297); }}, // Edit map
        {editUp, [&] { before = GrabNow(); }},
        {editUp, [] { HandClick(Qt::LeftButton, 534 + 4 + 14, 80 + 13); }}, // level 1 hill
        {editUp, [] { HandClick(Qt::LeftButton, 330, 250); }},
        {editUp, [&] { afterHill = GrabNow(); }},
        {editUp, [] { HandClick(Qt::LeftButton, 534 + 36 + 14, 140 + 13); }}, // water
        {editUp, [] { HandClick(Qt::LeftButton, 200, 150); }},                // answers the prompt
        {editUp, [&] { afterWater = GrabNow(); }},
        {editUp, [] { HandClick(Qt::LeftButton, 534 + 4 + 14, 140 + 13); }}, // stream
        {editUp, [] { HandClick(Qt::LeftButton, 420, 120); }},
        {editUp, [] { HandClick(Qt::LeftButton, 420, 380); }},
        {editUp, [&] { afterStream = GrabNow(); }},
        {editUp, [] { HandClick(Qt::LeftButton, 534 + 36 + 14, 140 + 13); }}, // water
        {editUp, [] { HandClick(Qt::LeftButton, 420, 250); }},
        {editUp, [&] { waterOnStream = GrabNow(); }},
        {editUp, [] { MoveGame(534 + 4 + 14, 80 + 13); }}, // rests on the hill button
        {editUp, [&] { helpLine = GrabNow(); }},
        {editUp, [] { HandClick(Qt::LeftButton, 534 + 36 + 14, 350 + 13); }}, // Quit
        {[&] { return MenuUp() && !editUp(); },
         [] { HandClick(Qt::LeftButton, 310, 340); }}, // EXIT
        QuitWithoutSaving(),
    };
    std::size_t next = 0;
    const int code = RunEditorThrough(steps, next);
    QCOMPARE(next, steps.size());
    QCOMPARE(code, 0);
    afterWater.save(QString(TERRAVELL_GRAB_DIR) + "/terravell_first_clicks.png");
    helpLine.save(QString(TERRAVELL_GRAB_DIR) + "/terravell_help_line.png");
    afterStream.save(QString(TERRAVELL_GRAB_DIR) + "/terravell_stream.png");
    waterOnStream.save(QString(TERRAVELL_GRAB_DIR) + "/terravell_water_on_stream.png");
    // Each tool changed the map around its click at once, and the view did
    // not move: the map's far corners are as they were.
    const int hill = ChangedIn(before, afterHill, 300, 220, 360, 280);
    const int water = ChangedIn(afterHill, afterWater, 170, 120, 230, 180);
    QVERIFY2(hill > 300, qPrintable(QString("hill: %1").arg(hill)));
    QVERIFY2(water > 300, qPrintable(QString("water: %1").arg(water)));
    QCOMPARE(ChangedIn(before, afterWater, 2, 20, 60, 60), 0);
    QCOMPARE(ChangedIn(before, afterWater, 470, 380, 530, 430), 0);
    // A stream laid and water put on it near the view's right and bottom
    // edges: the view stays, so both top corners of the map are as they
    // were (a view moved by one hex changes the map's edge there).
    QCOMPARE(ChangedIn(afterWater, waterOnStream, 2, 20, 60, 60), 0);
    QCOMPARE(ChangedIn(afterWater, waterOnStream, 470, 20, 530, 60), 0);
    // The help of the button under the pointer stands in dark ink on the
    // light top line, where pale ink could not be read.
    const int s = helpLine.width() / 640;
    int dark = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 0; x < 530; ++x) {
            const QColor c = helpLine.pixelColor(x * s, y * s);
            dark += c.red() + c.green() + c.blue() < 200;
        }
    QVERIFY2(dark > 100, qPrintable(QString("%1 dark pixels in the help line").arg(dark)));
}

namespace {

// The button `id` of the active menus, on the game's screen; null when none.
bool ActiveButtonAt(int16_t id, QPoint& at) {
    for (ButtonMenu* m = gActiveMenus; m; m = m->next)
        if (MenuButton* b = FindButton(m, id)) {
            const PaneRect& r = gPaneRect[m->pane >= 0 && m->pane < kPaneCount ? m->pane : 0];
            at = QPoint(r.x0 + (b->x0 + b->x1) / 2, r.y0 + (b->y0 + b->y1) / 2);
            return true;
        }
    return false;
}

} // namespace

// A map file that does not load: the box that follows the short-lived pane
// names the file and the reason, and waits for the user.
void TerravellWindowTest::ADamagedMapIsNamedInABoxThatWaits() {
    const EditorInCopy editor;
    std::filesystem::create_directories(editor.dir.path() / "maps");
    {
        std::ofstream(editor.dir.path() / "maps/zrmap07.dat", std::ios::binary)
            << "ZR not a game file at all";
    }
    QString boxText;
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxText = box->windowTitle() + ": " + box->text();
        box->grab().save(QString(TERRAVELL_GRAB_DIR) + "/terravell_map_failed.png");
        box->accept();
    });
    boxWatch.start(200);
    QPoint at;
    const std::vector<Step> steps = {
        {[&] { return MenuUp() && ActiveButtonAt(kLoadMapId, at); },
         [&] { HandClick(Qt::LeftButton, at.x(), at.y()); }},
        {[&] { return ActiveButtonAt(9, at); }, // row 007 of the load list
         [&] { HandClick(Qt::LeftButton, at.x(), at.y()); }},
        {[&] { return !boxText.isEmpty() && MenuUp(); },
         [] { HandClick(Qt::LeftButton, 310, 340); }}, // EXIT
    };
    std::size_t next = 0;
    const int code = RunEditorThrough(steps, next);
    boxWatch.stop();
    QCOMPARE(next, steps.size());
    QCOMPARE(code, 0);
    const QString file = QString::fromStdString(
        (std::filesystem::canonical(editor.dir.path()) / "maps/zrmap07.dat").string());
    QCOMPARE(boxText, "Map failed to load !!!: " + file +
                          ": the file does not start with a game file header. The map in play "
                          "stays as it was.");
}

// The question before a map not saved is dropped: Enter, as the box is
// shown, saves, Esc cancels; only a click on Discard drops the work.
void TerravellWindowTest::TheQuestionAboutUnsavedWorkNeverDiscardsOnEnter() {
    auto backend = terravell::MakeQtBackend();
    QVERIFY(backend->OpenWindow("question", kW, kH));
    const struct {
        int key;
        zr::MessageBoxResult answer;
    } cases[] = {{Qt::Key_Return, zr::MessageBoxResult::Save},
                 {Qt::Key_Enter, zr::MessageBoxResult::Save},
                 {Qt::Key_Escape, zr::MessageBoxResult::Cancel}};
    for (const auto& c : cases) {
        QTimer::singleShot(100, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box) QTest::keyClick(box, Qt::Key(c.key));
        });
        const zr::MessageBoxResult answer = backend->ShowMessageBox(
            "Terravell", "The map has changes that are not saved.",
            zr::MessageBoxKind::SaveDiscardCancel, zr::MessageBoxIcon::Question);
        QCOMPARE(int(answer), int(c.answer));
    }
}

QTEST_MAIN(TerravellWindowTest)
#include "qtwindow_test.moc"
