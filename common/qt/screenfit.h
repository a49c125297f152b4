// Whether a tool's window fits the smallest screen the tools are made for,
// 1280 x 720, with the title bar and borders the desktop puts around it.
// Header-only, for tests.
#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <QWidget>

namespace zr {

inline constexpr int kSmallScreenWidth = 1280;
inline constexpr int kSmallScreenHeight = 720;
// What a desktop adds around a window: a title bar and thin borders.
inline constexpr int kWindowFrameWidth = 16;
inline constexpr int kWindowFrameHeight = 40;

// Empty when `window` fits: the size it opens at and the least it can be
// made (its minimum size and its layout's) leave room for the desktop's
// frame on a 1280 x 720 screen. Otherwise what does not fit.
inline QString WindowFitsSmallScreen(QWidget* window) {
    QCoreApplication::processEvents();
    const QSize opened = window->isVisible() ? window->size() : window->sizeHint();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const int roomW = kSmallScreenWidth - kWindowFrameWidth;
    const int roomH = kSmallScreenHeight - kWindowFrameHeight;
    auto text = [](QSize s) { return QString("%1 x %2").arg(s.width()).arg(s.height()); };
    QString problems;
    if (opened.width() > roomW || opened.height() > roomH)
        problems += window->objectName() + " opens at " + text(opened) + "; ";
    if (least.width() > roomW || least.height() > roomH)
        problems += window->objectName() + " cannot be made smaller than " + text(least) + "; ";
    if (!problems.isEmpty())
        problems += QString("a 1280 x 720 screen leaves %1 x %2").arg(roomW).arg(roomH);
    return problems;
}

} // namespace zr
