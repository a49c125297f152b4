// The dialogs a form-based tool opens: file pickers and message boxes. The
// programs use the Qt ones; tests put in answers of their own
// (common/qt/scripteddialogs.h).
#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace zr {

class FormDialogs {
  public:
    virtual ~FormDialogs() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // Asks before overwriting; `defaultSuffix` is added to a name without one.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // A message box with an OK button.
    virtual void Message(QWidget* parent, const QString& title, const QString& text) = 0;
};

class QtFormDialogs : public FormDialogs {
  public:
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter, const QString& defaultSuffix) override;
    void Message(QWidget* parent, const QString& title, const QString& text) override;
};

// The hourglass for the length of a long command.
class TWaitCursor {
  public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace zr
