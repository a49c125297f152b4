/*
 * Answers the editor's requests with Qt dialogs: message boxes for notices, errors and questions,
 * and the pick form for lists. SetWindow supplies the parent and the picker; until a picker is
 * set, a pick counts as cancelled.
 */
#include "oobeditor/qtprompts.h"

#include "common/qt/formdialogs.h"
#include "oobeditor/pickform.h"

#include <QMessageBox>

namespace rosterix {

void QtPrompts::Message(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(window_, zr::MessageKind::Notice, QString::fromStdString(title),
                       QString::fromStdString(text));
}

void QtPrompts::Error(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(window_, zr::MessageKind::Error, QString::fromStdString(title),
                       QString::fromStdString(text));
}

bool QtPrompts::Ask(const std::string& title, const std::string& text) {
    // Closing the box without choosing Yes counts as a refusal.
    return QMessageBox::question(window_, QString::fromStdString(title),
                                 QString::fromStdString(text)) == QMessageBox::Yes;
}

int QtPrompts::Pick(const PickList& list) {
    return picker_ ? picker_->ShowPickList(list) : kPickCancelled;
}

} // namespace rosterix
