// The dialogs a form-based tool opens: file pickers and message boxes. The
// programs use the Qt ones; tests put in answers of their own
// (common/qt/scripteddialogs.h).
#pragma once

#include <QApplication>
#include <QString>

class QWidget;

namespace zr {

// The answers to "Save changes?".
enum class SaveChoice { Save, Discard, Cancel };

class FormDialogs {
  public:
    virtual ~FormDialogs() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // Asks before overwriting; `defaultSuffix` is added to a name without one.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // A message box with an OK button and the information icon.
    virtual void Message(QWidget* parent, const QString& title, const QString& text) = 0;
    // The same with the error icon, for a command that failed.
    virtual void Error(QWidget* parent, const QString& title, const QString& text) = 0;
    // Asked before unsaved work would be lost: `text` with the buttons Save,
    // Discard and Cancel; Save is the default, so that Enter keeps the work.
    virtual SaveChoice AskSaveChoice(QWidget* parent, const QString& title,
                                     const QString& text) = 0;
    // The same with the text "Save changes?" and `what` (what is not saved)
    // below it.
    SaveChoice AskSaveChanges(QWidget* parent, const QString& title, const QString& what);
};

class QtFormDialogs : public FormDialogs {
  public:
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter, const QString& defaultSuffix) override;
    void Message(QWidget* parent, const QString& title, const QString& text) override;
    void Error(QWidget* parent, const QString& title, const QString& text) override;
    SaveChoice AskSaveChoice(QWidget* parent, const QString& title, const QString& text) override;
};

// A message box with an OK button: the information icon for a notice, the
// error icon for a failure. Every tool's message boxes come here.
enum class MessageKind { Notice, Error };
void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& title, const QString& text);

// The question's text: "Save changes?" and what is not saved.
QString SaveChangesText(const QString& what);

// The hourglass for the length of a long command.
class TWaitCursor {
  public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace zr
