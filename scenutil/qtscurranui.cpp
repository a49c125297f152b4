/*
 * Shows the core's std::string notices, errors and OK/Cancel questions as Qt message boxes over
 * window_, which is null until SetWindow is called.
 */
#include "scenutil/qtscurranui.h"

#include "common/qt/formdialogs.h"

#include <QMessageBox>

namespace scurran {

void QtScurranUi::Message(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(window_, zr::MessageKind::Notice, QString::fromStdString(title),
                       QString::fromStdString(text));
}

void QtScurranUi::Error(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(window_, zr::MessageKind::Error, QString::fromStdString(title),
                       QString::fromStdString(text));
}

// True only for OK; Escape and the close box count as Cancel in Qt, so a dismissed question is a
// refusal.
bool QtScurranUi::Ask(const std::string& title, const std::string& text) {
    return QMessageBox::question(window_, QString::fromStdString(title),
                                 QString::fromStdString(text),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace scurran
