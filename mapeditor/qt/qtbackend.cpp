/*
 * Runs the game's window, input, clock and message boxes on Qt. OpenWindow creates the widget,
 * Present hands it frames that it copies and paints later, and the widget's event handlers turn
 * mouse, key and close events into queued messages that NextMessage hands out one at a time. Qt's
 * events are processed here in NextMessage, in SleepMs and while a message box is open, so the
 * game has to keep calling these. Present, SetFullScreen and SetCursor do nothing while no window
 * is open.
 */
#include "mapeditor/qt/qtbackend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace terravell {

namespace {

// Keys the game knows by their virtual-key codes, and the control
// characters some of them also type.
uint32_t VirtualKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return zr::VK_BACK;
    case Qt::Key_Tab:
        return zr::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return zr::VK_RETURN;
    case Qt::Key_Escape:
        return zr::VK_ESCAPE;
    case Qt::Key_Space:
        return zr::VK_SPACE;
    case Qt::Key_PageUp:
        return zr::VK_PRIOR;
    case Qt::Key_PageDown:
        return zr::VK_NEXT;
    case Qt::Key_End:
        return zr::VK_END;
    case Qt::Key_Home:
        return zr::VK_HOME;
    case Qt::Key_Left:
        return zr::VK_LEFT;
    case Qt::Key_Up:
        return zr::VK_UP;
    case Qt::Key_Right:
        return zr::VK_RIGHT;
    case Qt::Key_Down:
        return zr::VK_DOWN;
    case Qt::Key_Insert:
        return zr::VK_INSERT;
    case Qt::Key_Delete:
        return zr::VK_DELETE;
    default:
        // F1 to F12 are consecutive in both code sets, so F5 becomes VK_F1 + 4.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return zr::VK_F1 + uint32_t(key - Qt::Key_F1);
        return 0;
    }
}

uint32_t ButtonMessage(Qt::MouseButton button, bool down) {
    switch (button) {
    case Qt::LeftButton:
        return down ? zr::WM_LBUTTONDOWN : zr::WM_LBUTTONUP;
    case Qt::RightButton:
        return down ? zr::WM_RBUTTONDOWN : zr::WM_RBUTTONUP;
    case Qt::MiddleButton:
        return down ? zr::WM_MBUTTONDOWN : zr::WM_MBUTTONUP;
    default:
        return 0;
    }
}

class QtBackend : public zr::PlatformBackend {
  public:
    QtBackend() { clock_.start(); }

    bool OpenWindow(std::string_view title, int width, int height) override {
        widget_ = std::make_unique<FrameWidget>();
        widget_->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
        widget_->SetScale(scale_);
        // SetScale cannot size the widget before the first frame, so the size is set here: 800 by
        // 600 at scale 2 opens at 1600 by 1200.
        widget_->resize(width * scale_, height * scale_);
        widget_->show();
        return true;
    }
    void CloseWindow() override { widget_.reset(); }
    void SetFullScreen(bool on) override {
        if (!widget_) return;
        if (on)
            widget_->showFullScreen();
        else
            widget_->showNormal();
    }
    bool NextMessage(zr::SysMessage& out) override {
        QCoreApplication::processEvents();
        if (!widget_ || widget_->Pending().empty()) return false;
        out = widget_->Pending().front();
        widget_->Pending().pop_front();
        return true;
    }
    void Present(const uint8_t* pixels, int width, int height, int pitch,
                 const zr::PaletteEntry* palette) override {
        if (widget_) widget_->ShowFrame(pixels, width, height, pitch, palette);
    }
    // Counts from the back end's creation; the cast wraps to 0 after 2^32 ms, about 49.7 days.
    uint32_t NowMs() override { return uint32_t(clock_.elapsed()); }
    void SleepMs(uint32_t ms) override {
        // Events keep coming while the game pauses.
        const qint64 end = clock_.elapsed() + ms;
        // Runs once even for 0 ms. Input met here stays queued for NextMessage, and the 1 ms sleep
        // keeps the wait from using a whole processor core.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms));
            if (clock_.elapsed() < end) QThread::msleep(1);
        } while (clock_.elapsed() < end);
    }
    uint32_t ClockSeed() override { return uint32_t(QDateTime::currentMSecsSinceEpoch()); }
    bool IsShiftDown() override {
        // Asks the window system for the keys' present state instead of that of the last event
        // handled.
        return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    }
    bool IsTaskbarAutoHide() override { return false; }
    void DesktopSize(int& width, int& height) override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize(1280, 1024);
        width = size.width();
        height = size.height();
    }
    void WorkAreaSize(int& width, int& height) override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->availableSize() : QSize(1280, 1024);
        width = size.width();
        height = size.height();
    }
    void SetWindowScale(int scale) override {
        // Kept here too, so that a scale chosen before the window opens is applied by OpenWindow.
        scale_ = scale < 1 ? 1 : scale;
        if (widget_) widget_->SetScale(scale_);
    }
    void SetCursor(zr::CursorKind kind) override {
        if (!widget_) return;
        widget_->setCursor(kind == zr::CursorKind::Gunsight    ? Qt::CrossCursor
                           : kind == zr::CursorKind::Hourglass ? Qt::WaitCursor
                                                               : Qt::ArrowCursor);
    }
    zr::MessageBoxResult ShowMessageBox(std::string_view caption, std::string_view text,
                                        zr::MessageBoxKind kind, zr::MessageBoxIcon icon) override {
        // Without a window the parent is null and the box stands on its own.
        QMessageBox box(widget_.get());
        box.setWindowTitle(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
        box.setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        box.setIcon(icon == zr::MessageBoxIcon::Error         ? QMessageBox::Critical
                    : icon == zr::MessageBoxIcon::Warning     ? QMessageBox::Warning
                    : icon == zr::MessageBoxIcon::Question    ? QMessageBox::Question
                    : icon == zr::MessageBoxIcon::Information ? QMessageBox::Information
                                                              : QMessageBox::NoIcon);
        if (kind == zr::MessageBoxKind::OkCancel)
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        else if (kind == zr::MessageBoxKind::YesNo)
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        else if (kind == zr::MessageBoxKind::SaveDiscardCancel) {
            // Enter saves and Esc cancels: only Discard itself drops work.
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Save);
            box.setEscapeButton(QMessageBox::Cancel);
        } else
            box.setStandardButtons(QMessageBox::Ok);
        switch (box.exec()) {
        case QMessageBox::Save:
            return zr::MessageBoxResult::Save;
        case QMessageBox::Discard:
            return zr::MessageBoxResult::Discard;
        case QMessageBox::Cancel:
            return zr::MessageBoxResult::Cancel;
        case QMessageBox::Yes:
            return zr::MessageBoxResult::Yes;
        case QMessageBox::No:
            return zr::MessageBoxResult::No;
        default:
            return zr::MessageBoxResult::Ok;
        }
    }
    void LogLine(std::string_view line) override {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }

    FrameWidget* Widget() { return widget_.get(); }

  private:
    QElapsedTimer clock_;
    std::unique_ptr<FrameWidget> widget_;
    int scale_ = 1;
};

} // namespace

FrameWidget::FrameWidget() {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameWidget::ShowFrame(const uint8_t* pixels, int width, int height, int pitch,
                            const zr::PaletteEntry* palette) {
    // The image is made anew only when the frame size changes. In full screen the widget keeps its
    // size and paintEvent fits the frame.
    if (frame_.width() != width || frame_.height() != height) {
        frame_ = QImage(width, height, QImage::Format_Indexed8);
        if (!isFullScreen()) resize(width * scale_, height * scale_);
    }
    // The palette must hold 256 entries, as all of them are read.
    QList<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(palette[i].r, palette[i].g, palette[i].b);
    frame_.setColorTable(colours);
    // Copied row by row, since the source rows lie pitch bytes apart and QImage pads its own to 4
    // bytes: a width of 801 takes 804. The caller may reuse its buffer as soon as this returns.
    for (int y = 0; y < height; ++y)
        std::memcpy(frame_.scanLine(y), pixels + std::ptrdiff_t(y) * pitch, size_t(width));
    update();
}

void FrameWidget::SetScale(int scale) {
    // scale_ sets only the window's size; painting and GamePoint work the scale out from the size
    // the widget really has.
    scale_ = scale < 1 ? 1 : scale;
    if (!frame_.isNull()) resize(frame_.width() * scale_, frame_.height() * scale_);
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent tells Qt not to clear the background, so the whole area is filled here,
    // even when there is no frame yet.
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    // The frame centred, enlarged by the largest whole number that fits.
    int scale = std::min(width() / frame_.width(), height() / frame_.height());
    // A widget smaller than the frame gives 0, raised to 1: the frame is cut off at the edges
    // rather than shrunk.
    scale = scale < 1 ? 1 : scale;
    const QRect target((width() - frame_.width() * scale) / 2,
                       (height() - frame_.height() * scale) / 2, frame_.width() * scale,
                       frame_.height() * scale);
    painter.drawImage(target, frame_);
}

// Turns a widget position into a frame pixel by undoing paintEvent's scale and centring, so the
// two must change together. An 800 by 600 frame in a 1700 by 1300 widget has scale 2 and margins
// of 50, and (853, 651) becomes (401, 300).
intptr_t FrameWidget::GamePoint(const QPointF& p) const {
    if (frame_.isNull()) return zr::MakePointParam(int(p.x()), int(p.y()));
    int scale = std::min(width() / frame_.width(), height() / frame_.height());
    scale = scale < 1 ? 1 : scale;
    const int x0 = (width() - frame_.width() * scale) / 2;
    const int y0 = (height() - frame_.height() * scale) / 2;
    // Points in the black margin, or outside the widget during a drag, go to the nearest edge
    // pixel.
    const int x = std::clamp((int(p.x()) - x0) / scale, 0, frame_.width() - 1);
    const int y = std::clamp((int(p.y()) - y0) / scale, 0, frame_.height() - 1);
    return zr::MakePointParam(x, y);
}

void FrameWidget::Push(uint32_t message, uintptr_t wparam, intptr_t lparam) {
    pending_.push_back({message, wparam, lparam});
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event) {
    Push(zr::WM_MOUSEMOVE, 0, GamePoint(event->position()));
}

// Qt's default double-click handler calls this one, so the second press is also sent as a plain
// button-down.
void FrameWidget::mousePressEvent(QMouseEvent* event) {
    if (const uint32_t m = ButtonMessage(event->button(), true))
        Push(m, 0, GamePoint(event->position()));
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (const uint32_t m = ButtonMessage(event->button(), false))
        Push(m, 0, GamePoint(event->position()));
}

// Enter gives both a key-down and the character 13, a letter only its character.
void FrameWidget::keyPressEvent(QKeyEvent* event) {
    const uint32_t vk = VirtualKey(event->key());
    if (vk) Push(zr::WM_KEYDOWN, vk, 0);
    // The game's texts are 8-bit: ASCII passes, other characters are dropped.
    for (const QChar c : event->text())
        if (c.unicode() > 0 && c.unicode() < 0x80) Push(zr::WM_CHAR, c.unicode(), 0);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The game decides when the window goes: the close is a message to it.
    Push(zr::WM_CLOSE, 0, 0);
    // Otherwise Qt would hide the widget before the game has answered; CloseWindow takes it away.
    event->ignore();
}

std::unique_ptr<zr::PlatformBackend> MakeQtBackend() {
    return std::make_unique<QtBackend>();
}

// Also null while a Qt back end has no window open.
FrameWidget* WidgetOf(zr::PlatformBackend& backend) {
    auto* qt = dynamic_cast<QtBackend*>(&backend);
    return qt ? qt->Widget() : nullptr;
}

} // namespace terravell
