#include "scenutil/qtscurranui.h"

#include <QMessageBox>

namespace scurran {

void QtScurranUi::Message(const std::string& title, const std::string& text) {
    QMessageBox::information(window_, QString::fromStdString(title), QString::fromStdString(text));
}

bool QtScurranUi::Ask(const std::string& title, const std::string& text) {
    return QMessageBox::question(window_, QString::fromStdString(title),
                                 QString::fromStdString(text),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace scurran
