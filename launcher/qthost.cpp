#include "launcher/qthost.h"

#include "launcher/vistawarning.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

#include <cstdlib>

namespace setwick {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void QtPrompts::Message(const std::string& title, const std::string& text) {
    QMessageBox::information(parent_, Q(title), Q(text));
}

bool QtPrompts::Ask(const std::string& title, const std::string& text, Answers answers) {
    if (answers == Answers::OkCancel)
        return QMessageBox::question(parent_, Q(title), Q(text),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    return QMessageBox::question(parent_, Q(title), Q(text)) == QMessageBox::Yes;
}

void QtPrompts::DirectoryWarning() {
    TFormVistaDirectoryWarning warning(parent_);
    warning.exec();
}

int QtSystemServices::PrimaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

std::string QtSystemServices::SystemName() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string QtSystemServices::Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool QtSystemServices::StartProgram(const std::filesystem::path& program,
                                    const std::filesystem::path& workingFolder) {
    return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                   QString::fromStdString(workingFolder.string()));
}

bool QtSystemServices::OpenLocal(const std::filesystem::path& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

} // namespace setwick
