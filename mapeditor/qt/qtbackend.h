// Terravell's window: the game's platform back end on a Qt widget. Each
// presented 8-bit frame becomes an Indexed8 image whose colour table is the
// frame's palette, painted at a whole-number scale; the widget's mouse, key
// and close events wait in a queue until the game's shared service function
// takes them as window messages.
#pragma once

#include "platform/backend.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <deque>
#include <memory>

namespace terravell {

class FrameWidget : public QWidget {
  public:
    FrameWidget();
    // The frame as the game drew it, the colour table its palette.
    void ShowFrame(const uint8_t* pixels, int width, int height, int pitch,
                   const zr::PaletteEntry* palette);
    void SetScale(int scale);
    int Scale() const { return scale_; }
    const QImage& Frame() const { return frame_; }
    // The queued window messages, oldest first.
    std::deque<zr::SysMessage>& Pending() { return pending_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    intptr_t GamePoint(const QPointF& p) const;
    void Push(uint32_t message, uintptr_t wparam, intptr_t lparam);

    QImage frame_;
    int scale_ = 1;
    std::deque<zr::SysMessage> pending_;
};

std::unique_ptr<zr::PlatformBackend> MakeQtBackend();
// The widget of a Qt back end (tests look at it); null for other back ends.
FrameWidget* WidgetOf(zr::PlatformBackend& backend);

} // namespace terravell
