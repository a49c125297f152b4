/*
 * Shows the file pickers and message boxes of form-based tools as modal Qt dialogs. Message and
 * Error both go through ShowMessageBox, and AskSaveChanges only builds its text before calling the
 * virtual AskSaveChoice, so a subclass that overrides that one method answers both forms of the
 * question.
 */
#include "common/qt/formdialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zr {

QString QtFormDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtFormDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter, const QString& defaultSuffix) {
    // The dialog is built by hand because the static getSaveFileName takes no default suffix. With
    // the suffix "png", a typed "shot" comes back as "shot.png".
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The emptiness test also guards the first() below, which needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& title, const QString& text) {
    if (kind == MessageKind::Error)
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    else
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void QtFormDialogs::Message(QWidget* parent, const QString& title, const QString& text) {
    ShowMessageBox(parent, MessageKind::Notice, title, text);
}

void QtFormDialogs::Error(QWidget* parent, const QString& title, const QString& text) {
    ShowMessageBox(parent, MessageKind::Error, title, text);
}

QString SaveChangesText(const QString& what) {
    return "Save changes?\n\n" + what;
}

SaveChoice FormDialogs::AskSaveChanges(QWidget* parent, const QString& title, const QString& what) {
    return AskSaveChoice(parent, title, SaveChangesText(what));
}

SaveChoice QtFormDialogs::AskSaveChoice(QWidget* parent, const QString& title,
                                        const QString& text) {
    const auto answer = QMessageBox::question(
        parent, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        QMessageBox::Save);
    // Anything but Save or Discard counts as Cancel, including Escape or closing the box, so
    // unsaved work is given up only on an explicit Discard.
    return answer == QMessageBox::Save      ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

} // namespace zr
